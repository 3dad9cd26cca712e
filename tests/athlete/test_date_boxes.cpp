// Every date and month box of the athlete form, page by page from the form's own table: a wrong
// or missing value is named with the box's caption (or the page's own text for a box left
// empty), nothing reaches the server, and the box keeps what was typed.
#include "AthleteDateBoxes.h"
#include "AthleteFixture.h"
#include "AthleteRequestForms.h"
#include "Found.h"
#include "TypedDates.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <map>

using namespace athletetest;
using athleteform::athleteDateBoxes;
using namespace athleteform;

namespace {

// An answer without rows. It serves for the saves and for the list loads alike, since these tests
// look at what is sent and not at what comes back.
fake::Answer none() {
    return fake::Answer::rows("[]", 1);
}

// A page brought to where its save would go out, with every box of the table holding a right
// value; and what the user does to send.
struct PageStage {
    // Both steps take the form as an argument. Some stages also capture the fixture to reach its
    // dialogs, so a stage must not outlive the test that made it.
    std::function<void(TFrmAthlete &)> prepare, send;
};

class AthleteDateBoxes : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        showRecordAthlete();
        form->PageUserKind = 22;
        form->AthleteType = 11;
        // The saves and the list loads of the pages are answered with no rows, so opening a page
        // or sending a right value meets a reply. Tests that need a real record replace the answer
        // later.
        for (const char *function :
             {"APP_Athlete_Registration", "APP_School_Athlete_SetLevel",
              "APP_School_Athlete_SetResume", "APP_School_Athlete_SetFamily",
              "APP_School_Save_Medical", "APP_School_Add_Result", "APP_School_Set_TrainingPlan",
              "APP_School_Set_Training", "APP_Gun_Save_GunInfo", "APP_Open_Sql",
              "APP_School_Get_LevelList", "APP_School_Get_ResumeList", "APP_School_Get_FamilyList",
              "APP_School_Get_MedicalList", "APP_School_Get_TrainingPlan",
              "APP_School_Get_TrainingList", "APP_School_Get_TestList",
              "APP_School_Get_OutlineList"})
            org.on(function, none());
        org.on("Interface_Athlete_Info_Function", "athleteinfo", none());
        // The stages pick their choices by index 0, which needs at least one item in the box. On
        // an empty combo box setCurrentIndex(0) would leave nothing chosen.
        form->cmbLevels->addItems({"一级运动员"});
        form->cmbUnit_Athlete->addItem("一中");
        form->cmbSport_Athlete->addItem("田径");
        form->cmbTrainingType->addItem("国家队集训");
        form->cmbUnit_Gun->addItem("市射击队");
        form->cmbTestTypes->addItem("体能");
    }

    // Gives each date box of the page a value that its own rule accepts: 2026-03 for a month box,
    // 2026-03-02 for the others. Each prepare calls it last, when the page is open and its other
    // fields are filled, so a later refusal can only come from the text a test types over it.
    static void fill(TFrmAthlete &f, const char *page) {
        for (QWidget *box : views::dateBoxesOf(&f, athleteDateBoxes(), page))
            arena::test::typeInto(box, views::dateRuleOf(box)->kind == kit::DateKind::Month
                                           ? QStringLiteral("2026-03")
                                           : QStringLiteral("2026-03-02"));
    }

    // The keys must equal the page names of the form's table. The two walks over the table pass by
    // a page that has no entry here, and the count or the list checked at their ends shows whether
    // enough was walked.
    std::map<std::string, PageStage> stages() {
        std::map<std::string, PageStage> s;
        // The new record is started first and the fields are filled after it. The unit, sport,
        // grade, name and number are given so that the dates are what decides whether the save
        // goes out.
        s["资料录入"] = {[](TFrmAthlete &f) {
                             f.NewAthleteRecord();
                             f.cmbUnit_Athlete->setCurrentIndex(0);
                             f.cmbSport_Athlete->setCurrentIndex(0);
                             f.cmbGrade_Athlete->setEditText("初一");
                             f.edtName_Athlete->setText("新同学");
                             f.edtIDCard_Athlete->setText("110101201201010011");
                             fill(f, "资料录入");
                         },
                         [](TFrmAthlete &f) { f.btnSave_AthleteClick(f.btnSave_Athlete); }};
        s["运动等级"] = {[](TFrmAthlete &f) {
                             f.mInfo_AthleteLevelClick(nullptr);
                             f.btnAdd_LevelClick(nullptr);
                             f.cmbLevels->setCurrentIndex(0);
                             f.edtLevel_Event->setText("100米");
                             fill(f, "运动等级");
                         },
                         [](TFrmAthlete &f) { f.btnSave_LevelClick(nullptr); }};
        s["从训简历"] = {[](TFrmAthlete &f) {
                             f.mInfo_AthleteResumeClick(nullptr);
                             f.btnAdd_ResumeClick(nullptr);
                             f.edtResume_Unit->setText("市体校");
                             f.edtResume_Event->setText("田径");
                             fill(f, "从训简历");
                         },
                         [](TFrmAthlete &f) { f.btnSave_ResumeClick(nullptr); }};
        s["家长信息"] = {[](TFrmAthlete &f) {
                             f.mInfo_AthleteFamilyClick(nullptr);
                             f.btnAdd_FamilyClick(nullptr);
                             f.edtAppellation->setText("父亲");
                             f.edtFamily_Name->setText("张大山");
                             fill(f, "家长信息");
                         },
                         [](TFrmAthlete &f) { f.btnSave_FamilyClick(nullptr); }};
        // This page has no separate step to start an entry: the boxes are filled as soon as it is
        // open, and the add button itself sends.
        s["医疗档案"] = {[](TFrmAthlete &f) {
                             f.mInfo_AthleteMedicalClick(nullptr);
                             fill(f, "医疗档案");
                         },
                         [](TFrmAthlete &f) { f.btnAddMedicalClick(nullptr); }};
        s["参赛成绩"] = {[](TFrmAthlete &f) {
                             f.mInfo_ResultGameClick(nullptr);
                             f.btnAdd_GameResultClick(f.btnAdd_GameResult);
                             // The athlete is given as name and ID joined by a bar, the form that
                             // the test result pages below use in their pasted lines too.
                             f.edtResult_AthleteName->setText("张三|A1");
                             f.edtResult_GameName->setEditText("市运会");
                             f.edtResult_GameEvent->setText("跳远");
                             f.cmbResult_GameRank->setEditText("3");
                             fill(f, "参赛成绩");
                         },
                         [](TFrmAthlete &f) { f.btnSave_GameResultClick(f.btnSave_GameResult); }};
        s["成绩导入"] = {[](TFrmAthlete &f) {
                             f.mInfo_ResultGameClick(nullptr);
                             f.cmbGameClass->setCurrentIndex(8);
                             f.edtGameName->setText("市第五届运动会");
                             f.edtGameAddr->setText("市体育场");
                             // The prepare step runs again for each text tried on the same form,
                             // so the item is added only while the list is empty. Otherwise each
                             // round would add another one.
                             if (f.cmbSport->count() == 0)
                                 f.cmbSport->addItem("田径");
                             f.cmbSport->setCurrentIndex(0);
                             f.edtResults->setPlainText("【】\n李四 甲组 跳远 5.1 2");
                             fill(f, "成绩导入");
                         },
                         [this](TFrmAthlete &f) {
                             // The import asks before it sends, so the Yes has to be waiting
                             // before the button is clicked. The dialogs belong to the fixture,
                             // which is why this step captures it.
                             dialogs->nextAnswer(platform::Dialogs::Yes);
                             f.btnAddResultClick(f.btnAddResult);
                         }};
        // The two pages take the same kind of pasted table and differ in the menu handler, the
        // text box and the button. The page name is captured by value; it points to a string
        // literal, so it stays valid after the loop has ended.
        for (const char *page : {"身体机能测试", "大纲考核"})
            s[page] = {[page](TFrmAthlete &f) {
                           const bool outline = QString::fromUtf8(page) == "大纲考核";
                           if (outline)
                               f.mInfo_ResultLevelClick(nullptr);
                           else
                               f.mInfo_ResultTestClick(nullptr);
                           f.cmbTestTypes->setCurrentIndex(0);
                           (outline ? f.edtOutlineResult : f.edtTestResult)
                               ->setPlainText("【姓名\t30米】\n张三|A1\t4.5");
                           fill(f, page);
                       },
                       [this, page](TFrmAthlete &f) {
                           dialogs->nextAnswer(platform::Dialogs::Yes);
                           if (QString::fromUtf8(page) == "大纲考核")
                               f.btnAddOutlineClick(nullptr);
                           else
                               f.btnAddTestResultClick(nullptr);
                       }};
        s["外训外赛"] = {[](TFrmAthlete &f) {
                             // The group is set before the plans are opened, as the team pages
                             // work on the group currently chosen.
                             f.GroupSport = "射击中心";
                             f.OpenTrainingPlans(2);
                             f.btnAdd_TrainingGameClick(nullptr);
                             f.edtTraningTeam->setText("二队");
                             fill(f, "外训外赛");
                         },
                         [](TFrmAthlete &f) { f.btnSave_TrainingGameClick(nullptr); }};
        s["集训"] = {[](TFrmAthlete &f) {
                         f.GroupSport = "射击中心";
                         f.CurSport = "射击";
                         f.mTraining_NationClick(nullptr);
                         f.edtTeamName->setText("国家少年队");
                         fill(f, "集训");
                     },
                     [](TFrmAthlete &f) { f.btnSave_TrainingClick(nullptr); }};
        s["枪支管理"] = {[](TFrmAthlete &f) {
                             f.btnAddGunClick(nullptr);
                             f.edtGunID_Gun->setText("G2");
                             f.cmbUnit_Gun->setCurrentIndex(0);
                             fill(f, "枪支管理");
                         },
                         [](TFrmAthlete &f) { f.btnSaveGunClick(nullptr); }};
        return s;
    }
};

} // namespace

