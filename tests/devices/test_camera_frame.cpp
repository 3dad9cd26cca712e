// The camera frame with a file-fed camera: crop and upload against the fake server, the camera
// settings chosen, the automatic face captures and their attempts, and importing a file.

#include "DevicesFixture.h"
#include "Found.h"

#include "Frame_imageprocess.h"
#include "PictureView.h"
#include "platform/media/FileFrameSource.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace devicestest;

namespace {

QImage cameraPicture() {
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

// Gives an empty array when the file cannot be opened, so a missing crop shows up as a failed
// comparison.
QByteArray cropFileBytes() {
    QFile file(TfrrmImage::CropFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sources are declared before the frame, so they exist when it is built and are destroyed
// after it. The list offers two sizes and, for the smaller one, two frame rates, which gives the
// frame something to choose from.
class CameraFrame : public DevicesFixture {
protected:
    platform::FileFrameSources sources{cameraPicture(),
                                       {{640, 480, 30}, {800, 600, 30}, {640, 480, 20}}};
    TfrrmImage frame;
    QLabel target;
    QWidget panel;
};

// Goes through a whole photo capture three times over one frame object: an upload the server
// refuses, the same picture accepted on the second try, and a new capture with no upload target at
// all.
TEST_F(CameraFrame, CaptureCropAndUploadToTheOrganisationServer) {
    QStringList saved;
    // Records the owner and the kind as "A1/11", so both the number of calls and their arguments
    // can be checked.
    frame.SetPhotoSavedCallback([&saved](const QString &owner, int kind) {
        saved << owner + u'/' + QString::number(kind);
    });
    // The second text repeats the login values set by the fixture, followed by the owner and the
    // photo kind.
    frame.OpenCaptureEx("APP_Upload_Athlete_Photo", "U1|S1|FP/O1/A1/11", true, 120, 160, 1, &target,
                        &panel);
    frame.SetUploadTargetEx(21, 11, "A1", 0, true, true);
    frame.SetGameId(7);
    panel.show();
    // There is nothing to capture until the camera has delivered a frame.
    EXPECT_FALSE(frame.btnCapture->isEnabled());

    frame.btnStartClick();
    ASSERT_TRUE(frame.IsCameraActive());
    ASSERT_TRUE(sources.last()->deliverFrame());
    EXPECT_TRUE(frame.btnCapture->isEnabled());
    EXPECT_FALSE(target.pixmap().isNull()) << "the host's image follows the camera";
    frame.btnCaptureClick();
    // Capturing stops the camera and shows the crop frame on the still picture.
    EXPECT_FALSE(frame.IsCameraActive());
    EXPECT_FALSE(frame.Selection1->isHidden());
    EXPECT_FALSE(frame.btnSave->isEnabled()) << "saved once the frame is placed";
    // Moving the crop frame by one step counts as placing it and unlocks saving.
    frame.btnSelectionLeftClick();
    ASSERT_TRUE(frame.btnSave->isEnabled());

    // A refusal must leave the user able to go on: the panel stays open, import and start are
    // enabled, and the host is not told of a saved photo.
    org.on("Interface_Photo_Function", fake::Answer::error(-4, "照片上传失败"));
    frame.btnSaveClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), "照片上传失败");
    EXPECT_TRUE(frame.btnImport->isEnabled());
    EXPECT_TRUE(frame.btnStart->isEnabled());
    EXPECT_FALSE(panel.isHidden());
    EXPECT_TRUE(saved.isEmpty());

    org.on("Interface_Photo_Function", fake::Answer::rows("[]"));
    // The captured picture survives the refusal, so the crop is placed and saved again without a
    // new capture.
    frame.btnSelectionLeftClick();
    frame.btnSaveClick();
    ASSERT_FALSE(requestsOf(org, "Interface_Photo_Function").empty());
    const fake::Received r = requestsOf(org, "Interface_Photo_Function").back();
    EXPECT_EQ(bodyKeys(r),
              QStringList({"orgid", "athleteid", "userid", "mstaffid", "stafftype", "phototype",
                           "photoid", "gameid", "entryflag", "functionpass"}));
    // The staff type comes from SetUploadTargetEx and the game id from SetGameId.
    EXPECT_EQ(r.member("stafftype"), "21");
    EXPECT_EQ(r.member("gameid"), "7");
    EXPECT_EQ(r.member("entryflag"), "1");
    // The photo travels as base64 behind the JSON members and must be the very bytes of the saved
    // crop file.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(r.extra)), cropFileBytes());
    const QImage sent = QImage::fromData(cropFileBytes(), "JPG");
    EXPECT_EQ(sent.size(), QSize(120, 160)) << "the crop has the crop frame's size";
    // One entry after two saves, because the refused one was not reported.
    EXPECT_EQ(saved, QStringList{"A1/11"});
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(target.pixmap().size(), QSize(120, 160));
    EXPECT_FALSE(frame.btnSave->isEnabled());

    // Without an upload target nothing is sent, and the crop still reaches the host.
    org.clear();
    // The empty texts replace the upload target set earlier. The double click then saves locally,
    // and the callback still runs a second time.
    frame.OpenCapture({}, {}, false, 0, 0, &target, &panel);
    frame.btnStartClick();
    arena::test::found(sources.last(), "the camera's frame source")->deliverFrame();
    frame.btnCaptureClick();
    frame.Selection1DblClick();
    EXPECT_TRUE(requestsOf(org, "Interface_Photo_Function").empty());
    EXPECT_TRUE(platform.received().empty());
    EXPECT_EQ(saved.size(), 2);
}

TEST_F(CameraFrame, PreferredSettingAndAutomaticCapturesWithThreeAttempts) {
    QList<int> capturedAt;
    int frames = 0;
    // Returning -999 makes the comparison fail, so the frame has to try again. The counter is
    // raised before a delivery, so the recorded numbers are frame numbers counted from 1.
    frame.SetCompareFunction([&](const QString &owner, int kind, const QString &base64) {
        EXPECT_EQ(owner, "A1");
        EXPECT_EQ(kind, 1);
        EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(base64.toLatin1())).isNull());
        capturedAt << frames;
        return -999;
    });
    QStringList failed;
    frame.SetMatchFailedCallback([&failed](const QString &owner, int kind, int attempts) {
        failed << QStringLiteral("%1/%2/%3").arg(owner).arg(kind).arg(attempts);
    });
    frame.OpenFaceMatch(nullptr, &panel, false);
    ASSERT_EQ(frame.cbResolutions->count(), 3);
    EXPECT_EQ(frame.cbResolutions->itemText(0), "640 x 480 x 30");
    // The 800 x 600 entry is chosen although it is not the first in the list.
    EXPECT_EQ(frame.cbResolutions->currentIndex(), 1);
    EXPECT_EQ(arena::test::found(sources.last(), "the camera's frame source")->currentSetting(),
              (platform::CaptureSetting{800, 600, 30}));

