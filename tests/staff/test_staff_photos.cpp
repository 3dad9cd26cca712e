// Staff photos on the form: the picture of a kind and the camera it allows, a picture taken
// through the file-fed camera up to the status line, deleting, the photo-saved callback and the
// enlarged view's turns.

#include "Datamodule.h"
#include "Frame_imageprocess.h"
#include "RotatedImage.h"
#include "StaffFixture.h"
#include "platform/media/FileFrameSource.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace stafftest;
using platform::Dialogs;

// The members of one coach's record. Index 0 of the kinds is photo kind 21 with a full crop size;
// index 1 is kind 22 with an empty width, which the camera test relies on.
const char Coach[] =
    R"("staffid":"C1","name":"王一","stafftype":"23","unit":"一区","sport":"田径",)"
    R"("enablemodify":"1","photostatus":"证件照已录入","phototitles":[)"
    R"({"phototitle":"证件照","photoid":"21","width":"358","height":"441"},)"
    R"({"phototitle":"资格证书","photoid":"22","width":"","height":"600"}])";

// A picture whose left half is red and right half blue, so that a turn shows where it went.
QImage halves() {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The painter is a temporary that ends with this statement, so it has finished with the
    // picture before the picture is returned.
    QPainter(&picture).fillRect(0, 0, 20, 20, Qt::red);
    return picture;
}

// PNG loses nothing, so the colours can be compared exactly after loading. The text begins with
// "[{", and a test below cuts off these two characters to put another member in front.
std::string photoRows(const QImage &picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return R"([{"photo":")" + png.toBase64().toStdString() + R"("}])";
}

// Opens a coach page with record C1 loaded and the camera button showing. No kind is chosen yet,
// so a test begins with pickKind or checks the refusal without one.
class StaffPhotos : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        record("C1", Coach);
        answer("Interface_Coach_Function", "photostatus", R"([{"photostatus":"证件照已录入"}])");
        openQueryPage(23, 1);
        form->LoadStaffRecord("C1");
        // A visible camera button stands for the right to take pictures. Without it the tests
        // below would check nothing, so the test ends here if it is missing.
        ASSERT_FALSE(form->btnPhotoTake->isHidden());
    }
    // The user picks a kind whose stored picture is `rows`.
    void pickKind(int index, const std::string &rows, int ret = 0) {
        // The answer is set first because the change handler loads the picture at once. A negative
        // ret makes the load fail, and rows is then the error text, as in "服务器忙" with -9.
        answer("Interface_Coach_Function", "photo", rows, ret);
        form->cmbPhotoTitles->setCurrentIndex(index);
        form->cmbPhotoTitlesChange();
    }
    size_t sent(const char *functitle) const {
        return titled(org, "Interface_Coach_Function", functitle).size();
    }
};

TEST_F(StaffPhotos, AKindShowsItsPictureAndTheCameraOnlyWhereThereIsNone) {
    form->btnPhotoTakeClick();
    EXPECT_EQ(dialogs->messages(), QStringList{"请选择图片类别！"});

    pickKind(0, photoRows(halves()));
    const auto loads = titled(org, "Interface_Coach_Function", "photo");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].member("staffid"), "C1");
    EXPECT_EQ(loads[0].member("phototype"), "21");
    EXPECT_EQ(form->imgPhoto->pixmap().size(), QSize(40, 20));
    EXPECT_FALSE(form->btnPhotoTake->isEnabled());
    // The index is changed without calling the change handler, so the picture stays while no kind
    // is chosen. Both reasons to refuse now apply, and the message shows which one is checked
    // first.
    form->cmbPhotoTitles->setCurrentIndex(-1);
    form->btnPhotoTakeClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "需要先删除原有图片才能录入！")
        << "a shown picture refuses before the kind is asked for";

    // An empty answer means that the kind has no picture yet, which is what enables the camera.
    pickKind(1, "[]");
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(form->btnPhotoTake->isEnabled());
    pickKind(0, "服务器忙", -9);
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(form->btnPhotoTake->isEnabled()) << "a failed load lets a new picture be taken";
}

