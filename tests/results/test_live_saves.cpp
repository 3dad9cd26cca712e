// The save cycle of the on-site grid: an edit shows the kind's save panel, the save sends the
// changed rows and reloads the kind's list; a failed save keeps the edits; a discard reloads.
#include "LiveEntryFixture.h"

#include "RowMouse.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace resultstest;

const char kUnsaved[] = "请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。";
const char kHeatRows[] = R"([{"heatno":"1","laneno":"3","athletenames":"张伟","result":""},)"
                         R"({"heatno":"1","laneno":"4","athletenames":"王磊","result":""}])";

class LiveSaves : public LiveEntryFixture {};

TEST_F(LiveSaves, HeatResultsAreSavedAndTheHeatReloaded) {
    answer("get_event_resultlist", fake::Answer::rows(kHeatRows));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    EXPECT_FALSE(shown("plBtnHeatResult"));
    edit("成绩", 0, "10.95");
    edit("反应时", 1, "0.150");
    EXPECT_TRUE(shown("plBtnHeatResult"));

    // A refused save keeps the edits pending: the tree holds the node until they are saved.
    answer("add_result_heat", fake::Answer::error(-5, "该组成绩已确认，不能修改！"));
    clearRequests();
    form->btnSaveResultHeat->click();
    EXPECT_EQ(dialogs->messages(), QStringList({"该组成绩已确认，不能修改！"}));
    EXPECT_TRUE(form->ResultGrid_VRS->IsModified());
    EXPECT_TRUE(shown("plBtnHeatResult"));
    EXPECT_TRUE(arranged("get_event_resultlist").empty()) << "no reload after a failure";
    click(node({"第一单元", "09:00", "秩序编排"}));
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), kUnsaved);

    // The next press sends the same rows again and reloads the heat.
    answer("add_result_heat", fake::Answer::rows("[]"));
    answer("get_event_resultlist", fake::Answer::rows(R"([{"laneno":"3","result":"10.95"}])"));
    clearRequests();
    form->btnSaveResultHeat->click();
    const auto saves = arranged("add_result_heat");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].at("scheduleid"), "101");
    EXPECT_EQ(saves[0].at("heatno"), "1");
    EXPECT_EQ(sentRows("add_result_heat"),
              R"([{"rowno":"1","laneno":"3","result":"10.95","place":"0","reaction":""},)"
              R"({"rowno":"2","laneno":"4","result":"","place":"0","reaction":"0.150"}])");
    EXPECT_FALSE(shown("plBtnHeatResult"));
    EXPECT_FALSE(form->ResultGrid_VRS->IsModified());
    ASSERT_EQ(arranged("get_event_resultlist").size(), 1u);
    EXPECT_EQ(arranged("get_event_resultlist")[0].at("heatno"), "1");
    EXPECT_EQ(gridTitle(), "男子甲组100米-预赛-小项小组成绩-第1组，共1行");
}

// A judge presses the save with the mouse and types the next marks at once: they go to the
// grid, whether the save went through or not, and never into the heat's wind, which a box saves
// as soon as Return validates it.
TEST_F(LiveSaves, AfterAHeatSaveTheJudgeTypesOnInTheGrid) {
    answer("get_event_resultlist", fake::Answer::rows(kHeatRows));
    answer("get_schedule_status", fake::Answer::rows(R"([{"eventdistance":"100","wind":"+0.3"}])"));
    form->show();
    QApplication::setActiveWindow(form.get()); // focus moves only in the active window
    const auto type = [](const QString &keys) {
        for (QChar key : keys) {
            QKeyEvent press(QEvent::KeyPress, key.unicode(), Qt::NoModifier, key);
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
        QApplication::processEvents();
    };
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "refused by the service");
        answer("add_result_heat",
               saved ? fake::Answer::rows("[]") : fake::Answer::error(-5, "该组成绩已确认！"));
        form->ResultGrid_VRS->ClearModified();
        click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
        ASSERT_FALSE(form->plResultWind->isHidden());
        ASSERT_EQ(form->edtResultWind->text(), "+0.3");
        edit("成绩", 0, "10.95");
        clearRequests();
        // The window system hands the pressed button the focus before the click.
        form->btnSaveResultHeat->setFocus(Qt::MouseFocusReason);
        arena::test::clickWidget(form->btnSaveResultHeat);
        ASSERT_EQ(arranged("add_result_heat").size(), 1u);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), form->ResultGrid_VRS->myStringGrid)
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : "none");
        EXPECT_FALSE(form->edtResultWind->hasSelectedText());
        type(QStringLiteral("11"));
        EXPECT_TRUE(arranged("set_wind_heat").empty());
        EXPECT_EQ(form->edtResultWind->text(), "+0.3");
    }
}

