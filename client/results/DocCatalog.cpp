/*
 * Fills the page's tree and lists: the data module runs a statement or call built by the docs
 * functions, their builders turn the reply into nodes or list rows, and the code here copies those
 * into the widgets. Both list loaders go through AddListRow. Widget updates are switched off
 * around each refill.
 */
#include "DocCatalog.h"

#include "Datamodule.h"
#include "TwoLineList.h"

#include <QTreeWidget>

namespace results {

namespace {

// Copies depth first; the recursion ends at nodes without children. The root's own data is not
// stored, as the caller makes the top item itself.
void addNodes(QTreeWidgetItem *parent, const docs::CatalogNode &node) {
    for (const docs::CatalogNode &child : node.children) {
        auto *item = new QTreeWidgetItem(parent, {child.text});
        TDMViews::SetTreeNodeData(item, child.data);
        addNodes(item, child);
    }
}

// Power above 6 answers without a query. Otherwise one assigned sport is enough to limit the tree.
bool staffLimited(TDM &dm) {
    if (dm.UserPower > 6)
        return false;
    const JsonValue *rows =
        dm.OpenSql(QStringLiteral("Counts"), docs::staffSportCountSql(dm.OrgID, dm.StaffID));
    return TDMRequests::GetJsonArrayInt(rows, 0, QStringLiteral("Counts")) > 0;
}

} // namespace

void LoadScheduleTree(TDM &dm, QTreeWidget *tree, const QString &orgId, int gameId,
                      const QString &sportId, int &leafLevel) {
    if (orgId.isEmpty())
        return;
    const bool limited = staffLimited(dm);
    const JsonValue *names =
        dm.OpenSql(QStringLiteral("GameName"), docs::gameNameSql(orgId, gameId));
    // Leaving here comes before both callbacks, so no start is left without its end.
    if (!names || !names->isArray() || names->size() == 0)
        return;
    const QString gameName = TDMRequests::GetJsonArrayText(names, 0, QStringLiteral("GameName"));
    if (dm.WorkStartCallback)
        dm.WorkStartCallback();
    tree->setCursor(Qt::BusyCursor);
    // The login's organisation and staff id go along for the sports limit, which applies only when
    // sportId is empty.
    const JsonValue *rows =
        dm.OpenSql(QString::fromLatin1(docs::ScheduleTreeFields),
                   docs::scheduleTreeSql(orgId, gameId, sportId, limited, dm.OrgID, dm.StaffID));
    // Null rows still give a root, so the tree then shows the game name with a count of 0.
    const docs::CatalogNode root = docs::buildCatalog(rows, gameName);
    tree->setUpdatesEnabled(false);
    tree->clear();
    auto *top = new QTreeWidgetItem(tree, {root.text});
    addNodes(top, root);
    leafLevel = docs::CatalogLeafLevel;
    if (dm.WorkEndCallback)
        dm.WorkEndCallback();
    tree->setUpdatesEnabled(true);
    tree->expandAll();
    tree->unsetCursor();
}

void EmptyList(TTwoLineList *list) {
    list->setUpdatesEnabled(false);
    list->clear();
    list->setUpdatesEnabled(true);
}

void AddListRow(TTwoLineList *list, const docs::ListRow &row) {
    TTwoLineListItem *item = list->AddRow(row.text, row.detail);
    item->SetButtonText(row.button);
    for (const auto &[key, value] : row.values)
        item->SetDataValue(key, value);
    // Screen readers read the row's text and its detail line; the tip shows what the row cuts off.
    item->setData(Qt::AccessibleDescriptionRole, row.detail);
    item->setToolTip(row.text + u'\n' + row.detail);
}

void LoadProcessingDocList(TDM &dm, TTwoLineList *list, const QString &orgId, const QString &gameId,
                           const QString &sportId, const QString &scheduleId, int mode) {
    list->setUpdatesEnabled(false);
    list->clear();
    const std::optional<QString> sql =
        docs::processingDocsSql(orgId, gameId, sportId, scheduleId, mode);
    // When an id is not an integer there is no statement, so no query runs and the list stays
    // empty.
    const JsonValue *rows =
        sql ? dm.OpenSql(QString::fromLatin1(docs::ProcessingDocFields), *sql) : nullptr;
    for (int i = 0, n = rows && rows->isArray() ? rows->size() : 0; i < n; ++i)
        AddListRow(list, docs::processingDocRow(rows->item(i), mode));
    list->setUpdatesEnabled(true);
    if (list->count() > 0)
        list->setCurrentRow(0);
}

// The organisation argument is unnamed because the call uses dm.OrgID.
void LoadResultDataList(TDM &dm, TTwoLineList *list, const QString &, const QString &gameId,
                        const QString &sportId, const QString &scheduleId, int docKind) {
    if (sportId.isEmpty())
        return;
    const std::optional<docs::PathCall> call =
        docs::resultDataCall(dm.OrgID, gameId, sportId, scheduleId, docKind);
    list->setUpdatesEnabled(false);
    list->clear();
    if (call) {
        if (const TDM::Answer answer = dm.CallApp(call->function, call->params)) {
            QString message;
            for (int i = 0, n = dm.GetResultCountEx(answer, message); i < n; ++i)
                AddListRow(
                    list,
                    docs::resultDataRow(
                        [&](const QString &f) { return dm.GetResultText(answer, i, f); }, docKind));
        }
    }
    list->setUpdatesEnabled(true);
    // Leaves no row selected, whereas LoadProcessingDocList selects the first.
    list->setCurrentRow(-1);
}

} // namespace results
