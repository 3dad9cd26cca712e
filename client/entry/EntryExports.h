#pragma once
// The entry lists that the entry page takes out of the system as tables: the game-wide lists of
// entered athletes (all, local, non-local, double-scoring, exchange), the two-station list of
// series games, the school-grade count and the payment list; and the body of the server-made
// athlete list document. Every value goes into the text through sqlText.

#include "shared/JsonValue.h"

#include <QList>
#include <QString>

namespace entrypage {

// What the lists are made for: the game, the user, and the sport where a list needs one.
struct ExportScope {
    QString orgId;
    int gameId = 0;
    int testMode = 0;
    int gameType = 0;
    bool traditionalSchool = false;
    int userFlag = 0;
    QString unit;
    QString sportId;
};

// The name's marks, each group giving at most one mark: the first rule of a group that holds.
struct NameMarkRule {
    int group;
    const char *condition; // over the entry (a) and the registration record (h)
    const char16_t *mark;
};
const QList<NameMarkRule> &nameMarkRules();
QString name1Sql();
QString groupName1Sql();
QString remarkSql();

enum class GameWideList { Delegation, Local, NonLocal, Double, Exchange };
struct TableExport {
    const char *item;
    const char16_t *titleWords; // after the game name
    QString fields, captions, specs;
};
const TableExport &gameWideListExport(GameWideList list);
QString gameWideListSql(GameWideList list, const ExportScope &scope);
const TableExport &twoStationExport();
QString twoStationSql(const ExportScope &scope);
const TableExport &gradeCountExport();
QString gradeCountSql(const ExportScope &scope);
const TableExport &paymentExport();
QString paymentSql(const ExportScope &scope);
// The unit the lists of kinds 20 and 30 are narrowed to shows under the title.
QString unitSubtitle(int userFlag, const QString &unit);

// "APP_Create_Report": the server makes the document of a report number.
JsonValue createReportBody(int reportType, const QString &orgId, int gameId, const QString &sportId,
                           const QString &staffId, const QString &functionPass, int testMode);

} // namespace entrypage
