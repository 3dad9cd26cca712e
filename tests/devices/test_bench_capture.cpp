// The interface test bench's "添加图片" through its camera frame, with a file-fed camera.

#include "Frame_imageprocess.h"
#include "PictureView.h"
#include "modules/InterfaceBench.h"
#include "platform/Dialogs.h"
#include "platform/media/FileFrameSource.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Follows one picture from the button to the memo: the panel opens, the camera delivers a frame,
// the frame is captured, and a double click on the crop saves it and closes the panel.
TEST(BenchCapture, AddPicturePutsTheSavedCropAsTheOnlyLineOfTheMemo) {
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    platform::FileFrameSources sources(picture);
    platform::ScriptedDialogs dialogs;
    arena::modules::TInterfaceBench bench(arena::modules::InterfaceTestContext{});
    EXPECT_TRUE(bench.plPhoto->isHidden());
    // Several old lines, one of them blank, show that the memo is replaced as a whole and not
    // added to.
    bench.memoPhoto->setPlainText("earlier picture\n\nURL:http://127.0.0.1/x");

    bench.btnAddPicClick();
    ASSERT_FALSE(bench.plPhoto->isHidden());
    TfrrmImage &camera = *bench.frrmImage1;
    camera.btnStartClick();
    // The test pushes the frame itself, so there is nothing to capture before this call.
    ASSERT_TRUE(sources.last() && sources.last()->deliverFrame());
    camera.btnCaptureClick();
    camera.Selection1DblClick();

    // The expected memo text comes from the saved file, so the file and the memo must hold the
    // same JPEG bytes.
    QFile saved(TfrrmImage::CropFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray jpeg = saved.readAll();
    EXPECT_EQ(bench.memoPhoto->toPlainText(), QString::fromLatin1(jpeg.toBase64()));
    EXPECT_EQ(QImage::fromData(jpeg, "JPG").size(), QSize(120, 160));
    EXPECT_EQ(bench.imgPhoto->pixmap().size(), QSize(120, 160));
    EXPECT_TRUE(bench.plPhoto->isHidden());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
