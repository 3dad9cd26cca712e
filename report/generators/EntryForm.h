#pragma once
// The combined entry form as pure rules: its column layouts, an athlete's name marks, the cell of
// an event column, the staff, medical and joint-team lines, the legend, and the calls of the
// driver that prints one form per group. The report library and the print library build the
// same form; where their layouts differ the builders take the flavour.

#include "GameReportFrame.h"

#include <QList>
#include <QString>
#include <QStringList>

class QJsonArray;
class TReportForm;

namespace EntryForm {

using GameReport::Flavour;

// Which game setting decides the registration column: the school, the county, or neither.
enum class GameNeed { School, County, Neither };

struct Columns {
    QString captions;
    QString specs;
};

// The first columns: by whether one group id was asked for (then a "性别" column, else
// "年龄组别"), by the game's need and by the delegation column ("队伍", the print library's
// "单位").
Columns baseLayout(bool byGroupId, GameNeed need, bool delegationColumn,
                   Flavour flavour = Flavour::Docsmith);

// The sport's column flags.
struct SportFlags {
    bool bib = false, weightAgain = false, schoolGrade = false, shirtNo = false, ballCapNo = false,
         leftRight = false, grip = false, position = false, hitNo = false, goalKeeper = false,
         rank = false, result = false;
};
// The sport's extra columns after the base layout, in their fixed order.
Columns extraColumns(const SportFlags &flags, int gameType, Flavour flavour = Flavour::Docsmith);

// Text styles: the table's by the number of event columns, and of the lines around it.
int tableTextStyle(int eventCount);
int lineTextStyle(int eventCount);

// What an athlete's name marks are read from.
struct NameMarkInput {
    bool nonLocal = false;
    int scoreType = 0;
    QString agreementDelegationId, doubleDelegationId;
    int isFirstClass = 0;
    bool fetchin = false;
};
// "*", then "#", "&" or "⊙", then "◎" or "☆", then "Θ"; at most one of each.
QString nameMarks(const NameMarkInput &in);

// The results of an entry: Result, then each further non-empty result after a line break; empty
// when the sport shows no results.
QString resultText(bool needResult, const QStringList &results);

// One entry row of an athlete, as its event cell reads it.
struct EventCellInput {
    int eventTypeNo = 0;
    bool joint = false; // a cross-delegation entry, or one waiting for its joint team
    bool reserve = false;
    QString entryName; // joint entries come bracketed from the query
    bool needResult = false;
    QString result; // the entry's first result alone
    QString resultText;
    int entriesLimited = 0;
    bool genderX = false;
    QString groupName1; // "男子"/"女子"/"混合" + group name
    bool teamMember = false;
    int isNonQuota = 0;  // the entry's
    int isNonQuotab = 0; // the athlete's
    bool needRank = false;
    QString rankNo;
};
// The text of the event cell: the rule of the event type, then the team-member, quota, tick and
// rank marks. The print library names a mixed team by its group alone and reads the ※ and □
// marks from the athlete's quota status.
QString eventCell(const EventCellInput &in, Flavour flavour = Flavour::Docsmith);

// The legend under every form; the self-paid entry only when the sport has such places.
QString legend(const QString &nonLocalLabel, const QString &selfPaidLabel,
               Flavour flavour = Flavour::Docsmith);

// A staff row of a delegation.
struct StaffRow {
    QString delegation, gender, name, telephone;
    int staffType = 0;
    int typeOrder = 0;
};
// The unit's leaders and coaches, one line per delegation (named with the delegation column).
QString unitStaffText(const QList<StaffRow> &rows, bool delegationColumn);
// The unit's doctors, contact people and other staff, one line per delegation, ending in "\r".
QString medicalText(const QList<StaffRow> &rows);

// A joint entry and one delegation that forms it.
struct JointRow {
    QString eventTitle, entryName, delegation;
};
struct Line {
    QString text;
    int textStyle = 12;
    bool operator==(const Line &) const = default;
};
// One line per joint entry: title, the entry's name and its delegations joined by "、"; the last
// line in text style 11.
QList<Line> jointTeamLines(const QList<JointRow> &rows);

// "男子", "女子" or the mixed word of a group gender; empty for another.
QString genderWord(const QString &gender, const QString &mixed);

// The print title of a form and its heading line.
struct TitleInput {
    QString gameName, sportName, unit, groupName, groupId, groupGender, groupOwnName;
    int genderCount = 0;
    int selector = 0;
    bool append = false;
};
QString printTitle(const TitleInput &in);
QString heading(const TitleInput &in);

// The registered sports that always print one form per group name.
bool printsByGroupName(const QString &sportEnroll);

// How the driver lays out one run.
enum class DriverCase { Combined, FewAthletes, PerGroupId, PerGroupName };
// One call of the form generator.
struct FormCall {
    QString selection, notice;
    bool append = false, unitSections = false, moveToTop = false;
    bool operator==(const FormCall &) const = default;
};
// The call for `key` (a group id or name) once `written` forms have been written.
FormCall driverCall(DriverCase c, const QString &key, const QString &notice, bool written);

// The part of the game an entry form covers: a delegation unit (DelegationEnroll) when
// `restricted`, and the declaring unit whose athletes a county-level user sees.
struct FormScope {
    QString unit;
    bool restricted = false;
    QString declaringUnit;
};
// The print library restricts every operator that has a unit, save on the results copies and for
// management (22), judges (27) and parents (29); it has no declaring unit.
FormScope formScope(const GameReport::OperatorRow &op, int gameClass, int entrySourceType,
                    int selector, Flavour flavour = Flavour::Docsmith);

// Writes one combined entry form into the window's document (the driver's and the window's
// call alike); true when a form was written.
bool writeCombinedForm(TReportForm &w, const QString &orgId, int gameId, const QString &sportId,
                       int entrySource, const FormCall &call);

// Whether an answer row's flag is set: a cell present and neither blank nor "0".
bool rowFlag(const QJsonArray *rows, int row, const QString &field);

} // namespace EntryForm
