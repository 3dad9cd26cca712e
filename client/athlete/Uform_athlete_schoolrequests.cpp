// Sports-school requests of the shown athlete: the openers of pmRequest, submitting, the five
// approval decisions on a pending request, and the return of a departed athlete to training.
#include "Uform_athlete.h"

#include "AthleteEditRules.h"
#include "AthleteRequestForms.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace athleteform;

namespace {

void showPair(QLabel *label, QWidget *field, const char *caption) {
    label->setVisible(caption != nullptr);
    field->setVisible(caption != nullptr);
    if (caption) {
        label->setText(QString::fromUtf8(caption));
        field->setAccessibleName(label->text());
    }
}

} // namespace

void TFrmAthlete::OpenSchoolRequest(int type) {
    const SchoolOpener *o = schoolOpener(type);
    if (!o)
        return;
    QString holidayName, holidayStart, holidayEnd;
    if (type == 7) {
        const auto answer = m_dm.CallApp(QStringLiteral("APP_School_Get_Current_Vacation"),
                                         m_dm.OrgID + QLatin1Char('/') + SchoolID);
        bool numeric = false;
        const int id =
            answer ? m_dm.GetResultText(answer, 0, QStringLiteral("id")).toInt(&numeric) : 0;
        if (!numeric) {
            platform::Dialogs::instance().information(
                QStringLiteral("没有合适的假期设置，无法操作！"));
            return;
        }
        VacationID = id;
        holidayStart = m_dm.GetResultText(answer, 0, QStringLiteral("startdate"));
        holidayEnd = m_dm.GetResultText(answer, 0, QStringLiteral("enddate"));
        holidayName = m_dm.GetResultText(answer, 0, QStringLiteral("vacationname"));
    }
    lbRequestTitle->setText(QString::fromUtf8(o->title));
    PendingRequestType = type;
    showPair(lbStartTime, edtStartTime, o->startCaption);
    showPair(lbEndTime, edtEndTime, o->endCaption);
    views::holdDate(edtStartTime, {o->startCaption ? lbStartTime->text() : QString()});
    views::holdDate(edtEndTime, {o->endCaption ? lbEndTime->text() : QString()});
    views::holdPeriod(edtStartTime, o->startCaption && o->endCaption ? edtEndTime : nullptr);
    showPair(lbRequestType, cmbRequestType, o->typeCaption);
    showPair(lbRequestRemark, edtRequestRemark, o->remarkCaption);
    const QString today = platform::Clock::instance().now().date().toString(Qt::ISODate);
    if (type == 7) {
        edtStartTime->setText(holidayStart);
        edtEndTime->setText(holidayEnd);
    } else {
        edtStartTime->setText(today); // the change of sport keeps it hidden
    }
    if (o->typeList == SchoolTypeList::Hidden) {
        cmbRequestType->clear();
        cmbRequestType->setCurrentIndex(-1);
    } else {
        TDM::FillComboFromList(cmbRequestType, o->typeList == SchoolTypeList::Feed
                                                   ? FeedFlagNames
                                                   : TrainingFlagNames);
    }
    edtRequestRemark->setText(holidayName);
    // A training team belongs to the returns from a camp; any other request must not carry
    // the team of a request shown before.
    const bool team = type == 3 || type == 4;
    if (!team)
        edtRequestTeam->clear();
    lbRequestTeam->setVisible(team);
    edtRequestTeam->setVisible(team);
    btnRequestGo->show();
    plRequestInfo->setEnabled(true);
    plRequest->show();
    lbRequestStatus->clear();
}

void TFrmAthlete::btnRequestGoClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    SchoolRequestInputs in;
    in.type = PendingRequestType;
    in.vacationId = VacationID;
    in.typeListVisible = !cmbRequestType->isHidden();
    in.typeIndex = cmbRequestType->currentIndex();
    in.trainTypeIds = TrainingFlagIDs;
    in.feedTypeIds = FeedFlagIDs;
    in.remarkVisible = !edtRequestRemark->isHidden();
    in.teamVisible = !edtRequestTeam->isHidden();
    in.startVisible = !edtStartTime->isHidden();
    in.endVisible = !edtEndTime->isHidden();
    in.remark = edtRequestRemark->text();
    in.team = edtRequestTeam->text();
    in.start = edtStartTime->text();
    in.end = edtEndTime->text();
    // The server keeps place and team as one "|"-joined remark.
    if (in.remark.contains(QLatin1Char('|')) || in.team.contains(QLatin1Char('|'))) {
        platform::Dialogs::instance().information(
            QStringLiteral("申请内容中不能包含字符“|”，请修改后再提交！"));
        return;
    }
    if (views::datesRefused({edtStartTime, edtEndTime}))
        return;
    m_dm.RefreshFunctionPass();
    const JsonValue body = SchoolRequestBody({m_dm.OrgID, m_dm.FunctionPass}, CurAthleteID, in);
    if (!m_dm.CallAppPost(QStringLiteral("APP_School_Request_Func"),
                          staffPathParameter(m_dm.StaffID), &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    ShowAthleteInfo(CurAthleteID);
}

void TFrmAthlete::schoolApprove(const QString &functype) {
    if (CurAthleteID.isEmpty())
        return;
    m_dm.RefreshFunctionPass();
    const JsonValue body =
        SchoolApproveBody({m_dm.OrgID, m_dm.FunctionPass}, CurAthleteID, functype, CurRequestID);
    if (!m_dm.CallAppPost(QStringLiteral("APP_School_Approve_Func"),
                          staffPathParameter(m_dm.StaffID), &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    ShowAthleteInfo(CurAthleteID);
}

void TFrmAthlete::btnRequestApproveOKClick(QObject *) {
    schoolApprove(QStringLiteral("1"));
}

void TFrmAthlete::btnRequestApproveModifyClick(QObject *) {
    schoolApprove(QStringLiteral("2"));
}

void TFrmAthlete::btnRequestApproveBackClick(QObject *) {
    schoolApprove(QStringLiteral("3"));
}

void TFrmAthlete::btnRequestApproveReturnClick(QObject *) {
    schoolApprove(QStringLiteral("4"));
}

void TFrmAthlete::btnRequestApproveCancelClick(QObject *) {
    schoolApprove(QStringLiteral("8"));
}

void TFrmAthlete::btnReturnSchoolClick(QObject *) {
    if (m_dm.ConfirmYesNo(QStringLiteral("该操作将运动员置为在训状态！\r\r状态改变以后不可恢复，"
                                         "请谨慎操作！\r\r是否继续操作？")) !=
        platform::Dialogs::Yes)
        return;
    imgPhoto->clear();
    const QString params = QStringList{m_dm.OrgID, m_dm.StaffID, CurAthleteID, "0"}.join('/');
    if (!m_dm.CallApp(QStringLiteral("APP_School_Set_Status"), params)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    ShowAthleteInfo(CurAthleteID);
}

void TFrmAthlete::pmRequestPopup(QObject *) {
    const bool holidays = m_dm.OrgFuncType != 6 && SystemKind != 6 && m_dm.SchoolAdminMode != 0;
    mStaySchool->setVisible(holidays);
    mBoneAge->setVisible(holidays);
}

void TFrmAthlete::btnRequest_SchoolClick(QObject *) {
    pmRequestPopup(pmRequest);
    popupMenu(pmRequest, btnRequest_School, 40, 20);
}
