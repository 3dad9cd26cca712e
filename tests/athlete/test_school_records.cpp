// Levels, resume, family and the medical file: the rows, bodies and the medical text codec as
// plain values, then the tabs offscreen against the fake server.
#include "AthleteFixture.h"
#include "RowMouse.h"
#include "SchoolRecords.h"
#include "TwoLineList.h"
#include "TypedDates.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>
#include <thread>

using namespace athleteform;
using namespace athletetest;

// The eight values carry no keys of their own: schoolRecordBody pairs them by position with the
// kind's own keys, so "2020-09-01" becomes starttime and "无" becomes remark. The two ids go in
// front and the pass goes last. The exact JSON text is compared, so a changed key order fails here
// even when the content is the same.
TEST(SchoolRecordValues, BodiesInKeyOrder) {
    const JsonValue body = schoolRecordBody(
        resumeRecords(), "O1", "A1",
        {"2020-09-01", "2022-07-01", "田径", "市体校", "市体育场", "王教练", "市运会第三", "无"},
        "P1");
    EXPECT_EQ(body.toJsonText(),
              R"({"orgid":"O1","athleteid":"A1","starttime":"2020-09-01","endtime":"2022-07-01",)"
              R"("trainingevent":"田径","trainingunit":"市体校","trainingplace":"市体育场",)"
              R"("teachername":"王教练","result":"市运会第三","remark":"无","functionpass":"P1"})");
    EXPECT_EQ(familyRecords().bodyKeys.size(), 9);
    // last() on an empty list is undefined in Qt, so the emptiness check has to stop the test
    // first.
    ASSERT_FALSE(levelRecords().bodyKeys.isEmpty());
    // approvestatus is the last of the level keys, which puts it directly before functionpass in
    // the body that the level save test checks.
    EXPECT_EQ(levelRecords().bodyKeys.last(), "approvestatus");
}

// Encodes lines to the stored bytes and decodes them again. Both sides are compared after joining
// with a newline, so an empty list and a list holding one empty line count as the same text.
TEST(SchoolRecordValues, MedicalTextsRoundTripThroughTheirStoredForm) {
    const QStringList cases[] = {{"主诉：右膝疼痛两周", "训练后加重"}, {}, {""}};
    for (const QStringList &lines : cases) {
        const QByteArray bytes = TDM::MedicalTextBytes(lines);
        EXPECT_EQ(TDM::MedicalTextLines(bytes).join('\n'), lines.join('\n'))
            << lines.join(QStringLiteral("|")).toStdString();
    }
    // Every line is closed with CR LF, the last one included. The empty second line therefore
    // leaves a bare CR LF, and the result is two bytes for the character followed by two line
    // ends.
    EXPECT_EQ(TDM::MedicalTextBytes({"膝", ""}), QByteArray("\xcf\xa5\r\n\r\n"));
    // A text another client stored as UTF-8 with a byte-order mark.
    EXPECT_EQ(TDM::MedicalTextLines("\xEF\xBB\xBF\xE8\x86\x9D\r\nB\r\n"), QStringList({"膝", "B"}));
    // The result holds just the characters that cannot be stored, in the order they occur and with
    // the list's lines run together. é exists in GBK, so it is not reported, and the emoji comes
    // back whole although it takes two QChar units.
    EXPECT_EQ(charactersOutsideGbk({"膝关节 ok", "emoji 😀 and ☃ é"}), "😀☃");
    // Real question marks, full-width and ASCII, must not be reported. A check that looked for the
    // substitute character "?" in the encoded text would trip over them.
    EXPECT_TRUE(charactersOutsideGbk({"？?", ""}).isEmpty());
}

