// The demo's staff, judge and export walk against the built devserver with the project's
// fixtures, as a new user does it with scripts/run.sh: the declaring unit (13800138020) enters a
// team leader for athletics; the administrator (13800138000) assigns a judge a duty, has the
// server make a game list and exports the athletes' accreditation photos.

#include "DemoSession.h"
#include "EntryAccreditation.h"
#include "EntryExports.h"
#include "EntryWidgets.h"
#include "PdfText.h"
#include "RecordingHost.h"
#include "RecordingOpener.h"
#include "TreeLines.h"
#include "Uform_entry.h"
#include "WalkLists.h"

#include "platform/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using entrytest::rowNamed;
using namespace entrypage;

// SetUp stops at the data module, because the tests log in as different users: open does the login
// and builds the form, and chooseGameAndSport then brings the page to athletics. The last test
// needs no form and works on dm alone.
class DemoStaff : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        // Exports land in a temporary folder, where the photo test looks for them.
        dm->DocumentsFolder = documents.path();
    }
    void TearDown() override {
        // The form goes before the dm it was built on. In a test that never called open it is
        // still null, and the reset does nothing.
        form.reset();
        dm.reset();
    }
    // The kind serves both the login and the page, and the page's staff id is the user id with an
    // S in front: "10020" gives "S10020". The tests pass mode 5 for staff, 3 for judges and 1 for
    // the reports and eligibility lists. Session fields are set before the form is built on them.
    void open(const char *userId, int kind, int mode, const char *unit) {
        arena::test::logInDemoUser(*dm, QString::fromLatin1(userId), kind);
        dm->Unit = QString::fromUtf8(unit);
        dm->EnrollYear = QStringLiteral("2026");
        form = std::make_unique<TFrmEntry>(*dm);
        form->SetHost(&host);
        form->OpenPage(kind, QStringLiteral("S") + userId, 0, {}, mode, 0);
        form->ApplyPageMode();
    }
    void chooseGameAndSport() {
        // findText gives -1 when the box lacks the game. The choice is then skipped and the page
        // stays on whatever game it has; a missing sport row still fails below.
        const int game = form->cmbEntryGame->findText("演示市第十届运动会");
        if (game >= 0) {
            form->cmbEntryGame->setCurrentIndex(game);
            form->cmbEntryGameClosePopup();
        }
        TTwoLineListItem *sport = rowNamed(form->ListSports, "田径");
        ASSERT_NE(sport, nullptr);
        form->ListSports->setCurrentItem(sport);
        form->ListSportsItemClick(sport);
    }

    // Declared first and so destroyed last, after the demo session that was started on files.
    QTemporaryDir files, documents;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    entrytest::RecordingHost host;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmEntry> form;
};

TEST_F(DemoStaff, ADeclaringUnitEntersATeamLeaderForAthletics) {
    open("10020", 20, 5, "第一中学");
    chooseGameAndSport();
    EXPECT_EQ(form->lbFormTitle->text(), "演示市第十届运动会--工作人员参赛报名【田径】");
    EXPECT_EQ(form->lbStaffCounts->text(), "田径 共有：3 人");
    ASSERT_GE(form->cmbStaffEntryType->count(), 1);

    TTwoLineListItem *coach = rowNamed(form->ListStaffs, "吴晓梅");
    ASSERT_NE(coach, nullptr);
    form->ListStaffs->setCurrentItem(coach);
    form->ListStaffsItemClick(coach);
    EXPECT_EQ(form->StaffBoxes.duty->text(), "第一中学 田径教练");
    // No entry exists yet, so there is nothing to delete. The same button showing up further down
    // is one sign that the entry was made.
    EXPECT_TRUE(form->btnDeleteStaffEntry->isHidden());
    // The index already stands on 领队 when the two popup handlers run. Choosing the type is the
    // whole entry: no save button is pressed, and no message may appear.
    form->cmbStaffEntryType->setCurrentIndex(form->cmbStaffEntryType->findText("领队"));
    form->cmbStaffEntryTypePopup();
    form->cmbStaffEntryTypeClosePopup();
    EXPECT_EQ(dialogs.messages(), QStringList());
    EXPECT_EQ(coach->text(), "吴晓梅\t已报名：领队");
    EXPECT_FALSE(form->btnDeleteStaffEntry->isHidden());

    // The entry stays on the server: the list shows it after a reload.
    form->SpeedButton1Click();
    // The row is looked up again, since the reload may have replaced the one coach points to.
    // rowNamed compares the beginning of the text, so the name still matches with the tab and the
    // entry behind it.
    EXPECT_EQ(rowNamed(form->ListStaffs, "吴晓梅")->text(), "吴晓梅\t已报名：领队");

    // A person without delegation picks one first.
    TTwoLineListItem *doctor = rowNamed(form->ListStaffs, "郑国强");
    form->ListStaffs->setCurrentItem(doctor);
    form->ListStaffsItemClick(doctor);
    EXPECT_FALSE(form->plStaff_Delegation->isHidden());
    EXPECT_EQ(form->cmbDelegation_Staff->count(), 2);
}

