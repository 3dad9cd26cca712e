// The coaches of the shown athlete: the main coach chosen directly, the coach actions of the
// second panel, the history rows with their dates, and the gun rows' end-of-holding menu.
#include "Uform_athlete.h"

#include "AthleteDetailRules.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "RowChoice.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"
#include "shared/SqlText.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace athleteform;

namespace {

const QString kCoachQuestion =
    QStringLiteral("继续操作将修改该运动员的带训教练设置。\r请谨慎操作！\r是否要继续修改？");

} // namespace

void TFrmAthlete::cmbAthlete_CoachClosePopup(QObject *) {
    const int index = cmbAthlete_Coach->currentIndex();
    if (CoachPanelLoading || CurAthleteID.isEmpty() || index < 0)
        return;
    auto &dialogs = platform::Dialogs::instance();
    if (dialogs.confirmYesNo(kCoachQuestion) != platform::Dialogs::Yes)
        return;
    if (PageUserKind != 30 &&
        dialogs.confirmYesNo(QStringLiteral("变更带训教练请再次确认！\r是否要继续修改？")) !=
            platform::Dialogs::Yes)
        return;
    if (sendAthleteFlag(QStringLiteral("6"), CoachStaffIDs.value(index), QString(),
                        QStringLiteral("0")))
        endModificationAfterWrite();
}

void TFrmAthlete::cmbAthlete_Coach2ClosePopup(QObject *) {
    if (cmbAthlete_Coach2->currentIndex() >= 0)
        btnCoachFUnc->setEnabled(true);
}

void TFrmAthlete::btnCoachFUncClick(QObject *) {
    if (CurAthleteID.isEmpty() || cmbAthlete_Coach2->currentIndex() < 0)
        return;
    popupMenu(pmCoachFunc, plAthlete_Coach2, 40, 60);
}

void TFrmAthlete::coachAction(const QString &dutyFlag) {
    const int index = cmbAthlete_Coach2->currentIndex();
    if (CurAthleteID.isEmpty() || index < 0)
        return;
    if (m_dm.ConfirmYesNo(kCoachQuestion) != platform::Dialogs::Yes)
        return;
    if (!sendAthleteFlag(QStringLiteral("6"), CoachStaffIDs.value(index), QString(), dutyFlag))
        return;
    endModificationAfterWrite();
    btnCoachFUnc->setEnabled(false);
    ShowAthleteInfo(CurAthleteID);
}

void TFrmAthlete::mCoach_MainClick(QObject *) {
    coachAction(QStringLiteral("0"));
}

void TFrmAthlete::mCoach_SecondaryClick(QObject *) {
    coachAction(QStringLiteral("2"));
}

void TFrmAthlete::mCoach_CancelClick(QObject *) {
    coachAction(QStringLiteral("-1"));
}

void TFrmAthlete::ListCoachHistoryItemClick(QObject *, TTwoLineListItem *item) {
    if (!item || m_dm.OrgFuncType == 10 || HistoryListKind == 1)
        return;
    CoachDateArmed = false;
    bool ok = false;
    const int id = item->DataValue(QStringLiteral("id")).toInt(&ok);
    CoachHistoryID = ok ? id : -1;
    edtCoachStart->setText(item->DataValue(QStringLiteral("startdate")));
    edtCoachEnd->setText(item->DataValue(QStringLiteral("enddate")));
    edtCoachStart->setEnabled(true);
    edtCoachEnd->setEnabled(item->DataValue(QStringLiteral("isduty")) == QLatin1String("0"));
    // Shown to everyone, changeable only by whom the dates are written for.
    const bool changeable = mayChangeCoach(PageAccess, m_dm.UserPower);
    edtCoachStart->setReadOnly(!changeable);
    edtCoachEnd->setReadOnly(!changeable);
    plCoachTime->show();
}

void TFrmAthlete::edtCoachStartEnter(QObject *) {
    CoachDateArmed = true;
}

void TFrmAthlete::edtCoachStartChange(QObject *) {
    writeCoachDate(true);
}

void TFrmAthlete::edtCoachEndChange(QObject *) {
    writeCoachDate(false);
}

// Dates are written only on pages where the coaches may be changed, and only valid ones.
void TFrmAthlete::writeCoachDate(bool start) {
    TTwoLineListItem *row = ListCoachHistory->SelectedRow();
    if (!row || CoachHistoryID < 0 || !CoachDateArmed)
        return;
    CoachDateArmed = false;
    if (!mayChangeCoach(PageAccess, m_dm.UserPower))
        return;
    QLineEdit *box = start ? edtCoachStart : edtCoachEnd;
    const QString date = box->text().trimmed();
    // The box told a wrong date as the user left it; nothing that is no date is written.
    if (!views::dateRefusalOf(box).isEmpty())
        return;
    const QString sql =
        QStringLiteral("update Info_Athlete_Staff set %1=%2 where ID=%3")
            .arg(start ? QStringLiteral("StartDate") : QStringLiteral("EndDate"), sqlText(date),
                 *sqlValue(QString::number(CoachHistoryID), SqlValueKind::Integer));
    if (m_dm.ExecSql(sql) < 0) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return; // the row keeps the date the server has
    }
    row->SetDataValue(start ? QStringLiteral("startdate") : QStringLiteral("enddate"), date);
    ListCoachHistory->setUpdatesEnabled(false);
    row->SetDetail(QStringLiteral("起始时间:") + row->DataValue(QStringLiteral("startdate")) +
                   QStringLiteral("\t截止时间:") + row->DataValue(QStringLiteral("enddate")));
    ListCoachHistory->setUpdatesEnabled(true);
}

void TFrmAthlete::ListCoachHistoryButtonClick(QObject *, TTwoLineListItem *item) {
    if (HistoryListKind != 1 || !item)
        return;
    if (item->DataValue(QStringLiteral("isinduty")).toInt() != 0 && PageAccess == 3 &&
        m_dm.UserFlag == 20) {
        // The holding ended is the list's chosen one: the row whose button was pressed.
        views::chooseRow(ListCoachHistory, item);
        LastPopupMenu = pmGunCancel;
        popupMenu(pmGunCancel, ListCoachHistory->viewport(), LastMouseX, LastMouseY);
    }
}

void TFrmAthlete::connectCoachHandlers() {
    views::onUserPick(cmbAthlete_Coach2, this,
                      [this](int) { cmbAthlete_Coach2ClosePopup(cmbAthlete_Coach2); });
    connect(mCoach_Main, &QAction::triggered, this, [this] { mCoach_MainClick(mCoach_Main); });
    connect(mCoach_Secondary, &QAction::triggered, this,
            [this] { mCoach_SecondaryClick(mCoach_Secondary); });
    connect(mCoach_Cancel, &QAction::triggered, this,
            [this] { mCoach_CancelClick(mCoach_Cancel); });
    for (QLineEdit *edit : {edtCoachStart, edtCoachEnd})
        bind::onFocusIn(edit, [this, edit] { edtCoachStartEnter(edit); });
    views::onEditDone(edtCoachStart, this, [this] { edtCoachStartChange(edtCoachStart); });
    views::onEditDone(edtCoachEnd, this, [this] { edtCoachEndChange(edtCoachEnd); });
}
