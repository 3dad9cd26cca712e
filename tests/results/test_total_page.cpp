// The statistics page offscreen against the fake server: opening and lookups, a classified
// list and its refused twin, a report through the server road with the switches, the
// competition ages of the listed rows, and the drop target's messages.

#include "ClassifiedLists.h"
#include "Datamodule.h"
#include "DmFixture.h"
#include "DropTarget.h"
#include "FakeServer.h"
#include "Found.h"
#include "Frame_stringgrid.h"
#include "ImportTestSupport.h"
#include "NullableDateEdit.h"
#include "RecordingOpener.h"
#include "ResultDateBoxes.h"
#include "TypedDates.h"
#include "Uform_total.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Plain substring search, so a test can pin one part of a statement without fixing the rest of its
// text.
bool has(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

// Runs the real form and data module against an in-process server. Handlers answer by function
// name and title, the server records what arrived, and tests drive the form's handlers directly
// and then read widgets, recorded requests and scripted dialog messages. Tests change the answers
// through the members at the end of the class.
class TotalPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The deployment settings get the fake server's port before the data module is built, so
        // that nothing is created against other settings.
        coretest::setTestDeployment(server.port());
        dm = std::make_unique<TDM>();
        dm->ServerIP = "127.0.0.1";
        dm->ServerPort = QString::number(server.port());
        dm->OrgID = "DEV1";
        dm->OrgName = "演示局";
        dm->UserID = "u1";
        dm->StaffID = "S1";
        dm->FunctionPass = "FP1";
        // Kind 22 with power 9 is the pair that may open the side panel; tests about lesser rights
        // lower these values themselves.
        dm->UserFlag = 22;
        dm->UserPower = 9;
        dm->EnrollYear = "2026";
        dm->DocumentsFolder = documents.path();
        // The handler reads the row members when a request arrives, so a test may set them after
        // SetUp and still get its own rows.
        server.on("APP_Open_Sql", [this](const fake::Received &r) { return sql(r); });
        // With a single unit the page chooses it by itself on opening. Tests that need an open
        // choice register two units before they open the page.
        server.on("Interface_Athlete_Info_Function", "delegationlist",
                  fake::Answer::rows(R"([{"delegationname":"一区"}])"));
        server.on("Interface_Athlete_Info_Function", "sportlist",
                  fake::Answer::rows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
        server.on("Interface_Athlete_Info_Function", "citylist",
                  fake::Answer::rows(R"([{"unitname":"城关"},{"unitname":"东郊"}])"));
        // Refuses the one athlete whose id equals failingAthlete and accepts the others, which
        // lets a test make a single row fail in the middle of a run.
        server.on("Interface_Athlete_Flags_Function", [this](const fake::Received &r) {
            return r.member("athleteid") == failingAthlete ? fake::Answer::error(-5, "保存失败")
                                                           : fake::Answer::rows("[]");
        });
        form = std::make_unique<TFrmTotal>(*dm);
    }
    void TearDown() override {
        // The form was built on a reference to the data module, so it goes first. The overrides
        // outlive the fixture and are removed so that the next test does not inherit them.
        form.reset();
        dm.reset();
        DeploymentSettings::clearOverridesForTests();
    }

    // Recognises a statement by a fragment, and the first match wins. A statement that matches
    // nothing gets error -1, so an unexpected query surfaces as a failure rather than as an empty
    // result.
    fake::Answer sql(const fake::Received &r) {
        const std::string s = r.member("sqlstr");
        if (has(s, "from Info_EnrollPara"))
            return fake::Answer::rows(R"([{"EnrollYear":"2026"},{"EnrollYear":"2025"}])");
        if (has(s, "FunctionPass"))
            return fake::Answer::rows(R"([{"FunctionPass":"FP2"}])");
        // While gameRows is empty this branch is skipped and the statement ends in the refusal
        // below; the photo titles work the same way.
        if (has(s, "from Info_Games a") && !gameRows.empty())
            return fake::Answer::rows(gameRows);
        if (has(s, "from Info_Athlete_Photo_Titles") && !photoRows.empty())
            return fake::Answer::rows(photoRows);
        if (has(s, "from tbAthlete_Info a"))
            return fake::Answer::rows(listRows);
        return fake::Answer::error(-1, "unknown statement");
    }
    // An empty title matches every request of the function. The result holds copies in order of
    // arrival, so it stays usable after the server's record is cleared.
    std::vector<fake::Received> requests(const char *function, const char *functitle = "") const {
        std::vector<fake::Received> out;
        for (const fake::Received &r : server.received())
            if (r.function == function && (!*functitle || r.functitle == functitle))
                out.push_back(r);
        return out;
    }
    // The side panel's query with the attached list of last year's championships, places 1-3.
    void queryWithLastYearsChampionships(const char *sport) {
        form->OpenAthleteStatistics();
        form->TopToolBarDblClick();
        form->cmbSport->setEditText(QString::fromUtf8(sport));
        form->cmbNationalEnrollType->setCurrentIndex(3);
        form->edtGameEventRank->setText("3");
        server.clear();
        form->btnAthleteQueryClick();
    }
    void click(const char *item) {
        QAction *action = form->menuItem(QString::fromLatin1(item));
        // A failed ASSERT leaves this helper, not the calling test, which goes on with its next
        // line.
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // Declared first and therefore destroyed last: the data module and the form talk to this
    // server and must not outlive it.
    fake::FakeServer server{coretest::testKeys()};
    std::unique_ptr<TDM> dm;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    // Fixed in March 2026, so that last year means 2025 whenever the tests are run.
    platform::ManualClock clock{QDateTime(QDate(2026, 3, 5), QTime(9, 0))};
    QTemporaryDir documents;
    std::unique_ptr<TFrmTotal> form;
    // A1, A3 and A4 have 18-digit numbers whose digits 7 to 10 are the birth years 2010, 2011 and
    // 2012. A2 has an old 15-digit number without a four-digit year.
    std::string listRows = R"([{"fglid":"A1","fxm":"张三","idcardno":"110101201003150011"},)"
                           R"({"fglid":"A2","fxm":"李四","idcardno":"110101100315001"},)"
                           R"({"fglid":"A3","fxm":"王五","idcardno":"110101201107200022"},)"
                           R"({"fglid":"A4","fxm":"赵六","idcardno":"110101201208010033"}])";
    std::string failingAthlete;
    std::string gameRows, photoRows; // none: the statement is refused
};

// Covers the first opening and a later one by the same user: the second sends no request, keeps
// the chosen sport and empties the grid.
TEST_F(TotalPage, OpeningLoadsTheLookupsOnceAndKeepsTheConditions) {
    form->OpenAthleteStatistics();
    EXPECT_EQ(form->lbFormTitle->text(), "运动员注册统计查询");
    EXPECT_EQ(form->cmbEnrollYear->count(), 2);
    // No year is preselected. Lists then use the login's year, while a report sends an empty one.
    EXPECT_EQ(form->cmbEnrollYear->currentIndex(), -1);
    EXPECT_EQ(form->cmbSport->currentIndex(), -1);
    // The only unit is chosen at once, with its second-level units.
    EXPECT_EQ(form->cmbUnit->currentText(), "一区");
    EXPECT_EQ(form->cmbUnitDeclare_Title->count(), 2);
    // The form is not shown in this test, so isVisible would be false for everything; isVisibleTo
    // asks whether the widget would appear together with its page.
    EXPECT_FALSE(form->plQuery_Unit_Declare->isVisibleTo(form->LayoutForm));
    const auto units = requests("Interface_Athlete_Info_Function", "delegationlist");
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].member("athletetype"), "-3");
    EXPECT_EQ(units[0].member("gameid"), "0");
    EXPECT_EQ(units[0].member("orgid"), "DEV1");
    EXPECT_EQ(units[0].member("userid"), "u1");
    EXPECT_EQ(units[0].member("mstaffid"), "S1");
    EXPECT_EQ(units[0].member("functionpass"), "FP1");
    // Checked before the first element is read, since indexing an empty vector would be undefined.
    ASSERT_GT(requests("Interface_Athlete_Info_Function", "citylist").size(), 0u);
    EXPECT_EQ(requests("Interface_Athlete_Info_Function", "citylist")[0].member("unit"), "一区");
    const auto years = requests("APP_Open_Sql");
    ASSERT_EQ(years.size(), 1u);
    EXPECT_TRUE(has(years[0].member("sqlstr"), "select top 10 EnrollYear from Info_EnrollPara "
                                               "where orgid='DEV1' order by EnrollYear desc"));

    form->cmbSport->setCurrentIndex(1);
    // Fills the grid first, so that the empty grid after reopening proves a reset and not just a
    // grid that never had rows.
    click("mEnroll_List_New");
    EXPECT_GT(form->frmTotalSheet->GetRowCount(), 0);
    server.clear();
    form->OpenAthleteStatistics();
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(form->cmbSport->currentText(), "游泳");
    EXPECT_EQ(form->frmTotalSheet->GetRowCount(), 0);
}

