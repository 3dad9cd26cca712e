// The staff import on the form: opening the tab, the title line the column boxes write, and
// pasted rows registered and completed against the fake server, with stop or go on after a
// failure.

#include "Datamodule.h"
#include "Found.h"
#include "NoRecordAnswers.h"
#include "StaffFixture.h"
#include "TakenAddRoads.h"
#include "TwoLineList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>

namespace {

using namespace stafftest;
using platform::Dialogs;

// Fixture for the import tests: a fake organisation server that registers people and saves their
// records, a logged-in sports school manager, and a coach page already open. Tests start from
// plFunc_AthleteDblClick, which brings up the import tab.
class StaffImport : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        // Without a default password the import refuses to run, as the last test shows by
        // overriding it with an empty string. The value set here comes back as segment 11 of a
        // registration request.
        DeploymentSettings::setOverrideForTests("ImportedStaffDefaultPassword", "246810");
        // The handler looks for refusedName in the whole path, so a test picks the person to
        // refuse by name without knowing which segment holds it. A refusal does not advance the
        // counter: the ids run N1, N2, N3 over accepted registrations alone.
        org.on("APP_Staff_Registration", [this](const fake::Received &r) {
            if (refusedName.empty() ||
                std::find(r.suffix.begin(), r.suffix.end(), refusedName) == r.suffix.end())
                return fake::Answer::rows(
                    R"([{"staffid":"N)" + std::to_string(++registered) + R"("}])", 1);
            return fake::Answer::error(-21, "身份证号码已注册！");
        });
        org.on("APP_Coach_Save_Info", fake::Answer::rows("[]", 1));
        logIn(30, 9); // a sports school's manager on its coach page
        // Opening a page takes the user's school from the data module, so both values must be in
        // place before openQueryPage.
        dm->SchoolID = "SC1";
        dm->SchoolName = "演示体校";
        openQueryPage(23, 3);
    }
    QCheckBox *box(const char *name) const {
        return arena::test::found(form->findChild<QCheckBox *>(name), name);
    }
    // click() acts as the user does: it toggles the box, emits clicked and does nothing on a
    // disabled box. setChecked would skip the clicked handler. The order of the names matters,
    // because columns are listed in the order they were ticked.
    void tick(std::initializer_list<const char *> names) {
        for (const char *name : names)
            box(name)->click();
    }
    QString memo() const { return form->edtAthleteInfo->toPlainText(); }
    // The path parameters of the requests of one function, by request, after the client's
    // address that the engine puts first.
    std::vector<QStringList> params(const char *function) const {
        std::vector<QStringList> out;
        for (const auto &r : fake::requestsOf(org, function)) {
            QStringList segments;
            // Starting at 1 drops the client's address, so index 0 in the tests is the first real
            // parameter, such as "u1|s1|EXCEL". A request without any segments gives an empty
            // list.
            for (size_t i = 1; i < r.suffix.size(); ++i)
                segments << QString::fromStdString(r.suffix[i]);
            out.push_back(segments);
        }
        return out;
    }
    // Opening a page may already have run the list query, so tests compare this count before and
    // after the import instead of expecting a fixed number.
    size_t listQueries() const {
        return titled(org, "Interface_Staff_Function", "stafflist").size();
    }

    int registered = 0;
    // Empty means that nobody is refused. It is read when a request arrives, so a test can set it
    // at any time before the import button.
    std::string refusedName;
};