    frame.StartFaceMatch("A1", "ref", 1, 30, true);
    EXPECT_EQ(frame.WorkMode, TfrrmImage::FaceCapture);
    EXPECT_FALSE(panel.isHidden());
    // Delivers 40 frames, well beyond the last expected attempt, so a fourth one would be noticed.
    while (++frames <= 40)
        arena::test::found(sources.last(), "the camera's frame source")->deliverFrame();
    // The first attempt comes at frame 5 and the next ones 9 frames apart: 5, 14, 23. After the
    // third failure the matching ends by itself.
    EXPECT_EQ(capturedAt, QList<int>({5, 14, 23}));
    EXPECT_EQ(frame.Attempts, 3);
    EXPECT_FALSE(frame.IsFaceMatchActive());
    EXPECT_EQ(frame.WorkMode, TfrrmImage::FaceIdle);
    EXPECT_EQ(frame.lbMatchResult->text(), "比对失败");
    EXPECT_TRUE(frame.IsCameraActive()) << "the camera keeps running for the next check";

    // Cancelling twice must still leave a single failure report, with the attempt count in it.
    frame.btnCancelClick();
    frame.btnCancelClick();
    EXPECT_EQ(failed, QStringList{"A1/1/3"});

    // A face capture cannot start over a photo capture.
    frame.OpenCapture({}, {}, true, 120, 160, nullptr, nullptr);
    // The call is ignored while the photo capture is open, so the work mode stays as it was.
    frame.StartFaceMatch("A1", "ref", 1, 30, true);
    EXPECT_EQ(frame.WorkMode, TfrrmImage::CropAndUpload);
}

