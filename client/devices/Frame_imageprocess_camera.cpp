// The camera and picture frame: the camera, its settings and frames, and the face-compare use.

#include "Frame_imageprocess.h"

#include "CropGeometry.h"
#include "PictureView.h"
#include "platform/Dialogs.h"
#include "platform/media/FrameSource.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

platform::FrameSource &TfrrmImage::camera() {
    if (!m_camera) {
        m_camera = platform::FrameSources::instance().create();
        connect(m_camera.get(), &platform::FrameSource::frameReady, this,
                &TfrrmImage::ShowCameraFrame);
    }
    return *m_camera;
}

bool TfrrmImage::IsCameraActive() const {
    return m_camera && m_camera->isActive();
}

void TfrrmImage::setCameraActive(bool active) {
    if (active || m_camera)
        camera().setActive(active);
}

void TfrrmImage::StopCamera() {
    setCameraActive(false);
}

void TfrrmImage::HandleAppEvent(Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended)
        StopCamera();
}

void TfrrmImage::FillResolutions() {
    const QList<platform::CaptureSetting> settings = camera().captureSettings();
    cbResolutions->clear();
    for (const platform::CaptureSetting &setting : settings)
        cbResolutions->addItem(crop::settingText(setting));
    const int chosen = crop::preferredSetting(settings);
    if (chosen < 0)
        return;
    cbResolutions->setCurrentIndex(chosen);
    applyResolution();
}

void TfrrmImage::cbResolutionsChange() {
    applyResolution();
}

void TfrrmImage::applyResolution() {
    const bool running = IsCameraActive();
    setCameraActive(false);
    const QList<platform::CaptureSetting> settings = camera().captureSettings();
    const int index = cbResolutions->currentIndex();
    if (index >= 0 && index < settings.size())
        camera().setCaptureSetting(settings.at(index));
    if (running)
        setCameraActive(true);
}

void TfrrmImage::btnStartClick() {
    // A machine without a camera offers no capture settings.
    if (camera().captureSettings().isEmpty()) {
        platform::Dialogs::instance().warning(QStringLiteral("未检测到摄像头！"));
        return;
    }
    btnStart->setEnabled(false);
    btnImport->setEnabled(false);
    Image2->hide();
    Selection1->hide();
    lbMatchResult->clear();
    setCameraActive(true);
}

void TfrrmImage::ShowCameraFrame(const QImage &frame) {
    if (TargetImage)
        TargetImage->setPixmap(QPixmap::fromImage(frame));
    // A crop being cut keeps its picture: newer frames are dropped meanwhile.
    if (CropBusy || (WorkMode == FaceCapture && !FaceMatchActive))
        return;
    Image1->setPicture(frame);
    if (WorkMode != FaceCapture) {
        btnCapture->setEnabled(true);
    } else if (AutoCapture) {
        if (++FrameCounter > FramesBeforeCapture)
            SaveCrop();
    } else {
        btnSave1->setEnabled(true);
    }
}

void TfrrmImage::btnCaptureClick() {
    if (WorkMode != CropAndUpload && WorkMode != CropToCallback)
        return;
    // The last frame stays in the picture to be cropped.
    setCameraActive(false);
    Selection1->show();
    setEditButtons(true, true);
    playSound(QStringLiteral("CAMERA.wav"));
}

void TfrrmImage::OpenFaceMatch(QLabel *targetImage, QWidget *hostPanel, bool previewStandby) {
    PreviewStandby = previewStandby;
    setCameraActive(false);
    FillResolutions();
    resetImage(true);
    UploadFunctionName.clear();
    UploadPathParams.clear();
    SendToOrgServer = true;
    HostPanel = hostPanel;
    TargetImage = targetImage;
    CropBusy = false;
    for (QWidget *w :
         std::initializer_list<QWidget *>{btnImport, btnStart, btnCapture, Text1, Text2, Text3})
        w->hide();
    setEditButtons(false, false);
    plMatchFunc->show();
    plFunc->hide();
    btnSave->setEnabled(false);
    btnSave1->setEnabled(false);
    lbMatchResult->clear();
    CropWidth = CropHeight = 200;
    placeCropFrame();
    Selection1->setFrameColour(QColor::fromRgba(0xFFFFD700));
    ExtraFlag = 0;
    UploadEnabled = false;
    WorkMode = FaceIdle;
    ReferenceText.clear();
    LastCropBase64.clear();
    MatchKind = -1;
    if (HostPanel)
        HostPanel->hide();
    if (TargetImage)
        TargetImage->clear();
    FaceMatchActive = false;
}