namespace {

// Base for the tab tests: an athlete is on show, two levels can be chosen, and the level and
// medical lists each answer with one row. A test that needs other rows registers its own answer
// for the same function name.
class SchoolRecordTabTest : public AthleteFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the form and the fake server used below come
        // from it.
        AthleteFixture::SetUp();
        showRecordAthlete();
        form->cmbLevels->addItems({"一级运动员", "二级运动员"});
        // Adding items to an empty QComboBox selects the first one. Going back to -1 leaves no
        // level chosen, so each test has to choose one itself.
        form->cmbLevels->setCurrentIndex(-1);
        org.on("APP_School_Get_LevelList",
               fake::Answer::rows(R"([{"title":"一级运动员\t100米","details":"省运会\t第2名",
                   "schoolid":"X1","athleteid":"A1","levelname":"一级运动员","levelevent":"100米",
                   "approvestatus":"9"}])",
                                  1));
        org.on("APP_School_Get_MedicalList",
               fake::Answer::rows(R"([{"orgid":"O1","schoolid":"X1","athleteid":"A1",
                   "trainingdate":"2024-03-02","details":"右膝疼痛"}])",
                                  1));
    }
};

} // namespace

// Follows one level entry from Add to the reload: the entry panel starts disabled, Add opens it,
// level and event switch Save on, and a successful save sends the body, asks for the list again
// and switches Save off.
TEST_F(SchoolRecordTabTest, LevelDeclarationSavesTheWholeBodyAndReloads) {
    form->mRequest_AthleteLevelClick(nullptr);
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabLevel);
    ASSERT_EQ(form->ListLevel->count(), 1);
    EXPECT_EQ(form->ListLevel->Row(0)->DataValue("levelevent"), "100米");
    EXPECT_EQ(form->lbTitle_Level->text(), "张三 已登记的运动等级评定记录");
    EXPECT_FALSE(form->plLevelEntry->isEnabled());
    form->btnAdd_LevelClick(form->btnAdd_Level);
    form->cmbLevels->setCurrentIndex(1);
    // The spaces around the event are deliberate. The body checked below must hold "跳远" without
    // them.
    form->edtLevel_Event->setText(" 跳远 ");
    form->cmbLevelsChange(form->edtLevel_Event);
    // Level and event are enough for Save. Date, game, result and the other fields are still
    // untouched at this point.
    EXPECT_TRUE(form->btnSave_Level->isEnabled());
    form->edtLevel_Game->setText("市运会");
    form->edtLevel_Date->setText("2024-06-01");
    form->edtLevel_Result->setText("6.12");
    form->edtLevel_Rank->setEditText("第1名");
    form->edtLevel_Org->setText("市体育局");
    form->edtLevel_Remark->setText("待批");
    org.on("APP_School_Athlete_SetLevel", fake::Answer::rows("[]", 1));
    // Clears the requests recorded so far, so that the counts below cover this save alone.
    // Registered answers survive the call, which is why it can come after org.on.
    org.clear();
    form->btnSave_LevelClick(form->btnSave_Level);
    const auto sent = requestsOf(org, "APP_School_Athlete_SetLevel");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(lastParams(sent[0], 1), "S1");
    // Compares names and order of the whole body: the two ids, the level fields, then
    // functionpass. The single values are checked one by one after this.
    EXPECT_EQ(fake::bodyKeys(sent[0]),
              QStringList({"orgid", "athleteid", "levelname", "levelevent", "leveldate",
                           "levelgame", "levelresult", "levelorg", "levelrank", "remark",
                           "approvestatus", "functionpass"}));
    // Index 1 was chosen above, so the second item's text is sent rather than its index.
    EXPECT_EQ(member(sent[0], "levelname"), "二级运动员");
    EXPECT_EQ(member(sent[0], "levelevent"), "跳远");
    EXPECT_EQ(member(sent[0], "leveldate"), "2024-06-01");
    EXPECT_EQ(member(sent[0], "levelgame"), "市运会");
    EXPECT_EQ(member(sent[0], "levelresult"), "6.12");
    EXPECT_EQ(member(sent[0], "levelorg"), "市体育局");
    EXPECT_EQ(member(sent[0], "levelrank"), "第1名");
    EXPECT_EQ(member(sent[0], "remark"), "待批");
    EXPECT_EQ(member(sent[0], "approvestatus"), "0"); // the declaration, not the register
    ASSERT_FALSE(functionsOf(org).isEmpty());
    // The list request must be the last one recorded, which shows that the reload comes after the
    // save and not before it.
    EXPECT_EQ(functionsOf(org).last(), "APP_School_Get_LevelList");
    EXPECT_FALSE(form->btnSave_Level->isEnabled());
}