// Another person's photo (the one shown before, a row naming another id) is not shown as this
// one's, and does not stand for his having one: nothing can be taken or deleted for it.
TEST_F(StaffPhotos, AnotherPersonsPhotoIsRefusedAndNothingCanBeTakenForIt) {
    std::string other = photoRows(halves());
    for (const char *id : {"C0", "C9"}) {
        SCOPED_TRACE(id);
        // Cutting "[{" from the row lets the id go in front of the photo in the same object:
        // [{"staffid":"C0","photo":"..."}].
        pickKind(0, std::string(R"([{"staffid":")") + id + R"(",)" + other.substr(2));
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), "服务器返回的不是所选记录的资料，请重新选择！");
        EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
        // Unlike an empty answer or a failed load, a foreign photo keeps the camera off, because
        // it does not tell whether this person has a picture.
        EXPECT_FALSE(form->btnPhotoTake->isEnabled());
    }
    // The same row with the right id is accepted, so the refusal depended on the id. Rows without
    // any id are accepted too, as the other tests show.
    pickKind(0, R"([{"staffid":"C1",)" + other.substr(2));
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull()) << "his own photo shows";
}

TEST_F(StaffPhotos, TheCameraGetsTheKindsCropSizeAndUploadTarget) {
    // The two pages differ in staff type and in the entry flag handed to the camera; everything
    // else is expected to be the same.
    const struct {
        int functionCode, staffType;
        bool entryFlag;
    } pages[] = {{1, 23, false}, {10, 26, true}};
    for (const auto &page : pages) {
        // The pattern includes the quotes, so it matches the staff type and not digits inside
        // another value. The replacement puts in a bare number.
        record("C1", QString(Coach).replace("\"23\"", QString::number(page.staffType)));
        openQueryPage(page.staffType, page.functionCode);
        form->LoadStaffRecord("C1");
        pickKind(1, "[]");
        form->btnPhotoTakeClick();
        const TfrrmImage *camera = form->frrmImage1;
        EXPECT_EQ(camera->UploadFunctionName, "APP_Coach_Save_Pic");
        // The path is built from the organisation, the person, the kind and the photo id: org1,
        // C1, 22 and 0.
        EXPECT_EQ(camera->UploadPathParams, "org1/C1/22/0");
        EXPECT_TRUE(camera->SendToOrgServer);
        EXPECT_EQ(QSize(camera->CropWidth, camera->CropHeight), QSize(0, 600))
            << "an empty width is no width";
        EXPECT_EQ(camera->TargetImage, form->imgPhoto);
        EXPECT_EQ(camera->HostPanel, form->plPhoto);
        EXPECT_TRUE(camera->UploadEnabled);
        EXPECT_EQ(std::tuple(camera->StaffType, camera->PhotoType, camera->OwnerId, camera->PhotoId,
                             camera->EntryFlag),
                  std::tuple(page.staffType, 22, QStringLiteral("C1"), 0, page.entryFlag))
            << page.functionCode;
        EXPECT_FALSE(form->plPhoto->isHidden());
        // Hidden again so that the next pass proves its own click opened the panel.
        form->plPhoto->hide();
    }
}

TEST_F(StaffPhotos, APictureTakenWithTheCameraIsUploadedAndTheStatusRefreshed) {
    // Must exist before the camera starts, as it supplies the frames. The picture is enlarged to
    // 800 by 600 to match the one format offered.
    platform::FileFrameSources sources(halves().scaled(800, 600), {{800, 600, 30}});
    pickKind(0, "[]");
    form->btnPhotoTakeClick();
    TfrrmImage *camera = form->frrmImage1;
    camera->btnStartClick();
    // The test delivers the frame itself, so no timing is involved. It must come between start and
    // capture, because there is nothing to capture before a frame has arrived.
    ASSERT_TRUE(sources.last() && sources.last()->deliverFrame());
    camera->btnCaptureClick();
    camera->btnSelectionLeftClick();
    org.on("Interface_Photo_Function", fake::Answer::rows("[]"));
    // Set before saving, because the save leads on to reading the status. The text differs from
    // the one in SetUp, so the label shows whether it was read again.
    answer("Interface_Coach_Function", "photostatus",
           R"([{"photostatus":"证件照、资格证书已录入"}])");
    camera->btnSaveClick();

    const auto uploads = fake::requestsOf(org, "Interface_Photo_Function");
    ASSERT_EQ(uploads.size(), 1u) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(uploads[0].member("athleteid"), "C1");
    EXPECT_EQ(uploads[0].member("stafftype"), "23");
    EXPECT_EQ(uploads[0].member("phototype"), "21");
    EXPECT_FALSE(uploads[0].extra.empty());
    EXPECT_TRUE(form->plPhoto->isHidden());
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull());
    EXPECT_EQ(form->lbPhotoStatus->text(), "证件照、资格证书已录入");
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull()) << "the saved picture stays";

    // Closed without saving, the live picture the camera showed goes.
    pickKind(1, "[]");
    form->btnPhotoTakeClick();
    camera->btnStartClick();
    ASSERT_TRUE(sources.last() && sources.last()->deliverFrame());
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull());
    camera->btnCancel->click();
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    form->btnPhotoTakeClick();
    EXPECT_FALSE(form->plPhoto->isHidden()) << "a new picture may be taken";
}

