// The pasted result-table import without widgets: the line normaliser, the values by column
// order, the bodies of every kind in key order, the heat collector and the boxes per kind.

#include "JsonKeys.h"
#include "PlaceRules.h"
#include "QStringPrinting.h"
#include "RankImportRules.h"

#include <gtest/gtest.h>

namespace {

using namespace results::rankimport;

// The cases fix what each character turns into. Slashes and backslashes become hyphens, an
// exclamation mark inside a cell becomes "~", and one standing alone, half or full width, is an
// empty cell that keeps its position. Spaces and tabs split cells and runs of them count once, but
// the ideographic space does not split, so a name written with it stays whole. A line of two cells
// gives nothing, and neither does the title line in its brackets.
TEST(RankImportLines, TheNormaliserSplitsCellsAsThePastedTablesNeed) {
    const struct {
        const char *line;
        QStringList cells;
    } cases[] = {
        {"2022/5/28 一中 10.5", {"2022-5-28", "一中", "10.5"}},
        {"1/8赛\t一中\t张三", {"1-8赛", "一中", "张三"}},
        {"a!b 一中 c\\d", {"a~b", "一中", "c-d"}},
        {"1 ! 一中  ！   10.5", {"1", "", "一中", "", "10.5"}},
        {"张\u3000三 一中 10.5", {"张\u3000三", "一中", "10.5"}},
        {"  1     一中        10.5  ", {"1", "一中", "10.5"}},
        {"1 一中", {}},
        {"【名次 队伍或单位 比赛成绩】", {}},
        {" \t ", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LineCells(QString::fromUtf8(c.line)), c.cells) << c.line;
}

TEST(RankImportLines, CellsFeedTheColumnsByTheirTickOrder) {
    // The captions in the order they were ticked, which is the order of the cells in a line: the
    // first cell goes to the first caption, and so on.
    const QStringList columns = {"名次", "队伍或单位", "参赛运动员", "比赛成绩", "性别"};
    // The lone "!" holds the third position. Without it 10.5 would move into the athletes' column
    // and the gender into the result's.
    LineValues v = ValuesOf(LineCells(QStringLiteral("1 一中 ! 10.5 女")), columns);
    EXPECT_EQ(v[Place], "1");
    EXPECT_EQ(v[Team], "一中");
    EXPECT_EQ(v[Athletes], "") << "a lone exclamation mark is an empty cell";
    EXPECT_EQ(v[Result], "10.5");
    EXPECT_EQ(v[Gender], "女子");
    // Four words on three cells' worth of meaning: the full-width semicolon joins two names in one
    // cell and is turned into a plain one, as the expected value shows.
    v = ValuesOf(LineCells(QStringLiteral("1 一中 张三；李四")), columns);
    EXPECT_EQ(v[Athletes], "张三;李四");
    EXPECT_EQ(v[Result], "") << "the line has no fourth cell";

    // The short forms are expanded, a full form stays as it is, and a word that is not known
    // passes through unchanged and is not blanked.
    const struct {
        const char *in, *out;
    } genders[] = {{"男", "男子"}, {"女", "女子"},   {"男女", "混合"},
                   {"混", "混合"}, {"男子", "男子"}, {"其他", "其他"}};
    for (const auto &g : genders)
        EXPECT_EQ(MappedGender(QString::fromUtf8(g.in)), QString::fromUtf8(g.out));
}

// Fills every column with its own index, "v0", "v1" and so on, so a value found in a body tells
// which column it was taken from. No cell is empty, so keys that are left out for an empty cell
// are present as well.
LineValues sample() {
    LineValues v;
    for (int i = 0; i < DataColumnCount; ++i)
        v[i] = QStringLiteral("v%1").arg(i);
    return v;
}

// The run's own values, the same for every line. The tests below see two of them come out again:
// 11 as the schedule item's id and "fp" as the function pass.
const RunContext kRun{"G01", "7", "01", "S1", "fp", 11};

// The keys are compared as one joined string, so a missing, extra or moved key fails, and so does
// a change of case: kind 4 writes recordStatus where kinds 0 and 3 write recordstatus. Kind 1 is
// not in the table because its lines are collected into a single body, tested with the heat
// collector below.
TEST(RankImportBodies, EveryKindSendsItsKeysInOrder) {
    const struct {
        int kind;
        const char *keys;
    } cases[] = {
        {0, "orgid,gameid,sportid,groupname,gender,scheduleid,eventname,delegationname,gamedate,"
            "resulttime,result,place,recordstatus,recordtype,venue,athletenames,athleteids,"
            "functionpass"},
        {2, "orgid,gameid,sportid,groupname,gender,scheduleid,eventname,delegationname,deleteflag,"
            "round,phase,heatno,laneno,lotno,lotcode,lotno_against,lotcode_against,gamedate,"
            "starttime,venue,matchcode,delegationname_against,athletenames,athletenames_against,"
            "athleteids,functionpass"},
        {3, "orgid,gameid,sportid,groupname,gender,eventname,delegationname,gamedate,"
            "resulttime,result,place,recordstatus,recordtype,venue,athletenames,athleteids,"
            "functionpass"},
        {4, "orgid,gameid,sportid,groupname,gender,eventname,round,phase,delegationname,heatno,"
            "laneno,lotno,lotcode,lotno_against,lotcode_against,result,place,place_group,"
            "recordStatus,recordtype,result1,result2,winflag,place_against,gamedate,starttime,"
            "venue,matchcode,detailsinfo,delegationname_against,athletenames,"
            "athletenames_against,athleteids,functionpass"},
        {5, "orgid,gameid,sportid,groupname,gender,eventname,delegationname,deleteflag,round,"
            "phase,heatno,laneno,lotno,lotcode,lotno_against,lotcode_against,gamedate,starttime,"
            "venue,matchcode,delegationname_against,athletenames,athletenames_against,athleteids,"
            "functionpass"},
        {6, "orgid,gameid,sportid,groupname,gender,eventname,gamedate,starttime,round,phase,"
            "venue,isfinal,functionpass"},
        {7, "orgid,gameid,sportid,groupname,gender,delegationname,athleteid,name,birthyear,"
            "height,weight,schollgrade,shirtno,bibid,idcardno,regid,eventname,functionpass"},
        {8, "orgid,gameid,sportid,groupname,gender,eventname,delegationname,round,phase,result,"
            "resultold,recordbreak,gamedate,resulttime,athletenames,functionpass"},
        {9, "orgid,staffid,gameid,sportid,groupname,gender,eventname,round,phase,scheduleid,"
            "heatno,orderno,delegationname,athletenames,result,place,recordbreak,titles,details,"
            "gamedate,resulttime,venue,allplaces,functionpass"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arena::test::keysOf(LineBody(c.kind, kRun, sample())).join(u','),
                  QString::fromLatin1(c.keys))
            << "kind " << c.kind;
}

// Checks where values come from, which the key lists cannot show. The record status is not pasted
// but derived: "1" when the line has a record type, "0" when that cell is empty.
TEST(RankImportBodies, ValuesFollowTheirColumnsAndTheRecordStatusItsType) {
    LineValues v = sample();
    JsonValue body = LineBody(0, kRun, v);
    EXPECT_EQ(arena::test::valueOf(body, "scheduleid"), "11");
    EXPECT_EQ(arena::test::valueOf(body, "resulttime"), "v9");
    EXPECT_EQ(arena::test::valueOf(body, "recordstatus"), "1");
    EXPECT_EQ(arena::test::valueOf(body, "recordtype"), "v3");
    EXPECT_EQ(arena::test::valueOf(body, "functionpass"), "fp");
    v[RecordType].clear();
    // The same line with the record type cleared. Kind 4 also sends the time column as starttime,
    // while kind 0 sends that column, v9, as resulttime.
    EXPECT_EQ(arena::test::valueOf(LineBody(4, kRun, v), "recordStatus"), "0");
    EXPECT_EQ(arena::test::valueOf(LineBody(4, kRun, v), "starttime"), "v9");
    EXPECT_EQ(arena::test::valueOf(LineBody(7, kRun, v), "name"), "v4");
    body = LineBody(9, kRun, v);
    // The heat is a fixed "1" in this kind: the sample's heat cell holds a "v" value, and that
    // does not appear here.
    EXPECT_EQ(arena::test::valueOf(body, "heatno"), "1");
    EXPECT_EQ(arena::test::valueOf(body, "orderno"), "v13");
    // With the places cell emptied, the key itself must go and not be sent with an empty value,
    // since contains is asked about the key.
    v[Places].clear();
    EXPECT_FALSE(LineBody(9, kRun, v).contains("allplaces")) << "an empty place update stays out";
}

// A line as the heat collector sees it. Place, result and event are the same in every line, so the
// cases differ only in heat, lane, team, titles and details; the columns not set here stay empty.
LineValues lane(const char *heat, const char *laneNo, const char *team, const char *titles = "",
                const char *details = "") {
    LineValues v;
    v[Heat] = QString::fromUtf8(heat);
    v[Lane] = QString::fromUtf8(laneNo);
    v[Team] = QString::fromUtf8(team);
    v[Place] = QStringLiteral("1");
    v[Result] = QStringLiteral("10.5");
    v[Event] = QStringLiteral("100米");
    v[Titles] = QString::fromUtf8(titles);
    v[Details] = QString::fromUtf8(details);
    return v;
}

// Lines are added one by one and the request is built once at the end. Each lane has one slot, so
// a second line for lane 3 replaces the first, details included, without being refused.
TEST(RankImportHeat, LanesCollectIntoOneRequestTheLaterLineWinning) {
    HeatCollector heat;
    EXPECT_EQ(heat.Add(lane("1", "3", "一中", "反应时", "0.15")).kind, Verdict::Go);
    // This line has no titles while the first has some, and that is no conflict: only two
    // different titles that are both filled in stop the run. The titles of the first line stay in
    // the request.
    EXPECT_EQ(heat.Add(lane("1", "5", "二中")).kind, Verdict::Go);
    EXPECT_EQ(heat.Add(lane("1", "3", "三中", "反应时", "0.16")).kind, Verdict::Go);
    // The values passed here are empty, so the heat, event and titles checked below must have come
    // from the lines added before.
    const JsonValue body = heat.Body(kRun, LineValues{});
    EXPECT_EQ(arena::test::keysOf(body).join(u','),
              "orgid,staffid,gameid,sportid,groupname,gender,eventname,round,phase,scheduleid,"
              "heatno,titles,lane3,details3,lane5,details5,gamedate,resulttime,venue,functionpass");
    // The lane's cells are joined with bars: place 1, team 三中, an empty cell, result 10.5, then
    // the empty record type. The team is the one from the third line, which shows that the later
    // line won. In the key list above, lane 3 comes before lane 5 and the unused lanes send no
    // keys.
    EXPECT_EQ(arena::test::valueOf(body, "lane3"), "1|三中||10.5|")
        << "no record type ends in a bar";
    EXPECT_EQ(arena::test::valueOf(body, "details3"), "0.16");
    // Lane 5 gave no details. Its details key is still sent, next to its lane, with an empty
    // value.
    EXPECT_EQ(arena::test::valueOf(body, "details5"), "");
    EXPECT_EQ(arena::test::valueOf(body, "heatno"), "1");
    EXPECT_EQ(arena::test::valueOf(body, "eventname"), "100米")
        << "from the last line given a lane";
    EXPECT_EQ(arena::test::valueOf(body, "titles"), "反应时");

    // A fresh collector, because the titles of the first one would stay with it and the details
    // would then have a heading to go under.
    HeatCollector untitled;
    EXPECT_EQ(untitled.Add(lane("1", "2", "一中", "", "0.20")).kind, Verdict::Go);
    EXPECT_EQ(arena::test::valueOf(untitled.Body(kRun, LineValues{}), "details2"), "")
        << "details go only under titles";
}

// The two refusals differ in what the run does next: Ask is given for a lane or heat that is not a
// number, Stop for a lane out of range, a second heat or differing titles. A heat of 0 does not
// settle the heat, so a later line with heat 2 is accepted.
TEST(RankImportHeat, RefusedLinesAskOrStop) {
    const struct {
        std::vector<LineValues> lines;
        // The verdict on the last line added; the lines before it only set up the state that it is
        // judged against.
        Verdict::Kind last;
        const char *reason;
    } cases[] = {
        {{lane("1", "100", "一中")},
         Verdict::Stop,
         "\r添加成绩数据失败！\r\r道次信息不符合规范要求！"},
        {{lane("1", "a", "一中")}, Verdict::Ask, "\r添加成绩数据失败！\r道次信息必须为数字类别！"},
        {{lane("x", "1", "一中")}, Verdict::Ask, "\r添加成绩数据失败！\r组次信息必须为数字类别！"},
        {{lane("1", "1", "一中"), lane("2", "2", "二中")},
         Verdict::Stop,
         "\r添加成绩数据失败！\r\r该操作类别只接受同一组次的成绩！"},
        {{lane("0", "1", "一中"), lane("2", "2", "二中")}, Verdict::Go, ""},
        {{lane("1", "1", "一中", "A"), lane("1", "2", "二中", "B")},
         Verdict::Stop,
         "\r添加成绩数据失败！\r\r各道次明细标题必须一致！"},
    };
    for (const auto &c : cases) {
        // A collector remembers heat, titles and lanes from line to line, so each case needs its
        // own, or the heat of one case would refuse the lines of the next.
        HeatCollector heat;
        Verdict v;
        for (const LineValues &line : c.lines)
            v = heat.Add(line);
        EXPECT_EQ(v.kind, c.last) << c.reason;
        EXPECT_EQ(v.reason, QString::fromUtf8(c.reason));
    }
}

// With no line added there is no heat to send, and the request says so with -1, not with an empty
// value or 0. The second half covers the check for lines sent one by one in their order of
// appearance, which has its own wording.
TEST(RankImportHeat, AnEmptyRunSendsHeatMinusOneWithoutLanes) {
    HeatCollector heat;
    const JsonValue body = heat.Body(kRun, LineValues{});
    EXPECT_EQ(arena::test::valueOf(body, "heatno"), "-1");
    EXPECT_FALSE(arena::test::keysOf(body).join(u',').contains("lane"));

    // This string carries the titles from one call to the next: the line with "A" is accepted, and
    // the next one with "B" is refused because it differs. It must be the same variable throughout
    // a run.
    QString titles;
    EXPECT_EQ(CheckOrderLine(lane("1", "100", "一中"), titles).reason,
              "\r添加成绩数据失败！\r\r出场序号信息不符合规范要求！");
    EXPECT_EQ(CheckOrderLine(lane("1", "1", "一中", "A"), titles).kind, Verdict::Go);
    EXPECT_EQ(CheckOrderLine(lane("1", "2", "一中", "B"), titles).reason,
              "\r添加成绩数据失败！\r\r各序号明细标题必须一致！");
}

// The marks a run checks before it sends anything: the results each kind sends, the old record
// of a record list, named by row as the user counts the pasted rows (every line below the title
// that is not blank, a short one too) and by box caption.
TEST(RankImportMarks, TheMarksAKindSendsAreCheckedByLineAndBox) {
    // The first entry is the title line and is not counted. Then the full line is row 1, the line
    // of two cells is row 2 although it sends nothing, the empty line has no number, and the last
    // line is row 3. That last line has no athlete, so its label has no name in brackets.
    const QStringList lines = {"【名次 队伍或单位 参赛运动员 比赛成绩 原纪录】",
                               "1 一中 张三 1x.2 10.9", "只有 两格", "", "2 二中 ! 10.8 ！"};
    const QStringList columns = {"名次", "队伍或单位", "参赛运动员", "比赛成绩", "原纪录"};
    const QStringList placesAndResults = {"第1行（张三）|名次|1", "第1行（张三）|比赛成绩|1x.2",
                                          "第3行|名次|2", "第3行|比赛成绩|10.8"};
    // Collecting does not judge: "1x.2" is listed like any other value, and the old record left
    // empty in row 3 is listed with an empty value. Which columns are listed depends on the kind,
    // not just on what was pasted: the start lists get nothing from the very same lines.
    const struct {
        int kind;
        QStringList cells; // row|column|value
    } cases[] = {
        {0, placesAndResults},
        {1, placesAndResults},
        {3, placesAndResults},
        {4, placesAndResults},
        {8, // a record list sends no place
         {"第1行（张三）|比赛成绩|1x.2", "第1行（张三）|原纪录|10.9", "第3行|比赛成绩|10.8",
          "第3行|原纪录|"}},
        {9, placesAndResults},
        {2, {}}, // start lists send no result
        {5, {}},
        {7, {}},
    };
    for (const auto &c : cases) {
        QStringList cells;
        // Row, column and value are joined into one string, so a case can be read and compared as
        // a plain list.
        for (const resultmarks::MarkCell &cell : PastedMarks(c.kind, lines, columns))
            cells << cell.row + u'|' + cell.column + u'|' + cell.value;
        EXPECT_EQ(cells, c.cells) << "kind " << c.kind;
    }
}

// Each pasted column is held to the rule its column has in the live grid for the event: a place
// to a whole number from 1, a result (and a record list's old record) to a time or, for a
// height or distance event, to metres; to either while the event is not known. The kinds of one
// schedule item take its event, the summary kinds the event each line names.
TEST(RankImportMarks, EachColumnIsHeldToItsLiveGridRuleForItsEvent) {
    // Items 101 to 103 are a timed, a height and a distance event. The last four are two pairs
    // that share a name but not a type, once with the measured event first and once last, so that
    // neither the first nor the last entry can decide the rule by accident.
    const std::optional<JsonValue> schedule = JsonValue::parse(QByteArray(
        R"([{"scheduleid":"101","eventname":"100米","eventtitle":"男子甲组100米"},)"
        R"({"scheduleid":"102","eventname":"跳高","eventtitle":"女子甲组跳高","isheight":"1"},)"
        R"({"scheduleid":"103","eventname":"跳远","eventtitle":"男子甲组跳远","isdistance":"1"},)"
        R"({"scheduleid":"104","eventname":"两项","eventtitle":"男子两项","isdistance":"1"},)"
        R"({"scheduleid":"105","eventname":"两项","eventtitle":"女子两项"},)"
        R"({"scheduleid":"106","eventname":"三项","eventtitle":"女子三项"},)"
        R"({"scheduleid":"107","eventname":"三项","eventtitle":"男子三项","isheight":"1"}])"));
    // Stops the test here if the schedule does not parse, because the next line dereferences it.
    ASSERT_TRUE(schedule);
    const PastedEvents events(*schedule);
    const QStringList rank = {"名次", "队伍或单位", "参赛运动员", "比赛成绩"};
    const QStringList summary = {"名次", "队伍或单位", "性别", "年龄组", "参赛小项", "比赛成绩"};
    const QStringList heat = {"组次", "道次或出场序", "队伍或单位", "名次", "比赛成绩"};
    const QStringList order = {"道次或出场序", "队伍或单位", "名次", "比赛成绩"};
    const QStringList record = {"队伍或单位", "破纪录类别", "参赛小项", "比赛成绩", "原纪录"};
    // Cases worth knowing: 8.951 is refused as a long jump, which takes two decimals, but passes
    // as a time and also where the event is unknown, as for item 999. "01" is no place, while
    // full-width digits pass. A summary line may name its event by the short name or by the full
    // title, and the title is found even when the line's own gender cell says something else.
    const struct {
        // The kinds that belong to one schedule item give its number. The summary kinds give -1
        // and find the event by the name in each line.
        int kind, scheduleNo;
        // A reference to one of the lists above, which live as long as the table does.
        const QStringList &columns;
        const char *line;
        QStringList refused; // column|value
    } cases[] = {
        {0, 103, rank, "0 一中 张三 6.61", {"名次|0"}},
        {0, 103, rank, "1.5 一中 张三 6.61", {"名次|1.5"}},
        {0, 103, rank, "01 一中 张三 6.61", {"名次|01"}},
        {0, 103, rank, "１ 一中 张三 ６.６１", {}},
        {0, 103, rank, "1 一中 张三 8.951", {"比赛成绩|8.951"}},
        {0, 103, rank, "1 一中 张三 1:02.35", {"比赛成绩|1:02.35"}},
        {0, 103, rank, "1 一中 张三 NM", {}},
        {0, 102, rank, "2 一中 张三 1.855", {"比赛成绩|1.855"}},
        {0, 101, rank, "1 一中 张三 8.951", {}},
        {0, 101, rank, "1 一中 张三 6,61", {"比赛成绩|6,61"}},
        {0, 999, rank, "1 一中 张三 8.951", {}}, // an item the service does not know
        {1, 103, heat, "1 1 一中 01 8.951", {"名次|01", "比赛成绩|8.951"}},
        {1, 101, heat, "1 1 一中 3 10.853", {}},
        {9, 102, order, "1 一中 1.5 1.85", {"名次|1.5"}},
        {3, -1, summary, "1 一中 女 甲组 跳高 1.855", {"比赛成绩|1.855"}},
        {3, -1, summary, "1 一中 男 甲组 女子甲组跳高 1.855", {"比赛成绩|1.855"}},
        {3, -1, summary, "1 一中 男 甲组 100米 1.855", {}},
        {4, -1, summary, "0 一中 男 甲组 跳远 7.015", {"名次|0", "比赛成绩|7.015"}},
        // Its rounds disagree, whichever of them the schedule lists last.
        {3, -1, summary, "1 一中 男 甲组 两项 1.855", {}},
        {3, -1, summary, "1 一中 男 甲组 三项 1:02.35", {}},
        {3, -1, summary, "1 一中 男 甲组 铅球 1.855", {}}, // not in the schedule
        {8, -1, record, "一中 破赛会纪录 跳远 8.951 8.955", {"比赛成绩|8.951", "原纪录|8.955"}},
    };
    for (const auto &c : cases) {
        QStringList refused;
        // The first entry stands in for the title line, which is skipped, so the case's own line
        // is row 1. PastedMarks decides which rule a cell belongs to, and the cell carries it
        // along.
        for (const resultmarks::MarkCell &cell : PastedMarks(
                 c.kind, {"【】", QString::fromUtf8(c.line)}, c.columns, c.scheduleNo, events)) {
            // Compares just the first three characters, since the label goes on with the athlete's
            // name when the line has one.
            EXPECT_EQ(cell.row.left(3), "第1行") << c.line;
            // The judgement is made here, by the shared rule for the cell's kind. Only refused
            // cells are kept, so an empty list means that the whole line passes.
            if (!resultmarks::isAcceptedMark(cell.value, cell.kind))
                refused << cell.column + u'|' + cell.value;
        }
        EXPECT_EQ(refused, c.refused) << "kind " << c.kind << ": " << c.line;
    }
    // Only lines that send a result or an old record need the schedule.
    EXPECT_TRUE(PastesResults(0, {"【】", "1 一中 张三 6.61"}, rank));
    EXPECT_FALSE(PastesResults(0, {"【】", "1 一中 张三 ！"}, rank));
    EXPECT_FALSE(PastesResults(7, {"【】", "一中 张三 男"}, {"队伍或单位", "参赛运动员", "性别"}));
}

// The places a paste sends hold as a ranking of marks gives them: a code has none, and a rank
// list's places run on with a gap only after a tie, each event's by themselves. Rows are named
// as the user counts them: the memo's blank line below the title is none.
TEST(RankImportPlaces, PlacesRunFromOneWithAGapOnlyAfterATieAndACodeHasNone) {
    const QStringList rank = {"名次", "队伍或单位", "参赛运动员", "比赛成绩"};
    const QStringList summary = {"名次", "队伍或单位", "性别", "年龄组", "参赛小项", "比赛成绩"};
    const QStringList heat = {"组次", "道次或出场序", "队伍或单位", "名次", "比赛成绩"};
    const QStringList order = {"道次或出场序", "队伍或单位", "名次", "比赛成绩"};
    // Some cases show what is left alone. Places such as "0" or "x" are skipped here, as the
    // column's own rule refuses them. In the summary kind men and women of one event are ranked
    // apart, so 1 and 3 for the men is a gap even with a woman's 1 between them. A code is
    // recognised in small letters too, and with an empty place it is no fault.
    const struct {
        int kind;
        const QStringList &columns;
        const char *lines; // below the title line
        QStringList faults;
    } cases[] = {
        {0,
         rank,
         " \n1 一中 张三 10.5\n2 二中 李四 10.6\n4 三中 杨帆 10.7\n5 四中 赵六 10.8",
         {"第3行（杨帆）“名次”的“4”不是有效名次：应为3"}},
        {0, rank, "1 一中 张三 10.5\n2 二中 李四 10.6\n2 三中 杨帆 10.6\n4 四中 赵六 10.8", {}},
        {0,
         rank,
         "1 一中 张三 10.5\n1 二中 李四 10.5\n2 三中 杨帆 10.6",
         {"第3行（杨帆）“名次”的“2”不是有效名次：应为3"}},
        // The rows of a rank list may join the places its document holds already.
        {0, rank, "4 一中 张三 10.5\n5 二中 李四 10.6", {}},
        {0,
         rank,
         "4 一中 张三 10.5\n4 二中 李四 10.5\n5 三中 杨帆 10.6",
         {"第3行（杨帆）“名次”的“5”不是有效名次：应为6"}},
        {0, rank, "3 一中 张三 10.7\n1 二中 李四 10.5\n2 三中 杨帆 10.6", {}}, // in any order
        {0,
         rank,
         "1 一中 张三 10.5\n只有 两格\n\n2 二中 李四 10.6\n5 第一中学 邓子健 DQ",
         {"第4行（邓子健）“名次”的“5”不是有效名次：成绩为DQ，没有名次"}},
        {0,
         rank,
         "1 一中 张三 10.5\n2 二中 李四 dnf\n! 第一中学 邓子健 DQ",
         {"第2行（李四）“名次”的“2”不是有效名次：成绩为DNF，没有名次"}},
        {0, rank, "1 一中 张三 10.5\n0 二中 李四 10.6\nx 三中 杨帆 10.7", {}}, // the place column's
        {3,
         summary,
         "1 一中 男 甲组 跳远 6.61\n1 二中 男 甲组 跳高 1.85\n2 三中 男 甲组 跳远 6.50",
         {}},
        {3,
         summary,
         "1 一中 男 甲组 跳远 6.61\n1 二中 女 甲组 跳远 6.01\n3 三中 男 甲组 跳远 6.50",
         {"第3行“名次”的“3”不是有效名次：应为2"}},
        // A heat's, a round's or a single result's places are no ranking of the lines; a code
        // has no place in any.
        {1,
         heat,
         "1 1 一中 3 10.5\n1 2 二中 5 NM",
         {"第2行“名次”的“5”不是有效名次：成绩为NM，没有名次"}},
        {4, summary, "4 一中 男 甲组 100米 10.5", {}},
        {9, order, "1 一中 5 10.5", {}},
        {2, heat, "1 1 一中 5 DNS", {}}, // a start list sends neither
    };
    for (const auto &c : cases) {
        // The title line is put in front here, so the rows in the expected texts count from the
        // first line of the case that is not blank.
        const QStringList lines =
            (QStringLiteral("【】\n") + QString::fromUtf8(c.lines)).split(u'\n');
        EXPECT_EQ(PastedPlaceFaults(c.kind, lines, c.columns), c.faults)
            << "kind " << c.kind << ": " << c.lines;
    }
    // The faults are followed by an empty line and then by the rule they break, so the user reads
    // both in one message.
    EXPECT_EQ(
        results::RefusedPlaces({"第3行（杨帆）“名次”的“4”不是有效名次：应为3"}),
        "第3行（杨帆）“名次”的“4”不是有效名次：应为3\r\r名次依次排列，只有并列名次之后才空出名次"
        "（如1、2、2、4）；DQ、DNS、DNF、NM没有名次");
    // No faults give an empty text and not the bare rule, so the caller can take an empty string
    // as permission to go on.
    EXPECT_EQ(results::RefusedPlaces({}), "");
}

// The captions are listed in the order of the boxes, not by meaning, so moving a box changes the
// expected text. An offered box does not promise that its value is sent: kind 2 offers place and
// result, while its body has neither key. Kind -1 offers no data column.
TEST(RankImportColumns, EachKindOffersItsBoxes) {
    const struct {
        int kind;
        const char *captions;
    } cases[] = {
        {-1, ""},
        {0, "队伍或单位 名次 比赛成绩 破纪录类别 参赛运动员"},
        {1, "队伍或单位 名次 比赛成绩 破纪录类别 参赛运动员 组次 道次或出场序 明细标题 成绩明细"},
        {2, "队伍或单位 名次 比赛成绩 破纪录类别 参赛运动员 组次 道次或出场序"},
        {3,
         "队伍或单位 名次 比赛成绩 破纪录类别 参赛运动员 性别 年龄组 参赛小项 比赛日期 比赛时间"},
        {4, "队伍或单位 名次 比赛成绩 破纪录类别 参赛运动员 性别 年龄组 参赛小项 比赛日期 比赛时间 "
            "赛程赛次 比赛场次 组次 道次或出场序"},
        {5, "队伍或单位 名次 比赛成绩 破纪录类别 参赛运动员 性别 年龄组 参赛小项 比赛日期 比赛时间 "
            "赛程赛次 比赛场次 组次 道次或出场序"},
        {6, "性别 年龄组 参赛小项 比赛日期 比赛时间 赛程赛次 比赛场次"},
        {7, "队伍或单位 参赛运动员 性别 年龄组 参赛小项 身份证号 注册号 出生日期"},
        {8, "队伍或单位 比赛成绩 破纪录类别 参赛运动员 性别 年龄组 参赛小项 比赛日期 比赛时间 "
            "赛程赛次 比赛场次 原纪录"},
        {9,
         "队伍或单位 名次 比赛成绩 破纪录类别 参赛运动员 道次或出场序 明细标题 成绩明细 名次更新"},
    };
    for (const auto &c : cases) {
        QStringList enabled;
        for (const ColumnBox &box : ColumnBoxes()) {
            // A negative column marks a box that skips a cell and feeds no column. It must be
            // enabled for every kind, even for -1, and its caption is kept out of the comparison.
            if (box.column < 0)
                EXPECT_TRUE(BoxEnabled(c.kind, box.column)) << "skip boxes always";
            else if (BoxEnabled(c.kind, box.column))
                enabled << QString::fromUtf8(box.caption);
        }
        EXPECT_EQ(enabled.join(u' '), QString::fromUtf8(c.captions)) << "kind " << c.kind;
    }
}

// The order of ticking is the order in which a line's cells are read, so it has to be kept
// exactly.
TEST(RankImportColumns, TicksBuildTheTitleLineInTickOrder) {
    QStringList columns;
    columns = TickedColumns(columns, "名次", true);
    columns = TickedColumns(columns, "队伍或单位", true);
    columns = TickedColumns(columns, "比赛成绩", true);
    EXPECT_EQ(TitleLine(columns), "【名次 队伍或单位 比赛成绩】");
    // TickedColumns returns a new list and leaves the one passed in as it was, so this line and
    // the next start from the same three columns.
    EXPECT_EQ(TitleLine(TickedColumns(columns, "名次", false)), "【队伍或单位 比赛成绩】");
    // Ticking a caption that is already in the list moves it to the end and does not add it a
    // second time.
    EXPECT_EQ(TitleLine(TickedColumns(columns, "名次", true)), "【队伍或单位 比赛成绩 名次】");
    // With nothing ticked the brackets remain, which keeps a title line in its place above the
    // pasted rows.
    EXPECT_EQ(TitleLine({}), "【】");
}

} // namespace
