// The identity card and the campus card on the athlete form: a card on the simulated reader
// registers a new athlete, the linked card's menu unlinks it or takes its name over, and the
// campus card number is linked and cleared.
#include "CaptureFixture.h"
#include "NoRecordAnswers.h"
#include "QStringPrinting.h"

#include "Idcardfmx.h"
#include "TwoLineList.h"
#include "platform/IdCardSimulator.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using namespace athletetest;

namespace {

// Drives the card functions of one athlete form by calling its event handlers directly, with a
// fake server, scripted dialogs and timers that move just when told to. Answers are registered
// before the action that asks for them, and a dialog answer is queued before the click that opens
// the dialog: 6 goes on, 7 turns back. Tests that read a card install a simulated reader for the
// whole program and put the previous one back at the end. Results are read from the form's state
// and from the requests the server recorded.
class CaptureCards : public CaptureFixture {
protected:
    // Appends the text and selects it by the last index, so the test needs no list of units or
    // sports from the server.
    void choose(QComboBox *box, const char *text) {
        box->addItem(QString::fromUtf8(text));
        box->setCurrentIndex(box->count() - 1);
    }
    // The athlete with a linked card whose name on the card is 张叁.
    void showCardHolder(const QString &extra = {}) {
        // Must be registered before showAthlete, which loads the athlete and with it the card.
        org.on("Interface_Athlete_Info_Function", "idcardinfo",
               fake::Answer::rows(R"([{"athleteid":"A1","name":"张叁","gender":"男",
                   "idcard":"110101201005120019","org":"演示市公安局","term":"20210601-20310601"}])"));
        // A given extra takes the place of the default and is not joined to it, so a caller who
        // passes one has to include haveidcard as well.
        showAthlete(extra.isEmpty() ? R"({"haveidcard":"1"})" : extra);
    }
};

TEST_F(CaptureCards, CardOnTheReaderRegistersANewAthlete) {
    // A folder with the files of one card, so that the reader has a single card to offer and one
    // registration can be expected.
    QTemporaryDir cards;
    for (const char *file : {"0001.txt", "0001.jpg"})
        QFile::copy(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/cards/") + file,
                    QDir(cards.path()).filePath(file));
    platform::IdCardSimulator reader(cards.path());
    // The reader is shared by the whole program and this one lives on the stack, so the previous
    // pointer is kept to be put back before the simulator goes out of scope.
    platform::IdCardReader *previous = platform::IdCardReader::install(&reader);
    org.on("Interface_Athlete_Info_Function", "idcardstatus", fake::Answer::rows("[]"));
    // Answers the calls that the named routes do not take: functype 10, the registration, gets the
    // new id A77, and anything else is an error.
    org.on("Interface_Athlete_Info_Function", [](const fake::Received &r) {
        return r.functype == "10" ? fake::Answer::rows(R"([{"athleteid":"A77"}])")
                                  : fake::Answer::error(-1, "no route");
    });
    org.on("Interface_Athlete_Info_Function", "athleteinfo",
           fake::Answer::rows(R"([{"athleteid":"A77","name":"张小明","unit":"一中",
               "sport":"田径","athletetype":"11","statusint":"0"}])"));

    // Neither box is chosen yet and the sport is asked for first. The second click, with a sport,
    // asks for the unit, and neither click starts the reader.
    form->btnStartIDCardClick(form->btnStartIDCard);
    choose(form->cmbSport, "田径");
    form->btnStartIDCardClick(form->btnStartIDCard);
    EXPECT_EQ(dialogs->messages(), QStringList({"请先选择申报项目！", "请先选择申报单位！"}));
    EXPECT_FALSE(form->myIDCardFrame->IsReading());

    choose(form->cmbUnit, "一中");
    form->btnStartIDCardClick(form->btnStartIDCard);
    EXPECT_TRUE(form->myIDCardFrame->IsReading());
    EXPECT_EQ(form->myIDCardFrame->WorkMode, 3);
    // Reading runs on the manual timers, so the card is found and registered within this call and
    // not before it.
    timers->advance(3000);

    std::vector<fake::Received> registrations;
    // Status, registration and details all go through the same function; functype tells them
    // apart.
    for (const fake::Received &r : requestsOf(org, "Interface_Athlete_Info_Function"))
        if (r.functype == "10")
            registrations.push_back(r);
    ASSERT_EQ(registrations.size(), 1u) << dialogs->messages().join('|').toStdString();
    EXPECT_EQ(member(registrations[0], "unit"), "一中");
    EXPECT_EQ(member(registrations[0], "sport"), "田径");
    EXPECT_EQ(member(registrations[0], "type"), "-3");
    EXPECT_EQ(member(registrations[0], "name"), "张小明");
    ASSERT_EQ(form->ListAthletes->count(), 1);
    // The id comes from the server's answer to the registration, and the same id is then opened as
    // the current athlete.
    EXPECT_EQ(form->ListAthletes->Row(0)->DataValue("athleteid"), "A77");
    EXPECT_TRUE(form->ListAthletes->Row(0)->text().contains("新添加"));
    EXPECT_EQ(form->CurAthleteID, "A77");
    // Just the two earlier requests for a choice: a registration that succeeds shows no message.
    EXPECT_EQ(dialogs->messages().size(), 2);
    // Reading stops while the simulator is still installed; after that the reader can be
    // exchanged.
    form->myIDCardFrame->StopAndReset();
    platform::IdCardReader::install(previous);
}

