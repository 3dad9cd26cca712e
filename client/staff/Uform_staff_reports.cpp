// The report menus of the staff page: the person menus of the report button, the summary menus
// of the statistics button and what each item asks the report library for (StaffReports).
#include "Uform_staff_tabs.h"

#include "Datamodule.h"
#include "TwoLineList.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

using namespace staffpage;

// Each menu carries its name from the menu table.
QMenu *TFrmStaff::reportMenu(ReportMenu menu) const {
    // Gives null for a page without a report menu, in which case the click handlers below show
    // nothing. Otherwise the menu is found among the form's children by its object name.
    return menu == ReportMenu::None ? nullptr
                                    : findChild<QMenu *>(QLatin1String(reportMenuName(menu)));
}

void TFrmStaff::btnReportClick() {
    if (QMenu *menu = reportMenu(personReportMenu(FunctionCode)))
        popupAt(menu, btnReport);
}

void TFrmStaff::btnReportTotalClick() {
    if (QMenu *menu = reportMenu(summaryReportMenu(FunctionCode)))
        popupAt(menu, btnReportTotal);
}

// The summary lists show only to entitled users; asked every time the menu opens.
void TFrmStaff::showEntitledItems(ReportMenu kind) {
    // Visibility is set to the result and not merely switched off, so items come back if the
    // logged-in user's rights have changed since the last opening.
    const bool entitled = entitledToSummaries(m_dm.UserFlag, m_dm.UserPower);
    QMenu *menu = reportMenu(kind);
    // The item's name in the table is also the object name of its action; renaming one needs the
    // other renamed too.
    for (const ReportMenuItem &item : reportMenuItems(kind))
        if (item.entitledOnly)
            menu->findChild<QAction *>(QLatin1String(item.name))->setVisible(entitled);
}

void TFrmStaff::pmReport_CoachPopup() {
    showEntitledItems(ReportMenu::CoachTotal);
}

void TFrmStaff::pmReport_JudgePopup() {
    showEntitledItems(ReportMenu::JudgeTotal);
}

// Sends each menu item on by its action. Personal reports need a chosen person, list reports need
// rows in the list, and judge reports need a sport; each of these checks sits where the report is
// made.
void TFrmStaff::reportItemClick(const ReportMenuItem &item) {
    switch (item.action) {
    case ReportAction::None:
        return;
    case ReportAction::Personal:
        // With no person chosen the click does nothing and gives no message.
        if (!CurStaffID.isEmpty())
            m_dm.Standard_Report_Athlete_Coach(item.type, m_dm.OrgID, CurStaffID);
        return;
    case ReportAction::CoachSummary:
    case ReportAction::JudgeSummary:
        summaryReport(item);
        return;
    case ReportAction::CoachList:
    case ReportAction::StaffList:
    case ReportAction::UserList:
    case ReportAction::FeedList:
        listReport(item.action);
        return;
    case ReportAction::JudgeResumeAll:
    case ReportAction::JudgeResumeThisYear:
    case ReportAction::JudgeResumeLastYear:
    case ReportAction::JudgeScore:
    case ReportAction::JudgeRanking:
        judgeSportReport(item.action);
        return;
    case ReportAction::OperationLog:
    case ReportAction::OperationTotal: {
        // The plain log gets an empty period. For the totals it is worked out from the item's
        // period, today's date and the enrolment year.
        const LogPeriod period =
            item.action == ReportAction::OperationLog
                ? LogPeriod{}
                : operationPeriod(item.period, platform::Clock::instance().now().date(),
                                  m_dm.EnrollYear);
        m_dm.Standard_Report_Log_Total(item.type, m_dm.OrgID, QString::fromUtf8(item.logKind),
                                       operationUnit(m_dm.UserFlag, m_dm.Unit), period.start,
                                       period.end);
        return;
    }
    }
}

void TFrmStaff::summaryReport(const ReportMenuItem &item) {
    // Judge summaries leave the year to the library: the organisation's current one.
    const QString year =
        item.action == ReportAction::CoachSummary ? m_dm.StaffEnrollYear : QString();
    // Coach and judge summaries share this one call and differ in item.type and the year. Unit and
    // sport come from the page's filter boxes, not from the record shown.
    m_dm.Standard_Report_Coach_Total(item.type, m_dm.OrgID, year, cmbUnit->currentText().trimmed(),
                                     cmbSport->currentText().trimmed(), QString(),
                                     summaryCondition(m_dm.SportsFlag, m_dm.OrgID, m_dm.StaffID));
}

// Gathers in one place all the list reports need, so the report builders need neither the form nor
// m_dm. The page's own type and school are kept apart from the school of the logged-in user.
ListReportContext TFrmStaff::listReportContext() const {
    ListReportContext c;
    c.functionCode = FunctionCode;
    c.pageStaffType = StaffType;
    c.pageSchoolId = SchoolID;
    c.pageSchoolName = SchoolName;
    c.orgId = m_dm.OrgID;
    c.orgName = m_dm.OrgName;
    c.schoolId = m_dm.SchoolID;
    c.schoolName = m_dm.SchoolName;
    c.isSchoolCoach = m_dm.IsSchoolCoach;
    // Takes the ids of the rows now in the list, in their order, so a report can follow what the
    // page shows and not only the chosen person.
    for (int i = 0; i < ListAthletes->count(); ++i)
        c.staffIds << ListAthletes->Row(i)->DataValue(QStringLiteral("staffid"));
    c.currentStaffId = CurStaffID;
    c.currentStaffName = CurStaffName;
    return c;
}

void TFrmStaff::printTable(const TableReport &r) {
    m_dm.StandardCommonTable(r.sql, r.fields, r.captions, r.spec, r.title, r.subtitle, 1);
}

void TFrmStaff::listReport(ReportAction action) {
    // All four list reports stop on an empty list, whatever the page.
    if (ListAthletes->count() == 0)
        return;
    const ListReportContext c = listReportContext();
    switch (action) {
    case ReportAction::CoachList:
        printTable(coachListReport(c));
        break;
    case ReportAction::UserList:
        printTable(userListReport(c));
        break;
    case ReportAction::FeedList:
        printTable(feedListReport(c));
        break;
    // reportItemClick sends four actions here, so this is the staff list.
    default:
        printTable(staffListReport(c));
        break;
    }
}

// The sport in the filter box goes first, and the sport of the record shown is used only when the
// box is empty or blank. With neither, the user is asked to choose one and no report is made.
void TFrmStaff::judgeSportReport(ReportAction action) {
    QString sport = cmbSport->currentText().trimmed();
    if (sport.isEmpty())
        sport = CurSport;
    if (sport.isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("需要选择项目查询！"));
        return;
    }
    JudgeReportContext c;
    c.orgId = m_dm.OrgID;
    c.orgName = m_dm.OrgName;
    c.sport = sport;
    c.unit = judgeReportUnit(m_dm.UserFlag, m_dm.Unit, cmbUnit->currentText());
    // The calendar year from the clock, unlike the coach summary, which uses the enrolment year
    // held in m_dm.
    c.year = platform::Clock::instance().now().date().year();
    printTable(judgeReport(action, c));
}