TEST_F(DemoStaff, TheAdministratorAssignsAJudgeADuty) {
    open("10001", 22, 3, "");
    chooseGameAndSport();
    EXPECT_EQ(form->lbJudgeCounts->text(), "田径 共有：4 人");
    // The duties of 田径 are those of the judge parameters.
    QStringList duties;
    for (int i = 0; i < form->cmbJudgeEntryType->count(); ++i)
        duties << form->cmbJudgeEntryType->itemText(i);
    // Joining the items checks their order as well as their names.
    EXPECT_EQ(duties.join(u'|'), "发令员|终点裁判|裁判长|副裁判长|裁判员|检录员");
    TTwoLineListItem *judge = rowNamed(form->ListJudges, "马振东");
    ASSERT_NE(judge, nullptr);
    form->ListJudges->setCurrentItem(judge);
    form->ListJudgesItemClick(judge);
    // -1 means nothing is selected: this judge has no duty yet.
    EXPECT_EQ(form->cmbJudgeEntryType->currentIndex(), -1);
    // findText matches the whole text by default, so 裁判长 does not stop at 副裁判长, which contains it.
    form->cmbJudgeEntryType->setCurrentIndex(form->cmbJudgeEntryType->findText("裁判长"));
    form->cmbJudgeEntryTypePopup();
    form->cmbJudgeEntryTypeClosePopup();
    EXPECT_EQ(judge->text(), "马振东\t已指派：裁判长");
    // The same handler left the box at -1 while he had no duty. That it now leaves 裁判长 selected
    // shows the page has taken up the assignment.
    form->ListJudgesItemClick(judge);
    EXPECT_EQ(form->cmbJudgeEntryType->currentText(), "裁判长");
    EXPECT_FALSE(form->btnDeleteJudgeEntry->isHidden());
}

TEST_F(DemoStaff, TheAdministratorPrintsAGameListAndExportsAccreditationPhotos) {
    open("10001", 22, 1, "");
    chooseGameAndSport();
    // trigger runs the connected slots before it returns, so the PDF is expected on the next line
    // without waiting.
    form->reportAction("mReport_GameList")->trigger();
    ASSERT_EQ(opener.files().size(), 1);
    EXPECT_TRUE(opener.files()[0].endsWith("/演示市第十届运动会运动员报名表.pdf"));
    const QString list = arena::test::pdfText(opener.files()[0]);
    EXPECT_TRUE(list.contains("演示市第十届运动会运动员报名表") && list.contains("张小明"))
        << list.toStdString();

    // The menu is never opened here, so its signal is sent by hand to let the page do what it does
    // before showing it. The action is fetched only afterwards.
    Q_EMIT form->pmSport->aboutToShow();
    form->reportAction("mPhoto_Athelte")->trigger();
    const QString folder = documents.filePath("参赛人员制证信息/演示市第十届运动会/运动员_田径");
    // The 18 files must agree with the closing message, which counts 18 people, 18 successes and 0
    // failures.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 18);
    EXPECT_TRUE(QFile::exists(folder + "/第一中学_田径_张小明_20100315.Jpg"));
    EXPECT_TRUE(QFile::exists(folder + "/第一中学_田径_赵磊_20101212.Jpg"));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // Only the last message is compared, so earlier ones would not fail the test.
    EXPECT_EQ(dialogs.messages().last(), "共18人，成功18张，失败0张");
    // Entry 0 is the PDF opened above, entry 1 the photo folder.
    ASSERT_EQ(opener.launched.size(), 2);
    EXPECT_EQ(opener.launched[1].toLocalFile(), folder);
}

TEST_F(DemoStaff, TheAdministratorSeesTheGamesEligibilityLists) {
    open("10001", 22, 1, "");
    chooseGameAndSport();
    form->TopToolBarDblClick();
    form->cmbListType->setCurrentIndex(0);
    // Setting the index is not relied on to fill the tree; the change handler is called directly.
    form->cmbListTypeChange();
    // Two spaces of indent stand for one level of the tree. The counts add up from below: 1 person
    // in 游泳 and 2 in 田径 make the 3 of the top line.
    EXPECT_EQ(arena::test::treeLines(*form->treeBlackList),
              (QStringList{"该类别不可报名的名单【共3人】", "  游泳【共1单位，1人】",
                           "    第四中学【共1人】", "      王芳-未注册", "  田径【共1单位，2人】",
                           "    第三中学【共2人】", "      李明[110103201104040025]",
                           "      陈小龙[110103201002020015]-年龄不符"}));
}

