// Marks on the on-site page: every save of heat, lap, height or distance results holds each mark
// column to its rule, refuses a mark it does not take (naming row, column, value and the
// column's rule, sending nothing and keeping what was typed), and sends what it takes in its
// plain form; a publication of a heat or round waits while the service holds such a mark, or
// while it cannot tell what the service holds.
#include "LiveEntryFixture.h"

#include "PlaceRules.h"
#include "ScheduleTreeView.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace {

using namespace resultstest;
using resultmarks::MarkKind;
using resultmarks::ruleOf;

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
    std::vector<std::string> sentTitles() const {
        std::vector<std::string> sent;
        for (const fake::Received &request : server.received())
            sent.push_back(request.functitle);
        return sent;
    }
};

// Each column a judge types marks into, with the marks its rule takes as typed, refuses, and
// takes in another form (typed, sent).
struct Road {
    const char *name;
    QStringList path;
    const char *read;
    const char *column;
    MarkKind kind;
    const char *noun; // "……不是有效" + noun
    QPushButton *TFrmResult::*save;
    const char *panel;
    const char *operation;
    std::vector<const char *> accepted, refused;
    std::vector<std::pair<const char *, const char *>> normalised;
};

const char kRows[] =
    R"([{"heatno":"1","laneno":"3","athletenames":"张伟"},{"heatno":"1","laneno":"4","athletenames":"王磊"}])";

const QStringList kSprintHeat{"第一单元", "09:00", "轮次汇总成绩", "第1组"};
const QStringList kLapHeat{"第一单元", "10:30", "轮次汇总成绩", "第1组"};
const QStringList kHighJump{"第一单元", "09:30", "轮次汇总成绩", "第1组"};
const QStringList kShotPut{"第一单元", "11:00", "轮次汇总成绩", "第1组"};

const Road kRoads[] = {
    {"heat results",
     kSprintHeat,
     "get_event_resultlist",
     "成绩",
     MarkKind::Time,
     "成绩",
     &TFrmResult::btnSaveResultHeat,
     "plBtnHeatResult",
     "add_result_heat",
     {"11.20", "1:58.34", "2:05:30.1", "DNF", "DNS", "DQ", "NM"},
     {"99:99.99", "1:2:3", "1:5.30", "10.8532", "1x.2", "11 20", "+11.20", "11,20", "DSQ"},
     {{"１１.２０", "11.20"},
      {" dnf ", "DNF"},
      {"10。85", "10.85"},
      {"１：５８．３４", "1:58.34"}}},
    {"reaction times",
     kSprintHeat,
     "get_event_resultlist",
     "反应时",
     MarkKind::ReactionTime,
     "反应时",
     &TFrmResult::btnSaveResultHeat,
     "plBtnHeatResult",
     "add_result_heat",
     {"0.141", "0.1"},
     {"DNF", "1:2:3", "1.2", "0.1415", "0.15s"},
     {{"０.１５２", "0.152"}}},
    {"lap times",
     kLapHeat,
     "get_event_resultlist_lap",
     "成绩",
     MarkKind::Time,
     "成绩",
     &TFrmResult::btnSaveLapResult,
     "plBtnLapResult",
     "add_result_heat_laps",
     {"1:02.5", "DNF"},
     {"1:2:3", "99:99.99", "abc"},
     {{"ｄｎｓ", "DNS"}}},
    {"lap places",
     kLapHeat,
     "get_event_resultlist_lap",
     "名次",
     MarkKind::Place,
     "名次",
     &TFrmResult::btnSaveLapResult,
     "plBtnLapResult",
     "add_result_heat_laps",
     // Beside a row without a place, only a first place stands (see ALapsPlacesRank...).
     {"1"},
     {"abc", "-3", "0", "1.5"},
     {{"１", "1"}}},
    {"height trials",
     kHighJump,
     "get_event_startlist_height",
     "第一次",
     MarkKind::HeightAttempt,
     "成绩",
     &TFrmResult::btnSaveResultHeight,
     "plSaveResultHeight",
     "add_result_height",
     {"O", "X", "-"},
     {"XO", "P", "1.80", "DNS"},
     {{"o", "O"}, {"Ｘ", "X"}}},
    {"distance trials",
     kShotPut,
     "get_event_startlist_distance",
     "第1轮",
     MarkKind::DistanceAttempt,
     "成绩",
     &TFrmResult::btnSaveResultDistance,
     "plSaveResultDistance",
     "add_result_distance",
     {"15.20", "7", "X", "-"},
     {"1:2:3", "15.205", "15,20", "DNS", "O"},
     {{"x", "X"}, {"１５.２", "15.2"}}},
    {"trial winds",
     kShotPut,
     "get_event_startlist_distance",
     "风速1",
     MarkKind::Wind,
     "风速",
     &TFrmResult::btnSaveResultDistance,
     "plSaveResultDistance",
     "add_result_distance",
     {"+1.2", "-0.5", "2"},
     {"1x", "abc", "1.25", "+"},
     {{"＋１.２", "+1.2"}}},
};