// The server answers the save with an error. Its text must reach the user, the typed name must
// stay, Save must stay on for another try, and the list must not be loaded again.
TEST_F(SchoolRecordTabTest, ARefusedFamilySaveKeepsTheEntry) {
    org.on("APP_School_Get_FamilyList", fake::Answer::rows("[]", 1));
    org.on("APP_School_Athlete_SetFamily", fake::Answer::error(-3, "称呼已存在"));
    form->mInfo_AthleteFamilyClick(nullptr);
    form->btnAdd_FamilyClick(form->btnAdd_Family);
    // Index 0 is a fixed kind: the change handler writes "父亲" into the appellation and locks the
    // field, so the user cannot make the two disagree.
    form->cmbFamilyType->setCurrentIndex(0);
    form->cmbFamilyTypeChange(form->cmbFamilyType);
    EXPECT_EQ(form->edtAppellation->text(), "父亲");
    EXPECT_FALSE(form->edtAppellation->isEnabled());
    form->edtFamily_Name->setText("张大山");
    // Setting the text from code is followed by the exit handler, as when a user leaves the field.
    // With the kind already chosen, Save must then be on.
    form->edtFamily_NameExit(form->edtFamily_Name);
    ASSERT_TRUE(form->btnSave_Family->isEnabled());
    org.clear();
    form->btnSave_FamilyClick(form->btnSave_Family);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "称呼已存在");
    EXPECT_EQ(form->edtFamily_Name->text(), "张大山");
    EXPECT_TRUE(form->btnSave_Family->isEnabled());
    EXPECT_TRUE(requestsOf(org, "APP_School_Get_FamilyList").empty());
    // "其他" frees the appellation for typing.
    form->cmbFamilyType->setCurrentIndex(2);
    // The "父亲" written for index 0 has to go as well. If it stayed, a free kind would start with
    // the appellation of another one.
    form->cmbFamilyTypeChange(form->cmbFamilyType);
    EXPECT_TRUE(form->edtAppellation->text().isEmpty());
    EXPECT_TRUE(form->edtAppellation->isEnabled());
}