// After a save the grid reloads: the judge's next digits go to the next cell to fill, down the
// result column and then the next editable column, or, where all are filled, to the cell he was
// in; a refused save leaves the rows and goes on in the same way.
TEST_F(LiveSaves, AfterAHeatSaveTheNextDigitsGoToTheCellTheJudgeGoesOnIn) {
    const auto rows = [](const char *first, const char *second) {
        return std::string(
                   R"([{"scheduleid":"101","heatno":"1","laneno":"3","athletenames":"张伟",)") +
               first + R"(},{"scheduleid":"101","heatno":"1","laneno":"4","athletenames":"王磊",)" +
               second + "}]";
    };
    const struct {
        const char *name;
        fake::Answer save;
        std::string reloaded;
        int row;
        const char *column;
    } cases[] = {
        {"the second athlete's result to type", fake::Answer::rows("[]"),
         rows(R"("result":"10.95","reactiontime":"")", R"("result":"","reactiontime":"")"), 1,
         "成绩"},
        {"every result typed, a reaction time to type", fake::Answer::rows("[]"),
         rows(R"("result":"10.95","reactiontime":"")",
              R"("result":"11.02","reactiontime":"0.150")"),
         0, "反应时"},
        {"every cell filled: where the judge was", fake::Answer::rows("[]"),
         rows(R"("result":"10.95","reactiontime":"0.149")",
              R"("result":"11.02","reactiontime":"0.150")"),
         1, "反应时"},
        {"a refused save", fake::Answer::error(-5, "该组成绩已确认！"),
         rows(R"("result":"","reactiontime":"")", R"("result":"","reactiontime":"")"), 1, "成绩"},
    };
    form->show();
    QApplication::setActiveWindow(form.get()); // focus moves only in the active window
    QTableView *grid = form->ResultGrid_VRS->myStringGrid;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        form->ResultGrid_VRS->ClearModified();
        answer("get_event_resultlist",
               fake::Answer::rows(rows(R"("result":"")", R"("result":"")")));
        click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
        edit("成绩", 0, "10.95");
        grid->setCurrentIndex(grid->model()->index(1, form->ResultGrid_VRS->FindColumn("反应时")));
        answer("add_result_heat", c.save);
        answer("get_event_resultlist", fake::Answer::rows(c.reloaded));
        form->btnSaveResultHeat->setFocus(Qt::MouseFocusReason);
        arena::test::clickWidget(form->btnSaveResultHeat);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), grid);
        const QModelIndex expected =
            grid->model()->index(c.row, form->ResultGrid_VRS->FindColumn(c.column));
        EXPECT_EQ(grid->currentIndex(), expected);
        for (const auto &[key, text] : {std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_2, "2"},
                                        std::pair{Qt::Key_Return, ""}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        QApplication::processEvents();
        EXPECT_EQ(expected.data().toString(), "12");
        EXPECT_TRUE(form->ResultGrid_VRS->IsModified());
    }
}

// The longest time the column takes, hours to thousandths, shows whole in the grid's font.
TEST_F(LiveSaves, TheHeatGridShowsTheLongestMarkWhole) {
    answer("get_event_resultlist", fake::Answer::rows(kHeatRows));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    const QTableView *grid = form->ResultGrid_VRS->myStringGrid;
    const int column = form->ResultGrid_VRS->FindColumn(QStringLiteral("成绩"));
    ASSERT_GE(column, 0);
    const int margins =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    EXPECT_GE(grid->columnWidth(column),
              grid->fontMetrics().horizontalAdvance(QStringLiteral("9:59:59.999")) + margins);
}

// A lap save and a lap step show the heat's title as the node click does, round and all.
TEST_F(LiveSaves, TheLapGridKeepsTheRoundInItsTitle) {
    answer("get_event_resultlist_lap", fake::Answer::rows(R"([{"heatno":"1","laneno":"2"}])"));
    click(node({"第一单元", "10:30", "轮次汇总成绩", "第1组"}));
    const QString title = QStringLiteral("男子甲组800米-决赛-小项小组分段成绩-第1组，共1行");
    EXPECT_EQ(gridTitle(), title);
    edit("成绩", 0, "1:02.5");
    form->btnSaveLapResult->click();
    ASSERT_EQ(arranged("add_result_heat_laps").size(), 1u);
    EXPECT_EQ(gridTitle(), title);
    form->btnNextLapNo->click();
    EXPECT_EQ(gridTitle(), title);
}

