// A round on the on-site page: the automatic draw, the heat wind, the round's confirmation,
// the publication of start lists and results, the combined-event standings and the prints.
#include "LiveEntryFixture.h"

#include "shared/ResultMarks.h"

#include "Found.h"
#include "ScheduleTreeView.h"
#include "StandinAccess.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

using namespace resultstest;

// Drives the on-site page against canned service answers. A test sets the answers, clicks a tree
// node, runs a menu item or its handler, then checks the requests sent, the messages shown and the
// titles of node and grid. An answer has to be in place before the click or action that asks for
// it. Where requests are counted for one action alone, clearRequests() runs after the click, so
// that the node's own loading is not counted with it.
class LiveRound : public LiveEntryFixture {
protected:
    // The field names of the grid's columns, in order.
    QStringList gridFields() const {
        const QAbstractItemModel *model = form->ResultGrid_VRS->myStringGrid->model();
        QStringList fields;
        // The name is read from the header's user role, apart from the heading shown, so the
        // checks hold by field name while edit() in these tests goes by heading.
        for (int c = 0; c < model->columnCount(); ++c)
            fields << model->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
        return fields;
    }
};

TEST_F(LiveRound, ConfirmingMarksTheRoundsResultsOnceAndPublishingKeepsTheMark) {
    ScheduleTreeNode *round = node({"第一单元", "09:00", "轮次汇总成绩"});
    click(round);
    // Both confirmations reach the service, hence two requests below, but the node's title takes
    // the mark only once.
    form->mConfirmResultRound->trigger();
    form->mConfirmResultRound->trigger();
    ASSERT_EQ(arranged("sum_result_round").size(), 2u);
    EXPECT_EQ(arranged("sum_result_round")[0].at("scheduleid"), "101");
    EXPECT_EQ(round->text(0), "轮次汇总成绩（已确认）");

    // The title is made anew from this state after the publication; the confirmation mark must
    // survive in front of the published one.
    answer("get_schedule_status", fake::Answer::rows(R"([{"resultpublished":"1"}])"));
    form->mPublishResult->trigger();
    EXPECT_EQ(round->text(0), "轮次汇总成绩（已确认）【已发布：成绩信息】");

    // From a heat node the service totals the round, but no node is marked.
    ScheduleTreeNode *heat = node({"第一单元", "09:00", "轮次汇总成绩", "第1组"});
    click(heat);
    const QString before = heat->text(0);
    clearRequests();
    // The handler is called directly, so whether the menu item is enabled plays no part here.
    form->mConfirmResultRoundClick();
    EXPECT_EQ(arranged("sum_result_round").size(), 1u);
    EXPECT_EQ(heat->text(0), before);
    answer("sum_result_round", fake::Answer::error(-4, "尚有小组成绩未录入！"));
    form->mConfirmResultRoundClick();
    // The whole list is compared, so the confirmation that succeeded just before must have shown
    // nothing.
    EXPECT_EQ(dialogs->messages(), QStringList({"尚有小组成绩未录入！"}));
}