// Walks the table row by row and tries each box with the four texts. The page is first made ready
// to send with right values everywhere, then one box is spoilt, so the message must be about that
// box and no other.
TEST_F(AthleteDateBoxes, EveryBoxNamesWhatIsWrongSendsNothingAndKeepsTheText) {
    const auto pages = stages();
    // In order: a day that its month does not have, a month that does not exist, no date at all,
    // and an empty box. The last is an error only where the rule asks for a value.
    const char *const typed[] = {"2026-02-30", "2026-13-01", "abc", ""};
    int checked = 0;
    for (const views::DateBoxRow &row : athleteDateBoxes()) {
        const auto stage = pages.find(row.page);
        if (stage == pages.end())
            continue; // 任教记录: written as the box is left (AthleteEditingTest)
        auto *box = arena::test::found(form->findChild<QWidget *>(row.box), row.box);
        if (!box->isEnabled() && QLatin1String(row.box) == "edtScrapDate")
            continue; // shown, never typed into nor sent
        for (const char *text : typed) {
            SCOPED_TRACE(std::string(row.box) + " " + text);
            showRecordAthlete(); // a new record of the entry page leaves none shown
            // The page is prepared anew for each text, since an accepted send may have closed the
            // entry or changed the record shown. It also puts right values back into the box
            // spoilt in the round before.
            stage->second.prepare(*form);
            arena::test::typeInto(box, QString::fromUtf8(text));
            // Both counts are taken after the page is ready, because opening it may send requests
            // of its own. What is added from here on belongs to the send step.
            const size_t before = org.received().size();
            const qsizetype told = dialogs->messages().size();
            stage->second.send(*form);
            // The expected message is taken from the rule in the table, so the test needs no list
            // of texts per box. An empty answer means that the rule accepts the text.
            const QString refusal = kit::dateRefusal(row.rule(), QString::fromUtf8(text));
            if (refusal.isEmpty()) { // an optional box left empty
                EXPECT_GT(org.received().size(), before)
                    << "sent with the box empty " << dialogs->messages().join('|').toStdString();
                continue;
            }
            // This stops the round before last() is called on a list that could be empty, and it
            // shows that the message is a new one and not left from the text before.
            ASSERT_GT(dialogs->messages().size(), told);
            EXPECT_EQ(dialogs->messages().last(), refusal);
            // For a box left empty the page may use wording of its own that lacks the caption, so
            // the caption is looked for only when something was typed.
            if (*text) {
                EXPECT_TRUE(refusal.contains(QString::fromUtf8(row.caption)));
            }
            EXPECT_EQ(org.received().size(), before) << "nothing is sent";
            EXPECT_EQ(views::shownText(box), QString::fromUtf8(text));
            ++checked;
        }
    }
    // Only refusals are counted, at most four for each box, so a count of 61 needs at least 16
    // boxes. Without this floor the test would also pass if the walk had skipped its rows.
    EXPECT_GT(checked, 60);
}

