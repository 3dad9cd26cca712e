// The entry forms of a sport: the entry-rule check, then one combined form per group, per group
// name or of all groups, the check's notice on the first form written.
#include "EntryForm.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using namespace EntryForm;
using namespace GameReport;
using namespace ReportGen;

namespace {

// The short scope rule of the driver: the unit whose athletes are counted.
QString driverUnit(const OperatorRow &op) {
    // An empty unit, the answer for every other staff type, makes the caller skip its head count,
    // so the run can never fall into the few-athletes case.
    switch (op.staffType) {
    case 34:
        return op.unitDeclare;
    case 24:
    case 20:
        return op.unit;
    case 30:
        return op.schoolName;
    default:
        return {};
    }
}

} // namespace

void TReportForm::GameSheet(const QString &orgId, int gameId, const QString &sportId,
                            int entrySource) {
    BuildEntryForm(orgId, gameId, sportId, entrySource, false);
}

// The run picks one of four layouts: all groups combined when asked, one form for a unit with few
// athletes, else a form per group name or per group id. Every form goes through writeCombinedForm;
// the paths differ only in the FormCall they pass.
void TReportForm::BuildEntryForm(const QString &orgId, int gameId, const QString &sportId,
                                 int entrySource, bool combined) {
    const GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &f = *myRVE;
    const GameReport::Flavour flavour = flavourOf(*this);
    const bool docsmith = flavour == GameReport::Flavour::Docsmith;
    const QString eventAthletes = QString::fromLatin1(entrySourceTables(entrySource).eventAthletes);
    // The terms use the alias a, so every query they are joined to must name its main table a.
    const QString keys = QStringLiteral("a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
                             .arg(sqlText(orgId))
                             .arg(gameId)
                             .arg(sqlText(sportId));

    // Without an operator row nothing is restricted.
    OperatorRow op;
    // Staff type 0 matches no case of driverUnit and is neither 23 nor 29, so a missing or
    // unreadable operator row gives a run without unit that still checks the entry rules.
    op.staffType = 0;
    try {
        if (const std::optional<OperatorRow> row =
                readOperator(f, orgId, false, bookletRules(flavour).lenientNumbers))
            op = *row;
    } catch (const ConversionError &) {
    }
    const int kind = op.staffType;
    // The print library prints per group whatever the number of the unit's athletes.
    const QString unit = docsmith ? driverUnit(op) : QString();

    const QJsonArray *game = f.OpenSql(
        QStringLiteral("GameName;SportName;SportEnroll"),
        QStringLiteral("select b.GameName,a.SportName,a.SportEnroll from Info_Game_Sports a left "
                       "outer join Info_Games b on a.OrgID=b.OrgID and a.GameID=b.GameID where ") +
            keys);
    QString gameName, sportName, sportEnroll;
    if (game && !game->isEmpty()) {
        gameName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("GameName")).trimmed();
        sportName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("SportName")).trimmed();
        sportEnroll = TRVE_Frame::GetRowText(game, 0, QStringLiteral("SportEnroll")).trimmed();
    }
    // These two kinds get no rule check and no counts; they go straight to one form per group
    // name.
    const bool coachOrParent = kind == 23 || kind == 29;

    QString notice;
    // The check runs only for entry source 0 and not for a combined run, so on that path the
    // notice is always empty. A failed check does not stop the printing: its error text becomes
    // the notice.
    if (entrySource == 0 && !combined && !coachOrParent) {
        const QString names = sportName + QLatin1Char('-') + gameName;
        LogProgress(QStringLiteral("报名表-开始报名规则检查-") + names);
        if (!f.CallServerFunction(QStringLiteral("APP_Game_Check_Entry"),
                                  entryCheckPath(orgId, f.StaffId(), gameId, sportId)))
            notice = f.GetLastErrorText() + QLatin1Char('\r');
        LogProgress(QStringLiteral("报名表-完成报名规则检查-") + names);
    }

    auto form = [&](const FormCall &c) {
        return writeCombinedForm(*this, orgId, gameId, sportId, entrySource, c);
    };
    if (combined) {
        form(driverCall(DriverCase::Combined, QString(), notice, false));
        f.MoveToTop();
        return;
    }

    int byName = 0;
    int groupCount = 1;
    // The preset stands when no unit is counted: 9999 < 5 * 1 is false, so the run goes on to the
    // forms per group.
    int athleteCount = 9999;
    // The report library leaves out the groups put away with show order 999; the print library
    // prints every group.
    const QString shownGroups = docsmith ? QStringLiteral(" and a.GroupShowOrder<999") : QString();
    const QString groupsOfSport =
        QStringLiteral(" from Info_Game_Sport_Groups a where ") + keys + shownGroups;
    try {
        if (coachOrParent) {
            byName = 1;
        } else {
            if (!unit.isEmpty()) {
                // Athletes are counted distinct, so one entered in three events counts once. The
                // table name is filled in before the keys are appended, so a percent sign in the
                // keys is not taken for a placeholder.
                const QJsonArray *counts = f.OpenSql(
                    QStringLiteral("Counts;GroupCounts"),
                    QStringLiteral("select count(distinct a.AthleteID) as Counts,count(distinct "
                                   "a.GroupID) as GroupCounts from %1 a left outer join "
                                   "Info_Game_Delegations b on a.OrgID=b.OrgID and "
                                   "a.GameID=b.GameID and a.DelegationID=b.DelegationID where ")
                            .arg(eventAthletes) +
                        keys + QStringLiteral(" and b.DelegationEnroll=") + sqlText(unit));
                // The error is thrown to share the failure paper of the catch below; no form has
                // been written at this point.
                if (!counts || counts->isEmpty())
                    throw ConversionError(f.GetLastErrorText());
                athleteCount =
                    strictInt(TRVE_Frame::GetRowText(counts, 0, QStringLiteral("Counts")));
                groupCount =
                    strictInt(TRVE_Frame::GetRowText(counts, 0, QStringLiteral("GroupCounts")));
            }
            // A single group of gender X moves the whole sport to forms by group name. In the
            // report library a group with show order 999 does not count here, as it gets no form
            // either.
            const QJsonArray *mixed = f.OpenSql(
                QStringLiteral("Counts"),
                QStringLiteral("select count(*) as Counts from Info_Game_Sport_Groups a where ") +
                    keys + QStringLiteral(" and upper(a.Gender)='X'") + shownGroups);
            // The print library reads a count it did not get as 0 and goes on.
            if ((!mixed || mixed->isEmpty()) && docsmith)
                throw ConversionError(f.GetLastErrorText());
            // byName holds a count here and 1 elsewhere; later code only asks whether it is zero.
            byName =
                readNumber(TRVE_Frame::GetRowText(mixed, 0, QStringLiteral("Counts")), flavour);
            if (byName == 0 && printsByGroupName(sportEnroll))
                byName = 1;
        }
    } catch (const ConversionError &error) {
        // Without its counts the run cannot tell its forms: say why rather than leave the report
        // before it on the screen (and in the exported file).
        failurePaper(*this, QString::fromStdString(error.what()));
        return;
    }

    // Fewer than five athletes per group on average go on one form: 9 athletes in 2 groups give 9
    // < 10 and one form, 10 athletes give forms per group. With no entries at all 0 < 0 is false,
    // and the run goes on per group.
    if (athleteCount < 5 * groupCount) {
        form(driverCall(DriverCase::FewAthletes, QString(), notice, false));
        f.MoveToTop();
        return;
    }
    const DriverCase mode = byName != 0 ? DriverCase::PerGroupName : DriverCase::PerGroupId;
    // Groups that share a name fold into one key, placed by the lowest show order among them; by
    // id each group keeps its own form.
    const QJsonArray *groups =
        mode == DriverCase::PerGroupName
            ? f.OpenSql(QStringLiteral("GroupName"),
                        QStringLiteral("select a.GroupName") + groupsOfSport +
                            QStringLiteral(" group by a.GroupName order by "
                                           "min(a.GroupShowOrder),a.GroupName"))
            : f.OpenSql(QStringLiteral("GroupID"),
                        QStringLiteral("select a.GroupID") + groupsOfSport +
                            QStringLiteral(" order by a.GroupShowOrder,a.GroupID"));
    if (!groups) {
        if (docsmith)
            failurePaper(*this, f.GetLastErrorText());
        return;
    }
    const QString field =
        mode == DriverCase::PerGroupName ? QStringLiteral("GroupName") : QStringLiteral("GroupID");
    // The keys are copied out before the first form is written, so the loop does not depend on the
    // query's answer while the forms run their own work.
    QStringList keysOfForms;
    for (int r = 0; r < groups->size(); ++r)
        keysOfForms << TRVE_Frame::GetRowText(groups, r, field).trimmed();
    if (keysOfForms.isEmpty()) {
        // Nothing to print must not leave the report before it on the screen.
        NewTextPaper(gameName + QStringLiteral("报名表"), QStringLiteral("没有报名数据！"));
        return;
    }
    // Counts forms written, not keys tried. If the first key yields no form, the second is again
    // called with written false, so the first form that does appear is the one started as first;
    // only later ones are called with written true.
    int written = 0;
    for (const QString &key : keysOfForms)
        if (form(driverCall(mode, key, notice, written > 0)))
            ++written;
    f.MoveToTop();
}
