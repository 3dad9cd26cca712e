// Clicking the schedule tree: the node state, the editor, the document views in the grid, the
// heat node's fresh state, and the double click's publication marks.

#include "ResultFormFixture.h"

#include "Frame_ledpanel.h"
#include "Frame_stringgrid.h"
#include "NullableDateEdit.h"
#include "ScheduleTreeView.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace {

using namespace resultstest;

// Clicks through the on-site schedule tree and checks what each kind of node leaves behind: the
// Node fields of the form, the requests sent, the grid with its title, the menu items and the side
// panels. Where a test needs particular rows it scripts them with answer() before the click,
// because the click itself does the reading, and then looks at the requests through arranged().
// The Node fields are the shared state: later clicks, the context menu and the arrangement items
// work from them, so the order of clicks inside a test matters. The text here is the one expected
// when a click meets unsaved grid edits.
const char kUnsaved[] = "请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。";

class OnSiteNodes : public ResultFormFixture {
protected:
    void SetUp() override {
        ResultFormFixture::SetUp();
        openOnSite();
    }
    QString gridTitle() const { return form->ResultGrid_VRS->lbGridTitle->text(); }
    // Zero columns tells a node without a document from a document without rows: after an empty or
    // failed read the headings are still there.
    int gridColumns() const { return form->ResultGrid_VRS->myStringGrid->model()->columnCount(); }
    // Names are collected in the menu's own order, so comparing the list checks both which items
    // are offered and how they are arranged. QAction::isVisible() reads the item's flag, so the
    // menu need not be open.
    QStringList shownItems() const {
        QStringList names;
        for (QAction *a : form->pmVRS->actions())
            if (a->isVisible())
                names << a->objectName();
        return names;
    }
};

TEST_F(OnSiteNodes, AStartListNodeLoadsItsViewAndOffersItsItems) {
    answer("get_event_startlist",
           fake::Answer::rows(R"([{"heatno":"1","laneno":"4","athletenames":"张伟"},)"
                              R"({"heatno":"2","laneno":"5","athletenames":"王磊"}])"));
    click(node({"第一单元", "09:00", "秩序编排"}));
    const auto reads = arranged("get_event_startlist");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].at("scheduleid"), "101");
    // The node stands for all heats of the round and asks with 0; a heat node such as 第2组 asks
    // with its own number.
    EXPECT_EQ(reads[0].at("heatno"), "0");
    EXPECT_EQ(reads[0].at("eventid"), "");
    EXPECT_EQ(form->NodeScheduleID, 101);
    EXPECT_EQ(form->NodeDocType, 5);
    EXPECT_EQ(form->NodeMatchID, 1);
    EXPECT_EQ(form->NodeReadOnly, 0);
    // The title is put together from event, round, document kind and the number of rows read, here
    // the two rows answered above.
    EXPECT_EQ(gridTitle(), "男子甲组100米-预赛-小项秩序单，共2行");
    EXPECT_EQ(form->ResultGrid_VRS->GetRowCount(), 2);
    EXPECT_EQ(form->ResultGrid_VRS->FindColumn("组次") >= 0, true);
    // The mark says only the report is out: the information may still be published.
    EXPECT_EQ(shownItems(), QStringList({"mArrangeAuto", "mPublishStartList", "mPrintStartList",
                                         "mPublishReportStartlist", "mUnPublishReportStartlist",
                                         "mViewPublishedReport"}));
    EXPECT_TRUE(form->plLED->isHidden());
}

TEST_F(OnSiteNodes, TheTreeMenuBelongsToTheNodeUnderTheMouse) {
    // The menu request carries a position, not an item, so the tree needs a size and a real layout
    // before a node can be found under a point.
    form->LayoutForm->resize(1200, 800);
    form->LayoutForm->show();
    // Another node is chosen first, so a menu built from the selection instead of the mouse
    // position would offer the start list items and fail below.
    click(node({"第一单元", "09:00", "秩序编排"}));
    ScheduleTreeNode *ranks = node({"第一单元", "09:30", "小项名次"});
    // A child of a collapsed item has no rectangle in the view, and its centre would point at
    // nothing useful.
    form->treeSchedlues->setItemExpanded(ranks->parent(), true);
    Q_EMIT form->treeSchedlues->customContextMenuRequested(
        form->treeSchedlues->visualItemRect(ranks).center());
    // The request moved the node state from the start list of item 101 to the ranking of item 102,
    // just as a click would have.
    EXPECT_EQ(form->NodeDocType, 9);
    EXPECT_EQ(form->NodeScheduleID, 102);
    EXPECT_TRUE(form->pmVRS->isVisible());
    EXPECT_TRUE(form->mPublishEventRank->isVisible());
    EXPECT_FALSE(form->mPublishStartList->isVisible());
    form->pmVRS->hide();
}