TEST_F(TotalPage, ClosingTheUnitListLoadsItsSecondLevelUnits) {
    // Replaces the fixture's single-unit answer before the page opens; otherwise that unit would
    // be chosen at once and its second-level units loaded.
    server.on("Interface_Athlete_Info_Function", "delegationlist",
              fake::Answer::rows(R"([{"delegationname":"一区"},{"delegationname":"二区"}])"));
    form->OpenAthleteStatistics();
    ASSERT_EQ(form->cmbUnitDeclare_Title->count(), 0);
    form->LayoutForm->show();
    form->cmbUnit->showPopup();
    form->cmbUnit->setCurrentIndex(1);
    form->cmbUnit->hidePopup();
    // Lets pending events run before the requests are counted.
    QApplication::processEvents();
    const auto cities = requests("Interface_Athlete_Info_Function", "citylist");
    // The record was not cleared, so one request in total also shows that neither the opening nor
    // setting the index asked for second-level units.
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0].member("unit"), "二区");
    EXPECT_EQ(form->cmbUnitDeclare_Title->count(), 2);
    EXPECT_EQ(form->cmbUnitDeclare_Title->currentIndex(), -1);

    // Typed text only: the list of second-level units empties.
    form->cmbUnit->setEditText("三区");
    form->cmbUnitClosePopup();
    EXPECT_EQ(form->cmbUnitDeclare_Title->count(), 0);
}