TEST_F(LiveSaves, ADiscardReloadsTheViewAndLeavesNothingToSave) {
    answer("get_event_resultlist", fake::Answer::rows(kHeatRows));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    form->plResultFuntionDblClick(); // nothing pending: no question
    EXPECT_TRUE(dialogs->messages().isEmpty());

    edit("成绩", 0, "9.99");
    clearRequests();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->plResultFuntionDblClick();
    EXPECT_FALSE(form->ResultGrid_VRS->IsModified());
    EXPECT_FALSE(shown("plBtnHeatResult"));
    EXPECT_EQ(arranged("get_event_resultlist").size(), 1u);
    const QModelIndex cell = form->ResultGrid_VRS->myStringGrid->model()->index(
        0, form->ResultGrid_VRS->FindColumn(QStringLiteral("成绩")));
    EXPECT_EQ(cell.data().toString(), "") << "the service's value is back";
    form->btnSaveResultHeatClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "没有要提交的数据！");
    EXPECT_TRUE(arranged("add_result_heat").empty());
}

// Changes that rebuild the tree would leave typed results with no node to be saved under.
TEST_F(LiveSaves, ScheduleChangesWaitForPendingResults) {
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"save schedule", [this] { form->btnSaveSchedule_VRSClick(); }},
        {"delete schedule", [this] { form->btnDeleteSchdule_VRSClick(); }},
        {"drop workbook",
         [this] { form->dtScheduleListDragDrop({QStringLiteral("/nowhere/日程.xlsx")}); }},
    };
    answer("get_event_resultlist", fake::Answer::rows(kHeatRows));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    edit("成绩", 0, "9.99");
    for (const auto &[name, change] : changes) {
        clearRequests();
        const qsizetype shownBefore = dialogs->messages().size();
        change();
        EXPECT_EQ(dialogs->messages().mid(shownBefore), QStringList({kUnsaved})) << name;
        EXPECT_TRUE(server.received().empty()) << name;
        EXPECT_TRUE(shown("plBtnHeatResult")) << name << ": the results can still be saved";
    }
}

TEST_F(LiveSaves, MarkAllChecksEveryAthleteInAndTheSaveSendsThemAll) {
    answer("get_event_checklist",
           fake::Answer::rows(R"([{"heatno":"2","laneno":"3"},{"heatno":"2","laneno":"4"}])"));
    click(node({"第一单元", "09:00", "检录结果", "第2组"}));
    form->btnCheckAll->click();
    EXPECT_TRUE(shown("plBtnCheckList"));
    clearRequests();
    form->btnSaveCheckList->click();
    EXPECT_EQ(sentRows("add_check_heat"), R"([{"rowno":"1","laneno":"3","checkflag":"已检"},)"
                                          R"({"rowno":"2","laneno":"4","checkflag":"已检"}])");

    // While a typed mark waits, mark all writes nothing over it.
    edit("检录结果", 1, "缺席");
    form->btnCheckAllClick();
    clearRequests();
    form->btnSaveCheckList->click();
    EXPECT_EQ(sentRows("add_check_heat"), R"([{"rowno":"1","laneno":"4","checkflag":"缺席"}])");
}

// Every save kind: the node, its list, the judge's edits, and what the service receives.
struct SaveCase {
    const char *name;
    QStringList path;
    const char *read;
    const char *rows;
    std::vector<std::tuple<const char *, int, const char *>> edits;
    const char *panel;
    QPushButton *TFrmResult::*button;
    const char *save;
    std::pair<const char *, const char *> bodyValue; // one of the save's own keys
    const char *sent;
};

