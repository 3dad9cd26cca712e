// Publishing results and places from the on-site page checks what the public would get, read
// afresh from the service: a read that is not the heat's, round's or event's list of its start
// list's athletes, one row each, that lacks a mark or gives it no value or two, or that holds a
// mark no save takes, publishes nothing and says why, on every road that publishes results or
// places; so does a heat whose wind is not read as the heat's, whole and passing its rule.
#include "LiveEntryFixture.h"

#include "shared/ResultMarks.h"

#include "shared/JsonValue.h"

#include <QAction>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace resultstest;
using resultmarks::MarkKind;
using resultmarks::ruleOf;

// A road that publishes a list, with the marks each row of a sound read of it carries.
struct Road {
    const char *name;
    QStringList path;
    QAction *TFrmResult::*item;
    const char *read;      // the list the public would get
    const char *published; // the request that publishes it
    const char *unit;      // how the messages name the heat, round or event
    const char *scheduleId;
    const char *heatNo; // "" for a round's or an event's list
    std::vector<std::pair<const char *, const char *>> marks;
    std::vector<std::pair<const char *, const char *>> required; // field, heading
    std::pair<const char *, const char *> refusedMark;           // field, a value its rule refuses
    const char *refusedTitle;
};

const QStringList kSprintHeat{"第一单元", "09:00", "轮次汇总成绩", "第2组"};
const QStringList kSprintRound{"第一单元", "09:00", "轮次汇总成绩"};
const QStringList kLapHeat{"第一单元", "10:30", "轮次汇总成绩", "第2组"};
const QStringList kShotPutRound{"第一单元", "11:00", "轮次汇总成绩"};
const QStringList kHighJumpRound{"第一单元", "09:30", "轮次汇总成绩"};
const QStringList kHighJumpRanks{"第一单元", "09:30", "小项名次"};

const std::vector<std::pair<const char *, const char *>> kTrack{{"result", "10.95"},
                                                                {"reactiontime", "0.152"}};
const std::vector<std::pair<const char *, const char *>> kTrackRequired{{"result", "成绩"},
                                                                        {"reactiontime", "反应时"}};
const std::vector<std::pair<const char *, const char *>> kRanks{{"place", "1"}, {"result", "1.80"}};
const std::vector<std::pair<const char *, const char *>> kRanksRequired{{"place", "名次"},
                                                                        {"result", "成绩"}};

const Road kRoads[] = {
    {"heat",
     kSprintHeat,
     &TFrmResult::mPublishResultHeat,
     "get_event_resultlist",
     "publish_event_resultlist",
     "本组",
     "101",
     "2",
     kTrack,
     kTrackRequired,
     {"result", "99:99.99"},
     "成绩"},
    {"round",
     kSprintRound,
     &TFrmResult::mPublishResult,
     "get_event_resultlist",
     "publish_event_resultlist",
     "本轮",
     "101",
     "",
     kTrack,
     kTrackRequired,
     {"result", "1:2:3"},
     "成绩"},
    {"heat report",
     kSprintHeat,
     &TFrmResult::mPublishReportResultlist,
     "get_event_resultlist",
     "publish_game_report",
     "本组",
     "101",
     "2",
     kTrack,
     kTrackRequired,
     {"reactiontime", "DNF"},
     "反应时"},
    {"heat from its laps",
     kLapHeat,
     &TFrmResult::mPublishResultHeat,
     "get_event_resultlist",
     "publish_event_resultlist",
     "本组",
     "104",
     "2",
     kTrack,
     kTrackRequired,
     {"result", "1:2:3"},
     "成绩"},
    {"field event's round",
     kShotPutRound,
     &TFrmResult::mPublishResult,
     "get_event_resultlist",
     "publish_event_resultlist",
     "本轮",
     "105",
     "",
     {{"result", "15.20"}, {"trial1", "15.20"}, {"wind1", "+0.5"}, {"trial2", "X"}, {"wind2", ""}},
     {{"result", "成绩"}},
     {"wind1", "abc"},
     "风速1"},
    {"height event's round",
     kHighJumpRound,
     &TFrmResult::mPublishResult,
     "get_event_resultlist",
     "publish_event_resultlist",
     "本轮",
     "102",
     "",
     {{"result", "1.80"}, {"height", "1.85"}, {"trial1", "X"}, {"trial2", "O"}},
     {{"result", "成绩"}},
     {"height", "abc"},
     "高度"},
    {"rank information",
     kHighJumpRanks,
     &TFrmResult::mPublishEventRank,
     "get_event_ranklist",
     "publish_event_ranklist",
     "本项",
     "102",
     "",
     kRanks,
     kRanksRequired,
     {"place", "abc"},
     "名次"},
    {"rank notice",
     kHighJumpRanks,
     &TFrmResult::mPublishReportRanklist,
     "get_event_ranklist",
     "publish_game_report",
     "本项",
     "102",
     "",
     kRanks,
     kRanksRequired,
     // A time, which a high jump's place list does not hold.
     {"result", "1:58.34"},
     "成绩"},
};

