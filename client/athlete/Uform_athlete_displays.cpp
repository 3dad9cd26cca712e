// The displays of the shown athlete that depend on the record and the user: the action row,
// the second-level unit, the pending change and school requests, the coach history and coach
// choice, the photo kinds, fingers and the stored identity card, and the item-box reset.
#include "Uform_athlete.h"

#include "AthleteActionRules.h"
#include "AthleteConditions.h"
#include "AthleteDetailRules.h"
#include "AthleteRequestViews.h"
#include "ChosenRecord.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;

namespace {

void applyUi(const TFrmAthlete *form, const UiChanges &changes) {
    for (const UiChange &c : changes) {
        QWidget *w = form->PageControl(c.name);
        if (!w)
            continue;
        if (c.text) {
            if (auto *label = qobject_cast<QLabel *>(w))
                label->setText(*c.text);
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setText(*c.text);
        }
        if (c.visible)
            w->setVisible(*c.visible);
        if (c.enabled)
            w->setEnabled(*c.enabled);
    }
}

QString rowText(const JsonValue &row, const char *key) {
    const JsonValue *v = row.value(QString::fromLatin1(key));
    return v ? v->text() : QString();
}

} // namespace

void TFrmAthlete::applyActionRow(const ActionRow &row) {
    for (const ActionControl &c : row.controls()) {
        if (auto *action = findChild<QAction *>(c.name)) {
            action->setVisible(c.visible);
            if (c.enabled)
                action->setEnabled(*c.enabled);
            continue;
        }
        QWidget *w = PageControl(c.name);
        if (!w)
            continue;
        if (c.x)
            placeActionButton(w, *c.x);
        if (c.caption)
            if (auto *button = qobject_cast<QPushButton *>(w))
                button->setText(*c.caption);
        if (c.enabled)
            w->setEnabled(*c.enabled);
        w->setVisible(c.visible);
    }
    TeamManageLeads = false; // the record's rules place every button of the row themselves
    plInfo1Resize();         // a longer row of buttons may need a wider box
}

void TFrmAthlete::showUnitDeclare(const JsonValue *rows) {
    if (cmbUnitDeclare->isHidden()) {
        if (!edtUnitDeclare->isHidden()) {
            edtUnitDeclare->setText(CurUnitDeclare);
        } else {
            cmbUnitDeclare->setCurrentIndex(-1);
            edtUnitDeclare->clear();
        }
        return;
    }
    if (CurUnit != UnitDeclareListUnit) {
        if (const JsonValue *list = TDM::GetJsonArrayValue(rows, 0, "unitdeclarelist")) {
            cmbUnitDeclare->clear();
            QString message;
            for (int i = 0; i < list->size(); ++i)
                cmbUnitDeclare->addItem(TDM::GetJsonArrayTextChecked(list, i, "unitname", message));
            UnitDeclareListUnit = CurUnit;
        }
    }
    cmbUnitDeclare->setCurrentIndex(-1);
    cmbUnitDeclare->setCurrentIndex(TDM::FindComboItem(cmbUnitDeclare, CurUnitDeclare));
    edtUnitDeclare->clear();
    const bool mayChange = m_dm.UserPower > 8 && PageAccess == 3;
    cmbUnitDeclare->setEnabled(mayChange);
    lbUnitDeclare->setStyleSheet(mayChange ? QStringLiteral("color: #008000")
                                           : QStringLiteral("color: #000000"));
}

