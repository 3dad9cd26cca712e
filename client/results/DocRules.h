#pragma once
// The rules of the result-document page that need no widgets: the statements behind the
// catalogue, the document lists and the schedule editor, the catalogue built from its rows, the
// list rows, the document menu's visibility, the drop boxes and the workbook routing, the
// publication requests and the names of collected PDF files.

#include "shared/JsonValue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace results::docs {

// ---- statements (every value through sqlText/sqlValue) ----

// Assigned sports of a staff member other than "全部项目" (one row, "Counts").
QString staffSportCountSql(const QString &orgId, const QString &staffId);
QString gameFlagsSql(const QString &orgId, int gameId);
QString awardEventCountSql(const QString &orgId, int gameId);
QString gameNameSql(const QString &orgId, int gameId);
QString arrangedSportCountSql(const QString &orgId, int gameId);
enum class SportLimit { None, AssignedSports, JudgeSport };
// The game's sports by enrolment group and id; `limitValue` is the staff id or the judge's sport.
QString gameSportsSql(const QString &orgId, int gameId, SportLimit limit,
                      const QString &limitValue);
// The catalogue's rows. `staffOrgId`/`staffId` name the login whose assigned sports limit the
// rows when `limited` holds and no sport is given.
QString scheduleTreeSql(const QString &orgId, int gameId, const QString &sportId, bool limited,
                        const QString &staffOrgId, const QString &staffId);
extern const char ScheduleTreeFields[];
// The documents of a schedule item in one list mode; nullopt when game or schedule is no number.
std::optional<QString> processingDocsSql(const QString &orgId, const QString &gameId,
                                         const QString &sportId, const QString &scheduleId,
                                         int mode);
extern const char ProcessingDocFields[];
QString groupNamesSql(const QString &orgId, int gameId, const QString &sportId);
QString eventNamesSql(const QString &orgId, int gameId, const QString &sportId);
std::optional<QString> scheduleItemSql(const QString &orgId, const QString &gameId,
                                       const QString &sportId, const QString &scheduleId);
extern const char ScheduleItemFields[];
QString publishedPdfSql(const QString &orgId, int gameId, const QString &sportId);
extern const char PublishedPdfFields[];

// ---- catalogue ----

// "男子", "女子", "混合" for the twelve codes and words of a schedule row; "" for anything else.
QString scheduleGenderWord(const QString &gender);
// The text of a schedule item node from its row.
QString scheduleItemText(const JsonValue *row);

struct CatalogNode {
    QString text;
    JsonValue data; // null on the root
    std::vector<CatalogNode> children;
};
// Root (game) > sport > date > schedule item; each node counts the items below it.
CatalogNode buildCatalog(const JsonValue *rows, const QString &gameName);
constexpr int CatalogLeafLevel = 4;

// ---- document and result-data lists ----

struct ListRow {
    QString text, detail, button;
    QList<QPair<QString, QString>> values;
};
ListRow processingDocRow(const JsonValue *row, int mode);
// A result-data row from its answer fields, read through `field`.
ListRow resultDataRow(const std::function<QString(const QString &)> &field, int docKind);

struct PathCall {
    QString function, params;
};
// The path call that lists a data document's rows; nullopt for kinds without rows.
std::optional<PathCall> resultDataCall(const QString &loginOrgId, const QString &gameId,
                                       const QString &sportId, const QString &scheduleId,
                                       int docKind);

// ---- the document menu ----

struct DocMenu {
    bool resultConfirm = false, resultCancel = false, rankConfirm = false, rankCancel = false,
         rankTemp = false, recordTemp = false, award = false, breaker1 = false, breaker2 = false,
         rankFromResult = false, recordFromResult = false, download = false;
};
DocMenu docMenuFor(int pageMode, int docKind, int status, bool awardEvents, bool hasRecord);

// ---- drop boxes ----

enum class DropBox { RuleNamed, ChosenItem };
enum class FileKind { Document, Workbook, Xml, Picture, Other };
FileKind fileKindOf(const QString &path);
struct DragVerdict {
    int operation = 0;   // 0 none, 1 copy, 2 move
    int droppedKind = 0; // rule-named box: 0 nothing usable, 1 document or workbook, 2 picture
};
DragVerdict dragVerdict(DropBox box, const QString &firstFile);

enum class WorkbookRoute {
    RecordList,
    AwardList,
    ContributionList,
    RankList,
    StartList,
    ResultList,
    Schedule,
    Entries,
    Unsupported
};
struct RouteRow {
    QStringList keywords;
    WorkbookRoute route;
};
// The keyword table in its order; the first row with a hit decides.
const QList<RouteRow> &workbookRoutes();
WorkbookRoute routeWorkbook(const QString &fileName);

// A refused picture's new name: its path + "." + the error text reduced to a plain name part
// (at most 60 characters); "" when nothing usable is left.
QString markedPictureName(const QString &path, const QString &errorText);

// ---- publication ----

enum class Publication { ConfirmDocument, WithdrawDocument, ConfirmRanks, WithdrawRanks };
struct PublicationMember {
    Publication member;
    const char16_t *prompt;
    const char *functitle;
    bool approveFlag;
};
const QList<PublicationMember> &publicationMembers();
const PublicationMember &publicationMember(Publication member);
struct DocKeys {
    QString orgId, gameId, sportId, scheduleId, docType;
};
struct Login {
    QString userId, staffId, functionPass;
};
JsonValue publicationBody(const PublicationMember &m, const DocKeys &doc, const Login &login);
JsonValue resultDocDownloadBody(const QString &loginOrgId, const DocKeys &doc, const Login &login);

// ---- PDF collection ----

// A game, sport or document name as one plain path component ("_" for what a name cannot hold).
QString pathComponent(const QString &name);
// The collected file's name: the base name with "#" for "/", then the extension of the stored
// name's tail (".PDF" when it has none).
QString collectedFileName(const QString &baseName, const QString &storedTail);

} // namespace results::docs
