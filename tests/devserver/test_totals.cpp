// The "total" effect in-process: places by marks within heats and over a round, the best of a
// field event's trials, the counts and best height of a height event's bars, and its refusals;
// and the demo's on-site saves and round confirmation, which total what the judge saved.
#include "DemoSet.h"
#include "FixtureFolder.h"
#include "Totals.h"
#include "WireCodec.h"

#include <rapidjson/document.h>

#include <map>

namespace {

// Two heats of a 100 m and one lane of another event, which no total of the first touches.
constexpr const char *kLanes = R"({"tables":{"lanes":[
    {"id":"1","event":"1","heatno":"1","lane":"1","result":"10.95","heatplace":"","place":""},
    {"id":"2","event":"1","heatno":"1","lane":"2","result":"DQ","heatplace":"1","place":"1"},
    {"id":"3","event":"1","heatno":"1","lane":"3","result":"1:05.3","heatplace":"","place":""},
    {"id":"4","event":"1","heatno":"1","lane":"4","result":"","heatplace":"4","place":"4"},
    {"id":"5","event":"1","heatno":"2","lane":"1","result":"08.95","heatplace":"","place":""},
    {"id":"6","event":"1","heatno":"2","lane":"2","result":"9.58","heatplace":"","place":""},
    {"id":"7","event":"1","heatno":"2","lane":"3","result":"10.950","heatplace":"","place":""},
    {"id":"8","event":"2","heatno":"1","lane":"1","result":"11.00","heatplace":"","place":""}],
  "jumps":[
    {"id":"1","event":"3","lane":"1","result":"","t1":"6.10","t2":"X","t3":"6.42","place":""},
    {"id":"2","event":"3","lane":"2","result":"","t1":"X","t2":"-","t3":"X","place":""},
    {"id":"3","event":"3","lane":"3","result":"DNS","t1":"","t2":"","t3":"","place":""},
    {"id":"4","event":"3","lane":"4","result":"","t1":"6.42","t2":"","t3":"","place":""},
    {"id":"5","event":"3","lane":"5","result":"","t1":"X","t2":"6.10","t3":"6.42","place":""},
    {"id":"6","event":"3","lane":"6","result":"","t1":"6.42","t2":"6.20","t3":"X","place":""}],
  "bars":[
    {"id":"1","event":"4","lane":"1","height":"1.5","a1":"O","a2":"","a3":"","tries":"","fails":""},
    {"id":"2","event":"4","lane":"2","height":"1.5","a1":"X","a2":"O","a3":"","tries":"","fails":""},
    {"id":"3","event":"4","lane":"3","height":"1.5","a1":"-","a2":"","a3":"","tries":"","fails":""},
    {"id":"4","event":"4","lane":"4","height":"1.5","a1":"X","a2":"X","a3":"X","tries":"","fails":""},
    {"id":"5","event":"4","lane":"1","height":"1.6","a1":"X","a2":"O","a3":"","tries":"","fails":""},
    {"id":"6","event":"4","lane":"2","height":"1.6","a1":"X","a2":"O","a3":"","tries":"","fails":""},
    {"id":"7","event":"4","lane":"3","height":"1.6","a1":"-","a2":"X","a3":"X","tries":"","fails":""},
    {"id":"8","event":"4","lane":"5","height":"1.6","a1":"O","a2":"","a3":"","tries":"","fails":""}],
  "highjump":[
    {"id":"1","event":"4","lane":"1","result":"","place":""},
    {"id":"2","event":"4","lane":"2","result":"","place":""},
    {"id":"3","event":"4","lane":"3","result":"","place":""},
    {"id":"4","event":"4","lane":"4","result":"","place":""}]}})";