void TFrmAthlete::showChangeRequest(const JsonValue *rows) {
    ChangeRequest r;
    r.changeType = m_dm.GetResultInt(nullptr, 0, QStringLiteral("changetype"));
    r.changeDeclare = TDM::GetJsonArrayInt(rows, 0, QStringLiteral("changedeclare"));
    r.oldValue = TDM::GetJsonArrayText(rows, 0, QStringLiteral("oldvalue"));
    r.newValue = TDM::GetJsonArrayText(rows, 0, QStringLiteral("newvalue"));
    r.athleteName = CurAthleteName;
    r.idNumber = CurIDNumber;
    const int approveRight = m_dm.GetResultInt(nullptr, 0, QStringLiteral("enablerequestapprove"));
    const ChangeRequestView view = changeRequestView(r);
    applyUi(this, view.changes);
    if (view.scoreKind)
        TDM::SelectComboItem(cmbEnrollRequestType, *view.scoreKind);
    plRequest2->show();
    const bool pending = r.changeDeclare == 2;
    const int flag = m_dm.UserFlag;
    const int power = m_dm.UserPower;
    if ((flag == 22 && power > 8) || approveRight != 0) {
        plApproveButtons2->show();
        for (QPushButton *b : {btnApproveOK2, btnApproveFail2, btnRequestUndo})
            b->setEnabled(pending);
        btnApproveCancel->setEnabled(!pending);
    } else if (flag == 20 || flag == 34 ||
               (flag == 30 && (power == 6 || power == 2 || power > 8))) {
        plApproveButtons2->setVisible(pending);
        for (QPushButton *b : {btnApproveOK2, btnApproveFail2, btnApproveCancel})
            b->setEnabled(false);
        btnRequestUndo->setEnabled(pending);
    }
}

void TFrmAthlete::showSchoolRequest() {
    SchoolApproveType = -1;
    if (!(SystemKind == 2 || SystemKind == 6) || CurRequestID <= 0 ||
        !(PageUserKind == 23 || PageUserKind == 30))
        return;
    JsonValue body = JsonValue::object();
    body.add("functitle", "requestinfo").add("orgid", m_dm.OrgID).add("userid", m_dm.UserID);
    body.add("mstaffid", m_dm.StaffID).add("functionpass", m_dm.FunctionPass);
    body.add("schoolid", RowSchoolID).add("requestid", QString::number(CurRequestID));
    const auto answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_School_Function"), QString(), &body, false);
    if (!answer) {
        plRequest->hide();
        return;
    }
    // Another request's terms, approved here, would be approved for this one.
    if (const QString why =
            kit::listFailure(m_dm, m_dm.GetResultRows(),
                             {{QStringLiteral("requestid"), QString::number(CurRequestID)}});
        !why.isEmpty()) {
        plRequest->hide();
        return platform::Dialogs::instance().information(why);
    }
    auto field = [this](const char *key) {
        return m_dm.GetResultText(nullptr, 0, QString::fromLatin1(key));
    };
    auto right = [&field](const char *key) {
        const QString value = field(key);
        return value.isEmpty() ? 0 : value.toInt();
    };
    SchoolRequest r;
    r.approveType = field("approvetype").isEmpty() ? -1 : field("approvetype").toInt();
    r.approveTypeText = field("approvetypetext");
    r.requestUser = field("requestuser");
    r.approveStatusText = field("approvestatustext");
    r.startTime = field("starttime");
    r.endTime = field("endtime");
    r.remark = field("remark");
    SchoolApproveType = r.approveType;
    const SchoolRequestView view = schoolRequestView(r);
    applyUi(this, view.changes);
    if (view.categories != RequestCategories::None) {
        const bool training = view.categories == RequestCategories::Training;
        TDM::FillComboFromList(cmbRequestType, training ? TrainingFlagNames : FeedFlagNames);
        cmbRequestType->setCurrentIndex(
            TDM::FindListItem(training ? &TrainingFlagIDs : &FeedFlagIDs, field("requestflag")));
    }
    const bool approve = right("enableapprove") != 0;
    for (QPushButton *b : {btnRequestApproveOK, btnRequestApproveBack, btnRequestApproveModify})
        b->setEnabled(approve);
    btnRequestApproveReturn->setEnabled(right("enableapprovereturn") != 0);
    btnRequestApproveCancel->setEnabled(right("enableapprovecancel") != 0);
    plRequest->show();
}

void TFrmAthlete::showCoachHistory(const JsonValue *rows) {
    HistoryListKind = 0;
    ListCoachHistory->setUpdatesEnabled(false);
    ListCoachHistory->clear();
    const JsonValue *list = TDM::GetJsonArrayValue(rows, 0, QStringLiteral("schoolcoachlist"));
    for (int i = 0; list && list->isArray() && i < list->size(); ++i) {
        const JsonValue &coach = list->at(i);
        const CoachHistoryRow h = coachHistoryRow(
            rowText(coach, "name"), rowText(coach, "ismain"), rowText(coach, "isduty"),
            rowText(coach, "startdate"), rowText(coach, "enddate"));
        TTwoLineListItem *item = ListCoachHistory->AddRow(h.text, h.detail);
        for (const char *key : {"staffid", "ismain", "isduty", "id", "startdate", "enddate"})
            item->SetDataValue(QString::fromLatin1(key), rowText(coach, key));
        item->SetButtonText(h.button);
    }
    ListCoachHistory->setUpdatesEnabled(true);
}

