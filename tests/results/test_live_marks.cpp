// Marks on the on-site page: a save of heat, lap, height or distance results refuses a mark the
// rule does not take, names its row, column and value, sends nothing and keeps what was typed;
// a publication of a heat or round waits while the service holds such a mark.
#include "LiveEntryFixture.h"

#include "ScheduleTreeView.h"

#include <QAction>
#include <QPushButton>
#include <QTreeWidget>

#include <vector>

namespace {

using namespace resultstest;

const char kPerformanceHint[] = "成绩只能由数字、“:”和“.”组成，或填写DNF、DNS、DQ、NM";

class LiveMarks : public LiveEntryFixture {
protected:
    QString cell(const char *title, int row) const {
        const QAbstractItemModel *model = form->ResultGrid_VRS->myStringGrid->model();
        const int column = form->ResultGrid_VRS->FindColumn(QString::fromUtf8(title));
        return model->index(row, column).data().toString();
    }
    QString lastMessage() const {
        return dialogs->messages().isEmpty() ? QString() : dialogs->messages().last();
    }
};

// Each road that takes typed marks, with the column a judge types into.
struct Road {
    const char *name;
    QStringList path;
    const char *read;
    const char *column;
    QPushButton *TFrmResult::*save;
    const char *panel;
    const char *operation;
    std::vector<const char *> accepted;
};

const char kRows[] =
    R"([{"heatno":"1","laneno":"3","athletenames":"张伟"},{"heatno":"1","laneno":"4","athletenames":"王磊"}])";

const Road kRoads[] = {
    {"heat results",
     {"第一单元", "09:00", "轮次汇总成绩", "第1组"},
     "get_event_resultlist",
     "成绩",
     &TFrmResult::btnSaveResultHeat,
     "plBtnHeatResult",
     "add_result_heat",
     {"11.20", "1:58.34", "DNF", "DNS", "DQ", "NM"}},
    {"reaction times",
     {"第一单元", "09:00", "轮次汇总成绩", "第1组"},
     "get_event_resultlist",
     "反应时",
     &TFrmResult::btnSaveResultHeat,
     "plBtnHeatResult",
     "add_result_heat",
     {"0.141"}},
    {"lap results",
     {"第一单元", "10:30", "轮次汇总成绩", "第1组"},
     "get_event_resultlist_lap",
     "成绩",
     &TFrmResult::btnSaveLapResult,
     "plBtnLapResult",
     "add_result_heat_laps",
     {"1:02.5", "DNF"}},
    {"height trials",
     {"第一单元", "09:30", "轮次汇总成绩", "第1组"},
     "get_event_startlist_height",
     "第一次",
     &TFrmResult::btnSaveResultHeight,
     "plSaveResultHeight",
     "add_result_height",
     {"O", "X", "-"}},
    {"distance trials",
     {"第一单元", "11:00", "轮次汇总成绩", "第1组"},
     "get_event_startlist_distance",
     "第1轮",
     &TFrmResult::btnSaveResultDistance,
     "plSaveResultDistance",
     "add_result_distance",
     {"15.20", "X", "-"}},
};

// Letters, blanks, signs, full-width digits, a decimal comma and a lower-case code.
const char *const kRefused[] = {"1x.2", "11.2a",     "11 20", " 11.20", "+11.20",
                                "-1.5", "１１.２０", "11,20", "dns",    "DSQ"};

TEST_F(LiveMarks, EverySaveRoadRefusesABadMarkSendsNothingAndKeepsIt) {
    for (const Road &road : kRoads) {
        SCOPED_TRACE(road.name);
        answer(road.read, fake::Answer::rows(kRows));
        form->ResultGrid_VRS->ClearModified();
        click(node(road.path));
        for (const char *mark : kRefused) {
            SCOPED_TRACE(mark);
            edit(road.column, 1, QString::fromUtf8(mark));
            clearRequests();
            (form.get()->*road.save)->click();
            EXPECT_TRUE(server.received().empty());
            EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("第2行（王磊）“") +
                                                 QString::fromUtf8(road.column) + "”的“" +
                                                 QString::fromUtf8(mark) + "”不是有效成绩\r\r"))
                << lastMessage().toStdString();
            EXPECT_EQ(cell(road.column, 1), QString::fromUtf8(mark)) << "the typed mark stays";
            EXPECT_TRUE(form->ResultGrid_VRS->IsModified()) << "still pending: no click drops it";
            EXPECT_TRUE(shown(road.panel));
        }
        for (const char *mark : road.accepted) {
            SCOPED_TRACE(mark);
            edit(road.column, 1, QString::fromUtf8(mark));
            clearRequests();
            const qsizetype shownBefore = dialogs->messages().size();
            (form.get()->*road.save)->click();
            ASSERT_EQ(arranged(road.operation).size(), 1u);
            EXPECT_TRUE(sentRows(road.operation).contains("\"" + QString::fromUtf8(mark) + "\""))
                << sentRows(road.operation).toStdString();
            EXPECT_EQ(dialogs->messages().size(), shownBefore);
        }
    }
}

