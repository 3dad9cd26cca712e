#include "CoachStatTree.h"

#include "Datamodule.h"
#include "shared/SqlText.h"

#include <QApplication>
#include <QTreeWidget>

namespace coachtree {

namespace {

// The grouped value of each category as the server's query writes it.
QString groupExpression(Category c) {
    switch (c) {
    case SportGroup:
        return QStringLiteral("isnull(e.GroupName,a.Sport)");
    case Professional:
        return QStringLiteral("(case when rtrim(isnull(a.Professional,''))='' then '无职称' "
                              "else a.Professional end)");
    case CoachClass:
        return QStringLiteral("(case when rtrim(isnull(a.CoachClass,''))='' then '未分类' "
                              "else a.CoachClass end)");
    }
    return {};
}

QString source(Category c) {
    switch (c) {
    case SportGroup:
        return QStringLiteral(
            " from info_staff a left join school..Info_Master_Group_Team d on "
            "a.OrgSchoolID=d.schoolid and a.Sport=d.TeamName left join School..Info_Master_Group e "
            "on d.schoolid=e.schoolid and d.GroupID=e.GroupID");
    case Professional:
        return QStringLiteral(" from info_staff a left join Info_Staff_Professionals f on "
                              "a.StaffType=f.StaffType and a.Professional=f.Professional");
    case CoachClass:
        return QStringLiteral(" from info_staff a left join Info_Staff_CoachClass f on "
                              "a.StaffType=f.StaffType and a.CoachClass=f.CoachClass");
    }
    return {};
}

QString grantedSports(const Scope &s) {
    return QStringLiteral("a.Sport in (select SportName from Info_Staff_Sports where OrgID=") +
           sqlText(s.orgId) + QStringLiteral(" and StaffID=") + sqlText(s.staffId) +
           QStringLiteral(")");
}

// A coach of power 3 counts his sports, any other coach himself; a user limited to his sports
// sees only those in the sport groups.
QString restriction(Category c, const Scope &s) {
    if (s.userFlag == 23 && s.userPower == 3)
        return QStringLiteral(" and (a.Sport=") + sqlText(s.sport) + QStringLiteral(" or ") +
               grantedSports(s) + QStringLiteral(")");
    if (s.userFlag == 23)
        return QStringLiteral(" and a.StaffID=") + sqlText(s.staffId);
    if (c == SportGroup && s.sportsFlag)
        return QStringLiteral(" and ") + grantedSports(s);
    return {};
}

QString rowText(const JsonValue *rows, int row, const char *field) {
    return TDMRequests::GetJsonArrayText(rows, row, QLatin1String(field));
}

} // namespace

QString CountSql(Category c, const Scope &s) {
    const QString group = groupExpression(c);
    const QString sortKey =
        c == SportGroup ? QStringLiteral("0") : QStringLiteral("isnull(f.ID,98)");
    const QString groupBy = c == SportGroup ? group : group + QStringLiteral(", isnull(f.ID,98)");
    return QStringLiteral("select ") + group +
           QStringLiteral(" as GroupName, count(*) as Counts, '") + QString::number(c) +
           QStringLiteral("' as Type, ") + sortKey + QStringLiteral(" as groupid") + source(c) +
           QStringLiteral(" where a.OrgID=") + sqlText(s.orgId) +
           QStringLiteral(" and a.StaffType=23 and a.OrgSchoolID=") + sqlText(s.schoolId) +
           restriction(c, s) + QStringLiteral(" group by ") + groupBy +
           QStringLiteral(" order by Type, groupid, GroupName");
}

QString GroupCondition(Category c, const QString &groupName, const QString &schoolId) {
    return groupExpression(c) + u'=' + sqlText(groupName) + QStringLiteral(" and a.OrgSchoolID=") +
           sqlText(schoolId);
}

CategoryNode BuildCategory(Category c, const JsonValue *rows, const QString &schoolId) {
    static const char16_t *const captions[] = {u"项目(中心)", u"职称职级", u"教练类别"};
    CategoryNode node;
    int total = 0;
    const int count = rows && rows->isArray() ? rows->size() : 0;
    for (int i = 0; i < count; ++i) {
        const QString name = rowText(rows, i, "GroupName");
        node.groups.append({name + u'【' + rowText(rows, i, "Counts") + QStringLiteral("人】"),
                            name, GroupCondition(c, name, schoolId), rowText(rows, i, "Type")});
        total += TDMRequests::GetJsonArrayInt(rows, i, QStringLiteral("Counts"));
    }
    node.text = QString::fromUtf16(captions[c]);
    if (total > 0)
        node.text += QStringLiteral("【共") + QString::number(total) + QStringLiteral("人】");
    return node;
}

} // namespace coachtree

int LoadCoachStatTree(TDM &dm, QTreeWidget *tree, const QString &schoolId,
                      const QString &schoolName, int &leafLevel) {
    using namespace coachtree;
    if (schoolId.isEmpty())
        return 0;
    const Scope scope{dm.OrgID, schoolId,   dm.UserFlag,  dm.UserPower,
                      dm.Sport, dm.StaffID, dm.SportsFlag};
    tree->setCursor(Qt::BusyCursor);
    tree->setUpdatesEnabled(false);
    tree->clear(); // the nodes take their data with them
    auto *root = new QTreeWidgetItem(tree, {schoolName});
    int groups = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        const auto category = Category(c);
        const JsonValue *rows = dm.OpenSql(QLatin1String(Fields), CountSql(category, scope));
        const CategoryNode node = BuildCategory(category, rows, schoolId);
        auto *categoryItem = new QTreeWidgetItem(root, {node.text});
        for (const Group &g : node.groups) {
            auto *item = new QTreeWidgetItem(categoryItem, {g.text});
            JsonValue tag = JsonValue::object();
            tag.add(QStringLiteral("groupname"), g.groupName)
                .add(QStringLiteral("constr"), g.condition)
                .add(QStringLiteral("type"), g.type);
            TDMViews::SetTreeNodeData(item, tag);
            ++groups;
        }
    }
    tree->setUpdatesEnabled(true);
    tree->expandAll();
    tree->unsetCursor();
    leafLevel = LeafLevel;
    return groups;
}
