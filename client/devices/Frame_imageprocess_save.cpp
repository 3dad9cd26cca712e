// The camera and picture frame: the save step, the photo upload and the face comparison.

#include "Frame_imageprocess.h"

#include "CropGeometry.h"
#include "Datamodule.h"
#include "PictureView.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int JpegQuality = 85;
// VerifyKind value for which compareFace also uploads the photo it compared.
constexpr int BoneAgeVerification = 38;

} // namespace

// Cuts the part of the picture under the crop frame, shows it in Image2, stores it as a JPEG and
// then branches on WorkMode: hand it to a callback, upload it, or compare the face. The early
// return leaves the buttons, counters and last crop as they were.
void TfrrmImage::SaveCrop() {
    const QImage &picture = Image1->picture();
    const QRect frame = Selection1->geometry();
    // Nothing to cut, or a frame too small to hold a picture.
    if (picture.isNull() || frame.width() < crop::MinimumSize || frame.height() < crop::MinimumSize)
        return;
    CropBusy = true;
    const QRect source = crop::sourceRect(picture.size(), imageRect(), frame);
    // The crop has the crop frame's size in pixels, whatever the picture's resolution.
    QImage cut(frame.size(), QImage::Format_RGB32);
    // A QImage made from a size has undefined pixels, so the fill must come first; where the
    // source rectangle reaches past the picture, the white remains.
    cut.fill(Qt::white);
    {
        // The painter lives in its own block because it has to finish with the image before the
        // image is converted and saved below.
        QPainter painter(&cut);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), frame.size()), picture, source);
    }
    Image2->setFixedSize(frame.size());
    Image2->setPixmap(QPixmap::fromImage(cut));
    // Keeps 20 pixels free at the right: with Image1 640 wide and a crop 150 wide, x is 640 - 150
    // - 20 = 470.
    Image2->move(Image1->width() - Image2->width() - 20, Image2->y());
    CropBusy = false;
    btnSave->setEnabled(false);
    btnSave1->setEnabled(false);
    lbMatchResult->clear();

    QString base64;
    // The file is read back so that the base64 text holds exactly the stored JPEG bytes. A failed
    // save and a failed open both leave the text empty, and one check below handles both.
    if (cut.save(CropFile(), "JPG", JpegQuality)) {
        QFile saved(CropFile());
        if (saved.open(QIODevice::ReadOnly))
            base64 = QString::fromLatin1(saved.readAll().toBase64());
    }
    FrameCounter = 0;
    if (base64.isEmpty()) {
        platform::Dialogs::instance().warning(QStringLiteral("保存裁剪图片失败！"));
        return;
    }
    if (WorkMode == CropToCallback) {
        LastCropBase64 = base64;
        handOver(cut);
        if (m_fileSaved)
            m_fileSaved(LastCropBase64);
    } else if (WorkMode == CropAndUpload) {
        // uploadPhoto has already told the user why it failed. The crop stays visible and the
        // import and start buttons come back, so another photo can be taken; handOver must not run
        // here, as it would disable them again.
        if (!uploadPhoto(base64)) {
            btnImport->setEnabled(true);
            btnStart->setEnabled(true);
            return;
        }
        handOver(cut);
        if (m_photoSaved)
            m_photoSaved(OwnerId, PhotoType);
    } else {
        // Every other WorkMode ends up here.
        compareFace(base64);
    }
}

// Closes the frame once the crop is accepted: no button stays usable, and the picture moves to
// TargetImage. HostPanel and TargetImage are optional.
void TfrrmImage::handOver(const QImage &crop) {
    Image2->hide();
    for (QPushButton *b : {btnImport, btnStart, btnCapture, btnSave, btnSave1})
        b->setEnabled(false);
    if (HostPanel)
        HostPanel->hide();
    if (TargetImage)
        TargetImage->setPixmap(QPixmap::fromImage(crop));
}

// Returns true when the photo was accepted, and also when UploadEnabled is off, so SaveCrop then
// hands the crop over without sending it. Each false return has shown a message first.
bool TfrrmImage::uploadPhoto(const QString &base64) {
    if (!UploadEnabled)
        return true;
    if (!DM) {
        platform::Dialogs::instance().warning(QStringLiteral("数据模块未启动！"));
        return false;
    }
    // Refreshed before the body is built, because the body carries this value.
    DM->FunctionPass = DM->RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add("orgid", DM->OrgID)
        .add("athleteid", OwnerId)
        .add("userid", DM->UserID)
        .add("mstaffid", DM->StaffID)
        .add("stafftype", QString::number(StaffType))
        .add("phototype", QString::number(PhotoType))
        .add("photoid", QString::number(PhotoId));
    if (GameId > 0)
        body.add("gameid", QString::number(GameId));
    if (EntryFlag)
        body.add("entryflag", "1");
    body.add("functionpass", DM->FunctionPass);
    const QString function = QStringLiteral("Interface_Photo_Function");
    // The picture travels as a separate argument beside the JSON body. A null answer means the
    // call failed, and the data module then holds the error text.
    const JsonValue *answer =
        SendToOrgServer ? DM->CallInterfaceWithExtra(function, {}, &body, base64, false)
                        : DM->CallPlatformInterfaceWithExtra(function, {}, &body, base64, false);
    if (!answer)
        platform::Dialogs::instance().information(DM->GetLastErrorText());
    return answer != nullptr;
}

// Bone-age collection keeps the photo it compared, matched or not.
void TfrrmImage::uploadComparedPhoto(const QString &base64) {
    // Without a data module the photo is skipped silently; the outcome of the comparison stands
    // either way.
    if (!DM)
        return;
    JsonValue body = JsonValue::object();
    body.add("orgid", DM->OrgID)
        .add("athleteid", OwnerId)
        .add("userid", DM->UserID)
        .add("mstaffid", DM->StaffID)
        .add("functitle", "photoupload")
        .add("phototype", "92")
        .add("functionpass", DM->FunctionPass);
    // The answer is ignored on purpose of the flow: a failed upload changes neither Matched nor
    // Attempts.
    DM->CallInterfaceWithExtra(QStringLiteral("Interface_Athlete_Info_Function"), {}, &body, base64,
                               false);
}

// Counts one attempt per failed comparison and retries until MaxAttempts is reached. With a
// maximum of 3, failures one and two retry and the third does not. Matched is set only when
// m_compare returns 0.
void TfrrmImage::compareFace(const QString &base64) {
    // With no comparison callback set, the attempt counts as failed, so the retries still come to
    // an end.
    if (!m_compare) {
        ++Attempts;
        lbMatchResult->setText(QStringLiteral("比对失败"));
        if (Attempts < MaxAttempts) {
            playSound(QStringLiteral("no1.wav"));
            RetryFaceMatch();
        } else {
            EndFaceMatch();
        }
        return;
    }
    // Matching is ended before the callback runs; a failure with attempts left starts it again
    // through RetryFaceMatch.
    EndFaceMatch();
    if (m_compare(OwnerId, MatchKind, base64) == 0) {
        Matched = true;
        if (VerifyKind == BoneAgeVerification)
            uploadComparedPhoto(base64);
        return;
    }
    // A failed photo is uploaded only after the last attempt, so the retries before it send
    // nothing.
    ++Attempts;
    lbMatchResult->setText(QStringLiteral("比对失败"));
    if (Attempts < MaxAttempts)
        RetryFaceMatch();
    else if (VerifyKind == BoneAgeVerification)
        uploadComparedPhoto(base64);
}