// The resume save, answered and refused: every field under its own key either way; a refusal
// says why and leaves the entry as typed, Save on and the list not reloaded.
TEST_F(SchoolRecordTabTest, ResumeSaveSendsEveryFieldAndARefusalKeepsTheEntry) {
    const struct {
        bool answered;
        const char *message;
    } cases[] = {{true, nullptr}, {false, "简历时间重叠"}};
    for (const auto &c : cases) {
        // Answers are registered anew on each pass, so the refused pass replaces the save answer
        // that the first pass left behind.
        org.on("APP_School_Get_ResumeList", fake::Answer::rows("[]", 1));
        // The FunctionPass in this answer is what the save must send as functionpass, hence P2 in
        // the expected body.
        org.on("APP_Open_Sql", fake::Answer::rows(R"([{"FunctionPass":"P2"}])", 1));
        org.on("APP_School_Athlete_SetResume",
               c.answered ? fake::Answer::rows("[]", 1) : fake::Answer::error(-3, c.message));
        form->mInfo_AthleteResumeClick(nullptr);
        form->btnAdd_ResumeClick(form->btnAdd_Resume);
        // The order here differs on purpose from the body's: the place is typed last but is sent
        // seventh. Every text is different too, so two fields swapped in the mapping would show.
        const std::pair<QLineEdit *, const char *> typed[] = {
            {form->edtResume_Startdate, "2019-09-01"}, {form->edtResume_Enddate, "2021-07-15"},
            {form->edtResume_Unit, " 市体校 "},        {form->edtResume_Event, "跳远"},
            {form->edtResume_Coach, "王教练"},         {form->edtResume_Result, "6米12"},
            {form->edtResume_Remark, "转入"},          {form->edtResume_Place, "东城体育场"}};
        for (const auto &[edit, text] : typed)
            edit->setText(QString::fromUtf8(text));
        form->edtResume_EventExit(form->edtResume_Event);
        ASSERT_TRUE(form->btnSave_Resume->isEnabled()) << c.answered;
        org.clear();
        // Messages pile up over both passes. Remembering the count lets mid() below pick out just
        // those shown by this save.
        const qsizetype shownBefore = dialogs->messages().size();
        form->btnSave_ResumeClick(form->btnSave_Resume);
        const auto sent = requestsOf(org, "APP_School_Athlete_SetResume");
        ASSERT_EQ(sent.size(), 1u) << c.answered;
        EXPECT_EQ(lastParams(sent[0], 1), "S1");
        const QStringList body = {"orgid=O1",
                                  "athleteid=A1",
                                  "starttime=2019-09-01",
                                  "endtime=2021-07-15",
                                  "trainingevent=跳远",
                                  "trainingunit=市体校",
                                  "trainingplace=东城体育场",
                                  "teachername=王教练",
                                  "result=6米12",
                                  "remark=转入",
                                  "functionpass=P2"};
        // Both passes must send the same body, since the refusal comes from the server after
        // sending. The unit was typed with spaces around it and arrives as "市体校".
        EXPECT_EQ(fake::bodyLines(sent[0]).join('\n').toStdString(), body.join('\n').toStdString())
            << c.answered;
        const QStringList shown = dialogs->messages().mid(shownBefore);
        if (c.answered) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
            EXPECT_EQ(functionsOf(org).last(), "APP_School_Get_ResumeList");
            EXPECT_FALSE(form->btnSave_Resume->isEnabled());
            EXPECT_FALSE(form->plResumeEntry->isEnabled());
            // The checks below apply to the refused pass alone. Here c.message is null and must
            // not be compared.
            continue;
        }
        EXPECT_EQ(shown.join('|').toStdString(), c.message);
        EXPECT_TRUE(requestsOf(org, "APP_School_Get_ResumeList").empty());
        EXPECT_TRUE(form->plResumeEntry->isEnabled());
        EXPECT_TRUE(form->btnSave_Resume->isEnabled());
        // The fields must hold the text exactly as typed, so the unit still has its outer spaces:
        // trimming applies to the value sent, not to the field.
        for (const auto &[edit, text] : typed)
            EXPECT_EQ(edit->text(), QString::fromUtf8(text)) << edit->objectName().toStdString();
    }
}