// A registration answered without the new athlete's id, or refused under a positive "Ret", is
// a failure: said as one, and the list gets no "新添加" row (nor a count) that opens nothing.
TEST_F(CaptureCards, ARegistrationThatNamesNoAthleteAddsNoRow) {
    QTemporaryDir cards;
    for (const char *file : {"0001.txt", "0001.jpg"})
        QFile::copy(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/cards/") + file,
                    QDir(cards.path()).filePath(file));
    org.on("Interface_Athlete_Info_Function", "idcardstatus", fake::Answer::rows("[]"));
    choose(form->cmbSport, "田径");
    choose(form->cmbUnit, "一中");
    // Taken before the loop, since the heading must read the same after each failed registration.
    const QString counts = form->lbAthleteCounts->text();
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("athleteid")) {
        // Names the kind of answer in a failure, as the checks below are shared by all the rounds.
        SCOPED_TRACE(a.kind);
        // Registered again in each round, so that the handler answers with the current a.
        org.on("Interface_Athlete_Info_Function", [&a](const fake::Received &r) {
            return r.functype == "10" ? a.answer : fake::Answer::error(-1, "no route");
        });
        platform::IdCardSimulator reader(cards.path()); // lays the card once
        platform::IdCardReader *previous = platform::IdCardReader::install(&reader);
        // Messages pile up over the rounds; this mark lets the check below look at the new ones
        // alone.
        const int shown = int(dialogs->messages().size());
        form->btnStartIDCardClick(form->btnStartIDCard);
        ASSERT_TRUE(form->myIDCardFrame->IsReading());
        timers->advance(3000);
        form->myIDCardFrame->StopAndReset();
        platform::IdCardReader::install(previous);
        EXPECT_EQ(form->ListAthletes->count(), 0);
        EXPECT_EQ(form->lbAthleteCounts->text(), counts);
        EXPECT_TRUE(form->CurAthleteID.isEmpty());
        const QString reason = QString::fromUtf8(a.reported);
        // Two messages are expected in each round, in this order: the bare reason, then the same
        // reason behind the words that name the failed operation.
        EXPECT_EQ(
            dialogs->messages().mid(shown),
            QStringList({reason, QStringLiteral("凭身份证登记注册资料操作失败：\r") + reason}));
    }
}

TEST_F(CaptureCards, LinkedCardMenuUnlinksTheCard) {
    showAthlete(); // no linked card: no menu
    form->myIDCardFrameImage2DblClick(form->myIDCardFrame->Image2);
    EXPECT_EQ(form->LastCaptureMenu, nullptr);

    showCardHolder();
    ASSERT_EQ(form->myIDCardFrame->GetCardName(), "张叁");
    // The name on the card, 张叁, differs from the record, so taking it over is offered. The gender
    // does not differ and its entry stays hidden.
    EXPECT_TRUE(form->mSyncIDCardName->isVisible());
    EXPECT_FALSE(form->mSyncIDCardGender->isVisible());
    // The double click has no position of its own, so the menu uses the one from the last mouse
    // move. 40.9 becomes 40: the fraction is cut off, not rounded.
    form->myIDCardFrameImage2MouseMove(form->myIDCardFrame->Image2, 40.9, 50.1);
    form->myIDCardFrameImage2DblClick(form->myIDCardFrame->Image2);
    EXPECT_EQ(form->LastCaptureMenu, form->pmIDCardFunc);
    EXPECT_TRUE(form->mDeleteIDCard->isVisible());
    EXPECT_EQ(form->IDCardPopupX, 40);

    // Turned down at the question, so no request may go out.
    dialogs->nextAnswer(7);
    form->mDeleteIDCardClick(form->mDeleteIDCard);
    EXPECT_TRUE(requestsOf(org, "APP_Delete_Athlete_Attachment").empty());

    org.on("APP_Delete_Athlete_Attachment", fake::Answer::rows("[]", 1));
    dialogs->nextAnswer(6);
    form->mDeleteIDCardClick(form->mDeleteIDCard);
    // at() throws when nothing was sent, which fails the test instead of reading past the end.
    const fake::Received unlink = requestsOf(org, "APP_Delete_Athlete_Attachment").at(0);
    EXPECT_EQ(unlink.method, "POST");
    EXPECT_EQ(lastParams(unlink, 1), "S1");
    EXPECT_EQ(member(unlink, "functype"), "3");
    EXPECT_EQ(member(unlink, "athleteid"), "A1");
    // Entry 0 is the question that was turned down, entry 1 the one that was accepted.
    ASSERT_GT(dialogs->shown().size(), 1);
    EXPECT_EQ(
        dialogs->shown().at(1).text,
        "继续操作将解除该运动员已关联的二代身份证！\r\r身份证解除关联以后不可恢复，请谨慎操作！"
        "\r\r是否继续操作？");

    // Replaces the earlier answer; the server's own text has to reach the user unchanged.
    org.on("APP_Delete_Athlete_Attachment", fake::Answer::error(-6, "解除失败"));
    dialogs->nextAnswer(6);
    form->mDeleteIDCardClick(form->mDeleteIDCard);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "解除失败");
}

