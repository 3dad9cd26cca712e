// The live-entry rules without widgets: the reload lists of the saves, the drawn start list,
// the confirmation mark, the trial steps, the bar height typed by a judge and the combined-event
// columns.
#include "LivePrintRules.h"
#include "LiveSaveRules.h"
#include "LiveTrialRules.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

using namespace results;

namespace {

// The fields of a list whose spec marks them editable.
QStringList editableFields(const NodeViewLists &lists) {
    // Names and specs are parallel lists split at the semicolons, so the same index describes the
    // same column. For fields "a;b" with specs "60;60E" the result is {"b"}; the E is matched in
    // upper case only.
    const QStringList fields = lists.fields.split(u';');
    const QStringList specs = lists.specs.split(u';');
    QStringList out;
    // Stopping at the shorter list keeps the index inside both when a view has fewer specs than
    // fields.
    for (int i = 0; i < fields.size() && i < specs.size(); ++i)
        if (specs[i].contains(u'E'))
            out << fields[i];
    return out;
}

// Checks the column lists that a save reloads against the table below, by kind. The comparison
// includes the order of the columns, so moving an editable column in a list fails here as well as
// adding or dropping one.
TEST(LiveSaveRules, EachSaveReloadsWithItsKindsEditableColumns) {
    NodeViewContext context;
    context.sportEnroll = QStringLiteral("田径");
    context.heatCounts = 3; // the click's start list lets the heat be changed too
    const struct {
        int docType;
        QStringList editable;
    } cases[] = {
        {3, {"heatcounts", "placecounts", "resultcounts"}},
        {5, {"laneno"}},
        {11, {"checkstatus"}},
        {7, {"lapno", "result", "place"}},
        {6, {"result", "reactiontime"}},
        {12, {"trial1", "trial2", "trial3"}},
        {13, {"trial1", "wind1", "trial2", "wind2", "trial3", "wind3"}},
    };
    // The table must hold as many rows as there are save kinds: a kind added to the rules without
    // a row here stops the test before the loop.
    ASSERT_EQ(LiveSaveKinds().size(), std::size(cases));
    for (const auto &c : cases) {
        const NodeViewLists lists = LiveReloadLists(c.docType, context);
        EXPECT_EQ(editableFields(lists), c.editable) << c.docType;
        // Fields and titles are matched by position, so equal separator counts mean that no column
        // is left without a heading and no heading without a column.
        EXPECT_EQ(lists.fields.count(u';'), lists.titles.count(u';')) << c.docType;
        ASSERT_NE(FindLiveSave(c.docType), nullptr);
    }
    // With the same context, kind 5 differs between its two lists: the list of the node lets both
    // the heat and the lane be edited, the reload after a save only the lane.
    EXPECT_EQ(editableFields(ListsOfView(5, context)), QStringList({"heatno", "laneno"}));
    // These kinds have no save of their own. The lookup answers with a null pointer, which a
    // caller has to test before using the result.
    for (int kind : {1, 2, 8, 9, 10})
        EXPECT_EQ(FindLiveSave(kind), nullptr) << kind;
}

TEST(LiveSaveRules, TheSynchroSwimmingDrawShowsSevenFieldsWithoutBibNumbers) {
    // For this sport the bib number column is left out, which makes seven columns instead of the
    // eight of the other sport below. Field and title have to go together, or the headings after
    // them would shift by one.
    const NodeViewLists synchro = DrawnStartListLists(QStringLiteral("花样游泳"));
    ASSERT_EQ(synchro.fields.split(u';').size(), 7);
    ASSERT_EQ(synchro.titles.split(u';').size(), 7);
    EXPECT_FALSE(synchro.fields.contains(QStringLiteral("athletenumbers")));
    EXPECT_EQ(synchro.fields.split(u';').last(), "arrangeid");
    EXPECT_EQ(synchro.titles.split(u';').last(), "编排码");
    const NodeViewLists other = DrawnStartListLists(QStringLiteral("游泳"));
    EXPECT_EQ(other.fields.split(u';').size(), 8);
    EXPECT_TRUE(other.fields.contains(QStringLiteral("athletenumbers")));
}

TEST(LiveSaveRules, OnlyTheRoundsResultsNodeIsMarkedConfirmedAndOnce) {
    // The text gains the mark when the node's numbers are 4, 101 and 8, the 101 matching the
    // argument of the call, and the mark is not there yet. The fifth row differs only in its 102,
    // the last only in its 5; the third has the right numbers but is already marked, so a second
    // confirmation adds nothing.
    const struct {
        ConfirmedNode node;
        const char *expected; // nullptr: unchanged
    } cases[] = {
        {{4, 101, 8, "轮次汇总成绩"}, "轮次汇总成绩（已确认）"},
        {{4, 101, 8, "轮次汇总成绩【已发布：成绩信息】"},
         "轮次汇总成绩【已发布：成绩信息】（已确认）"},
        {{4, 101, 8, "轮次汇总成绩（已确认）"}, nullptr},
        {{5, 101, 6, "第1组小组成绩，可录入"}, nullptr},
        {{4, 102, 8, "轮次汇总成绩"}, nullptr},
        {{4, 101, 5, "秩序编排"}, nullptr},
    };
    for (const auto &c : cases) {
        // The result is optional: an empty one means that the node keeps its text, which is
        // different from an empty text.
        const auto text = ConfirmedNodeText(c.node, 101);
        if (c.expected)
            EXPECT_EQ(text.value_or("<none>"), QString::fromUtf8(c.expected));
        else
            EXPECT_FALSE(text) << c.node.text.toStdString();
    }
}

// What a save or a publication checks: the mark columns of its kind that the grid shows, with
// their headings and the rule of each, in every row; a result follows its event.
TEST(LiveSaveRules, MarksAreTheResultTrialWindAndPlaceColumnsOfEachKind) {
    using resultmarks::MarkKind;
    const auto T = MarkKind::Time, M = MarkKind::Distance, R = MarkKind::ReactionTime,
               W = MarkKind::Wind, P = MarkKind::Place, H = MarkKind::HeightAttempt,
               D = MarkKind::DistanceAttempt;
    // The expected columns are in the order of the grid, because the vectors are compared element
    // by element. The fieldEvent flag turns the result of kinds 6 and 8 from a time into a
    // distance, and trialGroup moves the headings of kind 13 from rounds 1 to 3 on to rounds 4 to
    // 6.
    const struct {
        int docType, trialGroup;
        bool fieldEvent;
        std::vector<std::pair<const char *, MarkKind>> checked;
    } cases[] = {
        {6, 1, false, {{"成绩", T}, {"反应时", R}}},
        {6, 1, true, {{"成绩", M}, {"反应时", R}}},
        {8, 1, false, {{"成绩", T}, {"出发反应", R}}},
        {8, 1, true, {{"成绩", M}}}, // a field event's round shows no reaction time
        {7, 1, false, {{"成绩", T}, {"名次", P}}},
        {12, 1, true, {{"第一次", H}, {"第二次", H}, {"第三次", H}}},
        {13,
         1,
         true,
         {{"第1轮", D}, {"风速1", W}, {"第2轮", D}, {"风速2", W}, {"第3轮", D}, {"风速3", W}}},
        {13,
         2,
         true,
         {{"第4轮", D}, {"风速4", W}, {"第5轮", D}, {"风速5", W}, {"第6轮", D}, {"风速6", W}}},
        {3, 1, false, {}},
        {5, 1, false, {}},
        {11, 1, false, {}},
    };
    // The row has no mark field at all, yet a cell is expected for each mark column shown, so a
    // field absent from a row is still listed. The fields it does have are not marks and must not
    // turn up: kinds 3, 5 and 11 expect an empty list.
    JsonValue row = JsonValue::object();
    for (const char *field : {"rowno", "heatcounts", "laneno", "checkstatus"})
        row.add(QString::fromLatin1(field), QStringLiteral("v"));
    JsonValue rows = JsonValue::array();
    rows.append(row);
    for (const auto &c : cases) {
        NodeViewContext context;
        context.sportEnroll = QStringLiteral("田径");
        context.trialGroup = c.trialGroup;
        context.isDistance = c.fieldEvent;
        // The column lists come from the same context as the flags of the case; they decide
        // through the title lookup which of the kind's marks are shown. That is how kind 8 loses
        // its reaction time for a field event.
        const NodeViewLists lists = ListsOfView(c.docType, context);
        std::vector<std::pair<QString, MarkKind>> checked;
        for (const resultmarks::MarkCell &cell :
             MarkCellsOf(rows, {c.docType, c.fieldEvent},
                         [&lists](const QString &field) { return ColumnTitleOf(lists, field); }))
            checked.emplace_back(cell.column, cell.kind);
        std::vector<std::pair<QString, MarkKind>> expected;
        for (const auto &[title, kind] : c.checked)
            expected.emplace_back(QString::fromUtf8(title), kind);
        EXPECT_EQ(checked, expected) << c.docType << "/" << c.trialGroup << "/" << c.fieldEvent;
    }
}

// No editable column of a save's grid, as the node shows it or as a save reloads it, goes out
// unchecked unless it holds no mark.
TEST(LiveSaveRules, EveryEditableMarkColumnHasItsRule) {
    // Editable columns that hold no mark. A new editable column fails the test until it gets a
    // rule among the mark fields of its kind or is entered here on purpose.
    const QStringList noMarks = {"heatcounts", "placecounts", "resultcounts", "heatno",
                                 "laneno",     "checkstatus", "lapno"};
    for (const LiveSaveKind &kind : LiveSaveKinds()) {
        // Collected once for each kind, outside the loop over the trial groups, so the mark fields
        // of a kind have to cover the columns of all three groups.
        QStringList marked;
        for (const MarkField &mark : MarkFieldsOf(kind.docType))
            marked << QString::fromLatin1(mark.field);
        for (int group = 1; group <= 3; ++group) {
            NodeViewContext context;
            context.sportEnroll = QStringLiteral("田径");
            context.heatCounts = 3;
            context.trialGroup = group;
            for (const NodeViewLists &lists :
                 {ListsOfView(kind.docType, context), LiveReloadLists(kind.docType, context)})
                for (const QString &field : editableFields(lists))
                    EXPECT_TRUE(marked.contains(field) || noMarks.contains(field))
                        << kind.docType << " " << field.toStdString();
        }
    }
}

// Covers how a cell is labelled for messages. A row's own number wins over its position, and the
// names in brackets are left out when they are empty.
TEST(LiveSaveRules, MarkCellsNameTheirRowByNumberAndAthletes) {
    // The first row is numbered 3 although it stands first, so the two ways of numbering give
    // different labels. The second has no number: index 1 becomes row 2.
    const char *const json = R"([{"rowno":"3","athletenames":"张伟","result":"1x.2"},)"
                             R"({"athletenames":"","result":"11.20"}])";
    const std::optional<JsonValue> rows = JsonValue::parse(QByteArray(json));
    ASSERT_TRUE(rows);
    // An empty title means that the grid does not show the column. Kind 7 also has a place mark,
    // but with no title for it each row gives one cell, two in all.
    const auto cells = MarkCellsOf(*rows, {7, false}, [](const QString &field) {
        return field == u"result" ? QStringLiteral("成绩") : QString();
    });
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].row, "第3行（张伟）");
    // The value comes back as it was typed, malformed or not; judging it is left to the check of
    // the mark's kind.
    EXPECT_EQ(cells[0].value, "1x.2");
    EXPECT_EQ(cells[1].row, "第2行") << "no number of its own: its place in the rows";
    EXPECT_EQ(cells[1].value, "11.20");
}