// A Save that cannot save yet says which field it waits for; a name typed before the parent's
// kind is chosen counts once the kind is.
TEST_F(SchoolRecordTabTest, ASaveThatWaitsSaysForWhat) {
    // Sends the button the event Qt uses when the pointer rests on a widget, then reads the
    // tooltip. A text put together only at that moment is therefore covered as well.
    const auto tip = [](QPushButton *save) {
        QHelpEvent pointed(QEvent::ToolTip, QPoint(2, 2), save->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(save, &pointed);
        return save->toolTip();
    };
    form->mInfo_AthleteResumeClick(nullptr);
    EXPECT_EQ(tip(form->btnSave_Resume), "") << "no entry open: nothing to wait for";
    form->btnAdd_ResumeClick(nullptr);
    // The tip names every required field that is still empty, joined by "、". Filling the unit
    // shortens it to the event alone, and filling the event empties it.
    EXPECT_EQ(tip(form->btnSave_Resume), "请先填写训练单位、训练项目");
    arena::test::typeInto(form->edtResume_Unit, "市体校");
    EXPECT_EQ(tip(form->btnSave_Resume), "请先填写训练项目");
    // The reason is also offered as the accessible description, so a screen reader can give it
    // without a pointer.
    EXPECT_EQ(form->btnSave_Resume->accessibleDescription(), "请先填写训练项目");
    arena::test::typeInto(form->edtResume_Event, "田径");
    EXPECT_TRUE(form->btnSave_Resume->isEnabled()) << "typing switches Save on";
    EXPECT_EQ(tip(form->btnSave_Resume), "");

    form->mInfo_AthleteFamilyClick(nullptr);
    form->btnAdd_FamilyClick(nullptr);
    EXPECT_EQ(tip(form->btnSave_Family), "请先填写家长类别、姓名");
    // The name alone does not switch Save on, but it must be counted: the tip now asks just for
    // the kind.
    arena::test::typeAndLeave(form->edtFamily_Name, "张大山");
    EXPECT_FALSE(form->btnSave_Family->isEnabled());
    EXPECT_EQ(tip(form->btnSave_Family), "请先填写家长类别");
    form->cmbFamilyType->setCurrentIndex(0);
    // Choosing the kind completes the entry. The name is not touched again, so the handler has to
    // look at both fields and not merely at the one that changed.
    form->cmbFamilyTypeChange(form->cmbFamilyType);
    EXPECT_TRUE(form->btnSave_Family->isEnabled());
    org.on("APP_School_Athlete_SetFamily", fake::Answer::rows("[]", 1));
    form->btnSave_FamilyClick(nullptr);
    const auto sent = requestsOf(org, "APP_School_Athlete_SetFamily");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(member(sent[0], "appellation"), "父亲");
    EXPECT_EQ(member(sent[0], "name"), "张大山");
}

// A record is made for a date that exists, once per action: a date missing or impossible is
// named and kept, a double click and a click while the request waits make one record.
TEST_F(SchoolRecordTabTest, AMedicalRecordIsMadeOncePerClickForADateThatExists) {
    // The slow answer holds the request open for 300 ms, which gives a second click time to arrive
    // while the first is still waiting.
    org.on("APP_School_Save_Medical", [](const fake::Received &) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the event pump runs
        return fake::Answer::rows("[]", 1);
    });
    form->mInfo_AthleteMedicalClick(nullptr);
    // Three ways to be refused, each with its own message: nothing typed, a well-formed date that
    // does not exist (February 2026 has 28 days), and a real date without the leading zeros.
    const std::pair<const char *, const char *> refused[] = {
        {"", "请输入医疗日期！"},
        {"2026-02-30", "医疗日期“2026-02-30”不是有效日期！"},
        {"2026-4-5", "医疗日期的格式应为yyyy-mm-dd！"},
    };
    for (const auto &[date, message] : refused) {
        form->edtMedicalDate->setText(QString::fromUtf8(date));
        arena::test::clickWidget(form->btnAddMedical);
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(message));
        EXPECT_EQ(form->edtMedicalDate->text(), QString::fromUtf8(date));
    }
    EXPECT_TRUE(requestsOf(org, "APP_School_Save_Medical").empty());

    form->edtMedicalDate->setText("2024-04-05");
    // A double click reaches the button as more than one press, yet it must count as one action
    // and make one record.
    arena::test::doubleClickWidget(form->btnAddMedical);
    EXPECT_EQ(requestsOf(org, "APP_School_Save_Medical").size(), 1u);

    org.clear();
    bool clickedMeanwhile = false;
    // Puts a click into the middle of the running request by way of the event pump. The flag is
    // set before clicking, so a nested run of the pump does not click again.
    dm->Func->SetEventPump([&] {
        if (!clickedMeanwhile) {
            clickedMeanwhile = true;
            arena::test::clickWidget(form->btnAddMedical);
        }
    });
    arena::test::clickWidget(form->btnAddMedical);
    // The pump refers to a local variable of this test, so it has to be taken out before that
    // variable goes out of scope.
    dm->Func->SetEventPump({});
    // Without this check a pump that never ran would also leave one request, and the count below
    // would prove nothing.
    EXPECT_TRUE(clickedMeanwhile);
    EXPECT_EQ(requestsOf(org, "APP_School_Save_Medical").size(), 1u);
}

