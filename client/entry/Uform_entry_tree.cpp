// The entry tree on the page: which tree a change rebuilds, and the deletion of an athlete's
// entry by a double click on his node.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryRequests.h"
#include "EntryTree.h"
#include "TwoLineList.h"

#include <QTreeWidget>

using namespace entrypage;

namespace {

int treeLevel(const QTreeWidgetItem *node) {
    int level = 1;
    for (const QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

constexpr int AthleteLevel = 6;

} // namespace

void TFrmEntry::loadTree(const QString &groupId, const QString &eventId,
                         const QString &delegationFilter) {
    m_lastTree = {groupId, eventId, delegationFilter};
    LoadEntryTree(m_dm, treeEntryAthletes, m_dm.OrgID, GameID, SportID, groupId, eventId,
                  delegationFilter, TestMode);
}

void TFrmEntry::buildTree(EntryTreeKind kind) {
    if (kind == EntryTreeKind::Event) {
        TreeEventKey = EventID;
        loadTree(EventGroupID, EventID, QString());
    } else if (kind == EntryTreeKind::Group) {
        TreeGroupKey = EventGroupID;
        loadTree(EventGroupID, QString(), groupTreeDelegation(session(), *this));
    }
}

void TFrmEntry::treeEntryAthletesDblClick() {
    QTreeWidgetItem *node = treeEntryAthletes->currentItem();
    if (GameID == 0 || !node || treeLevel(node) != AthleteLevel)
        return;
    if (AthleteEntryRight != 1 && m_dm.UserPower <= 9)
        return;
    const auto field = [node](const char *key) {
        return TDMViews::TreeNodeText(node, QLatin1String(key));
    };
    if (!confirm(QStringLiteral("是否确定删除 ") + field("name") + QStringLiteral(" 的该项报名?")))
        return;
    const JsonValue body = entryUndoBody(session(), TestMode, field("gameid"), field("sportid"),
                                         field("eventid"), field("athleteid"));
    if (!callEntry(body))
        return say(m_dm.GetLastErrorText());
    afterTreeDeletion(field("athleteid"), field("eventid"));
}

// The tree is built anew, and when the entry was the chosen athlete's, his event row too.
void TFrmEntry::afterTreeDeletion(const QString &athleteId, const QString &eventId) {
    TreeGroupKey = TreeEventKey = QStringLiteral("XX");
    TTwoLineListItem *row = nullptr;
    for (int i = 0; athleteId == AthleteID && i < ListEntry->count() && !row; ++i)
        if (ListEntry->Row(i)->DataValue(QStringLiteral("eventid")) == eventId)
            row = ListEntry->Row(i);
    if (!row) {
        loadTree(m_lastTree.groupId, m_lastTree.eventId, m_lastTree.delegationFilter);
        return;
    }
    EnteredEventCount = qMax(0, EnteredEventCount - 1);
    showEnteredCount();
    EventRowIndex = ListEntry->row(row);
    EventID = eventId;
    EntrySportID = SportID;
    refreshAfterEntry();
    if (eventRowTree(m_dm.UserFlag, GameClass) == EntryTreeKind::None)
        loadTree(m_lastTree.groupId, m_lastTree.eventId, m_lastTree.delegationFilter);
}
