/*
 * Turns the pasted lines of a result table into request bodies for ten import kinds and checks
 * them on the way. LineCells splits a line, ValuesOf matches its cells to data columns by their
 * position among the ticked captions, and LineBody then follows the key table of the kind; kind 1
 * instead gathers its lines in a HeatCollector, which builds one body. The kind index ties the
 * tables together, so row n of keysOf and row n of ImportKinds must describe the same kind.
 * PastedMarks and PastedPlaceFaults walk the whole paste through the same splitting. Marks reach a
 * body in plain form only where PlainMarkValues has first run on the line's values.
 */
#include "RankImportRules.h"

#include "FieldRow.h"
#include "LiveSaveRules.h"
#include "PlaceRules.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace results::rankimport {

namespace {

// The column must be 0 or more, as a shift by -1 is undefined; BoxEnabled answers for the skip
// boxes before it gets here. The 21 data columns fit a 32-bit unsigned: Place is column 1, so its
// bit is 2, and Places, the last, is 1 << 20.
constexpr unsigned bit(int column) {
    return 1u << column;
}
constexpr unsigned kRankBoxes =
    bit(Team) | bit(Place) | bit(Result) | bit(RecordType) | bit(Athletes);
constexpr unsigned kSummaryBoxes =
    kRankBoxes | bit(Gender) | bit(Group) | bit(Event) | bit(Date) | bit(Time);
constexpr unsigned kResultBoxes = kSummaryBoxes | bit(Round) | bit(Match) | bit(Heat) | bit(Lane);

// Where a body value comes from.
enum Source {
    // The sources are negative so that Key::source can hold either one of them or a data column's
    // index. A new one must stay below zero, or sendsColumn would take it for a column.
    Org = -1,
    Game = -2,
    Sport = -3,
    Staff = -4,
    ScheduleNo = -5,
    Pass = -6,
    Literal = -7,
    RecordStatus = -8, // "1" with a record type, else "0"
};
// A key of a body: a data column (0 and up) or a source; `optional` leaves out an empty column.
struct Key {
    const char *name;
    int source;
    const char *literal = "";
    bool optional = false;
};
using Keys = std::initializer_list<Key>;

// The array behind the list lives as long as kHead because kHead is initialised straight from the
// braces. A list returned from a function would point at an array already gone.
const Keys kHead = {{"orgid", Org}, {"gameid", Game}, {"sportid", Sport}};
const Key kSchedule{"scheduleid", ScheduleNo};
const Key kPass{"functionpass", Pass};

// The key keeps only the pointer, so `value` must outlive it; string literals do.
Key lit(const char *name, const char *value = "") {
    return {name, Literal, value};
}

// Organisation, game, sport, group and gender, then the schedule item in the single-event kinds.
std::vector<Key> groupHead(bool schedule) {
    std::vector<Key> keys(kHead);
    keys.insert(keys.end(), {{"groupname", Group}, {"gender", Gender}});
    if (schedule)
        keys.push_back(kSchedule);
    return keys;
}

// Kinds 0 and 3 share these keys and differ only in whether scheduleid is sent.
std::vector<Key> rankKeys(bool schedule) {
    std::vector<Key> keys = groupHead(schedule);
    keys.insert(keys.end(), {{"eventname", Event},
                             {"delegationname", Team},
                             {"gamedate", Date},
                             {"resulttime", Time},
                             {"result", Result},
                             {"place", Place},
                             {"recordstatus", RecordStatus},
                             {"recordtype", RecordType},
                             lit("venue"),
                             {"athletenames", Athletes},
                             lit("athleteids"),
                             kPass});
    return keys;
}

// Kinds 2 and 5 share these keys. Neither Place nor Result is among them, so the mark checks find
// nothing to judge in a start list.
std::vector<Key> startKeys(bool schedule) {
    std::vector<Key> keys = groupHead(schedule);
    keys.insert(keys.end(), {{"eventname", Event},
                             {"delegationname", Team},
                             lit("deleteflag", "1"),
                             {"round", Round},
                             {"phase", Match},
                             {"heatno", Heat},
                             {"laneno", Lane},
                             lit("lotno"),
                             lit("lotcode"),
                             lit("lotno_against"),
                             lit("lotcode_against"),
                             {"gamedate", Date},
                             {"starttime", Time},
                             lit("venue"),
                             lit("matchcode"),
                             lit("delegationname_against"),
                             {"athletenames", Athletes},
                             lit("athletenames_against"),
                             lit("athleteids"),
                             kPass});
    return keys;
}

// Both lists are copied into the vector, so the temporary array behind `tail` need only last for
// the call.
std::vector<Key> with(Keys tail) {
    std::vector<Key> keys(kHead);
    keys.insert(keys.end(), tail);
    return keys;
}

// The table is built once, on the first call, and callers may keep the reference. at() throws for
// a kind outside 0 to 9; -1 becomes a huge index and throws too. Kind 9 spells out its head
// because staffid stands between orgid and gameid there.
const std::vector<Key> &keysOf(int kind) {
    static const std::array<std::vector<Key>, ImportKindCount> table = {
        rankKeys(true),
        std::vector<Key>{}, // kind 1 goes through the heat collector
        startKeys(true),
        rankKeys(false),
        with({{"groupname", Group},
              {"gender", Gender},
              {"eventname", Event},
              {"round", Round},
              {"phase", Match},
              {"delegationname", Team},
              {"heatno", Heat},
              {"laneno", Lane},
              lit("lotno"),
              lit("lotcode"),
              lit("lotno_against"),
              lit("lotcode_against"),
              {"result", Result},
              {"place", Place},
              lit("place_group", "0"),
              {"recordStatus", RecordStatus},
              {"recordtype", RecordType},
              lit("result1"),
              lit("result2"),
              lit("winflag", "0"),
              lit("place_against", "0"),
              {"gamedate", Date},
              {"starttime", Time},
              lit("venue"),
              lit("matchcode"),
              lit("detailsinfo"),
              lit("delegationname_against"),
              {"athletenames", Athletes},
              lit("athletenames_against"),
              lit("athleteids"),
              kPass}),
        startKeys(false),
        with({{"groupname", Group},
              {"gender", Gender},
              {"eventname", Event},
              {"gamedate", Date},
              {"starttime", Time},
              {"round", Round},
              {"phase", Match},
              lit("venue"),
              lit("isfinal", "0"),
              kPass}),
        with({{"groupname", Group},
              {"gender", Gender},
              {"delegationname", Team},
              lit("athleteid"),
              {"name", Athletes},
              {"birthyear", Birthday},
              lit("height"),
              lit("weight"),
              lit("schollgrade"),
              lit("shirtno"),
              lit("bibid"),
              {"idcardno", IdCard},
              {"regid", RegId},
              {"eventname", Event},
              kPass}),
        with({{"groupname", Group},
              {"gender", Gender},
              {"eventname", Event},
              {"delegationname", Team},
              {"round", Round},
              {"phase", Match},
              {"result", Result},
              {"resultold", ResultOld},
              {"recordbreak", RecordType},
              {"gamedate", Date},
              {"resulttime", Time},
              {"athletenames", Athletes},
              kPass}),
        {{"orgid", Org},
         {"staffid", Staff},
         {"gameid", Game},
         {"sportid", Sport},
         {"groupname", Group},
         {"gender", Gender},
         {"eventname", Event},
         {"round", Round},
         {"phase", Match},
         kSchedule,
         lit("heatno", "1"),
         {"orderno", Lane},
         {"delegationname", Team},
         {"athletenames", Athletes},
         {"result", Result},
         {"place", Place},
         {"recordbreak", RecordType},
         {"titles", Titles},
         {"details", Details},
         {"gamedate", Date},
         {"resulttime", Time},
         lit("venue"),
         {"allplaces", Places, "", true},
         kPass},
    };
    return table.at(kind);
}

// The negative sources are handled by name, so the default case is left with column indices, which
// must be below DataColumnCount because the array access is unchecked.
QString valueOf(const Key &key, const RunContext &run, const LineValues &values) {
    switch (key.source) {
    case Org:
        return run.orgId;
    case Game:
        return run.gameId;
    case Sport:
        return run.sportId;
    case Staff:
        return run.staffId;
    case ScheduleNo:
        return QString::number(run.scheduleNo);
    case Pass:
        return run.functionPass;
    case Literal:
        return QString::fromUtf8(key.literal);
    case RecordStatus:
        return values[RecordType].isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    default:
        return values[key.source];
    }
}

JsonValue bodyOf(const std::vector<Key> &keys, const RunContext &run, const LineValues &values) {
    JsonValue body = JsonValue::object();
    for (const Key &key : keys) {
        // A plain key with an empty column still goes out, as empty text; only an optional one is
        // dropped. So kind 9 without a Places cell sends no allplaces at all, but sends details as
        // "".
        const QString value = valueOf(key, run, values);
        if (!key.optional || !value.isEmpty())
            body.add(QString::fromLatin1(key.name), value);
    }
    return body;
}

// Blanks around the number are accepted. Empty text, "3.5", "A1" and a number too large for an int
// give no value.
std::optional<int> integer(const QString &text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

const char kFailed[] = "\r添加成绩数据失败！\r";

// For input the user may want to skip: the reason follows the failure text directly. The question
// whether to stop (AskStopSuffix) is not part of it.
Verdict ask(const char *what) {
    return {Verdict::Ask, QString::fromUtf8(kFailed) + QString::fromUtf8(what)};
}
// For input that ends the run; the extra return puts a blank line before the reason.
Verdict stop(const char *what) {
    return {Verdict::Stop, QString::fromUtf8(kFailed) + u'\r' + QString::fromUtf8(what)};
}

// The slot number of a lane or order cell, or the verdict that refuses it.
Verdict checkSlot(const QString &cell, const char *notNumber, const char *outOfRange, int &slot) {
    // A cell that is no number, an empty one included, only asks, while a number out of range
    // stops: "x" asks, "100" and "-1" stop.
    const std::optional<int> n = integer(cell);
    if (!n)
        return ask(notNumber);
    // The bounds match the 100 lane slots of HeatCollector, which indexes its arrays with the
    // result unchecked. Widening them means enlarging those arrays too.
    if (*n < 0 || *n > 99)
        return stop(outOfRange);
    slot = *n;
    return {};
}

// The first non-empty detail titles of a run are the ones every later line must carry.
Verdict checkTitles(const QString &titles, QString &firstTitles, const char *differ) {
    // Empty titles pass at any time. With lines carrying "", "1 2 3", "" and "1 2", the second
    // sets the titles, the third passes and the fourth stops the run.
    if (!firstTitles.isEmpty() && !titles.isEmpty() && firstTitles != titles)
        return stop(differ);
    if (firstTitles.isEmpty())
        firstTitles = titles;
    return {};
}

} // namespace

// A const at namespace scope would be private to this source; the header's extern declaration,
// included above, is what lets other sources link to it.
const char AskStopSuffix[] = "\r\r 是否终止添加后续记录？";

// Column lists hold captions, and ValuesOf finds a column by comparing them, so each caption must
// be unique and equal to the text that the list was filled with. The six skip boxes have captions
// of their own because a list holds a caption once: skipping two pasted columns takes two boxes.
// The order here is also the order in which a line's marks are checked.
const std::array<ColumnBox, ColumnBoxCount> &ColumnBoxes() {
    static const std::array<ColumnBox, ColumnBoxCount> boxes = {{
        {"chkRankDelegation", "队伍或单位", Team},
        {"chkRankPlace", "名次", Place},
        {"chkRankResult", "比赛成绩", Result},
        {"chkRecorderType", "破纪录类别", RecordType},
        {"chkRankAthlete", "参赛运动员", Athletes},
        {"chkRankGender", "性别", Gender},
        {"chkRankGroup", "年龄组", Group},
        {"chkRankEvent", "参赛小项", Event},
        {"chkRankDate", "比赛日期", Date},
        {"chkRankTime", "比赛时间", Time},
        {"chkRankRound", "赛程赛次", Round},
        {"chkRankMatch", "比赛场次", Match},
        {"chkRankHeatNo", "组次", Heat},
        {"chkRankLaneNo", "道次或出场序", Lane},
        {"chkIDCard", "身份证号", IdCard},
        {"chkEnrollID", "注册号", RegId},
        {"chkBirthday", "出生日期", Birthday},
        {"chkResultOld", "原纪录", ResultOld},
        {"chkTitles", "明细标题", Titles},
        {"chkDetails", "成绩明细", Details},
        {"chkPlaces", "名次更新", Places},
        {"chkNoImport1", "不导入列1", -1},
        {"chkNoImport2", "不导入列2", -1},
        {"chkNoImport3", "不导入列3", -1},
        {"chkNoImport4", "不导入列4", -1},
        {"chkNoImport5", "不导入列5", -1},
        {"chkNoImport6", "不导入列6", -1},
    }};
    return boxes;
}

// The index is the kind number tested throughout (1 for the heat, 7 and 8 in FailureText), so
// entries can't be reordered or inserted without changing those tests and keysOf.
// PastedPlaceFaults also reads the function name to recognise a rank list.
const std::array<ImportKind, ImportKindCount> &ImportKinds() {
    static const std::array<ImportKind, ImportKindCount> kinds = {{
        {"单项名次信息", true, "APP_Add_VRS_RankList", true, kRankBoxes},
        {"单项成绩信息", true, "APP_Add_VRS_ResultList_Heat", false,
         kRankBoxes | bit(Heat) | bit(Lane) | bit(Titles) | bit(Details)},
        {"单项秩序信息", true, "APP_Add_VRS_StartList", true, kRankBoxes | bit(Heat) | bit(Lane)},
        {"汇总名次信息", false, "APP_Add_VRS_RankList", true, kSummaryBoxes},
        {"汇总成绩信息", false, "APP_Add_VRS_ResultList", true, kResultBoxes},
        {"汇总秩序信息", false, "APP_Add_VRS_StartList", true, kResultBoxes},
        {"竞赛日程信息", false, "APP_Add_VRS_Schedule", true,
         bit(Gender) | bit(Group) | bit(Event) | bit(Date) | bit(Time) | bit(Round) | bit(Match)},
        {"运动员报名信息", false, "APP_Add_VRS_AthleteInfo", true,
         bit(Team) | bit(Athletes) | bit(Gender) | bit(Group) | bit(Event) | bit(IdCard) |
             bit(RegId) | bit(Birthday)},
        {"汇总破纪录信息", false, "APP_Add_VRS_RecordList", true,
         bit(Team) | bit(Result) | bit(RecordType) | bit(Athletes) | bit(Gender) | bit(Group) |
             bit(Event) | bit(Date) | bit(Time) | bit(Round) | bit(Match) | bit(ResultOld)},
        {"单条成绩信息（按出场序）", false, "APP_Add_VRS_ResultList_Order", false,
         kRankBoxes | bit(Lane) | bit(Titles) | bit(Details) | bit(Places)},
    }};
    return kinds;
}

QStringList ImportKindCaptions() {
    QStringList captions;
    for (const ImportKind &kind : ImportKinds())
        captions << QString::fromUtf8(kind.caption);
    return captions;
}

bool BoxEnabled(int kind, int column) {
    if (column < 0)
        return true;
    // The array access below is unchecked, so a kind of -1, nothing chosen, must be turned away
    // here.
    if (kind < 0 || kind >= ImportKindCount)
        return false;
    return (ImportKinds()[kind].enabled & bit(column)) != 0;
}

QString TitleLine(const QStringList &columns) {
    return u'【' + columns.join(u' ') + u'】';
}

// The list order is the order of the pasted columns. Removing the caption first keeps it there
// once, so ticking a caption already listed moves it to the end: A B C with A ticked gives B C A.
QStringList TickedColumns(QStringList columns, const QString &caption, bool ticked) {
    columns.removeAll(caption);
    if (ticked)
        columns << caption;
    return columns;
}

QStringList LineCells(const QString &line) {
    // The bracket marks a title line wherever it stands, so a data line with one in any cell is
    // passed over too.
    if (line.contains(u'【'))
        return {};
    // Trimming also drops leading tabs, so an empty first cell has to be written as "~" or "!" to
    // keep its place.
    QString text = line.trimmed();
    if (text.isEmpty())
        return {};
    // Tabs turn into blanks and runs of blanks count as one separator, so two tabs in a row do not
    // make an empty cell. "A队", tab, tab, "10.95" gives two cells and sends nothing; with "!"
    // between the tabs it gives three, the middle one empty.
    text.replace(u'\t', u' ').replace(u'!', u'~').replace(u'！', u'~');
    text.replace(QStringLiteral("    "), QStringLiteral(" "))
        .replace(QStringLiteral("   "), QStringLiteral(" "))
        .replace(QStringLiteral("  "), QStringLiteral(" "));
    // This reaches every cell, not just dates: 2024/5/1 becomes 2024-5-1, and a slash in a team or
    // event name becomes a hyphen as well.
    text.replace(u'\\', u'-').replace(u'/', u'-');
    QStringList cells = text.split(u' ', Qt::SkipEmptyParts);
    // The count is taken while the "~" cells still stand, so "A队 ~ ~" has three cells and passes.
    if (cells.size() < 3)
        return {};
    // Clearing waits until after the split, which would have dropped an empty cell and moved the
    // later ones one column to the left. Only a cell that is "~" alone is cleared.
    for (QString &cell : cells)
        if (cell == u"~")
            cell.clear();
    return cells;
}

// Forms already mapped and unknown ones come back unchanged, so mapping twice does no harm. The
// event title that resultKind puts together relies on the mapped form.
QString MappedGender(const QString &gender) {
    if (gender == u"男")
        return QStringLiteral("男子");
    if (gender == u"女")
        return QStringLiteral("女子");
    if (gender == u"男女" || gender == u"混")
        return QStringLiteral("混合");
    return gender;
}

LineValues ValuesOf(const QStringList &cells, const QStringList &columns) {
    LineValues values;
    for (const ColumnBox &box : ColumnBoxes()) {
        if (box.column < 0)
            continue;
        // The cell's index is the caption's index in the list. With columns 队伍或单位, 不导入列1, 比赛成绩 and
        // cells A队, x, 10.95, the result takes cell 2 and x is read by nobody. A caption not
        // listed, or one beyond the last cell, leaves its value empty.
        const qsizetype at = columns.indexOf(QString::fromUtf8(box.caption));
        if (at >= 0 && at < cells.size())
            values[box.column] = cells[at];
    }
    values[Athletes].replace(u'；', u';');
    values[Gender] = MappedGender(values[Gender]);
    return values;
}

// Kind 1 has no keys and would give an empty object; its body comes from HeatCollector::Body.
JsonValue LineBody(int kind, const RunContext &run, const LineValues &values) {
    return bodyOf(keysOf(kind), run, values);
}

namespace {

// Whether the kind's requests carry the data column's value.
bool sendsColumn(int kind, int column) {
    // These are the five values joined into a lane's text. The heat body carries more, such as the
    // group and the titles, but the callers ask only about places, results and old records.
    if (kind == 1) // the heat's lane entries
        return column == Place || column == Team || column == Athletes || column == Result ||
               column == RecordType;
    for (const Key &key : keysOf(kind))
        if (key.source == column)
            return true;
    return false;
}

} // namespace

PastedEvents::PastedEvents(const JsonValue &scheduleRows) {
    for (int i = 0; i < scheduleRows.size(); ++i) {
        const JsonValue &row = scheduleRows.at(i);
        const FieldRow fields(&row);
        const bool field = IsFieldEventRow(row);
        // A schedule id that shows twice keeps the kind of its last row.
        m_bySchedule.insert(fields.integer("scheduleid"), field);
        for (const char *name : {"eventname", "eventtitle"}) {
            const QString event = fields.text(name).trimmed();
            if (event.isEmpty())
                continue;
            // A name keeps its kind while its rows agree. Once they differ it is stored without a
            // value, and since an empty optional equals neither true nor false, no later row can
            // settle it again. A row whose name and title are the same text agrees with itself.
            const auto known = m_byName.constFind(event);
            m_byName.insert(event, known == m_byName.cend() || *known == field
                                       ? std::optional<bool>(field)
                                       : std::nullopt);
        }
    }
}

std::optional<bool> PastedEvents::FieldEventOf(int scheduleNo) const {
    const auto known = m_bySchedule.constFind(scheduleNo);
    return known == m_bySchedule.cend() ? std::nullopt : std::optional<bool>(*known);
}

std::optional<bool> PastedEvents::FieldEventNamed(const QString &event) const {
    // A name never seen and a name whose rows disagree both give no value. Trimming matches how
    // the names were stored.
    return m_byName.value(event.trimmed(), std::nullopt);
}

namespace {

// Whether the kind's lines are results of the one schedule item chosen.
bool ofScheduleItem(int kind) {
    // Kind 1 has an empty key row, so the loop below would wrongly say no.
    if (kind == 1)
        return true;
    // The keys decide, not ImportKind::needsSchedule: kind 9 has that flag off, yet sends a
    // scheduleid and so counts here.
    for (const Key &key : keysOf(kind))
        if (key.source == ScheduleNo)
            return true;
    return false;
}

resultmarks::MarkKind resultKind(int kind, const LineValues &values, int scheduleNo,
                                 const PastedEvents &events) {
    // A summary line is looked up by its event cell first, then by gender, group and event run
    // together: 男, 甲组 and 跳远 are tried as 跳远, then as 男子甲组跳远. The second try can settle an event
    // whose short name is shared by rounds that disagree.
    std::optional<bool> field;
    if (ofScheduleItem(kind))
        field = events.FieldEventOf(scheduleNo);
    else if (!values[Event].isEmpty() && !(field = events.FieldEventNamed(values[Event])))
        field = events.FieldEventNamed(values[Gender] + values[Group] + values[Event]);
    // Still unknown, the mark is held to the kind that takes either a time or metres.
    if (!field)
        return resultmarks::MarkKind::Performance;
    return *field ? resultmarks::MarkKind::Distance : resultmarks::MarkKind::Time;
}

// The columns a kind sends that hold marks, each with its box.
std::vector<const ColumnBox *> markedBoxes(int kind, bool resultsOnly) {
    // The pointers stay valid after the return because ColumnBoxes is a static array.
    std::vector<const ColumnBox *> marked;
    for (const ColumnBox &box : ColumnBoxes())
        if ((box.column == Result || box.column == ResultOld ||
             (!resultsOnly && box.column == Place)) &&
            sendsColumn(kind, box.column))
            marked.push_back(&box);
    return marked;
}

// A line that sends values, with how a refusal names it.
struct PastedLine {
    QString row;
    LineValues values;
};

// The lines that send values, each named by its row as the user counts the pasted rows: every
// line below the title that is not blank, the short ones that send nothing too.
std::vector<PastedLine> pastedLines(const QStringList &lines, const QStringList &columns) {
    std::vector<PastedLine> pasted;
    int row = 0;
    for (const QString &line : lines) {
        if (line.contains(u'【') || line.trimmed().isEmpty())
            continue;
        // Counting comes before the split, so a line too short to send still takes a number. Of
        // the lines "A队 1 10.95", "A队" and "B队 2 11.02", the last is row 3.
        ++row;
        if (const QStringList cells = LineCells(line); !cells.isEmpty()) {
            const LineValues values = ValuesOf(cells, columns);
            pasted.push_back(
                {resultmarks::rowLabel(QString::number(row), values[Athletes]), values});
        }
    }
    return pasted;
}

} // namespace

std::vector<resultmarks::MarkCell> PastedMarks(int kind, const QStringList &lines,
                                               const QStringList &columns, int scheduleNo,
                                               const PastedEvents &events) {
    // No marked column means no work: the loop then runs over an empty list and the lines aren't
    // split at all.
    const std::vector<const ColumnBox *> marked = markedBoxes(kind, false);
    std::vector<resultmarks::MarkCell> cells;
    for (const PastedLine &line :
         marked.empty() ? std::vector<PastedLine>{} : pastedLines(lines, columns)) {
        // The kind is worked out per line, because in a summary table each line may name another
        // event. A place is judged as a place whatever the event.
        const resultmarks::MarkKind result = resultKind(kind, line.values, scheduleNo, events);
        for (const ColumnBox *box : marked)
            cells.push_back({line.row, QString::fromUtf8(box->caption), line.values[box->column],
                             box->column == Place ? resultmarks::MarkKind::Place : result});
    }
    return cells;
}

QStringList PastedPlaceFaults(int kind, const QStringList &lines, const QStringList &columns) {
    // A kind outside the table throws in sendsColumn unless it is valid, so the unchecked
    // ImportKinds access below is reached only with a valid index.
    if (!sendsColumn(kind, Place) || !sendsColumn(kind, Result))
        return {};
    // Only a rank list's places are one ranking of its event, whose rows may join those its rank
    // document holds; the other kinds' may be a heat's or a single result's.
    const PlaceOrder order =
        std::string_view(ImportKinds()[kind].function) == "APP_Add_VRS_RankList"
            ? PlaceOrder::FromFirst
            : PlaceOrder::None;
    std::vector<std::pair<QString, std::vector<PlacedRow>>> events; // in the order they show
    for (const PastedLine &line : pastedLines(lines, columns)) {
        const LineValues &v = line.values;
        // Lines of one schedule item share the empty key and form one group. Summary lines are
        // grouped by text such as 男子|甲组|跳远, so both genders of an event are ranked apart, and
        // lines of one event need not stand together.
        const QString event =
            ofScheduleItem(kind) ? QString() : v[Gender] + u'|' + v[Group] + u'|' + v[Event];
        auto at = std::find_if(events.begin(), events.end(),
                               [&event](const auto &e) { return e.first == event; });
        // The iterator is taken from insert because growing the vector may move its elements and
        // leave older iterators dangling.
        if (at == events.end())
            at = events.insert(events.end(), {event, {}});
        at->second.push_back({line.row, v[Place], v[Result]});
    }
    QStringList faults;
    for (const auto &[event, rows] : events)
        faults << PlaceFaults(rows, order);
    return faults;
}

bool PastesResults(int kind, const QStringList &lines, const QStringList &columns) {
    // Places are left out here: judging them needs no knowledge of the event, so a table with
    // places alone gives false.
    const std::vector<const ColumnBox *> marked = markedBoxes(kind, true);
    for (const PastedLine &line :
         marked.empty() ? std::vector<PastedLine>{} : pastedLines(lines, columns))
        for (const ColumnBox *box : marked)
            if (!resultmarks::plainMark(line.values[box->column]).isEmpty())
                return true;
    return false;
}

// An array index is written back in place, so this has to run before LineBody or
// HeatCollector::Add reads the values. Columns that hold no text are treated like the others.
void PlainMarkValues(LineValues &values) {
    for (const int column : {Place, Result, ResultOld})
        values[column] = resultmarks::plainMark(values[column]);
}

// The slot is only checked, not kept; the body sends the Lane cell as pasted. The caller must pass
// the same `firstTitles` for every line of a run, starting empty, or the titles can't be compared.
Verdict CheckOrderLine(const LineValues &values, QString &firstTitles) {
    int slot = 0;
    Verdict v = checkSlot(values[Lane], "出场序号信息必须为数字类别！",
                          "出场序号信息不符合规范要求！", slot);
    if (v.kind != Verdict::Go)
        return v;
    return checkTitles(values[Titles], firstTitles, "各序号明细标题必须一致！");
}

Verdict HeatCollector::Add(const LineValues &values) {
    const std::optional<int> heat = integer(values[Heat]);
    if (!heat)
        return ask("组次信息必须为数字类别！");
    // -1 means that no heat has been taken yet. Heat 0 conflicts with nothing: after heat 3, a
    // line with 0 joins it and a line with 4 stops the run. The number is kept even if the lane
    // check below then refuses the line.
    if (m_firstHeat == -1)
        m_firstHeat = *heat;
    else if (m_firstHeat > 0 && *heat > 0 && m_firstHeat != *heat)
        return stop("该操作类别只接受同一组次的成绩！");
    int lane = 0;
    Verdict v =
        checkSlot(values[Lane], "道次信息必须为数字类别！", "道次信息不符合规范要求！", lane);
    // Titles are looked at only once the lane is good, so a line refused for its lane can't set
    // the titles for the run.
    if (v.kind == Verdict::Go)
        v = checkTitles(values[Titles], m_firstTitles, "各道次明细标题必须一致！");
    if (v.kind != Verdict::Go)
        return v;
    // The four separators make a filled slot non-empty even if all its values are blank, which is
    // how Body tells used lanes from unused ones. Place 1, team A队, no athletes, 10.95 and no
    // record type give "1|A队||10.95|". A later line for the same lane replaces this text.
    m_lanes[lane] = QStringList{values[Place], values[Team], values[Athletes], values[Result],
                                values[RecordType]}
                        .join(u'|');
    // This line's own titles already count, as checkTitles has just run. Details that come before
    // any titles are not kept.
    if (!m_firstTitles.isEmpty() && !values[Details].isEmpty())
        m_details[lane] = values[Details];
    // Reached only by accepted lines, so a refused line leaves the common values alone.
    m_lastLane = values;
    m_hasLane = true;
    return {};
}

JsonValue HeatCollector::Body(const RunContext &run, const LineValues &last) const {
    // `last` serves only while no lane has been accepted; after that its values are ignored.
    const LineValues &common = m_hasLane ? m_lastLane : last;
    JsonValue body = JsonValue::object();
    const auto add = [&body](const char *key, const QString &value) {
        body.add(QString::fromLatin1(key), value);
    };
    add("orgid", run.orgId);
    add("staffid", run.staffId);
    add("gameid", run.gameId);
    add("sportid", run.sportId);
    add("groupname", common[Group]);
    add("gender", common[Gender]);
    add("eventname", common[Event]);
    add("round", common[Round]);
    add("phase", common[Match]);
    add("scheduleid", QString::number(run.scheduleNo));
    add("heatno", QString::number(m_firstHeat));
    add("titles", common[Titles]);
    // The index is the lane number, so lanes go out in ascending order whatever order they were
    // pasted in. Lanes 5 and 3 give lane3, details3, lane5 and details5, the details being empty
    // text where none were kept.
    for (int n = 0; n < int(m_lanes.size()); ++n) {
        if (m_lanes[n].isEmpty())
            continue;
        body.add(QStringLiteral("lane%1").arg(n), m_lanes[n]);
        body.add(QStringLiteral("details%1").arg(n), m_details[n]);
    }
    add("gamedate", QString());
    add("resulttime", QString());
    add("venue", QString());
    add("functionpass", run.functionPass);
    return body;
}

QString FailureText(int kind) {
    if (kind == 7)
        return QStringLiteral("\r添加运动员信息失败！\r");
    if (kind == 8)
        return QStringLiteral("\r添加破纪录明细数据失败！\r");
    // The same text opens the reasons built by ask and stop, so a failed request and a refused
    // line read alike for these kinds.
    return QString::fromUtf8(kFailed);
}

} // namespace results::rankimport