TEST_F(TotalPage, AnotherLoginStartsThePageAfresh) {
    form->OpenAthleteStatistics();
    form->cmbSport->setCurrentIndex(1);
    form->chkReportServer->setChecked(true);
    // The login changes behind a form that already has its lookups. The form has to notice this on
    // the next opening, load them again and drop the old choices.
    dm->UserID = "u2";
    dm->UserFlag = 20;
    dm->UserPower = 2;
    server.clear();
    form->OpenAthleteStatistics();
    EXPECT_EQ(requests("Interface_Athlete_Info_Function", "sportlist").size(), 1u);
    EXPECT_EQ(form->cmbSport->currentIndex(), -1);
    EXPECT_FALSE(form->chkReportServer->isChecked());
    // Kind 20 gets the box for second-level units that stays hidden for 22.
    EXPECT_TRUE(form->plQuery_Unit_Declare->isVisibleTo(form->LayoutForm));
}

// Here the user id stays the same, so a comparison of users could not reveal the new login.
// ForgetSession has to drop the rows, the armed state and the lookups itself.
TEST_F(TotalPage, ALoginOfTheSameUserLeavesNothingOfTheLastOne) {
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    form->cmbSport->setCurrentIndex(1);
    form->chkNoneBoneage->setChecked(true);
    form->btnAthleteQueryClick();
    // Makes sure the age button was armed before the reset; otherwise the silent click further
    // down would prove nothing.
    ASSERT_TRUE(form->AthleteQueryDone);
    form->ForgetSession();
    server.clear();
    form->btnSetBonageClick(); // the rows of the last login are not this one's
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(form->frmTotalSheet->GetRows(), nullptr);
    form->OpenAthleteStatistics();
    EXPECT_EQ(requests("Interface_Athlete_Info_Function", "sportlist").size(), 1u);
    EXPECT_EQ(form->cmbSport->currentIndex(), -1);
    EXPECT_FALSE(form->chkNoneBoneage->isChecked());
}

TEST_F(TotalPage, AClassifiedListFillsTheGridAndAStoppedOneSendsNothing) {
    form->OpenAthleteStatistics();
    // The years come newest first, so index 1 is 2025, and that year must show up in both the
    // joined table and the title.
    form->cmbEnrollYear->setCurrentIndex(1); // 2025
    form->cmbUnit->setEditText("一区");
    server.clear();
    click("mEnroll_List_New");
    const auto lists = requests("APP_Open_Sql");
    ASSERT_EQ(lists.size(), 1u);
    const std::string sql = lists[0].member("sqlstr");
    EXPECT_TRUE(has(sql, "left outer join tbAthlete_Declared_2025 b on"));
    EXPECT_TRUE(has(sql, "where a.OrgID='DEV1' and a.AthleteType in (11,12,13)"));
    EXPECT_TRUE(has(sql, "and a.fDBDW='一区' order by a.fDBDW,a.fCSXM,a.fXM"));
    // rfind with position 0 tests for a prefix. The list starts with fxm because the row number is
    // not requested from the server.
    EXPECT_EQ(lists[0].member("titles").rfind("fxm;fdbdw;", 0), 0u);
    EXPECT_EQ(form->frmTotalSheet->GetRowCount(), 4);
    EXPECT_TRUE(form->frmTotalSheet->isVisibleTo(form->LayoutForm));
    EXPECT_EQ(form->frmTotalSheet->lbGridTitle->text(), "2025年度演示局首次注册申报名单_一区");

    // The refused twin: the year message, no request, the grid as it was.
    server.clear();
    // This list accepts just the current year, and 2025 is still chosen. The refusal has to come
    // before any request and before the grid is touched.
    click("mEnroll_List_New_1");
    EXPECT_EQ(dialogs.messages().value(0), "该功能不支持往年数据查询！");
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(form->frmTotalSheet->GetRowCount(), 4);
}

