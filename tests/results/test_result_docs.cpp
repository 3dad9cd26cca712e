// The result-document page offscreen: its entries and game loaders, the catalogue click with the
// schedule editor, the document click with its menu, download, publication, drops and the PDF
// collection.

#include "ResultFormFixture.h"

#include "DateBoxes.h"
#include "DocCatalog.h"
#include "DropTarget.h"
#include "NullableDateEdit.h"
#include "PictureBytes.h"
#include "ReceivedRequests.h"
#include "StandinAccess.h"
#include "TreeLines.h"
#include "TwoLineList.h"
#include "TypedDates.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <map>
#include <vector>

namespace {

using namespace resultstest;

// Drives the result form against a fake server and checks both what the widgets show and which
// requests went out. The fixture answers SQL by fragments of the statement text and the named
// interfaces by canned rows; a test changes those answers, opens the manage or query page, clicks
// a catalogue node and perhaps a document row, then calls the handler under test. The page has to
// be open before a node is clicked, and a dialog's answer has to be queued before the action that
// asks. Clearing the requests first lets a later count cover one step alone.
bool has(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

// Both items share sport and date, so they land under one date node. Only the first carries
// Isfinal, which gives its title the star. Arrange_No 11 and 12 are the schedule numbers that the
// tests later expect in the form and in requests.
const char kCatalogRows[] = R"([
  {"OrgID":"G01","GameID":"7","SportID":"01","SportName":"田径","GameDate":"2026-05-20",
   "StartTime":"09:30","gender":"M","groupName":"甲组","Eventname":"100米","Round":"决赛",
   "Matchno":" ","grouping":" ","Isfinal":"1","Arrange_No":"11","EventID":"E1"},
  {"OrgID":"G01","GameID":"7","SportID":"01","SportName":"田径","GameDate":"2026-05-20",
   "StartTime":"10:00","gender":"F","groupName":"乙组","Eventname":"跳高","Round":"预赛",
   "Matchno":" ","grouping":" ","Arrange_No":"12","EventID":"E2"}])";

// A second sport of the same game, for the whole game's catalogue.
const char kSwimmingRow[] = R"(
  {"OrgID":"G01","GameID":"7","SportID":"02","SportName":"游泳","GameDate":"2026-05-21",
   "StartTime":"09:00","gender":"F","groupName":"甲组","Eventname":"50米自由泳","Round":"决赛",
   "Matchno":" ","grouping":" ","Isfinal":"1","Arrange_No":"21","EventID":"E7"})";

// The order matters because tests click by row number. Row 0 is a rank list with status 1,
// awaiting review and without a FileName; row 1 is a file with status 11, already published. The
// menu test relies on this difference in kind and status.
const char kDocRows[] = R"([
  {"OrgID":"G01","GameID":"7","SportID":"01","Arrange_No":"11","DocType":"16",
   "DocTypeName":"名次信息","DocTime":"t1","DocSize":"2","DocStatus":"1","SportName":"田径",
   "Gender":"M","GroupName":"甲组","EventName":"100米","remark":"决赛","HasRecord":"0"},
  {"OrgID":"G01","GameID":"7","SportID":"01","Arrange_No":"11","DocType":"35",
   "DocTypeName":"成绩公告","FileName":"决赛.pdf","DocTime":"t2","DocSize":"40",
   "DocStatus":"11","SportName":"田径","Gender":"M","GroupName":"甲组","EventName":"100米",
   "remark":"决赛","HasRecord":"0"}])";

// Holds the server's answers as members that a test may change at any time. The SQL handler reads
// them when a statement arrives, so a new value counts from the next load without setting up
// again.
class ResultDocs : public ResultFormFixture {
protected:
    // Filters by functitle as well as by interface, so that another function called through the
    // same interface is not counted as a download.
    std::vector<fake::Received> downloads() const {
        std::vector<fake::Received> out;
        for (const fake::Received &r : fake::requestsOf(server, "Interface_Game_Info_Func"))
            if (r.functitle == "resultdoc")
                out.push_back(r);
        return out;
    }

