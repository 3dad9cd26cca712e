// The administrator's account tools as a new user walks them against the built devserver: a
// coach's photo taken with the file-fed camera and turned in the enlarged view, a password
// reset, and three pasted coaches imported and listed.

#include "DemoWalk.h"
#include "Found.h"
#include "Frame_imageprocess.h"
#include "RotatedImage.h"
#include "platform/media/FileFrameSource.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using platform::Dialogs;
using stafftest::DemoWalk;

// The steps share one form and one server, so their order counts: the photo must be saved before
// it is read back, and each part first queries the unit in which its coach is listed.
TEST_F(DemoWalk, TheAdministratorTakesAPhotoResetsAPasswordAndImportsCoaches) {
    QImage scene(800, 600, QImage::Format_RGB32);
    scene.fill(QColor(176, 204, 232));
    // Feeds the camera from the still scene and offers one mode of the same size, 800 by 600. It
    // has to exist before the frame starts and stay until the capture is done.
    platform::FileFrameSources camera(scene, {{800, 600, 30}});
    logIn(QStringLiteral("10001"), 22, 9);
    open(23, 1, false, 0); // 教练资料管理
    form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("演示二区代表团")));
    form->btnQueryClick();
    click(row(QStringLiteral("赵丽")));
    // Stops the test unless the click has loaded this coach; the photo steps would otherwise work
    // on another record.
    ASSERT_EQ(form->edtName_Staff->text(), QStringLiteral("赵丽"));
    EXPECT_EQ(form->lbPhotoStatus->text(), QStringLiteral("尚未录入图片资料"));

    form->cmbPhotoTitles->setCurrentIndex(form->cmbPhotoTitles->findText(QStringLiteral("证件照")));
    form->cmbPhotoTitlesChange();
    ASSERT_TRUE(form->btnPhotoTake->isEnabled());
    form->btnPhotoTakeClick();
    TfrrmImage *frame = form->frrmImage1;
    frame->btnStartClick();
    // The test hands over the frame itself, so there is a picture to capture without waiting for a
    // timer.
    ASSERT_TRUE(camera.last() && camera.last()->deliverFrame());
    frame->btnCaptureClick();
    frame->btnSelectionLeftClick();
    frame->btnSaveClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(form->lbPhotoStatus->text(), QStringLiteral("证件照已录入"));
    // Chooses the coach and the title again after the save, so the size checked below belongs to
    // the stored picture and not to the 800 by 600 scene.
    click(row(QStringLiteral("赵丽")));
    form->cmbPhotoTitles->setCurrentIndex(form->cmbPhotoTitles->findText(QStringLiteral("证件照")));
    form->cmbPhotoTitlesChange();
    EXPECT_EQ(form->imgPhoto->pixmap().size(), QSize(358, 441)) << "the server keeps the crop";
    form->mImageViewClick();
    form->btnTurnRightClick();
    form->btnTurnRightClick();
    // The two clicks to the right add up to 90 degrees.
    EXPECT_EQ(form->ImageBig->rotationAngle(), 90);
    form->btnCloseBigImageClick();

    form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("演示一区代表团")));
    form->btnQueryClick();
    click(row(QStringLiteral("王建国")));
    ASSERT_FALSE(form->btnInitPassword->isHidden());
    // Queued before the click, because the handler asks its question and needs the reply while it
    // runs.
    dialogs.nextAnswer(Dialogs::Yes);
    form->btnInitPasswordClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("【20001】密码已重置为:Arena7391\r该用户下次登录必须修改密码！"));

    open(23, 3, false, 0); // 体校教练员查询
    form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("演示一区代表团")));
    form->plFunc_AthleteDblClick();
    ASSERT_EQ(form->TabStaffInfo->currentWidget(), form->tbStaffImport);
    // click() acts like a user's click and emits the clicked signal, which setChecked() would not
    // do.
    for (const char *name : {"chkInfoName", "chkInfoIDCard", "chkSport", "chkMobile"})
        arena::test::found(form->findChild<QCheckBox *>(name), name)->click();
    // Keeps only the first line already in the editor and puts three rows under it. The second row
    // is separated by blanks and the others by tabs, so the import count of 3 covers both forms.
    form->edtAthleteInfo->setPlainText(form->edtAthleteInfo->toPlainText().section(u'\n', 0, 0) +
                                       "\n孔明\t110101199001020011\t田径\t13900000011"
                                       "\n周瑜 110101199203040022 游泳 13900000012"
                                       "\n鲁肃\t110101198805060033\t射击\t13900000013");
    dialogs.nextAnswer(Dialogs::Yes);
    form->btnStaffImportClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("人员资料导入完成，共导入 3 人。"));
    for (const char *name : {"孔明", "周瑜", "鲁肃"})
        EXPECT_GE(row(QString::fromUtf8(name)), 0) << name;
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbEntry) << "the list shows a new coach";
}

} // namespace
