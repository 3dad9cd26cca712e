// What a publication would make public, checked without widgets: the rows must be the heat's,
// round's or event's, one for each athlete of its start list and none for another, carry every
// mark the event's saves hold to a rule (once, and with a value), and every mark must pass its
// rule; a heat's wind must be the heat's, with its distance, and pass the wind's rule.
#include "PublishedReadRules.h"

#include "QStringPrinting.h"
#include "shared/ResultMarks.h"

#include <gtest/gtest.h>

#include <optional>

using namespace results;
using resultmarks::MarkKind;
using resultmarks::ruleOf;

namespace {

// A null pointer stands for a list that was not read at all and gives an empty optional without
// failing the test, so the tables below can write nullptr for it. Text that does not parse is a
// mistake in a case: it fails the running test and prints the JSON, and the empty optional goes on
// to the caller.
std::optional<JsonValue> parsed(const char *json) {
    if (!json)
        return std::nullopt;
    std::optional<JsonValue> value = JsonValue::parse(QByteArray(json));
    EXPECT_TRUE(value) << json;
    return value;
}

// A row that names no athlete is the start list's athlete of its place: A1, A2, ...
std::optional<JsonValue> numbered(const char *json) {
    // The result may be empty, so the loop tests it before it asks for the size; a null list
    // passes through unchanged.
    std::optional<JsonValue> rows = parsed(json);
    for (int i = 0; rows && i < rows->size(); ++i) {
        // The row is taken by reference because the number is added in place. A row with either
        // athlete member keeps what it has, even an empty name, which is how a case writes a row
        // that names nobody. Rows that say nothing are paired by position: the second row of the
        // results and the second of the start list both become A2.
        JsonValue &row = rows->at(i);
        if (!row.value(QStringLiteral("athletenumbers")) &&
            !row.value(QStringLiteral("athletenames")))
            row.add("athletenumbers", QStringLiteral("A%1").arg(i + 1));
    }
    return rows;
}

// Runs the rule under test for schedule item 101. Rows and start list both go through numbered, so
// they agree athlete by athlete unless the JSON of a case says otherwise. An empty answer means
// the list may be published.
QString refusalOf(PublishedList list, EventShape shape, int heatNo, const char *rows,
                  const char *entrants) {
    // The request below takes plain pointers to the parsed lists, so the optionals are kept in
    // named locals that outlive the call. An empty optional becomes a null pointer, not an empty
    // list, and the two are told apart: "[]" for both lists is accepted, while a null list is
    // refused as unread.
    const std::optional<JsonValue> read = numbered(rows), athletes = numbered(entrants);
    return PublishedReadRefusal(
        {list, shape, 101, heatNo, read ? &*read : nullptr, athletes ? &*athletes : nullptr});
}

// Neither row names an athlete, so numbered makes them A1 and A2. The heat here is 2, yet the list
// also serves rounds and rank lists: a round's row of heat 1 is still matched to its athlete.
const char kTwoAthletes[] =
    R"([{"scheduleid":"101","heatno":"2"},{"scheduleid":"101","heatno":"2"}])";

// Pins the set of columns, their order and which of them are required. Those required must stand
// in every row; the tests further down show what happens when one is absent, null or doubled.
TEST(PublishedReadRules, EachListCarriesTheColumnsItsEventsSavesHold) {
    // Each column is written as its field name, with a star when it is required, and the names are
    // joined with semicolons. One string comparison then covers names, order and the required
    // flag, as in "place*;result*".
    const auto fieldsOf = [](PublishedList list, EventShape shape) {
        QStringList fields;
        for (const PublishedColumn &c : PublishedColumnsOf(list, shape)) {
            fields << QString::fromLatin1(c.mark.field) +
                          (c.required ? QStringLiteral("*") : QString());
            // The heading must differ from the raw field name, or a refusal would show the user a
            // JSON key.
            EXPECT_NE(PublishedColumnTitle(list, shape, QString::fromLatin1(c.mark.field)),
                      QString::fromLatin1(c.mark.field))
                << "a refusal names the column by its heading";
        }
        return fields.join(u';');
    };
    // Trials and winds alternate, and no entry has a star: a distance round may come without them,
    // and only its result is required.
    const QString trials = QStringLiteral(
        "trial1;wind1;trial2;wind2;trial3;wind3;trial4;wind4;trial5;wind5;trial6;wind6");
    const struct {
        PublishedList list;
        EventShape shape;
        QString fields;
    } cases[] = {
        {PublishedList::HeatResults, EventShape::Track, "result*;reactiontime*"},
        {PublishedList::RoundResults, EventShape::Track, "result*;reactiontime*"},
        {PublishedList::RoundResults, EventShape::Distance, "result*;" + trials},
        {PublishedList::RoundResults, EventShape::Height, "result*;height;trial1;trial2;trial3"},
        {PublishedList::RankList, EventShape::Track, "place*;result*"},
        {PublishedList::RankList, EventShape::Height, "place*;result*"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fieldsOf(c.list, c.shape), c.fields) << c.fields.toStdString();
}

// The cases also fix which fault is told first. A row of another heat, or one without a heat, is
// refused as such although its athlete is not in the start list either, and an athlete given twice
// is reported before the athlete who is missing because of it.
TEST(PublishedReadRules, TheRowsMustBeTheHeatsRoundsOrEventsAndOneForEachAthlete) {
    // The tail shared by the refusals about results. A rank list speaks of places instead of
    // results, so its cases write their ending out in full.
    const char *const wait = "成绩检查前不能发布，请稍后重试！";
    // In this table a null rows pointer is a list that could not be read, and a null refusal
    // string is a list that may go public. The passing cases matter as much as the others: an id
    // with spaces around it, " 101 ", still counts as 101, and a code such as DNS is a good
    // result.
    const struct {
        const char *name;
        PublishedList list;
        const char *rows, *entrants;
        QString refusal;
    } cases[] = {
        {"another heat's row", PublishedList::HeatResults,
         R"([{"scheduleid":"101","heatno":"2","result":"","reactiontime":""},)"
         R"({"scheduleid":"101","heatno":"3","rowno":"2","athletenames":"王磊"}])",
         kTwoAthletes, QStringLiteral("服务器返回的本组成绩中，第2行（王磊）不是本组的，") + wait},
        {"a row naming no schedule item", PublishedList::RoundResults,
         R"([{"heatno":"1"},{"scheduleid":"101"}])", kTwoAthletes,
         QStringLiteral("服务器返回的本轮成绩中，第1行不是本轮的，") + wait},
        {"a schedule item named twice, the right one first", PublishedList::RoundResults,
         R"([{"scheduleid":"101"},{"scheduleid":"101","SCHEDULEID":"102"}])", kTwoAthletes,
         QStringLiteral("服务器返回的本轮成绩中，第2行不是本轮的，") + wait},
        {"the start list of another schedule item", PublishedList::RoundResults,
         R"([{"scheduleid":"101","result":"","reactiontime":""}])", R"([{"scheduleid":"102"}])",
         QStringLiteral("服务器返回的本轮秩序单中，第1行不是本轮的，") + wait},
        {"fewer rows", PublishedList::RoundResults,
         R"([{"scheduleid":"101","heatno":"1","result":"10.95","reactiontime":""}])", kTwoAthletes,
         QStringLiteral("服务器返回的本轮成绩有1行，本轮秩序单有2名运动员，缺少A2，") + wait},
        {"one athlete's row twice", PublishedList::HeatResults,
         R"([{"scheduleid":"101","heatno":"2","athletenumbers":"A2","athletenames":"王磊"},)"
         R"({"scheduleid":"101","heatno":"2","athletenumbers":"A2","athletenames":"王磊"}])",
         R"([{"scheduleid":"101","heatno":"2","athletenumbers":"A1","athletenames":"张伟"},)"
         R"({"scheduleid":"101","heatno":"2","athletenumbers":"A2","athletenames":"王磊"}])",
         QStringLiteral("服务器返回的本组成绩中，第2行（王磊）与第1行（王磊）是同一名运动员，") +
             wait},
        {"another athlete's row", PublishedList::HeatResults,
         R"([{"scheduleid":"101","heatno":"2"},{"scheduleid":"101","heatno":"2","athletenumbers":"A3"}])",
         kTwoAthletes, QStringLiteral("服务器返回的本组成绩中，第2行不在本组秩序单中，") + wait},
        {"more rows than athletes", PublishedList::RoundResults,
         R"([{"scheduleid":"101","heatno":"1"},{"scheduleid":"101","heatno":"1"},)"
         R"({"scheduleid":"101","heatno":"2","athletenames":"李娜"}])",
         kTwoAthletes,
         QStringLiteral("服务器返回的本轮成绩中，第3行（李娜）不在本轮秩序单中，") + wait},
        {"the same athlete of another unit", PublishedList::RankList,
         R"([{"scheduleid":"101","athletenumbers":"A1"},)"
         R"({"scheduleid":"101","athletenumbers":"A2","delegation":"第二中学"}])",
         R"([{"scheduleid":"101","athletenumbers":"A1"},)"
         R"({"scheduleid":"101","athletenumbers":"A2","delegation":"第一中学"}])",
         QStringLiteral(
             "服务器返回的本项名次中，第2行不在本项秩序单中，名次检查前不能发布，请稍后重试！")},
        {"a row naming no athlete", PublishedList::HeatResults,
         R"([{"scheduleid":"101","heatno":"2"},{"scheduleid":"101","heatno":"2","athletenames":""}])",
         kTwoAthletes, QStringLiteral("服务器返回的本组成绩中，第2行未写明运动员，") + wait},
        {"a start list giving an athlete two numbers", PublishedList::HeatResults,
         R"([{"scheduleid":"101","heatno":"2"},{"scheduleid":"101","heatno":"2"}])",
         R"([{"scheduleid":"101","heatno":"2","athletenumbers":"A1","ATHLETENUMBERS":"A2"},)"
         R"({"scheduleid":"101","heatno":"2"}])",
         QStringLiteral("服务器返回的本组秩序单中，第1行未写明运动员，") + wait},
        {"a race's row naming no heat", PublishedList::RoundResults,
         R"([{"scheduleid":"101","heatno":"1"},{"scheduleid":"101","rowno":"2","athletenames":"王磊"}])",
         kTwoAthletes,
         QStringLiteral("服务器返回的本轮成绩中，第2行（王磊）没有写明组次，") + wait},
        {"no list at all", PublishedList::RankList, nullptr, kTwoAthletes,
         QStringLiteral("未能读取本项名次，名次检查前不能发布，请稍后重试！")},
        {"nobody to have a result", PublishedList::HeatResults, "[]", "[]", QString()},
        {"a round's heats", PublishedList::RoundResults,
         R"([{"scheduleid":"101","heatno":"1","result":"10.95","reactiontime":"0.152"},)"
         R"({"scheduleid":" 101 ","heatno":"2","result":"DNS","reactiontime":""}])",
         kTwoAthletes, QString()},
    };
    // Heat 2 is passed for every list, but only the heat's own results are held to it: the last
    // case, a round, has a row of heat 1 and passes.
    for (const auto &c : cases)
        EXPECT_EQ(refusalOf(c.list, EventShape::Track, 2, c.rows, c.entrants), c.refusal) << c.name;
}

// A member missing, null or given twice is no empty mark: the public may get anything there.
TEST(PublishedReadRules, EveryRowCarriesItsMarksOnceAndWithAValue) {
    // The closing sentence for a heat whose marks are missing, null or doubled. The faults stand
    // above it, one to a line, with an empty line between.
    const char *const incomplete = "服务器返回的本组成绩不完整，成绩检查前不能发布，请稍后重试！";
    // Two different faults in one list, both reported: the first row has no reaction time member
    // at all, the second has a result member that is null. The athletes are given by name on both
    // sides, so numbered adds no numbers, and the names appear in the refusal.
    EXPECT_EQ(
        refusalOf(PublishedList::HeatResults, EventShape::Track, 2,
                  R"([{"scheduleid":"101","heatno":"2","athletenames":"张伟","result":"10.95"},)"
                  R"({"scheduleid":"101","heatno":"2","athletenames":"王磊","result":null,)"
                  R"("reactiontime":"0.150"}])",
                  R"([{"scheduleid":"101","heatno":"2","athletenames":"张伟"},)"
                  R"({"scheduleid":"101","heatno":"2","athletenames":"王磊"}])"),
        QStringLiteral("第1行（张伟）缺少“反应时”\r第2行（王磊）“成绩”没有值\r\r") + incomplete);
    // The result of the first row is given twice. Neither value is preferred and neither is judged
    // by the time rule; both are quoted, so the user sees what the public might have received.
    EXPECT_EQ(refusalOf(PublishedList::HeatResults, EventShape::Track, 2,
                        R"([{"scheduleid":"101","heatno":"2","result":"10.95","reactiontime":"",)"
                        R"("result":"1:2:3"},)"
                        R"({"scheduleid":"101","heatno":"2","result":"","reactiontime":""}])",
                        kTwoAthletes),
              QStringLiteral("第1行“成绩”有2个值：“10.95”、“1:2:3”\r\r") + incomplete);

    // A list without the trial columns is checked on what it carries; one with them, on them.
    const char *const round = R"([{"scheduleid":"101","result":"15.20"},)"
                              R"({"scheduleid":"101","result":"14.05","trial2":null}])";
    // Only the second row is at fault. The first lacks the trial2 member and is not named, since
    // trial columns are not required, but a member that is present and null is refused. These rows
    // also name no heat, which a round of a distance event may do and a race's round may not.
    EXPECT_EQ(refusalOf(PublishedList::RoundResults, EventShape::Distance, 0, round, kTwoAthletes),
              QStringLiteral("第2行“第2轮”没有值\r\r服务器返回的本轮成绩不完整，成绩检查前不能"
                             "发布，请稍后重试！"));
    // With no trial columns anywhere the list passes, and an empty result is a value: an athlete
    // without a mark yet does not hold the publication back.
    EXPECT_EQ(
        refusalOf(PublishedList::RoundResults, EventShape::Distance, 0,
                  R"([{"scheduleid":"101","result":"15.20"},{"scheduleid":"101","result":""}])",
                  kTwoAthletes),
        QString());
    // In a rank list the place is required as well as the result, so the first row is refused for
    // a member it does not carry. The sentence changes with the list and speaks of places.
    EXPECT_EQ(refusalOf(PublishedList::RankList, EventShape::Track, 0,
                        R"([{"scheduleid":"101","result":"10.95"},)"
                        R"({"scheduleid":"101","result":"11.05","place":"2"}])",
                        kTwoAthletes),
              QStringLiteral("第1行缺少“名次”\r\r服务器返回的本项名次不完整，名次检查前不能发布，"
                             "请稍后重试！"));

    // Ten faults are named, the rest counted.
    QByteArray rows = "[";
    // Twelve rows that each lack the result and are otherwise complete, so each adds exactly one
    // fault. The comma is left out before the first row to keep the JSON valid.
    for (int i = 0; i < 12; ++i)
        rows += QByteArray(i ? "," : "") + R"({"scheduleid":"101","heatno":"1","reactiontime":""})";
    rows += "]";
    QByteArray athletes = "[";
    // The start list needs the same twelve athletes, numbered A1 to A12 by position on both sides;
    // otherwise the rows would be refused for their athletes before their marks were looked at.
    for (int i = 0; i < 12; ++i)
        athletes += QByteArray(i ? "," : "") + R"({"scheduleid":"101"})";
    athletes += "]";
    const QString refusal = refusalOf(PublishedList::RoundResults, EventShape::Track, 0,
                                      rows.constData(), athletes.constData());
    // Counts the faults written out, which stop at ten.
    EXPECT_EQ(refusal.count(QStringLiteral("缺少“成绩”")), 10);
    // Twelve faults less the ten named leaves two, given as a number on a line of its own before
    // the closing sentence.
    EXPECT_TRUE(refusal.contains(QStringLiteral("\r……另有2处\r\r"))) << refusal.toStdString();
}

// Each mark is held to the rule its save holds it to, as the saves' own refusal says it.
TEST(PublishedReadRules, EveryMarkPassesTheRuleOfItsColumn) {
    // Here the members are all present with one value each, so what is refused is the value
    // itself. The rule depends on the event as well as the column: in the rank list of a height
    // event "1:58.34" fails as a result because metres are expected. It can also depend on the
    // row: an "X" in the second trial fails because the first trial was already cleared with "O".
    const struct {
        const char *name;
        PublishedList list;
        EventShape shape;
        const char *row; // the second of two rows; the first holds good marks
        // The rule's own text is taken from ruleOf, not repeated, so a change of wording there
        // does not break these cases. Where two rules are broken, both follow the faults in the
        // order of the columns.
        QString refusal;
    } cases[] = {
        {"a reaction time", PublishedList::HeatResults, EventShape::Track,
         R"({"scheduleid":"101","heatno":"2","result":"DNF","reactiontime":"DNF"})",
         "第2行“反应时”的“DNF”不是有效反应时\r\r" + ruleOf(MarkKind::ReactionTime)},
        {"a time", PublishedList::RoundResults, EventShape::Track,
         R"({"scheduleid":"101","heatno":"1","result":"99:99.99","reactiontime":""})",
         "第2行“成绩”的“99:99.99”不是有效成绩\r\r" + ruleOf(MarkKind::Time)},
        {"a trial's wind", PublishedList::RoundResults, EventShape::Distance,
         R"({"scheduleid":"101","result":"6.61","trial1":"6.61","wind1":"abc"})",
         "第2行“风速1”的“abc”不是有效风速\r\r" + ruleOf(MarkKind::Wind)},
        {"a bar height", PublishedList::RoundResults, EventShape::Height,
         R"({"scheduleid":"101","result":"1.80","height":"1,85","trial1":"X"})",
         "第2行“高度”的“1,85”不是有效高度\r\r" + ruleOf(MarkKind::BarHeight)},
        {"a trial after a clearance", PublishedList::RoundResults, EventShape::Height,
         R"({"scheduleid":"101","result":"1.80","height":"1.85","trial1":"O","trial2":"X"})",
         "第2行“第二次”的“X”不是有效成绩\r\r" + ruleOf(MarkKind::HeightAfterClear)},
        {"a place", PublishedList::RankList, EventShape::Height,
         R"({"scheduleid":"101","place":"abc","result":"1:58.34"})",
         "第2行“名次”的“abc”不是有效名次\r第2行“成绩”的“1:58.34”不是有效成绩\r\r" +
             ruleOf(MarkKind::Place) + u'\r' + ruleOf(MarkKind::Distance)},
    };
    // One row that serves every case: it has the members required by each list used here and a
    // valid bar height, and a list does not object to members it has no column for.
    const char *const good = R"({"scheduleid":"101","heatno":"2","result":"","reactiontime":"",)"
                             R"("place":"1","height":"1.85"})";
    for (const auto &c : cases) {
        // The good row comes first, so the expected texts name row 2, and a refusal that blamed
        // the wrong row or the good marks would fail the comparison.
        const QByteArray rows = QByteArray("[") + good + "," + c.row + "]";
        EXPECT_EQ(refusalOf(c.list, c.shape, 2, rows.constData(), kTwoAthletes), c.refusal)
            << c.name;
    }
}

// A round's heats, whose winds go public with it: each heat its rows name, once, in their order;
// a row that names no heat, or a heat that is no number above 0, adds none.
TEST(PublishedReadRules, TheHeatsOfARoundAreThoseItsRowsName) {
    // Eight rows for three heats. " 1 " is trimmed, the second "2" is a repeat, and "HeatNo" is
    // found although its case differs; the missing, non-numeric, null and zero heats are passed
    // over without an error.
    const std::optional<JsonValue> rows =
        parsed(R"([{"heatno":"2"},{"heatno":" 1 "},{"heatno":"2"},{"rowno":"4"},)"
               R"({"heatno":"x"},{"heatno":null},{"heatno":"0"},{"HeatNo":"3"}])");
    // The order is that of first appearance, not of size, so 2 stands before 1.
    EXPECT_EQ(HeatsOfRows(&*rows), (std::vector<int>{2, 1, 3}));
    // A list that was not read gives no heats, and the caller need not test the pointer first.
    EXPECT_TRUE(HeatsOfRows(nullptr).empty());
}

// The wind that goes public with a heat's results is the one the service holds for that heat.
TEST(PublishedReadRules, AHeatsWindIsTheHeatsMeasuredOnceAndPassingItsRule) {
    // The three refusals are about the state as a whole. They name heat 2, the heat asked for, so
    // the user can tell which of a round's heats held the publication back.
    const QString wait = QStringLiteral("成绩检查前不能发布，请稍后重试！");
    const QString unread = QStringLiteral("未能读取第2组的风速，") + wait;
    const QString other = QStringLiteral("服务器返回的赛程状态不是第2组的，") + wait;
    // The cases show the order of the checks. The state must be one row, then it must not name
    // another heat or schedule item, then the distance must be present and a number, and only then
    // is the wind looked at: a state with wind "abc" and no distance is refused for the distance.
    // A state that names no heat is accepted, one that names heat 3 is not.
    const struct {
        const char *name;
        const char *state;
        QString refusal;
        // Most cases leave this out and get athletics. The swimming case overrides it to show that
        // a wind of "abc" is not checked in a sport that takes none, just as it is not checked at
        // distance 0.
        const char *sport = "田径";
    } cases[] = {
        {"a measured wind",
         R"([{"scheduleid":"101","heatno":"2","eventdistance":"100","wind":"+1.2"}])",
         {}},
        {"a wind not measured yet", R"([{"eventdistance":"100","wind":""}])", {}},
        {"a state naming no heat, a wind typed by an input method",
         R"([{"eventdistance":"100","wind":"−0.3"}])",
         {}},
        {"an event that takes no wind", R"([{"eventdistance":"0","wind":"abc"}])", {}},
        {"a sport that takes no wind", R"([{"eventdistance":"100","wind":"abc"}])", {}, "游泳"},
        {"no state", nullptr, unread},
        {"a state without a row", "[]", unread},
        {"two states",
         R"([{"eventdistance":"100","wind":""},{"eventdistance":"100","wind":"abc"}])", unread},
        {"another heat's state", R"([{"heatno":"3","eventdistance":"100","wind":"+0.3"}])", other},
        {"another schedule item's", R"([{"scheduleid":"102","eventdistance":"100","wind":"+0.3"}])",
         other},
        {"a heat named twice",
         R"([{"heatno":"2","HEATNO":"3","eventdistance":"100","wind":"+0.3"}])", other},
        {"no distance", R"([{"wind":"abc"}])", QStringLiteral("第2组缺少“比赛距离”，") + wait},
        {"a distance that is no number", R"([{"eventdistance":"abc","wind":"abc"}])",
         QStringLiteral("第2组的比赛距离不是数字，") + wait},
        {"no wind", R"([{"eventdistance":"100"}])", QStringLiteral("第2组缺少“本组风速”，") + wait},
        {"a null wind", R"([{"eventdistance":"100","wind":null}])",
         QStringLiteral("第2组“本组风速”没有值，") + wait},
        {"a wind given twice", R"([{"eventdistance":"100","wind":"+0.5","wind":"abc"}])",
         QStringLiteral("第2组“本组风速”有2个值：“+0.5”、“abc”，") + wait},
        {"a refused wind", R"([{"eventdistance":"100","wind":"abc"}])",
         QStringLiteral("第2组“本组风速”的“abc”不是有效风速\r\r") + ruleOf(MarkKind::Wind)},
    };
    for (const auto &c : cases) {
        const std::optional<JsonValue> state = parsed(c.state);
        // Asks for heat 2 of schedule item 101. The state is passed as a pointer into the local
        // optional, or as null when the case has none.
        EXPECT_EQ(HeatWindRefusal({101, 2, QString::fromUtf8(c.sport), state ? &*state : nullptr}),
                  c.refusal)
            << c.name;
    }
}

} // namespace