// The server answers a card that names another athlete (李小红, B9) for 张三 (A1), whose record
// says a card is linked: none of it shows, and the page tells him without a card.
TEST_F(CaptureCards, ACardOfAnotherAthleteIsNotShown) {
    org.on("Interface_Athlete_Info_Function", "idcardinfo",
           fake::Answer::rows(R"([{"athleteid":"B9","name":"李小红","gender":"女","nation":"汉",
               "birthday":"20110823","address":"演示市东城区文化街16号",
               "idcard":"110101201108230026","org":"演示市公安局东城分局",
               "term":"20220315-20270315","photostr":""}])"));
    // The record claims a linked card, but the card's athleteid is B9 while A1 is shown. The id
    // decides, not the flag.
    showAthlete(R"({"haveidcard":"1"})");
    ASSERT_EQ(form->CurAthleteID, "A1");
    TIDCard_Frame *frame = form->myIDCardFrame;
    for (QLabel *label : {frame->lbName, frame->lbGender, frame->lbNation, frame->lbBirthDay,
                          frame->lbAddress, frame->lbID, frame->lbOrg, frame->lbTerm})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_TRUE(frame->GetCardName().isEmpty());
    // The stored card data must be empty too, not just the labels, because other functions could
    // take a name or number from it.
    EXPECT_TRUE(frame->Card.IDNumber.isEmpty());
    EXPECT_TRUE(form->lbStatus_Finger->text().startsWith("未关联身份证"))
        << form->lbStatus_Finger->text().toStdString();
    // Stays 0 in spite of the haveidcard of 1 in the record.
    EXPECT_EQ(form->CurHasIDCard, 0);
    EXPECT_FALSE(form->mSyncIDCardName->isVisible());
    EXPECT_FALSE(form->mSyncIDCardGender->isVisible());
    // Pieces of her data, not whole texts, so that a part built into a longer label is found as
    // well: 文化街16号 would match within the full address.
    const QStringList hers = {"李小红", "110101201108230026", "文化街16号", "20220315-20270315",
                              "东城分局"};
    QStringList shown;
    // Collects the texts from the whole form, including nested frames, so data that strays outside
    // the card frame is caught too.
    for (const QLabel *label : form->findChildren<QLabel *>())
        shown << label->text();
    for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
        shown << edit->text();
    for (const QComboBox *box : form->findChildren<QComboBox *>())
        shown << box->currentText();
    for (const QString &text : shown)
        for (const QString &piece : hers)
            EXPECT_FALSE(text.contains(piece)) << text.toStdString();
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('|').toStdString();
}