void TFrmAthlete::showCoachPanel() {
    const CoachPanelCase which =
        coachPanelCase(SystemKind, CurAthleteType, PageUserKind, m_dm.UserPower);
    if (which == CoachPanelCase::None) {
        plAthlete_Coach->hide();
        plAthlete_Coach2->hide();
        return;
    }
    CoachPanelLoading = true;
    const bool mayChange = mayChangeCoach(PageAccess, m_dm.UserPower);
    const QString changeCaption = QStringLiteral("变更带训教练");
    const QString plainCaption = QStringLiteral("带训教练");
    const bool school = which == CoachPanelCase::School;
    // The second choice list serves the schools and the registration of system kind 6; its
    // items stand in step with CoachStaffIDs as the first list's do.
    const bool secondList = school || SystemKind == 6;
    if (CoachListSport != CurSport) {
        cmbAthlete_Coach->clear();
        if (secondList)
            cmbAthlete_Coach2->clear();
        CoachStaffIDs.clear();
        const QStringList params =
            school ? QStringList{m_dm.OrgID, SchoolID, "-1", CurSport, {}, sql::coachStatusFilter()}
                   : QStringList{
                         m_dm.OrgID, CurUnit, {}, "-1", CurSport, {}, sql::coachStatusFilter()};
        const auto answer = m_dm.CallApp(school ? QStringLiteral("APP_School_Get_CoachList")
                                                : QStringLiteral("APP_Get_CoachList"),
                                         params);
        const int count = answer ? m_dm.GetResultCount(answer) : 0;
        for (int row = 0; row < count; ++row) {
            const QString name = m_dm.GetResultText(answer, row, QStringLiteral("name"));
            cmbAthlete_Coach->addItem(name);
            if (secondList)
                cmbAthlete_Coach2->addItem(name);
            CoachStaffIDs << m_dm.GetResultText(answer, row, QStringLiteral("staffid"));
        }
        cmbAthlete_Coach->setCurrentIndex(-1);
        cmbAthlete_Coach2->setCurrentIndex(-1);
        if (answer)
            CoachListSport = CurSport; // a failed load is asked again for the next athlete
    }
    const bool teamPanel = SystemKind == 6 || (school && m_dm.OrgFuncType == 6);
    if (school && teamPanel) {
        edtCoach_Athlete->setText(RowSchoolCoach);
        cmbAthlete_Coach2->setCurrentIndex(-1);
        const bool coachUser = PageAccess == 3 && PageUserKind == 23 && m_dm.UserPower == 3;
        const bool open = (mayChange && PageUserKind == 30) || coachUser;
        plAthlete_Coach2->setVisible(open);
        lbCoach_Change2->setText(open ? changeCaption : plainCaption);
        plAthlete_Coach2->setEnabled(open);
        btnCoachFUnc->setEnabled(coachUser && !(mayChange && PageUserKind == 30));
        if (ListCoachHistory->count() > 0)
            plCoachHistory->show();
    } else if (!school && SystemKind == 6) {
        const bool open = mayChange && (PageUserKind == 30 || PageUserKind == 20);
        plAthlete_Coach2->show();
        cmbAthlete_Coach2->setCurrentIndex(TDM::FindComboItem(cmbAthlete_Coach2, RowCoachName));
        lbCoach_Change2->setText(open ? changeCaption : plainCaption);
        plAthlete_Coach2->setEnabled(open);
    } else {
        const bool open = school ? (mayChange && PageUserKind == 30) || m_dm.UserPower >= 10
                                 : mayChange && (PageUserKind == 30 || PageUserKind == 20);
        plAthlete_Coach->show();
        cmbAthlete_Coach->setCurrentIndex(TDM::FindComboItem(cmbAthlete_Coach, RowCoachName));
        lbCoach_Change->setText(open ? changeCaption : plainCaption);
        plAthlete_Coach->setEnabled(open);
    }
    CoachPanelLoading = false;
}