    void SetUp() override {
        ResultFormFixture::SetUp();
        // The first matching fragment decides the answer, so the order of the tests below is part
        // of the setup. A statement that matches none returns nullopt, which means this handler
        // has no answer for it.
        extraSql = [this](const std::string &sql) -> std::optional<fake::Answer> {
            // The number is spliced in as JSON text when the statement arrives: the default 2
            // gives a Counts of "2", and a test that sets 6 gets "6" at the next load.
            if (has(sql, "count(distinct SportID)"))
                return fake::Answer::rows(R"([{"Counts":")" + std::to_string(arrangedSports) +
                                          R"("}])");
            if (has(sql, "from Info_Game_Award_Event"))
                return fake::Answer::rows(R"([{"Counts":"1"}])");
            if (has(sql, "count(*) as Counts from Info_Staff_Sports"))
                return fake::Answer::rows(R"([{"Counts":")" + std::to_string(staffSports) +
                                          R"("}])");
            if (has(sql, "from Info_Game_Sports c left outer join (IRS_Arrange_Event"))
                return fake::Answer::rows(catalogRows);
            // This has to stand before the check for IRS_Processing_Docs: a statement that holds
            // both fragments must get the collection's rows, not the two rows of the document
            // list.
            if (has(sql, "a.DocType>30 and a.DocType<40"))
                return fake::Answer::rows(pdfRows);
            if (has(sql, "from IRS_Processing_Docs a"))
                return fake::Answer::rows(kDocRows);
            if (has(sql, "distinct GroupName"))
                return fake::Answer::rows(R"([{"GroupName":"甲组"},{"GroupName":"乙组"}])");
            if (has(sql, "distinct EventName"))
                return fake::Answer::rows(R"([{"EventName":"100米"}])");
            if (has(sql, "from IRS_Arrange_Event a left outer join Info_Game_Sport_Groups b"))
                return fake::Answer::rows(R"([{"GroupGender":"m","GroupName":"甲组",
                    "EventName":"100米","Round":"决赛","Gamedate":"2026-05-20",
                    "StartTime":"09:30","MatchNo":"A1","VenueName":"主场","IsFinal":"1",
                    "IsScheduleFinal":"1"}])");
            return std::nullopt;
        };
        server.on("APP_Get_RankList_Data",
                  fake::Answer::rows(R"([{"title":"第1名 张三","details":"一中"}])"));
        server.on("Interface_VRS_Info_Func", "confirm_result_doc", fake::Answer::rows("[]"));
        server.on("Interface_VRS_Info_Func", "undo_result_doc", fake::Answer::rows("[]"));
        // The file name climbs out of its folder on purpose. The download test expects the file
        // directly in Export, which holds only if the folder part of the server's name is dropped.
        server.on("Interface_Game_Info_Func", "resultdoc",
                  fake::Answer::rows(R"([{"returndoc":"1","filename":"../决赛.pdf",
                                         "content":"JVBERi0xLjQK"}])"));
    }

    // The manage page with its only game and sport chosen and the first item clicked.
    void openOnItem(int mode = 3) {
        // Mode 3 opens the manage page and any other value the query page.
        if (mode == 3)
            form->OpenResultDocManage();
        else
            form->OpenResultDocQuery();
        clickItem({"田径", "2026-05-20", "09:30"});
    }

    // Making the item current does not replace the click, so the handler is called as well. An
    // empty path stands for the root node. The ASSERT leaves only this helper when the node is
    // missing; the calling test goes on, with a failure recorded.
    void clickItem(const QStringList &path) {
        QTreeWidgetItem *at = resultstest::nodeAt(form->treeDocCatalog, path);
        ASSERT_NE(at, nullptr) << path.join(u'/').toStdString();
        form->treeDocCatalog->setCurrentItem(at);
        form->treeDocCatalogClick();
    }

    // Selects the row and then reports the click, as two steps. The form tells them apart: a row
    // that is merely current after loading does not count as the chosen document.
    void clickDocument(int row) {
        form->ListSchdules->setCurrentRow(row);
        form->ListSchdulesItemClick();
    }

    // A statement counts once however often the fragment occurs in it, because the bool from has()
    // adds 0 or 1.
    int statementsWith(const char *part) const {
        int n = 0;
        for (const std::string &sql : sqlStatements())
            n += has(sql, part);
        return n;
    }

    // Decides how the query page loads: up to five sports share one catalogue, while six make the
    // user pick a sport first.
    int arrangedSports = 2;
    // Zero means no sports are assigned to the staff member, and then the sport list is not
    // restricted whatever the power.
    int staffSports = 0;
    // Rows of the files to collect; empty unless a test fills it.
    std::string pdfRows = "[]";
    // A copy of the constant, so a test can insert further rows for itself alone.
    std::string catalogRows = kCatalogRows;
};

// The page is loaded again only when something it depends on has changed. The same mode and login
// send nothing at all, while another UserID or the other mode fetches the game list anew, with
// listmode 6 for manage and 2 for query.
TEST_F(ResultDocs, TheManageEntryLoadsTheGameItsSportAndTheCatalogueOnce) {
    form->OpenResultDocManage();
    const fake::Received list = fake::requestsOf(server, "Interface_Get_GameList").at(0);
    EXPECT_EQ(list.member("functitle"), "resultgamelist");
    EXPECT_EQ(list.member("listmode"), "6");
    EXPECT_EQ(form->lbFormTitle->text(), "运动会-综合成绩处理及赛事信息发布控制");
    EXPECT_EQ(form->DocSportID, "01");
    EXPECT_EQ(form->lbGameName->text(), "运动会【田径】");
    EXPECT_TRUE(form->dtResultDoc->isEnabled());
    EXPECT_FALSE(form->dtResultDoc2->isEnabled());
    EXPECT_TRUE(form->GameHasAwardEvents);
    // The item count is carried up from the date to the sport and the root, here 2 on each level.
    // A leaf joins time, gender, group, event and round, then two spaces and the star of a final.
    // The second item is no final and so ends in the two bare spaces.
    EXPECT_EQ(arena::test::treeLines(*form->treeDocCatalog),
              QStringList({"运动会【共2项】", "  田径【共2项】", "    2026-05-20【共2项】",
                           "      09:30 男子甲组100米决赛  ★", "      10:00 女子乙组跳高预赛  "}));
    EXPECT_EQ(form->edtScheduleGroup->count(), 2) << "the sport's pick lists";

    // Without this the requests of the first opening would still be there and the check for
    // silence could not pass.
    clearRequests();
    form->OpenResultDocManage();
    EXPECT_TRUE(server.received().empty()) << "the page keeps its game";
    dm->UserID = QStringLiteral("u2");
    form->OpenResultDocManage();
    EXPECT_EQ(fake::requestsOf(server, "Interface_Get_GameList").size(), 1u)
        << "another login starts afresh";
    clearRequests();
    form->OpenResultDocQuery();
    EXPECT_EQ(fake::requestsOf(server, "Interface_Get_GameList").at(0).member("listmode"), "2");
}

