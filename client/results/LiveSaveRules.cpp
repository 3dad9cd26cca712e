/*
 * Answers, from constant tables keyed by document kind, which edits the live results grid may
 * save, which columns hold marks and how a successful save reloads the lists. MarkCellsOf turns
 * rows into cells for the mark check: it keeps the columns that have a title, picks each cell's
 * kind through KindOf, and passes height trials through HeightTrials, whose state runs from left
 * to right across one row. RowsAsShown and PlainMarks convert rows in opposite directions, for the
 * grid and for the service. The functions hold no state between calls, so the caller brings the
 * bar rules, event flags and titles with each one.
 */
#include "LiveSaveRules.h"

#include "FieldRow.h"

namespace results {

namespace {

using resultmarks::MarkKind;

constexpr MarkField kHeatMarks[] = {{"result", MarkKind::Time, true},
                                    {"reactiontime", MarkKind::ReactionTime}};
constexpr MarkField kLapMarks[] = {{"result", MarkKind::Time}, {"place", MarkKind::Place}};
// The order matters: HeightTrials judges a trial by those before it, so MarkCellsOf and
// HeightTrialOpen must feed it trial1, then trial2, then trial3.
constexpr MarkField kHeightMarks[] = {{"trial1", MarkKind::HeightAttempt},
                                      {"trial2", MarkKind::HeightAttempt},
                                      {"trial3", MarkKind::HeightAttempt}};
// clang-format off
constexpr MarkField kDistanceMarks[] = {
    {"trial1", MarkKind::DistanceAttempt}, {"wind1", MarkKind::Wind},
    {"trial2", MarkKind::DistanceAttempt}, {"wind2", MarkKind::Wind},
    {"trial3", MarkKind::DistanceAttempt}, {"wind3", MarkKind::Wind},
    {"trial4", MarkKind::DistanceAttempt}, {"wind4", MarkKind::Wind},
    {"trial5", MarkKind::DistanceAttempt}, {"wind5", MarkKind::Wind},
    {"trial6", MarkKind::DistanceAttempt}, {"wind6", MarkKind::Wind}};
// clang-format on

// clang-format off
constexpr LiveSaveKind kSaves[] = {
    {3,  "plSavePlanList",       false, true,  nullptr},
    // Only the lane is editable once a lane change is saved.
    {5,  "plbtnStartList",       false, true,  u"40;120N;40;40E;80N;100N;60N;60"},
    {11, "plBtnCheckList",       true,  false, u"40;40C;40C;80;100N;60N;60E;100;60"},
    // After a lap save the lap mark itself may be corrected.
    {7,  "plBtnLapResult",       true,  true,  u"40;40;40;80N;100N;60N;60E;60E;60E;60N"},
    {6,  "plBtnHeatResult",      true,  true,  nullptr},
    {12, "plSaveResultHeight",   true,  true,  nullptr},
    {13, "plSaveResultDistance", true,  true,  nullptr},
};
// clang-format on

} // namespace

std::span<const LiveSaveKind> LiveSaveKinds() {
    return kSaves;
}

// Kind 8 has mark columns in MarkFieldsOf but no row in kSaves, so it yields null here, as an
// unknown kind does. The result points into a constant table and is not the caller's to free.
const LiveSaveKind *FindLiveSave(int docType) {
    for (const LiveSaveKind &kind : kSaves)
        if (kind.docType == docType)
            return &kind;
    return nullptr;
}

NodeViewLists LiveReloadLists(int docType, const NodeViewContext &context) {
    NodeViewLists lists = ListsOfView(docType, context);
    // Fields and titles stay those of the node's view; only the spec string is swapped, so a
    // reload spec needs one entry per column of that view, in the same order. A start list with
    // two heats has 40E for heatno in its view and plain 40 after a save.
    if (const LiveSaveKind *kind = FindLiveSave(docType); kind && kind->reloadSpecs)
        lists.specs = QString::fromUtf16(kind->reloadSpecs);
    return lists;
}

std::span<const MarkField> MarkFieldsOf(int docType) {
    switch (docType) {
    case 6: // heat results
    case 8: // round results
        return kHeatMarks;
    case 7:
        return kLapMarks;
    case 12:
        return kHeightMarks;
    case 13:
        return kDistanceMarks;
    }
    return {};
}

MarkKind KindOf(const MarkField &mark, bool fieldEvent) {
    // With fieldEvent set, the result column of kinds 6 and 8 is checked as Distance, while
    // reactiontime keeps its own kind because followsEvent is false there.
    return mark.followsEvent && fieldEvent ? MarkKind::Distance : mark.kind;
}

QString MarkRowLabel(const JsonValue &row, int index) {
    const FieldRow fields(&row);
    QString number = fields.text("rowno");
    if (number.isEmpty())
        number = QString::number(index + 1);
    return resultmarks::rowLabel(number, fields.text("athletenames"));
}

bool IsFieldEventRow(const JsonValue &row) {
    const FieldRow fields(&row);
    return fields.integer("isheight") > 0 || fields.integer("isdistance") > 0;
}

namespace {

// What a height trial may hold after the trials before it, at this height and below.
class HeightTrials {
public:
    // Carried failures count only in the main competition. Athletes tied for first reach a
    // jump-off with their failures behind them, so counting those would close the one trial they
    // have there.
    HeightTrials(const HeightRules *rules, const QString &athlete)
        : m_failures(rules && !rules->atJumpOff ? rules->carried.value(athlete) : 0) {
        if (rules && rules->atJumpOff)
            m_after = rules->jumpOff.contains(athlete) ? MarkKind::HeightAttempt
                                                       : MarkKind::HeightNotInJumpOff;
        m_jumpOff = rules && rules->atJumpOff;
    }
    // Call this once per trial, in order, because each call records what the mark means for the
    // next. An athlete who brings in 2 failures and has X as trial1 gets HeightAttempt for it; the
    // count is then 3, so trial2 and trial3 get HeightAfterOut. An empty mark changes nothing in
    // the main competition.
    MarkKind next(const QString &value) {
        if (m_failures >= kFailuresOut)
            return MarkKind::HeightAfterOut;
        if (m_after != MarkKind::HeightAttempt)
            return m_after;
        if (m_jumpOff) { // one trial at each of its bars
            m_after = MarkKind::HeightJumpOffOnce;
            return MarkKind::HeightAttempt;
        }
        const QString mark = resultmarks::plainMark(value);
        if (mark == u"O")
            m_after = MarkKind::HeightAfterClear;
        else if (mark == u"-")
            m_after = MarkKind::HeightAfterPass;
        else if (mark == u"X")
            ++m_failures;
        return MarkKind::HeightAttempt;
    }

private:
    int m_failures;
    bool m_jumpOff = false;
    // What the trials after an O or a - at the same height are: none may follow.
    MarkKind m_after = MarkKind::HeightAttempt;
};

} // namespace

bool HeightTrialOpen(const JsonValue &row, int trial, const HeightRules *heights) {
    HeightTrials trials(heights, athleteKey(row));
    MarkKind kind = MarkKind::HeightAttempt;
    // Replays the row up to and including the asked trial, and the last answer is the one that
    // counts. For trial 2 after an O, the calls give HeightAttempt and then HeightAfterClear, so
    // the trial is closed.
    for (int t = 0; t < trial && t < int(std::size(kHeightMarks)); ++t)
        kind = trials.next(FieldRow(&row).text(kHeightMarks[t].field));
    return trial >= 1 && kind == MarkKind::HeightAttempt;
}

std::vector<resultmarks::MarkCell>
MarkCellsOf(const JsonValue &rows, const MarkEvent &event,
            const std::function<QString(const QString &field)> &titleOf) {
    return MarkCellsOf(rows, MarkFieldsOf(event.docType), event, titleOf);
}

std::vector<resultmarks::MarkCell>
MarkCellsOf(const JsonValue &rows, std::span<const MarkField> marks, const MarkEvent &event,
            const std::function<QString(const QString &field)> &titleOf) {
    std::vector<std::pair<MarkField, QString>> shown;
    for (const MarkField &mark : marks)
        if (QString title = titleOf(QString::fromLatin1(mark.field)); !title.isEmpty())
            shown.emplace_back(mark, title);
    std::vector<resultmarks::MarkCell> cells;
    for (int i = 0; !shown.empty() && i < rows.size(); ++i) {
        const FieldRow row(&rows.at(i));
        const QString label = MarkRowLabel(rows.at(i), i);
        // A fresh HeightTrials for each row keeps one athlete's failures and clears from touching
        // the next.
        HeightTrials trials(event.heights, athleteKey(rows.at(i)));
        for (const auto &[mark, title] : shown) {
            QString value = row.text(mark.field);
            MarkKind kind = KindOf(mark, event.fieldEvent);
            if (kind == MarkKind::HeightAttempt)
                kind = trials.next(value);
            else if (kind == MarkKind::Place && !event.typed)
                value = resultmarks::shownPlace(value);
            cells.push_back({label, title, value, kind});
        }
    }
    return cells;
}

std::vector<PlacedRow> RankedRowsOf(int docType, const JsonValue &rows) {
    std::vector<PlacedRow> ranked;
    for (int i = 0; docType == 7 && i < rows.size(); ++i) {
        const FieldRow row(&rows.at(i));
        ranked.push_back({MarkRowLabel(rows.at(i), i), row.text("place"), row.text("result")});
    }
    return ranked;
}

std::span<const char *const> PlaceFields() {
    static constexpr const char *fields[] = {"place", "heatplace"};
    return fields;
}

JsonValue RowsAsShown(const JsonValue &rows) {
    JsonValue shown = rows;
    for (int i = 0; i < shown.size(); ++i)
        for (const char *field : PlaceFields())
            if (JsonValue *value = shown.at(i).value(QString::fromLatin1(field)))
                if (const QString place = value->valueText();
                    resultmarks::shownPlace(place) != place)
                    *value = JsonValue(QString());
    return shown;
}

void PlainMarks(JsonValue &rows, int docType) {
    for (int i = 0; i < rows.size(); ++i) {
        JsonValue &row = rows.at(i);
        // Rows are changed in place. A mark field the row lacks is not added, and a kind without
        // mark columns leaves the rows as they were.
        for (const MarkField &mark : MarkFieldsOf(docType))
            if (JsonValue *value = row.value(QString::fromLatin1(mark.field)))
                *value = JsonValue(resultmarks::plainMark(value->valueText()));
    }
}

NodeViewLists DrawnStartListLists(const QString &sportEnroll) {
    if (sportEnroll == u"花样游泳")
        return {QStringLiteral("arrangeid;eventtitle;heatno;laneno;delegation;athletenames;"
                               "arrangeid"),
                QStringLiteral("序号;比赛小项;组次;出场序号;单位;姓名;编排码"),
                QStringLiteral("40;120;60;80;80;120;60")};
    return {QStringLiteral("arrangeid;eventtitle;heatno;laneno;delegation;athletenames;"
                           "athletenumbers;arrangeid"),
            QStringLiteral("序号;比赛小项;组次;道次;单位;姓名;比赛号;编排码"),
            QStringLiteral("40;120;60;60;80;120;80;60")};
}

std::optional<QString> ConfirmedNodeText(const ConfirmedNode &node, int scheduleId) {
    const QString mark = QString::fromUtf16(kConfirmedMark);
    // The text is searched for the word without its brackets, so a second confirmation of the same
    // node returns none instead of appending the mark twice.
    if (node.level != 4 || node.scheduleId != scheduleId || node.docType != 8 ||
        node.text.contains(QStringLiteral("已确认")))
        return std::nullopt;
    return node.text + mark;
}

} // namespace results