// Walks the medical tab from creating a record through selecting one to saving a single text, and
// ends with a text that cannot be encoded.
TEST_F(SchoolRecordTabTest, MedicalRecordIsAddedSelectedAndATextSaved) {
    org.on("APP_School_Save_Medical", fake::Answer::rows("[]", 1));
    // One handler serves all the text fields. It looks at imagefield and gives stored bytes for
    // Described and an empty value for the others, so a text loaded into the wrong memo would be
    // noticed.
    org.on("Interface_Image_Func", [](const fake::Received &r) {
        const bool described = member(r, "imagefield") == "Described";
        const QByteArray text = described ? QByteArray("\xd3\xd2\xcf\xa5\r\n") : QByteArray();
        return fake::Answer::rows("[{\"photo\":\"" + text.toBase64().toStdString() + "\"}]", 8);
    });
    form->mInfo_AthleteMedicalClick(nullptr);
    ASSERT_EQ(form->ListMedical->count(), 1);
    EXPECT_EQ(form->ListMedical->Row(0)->text(), "医疗日期：2024-03-02");
    form->edtMedicalDate->setText("2024-04-05");
    org.clear();
    form->btnAddMedicalClick(form->btnAddMedical);
    const auto created = requestsOf(org, "APP_School_Save_Medical");
    ASSERT_EQ(created.size(), 1u);
    // The parameters are athlete, date and a number. Creating a record sends 0, while saving a
    // text sends that text's own number, counted from 1.
    EXPECT_EQ(lastParams(created[0], 3), "A1/2024-04-05/0");

    ASSERT_GT(form->ListMedical->count(), 0);
    form->ListMedicalItemClick(form->ListMedical, form->ListMedical->Row(0));
    EXPECT_TRUE(form->MedicalRecordSelected);
    ASSERT_GT(form->MedicalMemos.size(), 1);
    // The stored bytes end in CR LF, but the memo shows the line without an empty one after it.
    EXPECT_EQ(form->MedicalMemos[0]->toPlainText(), "右膝");
    EXPECT_TRUE(form->MedicalMemos[1]->toPlainText().isEmpty());
    ASSERT_GT(form->MedicalSaveButtons.size(), 0);
    // Filling the memo from the server must not count as an edit, so Save stays off after loading.
    EXPECT_FALSE(form->MedicalSaveButtons[0]->isEnabled());

    ASSERT_GT(form->MedicalMemos.size(), 4);
    form->MedicalMemos[4]->setPlainText("冰敷\n休息三天");
    ASSERT_GT(form->MedicalSaveButtons.size(), 4);
    EXPECT_TRUE(form->MedicalSaveButtons[4]->isEnabled());
    org.clear();
    // The form's methods count texts from 1 and the lists count from 0: text 5 is MedicalMemos[4]
    // and MedicalSaveButtons[4]. Leaving the edited memo saves it without a press on its button.
    form->MedicalTextExit(5);
    const auto saved = requestsOf(org, "APP_School_Save_Medical");
    ASSERT_EQ(saved.size(), 1u);
    // The date is that of the selected record, 2024-03-02, and not 2024-04-05, which is still in
    // the field for new records.
    EXPECT_EQ(lastParams(saved[0], 3), "A1/2024-03-02/5");
    ASSERT_GT(form->MedicalSaveButtons.size(), 4);
    EXPECT_FALSE(form->MedicalSaveButtons[4]->isEnabled());

    // A character GBK cannot hold is refused before anything is sent.
    ASSERT_GT(form->MedicalMemos.size(), 5);
    form->MedicalMemos[5]->setPlainText("多喝水😀");
    org.clear();
    form->SaveMedicalText(6);
    EXPECT_TRUE(requestsOf(org, "APP_School_Save_Medical").empty());
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "以下字符无法保存，请修改后再提交：😀");
    ASSERT_GT(form->MedicalSaveButtons.size(), 5);
    // The refused text is still unsaved, so its button has to stay on.
    EXPECT_TRUE(form->MedicalSaveButtons[5]->isEnabled());
}