TEST_F(StaffImport, TheTabOpensFromTheButtonRowAndResetsOncePerEntry) {
    openQueryPage(23, 1);
    // On function code 1 the double click is ignored and the entry tab stays in front; code 3
    // below is the page where the import opens.
    form->plFunc_AthleteDblClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbEntry) << "not on a coach page";

    openQueryPage(23, 3);
    // A double click on the button row's empty part reaches the row.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the tab can be checked on the next line
    // without running the event loop.
    QApplication::sendEvent(form->plFuncButtons, &click);
    ASSERT_EQ(form->TabStaffInfo->currentWidget(), form->tbStaffImport);
    EXPECT_EQ(memo(), "");
    EXPECT_EQ(form->cmbStaffType->currentText(), "教练");

    tick({"chkInfoName", "chkGender", "chkInfoIDCard"});
    // With the ID card box ticked, the gender column reads as the placeholder 不导入列X. It keeps its
    // position, so the pasted columns after it still line up, and the gender and birthday boxes
    // are disabled meanwhile.
    EXPECT_EQ(form->ImportColumns, QStringList({"姓名", "不导入列X", "身份证号码"}));
    EXPECT_EQ(memo(), "【姓名 不导入列X 身份证号码】\n ");
    EXPECT_FALSE(form->chkGender->isEnabled());
    EXPECT_FALSE(form->chkBirthDay->isEnabled());
    box("chkAddress")->setChecked(true); // by code: no title
    tick({"chkInfoIDCard"});
    // Unticking the ID card removes its own column and enables the gender box again, but the
    // placeholder stays. The address is absent because setChecked did not run the click handler.
    EXPECT_EQ(form->ImportColumns, QStringList({"姓名", "不导入列X"}));
    EXPECT_TRUE(form->chkGender->isEnabled());
    // The title takes the separator of the rows below it: blanks while the memo was empty, tabs
    // now that the row holds a tab. The first line is replaced whatever it says, and the row under
    // it is kept.
    form->edtAthleteInfo->setPlainText("旧标题\n张三\t男");
    tick({"chkMobile"});
    EXPECT_EQ(memo(), "【姓名\t不导入列X\t电话或手机】\n张三\t男");

    form->plFunc_AthleteDblClick();
    EXPECT_EQ(form->ImportColumns.size(), 3) << "the choices stay while the page is open";
    // Leaves the gender and birthday boxes disabled again before the page is reopened, so the loop
    // at the end also proves that the reset enables boxes and does not merely untick them.
    tick({"chkInfoIDCard"});
    openQueryPage(23, 3);
    form->plFunc_AthleteDblClick();
    EXPECT_TRUE(form->ImportColumns.isEmpty());
    EXPECT_EQ(memo(), "");
    for (QCheckBox *b : form->ImportColumnBoxes)
        EXPECT_TRUE(!b->isChecked() && b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(StaffImport, RowsAreRegisteredCompletedAndListedAndSkippedLinesNamed) {
    form->plFunc_AthleteDblClick();
    tick({"chkInfoName", "chkGender", "chkAddress", "chkMobile", "chkNation"});
    form->edtAthleteInfo->setPlainText(memo().section(u'\n', 0, 0) +
                                       "\n张三\t男\t演示市 人民路1号\t13800000001\t汉族"
                                       "\n李四 女 ! 13800000002 回族"
                                       "\n王五 男 田径"
                                       "\n赵六 男 A|B 13800000003 汉族"
                                       "\n"
                                       "\n钱七 男 东路/2号 13800000004 ！\n");
    const size_t queries = listQueries();
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnStaffImportClick();

    const auto registrations = params("APP_Staff_Registration");
    // Five people are pasted and three are sent. 王五 has three values where at least four are
    // needed, and 赵六 holds a "|", the character that joins values inside one parameter. The blank
    // line is passed over without being reported.
    ASSERT_EQ(registrations.size(), 3u) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(registrations[0],
              QStringList({"u1|s1|EXCEL", "org1", "23", " ", " ", "张三", "", "演示市 人民路1号",
                           "|", "|||", "13800000001", "246810", "", "0", "0", "男", ""}));
    // The size is asserted before indexing, since a shorter list would make the lookups below run
    // past its end instead of failing the test.
    ASSERT_GT(registrations[1].size(), 10);
    EXPECT_EQ(registrations[1][7], "") << "\"!\" holds the empty address's place";
    EXPECT_EQ(registrations[1][10], "13800000002");
    ASSERT_GT(registrations[2].size(), 7);
    // The slash becomes a dash because values travel as path segments, where "东路/2号" would split
    // into two and shift the parameters after it.
    EXPECT_EQ(registrations[2][7], "东路-2号");
    const auto records = params("APP_Coach_Save_Info");
    ASSERT_EQ(records.size(), 3u) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(records[0], QStringList({"u1|s1|1|EXCEL", "org1", "N1", "|", "汉族", "", "", "", "",
                                       "", "", "", "", "|", "|"}));
    ASSERT_GT(records[1].size(), 4);
    EXPECT_EQ(records[1][4], "回族");
    ASSERT_GT(records[2].size(), 4);
    // 钱七 is on the seventh line but is the third accepted registration, so his record goes out
    // under N3. The id in the record request comes from the registration's answer, not from the
    // row number.
    EXPECT_EQ(records[2][2], "N3");
    // The full-width "！" holds an empty place just as "!" does, so the nation is sent empty and
    // not as a mark.
    EXPECT_EQ(records[2][4], "");
    EXPECT_TRUE(form->ProgressBar2->isHidden());
    EXPECT_EQ(form->ProgressBar2->maximum(), 7);
    // The bar reaches its maximum although some lines were skipped, and it is hidden again
    // afterwards.
    EXPECT_EQ(form->ProgressBar2->value(), 7);
    // The list is read once after the whole import, not once per person.
    EXPECT_EQ(listQueries(), queries + 1);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "人员资料导入完成，共导入 3 人。\r\r以下 2 行未导入：\r第4行（不足4项资料）：王五 男 "
              "田径\r第5行（资料中含有“|”）：赵六 男 A|B 13800000003 汉族");
}

