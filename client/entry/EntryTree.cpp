/*
 * Shows the entered athletes of a sport as a tree of group, event, delegation, entry and athlete.
 * LoadEntryTree first queries the settings, which decide the delegation condition and a title,
 * then queries the rows. The rows become plain nodes in one pass, and only then tree widget items,
 * so the building can run without a widget. That pass compares each row with the one before it and
 * so depends on the query's sort order: rows of one node must be adjacent.
 */
#include "EntryTree.h"

#include "Datamodule.h"
#include "shared/SqlText.h"

#include <QTreeWidget>

namespace entrypage {

const char EntryTreeFields[] =
    "EventID;AthleteID;GameID;SportID;GroupID;DelegationID;EventName;DelegationName;Gender;"
    "GroupName;EntryID;EntryName;EntryNo;IsReserved;IsTeamMember;IsNonQuota;Name;Bone;RankNo;"
    "Result";
const char EntryTreeSettingsFields[] = "EntrySourceType;NonQuotaTitle";

namespace {

// The dereference relies on sqlValue accepting the text, which here is always a plain decimal
// number.
QString integer(int value) {
    return *sqlValue(QString::number(value), SqlValueKind::Integer);
}

struct Tables {
    QString athletes, entries, details;
};

// Any table mode but 0 reads the "_Test" tables. Only these three switch; the Info_ tables joined
// to them are the same in both modes.
Tables tablesOf(int tableMode) {
    const QString test = tableMode == 0 ? QString() : QStringLiteral("_Test");
    return {QStringLiteral("Entry_Game_Event_Athletes") + test,
            QStringLiteral("Entry_Game_Event_Entries") + test,
            QStringLiteral("Entry_Game_AthleteInfo") + test};
}

// Narrows the rows to one delegation. A school user (flag 30 with a school name) is held to his
// own names under source type 1 or above 20, whatever the filter says. With another source type,
// say 5, he falls through to the filter like other users, and a blank filter adds no condition. As
// the condition tests the outer-joined table c, it also drops rows that have no delegation record.
QString delegationCondition(const EntryTreeQuery &q) {
    const bool school = q.userFlag == 30 && !q.schoolName.isEmpty();
    if (school && q.entrySourceType == 1)
        return QStringLiteral(" and (c.DelegationEnroll=") + sqlText(q.unit) +
               QStringLiteral(" or c.DelegationEnroll=") + sqlText(q.schoolName) + u')';
    if (school && q.entrySourceType > 20)
        return QStringLiteral(" and c.DelegationEnroll=") + sqlText(q.schoolName);
    if (!q.delegationFilter.trimmed().isEmpty())
        return QStringLiteral(" and c.DelegationEnroll=") + sqlText(q.delegationFilter);
    return {};
}

} // namespace

// The title comes from the sport and the source type from its game. The outer join keeps the
// sport's row, and so its title, when the game has no record.
QString entryTreeSettingsSql(const QString &orgId, int gameId, const QString &sportId) {
    return QStringLiteral("select a.OrgID,a.GameID,b.EntrySourceType,a.NonQuotaTitle"
                          " from Info_Game_Sports a left outer join Info_Games b"
                          " on a.OrgID=b.OrgID and a.GameID=b.GameID where a.OrgID=") +
           sqlText(orgId) + QStringLiteral(" and a.GameID=") + integer(gameId) +
           QStringLiteral(" and a.SportID=") + sqlText(sportId);
}

QString entryTreeSql(const EntryTreeQuery &q) {
    const Tables t = tablesOf(q.tableMode);
    // Athletes are the base table and the rest is outer joined, so an athlete stays in the result
    // when his details, delegation or entry are missing. A missing delegation then shows as "未知",
    // and a missing gender falls to "混合". An athlete whose own delegation differs from the entry's
    // gets the "组队" mark behind his name.
    QString sql = QStringLiteral(
        "select a.EventID,a.AthleteID,a.GameID,a.SportID,a.GroupID,e.EventName,a.DelegationID,"
        "isnull(c.DelegationName,'未知') as DelegationName,"
        "case when upper(f.Gender)='M' then '男子' when upper(f.Gender)='F' then '女子'"
        " else '混合' end as Gender,"
        "f.GroupName,a.EntryID,a.EntryNo,a.IsReserved,a.IsTeamMember,a.IsNonQuota,"
        "case when d.DelegationID<>a.DelegationID then b.Name+'【'+a.CrossDelegationName+'组队】'"
        " else b.Name end as Name,"
        "b.Bone,d.RankNo,d.EntryName,d.Result,c.DelegationEnroll");
    sql += QStringLiteral(" from ") + t.athletes + QStringLiteral(" a left outer join ") +
           t.details +
           QStringLiteral(" b on a.OrgID=b.OrgID and a.GameID=b.GameID and a.SportID=b.SportID"
                          " and a.AthleteID=b.AthleteID"
                          " left outer join Info_Game_Delegations c on a.OrgID=c.OrgID"
                          " and a.GameID=c.GameID and a.DelegationID=c.DelegationID"
                          " left outer join (") +
           t.entries +
           QStringLiteral(" d left outer join Info_Game_Sport_Events e on d.OrgID=e.OrgID"
                          " and d.GameID=e.GameID and d.SportID=e.SportID and d.EventID=e.EventID"
                          " left outer join Info_Game_Sport_Groups f on e.OrgID=f.OrgID"
                          " and e.GameID=f.GameID and e.SportID=f.SportID and e.GroupID=f.GroupID)"
                          " on a.OrgID=d.OrgID and a.GameID=d.GameID and a.SportID=d.SportID"
                          " and a.EventID=d.EventID and a.EntryID=d.EntryID");
    sql += QStringLiteral(" where a.OrgID=") + sqlText(q.orgId) + QStringLiteral(" and a.GameID=") +
           integer(q.gameId) + QStringLiteral(" and a.SportID=") + sqlText(q.sportId);
    // An event wins over a group, which is then not tested at all. With both blank the whole sport
    // is listed.
    if (!q.eventId.trimmed().isEmpty())
        sql += QStringLiteral(" and a.EventID=") + sqlText(q.eventId);
    else if (!q.groupId.trimmed().isEmpty())
        sql += QStringLiteral(" and a.GroupID=") + sqlText(q.groupId);
    sql += delegationCondition(q);
    // TreeWalk needs group, event, delegation and entry in this nesting. Within an entry
    // IsReserved sorts before the name, so the reserves stand together.
    return sql + QStringLiteral(" order by f.GroupShowOrder,a.EventID,c.DelegationEnroll,"
                                "a.DelegationID,d.EntryNoDelegation,a.IsReserved,b.Name");
}

// The returned pointer stays good while more children are added, because the list holds owning
// pointers and the nodes themselves do not move. TreeWalk keeps such pointers to its open nodes.
EntryTreeNode *EntryTreeNode::add(const QString &childText) {
    children.push_back(std::make_unique<EntryTreeNode>());
    children.back()->text = childText;
    return children.back().get();
}

// For flag 30 the filter plays no part in the title. For others a blank filter leaves just
// "已报名名单".
QString entryTreeRootTitle(int userFlag, const QString &schoolName,
                           const QString &delegationFilter) {
    return (userFlag == 30 ? schoolName : delegationFilter.trimmed()) +
           QStringLiteral("已报名名单");
}

// The marks are appended in a fixed order: name "A" with bone "5", reserved and of kind 3, reads
// "A[5](R)(双计)".
QString athleteNodeText(const JsonValue *rows, int row, const QString &nonQuotaTitle) {
    const auto text = [rows, row](const char *field) {
        return TDMRequests::GetJsonArrayText(rows, row, QLatin1String(field));
    };
    QString name = text("Name");
    if (!text("Bone").isEmpty())
        name += u'[' + text("Bone") + u']';
    if (TDMRequests::HasJsonArrayText(rows, row, QStringLiteral("IsReserved")))
        name += QStringLiteral("(R)");
    if (TDMRequests::HasJsonArrayText(rows, row, QStringLiteral("IsTeamMember")))
        name += QStringLiteral("【团体】");
    // Kind 2 alone has a title set per sport. Kinds outside 2 to 5 add nothing.
    switch (TDMRequests::GetJsonArrayInt(rows, row, QStringLiteral("IsNonQuota"))) {
    case 2:
        return name + u'(' + nonQuotaTitle + u')';
    case 3:
        return name + QStringLiteral("(双计)");
    case 4:
        return name + QStringLiteral("(特增名额)");
    case 5:
        return name + QStringLiteral("(候补)");
    default:
        return name;
    }
}

namespace {

// The walk over the rows: the open node of each level with its count, completed (its count
// appended) once, when a node at its own or a higher level opens or the rows end.
class TreeWalk {
public:
    TreeWalk(EntryTreeNode &root, const JsonValue *rows, const QString &nonQuotaTitle)
        : m_root(root), m_rows(rows), m_title(nonQuotaTitle) {}