TEST_F(LiveRound, PublicationsSendTheHeatOrTheWholeRoundAndRetitleTheNode) {
    // A heat of "0" in the request stands for the whole round; the heat nodes send their own
    // number, here "2".
    const struct {
        QStringList path;
        QAction *TFrmResult::*item;
        const char *functitle;
        const char *heat;
    } cases[] = {
        {{"第一单元", "09:00", "轮次汇总成绩"},
         &TFrmResult::mPublishResult,
         "publish_event_resultlist",
         "0"},
        {{"第一单元", "09:00", "轮次汇总成绩"},
         &TFrmResult::mUnPublishResult,
         "publish_undo_resultlist",
         "0"},
        {{"第一单元", "09:00", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishResultHeat,
         "publish_event_resultlist",
         "2"},
        {{"第一单元", "09:00", "轮次汇总成绩", "第2组"},
         &TFrmResult::mUnPublishResultHeat,
         "publish_undo_resultlist",
         "2"},
        {{"第一单元", "09:00", "秩序编排"},
         &TFrmResult::mPublishStartList,
         "publish_event_startlist",
         "0"},
        {{"第一单元", "09:00", "秩序编排"},
         &TFrmResult::mUnPublishStartList,
         "publish_undo_startlist",
         "0"},
    };
    // One answer serves every case, withdrawals too. The title follows the state the service
    // reports and not the request sent, so after a withdrawal it still reads as published here.
    answer("get_schedule_status",
           fake::Answer::rows(R"([{"resultpublished":"1","arrangepublished":"1"}])"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.functitle);
        click(node(c.path));
        clearRequests();
        (form.get()->*c.item)->trigger();
        const auto sent = arranged(c.functitle);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].at("scheduleid"), "101");
        EXPECT_EQ(sent[0].at("heatno"), c.heat);
        // The schedule item and heat alone say what is published; these three go out empty.
        for (const char *empty : {"eventid", "round", "eventclass"})
            EXPECT_EQ(sent[0].at(QString::fromLatin1(empty)), "") << empty;
        EXPECT_EQ(sent[0].at("enablecallback"), "1");
        // Before a publication the heats' winds are read too; after it the node's state.
        QStringList after;
        // Collecting starts at the case's own request. Sent as state, publish, state, for example,
        // the list becomes publish, state: the wind read in front is dropped and the re-read
        // behind is kept.
        for (const auto &body : arranged())
            if (!after.isEmpty() || body.at("functitle") == QLatin1String(c.functitle))
                after << body.at("functitle");
        EXPECT_EQ(after, QStringList({c.functitle, "get_schedule_status"}))
            << "the node re-reads its state";
        EXPECT_TRUE(arena::test::found(form->treeSchedlues->currentItem(), "the chosen node")
                        ->text(0)
                        .contains("【已发布："));
    }

    // The heat items need a heat; a refusal shows the service's text and leaves the node.
    click(node({"第一单元", "09:00", "轮次汇总成绩"}));
    clearRequests();
    // On the round's node neither heat handler has a heat to send, so nothing may reach the
    // service.
    form->mPublishResultHeatClick();
    form->mUnPublishResultHeatClick();
    EXPECT_TRUE(server.received().empty());
    answer("publish_event_resultlist", fake::Answer::error(-6, "成绩尚未确认！"));
    form->mPublishResultClick();
    // A single message in all: the two heat handlers above gave up without showing one.
    EXPECT_EQ(dialogs->messages(), QStringList({"成绩尚未确认！"}));
    // A refused publication does not read the node's state again, so there is nothing to retitle
    // it from.
    EXPECT_TRUE(arranged("get_schedule_status").empty());
}

// Typed values not yet saved would not be what the public gets; a withdrawal takes nothing
// from the grid and goes through, the edits staying pending.
TEST_F(LiveRound, PublicationsWaitForPendingEditsWithdrawalsDoNot) {
    using Handler = void (TFrmResult::*)();
    // Each node pairs an editable column with the handlers that must wait for a pending edit in it
    // and those that must not.
    const struct {
        QStringList path;
        const char *column;
        std::vector<Handler> publications, withdrawals;
    } nodes[] = {
        {{"第一单元", "09:00", "轮次汇总成绩", "第2组"},
         "成绩",
         {&TFrmResult::mPublishResultHeatClick, &TFrmResult::mPublishReportResultlistClick},
         {&TFrmResult::mUnPublishResultHeatClick, &TFrmResult::mUnPublishResultClick,
          &TFrmResult::mUnPublishReportResultlistClick}},
        {{"第一单元", "09:00", "秩序编排"},
         "道次",
         {&TFrmResult::mPublishStartListClick, &TFrmResult::mPublishReportStartlistClick},
         {&TFrmResult::mUnPublishStartListClick}},
    };
    // The same row answers both lists, giving edit() a row 0 to type into on either node; its heat
    // matches the heat node's.
    const char *const rows = R"([{"heatno":"2","laneno":"3","arrangeid":"7001"}])";
    answer("get_event_resultlist", fake::Answer::rows(rows));
    answer("get_event_startlist", fake::Answer::rows(rows));
    for (const auto &n : nodes) {
        SCOPED_TRACE(n.column);
        // Withdrawals leave the edit pending, so the first node's would still be there when the
        // second is chosen. Clearing it gives each node only its own edit.
        form->ResultGrid_VRS->ClearModified();
        click(node(n.path));
        edit(n.column, 0, "5");
        for (Handler publication : n.publications) {
            clearRequests();
            const qsizetype shownBefore = dialogs->messages().size();
            (form.get()->*publication)();
            // Messages add up over the loop, so only those after shownBefore belong to this
            // handler.
            EXPECT_EQ(dialogs->messages().mid(shownBefore),
                      QStringList({"请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。"}));
            EXPECT_TRUE(server.received().empty());
        }
        for (Handler withdrawal : n.withdrawals) {
            clearRequests();
            const qsizetype shownBefore = dialogs->messages().size();
            (form.get()->*withdrawal)();
            EXPECT_EQ(dialogs->messages().mid(shownBefore), QStringList());
            EXPECT_FALSE(server.received().empty());
            // Checked after each withdrawal, as the next one in the list needs the same edit still
            // pending to prove anything.
            EXPECT_TRUE(form->ResultGrid_VRS->IsModified());
        }
    }
}

