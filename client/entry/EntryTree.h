#pragma once
// The tree of entered athletes: the two queries the server runs for it (the sport's settings
// and the entries of a group or event, from the live or the test tables) and the tree built
// from the rows, age group > event > delegation > entry > athlete, each level with its counts.
// LoadEntryTree runs both queries through the data module and fills a tree view.

#include "shared/JsonValue.h"

#include <QString>

#include <memory>
#include <vector>

class QTreeWidget;
class TDM;

namespace entrypage {

// The field list of the entries query, in the order of its columns.
extern const char EntryTreeFields[];
extern const char EntryTreeSettingsFields[];

// What one tree asks for. The user's kind, unit and school decide the delegation filter.
struct EntryTreeQuery {
    QString orgId;
    int gameId = 0;
    QString sportId, groupId, eventId, delegationFilter;
    int tableMode = 0; // 0: the live tables, any other value the test tables
    int userFlag = 0;
    QString unit, schoolName;
    int entrySourceType = 0; // from the settings query
};

QString entryTreeSettingsSql(const QString &orgId, int gameId, const QString &sportId);
QString entryTreeSql(const EntryTreeQuery &query);

struct EntryTreeNode {
    QString text;
    JsonValue data; // athlete nodes: the ids their entry is deleted by
    std::vector<std::unique_ptr<EntryTreeNode>> children;
    EntryTreeNode *add(const QString &childText);
};

QString entryTreeRootTitle(int userFlag, const QString &schoolName,
                           const QString &delegationFilter);
// The athlete's text: name, competition age, reserve and team marks, quota kind.
QString athleteNodeText(const JsonValue *rows, int row, const QString &nonQuotaTitle);
// The whole tree from the rows, which come in the query's order.
EntryTreeNode buildEntryTree(const JsonValue *rows, const QString &rootTitle,
                             const QString &nonQuotaTitle);

// Replaces the tree view's content with the node and its children, all expanded.
void showTree(QTreeWidget *tree, const EntryTreeNode &root);

// Replaces the tree view's content with the entries; nothing at all for an empty organisation.
void LoadEntryTree(TDM &dm, QTreeWidget *tree, const QString &orgId, int gameId,
                   const QString &sportId, const QString &groupId, const QString &eventId,
                   const QString &delegationFilter, int tableMode);

} // namespace entrypage
