// Registration papers of the current athlete and the registration lists of the listed athletes,
// all made by the report library.
#include "Uform_athlete.h"

#include "AthleteReportsRegistration.h"
#include "Datamodule.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>

using namespace athleteform;

QStringList TFrmAthlete::ListedAthleteIDs() const {
    QStringList ids;
    for (int i = 0; i < ListAthletes->count(); ++i)
        ids << ListAthletes->Row(i)->DataValue(QStringLiteral("athleteid"));
    return ids;
}

void TFrmAthlete::PrintTablePDF(const RoadTable &t) {
    m_dm.StandardTablePDF(t.sql, t.fields, t.captions, t.specs, t.title, t.subtitle, 1);
}

void TFrmAthlete::mAthleteInfo_SchoolClick(QObject *) {
    if (!CurAthleteID.isEmpty())
        m_dm.AthletePaper_School(m_dm.OrgID, CurAthleteID);
}

void TFrmAthlete::mAthleteInfo_School_ApproveClick(QObject *) {
    if (!CurAthleteID.isEmpty())
        m_dm.AthletePaper_School_Approve(m_dm.OrgID, CurAthleteID);
}

void TFrmAthlete::printPersonalReport(QObject *sender, int ownType) {
    if (CurAthleteID.isEmpty())
        return;
    const int itemType = ItemTag(sender) ? ItemTag(sender) : ownType;
    m_dm.Standard_Report_Athlete_Coach(registration::personalReportType(itemType, m_dm.UserPower),
                                       m_dm.OrgID, CurAthleteID);
}

void TFrmAthlete::mAthleteInfoClick(QObject *sender) {
    printPersonalReport(sender, 160);
}

void TFrmAthlete::mAthleteLogClick(QObject *sender) {
    printPersonalReport(sender, 161);
}

void TFrmAthlete::mAthleteEntryClick(QObject *sender) {
    printPersonalReport(sender, 162);
}

void TFrmAthlete::mAthleteResultClick(QObject *sender) {
    printPersonalReport(sender, 163);
}

void TFrmAthlete::mAthleteListClick(QObject *) {
    const QStringList ids = ListedAthleteIDs();
    if (ids.isEmpty())
        return;
    QString year;
    bool periodOpen = false;
    if (registration::asksRegistrationPeriod(AthleteType)) {
        const auto answer = m_dm.CallApp(QStringLiteral("APP_Get_Period_Flag"),
                                         QStringList{m_dm.OrgID, m_dm.StaffID});
        if (!answer) {
            platform::Dialogs::instance().information(QStringLiteral("注册年度未正确设置！"));
            return;
        }
        periodOpen = m_dm.GetResultInt(answer, 0, QStringLiteral("declare")) > 0 ||
                     m_dm.GetResultInt(answer, 0, QStringLiteral("approve")) > 0;
        year = m_dm.GetFirstResultText(answer, QStringLiteral("enrollyear"));
    }
    const QString title =
        registration::registrationListTitle(m_dm.IsSchoolCoach, m_dm.SchoolName, m_dm.OrgName);
    m_dm.Standard_AthleteList(m_dm.OrgID, QString(), QString(), registration::listedAthletes(ids),
                              year, title, -1,
                              registration::registrationColumnSet(m_dm.IsSchoolCoach, periodOpen));
}

void TFrmAthlete::printDeclarationSummary(int type) {
    // The summary covers the current athlete's unit and the chosen sport: a click without
    // either says what is missing instead of doing nothing.
    if (CurAthleteID.isEmpty() || ListAthletes->count() == 0)
        return platform::Dialogs::instance().information(QStringLiteral("请先选择运动员！"));
    if (cmbSport->currentIndex() < 0)
        return platform::Dialogs::instance().information(QStringLiteral("请先选择注册项目！"));
    m_dm.Standard_Report_Athlete_Total(
        type, m_dm.OrgID, m_dm.EnrollYear, CurUnit, cmbSport->currentText(),
        registration::declarationCondition(m_dm.IsSchoolCoach, m_dm.OrgID, SchoolID));
}

void TFrmAthlete::mDeclareList_NewClick(QObject *) {
    printDeclarationSummary(102);
}

void TFrmAthlete::mDeclareList_ConfirmClick(QObject *) {
    printDeclarationSummary(103);
}

void TFrmAthlete::MenuItem54Click(QObject *) {
    const QStringList ids = ListedAthleteIDs();
    if (!ids.isEmpty())
        PrintTablePDF(registration::rosterReport(m_dm.OrgID, SchoolID, SchoolName, ids));
}