TEST_F(TotalPage, TheMissingDataListAsksForTheRequiredPhotoKinds) {
    // Of the three names just the first is a usable column name. The other two must leave no trace
    // in the condition, since they would break the statement.
    photoRows = R"([{"FlagFieldName":"Have_Residence_1"},{"FlagFieldName":"x'or'1"},)"
                R"({"FlagFieldName":""}])";
    form->OpenAthleteStatistics();
    server.clear();
    click("mEnroll_List_New_1");
    const auto sent = requests("APP_Open_Sql");
    // Two statements in a fixed order: first the required photo kinds, then the list built from
    // them. The ID card and fingerprint terms are there although the answer did not name them.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(has(sent[0].member("sqlstr"), "from Info_Athlete_Photo_Titles where OrgID='DEV1'"));
    EXPECT_TRUE(has(sent[1].member("sqlstr"), " and (a.Have_IDCARD=0 or a.Have_FingerPrint=0 or "
                                              "a.Have_Residence_1=0) and a.fDBDW='一区'"));
    // With no year chosen the title takes the login's 2026. The unit limits the rows here but is
    // not added to the title, unlike in the list above.
    EXPECT_EQ(form->frmTotalSheet->lbGridTitle->text(), "2026年度演示局首次注册资料不全名单");
}