// Every period of the form's table, page by page as the single boxes are: an end before its
// start is refused naming both, nothing is sent and both texts stay; an end on the start's day (or
// month) or after it goes out.
TEST_F(AthleteDateBoxes, EveryPeriodOfTheTableRunsForward) {
    const auto pages = stages();
    QStringList walked;
    for (const auto &[start, end] : views::datePeriods(athleteDateBoxes())) {
        const auto stage = pages.find(start.page);
        if (stage == pages.end())
            continue; // 任教记录: written as each box is left (AthleteEditingTest)
        QWidget *from = arena::test::found(form->findChild<QWidget *>(start.box), start.box);
        QWidget *to = arena::test::found(form->findChild<QWidget *>(end.box), end.box);
        // The kind of the start box decides the texts for both ends, so the two boxes of a period
        // have to be of the same kind.
        const bool month = start.kind == kit::DateKind::Month;
        // For a month period the first case runs from 2026-04 back to 2026-03 and is refused.
        // 2026-03 to 2026-03 goes out, which fixes the comparison as "earlier than" and not
        // "earlier than or equal", and 2026-03 to 2026-05 goes out as well.
        const struct {
            const char *start, *end;
            bool refused;
        } cases[] = {
            {month ? "2026-04" : "2026-03-10", month ? "2026-03" : "2026-03-02", true},
            {month ? "2026-03" : "2026-03-02", month ? "2026-03" : "2026-03-02", false},
            {month ? "2026-03" : "2026-03-02", month ? "2026-05" : "2026-03-10", false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(end.box) + " " + c.start + " " + c.end);
            showRecordAthlete();
            stage->second.prepare(*form);
            // Each text is a right date taken alone and the rest of the page is filled properly,
            // so in the refused case only the order of the two can be the reason.
            arena::test::typeInto(from, QString::fromUtf8(c.start));
            arena::test::typeInto(to, QString::fromUtf8(c.end));
            const size_t before = org.received().size();
            const qsizetype told = dialogs->messages().size();
            stage->second.send(*form);
            if (!c.refused) {
                EXPECT_GT(org.received().size(), before)
                    << dialogs->messages().join('|').toStdString();
                continue;
            }
            ASSERT_GT(dialogs->messages().size(), told);
            // The end is named first: its caption, then 不能早于, then the caption of the start.
            EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(end.caption) + "不能早于" +
                                                      QString::fromUtf8(start.caption) + "！");
            EXPECT_EQ(org.received().size(), before) << "nothing is sent";
            EXPECT_EQ(views::shownText(from), QString::fromUtf8(c.start));
            EXPECT_EQ(views::shownText(to), QString::fromUtf8(c.end));
        }
        walked << QLatin1String(end.box);
    }
    // The list is exact and in the order of the table. A period added to a walked page has to be
    // added here too, and one that is dropped or no longer paired makes the comparison fail.
    EXPECT_EQ(walked, QStringList({"edtNationTime2", "edtTrainingEnd", "edtResume_Enddate",
                                   "edtTrainingEndtDate", "edtTraining_EndDate"}));
}

