#pragma once
// The data module's share of the competition rules: the rule tree of a game, built from one
// "rulelist" answer with one record per node (TDMViews::TreeNodeData), put back on the sport or
// age group being edited after a rebuild; the rank-score and age-segment trees beside it; and
// the published documents of a game and its sports:
// opened through the server-document receiver, uploaded and cleared through a results-service
// session made for the one upload.

#include "DmReports.h"
#include "DmUploads.h"
#include "DmViews.h"

class QTreeWidget;
class QTreeWidgetItem;

class TDMRules : public virtual TDMViews, public virtual TDMReports, public virtual TDMUploads {
public:
    // Rebuilds the tree (emptied first, so a failure leaves it empty, without a message) and
    // returns the game node, expanded alone; null for an empty organisation id (the tree is
    // then left as it was) or a failed request.
    QTreeWidgetItem *LoadRuleTree(QTreeWidget *tree, const QString &orgId, int gameId);
    // Collapses the game node's branches and selects the sport (or, with a group id, its group)
    // of the game; not found: the game node, nothing selected (null for an empty tree).
    QTreeWidgetItem *SelectRuleTreeNode(QTreeWidget *tree, const QString &gameId,
                                        const QString &sportId, const QString &groupId);
    QTreeWidgetItem *SelectRuleTreeSport(QTreeWidget *tree, const QString &gameId,
                                         const QString &sportId);
    // The rank-score types of a game with their places, all expanded; a failed query leaves
    // the tree empty (no root), without a message, and gives false.
    bool LoadScoreTypeTree(QTreeWidget *tree, const QString &orgId, int gameId);
    // The age segments of every group of a sport, all expanded; nothing for an empty
    // organisation id; a failed request leaves the tree empty, without a message; false then.
    bool LoadGroupAgeTree(QTreeWidget *tree, const QString &orgId, int gameId,
                          const QString &sportId);

    // Asks the server for the current document (report type 95 to 99) and saves and opens it,
    // or opens its address; 0 when the server answered, else the last error code (told).
    int OpenRuleDocument(int gameId, const QString &sportId, int reportType);
    // Uploads the file as the document of that type (71 guide, 72 rules, 73 notice) of the
    // sport, or of the game for "XX"; an empty path clears it. 0 when done; -999 when an id is
    // missing or the session does not open; the service's code when the upload fails. Every
    // failure has been told.
    int UploadRuleDocument(int docType, const QString &path, const QString &orgId,
                           const QString &gameId, const QString &sportId);
    int UploadGameRuleDocument(int docType, const QString &path, const QString &orgId,
                               const QString &gameId);
};