TEST_F(OnSiteNodes, MatchAndScheduleItemNodesDriveTheEditor) {
    click(node({"第一单元"}));
    // A match node has a match and a date but no schedule item, hence -1: there is nothing to
    // delete, while Add stays possible because it takes its date from here.
    EXPECT_EQ(form->NodeScheduleID, -1);
    EXPECT_EQ(form->NodeMatchID, 1);
    EXPECT_EQ(form->NodeGameDate, "2026-05-20");
    EXPECT_FALSE(form->plResultVRS_ArrangeInfo->isEnabled());
    EXPECT_TRUE(form->btnAddSchedule_VRS->isEnabled());
    EXPECT_FALSE(form->btnDeleteSchdule_VRS->isEnabled());
    EXPECT_EQ(gridColumns(), 0);

    click(node({"第一单元", "09:30"}));
    EXPECT_EQ(form->NodeScheduleID, 102);
    EXPECT_EQ(form->NodeRoundNo, 9);
    // The item node itself is no document, so the type is 0 although item, round and editor texts
    // are set.
    EXPECT_EQ(form->NodeDocType, 0);
    EXPECT_EQ(form->edtScheduleGender_VRS->currentText(), "女子");
    EXPECT_EQ(form->edtScheduleEvent_VRS->currentText(), "跳高");
    EXPECT_EQ(form->edtScheduleRound_VRS->currentText(), "决赛");
    EXPECT_EQ(form->edtScheduleDate_VRS->Text(), "2026-05-20");
    EXPECT_EQ(form->edtScheduleTime_VRS->text(), "09:30");
    EXPECT_TRUE(form->btnDeleteSchdule_VRS->isEnabled());
    // Choosing an item only fills the boxes; it is Add that turns Save on.
    EXPECT_FALSE(form->btnSaveSchedule_VRS->isEnabled());

    // A document node empties the editor but keeps its buttons.
    click(node({"第一单元", "09:30", "参赛或录取名单"}));
    EXPECT_EQ(form->edtScheduleEvent_VRS->currentText(), "");
    EXPECT_TRUE(form->btnDeleteSchdule_VRS->isEnabled());
    EXPECT_EQ(form->NodeGameDate, "");
    EXPECT_TRUE(arranged("get_event_entrylist").size() == 1);
}

TEST_F(OnSiteNodes, PendingGridEditsHoldTheNodeUntilSavedOrDropped) {
    answer("get_plan_list_track", fake::Answer::rows(R"([{"eventid":"E1","heatcounts":"3"}])"));
    click(node({"第一单元", "09:00", "编排及录取计划"}));
    EXPECT_EQ(form->NodeDocType, 3);
    // Calling the handler directly is enough to make the grid count as modified; no cell editor
    // has to be opened.
    form->ResultGrid_VRS->myStringGridEditingDone(5, 0); // an edited cell
    // Forgets the reads of the first click, so the empty list checked below proves that the two
    // refused gestures sent nothing.
    clearRequests();
    click(node({"第一单元", "09:30"}));
    doubleClick(node({"第一单元", "09:00", "秩序编排"}));
    // One message for the click and one for the double click: both gestures are held back by the
    // same pending edit.
    EXPECT_EQ(dialogs->messages(), QStringList({kUnsaved, kUnsaved}));
    EXPECT_EQ(form->treeSchedlues->currentItem(), node({"第一单元", "09:00", "编排及录取计划"}))
        << "the selection stays with the grid's node";
    EXPECT_EQ(form->NodeDocType, 3);
    EXPECT_EQ(form->NodeScheduleID, 101);
    EXPECT_TRUE(server.received().empty());

    // The blank function area drops them after a Yes.
    dialogs->nextAnswer(platform::Dialogs::No);
    form->plResultFuntionDblClick();
    EXPECT_TRUE(form->ResultGrid_VRS->IsModified());
    // The answer has to be set before the handler runs, because the question is asked and answered
    // inside that call. No kept the edits; Yes drops them, and the next click on 09:30 gets
    // through.
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->plResultFuntionDblClick();
    // last() on an empty list is undefined in Qt, so the ASSERT ends the test before it could be
    // reached.
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "继续操作将放弃当前已做的修改操作。\r请谨慎操作！\r是否确认放弃？");
    EXPECT_FALSE(form->ResultGrid_VRS->IsModified());
    click(node({"第一单元", "09:30"}));
    EXPECT_EQ(form->NodeScheduleID, 102);
}

