#pragma once
// The live-entry saves of the on-site grid as data: for each editable document kind its save
// panel, whether it needs a heat, and how the reload after a successful save differs
// from the node's own view; the drawn start list's lists; and the round confirmation's mark.
// The form reads these tables; the tests walk the same tables.

#include "LiveTrialRules.h"
#include "NodeViews.h"
#include "PlaceRules.h"

#include "shared/JsonValue.h"
#include "shared/ResultMarks.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace results {

struct LiveSaveKind {
    int docType;
    const char *panel; // the save panel with its one button, shown by the first edit
    bool needsHeat;    // a heat of a round: the save needs a heat number above 0
    bool titleWithRound;
    const char16_t *reloadSpecs; // the reload's column spec; null: the node view's own
};

// The seven kinds: arrangement plan, start list, roll call, laps, heat results, heights,
// distances.
std::span<const LiveSaveKind> LiveSaveKinds();
// The save of a document kind; null for a kind that takes no edits.
const LiveSaveKind *FindLiveSave(int docType);
// The lists a save reloads its kind with.
NodeViewLists LiveReloadLists(int docType, const NodeViewContext &context);

// The columns of a document kind whose cells hold marks: the results and reaction times of a
// heat and of a round, the lap times and places, and the trials (with their winds) of height and
// distance events.
struct MarkField {
    const char *field;
    resultmarks::MarkKind kind; // in a track event
    bool followsEvent = false;  // a field event's result is a distance or height instead
};
std::span<const MarkField> MarkFieldsOf(int docType);

// What the schedule says of the event whose marks are checked: a field event (height or
// distance) takes metres where a track event takes a time.
struct MarkEvent {
    int docType = 0;
    bool fieldEvent = false;
    // The cells hold what a judge typed, so a 0 in a place column is refused as typed; otherwise
    // they are rows as the service gave them back, where a 0 stands for no place.
    bool typed = false;
    // Height trials: the failures in a row each athlete brings into the height shown, and the
    // jump-off it may be; none carried and no jump-off when null.
    const HeightRules *heights = nullptr;
};
resultmarks::MarkKind KindOf(const MarkField &mark, bool fieldEvent);
// Whether a schedule row of the results service (or a schedule node's data) is a height or
// distance event.
bool IsFieldEventRow(const JsonValue &row);

// The mark cells of rows keyed by field name (a missing field is empty). Each row is named by
// its "rowno" (its place in the rows when that is empty) and its athletes; each column by
// `titleOf`, and a field without a title is not shown, so not checked. A height trial after an
// O or a - of the same row, every trial of an athlete out after three failures in a row (those
// carried into the height counted), and at a jump-off's bar every trial of an athlete not in it
// and each but the first of one in it, is a cell that must stay empty.
std::vector<resultmarks::MarkCell>
MarkCellsOf(const JsonValue &rows, const MarkEvent &event,
            const std::function<QString(const QString &field)> &titleOf);
// Whether the athlete of a height row may still take his trial `trial` (1 to 3) at the bar
// shown, after his trials before it and by the rules: none after an O or a - at the bar, once
// he is out, and none that the jump-off leaves him.
bool HeightTrialOpen(const JsonValue &row, int trial, const HeightRules *heights);
// The same over the columns `marks`, in their order (the event's own columns left aside).
std::vector<resultmarks::MarkCell>
MarkCellsOf(const JsonValue &rows, std::span<const MarkField> marks, const MarkEvent &event,
            const std::function<QString(const QString &field)> &titleOf);
// How a refusal names the row at `index` of rows: by its "rowno" (its place when that is
// empty) and its athletes.
QString MarkRowLabel(const JsonValue &row, int index);

// The rows of a document kind whose places the judge types, as one ranking to hold to the place
// rule (PlaceFaults()): a lap's places beside its marks; none for the other kinds.
std::vector<PlacedRow> RankedRowsOf(int docType, const JsonValue &rows);

// The place columns of every view: the round's and the heat's places, the laps', the ranks' and
// the combined event's.
std::span<const char *const> PlaceFields();
// The rows as the grid shows them: a place the service gave back as 0 (no place) is empty, so
// that it reads as no place, and goes back as one, with the row's next save.
JsonValue RowsAsShown(const JsonValue &rows);

// The rows with each mark they carry in its plain form, as the service is to get it.
void PlainMarks(JsonValue &rows, int docType);

// The start list the service has just drawn: "花样游泳" shows seven fields, without the bib
// numbers.
NodeViewLists DrawnStartListLists(const QString &sportEnroll);

// What a node click or a step says while grid edits wait to be saved or dropped.
inline constexpr char16_t kUnsavedEdits[] =
    u"请先保存已修改数据。\r或者双击右侧空白区域主动放弃修改。";

// The mark a confirmed round's results node carries.
inline constexpr char16_t kConfirmedMark[] = u"（已确认）";

// The node text after a confirmation of the round `scheduleId`: the mark appended when the
// node is that round's results node (level 4, kind 8) and carries no mark yet; none otherwise.
struct ConfirmedNode {
    int level = 0;
    int scheduleId = -1;
    int docType = 0;
    QString text;
};
std::optional<QString> ConfirmedNodeText(const ConfirmedNode &node, int scheduleId);

} // namespace results