// The right values of every page go out as typed.
TEST_F(AthleteDateBoxes, RightValuesGoOutAsTyped) {
    const auto pages = stages();
    // The map is walked in the order of its keys, not that of the table, and the same form serves
    // for every page. A stage therefore has to work whichever page was open before it.
    for (const auto &[page, stage] : pages) {
        SCOPED_TRACE(page);
        showRecordAthlete();
        stage.prepare(*form);
        const size_t before = org.received().size();
        stage.send(*form);
        EXPECT_GT(org.received().size(), before) << dialogs->messages().join('|').toStdString();
    }
    // Two samples stand for the two kinds of text that fill() types: the start of the resume goes
    // out as a full date, the school time as a month. The last request of each function is the one
    // looked at.
    const auto saved = requestsOf(org, "APP_School_Athlete_SetResume");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(member(saved.back(), "starttime"), "2026-03-02");
    const auto registered = requestsOf(org, "APP_Athlete_Registration");
    ASSERT_FALSE(registered.empty());
    EXPECT_EQ(member(registered.back(), "schooltime"), "2026-03");
}

// A record shown for change is judged by what the user types: the training time the server keeps
// as two dates goes back as it came, a month typed wrong is refused.
TEST_F(AthleteDateBoxes, AChangedRecordIsJudgedByWhatWasTypedIntoIt) {
    // This takes the place of the empty athleteinfo answer from SetUp. The training time holds two
    // dates joined by asterisks, a text that could not pass as a single date, and the school time
    // comes as a full date although its box is for a month.
    org.on("Interface_Athlete_Info_Function", "athleteinfo",
           fake::Answer::rows(R"([{"athleteid":"A1","name":"张三","unit":"一中","sport":"田径",
               "athletetype":"11","enrolltype":"0","statusint":"0","enablemodify":"1",
               "schooltime":"2021-09-01","trainingtime":"2019-09-01**2024-06-30"}])"));
    form->ShowAthleteInfo("A1");
    ASSERT_EQ(form->edtTrainingTime->text(), "2019-09-01**2024-06-30");
    form->btnModify_AthleteClick(form->btnModify_Athlete);
    form->cmbGrade_Athlete->setEditText("初二");
    // The box is also left here, not only typed into, because leaving is what brings the first
    // message. The save further down has to refuse the same text again.
    arena::test::typeAndLeave(form->edtSchool_Time, "2026-13");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "入校时间“2026-13”不是有效年月！") << "told on leaving";
    const size_t before = org.received().size();
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    EXPECT_EQ(dialogs->messages().last(), "入校时间“2026-13”不是有效年月！");
    EXPECT_EQ(org.received().size(), before);
    // After the refusal the typed text and the edit mode both remain, so the user can correct the
    // month and save again, as the next step does.
    EXPECT_EQ(form->edtSchool_Time->text(), "2026-13");
    EXPECT_TRUE(form->EditMode);

    arena::test::typeInto(form->edtSchool_Time, "2026-09");
    // The answer for the change is set up only now, since the refused save above must not have got
    // as far as sending it.
    org.on("APP_Athlete_Modify", none());
    form->btnSave_AthleteClick(form->btnSave_Athlete);
    const auto sent = requestsOf(org, "APP_Athlete_Modify");
    ASSERT_EQ(sent.size(), 1u) << dialogs->messages().join('|').toStdString();
    // The month typed replaces the stored 2021-09-01, while the training time, which nobody
    // touched, is sent back unaltered with both its dates.
    EXPECT_EQ(member(sent[0], "schooltime"), "2026-09");
    EXPECT_EQ(member(sent[0], "trainingtime"), "2019-09-01**2024-06-30");
}