// Two arranged sports are within the limit of five, so the sport box stays empty and the tree has
// its one root. Six exceed it: the box then offers the game's two sports and the tree stays empty
// until one is picked.
TEST_F(ResultDocs, TheQueryLoaderShowsTheWholeGameUpToFiveArrangedSports) {
    world.sports = R"([{"SportID":"01","SportName":"田径"},{"SportID":"02","SportName":"游泳"}])";
    form->OpenResultDocQuery();
    EXPECT_EQ(form->cmbGameSport->count(), 0);
    EXPECT_EQ(form->treeDocCatalog->topLevelItemCount(), 1);
    EXPECT_EQ(form->plResult_Left->width(), 400);
    EXPECT_FALSE(form->btnAddSchedule->isEnabled());

    arrangedSports = 6;
    // The detour through the manage page is needed. Opening the query page twice in a row keeps
    // its game, and the new count of 6 would never be asked for.
    form->OpenResultDocManage();
    form->OpenResultDocQuery();
    EXPECT_EQ(form->cmbGameSport->count(), 2);
    EXPECT_EQ(form->treeDocCatalog->topLevelItemCount(), 0);
}

TEST_F(ResultDocs, StaffWithAssignedSportsSeeOnlyThemUpToTheirModesPower) {
    arrangedSports = 6;
    // The rows sit on either side of each limit. In query mode power 6 is restricted and 7 is not;
    // in manage mode 8 is restricted and 9 is not. The last row has a power low enough for the
    // restriction, but no assigned sports, which lifts it.
    const struct {
        int power;
        bool query; // the page's mode
        int counts; // the staff's assigned sports
        bool restricted;
    } cases[] = {{6, true, 2, true},
                 {7, true, 2, false},
                 {8, false, 2, true},
                 {9, false, 2, false},
                 {6, false, 0, false}};
    for (const auto &c : cases) {
        dm->UserPower = c.power;
        staffSports = c.counts;
        // Switching the mode loads the game again.
        if (c.query) {
            form->OpenResultDocManage();
            // The other mode has just loaded with the same power and may have sent the restricted
            // statement itself. Clearing here leaves only the statements of the mode being tested.
            clearRequests();
            form->OpenResultDocQuery();
        } else {
            form->OpenResultDocQuery();
            // Same reason as in the query branch: only the manage page's own loading may be
            // counted.
            clearRequests();
            form->OpenResultDocManage();
        }
        EXPECT_EQ(statementsWith("and SportEnroll in (select distinct SportName") > 0, c.restricted)
            << c.power << (c.query ? " query" : " manage");
    }
}

TEST_F(ResultDocs, TheQueryPageOffersTheCollectionAndTheCompletionTablesToManagersOnly) {
    // Flag 22 alone shows the three entries. The values 20 and 30 lie below and above it, so a
    // comparison by "at least" or "at most" would fail one of them.
    const struct {
        int userFlag;
        bool shown;
    } cases[] = {{22, true}, {20, false}, {30, false}};
    for (const auto &c : cases) {
        dm->UserFlag = c.userFlag;
        // Going through the manage page makes the query page load again, so the entries are judged
        // with the new UserFlag.
        form->OpenResultDocManage();
        form->OpenResultDocQuery();
        for (const QAction *entry :
             {form->mResultDocPDF, form->mResultTotal_Sport, form->mResultTotal})
            EXPECT_EQ(entry->isVisible(), c.shown)
                << c.userFlag << " " << entry->objectName().toStdString();
    }
}

// Two kinds of data are refreshed differently. The document and rank lists are read at each click
// on an item, while the editor keeps its pick lists per sport and its fields per item. The request
// counts below tell the two apart.
TEST_F(ResultDocs, ACatalogueItemFillsTheListsAndTheEditorWhichCachesItsItem) {
    openOnItem();
    EXPECT_EQ(form->DocNodeScheduleID, "11");
    EXPECT_EQ(form->DocScheduleID, 11);
    EXPECT_EQ(form->DocNodeEventTitle, "男子甲组100米");
    EXPECT_TRUE(form->dtResultDoc2->isEnabled());
    EXPECT_EQ(form->lbTarget1_Title->text(), "09:30 男子甲组100米决赛  ★");
    ASSERT_EQ(form->ListSchdules->count(), 2);
    // The line is built from the first document row: status 1 reads as awaiting review, size 2 as
    // 2K, and gender M as 男子 in the bracket.
    EXPECT_EQ(form->ListSchdules->Row(0)->Detail(),
              "待审核\t上传时间:t1\t大小:2K\t(田径男子甲组100米 决赛)");
    EXPECT_EQ(form->ListSchdules->Row(0)->ButtonText(), "确认");
    const auto rankCalls = fake::requestsOf(server, "APP_Get_RankList_Data");
    ASSERT_EQ(rankCalls.size(), 1u);
    // Only the last six parts are compared, which leaves whatever precedes them open. In order
    // they are organisation, game, sport, schedule, an empty part and "1". The organisation is the
    // login's DEV9, although the catalogue row itself names G01.
    const std::vector<std::string> tail(rankCalls[0].suffix.end() - 6, rankCalls[0].suffix.end());
    EXPECT_EQ(tail, std::vector<std::string>({"DEV9", "7", "01", "11", "", "1"}))
        << "the login's organisation first";
    EXPECT_EQ(form->ListResults->count(), 1);
    EXPECT_EQ(form->edtScheduleGender->currentText(), "男子");
    EXPECT_EQ(form->edtScheduleMatch->text(), "A1");
    EXPECT_EQ(form->edtScheduleDate->Text(), "2026-05-20");
    EXPECT_TRUE(form->chkScheduleIsFinal->isChecked());
    EXPECT_FALSE(form->plResultDoc_ArrangeInfo->isEnabled());
    EXPECT_TRUE(form->btnDeleteSchdule->isEnabled());
    EXPECT_EQ(form->SelectedDocScheduleID, "-1") << "the first row is no click";

    // From here only repeated clicks are counted. Clicking the same item again reads the documents
    // once more but neither the groups nor the venue.
    clearRequests();
    clickItem({"田径", "2026-05-20", "09:30"});
    EXPECT_EQ(statementsWith("from IRS_Processing_Docs"), 1) << "the lists reload";
    EXPECT_EQ(statementsWith("distinct GroupName"), 0) << "the editor keeps its item";
    EXPECT_EQ(statementsWith("Info_Game_Sport_Venue"), 0);
    // Another item of the same sport needs its own fields, hence one venue statement, but the
    // sport's group list is kept.
    clickItem({"田径", "2026-05-20", "10:00"});
    EXPECT_EQ(statementsWith("distinct GroupName"), 0) << "same sport: only the item";
    EXPECT_EQ(statementsWith("Info_Game_Sport_Venue"), 1);

    // A date node is no schedule item: the schedule number goes back to "-1", the document list
    // empties and the editor is blanked, so that nothing of the previous item can be saved or
    // deleted by mistake.
    clickItem({"田径", "2026-05-20"});
    EXPECT_EQ(form->DocNodeGameDate, "2026-05-20");
    EXPECT_EQ(form->DocNodeScheduleID, "-1");
    EXPECT_EQ(form->ListSchdules->count(), 0);
    EXPECT_EQ(form->lbTarget1_Title->text(), "未选定日程项");
    EXPECT_EQ(form->edtScheduleVenue->text(), "") << "no item chosen, none in the editor";
    EXPECT_EQ(form->edtScheduleDate->Text(), "");
    // The empty path is the root. The sport's number is cleared while its name stays, so the two
    // must not be taken as a pair there.
    clickItem({});
    EXPECT_EQ(form->DocNodeSportID, "");
    EXPECT_EQ(form->DocNodeSportName, "田径") << "the root keeps the sport name";

    // Fills the editor again, since the date node had blanked it; otherwise the check after
    // choosing the sport would pass without anything having been cleared.
    clickItem({"田径", "2026-05-20", "09:30"});
    ASSERT_EQ(form->edtScheduleMatch->text(), "A1") << "read again after the date";
    form->cmbGameSportClosePopup();
    EXPECT_EQ(form->edtScheduleMatch->text(), "") << "the sport chosen again: no item";
    EXPECT_EQ(form->edtScheduleGender->currentText(), "");
    EXPECT_FALSE(form->chkScheduleIsFinal->isChecked());
}