// An import whose list cannot be read afterwards says, in its one closing message, who came in
// and that the list could not be read; the same lines again are asked about before they go.
TEST_F(StaffImport, AnImportWhoseListCannotBeReadSaysWhoCameInAndIsNotRepeatedWithoutAWord) {
    const fake::FailedAnswer failure = fake::failedAnswers().front(); // no connection
    // Only the list query fails; registrations and records still succeed. The import is therefore
    // complete on the server while the form cannot show it.
    answer("Interface_Staff_Function", "stafflist", failure.answer);
    form->plFunc_AthleteDblClick();
    tick({"chkInfoName", "chkGender", "chkMobile", "chkNation"});
    const QString lines =
        memo().section(u'\n', 0, 0) + "\n张三\t男\t13800000001\t汉族\n李四\t女\t13800000002\t回族";
    form->edtAthleteInfo->setPlainText(lines);
    dialogs->nextAnswer(Dialogs::Yes);
    // Counted before the click, so that mid(shown + 1) leaves out earlier messages and the import
    // question and keeps just what was said at the end.
    const qsizetype shown = dialogs->messages().size();
    form->btnStaffImportClick();
    ASSERT_EQ(params("APP_Staff_Registration").size(), 2u);
    const QStringList told = dialogs->messages().mid(shown + 1); // after the question
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("人员资料导入完成，共导入 2 人。\r\r") +
                                   fake::takenNote("人员“张三、李四”")))
        << told[0].toStdString();
    EXPECT_TRUE(fake::toldFailure(told[0], failure));

    // The memo is filled again so that the second attempt does not depend on what the first one
    // left in it.
    form->edtAthleteInfo->setPlainText(lines);
    // A single Yes is queued, and it does not answer the question about people already registered.
    // That question therefore ends without agreement, and the count stays at two registrations.
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnStaffImportClick();
    EXPECT_EQ(params("APP_Staff_Registration").size(), 2u) << "nobody twice without a word";
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), fake::takenQuestion("人员“张三、李四”"));
}

TEST_F(StaffImport, AfterAFailureTheOperatorGoesOnOrStops) {
    form->plFunc_AthleteDblClick();
    tick({"chkInfoName", "chkGender", "chkMobile", "chkSport"});
    form->edtAthleteInfo->setPlainText(memo().section(u'\n', 0, 0) +
                                       "\n张三 男 13800000001 田径\n李四 女 13800000002 游泳"
                                       "\n王五 男 13800000003 射击");
    // The two failures hit different steps: 张三 is refused at registration, while 李四 is registered
    // and then fails when the record is saved. The closing message must keep these cases apart.
    refusedName = "张三";
    org.on("APP_Coach_Save_Info", fake::Answer::error(-22, "资料格式错误！"));
    const size_t queries = listQueries();
    // Answers are used up in the order they are queued. The failure question asks whether to stop,
    // so No means go on and Yes means stop.
    dialogs->nextAnswer(Dialogs::Yes); // import
    dialogs->nextAnswer(Dialogs::No);  // go on after 张三
    dialogs->nextAnswer(Dialogs::Yes); // stop after 李四
    form->btnStaffImportClick();

    const QStringList shown = dialogs->messages();
    // Four messages: the import question, one question for each of the two failures, and the
    // closing summary.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[1],
              "张三 男 13800000001 田径\r添加失败！\r身份证号码已注册！\r\r 是否终止添加后"
              "续记录？");
    EXPECT_EQ(shown[2], "李四 女 13800000002 游泳\r更新部分信息失败！\r资料格式错误！\r\r 是否终止"
                        "添加后续记录？");
    ASSERT_EQ(params("APP_Staff_Registration").size(), 2u) << "王五 is not sent";
    ASSERT_GT(params("APP_Staff_Registration")[1].size(), 4);
    // The sport is sent with a blank in front. A row without a sport sends the blank alone, as
    // segment 4 of the first registration in the earlier test shows.
    EXPECT_EQ(params("APP_Staff_Registration")[1][4], " 游泳");
    EXPECT_EQ(listQueries(), queries) << "a stopped import leaves the list as it was";
    EXPECT_TRUE(form->ProgressBar2->isHidden());
    EXPECT_EQ(form->ProgressBar2->value(), 0) << "stopped on the row that moved it";
    EXPECT_EQ(shown[3],
              "人员资料导入已终止，已导入 1 人。\r\r以下 1 行未导入：\r第2行（添加失败）："
              "张三 男 13800000001 田径\r\r以下 1 行已添加人员，但部分资料未保存：\r第3行"
              "（更新部分信息失败）：李四 女 13800000002 游泳");
}