// Changing to another record first saves the edited text of the current one. When that text cannot
// be stored, the change is called off, because loading the second record would overwrite what was
// typed.
TEST_F(SchoolRecordTabTest, AMedicalTextThatCannotBeSavedKeepsItsRecordOnThePage) {
    org.on("APP_School_Get_MedicalList",
           fake::Answer::rows(R"([{"orgid":"O1","schoolid":"X1","athleteid":"A1",
               "trainingdate":"2024-03-02","details":"右膝疼痛"},
               {"orgid":"O1","schoolid":"X1","athleteid":"A1","trainingdate":"2024-05-09",
               "details":"感冒"}])",
                              1));
    org.on("Interface_Image_Func", fake::Answer::rows(R"([{"photo":""}])", 8));
    form->mInfo_AthleteMedicalClick(nullptr);
    ASSERT_EQ(form->ListMedical->count(), 2);
    form->ListMedical->setCurrentRow(0);
    form->ListMedicalItemClick(form->ListMedical, form->ListMedical->Row(0));
    ASSERT_GT(form->MedicalMemos.size(), 5);
    form->MedicalMemos[5]->setPlainText("多喝水😀");
    // Moves the list's row before calling the click handler, as a real click would. The handler
    // then finds the list already on the new record.
    form->ListMedical->setCurrentRow(1);
    ASSERT_GT(form->ListMedical->count(), 1);
    form->ListMedicalItemClick(form->ListMedical, form->ListMedical->Row(1));
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "以下字符无法保存，请修改后再提交：😀");
    EXPECT_EQ(form->MedicalDate, "2024-03-02");
    ASSERT_GT(form->MedicalMemos.size(), 5);
    EXPECT_EQ(form->MedicalMemos[5]->toPlainText(), "多喝水😀");
    // The list had moved to row 1 and has to be put back to row 0. Otherwise the marked row and
    // the texts on the page would belong to different records.
    EXPECT_EQ(form->ListMedical->currentRow(), 0);
}

// Checks who may add a medical record in query mode, here PageAccess 4: the fixture's user and a
// user logged in with 30 and 2 are refused, while 30 and 1 may add.
TEST_F(SchoolRecordTabTest, MedicalRightsInQueryMode) {
    form->PageAccess = 4;
    form->mInfo_AthleteMedicalClick(nullptr);
    form->btnAddMedicalClick(form->btnAddMedical);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "查询模式，不能添加");
    form->ListMedical->setCurrentRow(0);
    form->RecordListButtonClick(form->ListMedical, 6); // power 9 of an organisation: no menu
    EXPECT_NE(form->LastPopupMenu, form->pmDeleteList);
    logIn(30, 2); // a sports-school user needs power 1 to add in query mode
    form->btnAddMedicalClick(form->btnAddMedical);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "查询模式，不能添加");
    logIn(30, 1);
    org.on("APP_School_Save_Medical", fake::Answer::rows("[]", 1));
    org.clear();
    form->btnAddMedicalClick(form->btnAddMedical);
    EXPECT_EQ(requestsOf(org, "APP_School_Save_Medical").size(), 1u);
}

// Return must move the focus one field on, from the event to the remark. Seven widgets give six
// steps, and each step starts from its own field, so one broken link does not hide the next.
TEST_F(SchoolRecordTabTest, EnterWalksTheLevelPanelToTheRemark) {
    form->show();
    QApplication::setActiveWindow(form.get()); // focus moves only in the active window
    form->mInfo_AthleteLevelClick(nullptr);
    form->btnAdd_LevelClick(form->btnAdd_Level);
    QWidget *const chain[] = {form->edtLevel_Event,  form->edtLevel_Game, form->edtLevel_Date,
                              form->edtLevel_Result, form->edtLevel_Rank, form->edtLevel_Org,
                              form->edtLevel_Remark};
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        chain[i]->setFocus();
        // The key goes to whichever widget really holds the focus, as Qt would deliver it. The
        // chain mixes line edits with an editable combo box, so this is asked rather than assumed.
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << i;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(chain[i + 1]->hasFocus()) << i;
    }
}

