#include "LiveSaveRules.h"

#include "FieldRow.h"

namespace results {

namespace {

using resultmarks::MarkKind;

constexpr MarkField kHeatMarks[] = {{"result", MarkKind::Performance},
                                    {"reactiontime", MarkKind::Performance}};
constexpr MarkField kLapMarks[] = {{"result", MarkKind::Performance}};
constexpr MarkField kHeightMarks[] = {{"trial1", MarkKind::HeightAttempt},
                                      {"trial2", MarkKind::HeightAttempt},
                                      {"trial3", MarkKind::HeightAttempt}};
constexpr MarkField kDistanceMarks[] = {
    {"trial1", MarkKind::DistanceAttempt}, {"trial2", MarkKind::DistanceAttempt},
    {"trial3", MarkKind::DistanceAttempt}, {"trial4", MarkKind::DistanceAttempt},
    {"trial5", MarkKind::DistanceAttempt}, {"trial6", MarkKind::DistanceAttempt}};

// clang-format off
constexpr LiveSaveKind kSaves[] = {
    {3,  "plSavePlanList",       false, true,  nullptr},
    // Only the lane is editable once a lane change is saved.
    {5,  "plbtnStartList",       false, true,  u"40;120N;40;40E;80N;100N;60N;60"},
    {11, "plBtnCheckList",       true,  false, u"40;40C;40C;80;100N;60N;60E;100;60"},
    // After a lap save the lap mark itself may be corrected.
    {7,  "plBtnLapResult",       true,  false, u"40;40;40;80N;100N;60N;60E;60E;60E;60N"},
    {6,  "plBtnHeatResult",      true,  true,  nullptr},
    {12, "plSaveResultHeight",   true,  true,  nullptr},
    {13, "plSaveResultDistance", true,  true,  nullptr},
};
// clang-format on

} // namespace

std::span<const LiveSaveKind> LiveSaveKinds() {
    return kSaves;
}

const LiveSaveKind *FindLiveSave(int docType) {
    for (const LiveSaveKind &kind : kSaves)
        if (kind.docType == docType)
            return &kind;
    return nullptr;
}

NodeViewLists LiveReloadLists(int docType, const NodeViewContext &context) {
    NodeViewLists lists = ListsOfView(docType, context);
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

std::vector<resultmarks::MarkCell>
MarkCellsOf(const JsonValue &rows, int docType,
            const std::function<QString(const QString &field)> &titleOf) {
    std::vector<std::pair<MarkField, QString>> shown;
    for (const MarkField &mark : MarkFieldsOf(docType))
        if (QString title = titleOf(QString::fromLatin1(mark.field)); !title.isEmpty())
            shown.emplace_back(mark, title);
    std::vector<resultmarks::MarkCell> cells;
    for (int i = 0; !shown.empty() && i < rows.size(); ++i) {
        const FieldRow row(&rows.at(i));
        QString number = row.text("rowno");
        if (number.isEmpty())
            number = QString::number(i + 1);
        const QString label = resultmarks::rowLabel(number, row.text("athletenames"));
        for (const auto &[mark, title] : shown)
            cells.push_back({label, title, row.text(mark.field), mark.kind});
    }
    return cells;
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
    if (node.level != 4 || node.scheduleId != scheduleId || node.docType != 8 ||
        node.text.contains(QStringLiteral("已确认")))
        return std::nullopt;
    return node.text + mark;
}

} // namespace results