// A registration answered without the new person's id is a failed line: the operator is asked
// as after a refusal, and no record is sent for an id the server never named.
TEST_F(StaffImport, ARegistrationThatNamesNoPersonIsAFailedLine) {
    form->plFunc_AthleteDblClick();
    tick({"chkInfoName", "chkGender", "chkMobile", "chkSport"});
    const QString title = memo().section(u'\n', 0, 0);
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("staffid")) {
        SCOPED_TRACE(a.kind);
        // Replaces the handler from SetUp, so every pass of the loop gets a successful-looking
        // answer that carries no usable staffid.
        org.on("APP_Staff_Registration", a.answer);
        form->edtAthleteInfo->setPlainText(title + "\n张三 男 13800000001 田径");
        const int shown = int(dialogs->messages().size());
        dialogs->nextAnswer(Dialogs::Yes); // import
        dialogs->nextAnswer(Dialogs::No);  // go on after 张三
        form->btnStaffImportClick();
        const QStringList asked = dialogs->messages().mid(shown);
        ASSERT_GE(asked.size(), 2);
        // asked[0] is the import question and asked[1] the one about the failed line. The middle
        // part is the text that belongs to this kind of answer.
        EXPECT_EQ(asked[1], QStringLiteral("张三 男 13800000001 田径\r添加失败！\r") +
                                QString::fromUtf8(a.reported) +
                                QStringLiteral("\r\r 是否终止添加后续记录？"));
    }
    // Checked after the loop, so it covers all kinds of answer at once.
    EXPECT_TRUE(params("APP_Coach_Save_Info").empty());
}

// Walks through the checks in the order the form makes them: memo, name column, number of columns,
// the question, staff type, password. Each step repairs the previous cause so that the next check
// is reached.
TEST_F(StaffImport, ChecksBeforeAnythingIsSent) {
    form->plFunc_AthleteDblClick();
    form->btnStaffImportClick();
    EXPECT_TRUE(dialogs->messages().isEmpty()) << "an empty memo does nothing";

    form->edtAthleteInfo->setPlainText("【姓名】\n张三 男 13800000001 田径");
    form->btnStaffImportClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "导入的资料项必须包含有人员姓名！")
        << "the memo's own title line is no choice";
    // Three columns are too few and four are enough, the same limit that rejects a row with fewer
    // than four values.
    tick({"chkInfoName", "chkGender", "chkMobile"});
    form->btnStaffImportClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "选择的资料项太少！");
    tick({"chkSport"});
    // From here on the question is reached. No ends the import quietly; the staff type and the
    // password are looked at after a Yes.
    dialogs->nextAnswer(Dialogs::No);
    form->btnStaffImportClick();
    form->cmbStaffType->setCurrentIndex(-1);
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnStaffImportClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请选择导入人员类别！");
    form->cmbStaffType->setCurrentIndex(0);
    DeploymentSettings::setOverrideForTests("ImportedStaffDefaultPassword", "");
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnStaffImportClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "本机尚未设置导入人员的初始密码，不能导入！\r\r请联系系统管理员。");
    EXPECT_TRUE(fake::requestsOf(org, "APP_Staff_Registration").empty());
    // All three queued answers were used, which proves that the question really came up in each of
    // the last three attempts.
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
}

} // namespace