// The trial column beside a wind: a wind goes out only with its trial's mark.
const char *companionOf(const Road &road) {
    return road.kind == MarkKind::Wind ? "第1轮" : nullptr;
}

TEST_F(LiveMarks, EverySaveRoadHoldsItsColumnToItsRule) {
    for (const Road &road : kRoads) {
        SCOPED_TRACE(road.name);
        answer(road.read, fake::Answer::rows(kRows));
        form->ResultGrid_VRS->ClearModified();
        click(node(road.path));
        if (const char *trial = companionOf(road))
            edit(trial, 1, "15.20");
        for (const char *mark : road.refused) {
            SCOPED_TRACE(mark);
            edit(road.column, 1, QString::fromUtf8(mark));
            clearRequests();
            (form.get()->*road.save)->click();
            EXPECT_TRUE(server.received().empty());
            EXPECT_EQ(lastMessage(), QStringLiteral("第2行（王磊）“") +
                                         QString::fromUtf8(road.column) + "”的“" +
                                         QString::fromUtf8(mark) + "”不是有效" +
                                         QString::fromUtf8(road.noun) + "\r\r" + ruleOf(road.kind));
            EXPECT_EQ(cell(road.column, 1), QString::fromUtf8(mark)) << "the typed mark stays";
            EXPECT_TRUE(form->ResultGrid_VRS->IsModified()) << "still pending: no click drops it";
            EXPECT_TRUE(shown(road.panel));
        }
        std::vector<std::pair<const char *, const char *>> sent = road.normalised;
        for (const char *mark : road.accepted)
            sent.emplace_back(mark, mark);
        for (const auto &[typed, plain] : sent) {
            SCOPED_TRACE(typed);
            if (const char *trial = companionOf(road))
                edit(trial, 1, "15.20");
            edit(road.column, 1, QString::fromUtf8(typed));
            clearRequests();
            const qsizetype shownBefore = dialogs->messages().size();
            (form.get()->*road.save)->click();
            ASSERT_EQ(arranged(road.operation).size(), 1u);
            EXPECT_TRUE(sentRows(road.operation).contains("\"" + QString::fromUtf8(plain) + "\""))
                << sentRows(road.operation).toStdString();
            if (QString::fromUtf8(typed) != QString::fromUtf8(plain)) {
                EXPECT_FALSE(
                    sentRows(road.operation).contains("\"" + QString::fromUtf8(typed) + "\""));
            }
            EXPECT_EQ(dialogs->messages().size(), shownBefore);
        }
    }
}

TEST_F(LiveMarks, TheRefusalNamesEveryBadCellOfTheSave) {
    answer("get_event_resultlist", fake::Answer::rows(kRows));
    click(node(kSprintHeat));
    edit("成绩", 0, "１:２:３");
    edit("反应时", 0, "DNF");
    edit("成绩", 1, "１１.０５");
    clearRequests();
    form->btnSaveResultHeat->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("第1行（张伟）“成绩”的“１:２:３”不是有效成绩\r"
                                            "第1行（张伟）“反应时”的“DNF”不是有效反应时\r\r") +
                                 ruleOf(MarkKind::Time) + u'\r' + ruleOf(MarkKind::ReactionTime));
    EXPECT_TRUE(server.received().empty());
}

// A field event's result is a distance or height, whatever grid shows it; a time is refused.
TEST_F(LiveMarks, AFieldEventsRoundHoldsItsResultsToMetres) {
    answer("get_event_resultlist",
           fake::Answer::rows(R"([{"scheduleid":"105","rowno":"1","athletenames":"张伟",)"
                              R"("result":"1:12.50"}])"));
    answer("get_event_startlist",
           fake::Answer::rows(R"([{"scheduleid":"105","athletenames":"张伟"}])"));
    click(node({"第一单元", "11:00", "轮次汇总成绩"}));
    clearRequests();
    form->mPublishResult->trigger();
    EXPECT_TRUE(arranged("publish_event_resultlist").empty());
    EXPECT_EQ(lastMessage(), QStringLiteral("第1行（张伟）“成绩”的“1:12.50”不是有效成绩\r\r") +
                                 ruleOf(MarkKind::Distance));
}