constexpr const char *kRoutes = R"({"routes":[
    {"functitle":"save","effects":[
        {"update":"lanes","each":"${body.rows}","where":{"event":"${body.event}","heatno":"${item.heatno}",
                  "lane":"${item.lane}"},
         "set":{"result":"${item.result}"}},
        {"total":"lanes","where":{"event":"${body.event}"},"mark":"result",
         "places":{"heatplace":["heatno"],"place":[]}}],"answer":{"Data":[]}},
    {"functitle":"jumps","effects":[{"total":"jumps","where":{"event":"${body.event}"},
        "mark":"result","higher":true,"trials":["t1","t2","t3"],"nomark":"NM",
        "places":{"place":[]}}],"answer":{"Data":[]}},
    {"functitle":"heights","effects":[{"total":"highjump","where":{"event":"${body.event}"},
        "mark":"result","higher":true,"nomark":"NM","places":{"place":[]},
        "bars":{"from":"bars","match":["event","lane"],"height":"height","trials":["a1","a2","a3"],
                "cleared":"O","failed":"X","passed":"-","attempts":"tries","failures":"fails",
                "decimals":2,"countback":${countback}}}],"answer":{"Data":[]}},
    {"functitle":"lanes","select":{"from":"lanes","fields":"${body.fields}"},"answer":{}},
    {"functitle":"jumps","select":{"from":"jumps","fields":"${body.fields}"},"answer":{}},
    {"functitle":"bars","select":{"from":"bars","fields":"${body.fields}"},"answer":{}},
    {"functitle":"highjump","select":{"from":"highjump","fields":"${body.fields}"},"answer":{}}]})";

class TotalsTest : public devtest::FixtureFolder {
protected:
    void SetUp() override {
        FixtureFolder::SetUp();
        write("tables.lanes.json", kLanes);
        routes("true");
    }
    // The routes, equal heights parted by their failures or not.
    void routes(const std::string &countback) {
        std::string text = kRoutes;
        text.replace(text.find("${countback}"), 12, countback);
        write("Interface_Results.json", text);
    }
    fake::Answer call(const devserver::FixtureSet &set, const std::string &body) {
        const auto answer = set.answer(request("Interface_Results", body, 0), self);
        EXPECT_TRUE(answer) << body;
        return answer.value_or(fake::Answer::error(-999, "no route"));
    }
    // The members of each row of a table, "a/b/c" each, joined by ",".
    std::string rows(const devserver::FixtureSet &set, const char *table, const char *fields) {
        rapidjson::Document list;
        list.Parse(
            call(set, std::string(R"({"functitle":")") + table + R"(","fields":")" + fields + "\"}")
                .dataJson.c_str());
        std::string out;
        for (const auto &row : list.GetArray()) {
            std::string one;
            for (const auto &m : row.GetObject())
                one += (one.empty() ? "" : "/") + std::string(m.value.GetString());
            out += (out.empty() ? "" : ",") + one;
        }
        return out;
    }
};

TEST(MarkValue, ReadsTimesAndDistancesAndNothingElse) {
    const struct {
        const char *mark;
        double value; // -1: no mark
    } cases[] = {
        {"10.95", 10.95},  {"08.95", 8.95}, {"1:05.3", 65.3}, {"1:02:03.5", 3723.5},
        {"6.61", 6.61},    {"215", 215},    {"DQ", -1},       {"", -1},
        {"1:5.3", -1},     {"1:65.0", -1},  {"10.", -1},      {".5", -1},
        {"1:2:03:04", -1}, {"-1", -1},      {"10.95▲", -1},   {"1::05", -1},
    };
    for (const auto &c : cases) {
        const auto value = devserver::markValue(c.mark);
        if (c.value < 0)
            EXPECT_FALSE(value) << c.mark;
        else
            EXPECT_NEAR(value.value_or(-1), c.value, 1e-9) << c.mark;
    }
}