    void row(int r) {
        const QString group = text(r, "GroupID"), event = text(r, "EventID"),
                      delegation = text(r, "DelegationID"), entry = text(r, "EntryID");
        // A new group completes the old one before its own node opens, since the counts belong to
        // the old nodes. The lower ids go back to "XX" because the next group may repeat them:
        // with an equal id the event would count as still open, while completeGroup has already
        // cleared its pointer.
        if (group != m_lastGroup) {
            completeGroup();
            m_lastGroup = group;
            m_lastEvent = m_lastDelegation = m_lastEntry = QStringLiteral("XX");
            m_group = m_root.add(text(r, "Gender") + text(r, "GroupName"));
        }
        if (event != m_lastEvent) {
            completeEvent();
            m_lastEvent = event;
            m_lastDelegation = m_lastEntry = QStringLiteral("XX");
            m_event = m_group->add(text(r, "EventName"));
            // Counted after completeEvent, which resets the event's own counts but not the
            // group's.
            ++m_groupEvents;
        }
        if (delegation != m_lastDelegation) {
            completeDelegation();
            m_lastDelegation = delegation;
            m_lastEntry = QStringLiteral("XX");
            m_delegation = m_event->add(text(r, "DelegationName"));
            ++m_eventDelegations;
        }
        // An entry node carries no count, so nothing has to be completed. Its name and result come
        // from the entry's first row.
        if (entry != m_lastEntry) {
            m_lastEntry = entry;
            const QString result = text(r, "Result");
            m_entry = m_delegation->add(
                text(r, "EntryName") +
                (result.isEmpty() ? QString()
                                  : QStringLiteral("【") + result + QStringLiteral("】")));
        }
        EntryTreeNode *athlete = m_entry->add(athleteNodeText(m_rows, r, m_title));
        // Only athlete nodes get an object here; addItems tells them by it from the headings.
        athlete->data = JsonValue::object();
        for (const auto &[key, field] : {std::pair{"gameid", "GameID"},
                                         {"sportid", "SportID"},
                                         {"entryid", "EntryID"},
                                         {"eventid", "EventID"},
                                         {"athleteid", "AthleteID"},
                                         {"name", "Name"}})
            athlete->data.add(QLatin1String(key), text(r, field));
        // These count rows, so an athlete in two entries of an event counts twice.
        ++m_delegationAthletes;
        ++m_eventAthletes;
    }