TEST_F(LiveRound, AWindIsSavedWhenTheBoxValidatesIt) {
    // Choosing the heat reads this state, which brings up the wind box with the stored value and
    // nothing to save.
    answer("get_schedule_status", fake::Answer::rows(R"([{"eventdistance":"100","wind":"+0.3"}])"));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    ASSERT_FALSE(form->plResultWind->isHidden());
    EXPECT_EQ(form->edtResultWind->text(), "+0.3");
    EXPECT_FALSE(form->btnSaveResultWind->isEnabled());
    // Stands in for typing and leaving the box. The order matters: QLineEdit's setText() clears
    // the modified flag, so it is set afterwards, or the handler would see an unchanged box.
    const auto type = [this](const char *text) {
        form->edtResultWind->setText(QString::fromUtf8(text));
        form->edtResultWind->setModified(true);
        Q_EMIT form->edtResultWind->editingFinished();
    };

    clearRequests();
    type("  -1.2 ");
    ASSERT_EQ(arranged("set_wind_heat").size(), 1u);
    // The blanks around the typed text are cut before it is sent.
    EXPECT_EQ(arranged("set_wind_heat")[0].at("wind"), "-1.2");
    EXPECT_EQ(arranged("set_wind_heat")[0].at("heatno"), "1");
    EXPECT_FALSE(form->btnSaveResultWind->isEnabled());
    Q_EMIT form->edtResultWind->editingFinished(); // leaving the box unchanged sends nothing
    EXPECT_EQ(arranged("set_wind_heat").size(), 1u);

    // Held to the wind's rule as the grid's winds are: nothing sent, the box keeps the text.
    for (const char *typed : {"abc", "1x", "1.25", "+"}) {
        type(typed);
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), QStringLiteral("“本组风速”的“") +
                                                  QString::fromUtf8(typed) + "”不是有效风速\r\r" +
                                                  resultmarks::ruleOf(resultmarks::MarkKind::Wind));
        EXPECT_EQ(form->edtResultWind->text(), QString::fromUtf8(typed));
        EXPECT_TRUE(form->btnSaveResultWind->isEnabled()) << "to try again";
    }
    EXPECT_EQ(arranged("set_wind_heat").size(), 1u);

    // What the judge's input method gives is sent, and shown, in its plain form.
    type("＋１.２");
    // Full-width sign and digits become plain ones, both in the request and in the box.
    ASSERT_EQ(arranged("set_wind_heat").size(), 2u);
    EXPECT_EQ(arranged("set_wind_heat")[1].at("wind"), "+1.2");
    EXPECT_EQ(form->edtResultWind->text(), "+1.2");
    type("\u22120.7"); // the minus sign of a wind pasted from a typeset bulletin
    ASSERT_EQ(arranged("set_wind_heat").size(), 3u) << dialogs->messages().join('|').toStdString();
    EXPECT_EQ(arranged("set_wind_heat")[2].at("wind"), "-0.7");
    EXPECT_EQ(form->edtResultWind->text(), "-0.7");

    // This wind passes the page's own rule, so the request goes out and it is the service that
    // refuses it.
    answer("set_wind_heat", fake::Answer::error(-7, "风速超出范围！"));
    const qsizetype shownBefore = dialogs->messages().size();
    type("+9.9");
    EXPECT_EQ(dialogs->messages().mid(shownBefore), QStringList({"风速超出范围！"}));
    EXPECT_TRUE(form->btnSaveResultWind->isEnabled()) << "to try again";
    type("   ");
    // Three accepted winds and the refused "+9.9" make four; the blank entry adds none.
    EXPECT_EQ(arranged("set_wind_heat").size(), 4u);
}