// In the whole game's catalogue the menu's sport entries act on the sport right-clicked, whatever
// was clicked before.
TEST_F(ResultDocs, TheCatalogueMenuActsOnTheNodeUnderTheMouse) {
    const QString library = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");
    dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
    QTemporaryDir docs;
    dm->DocumentsFolder = docs.path();
    // Inserts the second sport before the closing bracket of the array, with the comma in front,
    // so the text stays valid JSON.
    catalogRows.insert(catalogRows.rfind(']'), std::string(",") + kSwimmingRow);
    pdfRows = R"([{"Arrange_No":"21","DocType":"35","FileName1":"成绩公告","FileName":"a.pdf"}])";
    // The node is found by its position, so the form needs a real size and has to be shown before
    // the tree can give the rectangle of a row.
    form->resize(1200, 700);
    form->show();
    form->OpenResultDocQuery();
    ASSERT_EQ(form->cmbGameSport->count(), 0) << "the whole game in one catalogue";
    // Chooses the first sport by a normal click. If the menu used the clicked sport and not the
    // one under the mouse, the checks below would find 01 where 02 is expected.
    clickItem({"田径"});
    QTreeWidgetItem *swimming = resultstest::nodeAt(form->treeDocCatalog, {"游泳"});
    ASSERT_NE(swimming, nullptr);
    form->treeDocCatalog->scrollToItem(swimming);
    // The position is in the coordinates of the tree's viewport, which itemAt takes too. The node
    // is scrolled into view beforehand, and the next check proves that the point really hits it.
    const QPoint at = form->treeDocCatalog->visualItemRect(swimming).center();
    ASSERT_EQ(form->treeDocCatalog->itemAt(at), swimming);
    arena::test::standinCalls(library);
    Q_EMIT form->treeDocCatalog->customContextMenuRequested(at);
    EXPECT_TRUE(form->pmReport->isVisible());
    form->pmReport->hide();

    form->mScoreTableSport->trigger();
    const QStringList tables = arena::test::standinCallsNamed(library, "StandardJumpTable");
    ASSERT_EQ(tables.size(), 1);
    // Title and condition both have to name swimming, so a mix of one sport's name with the
    // other's number fails here.
    EXPECT_TRUE(tables[0].contains("运动会游泳项目团体总分表")) << tables[0].toStdString();
    EXPECT_TRUE(tables[0].contains("SportID='02'")) << tables[0].toStdString();

    form->mResultDocPDF->trigger();
    const auto asked = downloads();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].member("sportid"), "02");
    // The folder is named after the sport as well, so the right folder must exist and none may
    // appear for the sport clicked earlier.
    EXPECT_TRUE(QDir(docs.filePath("成绩报表汇总/运动会/游泳项目")).exists());
    EXPECT_FALSE(QDir(docs.filePath("成绩报表汇总/运动会/田径项目")).exists());
    form->hide();
}