    // Closes the last group, event and delegation, which no later row would complete. Without any
    // rows the pointers are null and nothing is written.
    void finish() { completeGroup(); }

private:
    QString text(int r, const char *field) const {
        return TDMRequests::GetJsonArrayText(m_rows, r, QLatin1String(field));
    }
    static QString n(int count) { return QString::number(count); }

    void completeDelegation() {
        if (m_delegation)
            m_delegation->text +=
                QStringLiteral("【共") + n(m_delegationAthletes) + QStringLiteral("人】");
        m_delegation = nullptr;
        m_delegationAthletes = 0;
    }
    // The inner level closes first, so one call completes everything below it. Two delegations
    // with 2 and 1 athletes give the event "【共2队，3人】".
    void completeEvent() {
        completeDelegation();
        if (m_event)
            m_event->text += QStringLiteral("【共") + n(m_eventDelegations) +
                             QStringLiteral("队，") + n(m_eventAthletes) + QStringLiteral("人】");
        m_event = nullptr;
        m_eventDelegations = m_eventAthletes = 0;
    }
    void completeGroup() {
        completeEvent();
        if (m_group)
            m_group->text += QStringLiteral("【共") + n(m_groupEvents) + QStringLiteral("项】");
        m_group = nullptr;
        m_groupEvents = 0;
    }