TEST_F(TotalPage, AFailedListShowsTheErrorAsTitle) {
    listRows.clear();
    form->OpenAthleteStatistics();
    // Replaces the fixture's handler after the opening, so the lookups succeed and just the list
    // fails.
    server.on("APP_Open_Sql", fake::Answer::error(-9, "查询语句错误"));
    form->ShowAthleteList(2, "名单", {});
    EXPECT_EQ(form->frmTotalSheet->GetRowCount(), 0);
    // The error stands where the title would be and no message box opens, so a failed list cannot
    // be mistaken for an empty one.
    EXPECT_TRUE(form->frmTotalSheet->lbGridTitle->text().contains("查询语句错误"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(TotalPage, ASpreadsheetExportThroughTheServerClearsBothSwitches) {
    server.on("Interface_Report_Function",
              fake::Answer::rows(R"([{"returndoc":"1","doctype":"2","title":"申报汇总",)"
                                 R"("content":"UEsDBAo=","docurl":""}])"));
    form->OpenAthleteStatistics();
    // The spaces around the unit must be gone when it is sent.
    form->cmbUnit->setEditText(" 一区 ");
    form->chkReportServer->setChecked(true);
    form->chkReportXls->setChecked(true);
    click("MenuItem182");
    const auto reports = requests("Interface_Report_Function");
    ASSERT_EQ(reports.size(), 1u);
    // The planned code 2102 arrives in two parts: 102 as the report type and 2 as the document
    // type.
    EXPECT_EQ(reports[0].member("reporttype"), "102");
    EXPECT_EQ(reports[0].member("doctype"), "2");
    EXPECT_EQ(reports[0].member("unit"), "一区");
    EXPECT_EQ(reports[0].member("enrollyear"), "");
    // The spreadsheet switch makes the export clear both switches, so the second half of this test
    // has to set the server switch again.
    EXPECT_FALSE(form->chkReportXls->isChecked());
    EXPECT_FALSE(form->chkReportServer->isChecked());
    EXPECT_EQ(opener.launched.size(), 1);
    EXPECT_FALSE(form->frmTotalSheet->isVisibleTo(form->LayoutForm));

    // A school-group report sends its unit only inside the extra condition.
    form->chkReportServer->setChecked(true);
    form->cmbEnrollYear->setCurrentIndex(1);
    click("MenuItem15");
    ASSERT_FALSE(requests("Interface_Report_Function").empty());
    // The record still holds the first report, so the last entry is the one just sent.
    const auto school = requests("Interface_Report_Function").back();
    EXPECT_EQ(school.member("reporttype"), "184");
    EXPECT_EQ(school.member("enrollyear"), "2025");
    EXPECT_EQ(school.member("unit"), "");
    EXPECT_EQ(school.member("addon"), " and h.AdminUnit='一区'");
    // Without the spreadsheet switch the server switch keeps its state.
    EXPECT_TRUE(form->chkReportServer->isChecked());
}

// Follows the whole run: the query arms the button, the click sends one request per usable row,
// and the end disarms it. The four rows cover success, failure and skipping in one pass.
TEST_F(TotalPage, CompetitionAgesAreSetOncePerValidRow) {
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    ASSERT_TRUE(form->plFunction->isVisibleTo(form->LayoutForm));
    form->chkNoneBoneage->setChecked(true);
    form->btnAthleteQueryClick();
    EXPECT_TRUE(form->AthleteQueryDone);
    EXPECT_TRUE(form->btnSetBonage->isVisibleTo(form->LayoutForm));
    EXPECT_EQ(form->lbCounts->text(), "共4行");
    ASSERT_FALSE(requests("APP_Open_Sql").empty());
    const std::string sql = requests("APP_Open_Sql").back().member("sqlstr");
    EXPECT_TRUE(has(sql, "and a.Have_BoneAge=0"));
    ASSERT_FALSE(requests("APP_Open_Sql").empty());
    // Seven characters cover fdbdw; and the f of the next field, enough to tell this layout from
    // the classified list, which starts with fxm.
    EXPECT_EQ(requests("APP_Open_Sql").back().member("titles").substr(0, 7), "fdbdw;f");

    // A4 is the last row, so its error text is still on the count line when the run ends.
    failingAthlete = "A4";
    server.clear();
    form->btnSetBonageClick();
    const auto sets = requests("Interface_Athlete_Flags_Function", "boneage");
    // A1, A3 and A4 are sent; the second entry is therefore A3 with 2011.
    ASSERT_EQ(sets.size(), 3u); // the 15-digit number is skipped
    EXPECT_EQ(sets[0].member("athleteid"), "A1");
    EXPECT_EQ(sets[0].member("flagvalue"), "2010");
    // The login's pass was FP1. FP2 is what the server gives when asked, so the run fetches a
    // current pass instead of using the stored one.
    EXPECT_EQ(sets[0].member("functionpass"), "FP2");
    EXPECT_EQ(sets[1].member("flagvalue"), "2011");
    EXPECT_TRUE(form->lbCounts->text().contains("保存失败")); // the last row failed
    // The bar counts skipped and failed rows as well and so reaches the full four.
    EXPECT_EQ(form->ProgressBar1->value(), 4);
    // The three numbers add up to the rows listed: A1 and A3 set, A4 failed, A2 skipped.
    EXPECT_EQ(dialogs.messages().value(0),
              "参赛年龄设置完成：2行已设置，1行设置失败，1行没有管理号或身份证号中没有有效的出生"
              "年份，未设置。");
    // The finished run disarms itself, which is why the second click below sends nothing.
    EXPECT_FALSE(form->AthleteQueryDone);
    EXPECT_TRUE(form->btnFuncClose->isVisibleTo(form->LayoutForm));

    server.clear();
    form->btnSetBonageClick(); // a second click does nothing
    EXPECT_TRUE(server.received().empty());
}

TEST_F(TotalPage, TheCounterShowsRowAndTotal) {
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    form->btnAthleteQueryClick();
    form->btnSetBonageClick();
    // The skipped A2 is counted too. With no failure in the last row the counter stays instead of
    // an error text.
    EXPECT_EQ(form->lbCounts->text(), "4/4");
    // The panel, the toolbar and the sheet must be usable again once the run is over.
    EXPECT_TRUE(form->plFunction->isEnabled());
    EXPECT_TRUE(form->TopToolBar->isEnabled());
    EXPECT_TRUE(form->plSheet->isEnabled());
    // The next query hides the bar; opening the panel again disarms the ages.
    form->btnAthleteQueryClick();
    EXPECT_FALSE(form->ProgressBar1->isVisibleTo(form->LayoutForm));
    EXPECT_TRUE(form->AthleteQueryDone);
    // Hidden first, because a double-click on the toolbar resets nothing while the panel is open.
    form->plFunction->hide();
    form->TopToolBarDblClick();
    EXPECT_FALSE(form->AthleteQueryDone);
}

// The attached list takes two steps: find the games of the reference year, then use the result as
// the lower bound of the list.
TEST_F(TotalPage, AnAttachedListJoinsTheRankListsOfTheReferenceGame) {
    // 7 is both the first and the lowest id of the answer, and it becomes the bound GameID>=7.
    gameRows = R"([{"GameID":"7"},{"GameID":"9"}])";
    // The clock says 2026, so the reference year must be 2025; counting from this login year would
    // give 2029.
    dm->EnrollYear = "2030"; // the games are counted back from the calendar year
    // The blanks around the sport have to be trimmed before it enters the condition.
    queryWithLastYearsChampionships(" 田径 ");
    const auto sent = requests("APP_Open_Sql");
    ASSERT_EQ(sent.size(), 2u) << dialogs.messages().join('|').toStdString();
    EXPECT_TRUE(has(sent[0].member("sqlstr"), "a.EnrollYear='2025' and a.GameType in (12,13)"));
    const std::string list = sent[1].member("sqlstr");
    EXPECT_TRUE(has(list, "where a.GameID>=7 and a.OrgID='DEV1' and d.GameType in (12,13) and "
                          "d.EnrollYear='2025' and b.Place<=3"));
    EXPECT_TRUE(has(list, "f.SportEnroll='田径')"));
    EXPECT_TRUE(form->AthleteQueryDone);
}

TEST_F(TotalPage, ARowWithoutManagementIdIsNotSent) {
    // The first row has a valid birth year, 2009, so the empty management id is the sole reason to
    // skip it.
    listRows = R"([{"fglid":"","idcardno":"110101200901010011"},)"
               R"({"fglid":"A9","idcardno":"110101200902020022"}])";
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    form->btnAthleteQueryClick();
    server.clear();
    form->btnSetBonageClick();
    const auto sets = requests("Interface_Athlete_Flags_Function", "boneage");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].member("athleteid"), "A9");
    // Both rows count as processed although one request was sent.
    EXPECT_EQ(form->lbCounts->text(), "2/2");
}

TEST_F(TotalPage, AttachedListWithoutReferenceGameRunsNoList) {
    queryWithLastYearsChampionships("田径"); // the reference game's query is refused
    EXPECT_EQ(dialogs.messages().value(0), "未找到参照赛事或名次限定无效！")
        << dialogs.messages().join("|").toStdString();
    // Just the lookup of the game went out. Without its id there is no bound for the list, so the
    // query stops there and the button stays unarmed.
    ASSERT_EQ(requests("APP_Open_Sql").size(), 1u);
    EXPECT_TRUE(has(requests("APP_Open_Sql")[0].member("sqlstr"), "from Info_Games a"));
    EXPECT_FALSE(form->AthleteQueryDone);
}

// A query that succeeds with no rows still counts as done, but the button depends on the rows and
// stays hidden.
TEST_F(TotalPage, AQueryWithoutRowsLeavesTheCountLineEmptyAndTheAgesButtonHidden) {
    listRows = "[]";
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    form->btnAthleteQueryClick();
    EXPECT_TRUE(form->AthleteQueryDone);
    EXPECT_TRUE(form->lbCounts->isVisibleTo(form->LayoutForm));
    EXPECT_EQ(form->lbCounts->text(), "");
    EXPECT_FALSE(form->btnSetBonage->isVisibleTo(form->LayoutForm));
    EXPECT_FALSE(form->btnFuncClose->isVisibleTo(form->LayoutForm));
}

TEST_F(TotalPage, TheShownSidePanelKeepsItsInputsUntilAListHidesIt) {
    // This test asks for real visibility, which needs a shown parent. That is why the page is
    // placed in a window and shown here.
    QWidget host; // the main window's page area
    form->LayoutForm->setParent(&host);
    host.show();
    form->LayoutForm->show();
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    ASSERT_TRUE(form->plFunction->isVisible());
    form->edtStartDate->SetText("2010-05");
    form->cmbGender->setCurrentIndex(1);
    // Gives the double-click on the gender box a year to remove.
    form->cmbEnrollYear->setCurrentIndex(0);
    form->TopToolBarDblClick(); // open already: nothing is reset
    EXPECT_EQ(form->edtStartDate->Text(), "2010-05");
    // The gender box's double-click removes the year, not the gender.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the effect can be read on the next line.
    QApplication::sendEvent(form->cmbGender, &dbl);
    EXPECT_EQ(form->cmbEnrollYear->currentIndex(), -1);
    EXPECT_EQ(form->cmbGender->currentIndex(), 1);
    // The unit box's double-click empties it; the panel's own clears the panel's inputs.
    QApplication::sendEvent(form->cmbUnit->lineEdit(), &dbl);
    EXPECT_EQ(form->cmbUnit->currentText(), "");
    // Filled beforehand, so that the cleared fields after the double-click prove something.
    form->edtGameEventRank->setText("3");
    form->cmbNationalEnrollType->setCurrentIndex(2);
    QApplication::sendEvent(form->plFunction, &dbl);
    EXPECT_EQ(form->edtStartDate->Text(), "");
    EXPECT_EQ(form->edtGameEventRank->text(), "");
    EXPECT_EQ(form->cmbNationalEnrollType->currentIndex(), -1);
    EXPECT_EQ(form->cmbGender->currentIndex(), -1);
    // Showing a list takes the panel's place on the page.
    click("MenuItem9");
    EXPECT_GT(form->frmTotalSheet->GetRowCount(), 0);
    EXPECT_FALSE(form->plFunction->isVisible());
}

TEST_F(TotalPage, ThePanelAndGovernedMenusFollowTheUser) {
    const auto menu = [this](const char *name) {
        return arena::test::found(form->submenu(name), name);
    };
    // One step below 9 the panel stays shut while the list menus are still enabled, so the two
    // follow separate rules.
    dm->UserPower = 8;
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    EXPECT_FALSE(form->plFunction->isVisibleTo(form->LayoutForm));
    form->pmList_Athlete_EnrollPopup();
    EXPECT_TRUE(menu("mListEnroll")->isEnabled());
    dm->UserPower = 7;
    // The rights are applied when the menu is about to open. After the power changes, the handler
    // has to run again before the state can be read.
    form->pmList_Athlete_EnrollPopup();
    EXPECT_FALSE(menu("mListAthlete")->isEnabled());
    EXPECT_FALSE(arena::test::found(form->menuItem("mBonageList"), "mBonageList")->isEnabled());
    // Not governed by the power: it stays enabled where the athlete and bone-age entries are
    // switched off.
    EXPECT_TRUE(menu("mRequestList")->isEnabled());
    form->pmReport_Athlete_EnrollPopup();
    EXPECT_TRUE(menu("mListEnrollTotal")->menuAction()->isVisible());
    // Kind 22 sees the overall totals but not the second-level unit lists.
    EXPECT_FALSE(menu("mAthleteList_UnitDeclare")->menuAction()->isVisible());
}

TEST_F(TotalPage, DropsTellWhatTheyCannotImport) {
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    // The handler writes its verdict here; CopyAction means the drag is accepted.
    Qt::DropAction operation = Qt::IgnoreAction;
    // Two spreadsheets pass while they hover; their number is checked at the drop, where the
    // message appears.
    form->dtResultDoc2DragOver({"/tmp/a.xls", "/tmp/b.xls"}, operation);
    EXPECT_EQ(operation, Qt::CopyAction);
    form->dtResultDoc2DragDrop({"/tmp/a.xls", "/tmp/b.xls"});
    EXPECT_EQ(dialogs.messages().value(0), "只能拖入单一文件！");
    form->dtResultDoc2DragOver({"/tmp/a.csv", "/tmp/b.xls"}, operation); // the first one decides
    EXPECT_EQ(operation, Qt::IgnoreAction);
    EXPECT_EQ(form->DropAccepted, 0);
    // The kind of the first file is checked before the number of files: two files are dropped, yet
    // the message is about the format.
    form->dtResultDoc2DragDrop({"/tmp/a.csv", "/tmp/运动员注册名单.xls"});
    EXPECT_EQ(dialogs.messages().value(1), "暂不支持该文件导入！");
    // One message for each drop and none from hovering.
    EXPECT_EQ(dialogs.messages().size(), 2);
}

TEST_F(TotalPage, EachRouteReachesItsOwnImporter) {
    // The three result imports share this table. They differ in the file name alone, so the name
    // must have chosen the importer.
    const importtest::Rows results = {{"姓名", "身份证号", "结果"},
                                      {"张三", "110101201203051234", "合格"}};
    struct Case {
        const char *file;
        importtest::Rows rows;
        const char *functype, *functitle;
    };
    // The function type and title together identify the importer: card numbers and national dates
    // send a type without a title, culture results a title without a type.
    const Case cases[] = {
        {"注册证卡号清单.xlsx",
         {{"姓名", "身份证号", "卡号"}, {"张三", "110101201203051234", "K1"}},
         "19",
         ""},
        {"2025年全国注册运动员名单.xlsx",
         {{"姓名", "项目", "身份证号", "协议起始日期", "协议结束日期"},
          {"张三", "田径", "110101201203051234", "2025-01", "2028-12"}},
         "9",
         ""},
        {"骨龄检测结果名单.xlsx", results, "1", "boneage"},
        {"文化测试成绩名单.xlsx", results, "", "resultculture"},
        {"体能测试结果名单.xlsx", results, "17", "resulttest"},
    };
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path =
            importtest::writeXlsx(documents.filePath(QString::fromUtf8(c.file)), c.rows);
        // Set before the drop, because the import asks for confirmation while the handler is still
        // running.
        dialogs.nextAnswer(platform::Dialogs::Yes);
        server.clear();
        form->dtResultDoc2DragDrop({path});
        const auto sent = requests("Interface_Athlete_Flags_Function");
        // One data row in the file gives exactly one request.
        ASSERT_EQ(sent.size(), 1u) << dialogs.messages().join('|').toStdString();
        EXPECT_EQ(sent[0].member("functype"), c.functype);
        EXPECT_EQ(sent[0].member("functitle"), c.functitle);
    }
}