TEST_F(LiveRound, TheAutomaticDrawShowsTheDrawnListAndRebuildsTheMatch) {
    // The second row is empty but still counts, which gives the two rows in the title below.
    answer("get_event_startlist_arrange", fake::Answer::rows(R"([{"arrangeid":"7001"},{}])"));
    click(node({"第一单元", "09:00", "秩序编排"}));
    clearRequests();
    form->mArrangeAuto->trigger();
    ASSERT_EQ(arranged("create_startlist_lane").size(), 1u);
    EXPECT_EQ(arranged("create_startlist_lane")[0].at("scheduleid"), "101");
    ASSERT_GT(arranged("get_event_startlist_arrange").size(), 0u);
    EXPECT_EQ(arranged("get_event_startlist_arrange")[0].at("heatno"), "0");
    ASSERT_GT(arranged("get_schedules_list").size(), 0u);
    // The rebuild asks for the schedule of the chosen node's session only.
    EXPECT_EQ(arranged("get_schedules_list")[0].at("match"), "第一单元");
    EXPECT_EQ(gridTitle(), "男子甲组100米-小项秩序单，共2行");
    EXPECT_TRUE(gridFields().contains("athletenumbers"));
    EXPECT_EQ(form->NodeScheduleID, -1) << "the rebuilt tree starts without a node";

    // In synchronised swimming the bib numbers are left out; a failed fetch is in the title.
    click(node({"第一单元", "09:00", "秩序编排"}));
    form->LiveSportEnroll = QStringLiteral("花样游泳");
    answer("get_event_startlist_arrange", fake::Answer::error(-8, "编排数据不存在"));
    form->mArrangeAutoClick();
    EXPECT_EQ(gridTitle(), "男子甲组100米-读取数据失败-编排数据不存在");
    EXPECT_FALSE(gridFields().contains("athletenumbers"));
    // The columns are laid out even though the fetch failed.
    EXPECT_EQ(gridFields().size(), 7);

    answer("create_startlist_lane", fake::Answer::error(-9, "报名数据未确认！"));
    // The draw before rebuilt the tree and left no node chosen, so one is chosen again.
    click(node({"第一单元", "09:00", "秩序编排"}));
    clearRequests();
    form->mArrangeAutoClick();
    EXPECT_EQ(dialogs->messages(), QStringList({"报名数据未确认！"}));
    // Without a draw the tree is not rebuilt.
    EXPECT_TRUE(arranged("get_schedules_list").empty());
}

TEST_F(LiveRound, AnAutomaticDrawWaitsForPendingLaneChanges) {
    answer("get_event_startlist", fake::Answer::rows(R"([{"arrangeid":"7001","laneno":"3"}])"));
    click(node({"第一单元", "09:00", "秩序编排"}));
    edit("道次", 0, "5");
    clearRequests();
    form->mArrangeAuto->trigger();
    EXPECT_EQ(dialogs->messages(),
              QStringList({"请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。"}));
    EXPECT_TRUE(server.received().empty()) << "nothing is drawn under the judge's edits";
    // A draw that went through would have left -1 here.
    EXPECT_EQ(form->NodeScheduleID, 101) << "the node stays chosen";
}