TEST_F(ResultDocs, TheDocumentMenuFollowsModeKindAndStatus) {
    openOnItem();
    // Row 0 is a rank list without a file: it can be confirmed or shown provisionally, but there
    // is nothing to download.
    clickDocument(0); // rank list awaiting review
    EXPECT_TRUE(form->mRankList_Confirm->isVisible());
    EXPECT_TRUE(form->mRankList_Temp->isVisible());
    EXPECT_TRUE(form->mShowAwardSport->isVisible()) << "the game has award events";
    EXPECT_FALSE(form->mResultDoc_Confirm->isVisible());
    EXPECT_FALSE(form->mResultDoc_Download->isEnabled());
    // Row 1 is a file already published, so it offers withdrawal and download and no confirmation.
    // The rank entries disappear and the result list empties.
    clickDocument(1); // a published file
    EXPECT_TRUE(form->mResultDoc_Cancel->isVisible());
    EXPECT_FALSE(form->mRankList_Confirm->isVisible());
    EXPECT_TRUE(form->mResultDoc_Download->isEnabled());
    EXPECT_EQ(form->ListResults->count(), 0);

    // Query mode hides everything that changes a publication, even for the rank list that offered
    // it in manage mode. The mode change loads the game again, so item and document have to be
    // clicked again.
    form->OpenResultDocQuery();
    clickItem({"田径", "2026-05-20", "09:30"});
    clickDocument(0);
    for (QAction *a : {form->mRankList_Confirm, form->mRankList_Cancel, form->mRankList_Temp,
                       form->mResultDoc_Confirm, form->mResultDoc_Cancel, form->mShowAwardSport})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
}

