// Confirming the identity of the athlete on view: by fingerprint through the fingerprint
// module, by the camera against the ID-card or the registered photo, or by hand; and the
// outcomes, which log the check or draw the bone-age number, show a coloured line with a sound
// and give the card reader back.
#include "Uform_result.h"

#include "Datamodule.h"
#include "Frame_imageprocess.h"
#include "Idcardfmx.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace results::verify;

namespace {

void tell(const QString &text) {
    platform::Dialogs::instance().information(text);
}

const QString kCloseFaceFirst = QStringLiteral("请先关闭人脸检测窗口！");

} // namespace

int TFrmResult::GroupOrGame() const {
    return VerifyKind == BoneAgeKind ? StaffGroupNo : EntryGameID;
}

void TFrmResult::btnMatchFingerClick() {
    if (VerifyAthleteID.isEmpty())
        return;
    if (frmFaceMatch->IsFaceMatchActive()) {
        tell(kCloseFaceFirst);
        return;
    }
    // The module outlives pages: its callbacks reach this form only while it exists.
    const QPointer<TFrmResult> form(this);
    m_dm.SetFingerMatchOKCallback([form](const QString &athleteId, const QString &finger) {
        if (form)
            form->FingerVerifySucceeded(0, athleteId, finger);
    });
    m_dm.SetFingerMatchFailCallback([form](const QString &athleteId, const QString &finger) {
        if (form)
            form->FingerVerifyFailed(0, athleteId, finger);
    });
    // A match the user leaves without an outcome must not keep the reader waiting.
    m_dm.SetFingerWorkEndCallback([form] {
        if (form && form->ConfirmInProgress)
            form->EndConfirmation();
    });
    ConfirmInProgress = true;
    myIDCardFrame->PauseReading();
    m_dm.StartFingerMatch(VerifyAthleteID, VerifyAthleteName);
    if (!m_dm.IsTouchprintLoaded())
        EndConfirmation(); // the module said it cannot start; no outcome will come
}

void TFrmResult::btnMatchFaceClick() {
    StartFaceRoad(0);
}

void TFrmResult::btnMatchFace1Click() {
    StartFaceRoad(1);
}

void TFrmResult::StartFaceRoad(int referenceKind) {
    if (frmFaceMatch->IsFaceMatchActive()) {
        tell(QStringLiteral("请先关闭原有人脸检测窗口！"));
        return;
    }
    const QString stored = referenceKind == 1 ? VerifyIDCardPhoto : VerifyRegisteredPhoto;
    if (stored.isEmpty()) {
        // Every capture would fail against nothing: the camera is not started at all.
        OutcomeLine none;
        none.text = QStringLiteral("无可比对的照片");
        none.sound = QStringLiteral("no1.wav");
        ShowOutcome(none);
        return;
    }
    FaceReference = referenceKind;
    ConfirmInProgress = true;
    myIDCardFrame->PauseReading();
    frmFaceMatch->StartFaceMatch(VerifyAthleteID, stored, referenceKind, VerifyKind, true);
}

int TFrmResult::CompareVerifyFace(const QString &, int, const QString &livePicture) {
    const QString stored = FaceReference == 0   ? VerifyRegisteredPhoto
                           : FaceReference == 1 ? VerifyIDCardPhoto
                                                : QString();
    if (stored.isEmpty()) {
        m_dm.PlaySoundFile(QStringLiteral("no1.wav"));
        return -999;
    }
    const int result = m_dm.CompareFace(livePicture, stored, FaceReference);
    if (result != 0)
        FaceVerifyFailed(VerifyAthleteID, FaceReference, 0);
    else
        FaceVerifySucceeded(VerifyAthleteID, FaceReference, 0);
    return result;
}

void TFrmResult::btnVerifyOKClick() {
    if (frmFaceMatch->IsFaceMatchActive()) {
        tell(kCloseFaceFirst);
        return;
    }
    ConfirmInProgress = true;
    if (m_dm.ConfirmYesNo(QStringLiteral("该运动员无法指纹比对，请自行确认是否具有参赛资格！"
                                         "\r\r是否真的确认？")) != platform::Dialogs::Yes) {
        EndConfirmation();
        return;
    }
    FingerVerifySucceeded(5, VerifyAthleteID, ManualMark);
}

void TFrmResult::FingerVerifySucceeded(int, const QString &athleteId, const QString &finger) {
    // A late answer of the module about an athlete no longer on view.
    if (VerifyAthleteID.isEmpty() || athleteId != VerifyAthleteID)
        return;
    const Road road = FingerRoad(finger);
    ConfirmSucceeded(road, MethodText(road, finger));
}

void TFrmResult::FaceVerifySucceeded(const QString &, int referenceKind, int) {
    const Road road = FaceRoad(referenceKind);
    ConfirmSucceeded(road, MethodText(road, {}));
}

void TFrmResult::ConfirmSucceeded(Road road, const QString &method) {
    for (QPushButton *b : {btnMatchFinger, btnMatchFace, btnMatchFace1})
        b->setEnabled(false);
    btnVerifyOK->hide();
    OutcomeLine line;
    if (DrawsBoneAgeNumber(VerifyKind, chkDisableBoneageNo->isChecked())) {
        const int number = m_dm.DrawBoneAgeNumber(VerifyAthleteID, StaffGroupNo, method);
        line = DrawnSuccess(road, number, m_dm.GetLastErrorText());
    } else {
        const int logged = m_dm.LogAthleteVerification(VerifyAthleteID, GroupOrGame(), VerifyKind,
                                                       VerifyMode(road), method, true);
        line = LoggedSuccess(road, VerifyKind, logged, m_dm.GetLastErrorText());
    }
    ShowOutcome(line);
    EndConfirmation();
}

void TFrmResult::FingerVerifyFailed(int, const QString &athleteId, const QString &finger) {
    if (VerifyAthleteID.isEmpty() || athleteId != VerifyAthleteID)
        return;
    m_dm.LogAthleteVerification(VerifyAthleteID, GroupOrGame(), VerifyKind,
                                VerifyMode(Road::Fingerprint), QString(), false);
    if (++FingerFailCount >= ManualAfterFingerFailures)
        btnVerifyOK->show();
    EndConfirmation();
    ShowOutcome(FailureLine(FingerRoad(finger)));
}

void TFrmResult::FaceVerifyFailed(const QString &, int referenceKind, int) {
    const Road road = FaceRoad(referenceKind);
    m_dm.LogAthleteVerification(VerifyAthleteID, GroupOrGame(), VerifyKind, VerifyMode(road),
                                QString(), false);
    btnVerifyOK->show();
    EndConfirmation();
    ShowOutcome(FailureLine(road));
}

void TFrmResult::ShowOutcome(const OutcomeLine &line) {
    QPalette palette = lbErrorMsg->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(line.colour));
    lbErrorMsg->setPalette(palette);
    lbErrorMsg->setText(line.text);
    lbErrorMsg->show();
    if (line.showsNumber)
        lbBoneageNo->setText(line.boneAgeNo);
    if (!line.sound.isEmpty())
        m_dm.PlaySoundFile(line.sound);
}

void TFrmResult::ShowVerifyError(const QString &text) {
    OutcomeLine error;
    error.text = text;
    ShowOutcome(error);
    lbErrorMsg->repaint();
}

void TFrmResult::EndConfirmation() {
    ConfirmInProgress = false;
    myIDCardFrame->ResetMissCount();
    if (myIDCardFrame->IsReading())
        myIDCardFrame->ResumeReading();
}