TEST_F(OnSiteNodes, AHeatNodeReadsItsStateFirstAndShowsWindAndLedPanel) {
    // The state must be scripted before the click, since a heat node asks for it as part of being
    // chosen and takes label, wind and menu items from the answer.
    answer("get_schedule_status",
           fake::Answer::rows(R"([{"resultpublished":"1","resultlistpublished":"0",)"
                              R"("eventdistance":"100","wind":"+0.8"}])"));
    ScheduleTreeNode *heat = node({"第一单元", "09:00", "轮次汇总成绩", "第2组"});
    click(heat);
    // The label is rewritten from the fresh answer: resultpublished 1 adds 成绩信息, while
    // resultlistpublished 0 leaves the report out of the brackets.
    EXPECT_EQ(heat->text(0), "第2组小组成绩，可录入【已发布：成绩信息】");
    const auto status = arranged("get_schedule_status");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].at("heatno"), "2");
    const auto reads = arranged("get_event_resultlist");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].at("heatno"), "2");
    EXPECT_EQ(form->NodeHeatNo, 2);
    EXPECT_EQ(form->NodeDocType, 6);
    // No rows were scripted for the result list. An empty answer is still a successful read, so
    // the title ends in 共0行 and not in a failure text.
    EXPECT_EQ(gridTitle(), "男子甲组100米-预赛-小项小组成绩-第2组，共0行");
    EXPECT_FALSE(form->plResultWind->isHidden());
    EXPECT_EQ(form->edtResultWind->text(), "+0.8");
    // The wind just loaded is no edit, so there is nothing to save yet.
    EXPECT_FALSE(form->btnSaveResultWind->isEnabled());
    EXPECT_TRUE(form->mUnPublishResultHeat->isVisible()) << "the fresh mark counts";
    EXPECT_FALSE(form->mPublishResultHeat->isVisible());
    EXPECT_FALSE(form->plLED->isHidden());
    EXPECT_EQ(form->plLED->height(), 204);

    // Without an event distance there is no wind to keep.
    answer("get_schedule_status", fake::Answer::rows(R"([{"eventdistance":"0"}])"));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    EXPECT_TRUE(form->plResultWind->isHidden());
    // Another node hides the LED panel again.
    click(node({"第一单元", "09:00", "参赛名单"}));
    EXPECT_TRUE(form->plLED->isHidden());
}

TEST_F(OnSiteNodes, HeightAndDistanceNodesOpenOnTheCurrentHeightAndTheFirstTrials) {
    ScheduleTreeNode *height = node({"第一单元", "09:30", "轮次汇总成绩", "第1组"});
    click(height);
    auto reads = arranged("get_event_startlist_height");
    ASSERT_EQ(reads.size(), 1u);
    // With -1 the node names no height of its own; the current one is learned from the rows that
    // come back. This first answer has none, so NodeTrialNo stays at -1 and the title shows no
    // height.
    EXPECT_EQ(reads[0].at("heightno"), "-1");
    EXPECT_EQ(gridTitle(), "女子甲组跳高-决赛-试跳成绩-第1组，共0行");
    EXPECT_EQ(form->NodeTrialNo, -1);
    EXPECT_FALSE(form->plResultHeight->isHidden());

    answer("get_event_startlist_height",
           fake::Answer::rows(
               R"([{"heightno":"3","height":"1.60"},{"heightno":"3","height":"1.60"}])"));
    // A second click on the same node reads again. From heightno 3 and height 1.60 it takes trial
    // number 3 and the value 1.6, while the title keeps the height with two decimals.
    click(height);
    EXPECT_EQ(gridTitle(), "女子甲组跳高-决赛-试跳成绩-第1组-当前高度:1.60，共2行");
    EXPECT_EQ(form->NodeTrialNo, 3);
    EXPECT_DOUBLE_EQ(form->NodeHeight, 1.6);

    click(node({"第一单元", "11:00", "轮次汇总成绩", "第1组"}));
    reads = arranged("get_event_startlist_distance");
    ASSERT_EQ(reads.size(), 1u);
    // Distance events start at a fixed first round of trials, not at a current one reported by the
    // service, so NodeTrialNo is 1 even without rows.
    EXPECT_EQ(reads[0].at("trialround"), "1");
    EXPECT_EQ(form->NodeTrialNo, 1);
    EXPECT_EQ(form->ResultGrid_VRS->FindColumn("第1轮") >= 0, true);
    EXPECT_FALSE(form->plResultDistance->isHidden());
    // The height and distance panels replace each other; the one left over from the previous node
    // has to go.
    EXPECT_TRUE(form->plResultHeight->isHidden());
}