TEST_F(CaptureCards, NameAndGenderAreTakenOverFromTheCard) {
    org.on("Interface_Athlete_Flags_Function", fake::Answer::rows("[]"));
    showCardHolder();
    // A visible and enabled save button is how the form tells that there are unsaved changes;
    // taking over the name must then refuse and send nothing.
    form->btnSave_Athlete->show();
    form->btnSave_Athlete->setEnabled(true);
    form->mSyncIDCardNameClick(form->mSyncIDCardName);
    EXPECT_EQ(dialogs->messages(), QStringList{"已修改了其他信息，请先保存！"});
    EXPECT_TRUE(requestsOf(org, "Interface_Athlete_Flags_Function").empty());

    form->btnSave_Athlete->setEnabled(false);
    // Set by hand so that the check below can show it is dropped along the way.
    form->NonLocalArmed = true;
    form->mSyncIDCardNameClick(form->mSyncIDCardName);
    // The handler is called directly, so it runs although the menu does not offer the gender for
    // this card.
    form->mSyncIDCardGenderClick(form->mSyncIDCardGender);
    const auto flags = requestsOf(org, "Interface_Athlete_Flags_Function");
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(member(flags[0], "functype"), "41");
    EXPECT_EQ(member(flags[0], "flagvalue"), "张叁");
    EXPECT_EQ(member(flags[1], "functype"), "42");
    EXPECT_EQ(member(flags[1], "flagvalue"), "男");
    EXPECT_FALSE(form->NonLocalArmed);
    EXPECT_EQ(form->CurAthleteID, "A1"); // reloaded after each

    org.on("Interface_Athlete_Flags_Function", fake::Answer::error(-2, "姓名不可修改"));
    // Clears the record so that the reload found below can come just from the refused attempt.
    org.clear();
    form->mSyncIDCardNameClick(form->mSyncIDCardName);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "姓名不可修改");
    EXPECT_TRUE(functionsOf(org).contains("Interface_Athlete_Info_Function")); // reloaded anyway
}

TEST_F(CaptureCards, CampusCardNumbersAreLinkedAndCleared) {
    org.on("APP_Set_Athlete_SchoolCardNo", fake::Answer::rows("[]", 1));
    showAthlete();
    struct Case {
        // A number that fits 32 bits goes out as ten hexadecimal digits: 255 is FF with eight
        // zeros before it, and -1 is FFFFFFFF in two's complement with two zeros before it. Other
        // text is sent as typed, without the outer blanks.
        const char *typed, *sent;
    } const cases[] = {
        {"255", "00000000FF"},
        {"-1", "00FFFFFFFF"},
        {" 4294967296 ", "4294967296"}, // past the 32-bit range: as typed, trimmed
        {"AB12", "AB12"},
        {"AB/12", "AB/12"}, // one path value: the last four segments hold it whole
    };
    for (const Case &c : cases) {
        org.clear();
        form->edtSchoolCardNo->setText(QString::fromLatin1(c.typed));
        form->edtSchoolCardNoKeyUp(form->edtSchoolCardNo, Qt::Key_Return);
        ASSERT_EQ(requestsOf(org, "APP_Set_Athlete_SchoolCardNo").size(), 1u) << c.typed;
        // Compares the last four path segments, ending in the athlete and the number. For AB/12
        // the slash must stay inside the last segment; if it split the path, the four would shift.
        EXPECT_EQ(lastParams(requestsOf(org, "APP_Set_Athlete_SchoolCardNo").at(0), 4),
                  QStringLiteral("O1/S1|P1/A1/") + c.sent);
        EXPECT_TRUE(functionsOf(org).contains("Interface_Athlete_Info_Function")) << c.typed;
    }
    org.clear();
    form->edtSchoolCardNo->setText("255");
    form->edtSchoolCardNoKeyUp(form->edtSchoolCardNo, Qt::Key_Tab); // only Enter sends
    EXPECT_TRUE(requestsOf(org, "APP_Set_Athlete_SchoolCardNo").empty());

    // Two blanks already count as an existing number here: the field is tested as it stands,
    // without trimming, and the click is refused.
    form->edtSchoolCardNo->setText("  ");
    form->btnStartCardClick(form->btnStartCard);
    EXPECT_EQ(dialogs->messages(), QStringList{"已有卡号，必须先清除原有卡号才能设置！"});
    form->edtSchoolCardNo->clear();
    // Disabled by hand to show that, once the field is empty, the same click opens it for typing.
    form->edtSchoolCardNo->setEnabled(false);
    form->btnStartCardClick(form->btnStartCard);
    EXPECT_TRUE(form->edtSchoolCardNo->isEnabled());

    // The record was cleared before the Tab key and nothing has been sent since, so an empty list
    // proves that turning the question down sends nothing.
    dialogs->nextAnswer(7);
    form->btnDeleteCardClick(form->btnDeleteCard);
    EXPECT_TRUE(requestsOf(org, "APP_Set_Athlete_SchoolCardNo").empty());
    dialogs->nextAnswer(6);
    form->btnDeleteCardClick(form->btnDeleteCard);
    const fake::Received clear = requestsOf(org, "APP_Set_Athlete_SchoolCardNo").at(0);
    EXPECT_EQ(lastParams(clear, 4), "O1/S1|P1/A1/"); // an empty number clears it
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown().last().text,
              "继续操作将清除该运动员已关联的校园卡号。\r请谨慎操作！\r是否要继续操作？");
}

} // namespace
