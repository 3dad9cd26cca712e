// The report side of the athlete form: which menu the report buttons open, what the menus'
// opening handlers show or enable, the report page's close button, the hand-over to the
// sports-school module's statistics query, and what every print shares (the user's report
// scope, the print road, the report year and the dated document name).
#include "Uform_athlete.h"

#include "AthleteCoachTree.h"
#include "AthleteReportMenus.h"
#include "AthleteReportTexts.h"
#include "Datamodule.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"
#include "update/ClassicModuleHost.h"
#include "update/ModuleCalls.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace athleteform;

void TFrmAthlete::btnReportClick(QObject *) {
    const ReportPopupInputs in{PageCode, m_dm.IsSchoolCoach, SystemKind, m_dm.OrgFuncType,
                               CurAthleteType};
    QMenu *menu = pmReport;
    switch (chooseReportPopup(in)) {
    case ReportPopup::School:
        menu = pmReport_School;
        break;
    case ReportPopup::Training:
        menu = pmReport_Training;
        break;
    case ReportPopup::Registration:
        break;
    }
    popupMenu(menu, btnReport, 40, 20);
}

void TFrmAthlete::btnReport_TestClick(QObject *) {
    popupMenu(pmReport_Test, btnReport_Test, 40, 20);
}

void TFrmAthlete::btnReport_OutlineClick(QObject *) {
    popupMenu(pmReport_Outline, btnReport_Outline, 40, 20);
}

void TFrmAthlete::btnReportMedicalClick(QObject *) {
    popupMenu(pmReport_Medical, btnReportMedical, 40, 20);
}

void TFrmAthlete::pmReport_SchoolPopup(QObject *) {
    mGameResult_Certify->setVisible(certificateShown(m_dm.UserFlag, m_dm.UserPower));
}

void TFrmAthlete::pmReport_TrainingPopup(QObject *) {
    mAthleteResult_Cert->setVisible(certificateShown(m_dm.UserFlag, m_dm.UserPower));
}

void TFrmAthlete::pmReport_School_CoachPopup(QObject *) {
    const QTreeWidgetItem *node = treeCoachs->currentItem();
    if (!node)
        return; // the items keep the state of the last opening
    const CoachTreeItems on = coachTreeItems(treeNodeLevel(node));
    mCoachTotal->setEnabled(on.coachTotal);
    mCoachTotal_Group->setEnabled(on.coachTotalGroup);
    mAthleteTotal_Coach->setEnabled(on.athleteTotalCoach);
    mAthleteTotal_Group->setEnabled(on.athleteTotalGroup);
    mAthleteTotal->setEnabled(on.athleteTotal);
    mTraining_Coach->setEnabled(on.trainingCoach);
}

void TFrmAthlete::treeCoachsContextMenu(const QPoint &at) {
    const QString name = treeCoachs->property("PopupMenu").toString();
    auto *menu = name.isEmpty() ? nullptr : findChild<QMenu *>(name);
    if (!menu)
        return;
    if (menu == pmReport_School_Coach)
        pmReport_School_CoachPopup(menu);
    LastPopupMenu = menu;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        menu->popup(treeCoachs->viewport()->mapToGlobal(at));
}

// What a yearly result book holds is not settled; the items are there and print nothing.
void TFrmAthlete::mResultBook_ThisClick(QObject *) {}
void TFrmAthlete::mResultBook_LastClick(QObject *) {}

void TFrmAthlete::btnReturnClick(QObject *) {
    ListAthletesItemClick(ListAthletes, ListAthletes->SelectedRow());
}

void TFrmAthlete::btnQueryTotalClick(QObject *) {
    if (!SchoolModule)
        return;
    if (!SchoolModule->IsLoaded() && LoadSchoolModule)
        LoadSchoolModule();
    if (!SchoolModule->IsLoaded())
        return; // the loader said what there was to say, or offered the update
    QString shortTitle = DeploymentSettings::instance().value(QStringLiteral("SchoolModuleTitle"));
    if (shortTitle.isEmpty())
        shortTitle = m_dm.OrgName;
    arena::update::openSchoolAthleteQuery(*SchoolModule, m_dm.moduleSession(), SchoolID, SchoolName,
                                          shortTitle);
}

QRect TFrmAthlete::MainWindowBounds() const {
    // The page's layout lives in the main window; the form itself is never shown.
    return (LayoutForm ? LayoutForm->window() : window())->geometry();
}

// ---- What the prints share.

ReportUser TFrmAthlete::reportUser() const {
    ReportUser u;
    u.userFlag = m_dm.UserFlag;
    u.userPower = m_dm.UserPower;
    u.coachGroup = m_dm.CoachGroup;
    u.coachSportGroup = m_dm.CoachSportGroup;
    u.sportsFlag = m_dm.SportsFlag;
    u.orgId = m_dm.OrgID;
    u.staffId = m_dm.StaffID;
    u.sport = m_dm.Sport;
    u.schoolId = SchoolID;
    return u;
}

QString TFrmAthlete::ReportCondition(athleteform::ReportScope scope, const QString &sportColumn,
                                     const QString &athleteColumn) const {
    return athleteReportScope(scope, reportUser(), sportColumn, athleteColumn);
}

AthleteRoad TFrmAthlete::printRoad() const {
    return AthleteRoad(PrintRoad, m_dm.ServerIP, m_dm.ServerPortNo, MainWindowBounds(), [] {
        platform::Dialogs::instance().information(QStringLiteral("报表模块未找到或未正常加载！"));
    });
}

QString TFrmAthlete::ReportYear(int yearsBack) {
    return reporttext::reportYear(m_dm.GetServerTimeText(QStringLiteral("yyyy")), yearsBack);
}

QString TFrmAthlete::DatedDocumentName(const QString &title) {
    return reporttext::datedDocumentName(title, m_dm.GetServerTimeText(QStringLiteral("yyyymmdd")));
}

int TFrmAthlete::ItemTag(QObject *sender) {
    return sender ? sender->property("Tag").toInt() : 0;
}