TEST_F(CameraFrame, BoneAgeCollectionKeepsTheComparedPhoto) {
    // A result of 0 is a match, unlike the -999 in the test before.
    frame.SetCompareFunction([](const QString &, int, const QString &) { return 0; });
    org.on("Interface_Athlete_Info_Function", fake::Answer::rows("[]"));
    frame.OpenFaceMatch(nullptr, &panel, true);
    frame.StartFaceMatch("A1", "", 0, 38, false);
    // A single frame is enough to enable the save here, and the test presses the button itself.
    arena::test::found(sources.last(), "the camera's frame source")->deliverFrame();
    ASSERT_TRUE(frame.btnSave1->isEnabled());
    frame.btnSaveClick();
    EXPECT_TRUE(frame.Matched);
    EXPECT_EQ(frame.WorkMode, TfrrmImage::PreviewStandbyMode);
    const fake::Received r = org.last();
    EXPECT_EQ(r.functitle, "photoupload");
    // The expected upload carries this photo type together with the bytes of the crop file.
    EXPECT_EQ(r.member("phototype"), "92");
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(r.extra)), cropFileBytes());
}

TEST_F(CameraFrame, WithoutACameraTheStartSaysSo) {
    // Created after the fixture's sources, this one takes their place while it lives and offers
    // neither a picture nor a setting.
    platform::FileFrameSources noCamera(QImage(), {});
    frame.OpenCapture({}, {}, true, 120, 160, &target, &panel);
    frame.btnStartClick();
    EXPECT_EQ(dialogs.messages(), QStringList{"未检测到摄像头！"});
    EXPECT_FALSE(frame.IsCameraActive());
    // Start and import stay usable, so the user can connect a camera or choose a file instead.
    EXPECT_TRUE(frame.btnStart->isEnabled());
    EXPECT_TRUE(frame.btnImport->isEnabled());
}

TEST_F(CameraFrame, ImportShowsThePictureOnePixelAUnit) {
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("photo.png");
    QImage(300, 200, QImage::Format_RGB32).save(file);
    frame.OpenCapture({}, {}, true, 0, 0, &target, &panel);
    // The answer has to be queued before the click, because the file dialog is answered inside
    // that call.
    dialogs.nextAnswer(file);
    frame.btnImportClick();
    EXPECT_EQ(frame.Image1->size(), QSize(300, 200));
    // Without a crop size the selection is the picture less 5 pixels on every side: 300 - 10 = 290
    // and 200 - 10 = 190.
    EXPECT_EQ(frame.Selection1->geometry(), QRect(5, 5, 290, 190)) << "a free crop";
    EXPECT_TRUE(frame.btnSave->isEnabled());
    frame.btnZoomUpClick();
    // One zoom step adds 5 percent: 300 becomes 315 and 200 becomes 210. The selection is laid out
    // again with the same margin, 305 x 200.
    EXPECT_EQ(frame.Image1->size(), QSize(315, 210));
    EXPECT_EQ(frame.Selection1->geometry(), QRect(5, 5, 305, 200));

    const QString broken = QDir(folder.path()).filePath("broken.jpg");
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a picture");
    // Closed before the import so that the text is on disk when the frame reads the file.
    out.close();
    dialogs.nextAnswer(broken);
    frame.btnImportClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("图片文件无法读取：") + broken);
    // An unreadable file leaves the earlier picture in place, at its zoomed size.
    EXPECT_EQ(frame.Image1->size(), QSize(315, 210));
}

} // namespace
