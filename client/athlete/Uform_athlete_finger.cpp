// Fingerprints of the shown athlete: taking and comparing prints through the data module's
// fingerprint module, showing and deleting a stored fingerprint picture, having a print taken
// from that picture by the classic window's module, and the no-finger mark.
#include "Uform_athlete.h"

#include "AthleteCaptureRequests.h"
#include "AthletePictureRules.h"
#include "ChosenRecord.h"
#include "Datamodule.h"
#include "platform/Dialogs.h"
#include "update/ClassicModuleHost.h"
#include "update/ModuleCalls.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>

using namespace athleteform;

namespace {

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

// Runs `work` on the form's thread: at once when called there, else queued to it (a module may
// call back from its own thread). Nothing runs when the form is gone.
void onFormThread(std::function<void(TFrmAthlete &)> work) {
    TFrmAthlete *form = FrmAthlete;
    if (!form)
        return;
    if (QThread::currentThread() == form->thread()) {
        work(*form);
        return;
    }
    QMetaObject::invokeMethod(
        form, [form, work = std::move(work)] { work(*form); }, Qt::QueuedConnection);
}

QString fromModule(const char16_t *text) {
    return text ? QString::fromUtf16(text) : QString();
}

// The procedures handed to the picture-to-template module, which calls without context.
void pictureTakeMatchOk(const char16_t *athleteId, const char16_t *finger) {
    TFrmAthlete::OnFingerTakeMatchOK(fromModule(athleteId), fromModule(finger));
}

void pictureTakeMatchFail(const char16_t *athleteId, const char16_t *finger) {
    TFrmAthlete::OnFingerTakeMatchFail(fromModule(athleteId), fromModule(finger));
}

const QString NotStarted = QStringLiteral("指纹模块未正常启动！");

} // namespace

// ---- The modules' callbacks.

void TFrmAthlete::OnFingerWorkEnd() {
    onFormThread([](TFrmAthlete &form) { form.reloadShownAthlete(); });
}

void TFrmAthlete::OnFingerTakeMatchOK(const QString &, const QString &) {}

void TFrmAthlete::OnFingerTakeMatchFail(const QString &athleteId, const QString &finger) {
    onFormThread([athleteId, finger](TFrmAthlete &form) {
        // The module names the athlete whose print failed; the user may have left him meanwhile,
        // and his unusable print goes all the same.
        if (!athleteId.isEmpty())
            form.DeleteFingerAfterMatchFail(athleteId, finger);
    });
}

void TFrmAthlete::OnFingerCheckMatchOK(const QString &, const QString &) {}

void TFrmAthlete::OnFingerCheckMatchFail(const QString &, const QString &) {}

void TFrmAthlete::reloadShownAthlete() {
    if (!CurAthleteID.isEmpty())
        ShowAthleteInfo(CurAthleteID);
}

// ---- Taking and comparing prints.

void TFrmAthlete::takeFingers() {
    if (CurAthleteID.isEmpty()) {
        inform(QStringLiteral("请选择运动员"));
        return;
    }
    m_dm.SetFingerWorkEndCallback(&TFrmAthlete::OnFingerWorkEnd);
    m_dm.SetFingerMatchOKCallback(&TFrmAthlete::OnFingerTakeMatchOK);
    m_dm.SetFingerMatchFailCallback(&TFrmAthlete::OnFingerTakeMatchFail);
    m_dm.StartFingerTake(CurAthleteID, CurAthleteName, 0);
}

void TFrmAthlete::btnFinger1Click(QObject *) {
    takeFingers();
}

void TFrmAthlete::btnFinger2Click(QObject *) {
    takeFingers();
}

void TFrmAthlete::btnMatchFingerClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    m_dm.SetFingerWorkEndCallback(&TFrmAthlete::OnFingerWorkEnd);
    m_dm.SetFingerMatchOKCallback(&TFrmAthlete::OnFingerCheckMatchOK);
    m_dm.SetFingerMatchFailCallback(&TFrmAthlete::OnFingerCheckMatchFail);
    m_dm.StartFingerMatch(CurAthleteID, CurAthleteName);
}

