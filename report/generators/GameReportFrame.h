#pragma once
// What every game report shares: which copy of the entry tables a report reads, who the operator
// is and what part of the game he may see, the game and sport settings, titles, and the paths of
// the server functions the entry reports call.

#include <QString>

#include <optional>

class TReportForm;
class TRVE_Frame;

namespace GameReport {

// The report library and the older print library build the same game reports; where their
// layouts differ, the pure builders take the flavour.
enum class Flavour { Docsmith, Paperline };

// The flavour of the window a generator writes into.
Flavour flavourOf(const TReportForm &window);

// Where the print library's order-of-play booklet and its sections part from the report
// library's: each rule is a switch the shared builders read.
struct BookletRules {
    // A number that is no whole number reads as 0 instead of stopping the report.
    bool lenientNumbers = false;
    // Without a staff id nobody is found (instead of the organisation's management).
    bool operatorRowRequired = false;
    // The booklet stops when its game and sport lookup finds no row (instead of going on with
    // empty names).
    bool bookletNeedsGameRow = false;
    // The operator's plain unit rule (see plainUnitScope) instead of the game-class rules.
    bool plainUnitScope = false;
    // Quota 7 is marked "□" in the delegation list until a negative athletes limit has been
    // read (instead of from then on).
    bool quotaBoxUntilNegativeLimit = false;
    // An equestrian sport shows its horses in the event list's result columns.
    bool horseResults = true;
    // The contact list's title and subtitle take the game and sport names as stored.
    bool storedContactNames = false;
    // The statistics go on without a game row (empty names) and without a gender count (no
    // men's and women's columns).
    bool statisticsWithoutLookups = false;
    // The statistics find a row's group by name regardless of case.
    bool groupNamesIgnoreCase = false;
};
const BookletRules &bookletRules(Flavour flavour);

// A whole number of a row or an answer, strictly (ReportGen::ConversionError) or leniently (0).
int readNumber(const QString &text, bool lenient);
// The same, as the flavour reads numbers.
inline int readNumber(const QString &text, Flavour flavour) {
    return readNumber(text, bookletRules(flavour).lenientNumbers);
}

// The entry tables of an entry-source selector: 0 live, 8 the VRS copies (staff: the test copy),
// 9 the IRS copies, 1 and anything else the test copies; 1, 8 and 9 tag titles and headings.
struct EntrySourceTables {
    const char *eventAthletes;
    const char *eventEntries;
    const char *athleteInfo;
    const char *staff;
    const char *printTitleTag;
    const char *headingTag;
};
const EntrySourceTables &entrySourceTables(int selector);

// The operator's staff record as the game reports read it.
struct OperatorRow {
    int staffType = 22; // organisation management, also for an empty staff id
    QString unit, unitDeclare, schoolName, schoolId;
    QString staffId;
};

// "Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;UnitDeclare" of the staff id
// the frame keeps; without a staff id kind 22 (`emptyIsManagement`) or none; none when the staff
// id has no row. A StaffType that is no whole number throws ReportGen::ConversionError.
// With `lenient` a StaffType that is no whole number reads as 0.
std::optional<OperatorRow> readOperator(TRVE_Frame &frame, const QString &orgId,
                                        bool emptyIsManagement = true, bool lenient = false);

// The values that restrict a report: the delegation unit (DelegationEnroll), the declaring unit
// (Unit2 of the athlete entry), and whether a sports school sees its own athletes only.
struct Scope {
    QString unit;
    QString declaringUnit;
    bool bySchool = false;
};

struct ScopeInput {
    OperatorRow op;
    int gameClass = 0;
    int entrySourceType = 0; // the game's
    int selector = 0;
};

// The canonical rule of the game reports.
Scope canonicalScope(const ScopeInput &in);
// The delegation and event entry lists: in games of another class a sports school is restricted
// by its school's name only when the game's entry source type is above 20.
Scope delegationListScope(const ScopeInput &in);
Scope eventListScope(const ScopeInput &in);
// The head counts follow the canonical rule.
Scope headcountScope(const ScopeInput &in);
// The print library's rule: the operator's unit limits every kind but 22 and 27, and nobody in
// the results copies (8, 9); a sports school (30) in a game whose entry source type is above 20
// uses its school's name instead, also in the results copies when `schoolInResults`. No game
// class, no declaring unit, no filter by school id.
Scope plainUnitScope(const ScopeInput &in, bool schoolInResults);

// " and e.DelegationEnroll=..." (and Unit2), or the school term for kind 30, or nothing.
QString scopeTerms(const Scope &scope, const OperatorRow &op, const QString &unit2Column,
                   const QString &schoolColumn, bool withUnit2 = true);

// The game name, then the sport name unless the game name already holds it (an empty sport name
// counts as not held).
bool sportInGameName(const QString &gameName, const QString &sportName);
QString gameAndSport(const QString &gameName, const QString &sportName,
                     const QString &separator = {});

// "APP_Game_Check_Entry": "<org>/<staff>/<game>/<sport>//0/1".
QString entryCheckPath(const QString &orgId, const QString &staffId, int gameId,
                       const QString &sportId);
// "APP_Game_Set_BibID": "<org>/<game>/<sport>/<selector>".
QString bibPath(const QString &orgId, int gameId, const QString &sportId, int selector);
// "APP_Get_Game_Entry_Total": "<org>/<game>/<sport>///<selector>/0/0/<delegation>".
QString entryTotalPath(const QString &orgId, int gameId, const QString &sportId, int selector,
                       const QString &delegationId);

// A section starts a new document under its print title, or follows the last one after a page
// break, keeping the document's print title.
void startSection(TRVE_Frame &frame, bool append, const QString &printTitle);

// The organisation's word for out-of-province households, "外地户籍" when it has none; the
// title of entries outside the quota ("自费" when the sport names none, empty without a limit).
QString nonLocalTitle(const QString &stored);
QString nonQuotaTitle(int nonQuotaLimited, const QString &stored);

// The legend under the entry lists.
QString entryLegend(const QString &nonLocal, const QString &nonQuota);

// The settings of one sport of a game (and of its organisation) that the entry lists read.
struct SportSettings {
    QString gameName, sportName, sportEnroll, nonLocalTitle, nonQuotaTitle;
    QString storedGameName, storedSportName; // as stored, blanks kept
    int entrySourceType = 0;
    int gameClass = 0;
    int listType = 4;
    bool needResult = false;
    bool needBib = false;
};
// None when the sport has no row (or, with `noRowIsEmpty`, empty settings then and none only
// when the lookup fails); GameClass and EntryListType are read strictly when asked.
std::optional<SportSettings> readSportSettings(TRVE_Frame &frame, const QString &orgId, int gameId,
                                               const QString &sportId, bool strictNumbers,
                                               bool noRowIsEmpty = false);

} // namespace GameReport