void TFrmAthlete::showPhotoKindsAndCard(const JsonValue *rows) {
    const JsonValue *titles = TDM::GetJsonArrayValue(rows, 0, QStringLiteral("phototitles"));
    if (CurAthleteType != PhotoKindsAthleteType && titles && titles->isArray()) {
        cmbPhotoTitles->clear();
        PhotoTitleIDs.clear();
        PhotoTitleWidths.clear();
        PhotoTitleHeights.clear();
        for (int i = 0; i < titles->size(); ++i) {
            const JsonValue &kind = titles->at(i);
            cmbPhotoTitles->addItem(rowText(kind, "phototitle"));
            PhotoTitleIDs << rowText(kind, "photoid");
            PhotoTitleWidths << rowText(kind, "width");
            PhotoTitleHeights << rowText(kind, "height");
        }
        PhotoKindsAthleteType = CurAthleteType;
        if (m_dm.UserFlag == 22 && (PageCode == 3 || PageCode == 9)) {
            cmbPhotoTitles->addItem(QStringLiteral("骨龄采集照片"));
            PhotoTitleIDs << QStringLiteral("92");
            PhotoTitleWidths << QStringLiteral("0");
            PhotoTitleHeights << QStringLiteral("0");
        }
    }
    cmbPhotoTitles->setCurrentIndex(-1);
    if (CurAthleteType > 19) {
        cmbFingers->hide();
    } else {
        cmbFingers->clear();
        const JsonValue *fingers = TDM::GetJsonArrayValue(rows, 0, QStringLiteral("fingerlist"));
        for (int i = 0; fingers && fingers->isArray() && i < fingers->size(); ++i)
            cmbFingers->addItem(rowText(fingers->at(i), "fingername"));
        cmbFingers->setCurrentIndex(-1);
        cmbFingers->show();
    }
    // Another athlete's card is none of his: the page says so, as for a record without.
    if (!showStoredCard())
        lbStatus_Finger->setText(
            fingerStatusText(0, TDM::GetJsonArrayText(rows, 0, QStringLiteral("fingerstatus"))));
    const QString first = PhotoTitleIDs.value(0);
    if (chkAutoShowPhoto->isChecked() && !PhotoTitleIDs.isEmpty() &&
        (first == QLatin1String("0") || first == QLatin1String("11") ||
         first == QLatin1String("20"))) {
        cmbPhotoTitles->setCurrentIndex(0);
        cmbPhotoTitlesChange(cmbPhotoTitles);
    }
}

// The card the server keeps for the shown athlete, and the menu items that copy from it; none while
// the reader is on, whose view it is.
bool TFrmAthlete::showStoredCard() {
    if (CurHasIDCard == 0 || myIDCardFrame->IsReading()) {
        mSyncIDCardName->setVisible(false);
        mSyncIDCardGender->setVisible(false);
        return true;
    }
    const bool own =
        myIDCardFrame->ShowCardByIdNumber(CurAthleteID) != TIDCard_Frame::StoredCard::OtherAthletes;
    if (!own)
        CurHasIDCard = 0;
    const bool manager = (m_dm.UserFlag == 22 || m_dm.UserFlag == 20) && m_dm.UserPower > 8;
    // A failed look-up leaves the card empty: nothing to copy then, the record stays.
    const QString cardName = myIDCardFrame->GetCardName();
    const QString cardGender = myIDCardFrame->GetCardGender();
    mSyncIDCardName->setVisible(manager && !cardName.isEmpty() && cardName != CurAthleteName);
    mSyncIDCardGender->setVisible(manager && !cardGender.isEmpty() && cardGender != CurGender);
    return own;
}

void TFrmAthlete::resetItemBoxes() {
    if (TestTypeSport == CurSport)
        return;
    cmbTestTypes->setCurrentIndex(-1);
    TestTypeSport = CurSport;
    hideItemBoxes(TestItemChecks);
    hideItemBoxes(OutlineItemChecks);
    if (TabControl1->currentWidget() == tabOutlineResult)
        loadOutlineTypes();
}