// The trials of a height follow the event's rules: nothing after an O (o as typed too) or a -
// at the same height, and nothing once three trials in a row have failed, those of the heights
// below counted. Each case is one athlete's three trials with the failures carried in.
TEST(LiveSaveRules, HeightTrialsFollowTheRulesOfTheEvent) {
    using resultmarks::MarkKind;
    const auto Clear = MarkKind::HeightAfterClear, Pass = MarkKind::HeightAfterPass,
               Out = MarkKind::HeightAfterOut;
    // Only cells with something typed can be refused. With one failure carried in, X and X make 1
    // + 1 + 1 = 3, so the O in the third column is refused as after an elimination. With none
    // carried in, the third X is itself accepted, because only two failures stand before it. A
    // blank between two trials does not lift a clearance or a pass.
    const struct {
        const char *name;
        int carried;
        QStringList trials;
        std::vector<std::pair<const char *, MarkKind>> refused; // column, kind
    } cases[] = {
        {"clears at the first", 0, {"O", "", ""}, {}},
        {"clears at the third", 0, {"X", "X", "O"}, {}},
        {"out at the third", 0, {"X", "X", "X"}, {}},
        {"a trial after a clearance", 0, {"o", "X", ""}, {{"第二次", Clear}}},
        {"a clearance after a clearance", 0, {"O", "", "O"}, {{"第三次", Clear}}},
        {"trials after a pass", 0, {"-", "X", "X"}, {{"第二次", Pass}, {"第三次", Pass}}},
        {"a pass after a pass", 0, {"X", "-", "-"}, {{"第三次", Pass}}},
        {"fails on, after a failure below", 1, {"X", "X", "O"}, {{"第三次", Out}}},
        {"clears, after a failure below", 1, {"X", "O", ""}, {}},
        {"one failure left", 2, {"X", "O", ""}, {{"第二次", Out}}},
        {"one failure left, passed", 2, {"-", "", ""}, {}},
        {"out below", 3, {"O", "", ""}, {{"第一次", Out}}},
        {"out below, nothing typed", 3, {"", "", ""}, {}},
    };
    // The headings of the three trials do not depend on the context here, so a default one is
    // enough.
    const NodeViewLists lists = ListsOfView(12, {});
    for (const auto &c : cases) {
        JsonValue row = JsonValue::object();
        row.add(QStringLiteral("rowno"), QStringLiteral("1"));
        // The lane number is the key under which the carried failures are looked up; it has to be
        // the same text as in the map below.
        row.add(QStringLiteral("laneno"), QStringLiteral("3"));
        for (int t = 0; t < 3; ++t)
            row.add(QStringLiteral("trial%1").arg(t + 1), c.trials[t]);
        JsonValue rows = JsonValue::array();
        rows.append(row);
        // The check gets a pointer to these rules, so they must outlive the call that makes the
        // cells.
        HeightRules heights;
        heights.carried = {{QStringLiteral("3"), c.carried}};
        std::vector<std::pair<QString, MarkKind>> refused;
        // The kind of each cell already says what came before it at this height, and the
        // acceptance check then refuses a typed value under such a kind. An empty value passes
        // even for an athlete who is out, as the last case expects.
        for (const resultmarks::MarkCell &cell :
             MarkCellsOf(rows, {12, true, true, &heights},
                         [&lists](const QString &field) { return ColumnTitleOf(lists, field); }))
            if (!resultmarks::isAcceptedMark(cell.value, cell.kind))
                refused.emplace_back(cell.column, cell.kind);
        std::vector<std::pair<QString, MarkKind>> expected;
        for (const auto &[column, kind] : c.refused)
            expected.emplace_back(QString::fromUtf8(column), kind);
        EXPECT_EQ(refused, expected) << c.name;
    }
}