// A heat's places by its own marks, the round's over both heats: the lower time ahead, equal times
// sharing a place, a code and an empty box without one; the other event's lane as it was.
TEST_F(TotalsTest, PlacesFollowTheMarksWithinEachHeatAndOverTheRound) {
    const auto set = loaded();
    EXPECT_EQ(call(set, R"({"functitle":"save","event":"1","rows":[]})").ret, 0);
    EXPECT_EQ(rows(set, "lanes", "id;result;heatplace;place"),
              "1/10.95/1/3,2/DQ//,3/1:05.3/2/5,4///,5/08.95/1/1,6/9.58/2/2,7/10.950/3/3,"
              "8/11.00//");
    // A mark saved is totalled at once: the lane of 1:05.3 now runs 9.00.
    call(set,
         R"({"functitle":"save","event":"1","rows":[{"heatno":"1","lane":"3","result":"9.00"}]})");
    EXPECT_EQ(rows(set, "lanes", "id;heatplace;place"),
              "1/2/4,2//,3/1/2,4//,5/1/1,6/2/3,7/3/4,8//");
}

// The best of a jump's trials, "X" a foul and "-" a pass; trials without a mark make NM, and a
// lane that has tried nothing keeps its DNS. Equal best marks are parted by the next best (6.20
// ahead of 6.10, 6.10 ahead of none); equal on every mark, whatever their order, they share it.
TEST_F(TotalsTest, AFieldEventsMarkIsTheBestOfItsTrials) {
    const auto set = loaded();
    call(set, R"({"functitle":"jumps","event":"3"})");
    EXPECT_EQ(rows(set, "jumps", "id;result;place"),
              "1/6.42/2,2/NM/,3/DNS/,4/6.42/4,5/6.42/2,6/6.42/1");
}

// Each bar row's attempts and failures ("-" is no attempt), the highest height cleared as the
// mark with two decimals, and at equal heights the fewer failures there and then in all ahead;
// without countback equal heights share the place. A lane without a clearance but with attempts
// has no mark; the bar of a lane no result row names is not counted.
TEST_F(TotalsTest, AHeightEventsMarkIsTheHighestBarClearedWithItsCounts) {
    auto set = loaded();
    call(set, R"({"functitle":"heights","event":"4"})");
    EXPECT_EQ(rows(set, "bars", "id;tries;fails"), "1/1/0,2/2/1,3/0/0,4/3/3,5/2/1,6/2/1,7/2/2,8//");
    EXPECT_EQ(rows(set, "highjump", "id;result;place"), "1/1.60/1,2/1.60/2,3/NM/,4/NM/");
    routes("false");
    set = loaded();
    call(set, R"({"functitle":"heights","event":"4"})");
    EXPECT_EQ(rows(set, "highjump", "id;result;place"), "1/1.60/1,2/1.60/1,3/NM/,4/NM/");
}