TEST_F(ResultDocs, ADownloadLandsInTheExportFolderOrOpensTheLink) {
    openOnItem();
    // The first row is already current at this point, yet nothing may be requested: a download
    // needs a document that was clicked.
    form->mResultDoc_DownloadClick();
    EXPECT_TRUE(downloads().empty()) << "no document clicked yet";
    clickDocument(1);
    form->mResultDoc_DownloadClick();
    const fake::Received asked = downloads().at(0);
    // Compares the complete list of keys in their order, so an added, dropped or moved field fails
    // the test.
    EXPECT_EQ(fake::bodyKeys(asked),
              QStringList({"orgid", "userid", "mstaffid", "functionpass", "gameid", "sportid",
                           "scheduleid", "doctype", "mode", "returndoc", "functitle"}));
    // A download is asked for in the name of the login's organisation, unlike a publication, which
    // sends the organisation of the document.
    EXPECT_EQ(asked.member("orgid"), "DEV9");
    // The server's name is ../决赛.pdf. Only its last part is used, so the file lands inside Export
    // and not beside it.
    const QString path = QDir(base.path()).filePath("Export/决赛.pdf");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(opener->files(), QStringList({path}));
    EXPECT_EQ(form->lbFormTitle->text(), "竞赛成绩文档管理") << "the note removed";

    // With returndoc 0 the answer brings an address and no content, so the form opens the link and
    // saves nothing.
    server.on("Interface_Game_Info_Func", "resultdoc",
              fake::Answer::rows(R"([{"returndoc":"0","docurl":"http://127.0.0.1/doc/1"}])"));
    form->mResultDoc_DownloadClick();
    ASSERT_FALSE(opener->launched.isEmpty());
    EXPECT_EQ(opener->launched.back(), QUrl("http://127.0.0.1/doc/1"));
    // Same form of answer, but with a local file as address. It must end in a message that quotes
    // the address.
    server.on("Interface_Game_Info_Func", "resultdoc",
              fake::Answer::rows(R"([{"returndoc":"0","docurl":"file:///etc/passwd"}])"));
    form->mResultDoc_DownloadClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "报表地址无效，不能打开：file:///etc/passwd");
}

// Without a program for the file the user is told once where it was saved; a file the desktop
// must not open is named and not handed on.
TEST_F(ResultDocs, ADownloadThatNoProgramOpensIsNamedOnce) {
    openOnItem();
    clickDocument(1);
    // Makes the desktop fail to open the file, so the form has to tell the user where it was
    // saved.
    opener->desktopOpens = false;
    opener->watched = true;
    // Earlier steps may have left messages, so the test compares with the count before. Exactly
    // one more means the failure is reported once, not by two layers in turn.
    const int before = dialogs->messages().size();
    form->mResultDoc_DownloadClick();
    const QString path = QDir(base.path()).filePath("Export/决赛.pdf");
    ASSERT_EQ(dialogs->messages().size(), before + 1)
        << dialogs->messages().join('|').toStdString();
    EXPECT_TRUE(dialogs->messages().back().contains(QDir::toNativeSeparators(path)));

    server.on("Interface_Game_Info_Func", "resultdoc",
              fake::Answer::rows(R"([{"returndoc":"1","filename":"run.sh","content":"eA=="}])"));
    // The file type is judged before the desktop is asked. The launch list therefore keeps its
    // single entry, the PDF tried before.
    form->mResultDoc_DownloadClick();
    EXPECT_EQ(dialogs->messages().back(), "不是可打开的文档：run.sh");
    EXPECT_EQ(opener->launched.size(), 1) << "the script is never handed to the desktop";
}

TEST_F(ResultDocs, PublicationAsksSendsTheDocumentAndReloadsTheList) {
    openOnItem();
    // No row was clicked, so the handler has to return before it asks; no answer is queued for
    // this call.
    form->mRankList_ConfirmClick();
    EXPECT_TRUE(fake::requestsOf(server, "Interface_VRS_Info_Func").empty()) << "no document";
    clickDocument(0);
    // Answering No must stop everything: the interface is not called, so neither the confirmation
    // nor anything else reaches it.
    dialogs->nextAnswer(platform::Dialogs::No);
    form->mRankList_ConfirmClick();
    EXPECT_TRUE(fake::requestsOf(server, "Interface_VRS_Info_Func").empty());

    clearRequests();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mRankList_ConfirmClick();
    const fake::Received sent = fake::requestsOf(server, "Interface_VRS_Info_Func").at(0);
    EXPECT_EQ(sent.member("functitle"), "confirm_result_doc");
    // Confirming sends approveflag 1; the withdrawal further down sends it empty. The two calls
    // differ in this field as well as in their functitle.
    EXPECT_EQ(sent.member("approveflag"), "1");
    EXPECT_EQ(sent.member("orgid"), "G01") << "the document's organisation";
    EXPECT_EQ(sent.member("functionpass"), "FP2") << "renewed";
    EXPECT_EQ(statementsWith("a.DocStatus>=1"), 1) << "the list reloads in manage mode";

    // The list was reloaded after the confirmation, so the document to withdraw is clicked anew.
    clickDocument(1);
    // The server refuses this one, and its text has to reach the user unchanged.
    server.on("Interface_VRS_Info_Func", "undo_result_doc", fake::Answer::error(-5, "已锁定！"));
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mResultDoc_CancelClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "已锁定！");
    ASSERT_FALSE(fake::requestsOf(server, "Interface_VRS_Info_Func").empty());
    EXPECT_EQ(fake::requestsOf(server, "Interface_VRS_Info_Func").back().member("approveflag"), "");
}

TEST_F(ResultDocs, DropsAreJudgedByExtensionCountAndTheChosenItem) {
    form->OpenResultDocManage();
    QTemporaryDir files;
    // Creates a one-byte file and returns its path. The content does not matter, because these
    // drops are judged by name and number; the file closes when the lambda returns.
    const auto make = [&](const char *name) {
        const QString path = files.filePath(QString::fromUtf8(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    };
    Qt::DropAction op = Qt::IgnoreAction;
    // Hovering looks at the extension only, so two PDFs still show the copy cursor. The number is
    // judged at the drop, which refuses them.
    form->dtResultDocDragOver({make("a.pdf"), make("b.pdf")}, op);
    EXPECT_EQ(op, Qt::CopyAction);
    form->dtResultDocDragDrop({files.filePath("a.pdf"), files.filePath("b.pdf")});
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "只能拖入单一文件！");
    // The action still holds Copy from the previous call, so finding Ignore proves that the
    // handler sets it back itself.
    form->dtResultDocDragOver({make("a.txt")}, op);
    EXPECT_EQ(op, Qt::IgnoreAction);
    form->dtResultDocDragDrop({files.filePath("a.txt")});
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "暂不支持该类文档上传！");

    clearRequests();
    // The extension is accepted but the kind of document is not. This refusal comes later than the
    // one for a.txt, and the catalogue is rebuilt after it.
    form->dtResultDocDragDrop({make("Recordbreak_2022.xlsx")});
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "不支持该类别文档上传！");
    EXPECT_EQ(statementsWith("from Info_Game_Sports c left outer join"), 1)
        << "the catalogue is rebuilt all the same";

    // A missing file is reported as a note at the end of the form's title.
    form->UploadRuleNamedFile(files.filePath("gone.pdf"), QString());
    EXPECT_TRUE(form->lbFormTitle->text().endsWith("--上传文件不存在！"));

    clearRequests();
    const int shown = dialogs->messages().size();
    // The second drop area belongs to a schedule item. Without one the drop is ignored silently:
    // no request and no further message.
    form->dtResultDoc2DragDrop({make("c.pdf")});
    EXPECT_TRUE(server.received().empty()) << "no schedule item chosen";
    EXPECT_EQ(dialogs->messages().size(), shown);
}

TEST_F(ResultDocs, DroppedPicturesLeaveWhenAcceptedAndKeepTheReasonWhenRefused) {
    form->OpenResultDocManage();
    // Answers by file name: b.png is refused with a reason that contains a slash, and any other
    // picture is accepted.
    server.on("Interface_Photo_Function", [](const fake::Received &r) {
        return r.member("filename").find("b.png") != std::string::npos
                   ? fake::Answer::error(-6, "证件号不存在/已注销")
                   : fake::Answer::rows("[]");
    });
    QTemporaryDir files;
    // Returns the full path, so the calls can build the list of dropped files directly.
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile f(files.filePath(QString::fromUtf8(name)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QStringList pictures = {write("a.jpg", arena::test::pictureBytes("JPG")),
                                  write("b.png", arena::test::pictureBytes("PNG")),
                                  write("c.jpg", "not a picture")};
    // Occupies the name that the refused picture is about to get, so the form has to find another
    // one.
    write("b.png.证件号不存在_已注销", "an earlier refusal");
    Qt::DropAction op = Qt::IgnoreAction;
    form->dtResultDocDragOver(pictures, op);
    // Pictures show the move cursor, not the copy cursor of documents, because accepted ones leave
    // the folder.
    EXPECT_EQ(op, Qt::MoveAction);
    form->dtResultDocDragDrop(pictures);
    const auto sent = fake::requestsOf(server, "Interface_Photo_Function");
    ASSERT_EQ(sent.size(), 2u) << "the unreadable picture is not sent";
    EXPECT_EQ(sent[0].member("gameid"), "7");
    // The accepted a.jpg is gone. The refused b.png carries the reason in its name, with the slash
    // turned into an underscore, plus (2) because that name was taken. The unreadable c.jpg was
    // not sent and stays as it was.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files),
              QStringList({"b.png.证件号不存在_已注销", "b.png.证件号不存在_已注销(2)", "c.jpg"}));
}

TEST_F(ResultDocs, TheScheduleEditorAddsSavesAndDeletesThroughTheInformationService) {
    form->OpenResultDocManage();
    // Gives the editor a sport although no item was clicked, to show that this alone does not open
    // it for a new item.
    form->EditorSportID = QStringLiteral("XX");
    form->btnAddScheduleClick();
    EXPECT_FALSE(form->plResultDoc_ArrangeInfo->isEnabled()) << "no item clicked since loading";
    clickItem({"田径", "2026-05-20", "09:30"});
    form->btnAddScheduleClick();
    EXPECT_TRUE(form->plResultDoc_ArrangeInfo->isEnabled());
    // Minus one marks an item that does not exist yet, so saving adds a new one and leaves number
    // 11 alone.
    EXPECT_EQ(form->DocScheduleID, -1);
    EXPECT_EQ(form->edtScheduleMatch->text(), "");

    clearRequests();
    form->edtScheduleGender->setEditText("男子");
    form->edtScheduleGroup->setEditText("甲组");
    // An event of nothing but spaces counts as empty, and the item is not sent.
    form->edtScheduleEvent->setEditText("   ");
    form->btnSaveScheduleClick();
    EXPECT_TRUE(fake::requestsOf(server, "Interface_VRS_Info_Func").empty()) << "no event";

    // The refusal comes first on purpose: the typed values must survive it, so the same save can
    // be repeated below without filling in the boxes again.
    server.on("Interface_VRS_Info_Func", "add_schedule_data",
              fake::Answer::error(-8, "该日程项已存在！"));
    // The spaces around this and some of the following values are deliberate. The row sent must
    // hold them trimmed, for example 14:30 for " 14:30".
    form->edtScheduleEvent->setEditText(" 跳远 ");
    form->edtScheduleRound->setEditText("决赛 ");
    form->edtScheduleMatch->setText("第二场");
    form->edtScheduleDate->SetText("2026-05-21");
    form->edtScheduleTime->setText(" 14:30");
    form->edtScheduleVenue->setText("田径场");
    form->btnSaveScheduleClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "该日程项已存在！");
    EXPECT_TRUE(form->btnSaveSchedule->isEnabled()) << "still editing";
    const auto adds = fake::requestsOf(server, "Interface_VRS_Info_Func");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].functitle, "add_schedule_data");
    // The row travels as base64 of a JSON array with one object. Comparing the text and not single
    // members also fixes the order of the keys.
    const auto row = JsonValue::parse(
        QByteArray::fromBase64(QByteArray::fromStdString(adds[0].member("resultdata"))));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(
        row->toJsonText(),
        R"([{"rowno":"1","gender":"男子","groupname":"甲组","eventname":"跳远","round":"决赛",)"
        R"("matchno":"第二场","gamedate":"2026-05-21","resulttime":"14:30","venue":"田径场"}])");
    // Now the server accepts the same input: the catalogue is read once more and the editor
    // closes.
    server.on("Interface_VRS_Info_Func", "add_schedule_data", fake::Answer::rows("[]"));
    clearRequests();
    form->btnSaveScheduleClick();
    EXPECT_EQ(statementsWith("from Info_Game_Sports c left outer join"), 1) << "rebuilt";
    EXPECT_FALSE(form->plResultDoc_ArrangeInfo->isEnabled());

    // Queued only to see whether it is used. With no item chosen the deletion must not ask, so the
    // answer has to be left over.
    dialogs->nextAnswer(platform::Dialogs::No);
    form->DocScheduleID = -1;
    form->mScheduleDeleteClick();
    EXPECT_EQ(dialogs->pendingAnswers(), 1) << "nothing chosen: nothing asked";

    // The page's delete button takes the clicked item; a refusal rebuilds nothing.
    dialogs.reset(); // drops the unasked answer
    // Resetting before this line ends the old object first; a plain assignment would build the new
    // one while the old still exists. The message list starts afresh as well.
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    clickItem({"田径", "2026-05-20", "09:30"});
    server.on("Interface_VRS_Info_Func", "delete_vrs_schedule",
              fake::Answer::error(-4, "该日程项已有成绩！"));
    clearRequests();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteSchduleClick();
    const auto deletes = fake::requestsOf(server, "Interface_VRS_Info_Func");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].member("scheduleid"), "11");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "该日程项已有成绩！");
    EXPECT_EQ(statementsWith("from Info_Game_Sports c left outer join"), 0);
    server.on("Interface_VRS_Info_Func", "delete_vrs_schedule", fake::Answer::rows("[]"));
    // The refusal rebuilt nothing, so the item is still chosen and can be deleted without another
    // click. The count was 0 before, so the 1 below belongs to this attempt.
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteSchduleClick();
    EXPECT_EQ(statementsWith("from Info_Game_Sports c left outer join"), 1) << "rebuilt";
}