TEST_F(LiveMarks, TheRefusalNamesEveryBadCellOfTheSave) {
    answer("get_event_resultlist", fake::Answer::rows(kRows));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    edit("成绩", 0, "１０.９５");
    edit("反应时", 0, "0.15s");
    edit("成绩", 1, "11.05");
    clearRequests();
    form->btnSaveResultHeat->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("第1行（张伟）“成绩”的“１０.９５”不是有效成绩\r"
                                            "第1行（张伟）“反应时”的“0.15s”不是有效成绩\r\r") +
                                 kPerformanceHint);
    EXPECT_TRUE(server.received().empty());
}

const char kHeatWithABadMark[] =
    R"([{"rowno":"1","heatno":"2","laneno":"3","athletenames":"张伟","result":"DNS"},)"
    R"({"rowno":"2","heatno":"2","laneno":"4","athletenames":"王磊","result":"1x.2"}])";

// The service holds a mark that a save would refuse (saved before the check, or elsewhere).
TEST_F(LiveMarks, PublicationsWaitWhileTheServiceHoldsABadMark) {
    const QString refusal =
        QStringLiteral("第2行（王磊）“成绩”的“1x.2”不是有效成绩\r\r") + kPerformanceHint;
    answer("get_event_resultlist", fake::Answer::rows(kHeatWithABadMark));
    const struct {
        const char *name;
        QStringList path;
        QAction *TFrmResult::*item;
        const char *publication;
        std::vector<std::string> sent; // the reads a check needs
    } cases[] = {
        {"heat",
         {"第一单元", "09:00", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishResultHeat,
         "publish_event_resultlist",
         {}},
        {"round",
         {"第一单元", "09:00", "轮次汇总成绩"},
         &TFrmResult::mPublishResult,
         "publish_event_resultlist",
         {}},
        {"heat's report",
         {"第一单元", "09:00", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishReportResultlist,
         "publish_game_report",
         {}},
        // The lap grid shows laps: the heat's results are read to be checked.
        {"heat from its laps",
         {"第一单元", "10:30", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishResultHeat,
         "publish_event_resultlist",
         {"get_event_resultlist"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleTreeNode *at = node(c.path);
        click(at);
        const QString text = at->text(0);
        clearRequests();
        (form.get()->*c.item)->trigger();
        std::vector<std::string> sent;
        for (const fake::Received &request : server.received())
            sent.push_back(request.functitle);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(lastMessage(), refusal);
        EXPECT_EQ(at->text(0), text);
    }

    // Once the heat holds good marks only, the publication goes out.
    answer("get_event_resultlist",
           fake::Answer::rows(R"([{"rowno":"1","result":"NM"},{"rowno":"2","result":"10.95"}])"));
    answer("get_schedule_status", fake::Answer::rows(R"([{"resultpublished":"1"}])"));
    const qsizetype shownBefore = dialogs->messages().size();
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第2组"}));
    form->mPublishResultHeat->trigger();
    ASSERT_EQ(arranged("publish_event_resultlist").size(), 1u);
    EXPECT_EQ(arranged("publish_event_resultlist")[0].at("heatno"), "2");
    EXPECT_EQ(dialogs->messages().size(), shownBefore);
}

TEST_F(LiveMarks, AHeatPublicationFromTheLapsWaitsForAFailedCheck) {
    answer("get_event_resultlist", fake::Answer::error(-3, "读取成绩失败"));
    click(node({"第一单元", "10:30", "轮次汇总成绩", "第1组"}));
    clearRequests();
    form->mPublishResultHeat->trigger();
    EXPECT_TRUE(arranged("publish_event_resultlist").empty());
    EXPECT_EQ(lastMessage(), "读取成绩失败");
}

} // namespace