// The service keeps no empty place: a lap saved without one comes back with 0. The grid shows
// it as the empty place it is, so the row saves again, and goes with the place an empty cell
// sends.
TEST_F(LiveMarks, ALapPlaceGivenBackAsZeroIsNoPlaceAndItsRowSavesAgain) {
    answer("get_event_resultlist_lap",
           fake::Answer::rows(R"([{"heatno":"1","laneno":"1","athletenames":"周敏","place":""},)"
                              R"({"heatno":"1","laneno":"2","athletenames":"吴婷","place":""}])"));
    click(node(kLapHeat));
    answer("get_event_resultlist_lap",
           fake::Answer::rows(R"([{"heatno":"1","laneno":"1","athletenames":"周敏","place":""},)"
                              R"({"heatno":"1","laneno":"2","athletenames":"吴婷",)"
                              R"("result":"16.07","place":"0"}])"));
    edit("成绩", 1, "16.07");
    clearRequests();
    form->btnSaveLapResult->click();
    EXPECT_EQ(sentRows("add_result_heat_laps"),
              R"([{"rowno":"1","laneno":"2","result":"16.07","place":"0"}])");
    EXPECT_EQ(cell("成绩", 1), "16.07") << "reloaded";
    EXPECT_EQ(cell("名次", 1), "") << "the service's 0 is no place";

    edit("成绩", 1, "16.10");
    edit("成绩", 0, "15.95");
    edit("名次", 0, "1");
    clearRequests();
    form->btnSaveLapResult->click();
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(sentRows("add_result_heat_laps"),
              R"([{"rowno":"1","laneno":"1","result":"15.95","place":"1"},)"
              R"({"rowno":"2","laneno":"2","result":"16.10","place":"0"}])");

    // A 0 the judge types is no place of 1 or more.
    edit("名次", 1, "0");
    clearRequests();
    form->btnSaveLapResult->click();
    EXPECT_TRUE(arranged("add_result_heat_laps").empty());
    EXPECT_EQ(lastMessage(),
              QStringLiteral("第2行（吴婷）“名次”的“0”不是有效名次\r\r") + ruleOf(MarkKind::Place));
}

// A lap's places rank its athletes with those of the rows the save does not send: they run from
// 1 with a gap only after a tie, and a code has none. A refusal names the row, sends nothing and
// keeps what was typed; the places that rank go out.
TEST_F(LiveMarks, ALapsPlacesRankItsAthletesWithTheRowsBesideThem) {
    const char kLap[] =
        R"([{"rowno":"1","heatno":"1","laneno":"1","athletenames":"周敏","result":"","place":""},)"
        R"({"rowno":"2","heatno":"1","laneno":"2","athletenames":"吴婷","result":"","place":""},)"
        R"({"rowno":"3","heatno":"1","laneno":"3","athletenames":"陈静","result":"16.20",)"
        R"("place":"2"}])";
    const struct {
        const char *places[2], *results[2]; // typed in the first two rows
        const char *refused;                // the refusal's lines; none: saved
    } cases[] = {
        {{"1", "4"}, {"15.90", "16.40"}, "第2行（吴婷）“名次”的“4”不是有效名次：应为3"},
        {{"1", "1"}, {"15.90", "15.90"}, "第3行（陈静）“名次”的“2”不是有效名次：应为3"},
        {{"1", "3"}, {"15.90", "DNF"}, "第2行（吴婷）“名次”的“3”不是有效名次：成绩为DNF，没有名次"},
        {{"2", "3"},
         {"16.20", "16.40"},
         "第1行（周敏）“名次”的“2”不是有效名次：应为1\r第2行（吴婷）“名次”的“3”不是有效名次：应为"
         "4"},
        {{"1", "3"}, {"15.90", "16.40"}, nullptr},
        {{"1", "2"}, {"15.90", "16.20"}, nullptr}, // a tie on 2, nothing after it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.places[1]);
        answer("get_event_resultlist_lap", fake::Answer::rows(kLap));
        form->ResultGrid_VRS->ClearModified();
        click(node(kLapHeat));
        for (int row = 0; row < 2; ++row) {
            edit("成绩", row, QString::fromUtf8(c.results[row]));
            edit("名次", row, QString::fromUtf8(c.places[row]));
        }
        clearRequests();
        form->btnSaveLapResult->click();
        if (c.refused) {
            EXPECT_TRUE(server.received().empty());
            EXPECT_EQ(lastMessage(), QString::fromUtf8(c.refused) + "\r\r" +
                                         QString::fromUtf16(results::kPlaceOrderRule));
            EXPECT_EQ(cell("名次", 1), QString::fromUtf8(c.places[1])) << "what was typed stays";
            EXPECT_TRUE(form->ResultGrid_VRS->IsModified());
            EXPECT_TRUE(shown("plBtnLapResult"));
            continue;
        }
        EXPECT_EQ(sentRows("add_result_heat_laps"),
                  QStringLiteral(R"([{"rowno":"1","laneno":"1","result":"%1","place":"%2"},)"
                                 R"({"rowno":"2","laneno":"2","result":"%3","place":"%4"}])")
                      .arg(QString::fromUtf8(c.results[0]), QString::fromUtf8(c.places[0]),
                           QString::fromUtf8(c.results[1]), QString::fromUtf8(c.places[1])));
    }
}