TEST_F(SchoolRecordTabTest, EnrolMenuSetsTheSchoolMenusLevelEntriesAndSeparator) {
    // Either value being 6 is enough for the team layout: 6/0 and 0/6 both give it, and 0/0 does
    // not.
    const struct {
        int orgFuncType, systemKind;
        bool team;
    } cases[] = {{6, 0, true}, {0, 6, true}, {0, 0, false}};
    for (const auto &c : cases) {
        dm->OrgFuncType = c.orgFuncType;
        form->SystemKind = c.systemKind;
        form->pmInfoEntry_EnrollPopup(form->pmInfoEntry_Enroll);
        SCOPED_TRACE(testing::Message() << c.orgFuncType << "/" << c.systemKind);
        EXPECT_EQ(form->SchoolMenuAction("mAthleteFitness_School")->isVisible(), !c.team);
        EXPECT_EQ(form->SchoolMenuAction("mInfo_AthleteLevel")->isVisible(), !c.team);
        EXPECT_EQ(form->SchoolMenuAction("mRequest_AthleteLevel")->isVisible(), c.team);
        EXPECT_EQ(form->mBreaker_Info_1->isVisible(), !c.team);
        // The school menu sets the level entries again by the organisation alone; the
        // separator stays as the enrol menu left it.
        form->pmInfoEntry_SchoolPopup(form->pmInfoEntry_School);
        // The pair 0/6 shows the difference: the enrol menu made the request entry visible because
        // of SystemKind, and the school menu hides it again because OrgFuncType is 0.
        EXPECT_EQ(form->SchoolMenuAction("mRequest_AthleteLevel")->isVisible(), c.orgFuncType == 6);
        EXPECT_EQ(form->mBreaker_Info_1->isVisible(), !c.team);
    }
}

// The breaks between the groups of the record menus are drawn as separators, not as entries of
// dashes that a click would choose.
TEST_F(SchoolRecordTabTest, TheRecordMenusBreakWithSeparators) {
    for (QMenu *menu : {form->pmInfoEntry_School, form->pmInfoEntry_Enroll}) {
        QStringList separators;
        for (QAction *a : menu->actions()) {
            EXPECT_FALSE(a->text().startsWith(QStringLiteral("--"))) << a->text().toStdString();
            if (a->isSeparator())
                separators << a->objectName();
        }
        const QStringList expected = menu == form->pmInfoEntry_School
                                         ? QStringList{"MenuItem28", "mBreaker_Info_1"}
                                         : QStringList{"MenuItem30"};
        // Compares the object names in menu order, so a separator that is missing, added or moved
        // is caught.
        EXPECT_EQ(separators, expected);
    }
}

TEST_F(SchoolRecordTabTest, QueryModeLeavesTheAddButtonsOff) {
    org.on("APP_School_Get_ResumeList", fake::Answer::rows("[]", 1));
    org.on("APP_School_Get_FamilyList", fake::Answer::rows("[]", 1));
    // Access 3 comes first, so each Add button has been on before access 4 has to switch it off.
    // Opening the tab must set the state anew and not merely leave it at its start value.
    for (const int access : {3, 4}) {
        form->PageAccess = access;
        form->mInfo_AthleteLevelClick(nullptr);
        EXPECT_EQ(form->btnAdd_Level->isEnabled(), access == 3);
        form->mInfo_AthleteResumeClick(nullptr);
        EXPECT_EQ(form->btnAdd_Resume->isEnabled(), access == 3);
        form->mInfo_AthleteFamilyClick(nullptr);
        EXPECT_EQ(form->btnAdd_Family->isEnabled(), access == 3);
    }
}
