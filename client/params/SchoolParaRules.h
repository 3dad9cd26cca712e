#pragma once
// The rules of the sports-school parameter page, kept apart from its widgets: the path fields of
// its server calls, the thirteen parameter lists and how a row reads as a list item, the add
// kinds, the delete statements, the school details columns and the SQL texts. Every value in SQL
// goes through sqlValue (shared/SqlText.h).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace schoolpara {

// ----- Path calls

// The staff id and the function password travel as one field.
QString staffPassField(const QString &staffId, const QString &functionPass);

// ----- Schools

// The types offered when a school is added, in the selector's order.
QStringList schoolTypeNames();
// The word of a stored numeric school type: 11, 22, 33, anything else.
QString schoolTypeWord(int schoolType);
// "name(id)", then "☆" for a school the administrator keeps for itself.
QString schoolItemText(const QString &name, const QString &id, int adminMode);
QString schoolItemDetail(const QString &typeWord, const QString &unit);
// The detail line with its unit (the part after the first tab) replaced.
QString withUnit(const QString &detail, const QString &unit);

QString renameSchoolSql(const QString &name, const QString &schoolId, const QString &orgId);
QString schoolUnitSql(const QString &unit, const QString &schoolId, const QString &orgId);
QString deleteSchoolSql(const QString &schoolId, const QString &orgId);
QString athleteCountSql(const QString &orgId, const QString &schoolId);

// ----- Base lists read on entry

inline const QString BaseTeamsSql =
    QStringLiteral("select * from School..Info_Team_Base order by teamName");
inline const QString BaseGradesSql =
    QStringLiteral("select * from School..Info_Grade_Base order by LevelID,GradeName");
inline const QString TestTypesSql =
    QStringLiteral("select * from School..Info_TestType order by TypeNo");
// The training groups of one team of the school, for the outline items.
QString trainingGroupsSql(const QString &schoolId, const QString &teamName);

// ----- Parameter lists

// The fields of an answer row of "APP_School_Get_ParaList" that the lists read.
struct ParaRow {
    QString schoolid, paraid, paraname, pararemark, paraflag, details, processed, oldvalue,
        newvalue, teamname, groupname, teamid;
};
// Reads a row through `field` (the answer's text of a field name; "" when missing).
ParaRow paraRowFrom(const std::function<QString(const QString &)> &field);

struct ParaItem {
    QString text;
    QString detail;
    QList<QPair<QString, QString>> values; // kept on the item by name
};

// The list codes the page asks for, each with the object name of its list view.
struct ParaList {
    int code;
    const char *listName;
};
const QList<ParaList> &paraLists();
// How a row of the code reads; the team list shows the national-games mark only in
// organisations of function type 6.
ParaItem paraItem(int code, const ParaRow &row, int orgFuncType);

// The class list shows only the classes that have not graduated.
inline const QString GraduatedCondition = QStringLiteral(" Graduated=0 ");
// The condition a list is loaded with when no filter of its own applies.
QString defaultCondition(int code);
QString typeCondition(const QString &typeName);
// With no type chosen the team alone filters.
QString testTeamCondition(const QString &typeName, const QString &teamName);
QString outlineTeamCondition(const QString &teamName);

// ----- Adds

// The list codes reloaded, in order, after an add of a kind of "APP_School_Set_Para".
QList<int> reloadsAfterAdd(int kind);
// The nine fields of "APP_School_Set_Para"; the fifth and sixth are fixed.
QStringList setParaFields(const QString &orgId, const QString &staffPass, const QString &schoolId,
                          int kind, const QString &first, const QString &second = {},
                          const QString &third = {});
QString addConfirmation(const QString &name);
QString stageConfirmation(const QString &caption);
QString coachGroupConfirmation(const QString &team, const QString &group);

// The bulk take-over of categories and source counties from the school's athlete records.
struct BulkKind {
    const char *column;         // read in tbAthlete_Info_School
    const char *existingTable;  // the school's list of names
    const char *existingColumn; // its name column
    const char *nothingToAdd;
    const char *confirmation;
    int kind;     // sent to "APP_School_Set_Para"
    int listCode; // reloaded at the end
};
const BulkKind &qualityBulk();
const BulkKind &countyBulk();
QString candidatesSql(const BulkKind &bulk, const QString &orgId, const QString &schoolId);

// ----- Deletes

enum class KeyKind { Text, Number };
struct DeleteKey {
    const char *column;
    const char *itemKey; // the value kept on the list item
    KeyKind kind;
};
struct DeleteRule {
    const char *listName;
    QStringList tables;    // one statement each, in this order
    QList<DeleteKey> keys; // besides SchoolID
    int reloadCode;
};
const QList<DeleteRule> &deleteRules();
const DeleteRule *deleteRuleFor(const QString &listName);
// The statements for an item (its kept values through `value`); nullopt when a number key does
// not parse, with that value in `badValue`.
std::optional<QStringList> deleteStatements(const DeleteRule &rule,
                                            const std::function<QString(const QString &)> &value,
                                            QString *badValue);
QString deleteConfirmation(const QString &name);

// ----- School details

struct DetailText {
    const char *control;
    const char *column;
    const char *label;
    const char *unit;   // shown after the box, "" for none
    const char *prompt; // grey text of the empty box
};
struct DetailFlag {
    const char *control;
    const char *column;
    const char *caption;
};
const QList<DetailText> &detailTexts();
const QList<DetailFlag> &detailFlags();
// The column a details control (text box or flag) writes.
QString detailColumn(const QString &control);
// The field list of the details read: the flags first, then the texts, then the school's id.
QString detailsFieldList();
QString detailsSelectSql(const QString &schoolId);
QString detailsInsertSql(const QString &schoolId, const QString &schoolName);
// `value` is already an SQL value (a literal or a number).
QString detailsUpdateSql(const QString &column, const QString &value, const QString &schoolId);
// A flag is set only by a non-zero whole number: a stored "0" is no flag.
bool flagSet(const QString &value);

} // namespace schoolpara