// Every place column of the on-site grids shows the service's 0 as no place, and keeps a place.
TEST_F(LiveMarks, EveryGridShowsAPlaceGivenBackAsZeroEmpty) {
    const char kPlaces[] = R"([{"rowno":"1","athletenames":"张伟","heatplace":"0","place":"0"},)"
                           R"({"rowno":"2","athletenames":"王磊","heatplace":"2","place":"3"}])";
    const struct {
        const char *name;
        QStringList path;
        const char *read;
        QAction *TFrmResult::*item;                                 // a view the node's menu shows
        std::vector<std::pair<const char *, const char *>> columns; // title, second row's place
    } cases[] = {
        {"heat results", kSprintHeat, "get_event_resultlist", nullptr, {{"名次", "2"}}},
        {"round results",
         {"第一单元", "09:00", "轮次汇总成绩"},
         "get_event_resultlist",
         nullptr,
         {{"小组名次", "2"}, {"综合名次", "3"}}},
        {"laps", kLapHeat, "get_event_resultlist_lap", nullptr, {{"名次", "3"}}},
        {"ranks",
         {"第一单元", "09:30", "小项名次"},
         "get_event_ranklist",
         nullptr,
         {{"名次", "3"}}},
        {"combined event",
         {"第二单元", "14:00", "轮次汇总成绩"},
         "get_allround_resultlist",
         &TFrmResult::mResultListAllround,
         {{"名次", "3"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.read, fake::Answer::rows(kPlaces));
        click(node(c.path));
        if (c.item)
            (form.get()->*c.item)->trigger();
        ASSERT_EQ(form->ResultGrid_VRS->GetRowCount(), 2);
        for (const auto &[title, place] : c.columns) {
            EXPECT_EQ(cell(title, 0), "") << title;
            EXPECT_EQ(cell(title, 1), QString::fromUtf8(place)) << title;
        }
    }
}

// The trials of a height follow the event's rules when they are saved: nothing after an O (o as
// typed too) or a - at the same height, nothing for an athlete out after three failures in a
// row, those of the heights below counted (X at 1.55 and XX at 1.60 is out, as XXX at 1.60 is).
TEST_F(LiveMarks, HeightTrialsFollowTheEventsRulesOnTheirSave) {
    const auto athletes = [](const char *heightNo, const char *height,
                             std::initializer_list<const char *> trials) {
        const char *const names[] = {"周敏", "吴婷", "陈静", "钱丽"};
        QStringList rows;
        int i = 0;
        for (const char *three : trials) {
            const QStringList t = QString::fromUtf8(three).split(u',');
            rows << QStringLiteral(R"({"heatno":"1","laneno":"%1","athletenames":"%2",)"
                                   R"("heightno":"%3","height":"%4","trial1":"%5",)"
                                   R"("trial2":"%6","trial3":"%7"})")
                        .arg(i + 1)
                        .arg(QString::fromUtf8(names[i]), QString::fromUtf8(heightNo),
                             QString::fromUtf8(height), t[0], t[1], t[2]);
            ++i;
        }
        return fake::Answer::rows(("[" + rows.join(u',') + "]").toStdString());
    };
    answer("get_event_startlist_height", athletes("3", "1.65", {",,", ",,", ",,", ",,"}));
    answerWhen("get_event_startlist_height", "heightno", "1",
               athletes("1", "1.55", {"O,,", "X,O,", "X,,", "O,,"}));
    answerWhen("get_event_startlist_height", "heightno", "2",
               athletes("2", "1.60", {"O,,", "X,X,X", "X,X,", "X,O,"}));
    click(node(kHighJump));
    ASSERT_EQ(form->NodeTrialNo, 3);
    edit("第一次", 0, "-");
    edit("第二次", 0, "X");
    edit("第三次", 0, "X");
    edit("第一次", 1, "O");
    edit("第一次", 2, "x");
    edit("第一次", 3, "o");
    edit("第二次", 3, "X");
    clearRequests();
    form->btnSaveResultHeight->click();
    EXPECT_EQ(sentTitles(), (std::vector<std::string>{"get_event_startlist_height",
                                                      "get_event_startlist_height"}))
        << "the heights below are read, nothing is saved";
    EXPECT_EQ(lastMessage(), QStringLiteral("第1行（周敏）“第二次”的“X”不是有效成绩\r"
                                            "第1行（周敏）“第三次”的“X”不是有效成绩\r"
                                            "第2行（吴婷）“第一次”的“O”不是有效成绩\r"
                                            "第3行（陈静）“第一次”的“x”不是有效成绩\r"
                                            "第4行（钱丽）“第二次”的“X”不是有效成绩\r\r") +
                                 ruleOf(MarkKind::HeightAfterPass) + u'\r' +
                                 ruleOf(MarkKind::HeightAfterOut) + u'\r' +
                                 ruleOf(MarkKind::HeightAfterClear));
    EXPECT_EQ(cell("第二次", 0), "X") << "what was typed stays";
    EXPECT_TRUE(shown("plSaveResultHeight"));

    edit("第二次", 0, "");
    edit("第三次", 0, "");
    edit("第一次", 1, "");
    edit("第一次", 2, "");
    edit("第二次", 3, "");
    clearRequests();
    form->btnSaveResultHeight->click();
    EXPECT_EQ(sentRows("add_result_height"),
              R"([{"rowno":"1","laneno":"1","trialno":"1","result":"-"},)"
              R"({"rowno":"2","laneno":"4","trialno":"1","result":"O"}])");

    // Without the heights below the rules cannot be told: nothing is saved.
    answerWhen("get_event_startlist_height", "heightno", "2",
               fake::Answer::error(-3, "读取高度失败"));
    edit("第一次", 0, "O");
    clearRequests();
    form->btnSaveResultHeight->click();
    EXPECT_TRUE(arranged("add_result_height").empty());
    EXPECT_EQ(lastMessage(), "读取高度失败");
    EXPECT_TRUE(form->ResultGrid_VRS->IsModified());
}

// The bars of a heat of 周敏, 吴婷 and 陈静, each athlete's three trials "a,b,c" at each bar.
fake::Answer bar(int heightNo, const char *height, std::initializer_list<const char *> trials) {
    const char *const names[] = {"周敏", "吴婷", "陈静"};
    QStringList rows;
    int i = 0;
    for (const char *three : trials) {
        const QStringList t = QString::fromUtf8(three).split(u',');
        rows << QStringLiteral(R"({"heatno":"1","laneno":"%1","athletenames":"%2",)"
                               R"("heightno":"%3","height":"%4","trial1":"%5","trial2":"%6",)"
                               R"("trial3":"%7","allowcount":"3","remark":""})")
                    .arg(i + 1)
                    .arg(QString::fromUtf8(names[i]))
                    .arg(heightNo)
                    .arg(QString::fromUtf8(height), t[0], t[1], t[2]);
        ++i;
    }
    return fake::Answer::rows(("[" + rows.join(u',') + "]").toStdString());
}

const char kJumpOffRule[] = "横杆只在第一名的决名次赛中降低：并列第一名的运动员在当前高度全部失败，"
                            "其他运动员均已淘汰（";

// A bar at or below the current one opens only for a jump-off for first place: the athletes
// tied for first after the countback have all failed at the current bar and every other athlete
// is out. Otherwise the refusal says why and nothing is opened.
TEST_F(LiveMarks, ALowerBarOpensOnlyForAJumpOffForFirstPlace) {
    const struct {
        const char *name;
        std::initializer_list<const char *> at160, at165;
        const char *why; // none: the jump-off's bar opens
    } cases[] = {
        {"tied, all failed, the other out",
         {"O,,", "O,,", "X,X,X"},
         {"X,X,X", "X,X,X", ",,"},
         nullptr},
        {"no tie after the countback",
         {"O,,", "X,O,", "X,X,X"},
         {"X,X,X", "X,X,X", ",,"},
         "本组没有并列第一名"},
        {"one of the tied has a trial left",
         {"O,,", "O,,", "X,X,X"},
         {"X,X,X", "X,X,", ",,"},
         "并列第一名的吴婷在当前高度尚未失败"},
        {"one of them cleared: no tie any more",
         {"O,,", "O,,", "X,X,X"},
         {"X,X,X", "X,O,", ",,"},
         "本组没有并列第一名"},
        {"another still in", {"O,,", "O,,", "X,O,"}, {"X,X,X", "X,X,X", "-,,"}, "陈静仍在比赛中"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answer("get_event_startlist_height", bar(2, "1.65", c.at165));
        answerWhen("get_event_startlist_height", "heightno", "1", bar(1, "1.60", c.at160));
        form->ResultGrid_VRS->ClearModified();
        click(node(kHighJump));
        ASSERT_EQ(form->NodeTrialNo, 2);
        form->edtNewHeight->setText("1.63");
        clearRequests();
        const qsizetype before = dialogs->messages().size();
        form->btnHeightNew->click();
        if (!c.why) {
            EXPECT_EQ(dialogs->messages().size(), before);
            ASSERT_EQ(arranged("create_result_height").size(), 1u);
            EXPECT_EQ(arranged("create_result_height")[0].at("height"), "1.63");
            continue;
        }
        EXPECT_TRUE(arranged("create_result_height").empty());
        EXPECT_EQ(lastMessage(), QStringLiteral("“新高度”的“1.63”不是有效高度\r\r新高度须高于本组"
                                                "当前高度1.65\r") +
                                     kJumpOffRule + c.why + "）");
    }
}

// At a jump-off's bar only the athletes tied for first jump, once each; the grid says so before
// a trial is typed, and an athlete out in the main competition is marked out at every bar after.
// After a bar that all of them failed the bar goes down again.
TEST_F(LiveMarks, AJumpOffsBarIsJumpedOnceByTheTiedAlone) {
    answerWhen("get_event_startlist_height", "heightno", "1",
               bar(1, "1.60", {"O,,", "O,,", "X,X,X"}));
    answerWhen("get_event_startlist_height", "heightno", "2",
               bar(2, "1.65", {"X,X,X", "X,X,X", ",,"}));
    answer("get_event_startlist_height", bar(3, "1.63", {",,", ",,", ",,"}));
    const auto standings = [this] {
        QStringList shown;
        for (int row = 0; row < 3; ++row)
            shown << cell("允许", row) + u'|' + cell("备注", row);
        return shown;
    };
    click(node(kHighJump));
    ASSERT_EQ(form->NodeTrialNo, 3);
    EXPECT_EQ(standings(), QStringList({"1|决名次赛", "1|决名次赛", "0|未参加决名次赛"}));
    edit("第一次", 0, "X");
    edit("第二次", 0, "X");
    edit("第一次", 2, "O");
    clearRequests();
    form->btnSaveResultHeight->click();
    EXPECT_TRUE(arranged("add_result_height").empty());
    EXPECT_EQ(lastMessage(), QStringLiteral("第1行（周敏）“第二次”的“X”不是有效成绩\r"
                                            "第3行（陈静）“第一次”的“O”不是有效成绩\r\r") +
                                 ruleOf(MarkKind::HeightJumpOffOnce) + u'\r' +
                                 ruleOf(MarkKind::HeightNotInJumpOff));
    edit("第二次", 0, "");
    edit("第一次", 2, "");
    edit("第一次", 1, "X");
    clearRequests();
    form->btnSaveResultHeight->click();
    EXPECT_EQ(sentRows("add_result_height"),
              R"([{"rowno":"1","laneno":"1","trialno":"1","result":"X"},)"
              R"({"rowno":"2","laneno":"2","trialno":"1","result":"X"}])");

    // Both failed the jump-off's bar: it goes down again.
    answer("get_event_startlist_height", bar(3, "1.63", {"X,,", "X,,", ",,"}));
    form->edtNewHeight->setText("1.61");
    clearRequests();
    form->btnHeightNew->click();
    ASSERT_EQ(arranged("create_result_height").size(), 1u);
    EXPECT_EQ(arranged("create_result_height")[0].at("height"), "1.61");

    // In the main competition an athlete out is marked out at the bars after.
    answer("get_event_startlist_height", bar(2, "1.65", {",,", ",,", ",,"}));
    click(node(kSprintHeat));
    click(node(kHighJump));
    ASSERT_EQ(form->NodeTrialNo, 2);
    EXPECT_EQ(standings(), QStringList({"3|", "3|", "0|已淘汰"}));
}

// A new bar height is above the heat's current one, whatever height the grid shows.
TEST_F(LiveMarks, ANewBarHeightIsAboveTheCurrentOne) {
    answer("get_event_startlist_height",
           fake::Answer::rows(R"([{"laneno":"1","heightno":"3","height":"1.6"}])"));
    answerWhen("get_event_startlist_height", "heightno", "2",
               fake::Answer::rows(R"([{"laneno":"1","heightno":"2","height":"1.55"}])"));
    click(node(kHighJump));
    form->btnLastHeightNo->click();
    ASSERT_EQ(form->NodeTrialNo, 2);
    for (const char *typed : {"1.5", "1.60", "1.6"}) {
        SCOPED_TRACE(typed);
        form->edtNewHeight->setText(QString::fromUtf8(typed));
        clearRequests();
        form->btnHeightNew->click();
        EXPECT_TRUE(arranged("create_result_height").empty());
        EXPECT_EQ(lastMessage(), QStringLiteral("“新高度”的“") + QString::fromUtf8(typed) +
                                     "”不是有效高度\r\r新高度须高于本组当前高度1.6\r" +
                                     kJumpOffRule + "本组没有并列第一名）");
        EXPECT_EQ(form->NodeTrialNo, 2) << "the grid stays on its height";
    }
    form->edtNewHeight->setText("1.65");
    clearRequests();
    form->btnHeightNew->click();
    ASSERT_EQ(arranged("create_result_height").size(), 1u);
    EXPECT_EQ(arranged("create_result_height")[0].at("height"), "1.65");

    // Without the current height nothing is opened.
    answer("get_event_startlist_height", fake::Answer::error(-3, "读取高度失败"));
    clearRequests();
    form->btnHeightNew->click();
    EXPECT_TRUE(arranged("create_result_height").empty());
    EXPECT_EQ(lastMessage(), "读取高度失败");
}

// Two athletes of heat 2 of a schedule item, one with a mark no save takes.
std::string heatWithABadMark(const char *scheduleId) {
    const std::string id = scheduleId;
    return R"([{"scheduleid":")" + id +
           R"(","rowno":"1","heatno":"2","laneno":"3","athletenames":"张伟","result":"DNS",)"
           R"("reactiontime":""},{"scheduleid":")" +
           id +
           R"(","rowno":"2","heatno":"2","laneno":"4","athletenames":"王磊","result":"1x.2",)"
           R"("reactiontime":""}])";
}

