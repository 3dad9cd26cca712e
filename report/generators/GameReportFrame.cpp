/*
 * Supplies the game reports with their table names, the operator's data limits, the sport's
 * settings and the texts built from them. A selector picks the entry tables and also weighs in the
 * limits: readOperator yields the operator, a ScopeInput joins him with the game's class and
 * source type, one of the scope functions reduces that to a Scope, and scopeTerms turns the Scope
 * into SQL conditions. readSportSettings loads the game and sport row and fills in default titles.
 * The functions keep no state of their own; the frame carries the staff id and the document.
 */
#include "GameReportFrame.h"

#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using ReportGen::strictInt;

namespace GameReport {

namespace {

// clang-format off
constexpr EntrySourceTables kLive{"Entry_Game_Event_Athletes", "Entry_Game_Event_Entries",
                                  "Entry_Game_AthleteInfo", "Entry_Game_Staff", "", ""};
constexpr EntrySourceTables kVrs{"VRS_Entry_Game_Event_Athletes", "VRS_Entry_Game_Event_Entries",
                                 "VRS_Entry_Game_AthleteInfo", "Entry_Game_Staff_Test",
                                 "_VRS成绩", "【VRS成绩】"};
constexpr EntrySourceTables kIrs{"Entry_Game_Event_Athletes_IRS", "Entry_Game_Event_Entries_IRS",
                                 "Entry_Game_AthleteInfo_IRS", "Entry_Game_Staff_IRS",
                                 "_IRS成绩", "【IRS成绩】"};
constexpr EntrySourceTables kTest{"Entry_Game_Event_Athletes_Test", "Entry_Game_Event_Entries_Test",
                                  "Entry_Game_AthleteInfo_Test", "Entry_Game_Staff_Test",
                                  "_测试", "【测试】"};
// Same tables as kTest but with empty tags, so an unlisted selector such as 2 reads the test
// entries without marking the titles.
constexpr EntrySourceTables kOther{"Entry_Game_Event_Athletes_Test", "Entry_Game_Event_Entries_Test",
                                   "Entry_Game_AthleteInfo_Test", "Entry_Game_Staff_Test", "", ""};
// clang-format on

bool resultsSource(int selector) {
    return selector == 8 || selector == 9;
}

bool delegationUnitKind(int kind) {
    return kind == 20 || kind == 34 || kind == 24;
}

// The threshold is exclusive: with 20, a source type of 20 gives no name and 21 gives the school's
// name. An empty result makes finish fall back to the filter by school id.
QString schoolUnit(const ScopeInput &in, int minimumSourceType) {
    return (in.entrySourceType > minimumSourceType && !in.op.schoolName.isEmpty())
               ? in.op.schoolName
               : QString();
}

// Game class 1, shared by every variant: results sources see everything, a county declaring
// user his declaring unit, a competing unit its own unit, a sports school its school's name.
QString classOneUnit(const ScopeInput &in) {
    // Only the unit is left empty here; finish still sets the school filter for kind 30.
    if (resultsSource(in.selector))
        return {};
    switch (in.op.staffType) {
    // The declaring unit takes the place of the unit itself, so scopeTerms compares it with
    // DelegationEnroll and not with the Unit2 column.
    case 34:
        return in.op.unitDeclare;
    case 24:
        return in.op.unit;
    case 30:
        return schoolUnit(in, 0);
    default:
        return {};
    }
}

// Trimming comes before the emptiness test, so a unit of blanks counts as none. Unit and school
// filter exclude each other: bySchool is set only for kind 30 without a unit.
Scope finish(QString unit, QString declaringUnit, const ScopeInput &in) {
    Scope s{unit.trimmed(), std::move(declaringUnit), false};
    s.bySchool = s.unit.isEmpty() && in.op.staffType == 30;
    return s;
}

// Another game class: the unit for the delegation units, a school's name above the threshold.
QString otherClassUnit(const ScopeInput &in, int schoolThreshold) {
    if (resultsSource(in.selector))
        return {};
    if (delegationUnitKind(in.op.staffType))
        return in.op.unit;
    if (in.op.staffType == 30)
        return schoolUnit(in, schoolThreshold);
    return {};
}

} // namespace

// The returned reference points to a constant of this namespace and stays valid for the whole run.
const EntrySourceTables &entrySourceTables(int selector) {
    switch (selector) {
    case 0:
        return kLive;
    case 8:
        return kVrs;
    case 9:
        return kIrs;
    case 1:
        return kTest;
    default:
        return kOther;
    }
}

Flavour flavourOf(const TReportForm &window) {
    return window.flavour() == TReportForm::Flavour::Paperline ? Flavour::Paperline
                                                               : Flavour::Docsmith;
}

// In the Paperline flavour " 12 " reads as 12, while "12a" and an empty text read as 0.
int wholeNumber(Flavour flavour, const QString &text) {
    if (flavour == Flavour::Docsmith)
        return strictInt(text);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// An empty staff id gives either the default OperatorRow or none, as emptyIsManagement asks; a
// failed query or a staff id without a row gives none in both cases.
std::optional<OperatorRow> readOperator(TRVE_Frame &frame, const QString &orgId,
                                        bool emptyIsManagement, Flavour flavour) {
    const QString staffId = frame.StaffId();
    if (staffId.isEmpty()) {
        if (emptyIsManagement)
            return OperatorRow{};
        return std::nullopt;
    }
    // The name list follows the select list in order and count, StaffType twice included. The
    // outer join keeps staff members who belong to no school; their school name is then missing,
    // which rules out a limit by name.
    const QJsonArray *rows = frame.OpenSql(
        QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                       "UnitDeclare"),
        QStringLiteral("select Name,OrgSchoolID,StaffType,OrgUserPower,StaffType,a.Unit,"
                       "b.SchoolName,UnitDeclare from Info_Staff a left outer join "
                       "School..Info_School b on a.OrgSchoolID=b.SchoolID where a.OrgID=%1 and "
                       "a.StaffID=%2")
            .arg(sqlText(orgId), sqlText(staffId)));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    auto text = [rows](const char *field) {
        return TRVE_Frame::GetRowText(rows, 0, QString::fromLatin1(field)).trimmed();
    };
    OperatorRow op;
    op.staffId = staffId;
    op.staffType = wholeNumber(flavour, text("StaffType"));
    op.unit = text("Unit");
    op.unitDeclare = text("UnitDeclare");
    op.schoolName = text("SchoolName");
    op.schoolId = text("OrgSchoolID");
    return op;
}

// Class 1 passes no declaring unit. For kind 30 in another class, any source type above 0 is
// enough for the school's name: type 5 gives the name here, but the school id filter in
// delegationListScope.
Scope canonicalScope(const ScopeInput &in) {
    if (in.gameClass == 1)
        return finish(classOneUnit(in), QString(), in);
    // This is set for selectors 8 and 9 too, but has no effect there: the unit is empty then, and
    // scopeTerms reads the declaring unit only beside a unit.
    const QString declaring = delegationUnitKind(in.op.staffType) ? in.op.unitDeclare : QString();
    return finish(otherClassUnit(in, 0), declaring, in);
}

Scope delegationListScope(const ScopeInput &in) {
    if (in.gameClass == 1)
        return finish(classOneUnit(in), QString(), in);
    const QString declaring = delegationUnitKind(in.op.staffType) ? in.op.unitDeclare : QString();
    return finish(otherClassUnit(in, 20), declaring, in);
}

// Shares the delegation list's rule, so a change to that rule changes both lists.
Scope eventListScope(const ScopeInput &in) {
    return delegationListScope(in);
}

Scope headcountScope(const ScopeInput &in) {
    return canonicalScope(in);
}

// Each term starts with " and ", so the result has to follow an existing condition in the where
// clause. The alias e is fixed in the text and must name the table holding DelegationEnroll in the
// caller's query; the other two columns come from the caller with their own alias.
QString scopeTerms(const Scope &scope, const OperatorRow &op, const QString &unit2Column,
                   const QString &schoolColumn, bool withUnit2) {
    if (!scope.unit.isEmpty()) {
        QString terms = QStringLiteral(" and e.DelegationEnroll=") + sqlText(scope.unit);
        if (withUnit2 && !scope.declaringUnit.isEmpty())
            terms += QStringLiteral(" and ") + unit2Column + QLatin1Char('=') +
                     sqlText(scope.declaringUnit);
        return terms;
    }
    if (scope.bySchool)
        return QStringLiteral(" and ") + schoolColumn + QLatin1Char('=') + sqlText(op.schoolId);
    // No unit and no school filter: the query gets no further condition, even if a declaring unit
    // is set.
    return {};
}

// The emptiness test is needed because QString::contains finds an empty string in every text. The
// comparison respects case.
bool sportInGameName(const QString &gameName, const QString &sportName) {
    return !sportName.isEmpty() && gameName.contains(sportName);
}

// With a blank as separator, "Cup" and "Golf" give "Cup Golf", while "Golf Cup" stays as it is. An
// empty sport name leaves the separator at the end.
QString gameAndSport(const QString &gameName, const QString &sportName, const QString &separator) {
    if (sportInGameName(gameName, sportName))
        return gameName;
    return gameName + separator + sportName;
}

// For organisation A, staff 7, game 12 and sport S this gives "A/7/12/S//0/1"; the empty segment
// before the 0 is part of the path.
QString entryCheckPath(const QString &orgId, const QString &staffId, int gameId,
                       const QString &sportId) {
    return QStringLiteral("%1/%2/%3/%4//0/1").arg(orgId, staffId).arg(gameId).arg(sportId);
}

QString bibPath(const QString &orgId, int gameId, const QString &sportId, int selector) {
    return QStringLiteral("%1/%2/%3/%4").arg(orgId).arg(gameId).arg(sportId).arg(selector);
}

// The segments are positional, so empty ones must stay: A, 12, S, selector 0 and delegation D give
// "A/12/S///0/0/0/D".
QString entryTotalPath(const QString &orgId, int gameId, const QString &sportId, int selector,
                       const QString &delegationId) {
    return QStringLiteral("%1/%2/%3///%4/0/0/%5")
        .arg(orgId)
        .arg(gameId)
        .arg(sportId)
        .arg(selector)
        .arg(delegationId);
}

// When appending, the function returns before the title and the clearing, since either would
// affect the sections already written.
void startSection(TRVE_Frame &frame, bool append, const QString &printTitle) {
    if (append) {
        frame.AddPageBreak();
        return;
    }
    frame.SetPrnTitle(printTitle);
    frame.ClearDocument();
}

QString nonLocalTitle(const QString &stored) {
    return stored.isEmpty() ? QStringLiteral("外地户籍") : stored;
}

// Without a positive limit the title is empty even if one is stored, and entryLegend then leaves
// out its "※" item.
QString nonQuotaTitle(int nonQuotaLimited, const QString &stored) {
    if (nonQuotaLimited <= 0)
        return {};
    const QString title = stored.trimmed();
    return title.isEmpty() ? QStringLiteral("自费") : title;
}

QString entryLegend(const QString &nonLocal, const QString &nonQuota) {
    return QStringLiteral("\r【备注：*") + nonLocal +
           QStringLiteral(",☆优秀队,#示范基地,Θ港澳籍,⊙双计分,★不占名额,") +
           (nonQuota.isEmpty() ? QString() : QStringLiteral("※") + nonQuota + QLatin1Char(',')) +
           QStringLiteral("△特别名额, ◇候补,(R)替补队员,(T)参加团体】\r");
}

// Info_Game_Sports leads the outer joins, so a sport row is found even when its game or
// organisation row is missing. strictNumbers governs GameClass and EntryListType; the source type
// and the quota limit go through GetRowInt either way.
std::optional<SportSettings> readSportSettings(TRVE_Frame &frame, const QString &orgId, int gameId,
                                               const QString &sportId, bool strictNumbers) {
    const QJsonArray *rows = frame.OpenSql(
        QStringLiteral("GameName;EntrySourceType;SportName;NeedResult;SportEnroll;EntryListType;"
                       "NeedBibID;NonQuotaLimited;NonQuotaTitle;NonLocal_Title;GameClass;GameUnit"),
        QStringLiteral("select c.GameName,c.EntrySourceType,SportName,NeedResult,SportEnroll,"
                       "EntryListType,NeedBibID,NonQuotaLimited,NonQuotaTitle,b.NonLocal_Title,"
                       "c.GameClass,c.GameUnit from Info_Game_Sports a left outer join Info_Org "
                       "b on a.OrgID=b.OrgID left outer join Info_Games c on a.OrgID=c.OrgID and "
                       "a.GameID=c.GameID where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
            .arg(sqlText(orgId))
            .arg(gameId)
            .arg(sqlText(sportId)));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    auto text = [rows](const char *field) {
        return TRVE_Frame::GetRowText(rows, 0, QString::fromLatin1(field));
    };
    auto number = [&](const char *field) {
        return strictNumbers ? strictInt(text(field))
                             : TRVE_Frame::GetRowInt(rows, 0, QString::fromLatin1(field));
    };
    SportSettings s;
    s.gameName = text("GameName").trimmed();
    s.sportName = text("SportName").trimmed();
    s.sportEnroll = text("SportEnroll");
    s.entrySourceType = TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("EntrySourceType"));
    s.gameClass = number("GameClass");
    const int listType = strictNumbers ? strictInt(text("EntryListType"))
                                       : TRVE_Frame::GetRowInt(rows, 0, "EntryListType");
    // Values outside 1 to 4 become 4: both 0 and 7 end up there.
    s.listType = (listType >= 1 && listType <= 4) ? listType : 4;
    // Any text that is not blank switches the flag on, "0" included; the same goes for needBib.
    s.needResult = !text("NeedResult").trimmed().isEmpty();
    s.needBib = !text("NeedBibID").trimmed().isEmpty();
    s.nonQuotaTitle = GameReport::nonQuotaTitle(
        TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("NonQuotaLimited")), text("NonQuotaTitle"));
    s.nonLocalTitle = GameReport::nonLocalTitle(text("NonLocal_Title"));
    return s;
}

} // namespace GameReport