// A node's rows must be the rows of the schedule item (and heat) it asked for: a late or crossed
// answer for another node shows nothing and leaves no node for a save or an arrangement.
TEST_F(OnSiteNodes, RowsOfAnotherNodeAreRefusedAndLeaveNoNodeCurrent) {
    const char kOther[] = "服务器返回的不是所选记录的资料，请重新选择！";
    struct Case {
        QStringList path;
        std::string read;
        const char *rows;
        bool accepted;
    };
    // The start list node asks for all heats of item 101, so rows of heats 1 and 2 both fit, but a
    // single row of item 102 spoils the whole answer. The height node asks for heat 1 of item 102,
    // so a row of heat 2 is refused although its item is right.
    const Case cases[] = {
        {{"第一单元", "09:00", "秩序编排"},
         "get_event_startlist",
         R"([{"scheduleid":"101","heatno":"1"},{"scheduleid":"101","heatno":"2"}])",
         true},
        {{"第一单元", "09:00", "秩序编排"},
         "get_event_startlist",
         R"([{"scheduleid":"101","heatno":"1"},{"scheduleid":"102","heatno":"1"}])",
         false},
        {{"第一单元", "09:30", "轮次汇总成绩", "第1组"},
         "get_event_startlist_height",
         R"([{"scheduleid":"102","heatno":"1","heightno":"3","height":"1.60"}])",
         true},
        {{"第一单元", "09:30", "轮次汇总成绩", "第1组"},
         "get_event_startlist_height",
         R"([{"scheduleid":"102","heatno":"2","heightno":"3","height":"1.60"}])",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        // The match node has no schedule item and no columns, so nothing from the previous case
        // can pass for a result of this one.
        click(node({"第一单元"})); // from no document node
        // Messages add up over the loop; only those after this count belong to the current case.
        const qsizetype before = dialogs->messages().size();
        answer(c.read, fake::Answer::rows(c.rows));
        click(node(c.path));
        ASSERT_EQ(arranged(c.read).empty(), false);
        if (c.accepted) {
            EXPECT_EQ(dialogs->messages().size(), before);
            EXPECT_NE(form->NodeScheduleID, -1);
            EXPECT_GT(form->ResultGrid_VRS->GetRowCount(), 0);
            continue;
        }
        EXPECT_EQ(dialogs->messages().mid(before), QStringList({kOther}));
        EXPECT_EQ(form->NodeScheduleID, -1);
        EXPECT_EQ(form->ResultGrid_VRS->GetRowCount(), 0);
        EXPECT_EQ(gridColumns(), 0);
        EXPECT_TRUE(shownItems().isEmpty());
        EXPECT_TRUE(form->plResultHeight->isHidden());
        // Triggered directly, not through the menu: even then the refused node must not serve as a
        // target, so no lane arrangement goes out.
        form->mArrangeAuto->trigger();
        EXPECT_TRUE(arranged("create_startlist_lane").empty());
    }
}

TEST_F(OnSiteNodes, AFailedReadStillShowsTheColumnsAndSaysWhyInTheTitle) {
    answer("get_event_entrylist", fake::Answer::error(-7, "赛程不存在！"));
    click(node({"第一单元", "09:00", "参赛名单"}));
    // The service's own text takes the place of document name and row count, and no dialog
    // interrupts the user.
    EXPECT_EQ(gridTitle(), "男子甲组100米-预赛-读取数据失败-赛程不存在！");
    EXPECT_EQ(gridColumns() >= 7, true);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(OnSiteNodes, TheDoubleClickRetitlesANodeFromItsPublicationState) {
    ScheduleTreeNode *round = node({"第一单元", "09:30", "轮次汇总成绩"});
    answer("get_schedule_status",
           fake::Answer::rows(R"([{"resultpublished":"1","resultlistpublished":"0"}])"));
    doubleClick(round);
    EXPECT_EQ(round->text(0), "轮次汇总成绩（已确认）【已发布：成绩信息】");
    const auto status = arranged("get_schedule_status");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].at("scheduleid"), "102");
    // The state is asked with -1 for a node above the heats, unlike the start list read, which
    // uses 0 for all of them.
    EXPECT_EQ(status[0].at("heatno"), "-1");

    answer("get_schedule_status", fake::Answer::rows(R"([{"resultpublished":"0"}])"));
    doubleClick(round);
    // The bracketed mark is replaced, not added to: with nothing published it disappears, and 已确认,
    // which belongs to the node's own text, remains.
    EXPECT_EQ(round->text(0), "轮次汇总成绩（已确认）");
    answer("get_schedule_status", fake::Answer::error(-3, "超时"));
    doubleClick(round);
    // A failed state read leaves the label as it was and, as the end of the test shows, raises no
    // message.
    EXPECT_EQ(round->text(0), "轮次汇总成绩（已确认）");

    // Kinds without a publication are not asked.
    clearRequests();
    doubleClick(node({"第一单元", "09:00", "参赛名单"}));
    doubleClick(node({"第一单元"}));
    EXPECT_TRUE(arranged().empty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

} // namespace