// The athletes of heatWithABadMark().
std::string heatStartList(const char *scheduleId) {
    const auto athlete = [scheduleId](const char *name) {
        return R"({"scheduleid":")" + std::string(scheduleId) +
               R"(","heatno":"2","athletenames":")" + name + R"("})";
    };
    return "[" + athlete("张伟") + "," + athlete("王磊") + "]";
}

// The service holds a mark that a save would refuse (saved before the check, or elsewhere).
TEST_F(LiveMarks, PublicationsWaitWhileTheServiceHoldsABadMark) {
    const QString refusal =
        QStringLiteral("第2行（王磊）“成绩”的“1x.2”不是有效成绩\r\r") + ruleOf(MarkKind::Time);
    const struct {
        const char *name;
        QStringList path;
        QAction *TFrmResult::*item;
        const char *scheduleId;
    } cases[] = {
        {"heat",
         {"第一单元", "09:00", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishResultHeat,
         "101"},
        {"round", {"第一单元", "09:00", "轮次汇总成绩"}, &TFrmResult::mPublishResult, "101"},
        {"heat's report",
         {"第一单元", "09:00", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishReportResultlist,
         "101"},
        // The lap grid shows laps: the heat's results are read to be checked.
        {"heat from its laps",
         {"第一单元", "10:30", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishResultHeat,
         "104"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answer("get_event_resultlist", fake::Answer::rows(heatWithABadMark(c.scheduleId)));
        answer("get_event_startlist", fake::Answer::rows(heatStartList(c.scheduleId)));
        ScheduleTreeNode *at = node(c.path);
        click(at);
        const QString text = at->text(0);
        clearRequests();
        (form.get()->*c.item)->trigger();
        // What the service holds now is checked, whatever the grid shows.
        EXPECT_EQ(sentTitles(),
                  std::vector<std::string>({"get_event_resultlist", "get_event_startlist"}));
        EXPECT_EQ(lastMessage(), refusal);
        EXPECT_EQ(at->text(0), text);
    }

    // Once the heat holds good marks only, the publication goes out.
    answer("get_event_resultlist",
           fake::Answer::rows(R"([{"scheduleid":"101","heatno":"2","rowno":"1","result":"NM",)"
                              R"("athletenames":"张伟","reactiontime":""},{"scheduleid":"101",)"
                              R"("heatno":"2","rowno":"2","athletenames":"王磊","result":"10.95",)"
                              R"("reactiontime":"0.152"}])"));
    answer("get_event_startlist", fake::Answer::rows(heatStartList("101")));
    answer("get_schedule_status",
           fake::Answer::rows(R"([{"resultpublished":"1","eventdistance":"100","wind":"+0.2"}])"));
    const qsizetype shownBefore = dialogs->messages().size();
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第2组"}));
    form->mPublishResultHeat->trigger();
    ASSERT_EQ(arranged("publish_event_resultlist").size(), 1u);
    EXPECT_EQ(arranged("publish_event_resultlist")[0].at("heatno"), "2");
    EXPECT_EQ(dialogs->messages().size(), shownBefore);
}

// A heat whose grid came back empty is no read of its results: the service is asked, and a bad
// mark it holds keeps the publication back.
TEST_F(LiveMarks, AHeatWhoseGridCameBackEmptyIsCheckedAtTheService) {
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第2组"}));
    ASSERT_EQ(form->ResultGrid_VRS->GetRowCount(), 0);
    answer("get_event_resultlist", fake::Answer::rows(heatWithABadMark("101")));
    answer("get_event_startlist", fake::Answer::rows(heatStartList("101")));
    for (QAction *TFrmResult::*item :
         {&TFrmResult::mPublishResultHeat, &TFrmResult::mPublishReportResultlist}) {
        clearRequests();
        (form.get()->*item)->trigger();
        EXPECT_EQ(sentTitles(),
                  std::vector<std::string>({"get_event_resultlist", "get_event_startlist"}));
        EXPECT_EQ(lastMessage(), QStringLiteral("第2行（王磊）“成绩”的“1x.2”不是有效成绩\r\r") +
                                     ruleOf(MarkKind::Time));
    }
}

// A read that answers no rows while the start list has athletes tells nothing of what would be
// published: it waits as a failed read does. Without athletes the service decides.
TEST_F(LiveMarks, AnEmptyReadWaitsWhileTheHeatOrRoundHasAthletes) {
    const struct {
        const char *name;
        QStringList path;
        QAction *TFrmResult::*item;
        const char *scheduleId;
        const char *heatNo;
        const char *message;
    } cases[] = {
        {"heat from its laps",
         {"第一单元", "10:30", "轮次汇总成绩", "第2组"},
         &TFrmResult::mPublishResultHeat,
         "104",
         "2",
         "未能读取本组成绩，成绩检查前不能发布，请稍后重试！"},
        {"round",
         {"第一单元", "09:00", "轮次汇总成绩"},
         &TFrmResult::mPublishResult,
         "101",
         "0",
         "未能读取本轮成绩，成绩检查前不能发布，请稍后重试！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const fake::Answer &empty : {fake::Answer::rows("[]"), [] {
                                              fake::Answer none = fake::Answer::rows("");
                                              none.dataJson.clear(); // no list at all
                                              return none;
                                          }()}) {
            answer("get_event_resultlist", empty);
            answer("get_event_startlist", fake::Answer::rows(heatStartList(c.scheduleId)));
            click(node(c.path));
            clearRequests();
            const qsizetype shownBefore = dialogs->messages().size();
            (form.get()->*c.item)->trigger();
            EXPECT_TRUE(arranged("publish_event_resultlist").empty());
            ASSERT_EQ(arranged("get_event_startlist").size(), 1u);
            EXPECT_EQ(arranged("get_event_startlist")[0].at("heatno"), c.heatNo);
            EXPECT_EQ(dialogs->messages().mid(shownBefore),
                      QStringList({QString::fromUtf8(c.message)}));
        }

        // The start list read fails: its error, and no publication.
        answer("get_event_startlist", fake::Answer::error(-3, "读取秩序单失败"));
        clearRequests();
        (form.get()->*c.item)->trigger();
        EXPECT_TRUE(arranged("publish_event_resultlist").empty());
        EXPECT_EQ(lastMessage(), "读取秩序单失败");

        // Nobody in the start list: nothing to check, the publication goes out.
        answer("get_event_startlist", fake::Answer::rows("[]"));
        clearRequests();
        (form.get()->*c.item)->trigger();
        EXPECT_EQ(arranged("publish_event_resultlist").size(), 1u);
    }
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