void TFrmAthlete::DeleteFingerAfterMatchFail(const QString &athleteId, const QString &finger) {
    const JsonValue body = photoDeleteBody(login(), athleteId, FingerPictureKind, finger);
    if (!m_dm.CallInterface(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &body))
        return;
    if (athleteId == CurAthleteID)
        ShowAthleteInfo(athleteId);
    inform(QStringLiteral("指纹比对失败！\r\r已自动删除录入的指纹！\r\r请重新录入！"));
}

// ---- The stored fingerprint pictures.

void TFrmAthlete::cmbFingersChange(QObject *) {
    if (cmbFingers->currentIndex() < 0)
        return;
    closeBigImage();
    ShownPictureKind = 2;
    imgPhoto->clear();
    const QString params =
        QStringList{m_dm.OrgID, CurAthleteID, cmbFingers->currentText()}.join(QLatin1Char('/'));
    const auto answer = m_dm.CallApp(QStringLiteral("APP_Get_Athlete_FingerPic"), params);
    // Another athlete's fingerprint is not shown as this one's.
    const QString other = answer ? kit::listFailure(m_dm, m_dm.GetResultRows(),
                                                    {{QStringLiteral("athleteid"), CurAthleteID}})
                                 : QString();
    if (!answer) {
        inform(m_dm.GetLastErrorText());
    } else if (!other.isEmpty()) {
        inform(other);
    } else if (m_dm.LoadImageFromBase64(m_dm.GetResultText(answer, 0, QStringLiteral("photo")),
                                        imgPhoto) == TDMDevices::NotAPicture) {
        inform(QStringLiteral("服务器上的指纹图片无法显示，图片资料可能已损坏！"));
    }
    if (!btnPhotoTake->isHidden())
        btnPhotoTake->setEnabled(false);
}

void TFrmAthlete::deleteShownFinger() {
    // Without a chosen finger there is nothing to name in the request.
    if (cmbFingers->currentIndex() < 0) {
        inform(QStringLiteral("请选择图片类别！"));
        return;
    }
    if (m_dm.ConfirmYesNo(
            QStringLiteral("继续操作将删除该指纹资料！\r\r指纹删除以后不可恢复，请谨慎操作！"
                           "\r\r是否继续删除？")) != 6)
        return;
    const JsonValue body =
        photoDeleteBody(login(), CurAthleteID, FingerPictureKind, cmbFingers->currentText());
    if (!m_dm.CallInterface(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &body)) {
        inform(m_dm.GetLastErrorText());
        return;
    }
    imgPhoto->clear();
    reloadShownAthlete();
}

void TFrmAthlete::mFingerTypeClick(QObject *) {
    if (imgPhoto->pixmap().isNull() && ShownPictureKind != 2)
        return;
    if (cmbFingers->currentIndex() < 0) {
        inform(QStringLiteral("请选择图片类别！"));
        return;
    }
    const QString finger = cmbFingers->currentText();
    QBuffer png;
    png.open(QIODevice::ReadWrite);
    imgPhoto->pixmap().save(&png, "PNG");
    const QString picture = TDM::EncodeStreamBase64(&png);
    if (CurAthleteID.isEmpty()) {
        inform(QStringLiteral("请选择运动员"));
        return;
    }
    const auto loaded = [this] { return FingerPictureModule && FingerPictureModule->IsLoaded(); };
    if (!loaded() && LoadFingerPictureModule)
        LoadFingerPictureModule();
    if (!loaded()) {
        inform(NotStarted);
        return;
    }
    arena::update::captureFingerFromPhoto(*FingerPictureModule, m_dm.moduleSession(),
                                          {CurAthleteID, CurAthleteName, finger, picture,
                                           &TFrmAthlete::OnFingerWorkEnd, &pictureTakeMatchOk,
                                           &pictureTakeMatchFail});
}

// ---- The no-finger mark.

void TFrmAthlete::btnSetNoFingerClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(QStringLiteral(
            "继续操作将为该运动员设置指纹无法采集标志！\r\r设置以后，该运动员身份验证时将跳过指纹"
            "验证步骤。\r\r该操作具有风险，请谨慎使用！\r\r是否继续设置？")) != 6)
        return;
    if (sendAthleteFlag(QStringLiteral("5"), QString(), QString()))
        reloadShownAthlete();
}
