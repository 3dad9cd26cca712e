// The school game-result tree, the search of game trees, and the sport counts.

#include "DmViews.h"
#include "GameResultTree.h"

#include "shared/SqlText.h"

#include <QTreeWidget>

namespace {

// The tree shows the wait cursor of database work for the length of one query.
struct WaitCursor {
    explicit WaitCursor(QWidget *widget) : w(widget) { w->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { w->unsetCursor(); }
    QWidget *w;
};

} // namespace

void TDMViews::SetTreeNodeData(QTreeWidgetItem *item, const JsonValue &data) {
    item->setData(0, NodeDataRole, QVariant::fromValue(data));
}

JsonValue TDMViews::TreeNodeData(const QTreeWidgetItem *item) {
    const QVariant data = item ? item->data(0, NodeDataRole) : QVariant();
    return data.canConvert<JsonValue>() ? data.value<JsonValue>() : JsonValue::object();
}

QString TDMViews::TreeNodeText(const QTreeWidgetItem *item, const QString &key) {
    const JsonValue data = TreeNodeData(item);
    return GetJsonObjectText(&data, key);
}

int TDMViews::LoadSchoolGameResultTree(QTreeWidget *tree, const QString &schoolId,
                                       const QString &schoolName, int &leafLevel) {
    if (schoolId.isEmpty())
        return 0;
    GameResultTree::Scope scope;
    scope.schoolOnly = SchoolOnlyMode;
    scope.orgId = OrgID;
    scope.schoolId = schoolId;
    scope.userFlag = UserFlag;
    scope.userPower = UserPower;
    scope.sport = Sport;
    scope.staffId = StaffID;
    const JsonValue *rows = nullptr;
    {
        WaitCursor wait(tree);
        rows = OpenSql(QLatin1String(GameResultTree::Fields), GameResultTree::QuerySql(scope));
    }
    const QList<GameResultTree::YearNode> years = GameResultTree::Build(rows);

    tree->setUpdatesEnabled(false);
    tree->clear(); // the nodes take their data with them
    auto *root = new QTreeWidgetItem(tree, {schoolName + QStringLiteral("参赛成绩")});
    int games = 0;
    for (const auto &year : years) {
        auto *yearNode = new QTreeWidgetItem(root, {year.text});
        for (const auto &gameClass : year.classes) {
            auto *classNode = new QTreeWidgetItem(yearNode, {gameClass.text});
            for (const auto &game : gameClass.games) {
                auto *gameNode = new QTreeWidgetItem(classNode, {game.text});
                JsonValue data = JsonValue::object();
                data.add(QStringLiteral("enrollyear"), game.year)
                    .add(QStringLiteral("gameclass"), game.gameClass)
                    .add(QStringLiteral("gamename"), game.gameName);
                SetTreeNodeData(gameNode, data);
                ++games;
            }
        }
    }
    leafLevel = 4;
    tree->setUpdatesEnabled(true);
    tree->expandAll();
    return games;
}

QTreeWidgetItem *TDMViews::FindTreeItemByIds(const QTreeWidget *tree, const QString &gameId,
                                             const QString &sportId, const QString &groupId) {
    QTreeWidgetItem *game = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    if (!game || TreeNodeText(game, QStringLiteral("GameID")) != gameId)
        return nullptr;
    auto matches = [&](const QTreeWidgetItem *node, bool withGroup) {
        return TreeNodeText(node, QStringLiteral("GameID")) == gameId &&
               TreeNodeText(node, QStringLiteral("SportID")) == sportId &&
               (!withGroup || TreeNodeText(node, QStringLiteral("GroupID")) == groupId);
    };
    QTreeWidgetItem *sport = nullptr;
    for (int i = 0; i < game->childCount() && !sport; ++i)
        if (matches(game->child(i), false))
            sport = game->child(i);
    if (!sport || groupId.isEmpty())
        return sport;
    for (int i = 0; i < sport->childCount(); ++i)
        if (matches(sport->child(i), true))
            return sport->child(i);
    return nullptr;
}

int TDMViews::SumSportScore(const QString &orgId, const QString &gameId, const QString &sportId) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("functitle"), "sum_sport_score")
        .add(QStringLiteral("summode"), "1")
        .add(QStringLiteral("userid"), UserID)
        .add(QStringLiteral("mstaffid"), StaffID)
        .add(QStringLiteral("functionpass"), FunctionPass)
        .add(QStringLiteral("orgid"), orgId)
        .add(QStringLiteral("gameid"), gameId)
        .add(QStringLiteral("sportid"), sportId);
    if (CallInterfaceEx(QStringLiteral("Interface_VRS_Info_Func"), QString(), &body, true))
        return 0;
    showMessage(GetLastErrorText());
    return GetLastErrorCode();
}

int TDMViews::CountSportGroups(const QString &orgId, int gameId, const QString &sportId) {
    QString sql = QStringLiteral("select count(*) as Counts from Info_Game_Sport_Groups where "
                                 "GameID=") +
                  QString::number(gameId) + QStringLiteral(" and OrgID=") + sqlText(orgId);
    if (!sportId.trimmed().isEmpty())
        sql += QStringLiteral(" and SportID=") + sqlText(sportId);
    const JsonValue *rows = OpenSql(QStringLiteral("Counts"), sql);
    return rows && rows->isArray() && rows->size() > 0
               ? GetJsonArrayInt(rows, 0, QStringLiteral("Counts"))
               : 0;
}