// The failures in a row an athlete brings into a height, from the heights below it in the
// order of their bars, whatever order the rows come in.
TEST(LiveTrialRules, FailuresInARowAreCarriedOverTheHeights) {
    // Builds one row of a height as JSON text with all three trials present; a trial not taken is
    // an empty string, not a missing field.
    const auto height = [](const char *lane, const char *bar, const char *t1, const char *t2,
                           const char *t3) {
        return QStringLiteral(R"({"laneno":"%1","height":"%2","trial1":"%3","trial2":"%4",)"
                              R"("trial3":"%5"})")
            .arg(lane, bar, t1, t2, t3);
    };
    // Lanes 2 and 6 have their higher bar listed first. Taken in the listed order, lane 2 would
    // end with the X at 1.55 and carry 1; sorted by bar it is X, then X and O, which ends at 0.
    const QStringList rows = {
        height("1", "1.55", "O", "", ""),   height("1", "1.60", "X", "", ""),
        height("2", "1.60", "X", "O", ""),  height("2", "1.55", "X", "", ""),
        height("3", "1.55", "X", "-", ""),  height("3", "1.60", "X", "", ""),
        height("4", "1.55", "X", "X", "X"), height("4", "1.60", "", "", ""),
        height("5", "1.50", "X", "X", "X"), height("5", "1.55", "O", "", ""),
        height("6", "1.65", "X", "X", "X"), height("6", "1.6", "X", "x", ""),
        height("7", "1.55", "-", "", ""),   height("8", "高", "X", "X", "X"),
        height("9", "1.55", "X", "", ""),   height("9", "1.60", "X", "X", "O"),
    };
    const std::optional<JsonValue> below =
        JsonValue::parse(QStringLiteral("[%1]").arg(rows.join(u',')).toUtf8());
    ASSERT_TRUE(below);
    // The limit is strict: the three failures of lane 6 at 1.65 itself are not counted, only the X
    // and the lower-case x at 1.6.
    const FailuresCarried carried = FailuresCarriedInto(*below, 1.65);
    // Three failures are final. Lane 9 brings 1 from 1.55 and adds two at 1.60, so the O after
    // them no longer resets the count. In lane 3 the pass stands between two failures and the
    // count still reaches 2.
    const struct {
        const char *lane;
        int failures;
        const char *why;
    } cases[] = {
        {"1", 1, "the failure after the clearance"},
        {"2", 0, "the clearance ends the row, the heights in the order of their bars"},
        {"9", 3, "X below, then XX: out, whatever follows"},
        {"3", 2, "a pass neither counts nor ends it"},
        {"4", 3, "out, and stays out"},
        {"5", 3, "out below, whatever follows"},
        {"6", 2, "only the heights below count; 1.6 is below 1.65"},
        {"7", 0, "passes only"},
        {"8", 0, "a row without a bar height tells nothing"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(carried.value(QString::fromLatin1(c.lane)), c.failures) << c.why;
}

// The jump-off begins at the first bar, in the order the bars were opened, that is not above
// every bar before it, and stays on when the bar goes up again; its athletes are those tied
// for first in the main competition, whatever order the rows come in.
TEST(LiveTrialRules, AJumpOffBeginsAtTheFirstBarNotAboveTheOnesBefore) {
    // The later trials default to empty, so that a jump-off bar with its single trial stays short
    // in the table.
    const auto row = [](const char *lane, int heightNo, const char *bar, const char *t1,
                        const char *t2 = "", const char *t3 = "") {
        // The order of the arg calls matters, since each replaces the lowest marker left. The lane
        // fills both places of %1, the height number %2, and the last call fills %3 to %6
        // together.
        return QStringLiteral(R"({"laneno":"%1","athletenames":"运动员%1","heightno":"%2",)"
                              R"("height":"%3","trial1":"%4","trial2":"%5","trial3":"%6"})")
            .arg(QString::fromLatin1(lane))
            .arg(heightNo)
            .arg(QString::fromLatin1(bar), QString::fromLatin1(t1), QString::fromLatin1(t2),
                 QString::fromLatin1(t3));
    };
    // 1 and 2 tied at 1.60, out at 1.65 as 4 is, 3 out at 1.60; 1.65 again and 1.63 all fail,
    // at 1.61 1 clears.
    const QStringList bars = {
        row("1", 2, "1.65", "X", "X", "X"), row("2", 1, "1.60", "X", "O"),
        row("1", 1, "1.60", "X", "O"),      row("2", 2, "1.65", "X", "X", "X"),
        row("3", 1, "1.60", "X", "X", "X"), row("4", 1, "1.60", "X", "X", "O"),
        row("4", 2, "1.65", "X", "X", "X"), row("1", 3, "1.65", "X"),
        row("2", 3, "1.65", "X"),           row("1", 4, "1.63", "X"),
        row("2", 4, "1.63", "X"),           row("1", 5, "1.61", "O"),
        row("2", 5, "1.61", "X"),
    };
    const std::optional<JsonValue> rows =
        JsonValue::parse(QStringLiteral("[%1]").arg(bars.join(u',')).toUtf8());
    ASSERT_TRUE(rows);
    // Gives the rows of the heights opened before the given number, that number excluded: upTo(2)
    // holds the first bar only and upTo(6) all five. Every row needs a heightno, as the value is
    // read without a test; it is text in the rows and is compared as a number.
    const auto upTo = [&rows](int heightNo) {
        JsonValue before = JsonValue::array();
        for (int i = 0; i < rows->size(); ++i)
            if (rows->at(i).value(QStringLiteral("heightno"))->valueText().toInt() < heightNo)
                before.append(rows->at(i));
        return before;
    };
    // Bar 2 goes from 1.60 up to 1.65, still the main competition. Bar 3 repeats 1.65, which is
    // not above it, and starts the jump-off. Bar 6 at 1.64 is above the 1.61 before it and still
    // belongs to the jump-off.
    const struct {
        int heightNo;
        double height;
        bool atJumpOff;
    } cases[] = {{2, 1.65, false}, {3, 1.65, true}, {4, 1.63, true}, {6, 1.64, true}};
    for (const auto &c : cases) {
        // The new bar is not among the rows yet, so its number and height are passed beside them.
        const HeightRules rules = HeightRulesAt(upTo(c.heightNo), c.heightNo, c.height);
        EXPECT_EQ(rules.atJumpOff, c.atJumpOff) << c.heightNo;
        // The tied athletes are known even while atJumpOff is false. After 1.60, lanes 1 and 2
        // both have one failure before their clearance; lane 4 cleared the same bar only at its
        // third trial and is behind them.
        EXPECT_EQ(rules.jumpOff, QSet<QString>({"1", "2"})) << c.heightNo;
    }
    EXPECT_EQ(HeightRulesAt(upTo(2), 2, 1.65).carried.value("3"), 3) << "out at 1.60";
    // An empty text means that nothing stands against a bar that is not higher. The rows passed
    // are those of the heights opened so far, so upTo(3) ends with the three failures at 1.65.
    EXPECT_EQ(JumpOffRefusal(upTo(3)), "") << "the tied failed 1.65, the others are out";
    EXPECT_EQ(JumpOffRefusal(upTo(4)), "") << "both failed the jump-off's 1.65";
    EXPECT_EQ(JumpOffRefusal(upTo(5)), "") << "both failed 1.63: 4 is still out at 1.65";
    // Only the end of the message is compared, the part naming the athlete who has not failed at
    // the current height. That is lane 1, which cleared 1.61.
    EXPECT_TRUE(JumpOffRefusal(upTo(6)).endsWith("（并列第一名的运动员1在当前高度尚未失败）"))
        << "1.61 was cleared: no lower bar";
}

// The typed height is compared as a number, not as text: 1.60 over 1.6 is refused as equal, and so
// is the full-width form. The message quotes both heights as they were given.
TEST(LiveTrialRules, ANewHeightIsAboveTheCurrentOne) {
    const QString rule = resultmarks::ruleOf(resultmarks::MarkKind::BarHeight);
    const struct {
        const char *typed, *current, *refusal;
    } cases[] = {
        {"1.65", "1.6", ""},
        {"1,61", "1.60", ""},
        {"1.5", "", ""}, // the heat's first height
        {"1.5", "1.6", "“新高度”的“1.5”不是有效高度\r\r新高度须高于本组当前高度1.6"},
        {"1.60", "1.6", "“新高度”的“1.60”不是有效高度\r\r新高度须高于本组当前高度1.6"},
        {"１.６", "1.60", "“新高度”的“１.６”不是有效高度\r\r新高度须高于本组当前高度1.60"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RefusedNewHeight(QString::fromUtf8(c.typed), QString::fromUtf8(c.current)),
                  QString::fromUtf8(c.refusal))
            << c.typed << " over " << c.current;
    // Text that is no height gets the general rule of bar heights; the message about the current
    // height is kept for a height that can be read but is too low.
    EXPECT_EQ(RefusedNewHeight(QStringLiteral("1米85"), QStringLiteral("1.6")),
              QStringLiteral("“新高度”的“1米85”不是有效高度\r\r") + rule)
        << "no height at all: the rule of heights";
}

// A place the service gives back as 0 is no place: the grid shows it empty in every place
// column, and a check of rows as read takes it as none, where a judge's typed 0 is refused.
TEST(LiveSaveRules, APlaceGivenBackAsZeroIsNoPlace) {
    // The zeros come in three forms: as text, as text with blanks around it, and as a JSON number.
    // The zeros in result and remark are there to show that other columns keep theirs.
    const std::optional<JsonValue> read = JsonValue::parse(QByteArray(
        R"([{"rowno":"1","place":"0","heatplace":"0","result":"0"},)"
        R"({"rowno":"2","place":"2","heatplace":" 0 ","remark":"0"},{"rowno":"3","place":0}])"));
    ASSERT_TRUE(read);
    // The rows read are not changed by this: the checks below use them again and still find their
    // zeros.
    EXPECT_EQ(RowsAsShown(*read).toJsonText(),
              R"([{"rowno":"1","place":"","heatplace":"","result":"0"},)"
              R"({"rowno":"2","place":"2","heatplace":"","remark":"0"},{"rowno":"3","place":""}])");
    // Only the place column has a title, so the heatplace values are left out of the checks that
    // follow.
    const auto title = [](const QString &field) {
        return field == u"place" ? QStringLiteral("名次") : QString();
    };
    const auto refusal = [&](bool typed) {
        // The last flag tells typed rows from rows as read. The same zeros pass with false and are
        // refused with true; the refusals are joined by a carriage return, and the rule follows
        // once after an empty line.
        return resultmarks::refusedMarks(MarkCellsOf(*read, {7, false, typed}, title));
    };
    EXPECT_EQ(refusal(false), "");
    EXPECT_EQ(refusal(true), "第1行“名次”的“0”不是有效名次\r第3行“名次”的“0”不是有效名次\r\r" +
                                 resultmarks::ruleOf(resultmarks::MarkKind::Place));
}

// Every place column of every view, as the node shows it, as a save reloads it and as the
// combined event lists it, is one the grid shows empty for a 0.
TEST(LiveSaveRules, EveryPlaceColumnOfEveryViewIsAPlaceField) {
    QStringList placeFields;
    for (const char *field : PlaceFields())
        placeFields << QString::fromLatin1(field);
    // The combined-event list is made by a function of its own, so it is put in by hand; the loops
    // add the other views.
    std::vector<NodeViewLists> views = {AllroundLists({"100米"})};
    // Fifteen kinds with two flags give 60 contexts and two lists each. With the combined-event
    // list that makes 121 views.
    for (int docType = 0; docType <= 14; ++docType)
        for (const bool field : {false, true})
            for (const bool allround : {false, true}) {
                NodeViewContext context;
                context.sportEnroll = QStringLiteral("田径");
                context.isDistance = field;
                context.isAllround = allround;
                context.heatCounts = 3;
                views.push_back(ListsOfView(docType, context));
                views.push_back(LiveReloadLists(docType, context));
            }
    // Counts the place columns met, because the checks below would pass without testing anything
    // if no field ended in "place".
    int seen = 0;
    for (const NodeViewLists &lists : views)
        for (const QString &f : lists.fields.split(u';'))
            if (f.endsWith(u"place")) {
                ++seen;
                EXPECT_TRUE(placeFields.contains(f)) << f.toStdString();
            }
    EXPECT_GT(seen, 0);
}

// Full-width characters become plain ones, blanks around a mark go and letters become capitals.
// Columns that are not marks of the kind keep their text, so the remark " dnf" stays as it is.
TEST(LiveSaveRules, MarksAreSentInTheirPlainForm) {
    const std::optional<JsonValue> rows = JsonValue::parse(QByteArray(
        R"([{"laneno":"3","result":"１１.２０","reactiontime":" 0.150 ","remark":" dnf"},)"
        R"({"laneno":"4","result":"dns"}])"));
    ASSERT_TRUE(rows);
    // PlainMarks rewrites the rows it is given, so it works on a copy here.
    JsonValue sent = *rows;
    PlainMarks(sent, 6);
    EXPECT_EQ(sent.toJsonText(),
              R"([{"laneno":"3","result":"11.20","reactiontime":"0.150","remark":" dnf"},)"
              R"({"laneno":"4","result":"DNS"}])");
    // Another kind selects other fields: for 13 the trial and the wind are rewritten, with x
    // becoming X and the full-width plus a plain one.
    JsonValue trials = *JsonValue::parse(QByteArray(R"([{"trial1":"x","wind1":"＋0.8"}])"));
    PlainMarks(trials, 13);
    EXPECT_EQ(trials.toJsonText(), R"([{"trial1":"X","wind1":"+0.8"}])");
}

// The second argument decides the step. With 0 the mark goes on by 50, from 100 to 150; with -2 it
// stays at 100; kLapsRestart sets it back to 0 from wherever it was.
TEST(LiveTrialRules, LapMarksStepByFiftyAndFailuresGoBack) {
    EXPECT_EQ(LapMarkAfterStep(0, 0), 50);
    EXPECT_EQ(LapMarkAfterStep(100, 0), 150);
    EXPECT_EQ(LapMarkAfterStep(100, -2), 100);
    EXPECT_EQ(LapMarkAfterStep(0, -999), 0);
    EXPECT_EQ(LapMarkAfterStep(300, kLapsRestart), 0);
}

TEST(LiveTrialRules, BarHeightsAreReadWithoutTheDesktopsLanguage) {
    // A comma counts as the decimal point, outer blanks are dropped and full-width digits are
    // read. Inner blanks, units, signs, exponents and a third decimal make the whole text invalid:
    // nothing is cut off or rounded, so 1.855 gives no height at all.
    const struct {
        const char *typed;
        std::optional<double> height;
    } cases[] = {
        {"1.85", 1.85},          {" 1,85 ", 1.85},      {"2", 2.0},
        {"1.80", 1.8},           {"abc", std::nullopt}, {"1.8.5", std::nullopt},
        {"1 85", std::nullopt},  {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1.85m", std::nullopt}, {"１．８５", 1.85},    {"1.855", std::nullopt},
        {"-1.8", std::nullopt},  {"1e2", std::nullopt},
    };
    // The optionals are compared exactly, so a parsed height must be the very double that the
    // literal gives.
    for (const auto &c : cases)
        EXPECT_EQ(ParseBarHeight(QString::fromUtf8(c.typed)), c.height) << c.typed;
}

// Only 3 wraps round to 1. A 0 moves to the first group, while 5 lies outside the cycle and is
// returned unchanged.
TEST(LiveTrialRules, TrialGroupsCycleThroughThree) {
    EXPECT_EQ(NextTrialGroup(1), 2);
    EXPECT_EQ(NextTrialGroup(2), 3);
    EXPECT_EQ(NextTrialGroup(3), 1);
    EXPECT_EQ(NextTrialGroup(0), 1);
    EXPECT_EQ(NextTrialGroup(5), 5);
}

TEST(LivePrintRules, EventColumnsKeepTheirPositionsWhenANameIsBlank) {
    // The blank second name gets no column, but the third keeps its number: B is score3, not
    // score2. Numbering the remaining names afresh would put B's heading over the score of another
    // event.
    const NodeViewLists lists = AllroundLists({"A", " ", "B"});
    EXPECT_TRUE(lists.fields.endsWith(QStringLiteral(";score;score1;score3")));
    EXPECT_TRUE(lists.titles.endsWith(QStringLiteral(";全能分;A;B")));
    // The specs skip the blank name too, so the three lists still match by position.
    EXPECT_TRUE(lists.specs.endsWith(QStringLiteral(";60;60;60")));
    // With no event names the fixed columns remain, seven of them.
    EXPECT_EQ(AllroundLists({}).fields.split(u';').size(), 7);
    EXPECT_EQ(AllroundTitle(QStringLiteral("十项全能"), QStringLiteral("决赛"), 3),
              "十项全能-决赛-全能成绩单，共3行");
}

} // namespace