TEST_F(TotalPage, ARoutedSpreadsheetReachesItsImporter) {
    form->OpenAthleteStatistics();
    form->TopToolBarDblClick();
    // The name and the ID number stand one column further right than in the test above, after a
    // serial number, and the result has another heading. The columns must be found by their
    // headings, not by position.
    const QString path = importtest::writeXlsx(documents.filePath("骨龄检测结果名单.xlsx"),
                                               {{"序号", "姓名", "身份证号", "骨龄结果", "备注"},
                                                {"1", "张三", "110101201203051234", "U14组", ""}});
    dialogs.nextAnswer(platform::Dialogs::Yes);
    server.clear();
    form->dtResultDoc2DragDrop({path});
    const auto sent = requests("Interface_Athlete_Flags_Function");
    ASSERT_EQ(sent.size(), 1u) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(sent[0].member("idcardno"), "110101201203051234");
    EXPECT_EQ(sent[0].member("orgid"), "DEV1");
    // The import reports on the same count line that the queries use.
    EXPECT_FALSE(form->lbCounts->text().isEmpty());
    EXPECT_TRUE(form->lbCounts->isVisibleTo(form->LayoutForm));
    EXPECT_TRUE(form->dtResultDoc2->isEnabled()); // waited only while the import ran
}

// The query's month boxes, from the form's own table: typed wrong, each is named with its caption
// and nothing is queried; a right month (or the box left empty, which asks for no birth month)
// is queried as typed.
TEST_F(TotalPage, ABirthMonthThatIsNoneIsNamedAndNothingIsQueried) {
    form->OpenAthleteStatistics();
    int rows = 0;
    for (const views::DateBoxRow &row : resultform::totalDateBoxes()) {
        ++rows;
        auto *box = qobject_cast<TNullableDateEdit *>(form->findChild<QWidget *>(row.box));
        ASSERT_NE(box, nullptr) << row.box;
        // Covers an impossible day, an impossible month, plain text, a one-digit month, an empty
        // box and a well-formed month.
        for (const char *typed :
             {"2026-02-30", "2026-13-01", "abc", "", "2026-13", "2010-6", "2010-06"}) {
            SCOPED_TRACE(std::string(row.box) + " " + typed);
            arena::test::typeInto(box, QString::fromUtf8(typed));
            server.clear();
            // Messages pile up over the rounds, so the old count is needed to show that this round
            // added one.
            const qsizetype told = dialogs.messages().size();
            form->btnAthleteQueryClick();
            // The expected verdict comes from the box's own rule, so the test needs no second list
            // of which texts are wrong.
            const QString refusal = kit::dateRefusal(row.rule(), QString::fromUtf8(typed));
            if (refusal.isEmpty()) {
                ASSERT_FALSE(requests("APP_Open_Sql").empty())
                    << dialogs.messages().join('|').toStdString();
                const std::string sql = requests("APP_Open_Sql").back().member("sqlstr");
                // An empty box must leave the condition out altogether, and a filled one must
                // bring it in.
                EXPECT_EQ(has(sql, "left(a.fcsly,7)<="), *typed != 0) << sql;
                if (*typed) {
                    EXPECT_TRUE(
                        has(sql, (std::string("left(a.fcsly,7)<='") + typed + "'").c_str()));
                }
                continue;
            }
            ASSERT_GT(dialogs.messages().size(), told);
            EXPECT_EQ(dialogs.messages().last(), refusal);
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(row.caption)));
            EXPECT_TRUE(server.received().empty());
            // The refused text stays in the box, so the user can correct it instead of typing it
            // again.
            EXPECT_EQ(box->edit()->text(), QString::fromUtf8(typed));
        }
    }
    // Keeps the loop from passing on an empty table. A second box would also fail here, as the
    // column checked above belongs to this one.
    EXPECT_EQ(rows, 1);
}

} // namespace