const char *const kAthletes[] = {"张伟", "王磊"};

// A sound read of the road's list: both athletes of its start list, each row naming the
// schedule item and the heat, with every mark.
JsonValue soundRows(const Road &road) {
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < 2; ++i) {
        JsonValue row = JsonValue::object();
        row.add("scheduleid", road.scheduleId)
            .add("heatno", *road.heatNo ? road.heatNo : "1")
            .add("rowno", QString::number(i + 1))
            .add("athletenames", kAthletes[i]);
        for (const auto &[field, value] : road.marks)
            row.add(QString::fromLatin1(field), value);
        rows.append(std::move(row));
    }
    return rows;
}

JsonValue startList(const Road &road) {
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < 2; ++i)
        rows.append(JsonValue::object()
                        .add("scheduleid", road.scheduleId)
                        .add("heatno", *road.heatNo ? road.heatNo : "1")
                        .add("athletenames", kAthletes[i]));
    return rows;
}

// A faulted read: the sound rows changed, and what the refusal must say of it.
struct Fault {
    std::string name;
    std::function<void(JsonValue &rows)> change;
    QString reason;
};

// The second row with `field` given twice: a value that passes first, then the one the public
// gets.
void giveTwice(JsonValue &rows, const QString &field, const QString &good, const QString &real) {
    const JsonValue old = rows.at(1);
    JsonValue twice = JsonValue::object();
    twice.add(field, good);
    for (int m = 0; m < old.size(); ++m)
        twice.add(old.keyAt(m), old.keyAt(m) == field ? JsonValue(real) : old.at(m));
    rows.at(1) = std::move(twice);
}