TEST_F(ResultDocs, ThePdfCollectionWritesNamedFilesAndShowsTheFolder) {
    QTemporaryDir docs;
    dm->DocumentsFolder = docs.path();
    // Each row tests one rule for the file name. The slash in the first title becomes #, and its
    // extension comes from ab/xyz.pdf. The second file name has no extension, so .PDF is added.
    pdfRows =
        R"([{"Arrange_No":"11","DocType":"35","FileName1":"成绩/公告_男子甲组100米决赛_20260520_0930",
                   "FileName":"ab/xyz.pdf"},
                  {"Arrange_No":"12","DocType":"31","FileName1":"秩序单_女子乙组跳高预赛_20260520_1000",
                   "FileName":"noextname"}])";
    form->OpenResultDocQuery();
    // The whole game is open but no sport was clicked, so the collection has nothing to collect
    // for and returns without a request.
    form->mResultDocPDFClick();
    EXPECT_TRUE(downloads().empty()) << "no sport";

    clickItem({"田径"});
    form->mResultDocPDFClick();
    const QDir folder(docs.filePath("成绩报表汇总/运动会/田径项目"));
    EXPECT_EQ(folder.entryList(QDir::Files),
              QStringList({"成绩#公告_男子甲组100米决赛_20260520_0930.pdf",
                           "秩序单_女子乙组跳高预赛_20260520_1000.PDF"}));
    ASSERT_FALSE(opener->launched.isEmpty());
    // The folder is compared by its canonical path, since a temporary folder may be reached
    // through a link.
    EXPECT_EQ(opener->launched.back(), QUrl::fromLocalFile(folder.canonicalPath()));
    // The progress text stays after the last file and shows that both rows were counted.
    EXPECT_EQ(form->lbTarget1_Title->text(), "正在导出：2/2");
    const auto asked = downloads();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].member("scheduleid"), "12");
    EXPECT_EQ(asked[1].member("doctype"), "31");
    EXPECT_EQ(asked[1].member("sportid"), "01");
    // The panel has to be usable again once the collection is done.
    EXPECT_TRUE(form->sbResultInfo->isEnabled());
    EXPECT_TRUE(form->plDocFunc->isHidden()) << "query mode hides it again";
}

