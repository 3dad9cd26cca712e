#include "LiveSaveRules.h"

namespace results {

namespace {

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