// A heat of three high jumpers whose bars, in the order they were opened, end in a jump-off for
// first place: the bars rise until one is not above all before it, and from there on they part
// only the athletes tied for first. The marks stay those of the main competition.
TEST_F(TotalsTest, AJumpOffPartsOnlyTheAthletesTiedForFirst) {
    const struct {
        const char *name;
        std::vector<std::pair<const char *, std::vector<const char *>>> bars; // lanes 1, 2, 3
        const char *places;
    } cases[] = {
        {"one of three clears where the others fail, who share the next place",
         {{"1.60", {"O", "O", "O"}},
          {"1.65", {"XXX", "XXX", "XXX"}},
          {"1.65", {"X", "X", "X"}},
          {"1.63", {"X", "O", "X"}}},
         "1/1.60/2,2/1.60/1,3/1.60/2"},
        {"still tied they share it; the third's trials at the jump-off's bar count for nothing",
         {{"1.60", {"O", "O", "XO"}}, {"1.65", {"XXX", "XXX", "XXX"}}, {"1.63", {"O", "O", "O"}}},
         "1/1.60/1,2/1.60/1,3/1.60/3"},
        {"the highest jump-off bar cleared, above the main competition's best, wins",
         {{"1.60", {"O", "O", "O"}},
          {"1.65", {"XXX", "XXX", "XXX"}},
          {"1.65", {"O", "O", "X"}},
          {"1.67", {"X", "O", ""}}},
         "1/1.60/2,2/1.60/1,3/1.60/3"},
    };
    write("Interface_Results.jumpoff.json", R"({"routes":[
        {"functitle":"total","effects":[{"total":"hj","where":{},"mark":"result","higher":true,
            "nomark":"NM","places":{"place":["heat"]},
            "bars":{"from":"hjbars","match":["heat","lane"],"height":"height","trials":["a1","a2","a3"],
                    "cleared":"O","failed":"X","passed":"-","decimals":2,"countback":true,
                    "jumpoff":{"order":"no","heat":["heat"]}}}],"answer":{"Data":[]}},
        {"functitle":"hj","select":{"from":"hj","fields":"${body.fields}"},"answer":{}}]})");
    for (const auto &c : cases) {
        std::string bars;
        int number = 0;
        for (const auto &[height, trials] : c.bars) {
            ++number;
            for (size_t lane = 0; lane < trials.size(); ++lane) {
                const std::string t = trials[lane];
                bars += std::string(bars.empty() ? "" : ",") + R"({"heat":"1","lane":")" +
                        std::to_string(lane + 1) + R"(","no":")" + std::to_string(number) +
                        R"(","height":")" + height + "\"";
                for (size_t i = 0; i < 3; ++i)
                    bars += R"(,"a)" + std::to_string(i + 1) + R"(":")" +
                            (i < t.size() ? t.substr(i, 1) : "") + "\"";
                bars += "}";
            }
        }
        write("tables.jumpoff.json", R"({"tables":{"hjbars":[)" + bars + R"(],"hj":[
            {"heat":"1","lane":"1","result":"","place":""},{"heat":"1","lane":"2","result":"","place":""},
            {"heat":"1","lane":"3","result":"","place":""}]}})");
        const auto set = loaded();
        call(set, R"({"functitle":"total"})");
        EXPECT_EQ(rows(set, "hj", "lane;result;place"), c.places) << c.name;
    }
}

TEST_F(TotalsTest, BadTotalsAreNamedWithTheReason) {
    const struct {
        const char *effect, *reason;
    } cases[] = {
        {R"({"total":"lanes","places":{"place":[]}})", "a total is"},
        {R"({"total":"lanes","mark":"result"})", "a total is"},
        {R"({"total":"lanes","mark":"result","places":{"place":"heatno"}})", "a total is"},
        {R"({"total":"lanes","mark":"result","places":{},"higher":"1"})", "a total is"},
        {R"({"total":"lanes","mark":"result","places":{},"order":[]})", "\"order\""},
        {R"({"total":"nosuch","mark":"result","places":{}})", "\"nosuch\""},
        {R"({"total":"lanes","mark":"result","places":{},"bars":{"from":"bars"}})", "\"bars\" is"},
        {R"({"total":"lanes","mark":"result","places":{},"bars":{"from":"bars","match":["lane"],
            "height":"h","trials":["a"],"cleared":"O","failed":"X","passed":"-",
            "jumpoff":{"order":"no"}}})",
         "\"bars\" is"},
        {R"({"total":"lanes","mark":"result","places":{},"bars":{"from":"nosuch","match":["lane"],
            "height":"h","trials":["a"],"cleared":"O","failed":"X","passed":"-"}})",
         "\"nosuch\""},
    };
    for (const auto &c : cases) {
        write("Interface_Bad.json",
              std::string(R"({"routes":[{"effects":[)") + c.effect + R"(],"answer":{}}]})");
        const std::string error = loadError();
        EXPECT_NE(error.find("Interface_Bad.json"), std::string::npos) << c.effect << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.effect << " -> " << error;
    }
}

