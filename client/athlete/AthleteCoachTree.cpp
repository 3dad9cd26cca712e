#include "AthleteCoachTree.h"

#include "AthleteConditions.h"
#include "AthleteDetailRules.h"
#include "Datamodule.h"

#include <QApplication>
#include <QTreeWidget>

#include <optional>

namespace athleteform {

namespace {

QString field(const JsonValue *rows, int row, const char *key) {
    return TDM::GetJsonArrayText(rows, row, QString::fromLatin1(key));
}

// The group a coach user is limited to; none for every other user.
std::optional<QString> groupRestriction(TDM &dm) {
    if (dm.UserFlag != 23)
        return std::nullopt;
    if (dm.UserPower == 0)
        return QStringLiteral("XX"); // no group has that name: the tree stays empty
    if (dm.UserPower != 3)
        return std::nullopt;
    const JsonValue *own = dm.OpenSql(QStringLiteral("GroupName;StaffID;Name"),
                                      sql::coachGroupQuery(dm.OrgID, dm.StaffID));
    if (!own || own->size() == 0)
        return std::nullopt;
    const QString group = field(own, 0, "GroupName");
    return group.isEmpty() ? QStringLiteral("XX") : group;
}

void closeGroup(QTreeWidgetItem *group, int &count) {
    if (group)
        group->setText(0, group->text(0) + QStringLiteral("【共%1人】").arg(count));
    count = 0;
}

} // namespace

int loadCoachGroupTree(TDM &dm, QTreeWidget *tree, const QString &schoolId,
                       const QString &rootCaption, int &leafLevel) {
    if (schoolId.isEmpty())
        return 0;
    const std::optional<QString> group = groupRestriction(dm);
    tree->setCursor(Qt::BusyCursor);
    const JsonValue *rows = dm.OpenSql(
        QStringLiteral("GroupName;StaffID;Name;GroupName1;Sport;CoachClass;Professional"),
        sql::coachTreeQuery(dm.OrgID, schoolId, group));
    tree->setUpdatesEnabled(false);
    tree->clear();
    auto *root = new QTreeWidgetItem(tree, {rootCaption});
    QTreeWidgetItem *groupNode = nullptr;
    QString previous;
    int inGroup = 0, all = 0;
    const int count = rows ? rows->size() : 0;
    for (int row = 0; row < count; ++row) {
        const QString groupName = field(rows, row, "GroupName");
        if (row == 0 || groupName != previous) {
            closeGroup(groupNode, inGroup);
            groupNode = new QTreeWidgetItem(root, {groupName});
            JsonValue data = JsonValue::object();
            data.add("groupname", field(rows, row, "GroupName1"))
                .add("sport", field(rows, row, "Sport"))
                .add("groupsport", groupName);
            TDM::SetTreeNodeData(groupNode, data);
            previous = groupName;
        }
        ++inGroup;
        ++all;
        const QString name = field(rows, row, "Name");
        auto *coach =
            new QTreeWidgetItem(groupNode, {coachNodeText(name, field(rows, row, "Professional"),
                                                          field(rows, row, "CoachClass"))});
        JsonValue data = JsonValue::object();
        data.add("staffid", field(rows, row, "StaffID"))
            .add("name", name)
            .add("groupsport", groupName);
        TDM::SetTreeNodeData(coach, data);
    }
    closeGroup(groupNode, inGroup);
    root->setText(0, root->text(0) + QStringLiteral("【共%1人】").arg(all));
    leafLevel = 3;
    tree->setUpdatesEnabled(true);
    tree->expandAll();
    tree->unsetCursor();
    return all;
}

int treeNodeLevel(const QTreeWidgetItem *node) {
    int level = 1;
    for (const QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

} // namespace athleteform
