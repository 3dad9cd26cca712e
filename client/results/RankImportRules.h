#pragma once
// The pasted result-table import of the result-document page without widgets: the import kinds,
// the column boxes and what each kind reads, the title line of the memo, the line normaliser and
// splitter, the request bodies of every kind and the heat collector of the single-event results.

#include "shared/JsonValue.h"
#include "shared/ResultMarks.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace results::rankimport {

// The data columns a pasted cell can feed.
enum Column {
    Team,
    Place,
    Result,
    RecordType,
    Athletes,
    Gender,
    Group,
    Event,
    Date,
    Time,
    Round,
    Match,
    Heat,
    Lane,
    IdCard,
    RegId,
    Birthday,
    ResultOld,
    Titles,
    Details,
    Places,
    DataColumnCount
};

// One column box: its object name, its caption (its identity in the column list) and the data
// column its cell feeds (-1 for the boxes whose cells are skipped).
struct ColumnBox {
    const char *name;
    const char *caption;
    int column;
};
inline constexpr int ColumnBoxCount = 27;
const std::array<ColumnBox, ColumnBoxCount> &ColumnBoxes();

// One import kind, by its index in the kind chooser.
struct ImportKind {
    const char *caption;
    bool needsSchedule;
    const char *function;
    bool orgPath;     // path parameters "org/staff", else empty
    unsigned enabled; // bit per data column whose box the kind offers
};
inline constexpr int ImportKindCount = 10;
const std::array<ImportKind, ImportKindCount> &ImportKinds();
QStringList ImportKindCaptions();
// Whether a kind (-1 for none) offers the box of a data column; the skip boxes always.
bool BoxEnabled(int kind, int column);

// "【" + captions joined by a blank + "】".
QString TitleLine(const QStringList &columns);
// The column list after a user ticked (or unticked) the box with this caption.
QStringList TickedColumns(QStringList columns, const QString &caption, bool ticked);

// The cells of one memo line: empty for a title line, a blank line or fewer than 3 cells.
// Tabs and runs of blanks separate, "!"/"！" become "~" and a lone "~" an empty cell, "\" and
// "/" become "-"; a full-width blank separates nothing.
QStringList LineCells(const QString &line);

using LineValues = std::array<QString, DataColumnCount>;
// The per-line values from the cells by the column list (athletes' "；" as ";", gender mapped).
LineValues ValuesOf(const QStringList &cells, const QStringList &columns);
QString MappedGender(const QString &gender);

// What every request of a run carries beside the line's values.
struct RunContext {
    QString orgId, gameId, sportId, staffId, functionPass;
    int scheduleNo = -1;
};
// The body of one line of kinds 0 and 2 to 9.
JsonValue LineBody(int kind, const RunContext &run, const LineValues &values);

// What the results service's schedule says of the events a table names: whether each is a
// height or distance event, whose results are metres, by its schedule id and by its event's
// name or title ("跳远", "男子甲组跳远"). A name whose rounds disagree tells nothing.
class PastedEvents {
public:
    PastedEvents() = default;
    explicit PastedEvents(const JsonValue &scheduleRows);
    std::optional<bool> FieldEventOf(int scheduleNo) const;
    std::optional<bool> FieldEventNamed(const QString &event) const;

private:
    QHash<int, bool> m_bySchedule;
    QHash<QString, std::optional<bool>> m_byName;
};

// The marks that a run of the kind would send from the memo lines, each held to the rule its
// column has in the live grid: the places, the results and a record list's old records, which
// are times or, for a height or distance event, metres (either while the event is not known:
// a summary line of an event the schedule does not name). The kinds of one schedule item take
// the item's event (`scheduleNo`), the summary kinds each line's. Each cell is named by its row
// as the user counts the pasted rows (the first line below the title that is not blank is
// 第1行) with the line's athletes, and by its box caption.
std::vector<resultmarks::MarkCell> PastedMarks(int kind, const QStringList &lines,
                                               const QStringList &columns, int scheduleNo = -1,
                                               const PastedEvents &events = {});
// The pasted places that no ranking makes (PlaceFaults()): a place beside a code on any line of
// a kind that sends both, and the order of the places where the kind sends rank lists, each
// event's places by themselves (one schedule item's lines are one event), running on from the
// first place pasted. Lines are named as PastedMarks names them.
QStringList PastedPlaceFaults(int kind, const QStringList &lines, const QStringList &columns);
// Whether PastedMarks needs the events: some line sends a result or an old record.
bool PastesResults(int kind, const QStringList &lines, const QStringList &columns);
// The line's marks in their plain form ("１０.９５" as 10.95, "dnf" as DNF, "３" as 3), as they
// are sent.
void PlainMarkValues(LineValues &values);

// What a line's check decided: send (or collect), ask whether to stop, or stop.
struct Verdict {
    enum Kind { Go, Ask, Stop } kind = Go;
    QString reason; // appended to the pasted line
};

// Kind 9's checks of the order number and the detail titles.
Verdict CheckOrderLine(const LineValues &values, QString &firstTitles);

// Kind 1: the lanes of one heat, collected line by line and sent once.
class HeatCollector {
public:
    Verdict Add(const LineValues &values);
    // The heat request with the lanes so far; group, event etc. come from `last`.
    JsonValue Body(const RunContext &run, const LineValues &last) const;
    int FirstHeat() const { return m_firstHeat; }

private:
    int m_firstHeat = -1;
    QString m_firstTitles;
    std::array<QString, 100> m_lanes, m_details;
    // The heat's common values (group, event, titles ...) come from the last line given a lane.
    LineValues m_lastLane;
    bool m_hasLane = false;
};

// The failure text of a sent line of a kind ("添加…失败！").
QString FailureText(int kind);
extern const char AskStopSuffix[];

} // namespace results::rankimport