const SaveCase kSaveCases[] = {
    {"plan",
     {"第一单元", "09:00", "编排及录取计划"},
     "get_plan_list_track",
     R"([{"eventid":"E1","eventtitle":"男子甲组100米","eventclass":"","round":"预赛",)"
     R"("heatcounts":"3","placecounts":"2","resultcounts":"2"}])",
     {{"每组按名次录取", 0, "3"}},
     "plSavePlanList",
     &TFrmResult::btnSavePlanList,
     "add_qualify_Plan_data",
     {"testmode", "8"},
     R"([{"rowno":"1","eventid":"E1","eventclass":"","round":"预赛","heatcounts":"3",)"
     R"("placecounts":"3","resultcounts":"2"}])"},
    {"lanes",
     {"第一单元", "09:00", "秩序编排"},
     "get_event_startlist",
     R"([{"heatno":"1","laneno":"3","arrangeid":"7001"},{"heatno":"1","laneno":"4","arrangeid":"7002"}])",
     {{"道次", 1, "6"}, {"组次", 1, "2"}},
     "plbtnStartList",
     &TFrmResult::btnSaveStartList,
     "modify_startlist_lane",
     {"scheduleid", "101"},
     R"([{"rowno":"1","arrangeid":"7002","heatno":"2","laneno":"6"}])"},
    {"roll call",
     {"第一单元", "09:00", "检录结果", "第2组"},
     "get_event_checklist",
     R"([{"heatno":"2","laneno":"5","checkstatus":""}])",
     {{"检录结果", 0, "缺席"}},
     "plBtnCheckList",
     &TFrmResult::btnSaveCheckList,
     "add_check_heat",
     {"heatno", "2"},
     R"([{"rowno":"1","laneno":"5","checkflag":"缺席"}])"},
    {"laps",
     {"第一单元", "10:30", "轮次汇总成绩", "第1组"},
     "get_event_resultlist_lap",
     R"([{"heatno":"1","laneno":"2","lapno":"0"}])",
     {{"成绩", 0, "1:02.5"}, {"名次", 0, "1"}},
     "plBtnLapResult",
     &TFrmResult::btnSaveLapResult,
     "add_result_heat_laps",
     {"lapno", "0"},
     R"([{"rowno":"1","laneno":"2","result":"1:02.5","place":"1"}])"},
    // A lane number above 10000 is the athlete's bib number plus 10000.
    {"heights",
     {"第一单元", "09:30", "轮次汇总成绩", "第1组"},
     "get_event_startlist_height",
     R"([{"laneno":"10023","heightno":"3","height":"2.00"},{"laneno":"4","heightno":"3","height":"2.00"}])",
     {{"第一次", 0, "O"}, {"第二次", 1, "X"}},
     "plSaveResultHeight",
     &TFrmResult::btnSaveResultHeight,
     "add_result_height",
     {"height", "2"},
     R"([{"rowno":"1","bibnumber":"23","trialno":"1","result":"O"},)"
     R"({"rowno":"2","laneno":"4","trialno":"2","result":"X"}])"},
    {"distances",
     {"第一单元", "11:00", "轮次汇总成绩", "第1组"},
     "get_event_startlist_distance",
     R"([{"laneno":"1"},{"laneno":"10007"}])",
     {{"第2轮", 0, "7.01"}, {"风速2", 0, "+1.2"}, {"第3轮", 1, "X"}},
     "plSaveResultDistance",
     &TFrmResult::btnSaveResultDistance,
     "add_result_distance",
     {"trialround", "1"},
     R"([{"rowno":"1","laneno":"1","trialno":"2","result":"7.01","wind":"+1.2","remark":""},)"
     R"({"rowno":"2","bibnumber":"7","trialno":"3","result":"X","wind":"","remark":""}])"},
};

TEST_F(LiveSaves, EverySaveKindSendsItsChangedRows) {
    for (const SaveCase &c : kSaveCases) {
        SCOPED_TRACE(c.name);
        answer(c.read, fake::Answer::rows(c.rows));
        click(node(c.path));
        for (const auto &[title, row, text] : c.edits)
            edit(title, row, QString::fromUtf8(text));
        EXPECT_TRUE(shown(c.panel));
        clearRequests();
        (form.get()->*c.button)->click();
        const auto saves = arranged(c.save);
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_EQ(saves[0].at(QString::fromLatin1(c.bodyValue.first)), c.bodyValue.second);
        EXPECT_EQ(sentRows(c.save), QString::fromUtf8(c.sent));
        EXPECT_FALSE(shown(c.panel));
        // A height save first reads the heights below (the failures each athlete brings).
        ASSERT_FALSE(server.received().empty());
        EXPECT_EQ(server.received().back().functitle, c.read) << "reloaded";
        EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    }
}

} // namespace