// A document the server gives as a link opens only as a web address: a local file or an address
// that is none is named and refused, and the collection goes on to show its folder.
TEST_F(ResultDocs, ThePdfCollectionOpensOnlyWebAddressesOfLinkedDocuments) {
    QTemporaryDir docs;
    dm->DocumentsFolder = docs.path();
    // The file really exists, so the refusal below must come from the kind of address and not from
    // a missing file.
    const QString local = docs.filePath("secret.pdf");
    QFile secret(local);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("%PDF-1.4\n");
    secret.close();
    pdfRows = R"([{"Arrange_No":"11","DocType":"35","FileName1":"成绩公告","FileName":"a.pdf"}])";
    form->OpenResultDocQuery();
    clickItem({"田径"});
    const QDir folder(docs.filePath("成绩报表汇总/运动会/田径项目"));
    // A file address and a bare path with no scheme are refused. The third has spaces around an
    // https address and is opened once they are trimmed.
    const struct {
        QString docurl;
        bool opened;
    } cases[] = {{QUrl::fromLocalFile(local).toString(), false},
                 {QStringLiteral("报表/第1页.pdf"), false},
                 {QStringLiteral(" https://127.0.0.1/docs/35.pdf "), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.docurl.toStdString());
        // Emptied for each case, so the size of the list is the number of launches of this run
        // alone.
        opener->launched.clear();
        const int shown = dialogs->messages().size();
        server.on("Interface_Game_Info_Func", "resultdoc",
                  fake::Answer::rows(R"([{"returndoc":"0","docurl":")" + c.docurl.toStdString() +
                                     R"("}])"));
        form->mResultDocPDFClick();
        ASSERT_FALSE(opener->launched.isEmpty());
        EXPECT_EQ(opener->launched.back(), QUrl::fromLocalFile(folder.canonicalPath()))
            << "the folder shows at the end";
        if (c.opened) {
            // The link is launched first and the folder last, so front and back of the list tell
            // them apart.
            EXPECT_EQ(opener->launched.size(), 2);
            EXPECT_EQ(opener->launched.front(), QUrl(c.docurl.trimmed()));
            EXPECT_EQ(dialogs->messages().size(), shown);
        } else {
            EXPECT_EQ(opener->launched.size(), 1) << "nothing opened but the folder";
            // Exactly one message for the one refused document; the run still ends with the
            // folder.
            ASSERT_EQ(dialogs->messages().size(), shown + 1);
            EXPECT_EQ(dialogs->messages().back(), "报表地址无效，不能打开：" + c.docurl);
        }
        EXPECT_TRUE(form->sbResultInfo->isEnabled());
    }
}

// The item's date and time boxes, from the form's own table: typed wrong, each is named with its
// caption and nothing is read or sent, not even the function password; a right value (or a box
// that may stay open, left empty) is sent as typed.
TEST_F(ResultDocs, AScheduleItemsTypedDateAndTimeAreNamedWhenTheyAreNone) {
    form->OpenResultDocManage();
    server.on("Interface_VRS_Info_Func", "add_schedule_data", fake::Answer::rows("[]"));
    // Each entry names the box, the key its value is sent under, a right value and the wrong ones.
    // The wrong ones cover different errors: slashes where dashes belong, words in place of a
    // time, and 24:30, which has the right form but an hour beyond the day.
    const int tried = tryDateBoxes(
        "成绩文档日程",
        {{"edtScheduleDate", "gamedate", "2026-05-22", {"2026/05/22"}},
         {"edtScheduleTime", "resulttime", "15:45", {"9点半", "24:30"}}},
        [this] {
            // Brings the editor into the same state for an attempt: a new item with every needed
            // field valid, so a refusal can only come from the box under test.
            clickItem({"田径", "2026-05-20", "09:30"});
            form->btnAddScheduleClick();
            ASSERT_TRUE(form->plResultDoc_ArrangeInfo->isEnabled());
            form->edtScheduleGender->setEditText("男子");
            form->edtScheduleGroup->setEditText("甲组");
            form->edtScheduleEvent->setEditText("跳远");
            form->edtScheduleDate->SetText("2026-05-21");
            form->edtScheduleTime->setText("14:30");
        },
        [this] { form->btnSaveScheduleClick(); },
        [this] {
            // Turns what was sent back into one map per schedule row, from key to value, so a
            // typed value can be looked up under its key.
            std::vector<std::map<QString, QString>> items;
            for (const fake::Received &add : fake::requestsOf(server, "Interface_VRS_Info_Func")) {
                const auto rows = JsonValue::parse(
                    QByteArray::fromBase64(QByteArray::fromStdString(add.member("resultdata"))));
                // Data that does not parse yields no rows and does not stop the test here; the
                // missing item then shows in the comparison.
                for (int i = 0; rows && i < rows->size(); ++i) {
                    std::map<QString, QString> item;
                    for (int m = 0; m < rows->at(i).size(); ++m)
                        item[rows->at(i).keyAt(m)] = rows->at(i).at(m).valueText();
                    items.push_back(item);
                }
            }
            return items;
        },
        [this] { return form->btnSaveSchedule->isEnabled(); });
    // Makes sure both boxes were really tried; a table that ran through fewer would otherwise pass
    // unnoticed.
    EXPECT_EQ(tried, 2);
}

} // namespace