// The demo game's on-site results as a judge saves them: the service totals each save and the
// round's confirmation from the marks it holds.
class DemoTotals : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            demo.load(ARENA_SOURCE_DIR "/tools/devserver/fixtures", devserver::localToday(), error))
            << error;
    }
    devtest::Rows live(const std::string &functitle, const std::string &members,
                       const std::string &rows = {}) {
        std::string body = R"({"orgid":"DEV001","functitle":")" + functitle + "\"," + members;
        if (!rows.empty())
            body += R"(,"resultdata":")" + fake::base64Encode(rows) + "\"";
        return demo.ask("Interface_VRS_Arrange_Func", body + "}");
    }
    // Each row's members, "a/b/c", joined by ",".
    static std::string shown(const devtest::Rows &rows, std::initializer_list<const char *> of) {
        std::string out;
        for (const auto &row : rows) {
            std::string one;
            for (const char *member : of)
                one += (one.empty() ? "" : "/") + devtest::text(row, member);
            out += (out.empty() ? "" : ",") + one;
        }
        return out;
    }
    devtest::DemoSet demo;
};

// 9.58, DQ and 1:05.3 in the first heat of the 100 m, then the round confirmed: the heat's result
// list comes in the order of its places, the DQ last; the round's rank list places the marks over
// both heats and the DQ after every mark, without a place.
TEST_F(DemoTotals, AHeatsSaveAndTheRoundsConfirmationPlaceTheSavedMarks) {
    live("add_result_heat", R"("scheduleid":"101","heatno":"1")",
         R"([{"laneno":"3","result":"9.58","reaction":"0.150"},
             {"laneno":"4","result":"DQ","reaction":""},
             {"laneno":"5","result":"1:05.3","reaction":"0.149"}])");
    EXPECT_EQ(shown(live("get_event_resultlist", R"("scheduleid":"101","heatno":"1")"),
                    {"athletenames", "result", "heatplace"}),
              "张小明/9.58/1,孙浩/11.40/2,邓子健/1:05.3/3,王磊/DQ/");
    live("sum_result_round", R"("scheduleid":"101")");
    EXPECT_EQ(shown(live("get_event_ranklist", R"("scheduleid":"101")"),
                    {"athletenames", "result", "place"}),
              "张小明/9.58/1,陈杰/10.91/2,杨帆/11.05/3,李强/11.15/4,赵磊/11.32/5,孙浩/11.40/6,"
              "邓子健/1:05.3/7,王磊/DQ/");
}

// 8.95 in the long jump's first round is 陈杰's best and first place, and 6.92 ties 李强's best but
// not his next; "- X X" at 1.60 counts two
// attempts and two failures, and 陈静's best stays the 1.55 she cleared.
TEST_F(DemoTotals, AFieldEventsSaveTotalsItsBestMarksAndCounts) {
    live("add_result_distance", R"("scheduleid":"103","heatno":"1","trialgroup":"1")",
         R"([{"laneno":"5","trialno":"1","result":"8.95","wind":"+1.0"}])");
    EXPECT_EQ(shown(live("get_event_ranklist", R"("scheduleid":"103")"),
                    {"athletenames", "result", "place"}),
              "陈杰/8.95/1,李强/6.92/2,杨帆/6.61/3,王磊/6.30/4,赵磊/6.05/5");
    // 6.92 instead, 李强's best too: 陈杰's next best, 6.51, is behind 李强's 6.88.
    live("add_result_distance", R"("scheduleid":"103","heatno":"1","trialgroup":"1")",
         R"([{"laneno":"5","trialno":"1","result":"6.92","wind":"+1.0"}])");
    EXPECT_EQ(shown(live("get_event_ranklist", R"("scheduleid":"103")"),
                    {"athletenames", "result", "place"}),
              "李强/6.92/1,陈杰/6.92/2,杨帆/6.61/3,王磊/6.30/4,赵磊/6.05/5");

    live("add_result_height", R"("scheduleid":"102","heatno":"1","height":"1.6")",
         R"([{"laneno":"3","trialno":"1","result":"-"},{"laneno":"3","trialno":"2","result":"X"},
             {"laneno":"3","trialno":"3","result":"X"}])");
    EXPECT_EQ(shown(live("get_event_startlist_height",
                         R"("scheduleid":"102","heatno":"1","heightno":"3")"),
                    {"athletenames", "trial1", "trial2", "trial3", "trialcount", "failcount"}),
              "周敏/O///1/0,吴婷/X/O//2/1,陈静/-/X/X/2/2,刘雨欣/O///1/0,钱丽/X/O//2/1");
    EXPECT_EQ(shown(live("get_event_ranklist", R"("scheduleid":"102")"),
                    {"athletenames", "result", "place"}),
              "周敏/1.60/1,刘雨欣/1.60/2,吴婷/1.60/3,钱丽/1.60/4,陈静/1.55/5");
}

