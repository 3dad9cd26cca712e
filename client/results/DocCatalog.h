#pragma once
// The data module's fillers of the result-document page, as functions over it: the catalogue of
// a game's schedule, the documents of a schedule item and the rows of a data document. None
// shows a message; a failed request leaves its text in the data module.

#include "DocRules.h"

#include <QString>

class QTreeWidget;
class TDM;
class TTwoLineList;

namespace results {

// Rebuilds the catalogue (game > sport > date > schedule item); each node below the root holds
// its data object. Nothing at all for an empty organisation or a game without a name row;
// otherwise leafLevel becomes 4.
void LoadScheduleTree(TDM &dm, QTreeWidget *tree, const QString &orgId, int gameId,
                      const QString &sportId, int &leafLevel);

// The documents of one schedule item in a list mode (0 published, 2 manage, ...); the first
// one selected.
void LoadProcessingDocList(TDM &dm, TTwoLineList *list, const QString &orgId, const QString &gameId,
                           const QString &sportId, const QString &scheduleId, int mode);

// The rows of a data document (kinds 7 to 16); other kinds only empty the list; an empty
// sport leaves it as it is.
void LoadResultDataList(TDM &dm, TTwoLineList *list, const QString &orgId, const QString &gameId,
                        const QString &sportId, const QString &scheduleId, int docKind);

// A list emptied inside one update bracket.
void EmptyList(TTwoLineList *list);
// One row added to a list: text, detail, button and values.
void AddListRow(TTwoLineList *list, const docs::ListRow &row);

} // namespace results