std::vector<Fault> faultsOf(const Road &road) {
    const QString unit = QString::fromUtf8(road.unit);
    const QString second = QStringLiteral("第2行（王磊）");
    std::vector<Fault> faults;
    if (*road.heatNo)
        faults.push_back({"another heat's row",
                          [](JsonValue &rows) { rows.at(1).set("heatno", "3"); },
                          second + "不是" + unit + "的"});
    faults.push_back({"a renamed schedule item",
                      [](JsonValue &rows) { rows.at(1).set("scheduleid", "999"); },
                      second + "不是" + unit + "的"});
    // Rows that count right but are not one for each athlete of the start list.
    faults.push_back({"one athlete's row twice",
                      [](JsonValue &rows) { rows.at(1).set("athletenames", kAthletes[0]); },
                      QStringLiteral("第2行（张伟）与第1行（张伟）是同一名运动员")});
    faults.push_back({"another athlete's row in place of one",
                      [](JsonValue &rows) { rows.at(1).set("athletenames", "李娜"); },
                      "第2行（李娜）不在" + unit + "秩序单中"});
    faults.push_back({"more rows than athletes",
                      [](JsonValue &rows) {
                          JsonValue extra = rows.at(1);
                          extra.set("rowno", "3").set("athletenames", "李娜");
                          rows.append(std::move(extra));
                      },
                      "第3行（李娜）不在" + unit + "秩序单中"});
    if (road.marks == kTrack && !*road.heatNo)
        faults.push_back({"a row naming no heat",
                          [](JsonValue &rows) { rows.at(1).remove("heatno"); },
                          second + "没有写明组次"});
    faults.push_back({"fewer rows than athletes",
                      [](JsonValue &rows) {
                          JsonValue first = JsonValue::array();
                          first.append(rows.at(0));
                          rows = std::move(first);
                      },
                      unit + "秩序单有2名运动员"});
    for (const auto &[field, title] : road.required) {
        const QString key = QString::fromLatin1(field), heading = QString::fromUtf8(title);
        faults.push_back({std::string("no ") + field,
                          [key](JsonValue &rows) { rows.at(1).remove(key); },
                          second + "缺少“" + heading + "”"});
        faults.push_back({std::string("a null ") + field,
                          [key](JsonValue &rows) { rows.at(1).set(key, JsonValue::null()); },
                          second + "“" + heading + "”没有值"});
    }
    const auto [field, refused] = road.refusedMark;
    const QString key = QString::fromLatin1(field), bad = QString::fromUtf8(refused);
    const QString heading = QString::fromUtf8(road.refusedTitle);
    faults.push_back({std::string("a refused ") + field,
                      [key, bad](JsonValue &rows) { rows.at(1).set(key, bad); },
                      second + "“" + heading + "”的“" + bad + "”不是有效"});
    faults.push_back({std::string("a sound ") + field + " given before the real one",
                      [key, bad](JsonValue &rows) {
                          giveTwice(rows, key, rows.at(1).value(key)->valueText(), bad);
                      },
                      second + "“" + heading + "”有2个值"});
    return faults;
}

class LivePublication : public LiveEntryFixture {
protected:
    // The road's node clicked on a sound read, then the service answering `rows`.
    void openWith(const Road &road, const JsonValue &rows) {
        answer(road.read, fake::Answer::rows(soundRows(road).toJson().toStdString()));
        answer("get_event_startlist", fake::Answer::rows(startList(road).toJson().toStdString()));
        answer("get_schedule_status",
               fake::Answer::rows(R"([{"eventdistance":"100","wind":"+0.5"}])"));
        click(node(road.path));
        ASSERT_EQ(form->NodeScheduleID, QString::fromLatin1(road.scheduleId).toInt());
        answer(road.read, fake::Answer::rows(rows.toJson().toStdString()));
        clearRequests();
    }
};

TEST_F(LivePublication, AFaultedReadPublishesNothingAndSaysWhy) {
    for (const Road &road : kRoads) {
        SCOPED_TRACE(road.name);
        const QString wait = QString::fromUtf8(road.read == std::string("get_event_ranklist")
                                                   ? "名次检查前不能发布，请稍后重试！"
                                                   : "成绩检查前不能发布，请稍后重试！");
        for (const Fault &fault : faultsOf(road)) {
            SCOPED_TRACE(fault.name);
            JsonValue rows = soundRows(road);
            fault.change(rows);
            openWith(road, rows);
            const qsizetype shownBefore = dialogs->messages().size();
            (form.get()->*road.item)->trigger();
            EXPECT_TRUE(arranged(road.published).empty());
            EXPECT_EQ(dialogs->messages().size(), shownBefore + 1);
            const QString said = dialogs->messages().value(shownBefore);
            EXPECT_TRUE(said.contains(fault.reason)) << said.toStdString();
            if (said.contains(u'“') && said.contains(QStringLiteral("不是有效")))
                continue; // a mark's refusal closes with the column's rule
            EXPECT_TRUE(said.endsWith(wait)) << said.toStdString();
        }

        // The sound read goes out, and says nothing.
        openWith(road, soundRows(road));
        const qsizetype shownBefore = dialogs->messages().size();
        (form.get()->*road.item)->trigger();
        EXPECT_EQ(arranged(road.published).size(), 1u);
        EXPECT_EQ(dialogs->messages().mid(shownBefore), QStringList());
    }
}