TEST_F(LiveRound, CombinedEventStandingsGetOneColumnPerNamedEvent) {
    click(node({"第二单元", "14:00", "轮次汇总成绩"}));
    // The names come separated by bars. A blank name gets no column but keeps its number, so "跳远|
    // |铅球" gives score1 and score3. An empty one is dropped before numbering, so in "100米|跳远||铅球"
    // the last name is score3, not score4. A text without a bar, such as "OK", names no event.
    const struct {
        const char *notice;
        QStringList events;
    } cases[] = {
        {"跳远| |铅球", {"score1", "score3"}},
        {"100米|跳远||铅球", {"score1", "score2", "score3"}},
        {"OK", {}},
    };
    for (const auto &c : cases) {
        fake::Answer standings = fake::Answer::rows(R"([{"athletenames":"陈杰","score":"1644"}])");
        // The names travel in the message of a successful answer, not in its rows.
        standings.msg = c.notice;
        answer("get_allround_resultlist", standings);
        form->mResultListAllround->trigger();
        // The first seven columns are the fixed ones; the events' columns follow them.
        EXPECT_EQ(gridFields().mid(7), c.events) << c.notice;
        EXPECT_EQ(gridTitle(), "十项全能-决赛-全能成绩单，共1行");
    }
    answer("get_allround_resultlist", fake::Answer::error(-10, "全能成绩尚未汇总"));
    form->mResultListAllroundClick();
    EXPECT_EQ(dialogs->messages(), QStringList({"全能成绩尚未汇总"}));
    // The failed read leaves the last standings and their title in the grid.
    EXPECT_EQ(gridTitle(), "十项全能-决赛-全能成绩单，共1行");
}

TEST_F(LiveRound, PrintsAskTheReportLibraryForTheResultsServiceReports) {
    const QString library = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");
    // Set before the first print, so that the page loads the library whose calls are read below.
    dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
    // The last two arguments are the node's schedule item and its heat, with -1 for a whole round
    // or event where a publication sends "0". The heat prints on a round's node must call nothing.
    const struct {
        QStringList path;
        void (TFrmResult::*print)();
        const char *call; // nullptr: nothing printed
    } cases[] = {
        {{"第一单元", "09:00", "秩序编排"},
         &TFrmResult::mPrintStartListClick,
         "Standard_PDF_VRS(501,DEV9,7,01,1,101,-1)"},
        {{"第一单元", "09:00", "检录结果", "第2组"},
         &TFrmResult::mPrintStartListHeatClick,
         "Standard_PDF_VRS(501,DEV9,7,01,1,101,2)"},
        {{"第一单元", "09:00", "检录结果", "第2组"},
         &TFrmResult::mPrintCheckListClick,
         "Standard_PDF_VRS(503,DEV9,7,01,1,101,2)"},
        {{"第一单元", "09:00", "轮次汇总成绩", "第1组"},
         &TFrmResult::mPrintResultListHeatClick,
         "Standard_PDF_VRS(502,DEV9,7,01,1,101,1)"},
        {{"第一单元", "09:00", "轮次汇总成绩"},
         &TFrmResult::mPrintResultListClick,
         "Standard_PDF_VRS(502,DEV9,7,01,1,101,-1)"},
        {{"第一单元", "09:00", "轮次汇总成绩"}, &TFrmResult::mPrintResultListHeatClick, nullptr},
        {{"第一单元", "09:00", "轮次汇总成绩"}, &TFrmResult::mPrintStartListHeatClick, nullptr},
        {{"第二单元", "14:00", "轮次汇总成绩"},
         &TFrmResult::mPrintResultAllroundClick,
         "Standard_PDF_VRS(504,DEV9,7,01,1,103,-1)"},
        {{"第一单元", "09:30", "小项名次"},
         &TFrmResult::mPrintRankListClick,
         "Standard_PDF_VRS(509,DEV9,7,01,1,102,-1)"},
    };
    for (const auto &c : cases) {
        click(node(c.path));
        arena::test::standinCalls(library); // earlier calls are not this print's
        (form.get()->*c.print)();
        QStringList prints;
        // Other calls into the library are passed over; comparing the whole list of prints also
        // catches one made twice.
        for (const QByteArray &call : arena::test::standinCalls(library))
            if (call.startsWith("Standard_PDF_VRS("))
                prints << QString::fromUtf8(call);
        EXPECT_EQ(prints, c.call ? QStringList({QString::fromUtf8(c.call)}) : QStringList())
            << c.path.join(u'/').toStdString();
    }
    // The two heat prints without a heat were declined silently as well.
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
}

} // namespace
