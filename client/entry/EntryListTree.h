#pragma once
// The black and white eligibility lists of a game: what a list-type code stands for, the query
// of one list, the tree built from its rows (sport > unit > person, with counts), and where a
// workbook dropped on the list tab goes by the words of its file name.

#include "EntryTree.h"

namespace entrypage {

// A code above 100 is the white list of type code - 100, any other the black list of its type.
struct EligibilityListKind {
    bool white = false;
    int type = 0;
};
EligibilityListKind eligibilityListKind(int code);

inline const QString EligibilityListFields = QStringLiteral("fXM;fDBDW;fCSXM;fsfz;Remark");
// The list's rows in sport, unit, name order; an empty sport id gives every sport of the game.
QString eligibilityListSql(const QString &orgId, int gameId, const EligibilityListKind &kind,
                           const QString &sportId);
// Types below 10 list persons under their units; type 10 lists units only.
EntryTreeNode buildEligibilityTree(const JsonValue *rows, const EligibilityListKind &kind);

// Replaces the tree's content with the list; nothing at all for an empty organisation.
void LoadWhiteBlackListTree(TDM &dm, QTreeWidget *tree, const QString &orgId, int gameId, int white,
                            int type, const QString &sportId);

// Where a dropped workbook goes, by the words of its file name (its folders do not count).
enum class ListDropKind {
    PositionCorrections,
    SchoolgradeCorrections,
    EntryDeletions,
    EligibilityList
};
ListDropKind listDropKind(const QString &path);

} // namespace entrypage
