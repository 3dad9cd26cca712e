// The school's list prints. The coach tree's menu: the school's coaches, a group's coaches, the
// athletes a coach trains now, and the athlete rosters by training status of a group or of the
// school. The game-result tree's menu: the result-class summaries. The team menu: the line-up,
// the plan lists and the national-team list, which go through the print library's road.
#include "Uform_athlete.h"

#include "AthleteReportsClasses.h"
#include "AthleteReportsPlans.h"
#include "AthleteReportsRosters.h"
#include "Datamodule.h"

using namespace athleteform;
using namespace athleteform::reports;

namespace {

// The register's sport and athlete-id columns, by which the scope narrows rosters and summaries.
const QString kSport = QStringLiteral("a.fCSXM");
const QString kAthlete = QStringLiteral("a.fGlid");

SchoolKeys schoolOf(const TFrmAthlete &form, const TDM &dm) {
    return {dm.OrgID, form.SchoolID, form.SchoolName};
}

void printTable(TDM &dm, const ReportTable &t) {
    dm.StandardTablePDF(t.sql, t.fields, t.captions, t.specs, t.title, t.subtitle, 1);
}

// A group roster prints the group or sport chosen last; a school roster has none.
void printRoster(TFrmAthlete &form, TDM &dm, int member, const QString &group) {
    const QString scope = form.ReportCondition(ReportScope::CoachesOnly, kSport, kAthlete);
    printTable(dm, roster(schoolOf(form, dm), member, group, scope));
}

void printGroupRoster(TFrmAthlete &form, TDM &dm, int member) {
    if (!form.QuerySport.isEmpty())
        printRoster(form, dm, member, form.QuerySport);
}

void printClassSummary(TFrmAthlete &form, TDM &dm, ClassPeriod period) {
    const QString year = period == ClassPeriod::AllYears
                             ? QString()
                             : form.ReportYear(period == ClassPeriod::LastYear ? 1 : 0);
    const QString scope = form.ReportCondition(ReportScope::Full, kSport, kAthlete);
    printTable(dm, resultClassSummary(schoolOf(form, dm), period, year, scope));
}

// One table through the print library, named by its dated title: the texts are composed (and
// the server asked for its date) before the library is readied, as for every road print.
void printOnRoad(TFrmAthlete &form, const ReportTable &t, const QString &sectionField,
                 int orientation) {
    const QString documentName = form.DatedDocumentName(t.title);
    AthleteRoad road = form.printRoad();
    if (!road.beginBlock())
        return;
    road.queryTable({t.sql, t.fields, t.captions, t.specs, sectionField, t.title, t.subtitle, {}},
                    0, orientation, 32);
    road.setDocumentName(documentName);
}

void printPlanList(TFrmAthlete &form, TDM &dm, int planType) {
    if (reportGateCloses(form.reportUser()))
        return;
    // The plans of the server's calendar year.
    const QString year = dm.GetServerDate(QLatin1Char('-')).left(4);
    const QString titleYear = form.ReportYear();
    const QString scope =
        form.ReportCondition(ReportScope::SportGroup, QStringLiteral("GroupSport"));
    printOnRoad(form, planList(schoolOf(form, dm), planType, year, titleYear, scope), {}, 0);
}

} // namespace

void TFrmAthlete::mCoachTotalClick(QObject *) {
    if (reportGateCloses(reportUser()))
        return;
    const QString scope = ReportCondition(ReportScope::SportGroup, coachGroupSportColumn());
    printTable(m_dm, coachList(schoolOf(*this, m_dm), QString(), scope));
}

void TFrmAthlete::mCoachTotal_GroupClick(QObject *) {
    if (reportGateCloses(reportUser()) || QuerySport.isEmpty())
        return;
    printTable(m_dm, coachList(schoolOf(*this, m_dm), QuerySport, QString()));
}

void TFrmAthlete::mAthleteTotal_CoachClick(QObject *) {
    // "XX" stands for a group chosen in the tree: no coach.
    const QString staffId = CoachFilter == QLatin1String("XX") ? QString() : CoachFilter;
    if (staffId.isEmpty())
        return;
    // A coach who may not see the school's lists prints his own athletes only.
    if (reportGateCloses(reportUser()) && staffId != m_dm.StaffID)
        return;
    printTable(m_dm, coachAthleteList(schoolOf(*this, m_dm), staffId, CoachFilterName));
}

void TFrmAthlete::mAthleteTotal_Group1Click(QObject *) {
    printGroupRoster(*this, m_dm, 1);
}

void TFrmAthlete::mAthleteTotal_Group2Click(QObject *) {
    printGroupRoster(*this, m_dm, 2);
}

void TFrmAthlete::mAthleteTotal_Group3Click(QObject *) {
    printGroupRoster(*this, m_dm, 3);
}

void TFrmAthlete::mAthleteTotal_Group4Click(QObject *) {
    printGroupRoster(*this, m_dm, 4);
}

void TFrmAthlete::mAthleteTotal_Group5Click(QObject *) {
    printGroupRoster(*this, m_dm, 5);
}

void TFrmAthlete::mAthleteTotal1Click(QObject *) {
    printRoster(*this, m_dm, 1, QString());
}

void TFrmAthlete::mAthleteTotal2Click(QObject *) {
    printRoster(*this, m_dm, 2, QString());
}

void TFrmAthlete::mAthleteTotal3Click(QObject *) {
    printRoster(*this, m_dm, 3, QString());
}

void TFrmAthlete::mAthleteTotal4Click(QObject *) {
    printRoster(*this, m_dm, 4, QString());
}

void TFrmAthlete::mAthleteTotal5Click(QObject *) {
    printRoster(*this, m_dm, 5, QString());
}

void TFrmAthlete::mGameResultClassCurClick(QObject *) {
    printClassSummary(*this, m_dm, ClassPeriod::CurrentYear);
}

void TFrmAthlete::mGameResultClassLastClick(QObject *) {
    printClassSummary(*this, m_dm, ClassPeriod::LastYear);
}

void TFrmAthlete::mGameResultClassAllClick(QObject *) {
    printClassSummary(*this, m_dm, ClassPeriod::AllYears);
}

void TFrmAthlete::mList_GameTrainingClick(QObject *) {
    if (reportGateCloses(reportUser()))
        return;
    const QString scope = ReportCondition(ReportScope::GroupOrSport, QStringLiteral("a.SportName"));
    const LineUpReport r =
        lineUpSummary(schoolOf(*this, m_dm), m_dm.EnrollYear, ReportYear(), scope);
    printOnRoad(*this, r.table, r.sectionField, 1);
}

void TFrmAthlete::mTotalTraining_OutClick(QObject *) {
    printPlanList(*this, m_dm, 1);
}

void TFrmAthlete::mTotalGame_OutClick(QObject *) {
    printPlanList(*this, m_dm, 2);
}

void TFrmAthlete::mTotal_TrainingFromClick(QObject *) {
    printPlanList(*this, m_dm, 3);
}

void TFrmAthlete::mAthleteTotal_TrainingClick(QObject *) {
    const QString year = m_dm.GetServerDate(QLatin1Char('-')).left(4);
    const QString titleYear = ReportYear();
    // A coach who may not see the school's lists gets his own athletes, without the coaches.
    const bool withCoaches = !reportGateCloses(reportUser());
    const QString scope = ReportCondition(ReportScope::CoachesOnly, QStringLiteral("b.fCSXM"),
                                          QStringLiteral("b.fGlid"));
    printOnRoad(*this, nationalTeamList(schoolOf(*this, m_dm), year, titleYear, scope, withCoaches),
                {}, 0);
}