TEST_F(StaffPhotos, ThePhotoSavedCallbackActsByKind) {
    const struct {
        int kind;
        // How often the status line is read for the kind. Kinds 20 and 22 read it once, 23 and 24
        // swap a pair of buttons instead, and 0 does neither.
        size_t statusReads;
        bool trainingSwapped, researchSwapped; // add picture off, clear picture on
    } cases[] = {{20, 1, false, false},
                 {22, 1, false, false},
                 {23, 0, true, false},
                 {24, 0, false, true},
                 {0, 0, false, false}};
    const auto swapped = [](QPushButton *add, QPushButton *clear) {
        return !add->isEnabled() && clear->isEnabled();
    };
    for (const auto &c : cases) {
        // Forgets the requests of the previous pass, so that sent() counts this one alone.
        org.clear();
        // Both pairs go back to add on and clear off, the opposite of the swapped state. A swap
        // left from the pass before would otherwise be taken for this one's.
        for (QPushButton *add : {form->btnAddPic_Training, form->btnAddPic_Publish})
            add->setEnabled(true);
        for (QPushButton *clear : {form->btnDelPic_Training, form->btnDelPic_Publish})
            clear->setEnabled(false);
        form->PhotoSavedCallback("C7", c.kind);
        EXPECT_EQ(sent("photostatus"), c.statusReads) << c.kind;
        EXPECT_EQ(swapped(form->btnAddPic_Training, form->btnDelPic_Training), c.trainingSwapped)
            << c.kind;
        EXPECT_EQ(swapped(form->btnAddPic_Publish, form->btnDelPic_Publish), c.researchSwapped)
            << c.kind;
    }
    // Kind 21 runs without clearing first. The last pass was kind 0, which read no status, so the
    // single request found below comes from this call.
    form->PhotoSavedCallback("C7", 21);
    const auto status = titled(org, "Interface_Coach_Function", "photostatus");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(bodyLines(status[0]),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "functionpass=fp1",
                           "staffid=C7", "functitle=photostatus"}));

    answer("Interface_Coach_Function", "photostatus", "[]");
    form->LoadPhotoStatus("C7");
    EXPECT_EQ(form->lbPhotoStatus->text(), "尚未录入图片资料");
    // A refused read shows the server's message and leaves the label as it was. The text checked
    // below is still the one from the empty answer before.
    answer("Interface_Coach_Function", "photostatus", "无权查看！", -7);
    form->LoadPhotoStatus("C7");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "无权查看！");
    EXPECT_EQ(form->lbPhotoStatus->text(), "尚未录入图片资料");
}