// The request panels' fields take the rule of the field the opened request gives them.
TEST_F(AthleteDateBoxes, ARequestFieldIsHeldToTheDateOrMonthItStandsFor) {
    org.on("APP_Athlete_Request_Func", none());
    org.on("APP_School_Request_Func", none());
    const struct {
        int business; // -1: the sports-school request of `school`
        int school;
        // A pointer to member lets the table name a box of the form; it is applied to the form
        // after the request has been opened.
        QLineEdit *TFrmAthlete::*box;
        const char *typed, *told;
    } cases[] = {
        {3, 0, &TFrmAthlete::edtYear, "2026-02-30", "截止日期“2026-02-30”不是有效日期！"},
        {6, 0, &TFrmAthlete::edtNew, "2026-13", "协议起始时间“2026-13”不是有效年月！"},
        {6, 0, &TFrmAthlete::edtYear, "2026-1", "截止时间的格式应为yyyy-mm！"},
        {-1, 2, &TFrmAthlete::edtStartTime, "2026-13-01", "集训时间“2026-13-01”不是有效日期！"},
        {-1, 7, &TFrmAthlete::edtEndTime, "2026-02-30", "截止时间“2026-02-30”不是有效日期！"},
    };
    // The holiday runs from 2026-07-01 to 2026-08-31. The good dates typed below for the school
    // requests, such as 2026-08-02 and 2026-08-10, lie within it.
    org.on("APP_School_Get_Current_Vacation",
           fake::Answer::rows(R"([{"id":"3","startdate":"2026-07-01","enddate":"2026-08-31",
               "vacationname":"暑假"}])",
                              1));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        if (c.business >= 0)
            form->OpenBusinessRequest(c.business);
        else
            form->OpenSchoolRequest(c.school);
        QLineEdit *box = (*form).*c.box;
        arena::test::typeInto(box, QString::fromUtf8(c.typed));
        const size_t before = org.received().size();
        if (c.business >= 0)
            form->btnRequestApplyingClick(form->btnRequestApplying);
        else
            form->btnRequestGoClick(form->btnRequestGo);
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(c.told));
        EXPECT_EQ(org.received().size(), before);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.typed));
    }
    // Each of them with the texts every date box is tried with, as far as its keys take them (a
    // month's box takes seven digits and hyphens): what it shows is held to its rule. The right
    // date falls within the holiday that the request to stay gives.
    int tried = 0;
    for (const auto &c : cases) {
        for (const char *text : {"2026-02-30", "2026-13-01", "abc", "", "2026-08-02"}) {
            showRecordAthlete(); // a request sent reloads the athlete
            if (c.business >= 0)
                form->OpenBusinessRequest(c.business);
            else
                form->OpenSchoolRequest(c.school);
            QLineEdit *box = (*form).*c.box;
            const kit::DateRule *rule = views::dateRuleOf(box);
            ASSERT_NE(rule, nullptr) << c.told;
            arena::test::typeInto(box, QString::fromUtf8(text));
            // The text is read back because a box may not take all of it. In a month box
            // 2026-02-30 stops at 2026-02, which is a right month and no longer an error, while
            // 2026-13-01 stops at 2026-13 and is still refused.
            const QString shown = box->text();
            SCOPED_TRACE((rule->caption + u' ' + shown).toStdString());
            const size_t before = org.received().size();
            const qsizetype told = dialogs->messages().size();
            if (c.business >= 0)
                form->btnRequestApplyingClick(form->btnRequestApplying);
            else
                form->btnRequestGoClick(form->btnRequestGo);
            const QString refusal = kit::dateRefusal(*rule, shown);
            if (refusal.isEmpty()) {
                // An accepted date does not mean that the request goes out, as another field of
                // the panel may be wanting. It is enough that the message, if there is a new one,
                // does not name this box.
                if (dialogs->messages().size() > told) {
                    EXPECT_FALSE(dialogs->messages().last().contains(rule->caption))
                        << dialogs->messages().last().toStdString();
                }
                continue;
            }
            ++tried;
            ASSERT_GT(dialogs->messages().size(), told);
            EXPECT_EQ(dialogs->messages().last(), refusal);
            EXPECT_EQ(org.received().size(), before);
            EXPECT_EQ(box->text(), shown);
        }
    }
    // A floor and not an exact number, since an empty box counts only where the rule asks for a
    // value.
    EXPECT_GE(tried, 10);

    // The requests whose two dates make a period, from the openers' tables: it runs forward.
    int periods = 0, businessCount = 0, schoolCount = 0;
    // Each call returns the first entry of a table and writes its length into the variable passed,
    // so the calls must come before the loops that use the counts.
    const BusinessOpener *business = businessOpeners(&businessCount);
    const SchoolOpener *school = schoolOpeners(&schoolCount);
    // The sign tells the two tables apart and zero is read as a business type, so a school request
    // of type 0 could not be listed this way.
    QList<int> requests; // a business type, or minus a school type
    for (int i = 0; i < businessCount; ++i)
        if (business[i].datePeriod)
            requests << business[i].type;
    for (int i = 0; i < schoolCount; ++i)
        if (school[i].startCaption && school[i].endCaption)
            requests << -school[i].type;
    // An opener that gains a period changes this list. The loop below then needs a look as well:
    // it takes request 6 as the only one in months and uses one fixed pair of boxes for each
    // table.
    EXPECT_EQ(requests, QList<int>({6, -2, -7}));
    for (const int request : requests) {
        const bool month = request == 6;
        for (const bool backward : {true, false}) {
            SCOPED_TRACE(request);
            showRecordAthlete();
            if (request >= 0)
                form->OpenBusinessRequest(request);
            else
                form->OpenSchoolRequest(-request);
            QLineEdit *from = request >= 0 ? form->edtNew : form->edtStartTime;
            QLineEdit *to = request >= 0 ? form->edtYear : form->edtEndTime;
            const char *start = month ? "2026-09" : "2026-08-10";
            // For months the backward round goes from 2026-09 to 2026-08. The other round uses the
            // start as the end too, so it also shows that equal dates are accepted.
            const char *end = backward ? (month ? "2026-08" : "2026-08-01") : start;
            arena::test::typeInto(from, QString::fromUtf8(start));
            arena::test::typeInto(to, QString::fromUtf8(end));
            const size_t before = org.received().size();
            if (request >= 0)
                form->btnRequestApplyingClick(form->btnRequestApplying);
            else
                form->btnRequestGoClick(form->btnRequestGo);
            if (!backward) {
                EXPECT_GT(org.received().size(), before)
                    << dialogs->messages().join('|').toStdString();
                continue;
            }
            ++periods;
            ASSERT_FALSE(dialogs->messages().isEmpty());
            // The captions are read from the rules that the boxes hold at this moment, so the
            // message has to use the names given by the opened request.
            EXPECT_EQ(dialogs->messages().last(), views::dateRuleOf(to)->caption + "不能早于" +
                                                      views::dateRuleOf(from)->caption + "！");
            EXPECT_EQ(org.received().size(), before);
            EXPECT_EQ(from->text(), QString::fromUtf8(start));
            EXPECT_EQ(to->text(), QString::fromUtf8(end));
        }
    }
    // Only the backward rounds are counted, one for each of the three requests.
    EXPECT_EQ(periods, 3);

    showRecordAthlete();
    // The requests of the rounds above are dropped, so the count of exactly one below is the new
    // request alone.
    org.clear();
    form->OpenBusinessRequest(0); // the new sport: no date
    // The same box held a month while request 6 was open. Opened for request 0 it must have lost
    // that rule, so 2026-13 goes out as plain text.
    arena::test::typeInto(form->edtNew, "2026-13");
    form->btnRequestApplyingClick(form->btnRequestApplying);
    EXPECT_EQ(requestsOf(org, "APP_Athlete_Request_Func").size(), 1u)
        << dialogs->messages().join('|').toStdString();
}