// The high jump's heat goes on from 1.60: 周敏 and 刘雨欣 clear 1.66 with one failure each on
// the way and fail 1.69, the others out, so they are tied for first. The jump-off lowers the bar
// to 1.66, where both fail, then to 1.64, where both clear, and raises it to 1.66 again, where
// only 周敏 clears. Each of the three bars at 1.66 keeps its own trials; 周敏 is first, and the
// others keep the places their bars gave them.
TEST_F(DemoTotals, AJumpOffForFirstPlaceKeepsItsBarsAndPlacesTheTied) {
    const char *const lanes[] = {"1", "2", "4", "5"}; // 周敏, 吴婷, 刘雨欣, 钱丽
    const auto jump = [&](const char *height, std::initializer_list<const char *> trials) {
        live("create_result_height",
             std::string(R"("scheduleid":"102","heatno":"1","height":")") + height + "\"");
        std::string rows;
        const char *const *lane = lanes;
        for (const std::string athlete : trials) {
            for (size_t t = 0; t < athlete.size(); ++t)
                rows += std::string(rows.empty() ? "" : ",") + R"({"laneno":")" + *lane +
                        R"(","trialno":")" + std::to_string(t + 1) + R"(","result":")" +
                        athlete[t] + "\"}";
            ++lane;
        }
        live("add_result_height",
             std::string(R"("scheduleid":"102","heatno":"1","height":")") + height + "\"",
             "[" + rows + "]");
    };
    jump("1.63", {"XO", "XXX", "O", "XXX"});
    jump("1.66", {"O", "", "O", ""});
    jump("1.69", {"XXX", "", "XXX", ""});
    jump("1.66", {"X", "", "X", ""}); // the jump-off
    jump("1.64", {"O", "", "O", ""});
    jump("1.66", {"O", "", "X", ""});
    const auto bar = [&](const char *number) {
        return shown(
            live("get_event_startlist_height",
                 std::string(R"("scheduleid":"102","heatno":"1","heightno":")") + number + "\""),
            {"height", "athletenames", "trial1", "trial2", "trial3"});
    };
    EXPECT_EQ(bar("5"), "1.66/周敏/O//,1.66/吴婷///,1.66/陈静///,1.66/刘雨欣/O//,1.66/钱丽///");
    EXPECT_EQ(bar("7"), "1.66/周敏/X//,1.66/吴婷///,1.66/陈静///,1.66/刘雨欣/X//,1.66/钱丽///");
    EXPECT_EQ(bar("9"), "1.66/周敏/O//,1.66/吴婷///,1.66/陈静///,1.66/刘雨欣/X//,1.66/钱丽///");
    const std::string places = "周敏/1.66/1/1,刘雨欣/1.66/2/2,吴婷/1.60/3/3,钱丽/1.60/4/4,"
                               "陈静/1.55/5/5";
    EXPECT_EQ(shown(live("get_event_resultlist", R"("scheduleid":"102","heatno":"1")"),
                    {"athletenames", "result", "heatplace", "place"}),
              places);
    live("sum_result_round", R"("scheduleid":"102")");
    for (const char *list : {"get_event_resultlist", "get_event_ranklist"})
        EXPECT_EQ(shown(live(list, R"("scheduleid":"102","heatno":"0")"),
                        {"athletenames", "result", "heatplace", "place"}),
                  places)
            << list;
}

} // namespace