TEST_F(StaffPhotos, DeletingAsksFirstAndAFailedDeleteShowsWhatTheServerKeeps) {
    pickKind(0, photoRows(halves()));
    // The double click opens the picture's menu and decides there whether deleting is allowed. The
    // menu is hidden by hand afterwards, as nobody picks from it.
    form->imgPhotoDblClick();
    EXPECT_TRUE(form->mImageDelete->isEnabled());
    form->pmImageFunc->hide();

    dialogs->nextAnswer(Dialogs::No);
    form->mImageDeleteClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "继续操作将删除该图片资料！\r\r图片删除以后不可恢复，"
                                          "请谨慎操作！\r\r是否继续删除？");
    EXPECT_EQ(sent("photodelete"), 0u);
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull());

    answer("Interface_Coach_Function", "photodelete", "图片正在使用，不能删除！", -6);
    dialogs->nextAnswer(Dialogs::Yes);
    form->mImageDeleteClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "图片正在使用，不能删除！");
    // One load from pickKind and one after the failed delete. Reading the picture again shows what
    // is really stored, so it stays visible and the camera stays off.
    EXPECT_EQ(sent("photo"), 2u) << "the picture is loaded again";
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull());
    EXPECT_FALSE(form->btnPhotoTake->isEnabled());

    answer("Interface_Coach_Function", "photodelete", "[]");
    dialogs->nextAnswer(Dialogs::Yes);
    form->mImageDeleteClick();
    const auto deletes = titled(org, "Interface_Coach_Function", "photodelete");
    ASSERT_EQ(deletes.size(), 2u);
    // deletes[1] is the successful request; the failed one before it is counted as well, while the
    // one answered No was never sent.
    EXPECT_EQ(bodyLines(deletes[1]),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "functionpass=fp1",
                           "staffid=C1", "phototype=21", "photoid=0", "functitle=photodelete"}));
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(form->btnPhotoTake->isEnabled());
    // Counted over the whole test: the status is read after the delete that succeeded, not after
    // the one that failed.
    EXPECT_EQ(sent("photostatus"), 1u);

    // Without the right to take pictures there is nothing to delete.
    pickKind(0, photoRows(halves()));
    form->btnPhotoTake->hide();
    form->imgPhotoDblClick();
    EXPECT_FALSE(form->mImageDelete->isEnabled());
    form->pmImageFunc->hide();
    // With the camera button hidden the delete does not even ask, so the number of messages must
    // not change.
    const int asked = int(dialogs->messages().size());
    form->mImageDeleteClick();
    EXPECT_EQ(int(dialogs->messages().size()), asked);
}

TEST_F(StaffPhotos, TheEnlargedViewIsTurnedToAnAngleNotByIt) {
    pickKind(0, photoRows(halves()));
    form->mImageViewClick();
    EXPECT_FALSE(form->plBigImage->isHidden());
    EXPECT_EQ(form->plBigImage->pos(), QPoint(80, 20));
    TRotatedImage *big = form->ImageBig;
    // The colour a little left (-1), right (1), above (-1) or below (1) the view's centre.
    const auto colourAt = [big](int dx, int dy) {
        // Reads the colours from the widget as it is painted, so the turn itself is tested and not
        // just the stored angle.
        const QImage shown = big->grab().toImage();
        // An eighth of the shorter side keeps the sample points near the centre, inside the
        // picture whether it lies flat or stands upright.
        const int step = std::min(shown.width(), shown.height()) / 8;
        return shown.pixelColor(shown.width() / 2 + dx * step, shown.height() / 2 + dy * step);
    };
    EXPECT_EQ(colourAt(-1, 0), QColor(Qt::red)) << "unturned, red is on the left";

    // Clicked twice on purpose: the button sets the angle to 90. If it added a quarter turn each
    // time, the result would be 180 and red would be on the right.
    form->btnTurnRightClick();
    form->btnTurnRightClick();
    EXPECT_EQ(big->rotationAngle(), 90);
    EXPECT_EQ(colourAt(0, -1), QColor(Qt::red)) << "a quarter turn clockwise puts red on top";
    EXPECT_EQ(colourAt(0, 1), QColor(Qt::blue));
    form->btnTurnLeftClick();
    form->btnTurnLeftClick();
    EXPECT_EQ(big->rotationAngle(), -90);
    // A quarter turn the other way carries the left half to the bottom.
    EXPECT_EQ(colourAt(0, 1), QColor(Qt::red));

    pickKind(1, "[]");
    EXPECT_TRUE(form->plBigImage->isHidden());
    EXPECT_TRUE(big->pixmap().isNull());
    // Choosing another kind hides the view and empties it but leaves the angle alone; the close
    // button is what sets it back to 0.
    EXPECT_EQ(big->rotationAngle(), -90) << "another kind keeps the angle";
    pickKind(0, photoRows(halves()));
    form->mImageViewClick();
    form->btnCloseBigImageClick();
    EXPECT_TRUE(form->plBigImage->isHidden());
    EXPECT_TRUE(big->pixmap().isNull());
    EXPECT_EQ(big->rotationAngle(), 0);
    EXPECT_FALSE(form->imgPhoto->pixmap().isNull()) << "the view showed a copy";
}

} // namespace