// The lists the entry pages export for the demo game's athletics (accreditation data and the
// game-wide entry lists), with the program's own statements, hold the demo's entries: the
// organisation sees every delegation, a declaring unit its own.
TEST_F(DemoStaff, TheExportedEntryListsHoldTheDemosPeople) {
    struct Login {
        const char *user;
        int kind;
        const char *unit;
    };
    const Login admin{"10001", 22, ""}, firstSchool{"10020", 20, "第一中学"};
    // Kind and unit are the only parts that vary with the login; the remaining values are the same
    // for each statement.
    const auto scope = [](const Login &who) {
        return ExportScope{"DEV001", 7, 0, 10, false, who.kind, QString::fromUtf8(who.unit), "1"};
    };
    using Query = std::pair<QString, QString>; // fields, statement
    const auto accreditation = [&](AccreditationKind list, const Login &who) {
        return Query{accreditationListQueryFields(accreditationList(list)),
                     accreditationListSql(list, scope(who))};
    };
    const auto gameWide = [&](GameWideList list, const Login &who) {
        return Query{gameWideListExport(list).fields, gameWideListSql(list, scope(who))};
    };
    // who and query must be made from the same Login: who decides the session the statement runs
    // in, while the statement already carries that login's kind and unit.
    struct Case {
        const char *what;
        Login who;
        Query query;
        const char *columns; // two, "first|second"
        // Row order and repeats count, because the rows are compared as one string. A first row
        // with fXM 刘雨欣 and fDBDW 第一中学 gives "刘雨欣|第一中学", and 赵磊* is expected twice in the non-local
        // list.
        const char *shown;   // the rows' two columns, "; " between rows
    };
    // The statements are built here, before any of the logins below. The administrator's athlete
    // list has eleven rows; the school's own has the six that stand under 第一中学 there.
    const Case cases[] = {
        {"athletes", admin, accreditation(AccreditationKind::Athletes, admin), "fXM|fDBDW",
         "刘雨欣|第一中学; 张小明|第一中学; 李强|第一中学; 赵磊|第一中学; 陈静|第一中学; "
         "王浩然|第一中学; 孙浩|第二中学; 钱丽|第二中学; 孙悦|演示市体育运动学校; "
         "赵一鸣|演示市体育运动学校; 钱思远|演示市体育运动学校"},
        {"own athletes", firstSchool, accreditation(AccreditationKind::Athletes, firstSchool),
         "fXM|GroupName1",
         "刘雨欣|混合甲组; 张小明|混合甲组; 李强|混合甲组; 赵磊|混合甲组; 陈静|混合甲组; "
         "王浩然|男子乙组"},
        {"team staff", admin, accreditation(AccreditationKind::Staff, admin), "StaffName|Type",
         "周建华|领队; 林晓燕|教练; 郭医生|联系人; 何志远|领队"},
        {"judges", admin, accreditation(AccreditationKind::Judges, admin), "StaffName|Type",
         "马振东|裁判长; 高翔|检录员; 何静|裁判员; 刘建军|裁判员"},
        {"own judges", firstSchool, accreditation(AccreditationKind::Judges, firstSchool),
         "StaffName|Unit", "刘建军|第一中学"},
        {"delegation staff", admin, accreditation(AccreditationKind::Delegation, admin),
         "StaffName|Type", "黄志刚|团长; 林芳|联络员; 周科长|团长"},
        {"non-local", admin, gameWide(GameWideList::NonLocal, admin), "Name1|DelegationName",
         "赵磊*|第一中学代表队; 赵磊*|第一中学代表队; 钱思远*|市体育运动学校代表队"},
        {"double score (孙悦 in her two sports)", admin, gameWide(GameWideList::Double, admin),
         "Name1|ScoreUnit", "陈静#|演示市体育运动学校; 孙悦&|第一中学; 孙悦&|第一中学"},
        {"two sports", admin, Query{twoStationExport().fields, twoStationSql(scope(admin))},
         "Name|Counts", "孙悦|2; 赵磊|2"},
        {"own two sports (赵磊 runs and swims)", firstSchool,
         Query{twoStationExport().fields, twoStationSql(scope(firstSchool))}, "Name|Counts",
         "赵磊|2"},
        {"exchanged", firstSchool, gameWide(GameWideList::Exchange, firstSchool), "Name1|ScoreUnit",
         "刘雨欣|实验中学"},
    };
    for (const Case &c : cases) {
        // Each case logs in anew on the same dm. dm->Unit is not set here; the unit reaches the
        // server within the statement.
        arena::test::logInDemoUser(*dm, QString::fromLatin1(c.who.user), c.who.kind);
        const JsonValue *rows = dm->OpenSql(c.query.first, c.query.second);
        ASSERT_NE(rows, nullptr) << c.what;
        const QStringList columns = QString::fromLatin1(c.columns).split(u'|');
        ASSERT_EQ(columns.size(), 2) << c.what;
        QStringList shown;
        // An answer that is not an array leaves shown empty, so the comparison below fails with
        // the case's name.
        for (int i = 0; rows->isArray() && i < rows->size(); ++i)
            shown << TDMRequests::GetJsonArrayText(rows, i, columns[0]) + u'|' +
                         TDMRequests::GetJsonArrayText(rows, i, columns[1]);
        // EXPECT lets the remaining cases run after a mismatch, while the ASSERTs above end the
        // whole test.
        EXPECT_EQ(shown.join(QStringLiteral("; ")), QString::fromUtf8(c.shown)) << c.what;
    }
}

} // namespace