void TfrrmImage::showAutomaticCropFrame() {
    const QSize crop = crop::automaticCropSize(Image1->picture().size(), Image1->size());
    CropWidth = crop.width();
    CropHeight = crop.height();
    placeCropFrame();
    Selection1->show();
}

void TfrrmImage::Image1Resize() {
    if (WorkMode == FaceCapture)
        showAutomaticCropFrame();
}

void TfrrmImage::StartFaceMatch(const QString &ownerId, const QString &reference, int matchKind,
                                int verifyKind, bool autoCapture) {
    if (WorkMode != FaceCapture && WorkMode != PreviewStandbyMode && WorkMode != FaceIdle)
        return;
    WorkMode = FaceCapture;
    VerifyKind = verifyKind;
    OwnerId = ownerId;
    ReferenceText = reference;
    MatchKind = matchKind;
    if (HostPanel && HostPanel->isHidden())
        HostPanel->show();
    Image2->hide();
    AutoCapture = autoCapture;
    FrameCounter = 4;
    lbMatchResult->clear();
    Matched = false;
    Attempts = 0;
    FaceMatchActive = true;
    if (!IsCameraActive()) {
        applyResolution();
        setCameraActive(true);
    }
    CropBusy = false;
    if (AutoCapture) {
        showAutomaticCropFrame();
    } else {
        CropWidth = Image1->width() - 160;
        CropHeight = Image1->height() - 120;
        placeCropFrame();
        Selection1->show();
    }
}

void TfrrmImage::StopFaceMatch(bool cancel) {
    lbMatchResult->clear();
    FaceMatchActive = false;
    btnSave1->setEnabled(false);
    if (PreviewStandby && !TargetImage && !cancel) {
        Selection1->hide();
        WorkMode = PreviewStandbyMode;
        return;
    }
    if (HostPanel)
        HostPanel->hide();
    WorkMode = PreviewStandby ? PreviewStandbyMode : FaceIdle;
}

void TfrrmImage::RetryFaceMatch() {
    if (HostPanel && HostPanel->isHidden())
        HostPanel->show();
    WorkMode = FaceCapture;
    Selection1->show();
    btnSave1->setEnabled(false);
    CropBusy = false;
    FaceMatchActive = true;
    if (!IsCameraActive())
        setCameraActive(true);
}

void TfrrmImage::StartPreview() {
    if (!PreviewStandby)
        return;
    if (TargetImage) {
        WorkMode = PreviewStandbyMode;
        TargetImage->show();
        setCameraActive(true);
        return;
    }
    if (HostPanel)
        HostPanel->show();
    setCameraActive(true);
    WorkMode = PreviewStandbyMode;
    lbMatchResult->clear();
}

void TfrrmImage::StopPreview() {
    if (!PreviewStandby)
        return;
    WorkMode = FaceIdle;
    if (TargetImage) {
        TargetImage->clear();
        return;
    }
    if (HostPanel)
        HostPanel->hide();
    lbMatchResult->clear();
}

void TfrrmImage::btnCancelClick() {
    if (WorkMode == FaceCapture) {
        StopFaceMatch(true);
        return;
    }
    setCameraActive(false);
    if (!Matched && Attempts > 0) {
        if (m_matchFailed)
            m_matchFailed(OwnerId, MatchKind, Attempts);
        Attempts = 0;
    }
    FaceMatchActive = false;
    Image2->hide();
    for (QPushButton *b : {btnImport, btnStart, btnCapture, btnSave})
        b->setEnabled(false);
    setEditButtons(btnZoomUp->isVisible(), false);
    if (HostPanel)
        HostPanel->hide();
}
