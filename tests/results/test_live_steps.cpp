// The steps within a heat's trial views: lap marks, bar heights and distance trial groups.
#include "LiveEntryFixture.h"

#include "shared/ResultMarks.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace resultstest;

const char kUnsaved[] = "请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。";

class LiveSteps : public LiveEntryFixture {
protected:
    // The values the service was asked for, in order.
    QStringList asked(const std::string &functitle, const char *key) const {
        QStringList values;
        for (const auto &body : arranged(functitle))
            values << body.at(QString::fromLatin1(key));
        return values;
    }
    bool editable(const char *title) const {
        const QAbstractItemModel *model = form->ResultGrid_VRS->myStringGrid->model();
        const int column = form->ResultGrid_VRS->FindColumn(QString::fromUtf8(title));
        return column >= 0 && (model->flags(model->index(0, column)) & Qt::ItemIsEditable);
    }
};

TEST_F(LiveSteps, LapMarksStepOnRestartAfterTheLastAndGoBackAfterAFailure) {
    answer("get_event_resultlist_lap", fake::Answer::rows(R"([{"heatno":"1","laneno":"2"}])"));
    click(node({"第一单元", "10:30", "轮次汇总成绩", "第1组"}));
    EXPECT_EQ(form->NodeLapNo, 0);
    clearRequests();
    form->btnNextLapNo->click();
    EXPECT_EQ(form->NodeLapNo, 50);
    EXPECT_EQ(gridTitle(), "男子甲组800米-决赛-小项小组分段成绩-第1组，共1行");

    // Past the last lap the service answers -199: the view starts again at mark 0.
    answerWhen("get_event_resultlist_lap", "lapno", "100",
               fake::Answer::error(-199, "已是最后一个分段！"));
    form->btnNextLapNo->click();
    EXPECT_EQ(form->NodeLapNo, 0);
    EXPECT_EQ(gridTitle(), "男子甲组800米-决赛-小项小组分段成绩-第1组，共1行");

    // Any other failure keeps the mark that was shown.
    answerWhen("get_event_resultlist_lap", "lapno", "50", fake::Answer::error(-2, "读取超时"));
    form->btnNextLapNo->click();
    EXPECT_EQ(form->NodeLapNo, 0);
    EXPECT_EQ(gridTitle(), "男子甲组800米-决赛-小项小组分段成绩-第1组-读取数据失败-读取超时");
    EXPECT_EQ(asked("get_event_resultlist_lap", "lapno"), QStringList({"50", "100", "0", "50"}));
}

TEST_F(LiveSteps, PendingEditsHoldTheLapStepWithTheNodeClicksMessage) {
    answer("get_event_resultlist_lap", fake::Answer::rows(R"([{"heatno":"1","laneno":"2"}])"));
    click(node({"第一单元", "10:30", "轮次汇总成绩", "第1组"}));
    edit("成绩", 0, "2:05.1");
    clearRequests();
    form->btnNextLapNo->click();
    EXPECT_EQ(dialogs->messages(), QStringList({kUnsaved}));
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(form->NodeLapNo, 0);
}

TEST_F(LiveSteps, BarHeightsAreOpenedSteppedAndUndoneOnAFailedFetch) {
    answer("get_event_startlist_height",
           fake::Answer::rows(R"([{"laneno":"1","heightno":"3","height":"1.60"}])"));
    click(node({"第一单元", "09:30", "轮次汇总成绩", "第1组"}));
    EXPECT_EQ(form->NodeTrialNo, 3);
    EXPECT_EQ(gridTitle(), "女子甲组跳高-决赛-试跳成绩-第1组-当前高度:1.60，共1行");

    // A new height typed with a comma reaches the service as its shortest decimal.
    form->edtNewHeight->setText(" 1,85 ");
    clearRequests();
    form->btnHeightNew->click();
    ASSERT_EQ(arranged("create_result_height").size(), 1u);
    EXPECT_EQ(arranged("create_result_height")[0].at("height"), "1.85");
    // The current height is read to be checked, then shown again once the new one is open, with
    // the bars below it, which tell who is out.
    EXPECT_EQ(asked("get_event_startlist_height", "heightno"), QStringList({"-1", "-1", "1", "2"}));
    for (const char *typed : {"1米85", "1.855", "-1.8"}) {
        form->edtNewHeight->setText(QString::fromUtf8(typed));
        clearRequests();
        form->btnHeightNew->click();
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(),
                  QStringLiteral("“新高度”的“") + QString::fromUtf8(typed) + "”不是有效高度\r\r" +
                      resultmarks::ruleOf(resultmarks::MarkKind::BarHeight));
        EXPECT_TRUE(server.received().empty());
    }

    answerWhen("get_event_startlist_height", "heightno", "2",
               fake::Answer::error(-3, "该高度轮次不存在！"));
    answerWhen("get_event_startlist_height", "heightno", "4",
               fake::Answer::rows(R"([{"laneno":"1","heightno":"4","height":"1.85"}])"));
    form->btnLastHeightNo->click();
    EXPECT_EQ(form->NodeTrialNo, 3) << "the failed step is undone";
    EXPECT_TRUE(gridTitle().endsWith("-读取数据失败-该高度轮次不存在！"));
    form->btnNextHeightNo->click();
    EXPECT_EQ(form->NodeTrialNo, 4);
    EXPECT_DOUBLE_EQ(form->NodeHeight, 1.85);
    // Bar 4 is shown as read when a bar below it cannot be read.
    EXPECT_EQ(asked("get_event_startlist_height", "heightno"), QStringList({"2", "4", "1", "2"}));

    // Pending edits hold the steps and a new height.
    edit("第一次", 0, "O");
    clearRequests();
    form->btnLastHeightNo->click();
    form->edtNewHeight->setText("1.90");
    form->btnHeightNew->click();
    EXPECT_EQ(dialogs->messages().mid(3), QStringList({kUnsaved, kUnsaved}));
    EXPECT_TRUE(server.received().empty());
}

TEST_F(LiveSteps, DistanceGroupsCycleWithTheirOwnEditableTrials) {
    answer("get_event_startlist_distance", fake::Answer::rows(R"([{"laneno":"1"}])"));
    click(node({"第一单元", "11:00", "轮次汇总成绩", "第1组"}));
    EXPECT_EQ(gridTitle(), "男子甲组铅球-决赛-轮次成绩-第1组-当前轮次（前3轮），共1行");
    clearRequests();
    form->btnDistanceNext->click();
    EXPECT_EQ(gridTitle(), "男子甲组铅球-决赛-轮次成绩-第1组-当前轮次（第4-5轮），共1行");
    EXPECT_TRUE(editable("第5轮"));
    EXPECT_FALSE(editable("第6轮"));
    form->btnDistanceNext->click();
    EXPECT_EQ(gridTitle(), "男子甲组铅球-决赛-轮次成绩-第1组-当前轮次（第6轮），共1行");
    EXPECT_TRUE(editable("第6轮"));
    EXPECT_FALSE(editable("第4轮"));
    form->btnDistanceNext->click();
    EXPECT_EQ(gridTitle(), "男子甲组铅球-决赛-轮次成绩-第1组-当前轮次（前3轮），共1行");
    EXPECT_EQ(asked("get_event_startlist_distance", "trialround"), QStringList({"2", "3", "1"}));

    edit("第1轮", 0, "15.20");
    clearRequests();
    form->btnDistanceNext->click();
    EXPECT_EQ(dialogs->messages(), QStringList({kUnsaved}));
    EXPECT_EQ(form->NodeTrialNo, 1);
    EXPECT_TRUE(server.received().empty());
}

} // namespace