// The heat's wind goes public with its results: the state the service holds for the heat, or
// for each heat of the round, is read before they go out; it must be the heat's, with its
// distance and, where that takes a wind, the wind once, held to the rule of the wind box's save.
TEST_F(LivePublication, AHeatsStoredWindIsHeldToItsRuleBeforeItsResultsGoOut) {
    const QString wait = QStringLiteral("成绩检查前不能发布，请稍后重试！");
    // What a refused read says, of the heat as the message names it ("第2组").
    using Said = std::function<QString(const QString &heat)>;
    const Said unread = [&](const QString &heat) { return "未能读取" + heat + "的风速，" + wait; };
    const auto heatFault = [&](const char *fault) {
        return Said([&wait, fault](const QString &heat) {
            return heat + QString::fromUtf8(fault) + "，" + wait;
        });
    };
    const struct {
        const char *name;
        fake::Answer status;
        Said said; // null: published
    } cases[] = {
        {"a refused wind", fake::Answer::rows(R"([{"eventdistance":"100","wind":"abc"}])"),
         [](const QString &heat) {
             return heat + "“本组风速”的“abc”不是有效风速\r\r" + ruleOf(MarkKind::Wind);
         }},
        {"a wind as typed by an input method",
         fake::Answer::rows(R"([{"eventdistance":"100","wind":"−0.3"}])"), nullptr},
        {"no wind yet", fake::Answer::rows(R"([{"eventdistance":"100","wind":""}])"), nullptr},
        {"an event without a wind", fake::Answer::rows(R"([{"eventdistance":"0","wind":"abc"}])"),
         nullptr},
        {"a heat without a state", fake::Answer::rows("[]"), unread},
        {"a state without a distance", fake::Answer::rows(R"([{"wind":"abc"}])"),
         heatFault("缺少“比赛距离”")},
        {"a state without a wind", fake::Answer::rows(R"([{"eventdistance":"100"}])"),
         heatFault("缺少“本组风速”")},
        {"a null wind", fake::Answer::rows(R"([{"eventdistance":"100","wind":null}])"),
         heatFault("“本组风速”没有值")},
        {"the wind given twice, a sound one first",
         fake::Answer::rows(R"([{"eventdistance":"100","wind":"+0.5","wind":"abc"}])"),
         heatFault("“本组风速”有2个值：“+0.5”、“abc”")},
        {"another heat's state",
         fake::Answer::rows(
             R"([{"scheduleid":"101","heatno":"9","eventdistance":"100","wind":"+0.5"}])"),
         [&](const QString &heat) { return "服务器返回的赛程状态不是" + heat + "的，" + wait; }},
        {"a failed read", fake::Answer::error(-3, "读取赛程状态超时！"),
         [](const QString &) { return QStringLiteral("读取赛程状态超时！"); }},
    };
    for (const Road &road : kRoads) {
        if (road.marks != kTrack)
            continue; // the heats of a race
        SCOPED_TRACE(road.name);
        const QString heat = QStringLiteral("第%1组").arg(*road.heatNo ? road.heatNo : "1");
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            openWith(road, soundRows(road));
            answer("get_schedule_status", c.status);
            const qsizetype shownBefore = dialogs->messages().size();
            (form.get()->*road.item)->trigger();
            const auto asked = arranged("get_schedule_status");
            ASSERT_FALSE(asked.empty());
            EXPECT_EQ(asked.front().at("scheduleid"), road.scheduleId);
            EXPECT_EQ(asked.front().at("heatno"), *road.heatNo ? road.heatNo : "1");
            EXPECT_EQ(arranged(road.published).size(), c.said ? 0u : 1u);
            const QStringList said = dialogs->messages().mid(shownBefore);
            if (!c.said) {
                EXPECT_EQ(said, QStringList());
                continue;
            }
            ASSERT_EQ(said.size(), 1);
            EXPECT_EQ(said[0], c.said(heat));
        }
    }
}

} // namespace