    EntryTreeNode &m_root;
    const JsonValue *m_rows;
    QString m_title;
    // Starting from "XX" instead of an empty text makes the first row open all four levels even
    // when its ids are empty.
    QString m_lastGroup = QStringLiteral("XX"), m_lastEvent = m_lastGroup,
            m_lastDelegation = m_lastGroup, m_lastEntry = m_lastGroup;
    EntryTreeNode *m_group = nullptr, *m_event = nullptr, *m_delegation = nullptr,
                  *m_entry = nullptr;
    int m_groupEvents = 0, m_eventDelegations = 0, m_eventAthletes = 0, m_delegationAthletes = 0;
};

void addItems(QTreeWidgetItem *parent, const EntryTreeNode &node) {
    for (const auto &child : node.children) {
        // The parent item owns the new one, so clearing the tree frees them all.
        auto *item = new QTreeWidgetItem(parent, {child->text});
        if (child->data.isObject())
            TDMViews::SetTreeNodeData(item, child->data);
        addItems(item, *child);
    }
}

} // namespace

EntryTreeNode buildEntryTree(const JsonValue *rows, const QString &rootTitle,
                             const QString &nonQuotaTitle) {
    EntryTreeNode root;
    root.text = rootTitle;
    TreeWalk walk(root, rows, nonQuotaTitle);
    // Null rows or a value that is no array give a tree with just its root title.
    for (int r = 0; rows && rows->isArray() && r < rows->size(); ++r)
        walk.row(r);
    walk.finish();
    return root;
}

void LoadEntryTree(TDM &dm, QTreeWidget *tree, const QString &orgId, int gameId,
                   const QString &sportId, const QString &groupId, const QString &eventId,
                   const QString &delegationFilter, int tableMode) {
    // Without an organisation the tree keeps what it shows.
    if (orgId.isEmpty())
        return;
    // The values are matched by position, so their order must follow the struct's. The source type
    // is not among them; it has to be set before entryTreeSql builds its condition.
    EntryTreeQuery q{orgId,     gameId,      sportId, groupId,      eventId, delegationFilter,
                     tableMode, dm.UserFlag, dm.Unit, dm.SchoolName};
    const JsonValue *settings = dm.OpenSql(QLatin1String(EntryTreeSettingsFields),
                                           entryTreeSettingsSql(orgId, gameId, sportId));
    q.entrySourceType =
        TDMRequests::GetJsonArrayInt(settings, 0, QStringLiteral("EntrySourceType"));
    QString nonQuotaTitle =
        TDMRequests::GetJsonArrayText(settings, 0, QStringLiteral("NonQuotaTitle"));
    // Used for kind 2 when the sport sets no title of its own.
    if (nonQuotaTitle.isEmpty())
        nonQuotaTitle = QStringLiteral("自费");

    tree->setCursor(Qt::BusyCursor);
    const JsonValue *rows = dm.OpenSql(QLatin1String(EntryTreeFields), entryTreeSql(q));
    const EntryTreeNode root = buildEntryTree(
        rows, entryTreeRootTitle(dm.UserFlag, dm.SchoolName, delegationFilter), nonQuotaTitle);
    showTree(tree, root);
    tree->unsetCursor();
}

void showTree(QTreeWidget *tree, const EntryTreeNode &root) {
    // Updates stay off while the items are replaced, so the half-built tree is not painted.
    tree->setUpdatesEnabled(false);
    tree->clear();
    auto *top = new QTreeWidgetItem(tree, {root.text});
    addItems(top, root);
    tree->setUpdatesEnabled(true);
    // Comes last because it opens only the items that exist by then.
    tree->expandAll();
}

} // namespace entrypage
