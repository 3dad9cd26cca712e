// The athlete form's picture area offscreen against the fake server: choosing a photo kind,
// taking a photo through the camera frame, deleting it, the picture menu and the enlarged view.
#include "CaptureFixture.h"

#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "PictureView.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using namespace athletetest;

namespace {

// Adds ways to choose a photo kind by its id and to look at the two results that matter here:
// whether a photo is on the form and which deletions were sent.
class CapturePhotos : public CaptureFixture {
protected:
    void choose(const char *kind) {
        // The position in PhotoTitleIDs is used as the index in cmbPhotoTitles, so both lists must
        // have the same order. An id that is not listed gives -1 and selects nothing.
        form->cmbPhotoTitles->setCurrentIndex(int(form->PhotoTitleIDs.indexOf(kind)));
        form->cmbPhotoTitlesChange(form->cmbPhotoTitles);
    }
    bool photoShown() const { return !form->imgPhoto->pixmap().isNull(); }
    // Counts every deletion sent since the last org.clear(), including those the server refused.
    std::vector<fake::Received> deletions() const {
        std::vector<fake::Received> out;
        for (const fake::Received &r : requestsOf(org, "Interface_Athlete_Info_Function"))
            if (r.functitle == "photodelete")
                out.push_back(r);
        return out;
    }
};

// Another athlete's photo (the one shown before, a row naming another id) would stand on this
// athlete's card, and hide that he has none to take.
TEST_F(CapturePhotos, AnotherAthletesPhotoIsRefusedAndNothingCanBeTakenOrDeletedForIt) {
    showAthlete();
    ASSERT_EQ(form->CurAthleteID, "A1");
    const QString photo = base64Of(pictureBytes({30, 40}));
    for (const char *other : {"A0", "A9"}) {
        SCOPED_TRACE(other);
        org.on("Interface_Athlete_Info_Function", "photo",
               fake::Answer::rows(QStringLiteral(R"([{"athleteid":"%1","photo":"%2"}])")
                                      .arg(other, photo)
                                      .toStdString()));
        // Each pass must raise a message of its own; without this count the second could pass on
        // the message left by the first.
        const qsizetype told = dialogs->messages().size();
        choose("11");
        ASSERT_GT(dialogs->messages().size(), told);
        EXPECT_EQ(dialogs->messages().last(), kit::OtherRecordAnswer);
        EXPECT_FALSE(photoShown());
        EXPECT_FALSE(form->btnPhotoTake->isEnabled());
        EXPECT_TRUE(form->btnPhotoDelete->isHidden());
        EXPECT_EQ(form->ShownPictureKind, 0);
    }
    // The same picture under the athlete's own id is accepted, so the id alone made the difference
    // above.
    org.on("Interface_Athlete_Info_Function", "photo",
           fake::Answer::rows(
               QStringLiteral(R"([{"athleteid":"A1","photo":"%1"}])").arg(photo).toStdString()));
    choose("11");
    EXPECT_TRUE(photoShown()) << "his own photo shows";
}

TEST_F(CapturePhotos, ChoosingAKindShowsItsPhotoAndSetsTheButtons) {
    // The list is filled by hand so that a kind is selected while nobody is shown. The prompt is
    // then about the missing athlete, and no request may follow.
    form->cmbPhotoTitles->addItem("证件照");
    form->PhotoTitleIDs = QStringList{"11"};
    form->cmbPhotoTitles->setCurrentIndex(0);
    form->cmbPhotoTitlesChange(form->cmbPhotoTitles); // nobody shown
    EXPECT_EQ(dialogs->messages(), QStringList{"请先保存资料或选择运动员！"});
    EXPECT_TRUE(requestsOf(org, "Interface_Athlete_Info_Function").empty());

    // Kind 21 is left out on purpose, to have a kind without a photo; the bytes for 90 cannot be
    // decoded as an image.
    servePhotos({{"11", base64Of(pictureBytes({30, 40}))},
                 {"92", base64Of(pictureBytes({30, 40}))},
                 {"90", base64Of("not a picture")}});
    showAthlete();
    ASSERT_EQ(form->CurAthleteID, "A1");
    ASSERT_FALSE(form->btnPhotoTake->isHidden());
    struct Case {
        const char *kind;
        bool shown, takeEnabled, deleteVisible;
        int shownKind;
    } const cases[] = {
        {"11", true, false, true, 1},
        {"21", false, true, false, 0},
        {"92", true, false, false, 1}, // a bone-age photo is never deleted by the button
        {"90", false, true, false, 0}, // the broken picture counts as none
    };
    for (const Case &c : cases) {
        choose(c.kind);
        EXPECT_EQ(photoShown(), c.shown) << c.kind;
        EXPECT_EQ(form->btnPhotoTake->isEnabled(), c.takeEnabled) << c.kind;
        EXPECT_EQ(!form->btnPhotoDelete->isHidden(), c.deleteVisible) << c.kind;
        EXPECT_EQ(form->ShownPictureKind, c.shownKind) << c.kind;
    }
    // Entry 0 is the prompt from before the athlete was shown. The four choices together add one
    // message, for the broken picture; a kind that merely has no photo stays silent.
    EXPECT_EQ(dialogs->messages().mid(1),
              QStringList{"服务器上的图片无法显示，图片资料可能已损坏！"});
    ASSERT_FALSE(requestsOf(org, "Interface_Athlete_Info_Function").empty());
    const fake::Received last = requestsOf(org, "Interface_Athlete_Info_Function").back();
    EXPECT_EQ(member(last, "phototype"), "90");
    EXPECT_EQ(member(last, "athleteid"), "A1");

    servePhotos({});
    choose("92"); // without the bone-age photo neither button is offered
    EXPECT_FALSE(form->btnPhotoTake->isEnabled());
    EXPECT_TRUE(form->btnPhotoDelete->isHidden());

    // With the same photo and page access 3 or lower untested here, the table above expects the
    // delete button for kind 11; access 4 takes it away.
    form->PageAccess = 4; // a query page never offers deletion
    servePhotos({{"11", base64Of(pictureBytes({30, 40}))}});
    choose("11");
    EXPECT_TRUE(form->btnPhotoDelete->isHidden());
}

TEST_F(CapturePhotos, TakingAPhotoChecksAndOpensTheCameraFrame) {
    // The general right to take is off and the add-on right is on, so kinds 11 and 90 must behave
    // differently.
    showAthlete(R"({"enabletake":"0","enabletakeaddon":"1"})");
    // With no kind selected the click stops at the first check; with kind 11 it gets as far as the
    // right, hence the two messages in this order.
    form->cmbPhotoTitles->setCurrentIndex(-1);
    form->btnPhotoTakeClick(form->btnPhotoTake);
    choose("11");
    form->btnPhotoTakeClick(form->btnPhotoTake);
    EXPECT_EQ(dialogs->messages(), QStringList({"请选择图片类别！", "该图片现阶段不允许登记！"}));
    EXPECT_TRUE(form->plPhoto->isHidden());

    choose("90"); // the add-on right takes kind 90
    form->btnPhotoTakeClick(form->btnPhotoTake);
    EXPECT_EQ(dialogs->messages().size(), 2);
    EXPECT_FALSE(form->plPhoto->isHidden());
    EXPECT_EQ(form->frrmImage1->WorkMode, TfrrmImage::CropAndUpload);
    // The parts are user, staff and function password joined by bars, then organisation, athlete
    // and photo kind.
    EXPECT_EQ(form->frrmImage1->UploadPathParams, "U1|S1|P1/O1/A1/90");
    EXPECT_EQ(form->frrmImage1->UploadFunctionName, "APP_Upload_Athlete_Photo");
    EXPECT_TRUE(form->frrmImage1->SendToOrgServer);
    EXPECT_EQ(form->frrmImage1->StaffType, 21);
    EXPECT_EQ(form->frrmImage1->PhotoType, 90);
    EXPECT_EQ(form->frrmImage1->OwnerId, "A1");
    EXPECT_TRUE(form->frrmImage1->UploadEnabled);

    form->plPhoto->hide();
    choose("21"); // household pages always; a kind without sizes crops freely
    form->btnPhotoTakeClick(form->btnPhotoTake);
    EXPECT_EQ(form->frrmImage1->PhotoType, 21);
    EXPECT_EQ(form->frrmImage1->CropWidth, 0);
    EXPECT_EQ(form->frrmImage1->CropHeight, 0);
    // Hidden again before the last click, so that finding it hidden afterwards means the refused
    // click did not open it.
    form->plPhoto->hide();
    // A pixmap placed straight on the form is enough to count as an existing photo; the server is
    // not involved.
    form->imgPhoto->setPixmap(QPixmap::fromImage(QImage(8, 8, QImage::Format_RGB32)));
    form->btnPhotoTakeClick(form->btnPhotoTake);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "需要先删除原有图片才能录入！");
    EXPECT_TRUE(form->plPhoto->isHidden());
}

TEST_F(CapturePhotos, ImportedAndCroppedPhotoIsUploadedAndShown) {
    showAthlete();
    choose("11");
    ASSERT_TRUE(form->btnPhotoTake->isEnabled());
    form->btnPhotoTakeClick(form->btnPhotoTake);
    // Kind 11 has a fixed crop size, in contrast to kind 21, which gives 0 by 0.
    EXPECT_EQ(form->frrmImage1->CropWidth, 300);
    EXPECT_EQ(form->frrmImage1->CropHeight, 400);

    QTemporaryDir folder;
    const QString file = folder.filePath("photo.png");
    // 600 by 800 has the same proportions as the 300 by 400 crop.
    QImage(600, 800, QImage::Format_RGB32).save(file);
    // Answers the file question of the import, so it must be queued before btnImportClick.
    dialogs->nextAnswer(file);
    // Both answers must be in place before the save, which uploads the photo and then reads the
    // status again.
    org.on("Interface_Photo_Function", fake::Answer::rows("[]"));
    org.on("APP_Get_Athlete_PhotoStatus", fake::Answer::rows(R"([{"photostatus":"已录入"}])", 1));
    form->frrmImage1->btnImportClick();
    form->frrmImage1->btnSaveClick();

    const fake::Received upload = requestsOf(org, "Interface_Photo_Function").at(0);
    EXPECT_EQ(member(upload, "athleteid"), "A1");
    EXPECT_EQ(member(upload, "stafftype"), "21");
    EXPECT_EQ(member(upload, "phototype"), "11");
    EXPECT_FALSE(upload.extra.empty()); // the JPEG travels beside the encrypted body
    EXPECT_EQ(lastParams(requestsOf(org, "APP_Get_Athlete_PhotoStatus").at(0), 2), "O1/A1");
    EXPECT_EQ(form->lbPhotoStatus->text(), "已录入");
    EXPECT_TRUE(form->plPhoto->isHidden());
    EXPECT_TRUE(photoShown());
    // After the upload the form is in the same state as when a stored photo of kind 11 is chosen:
    // kind 1, no taking, deletion offered.
    EXPECT_EQ(form->ShownPictureKind, 1);
    EXPECT_FALSE(form->btnPhotoTake->isEnabled());
    EXPECT_FALSE(form->btnPhotoDelete->isHidden());

    // A failed status request shows the server's message and leaves the old text standing, while
    // an empty status in a good answer is replaced by the default text.
    org.on("APP_Get_Athlete_PhotoStatus", fake::Answer::error(-7, "状态不可用"));
    form->RefreshPhotoStatus("A1");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "状态不可用");
    EXPECT_EQ(form->lbPhotoStatus->text(), "已录入");
    org.on("APP_Get_Athlete_PhotoStatus", fake::Answer::rows(R"([{"photostatus":""}])", 1));
    form->RefreshPhotoStatus("A1");
    EXPECT_EQ(form->lbPhotoStatus->text(), "尚未录入图片资料");
}

TEST_F(CapturePhotos, DeletingAPhotoAsksAndThenSends) {
    servePhotos({{"11", base64Of(pictureBytes({30, 40}))}});
    org.on("APP_Get_Athlete_PhotoStatus", fake::Answer::rows(R"([{"photostatus":""}])", 1));
    showAthlete();
    choose("11");
    dialogs->nextAnswer(7); // No
    form->btnPhotoDeleteClick(form->btnPhotoDelete);
    EXPECT_TRUE(deletions().empty());
    EXPECT_TRUE(photoShown());

    // The user agrees but the server refuses: the photo must stay on the form, since it is still
    // stored.
    org.on("Interface_Athlete_Info_Function", "photodelete", fake::Answer::error(-3, "无权删除"));
    dialogs->nextAnswer(6);
    form->mImageDeleteClick(form->mImageDelete);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "无权删除");
    EXPECT_TRUE(photoShown());

    org.on("Interface_Athlete_Info_Function", "photodelete", fake::Answer::rows("[]"));
    // Drops the refused deletion from the record, so that the count of one and the order of
    // functions describe the next click alone.
    org.clear();
    dialogs->nextAnswer(6);
    form->btnPhotoDeleteClick(form->btnPhotoDelete);
    ASSERT_EQ(deletions().size(), 1u);
    EXPECT_EQ(member(deletions()[0], "phototype"), "11");
    EXPECT_EQ(member(deletions()[0], "athleteid"), "A1");
    // The function password is read again first, and the status after.
    EXPECT_EQ(functionsOf(org), QStringList({"APP_Open_Sql", "Interface_Athlete_Info_Function",
                                             "APP_Get_Athlete_PhotoStatus"}));
    EXPECT_FALSE(photoShown());
    EXPECT_TRUE(form->btnPhotoTake->isEnabled());
    EXPECT_TRUE(form->btnPhotoDelete->isHidden());
    EXPECT_EQ(form->lbPhotoStatus->text(), "尚未录入图片资料");
    ASSERT_GT(dialogs->shown().size(), 0);
    EXPECT_EQ(dialogs->shown().at(0).text,
              "继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");

    showAthlete(R"({"enabletake":"0","enabletakeaddon":"1"})"); // kind 11 needs the take right
    // Kind, selection and picture are set by hand so that a photo appears to be shown, which
    // leaves the missing right as the ground for refusal.
    form->ShownPictureKind = 1;
    form->cmbPhotoTitles->setCurrentIndex(0);
    form->imgPhoto->setPixmap(QPixmap::fromImage(QImage(8, 8, QImage::Format_RGB32)));
    form->mImageDeleteClick(form->mImageDelete);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "该图片现阶段不允许删除！");
    // Still the one accepted deletion, so the refused attempt sent nothing.
    EXPECT_EQ(deletions().size(), 1u);
}

TEST_F(CapturePhotos, PictureMenuOffersWhatThePageAllows) {
    servePhotos({{"11", base64Of(pictureBytes({30, 40}))}});
    showAthlete();
    form->imgPhotoDblClick(form->imgPhoto); // nothing chosen, nothing shown
    EXPECT_EQ(form->LastCaptureMenu, nullptr);
    choose("11");
    form->imgPhotoMouseMove(form->imgPhoto, 12.7, 30.2);
    // The menu opens on the right button here and on a double click below. The position is cut to
    // whole pixels: 12.7 becomes 12, not 13.
    form->imgPhotoMouseDown(form->imgPhoto, Qt::RightButton, 12.7, 30.2);
    EXPECT_EQ(form->LastCaptureMenu, form->pmImageFunc);
    EXPECT_EQ(form->PhotoMouseX, 12);
    EXPECT_TRUE(form->mImageDelete->isVisible() && form->mImageDelete->isEnabled());
    EXPECT_TRUE(form->mFingerDelete->isVisible());
    EXPECT_FALSE(form->mFingerDelete->isEnabled()); // a photo is shown, not a fingerprint
    EXPECT_TRUE(form->mImageView->isVisible() && form->mFingerType->isVisible());

    // The items are worked out each time the menu opens, so changing the access takes effect on
    // the next double click.
    form->PageAccess = 4;
    form->imgPhotoDblClick(form->imgPhoto);
    EXPECT_FALSE(form->mImageDelete->isVisible());
    EXPECT_FALSE(form->mFingerDelete->isVisible());
}

TEST_F(CapturePhotos, EnlargedViewSizesZoomsTurnsAndCloses) {
    servePhotos({{"11", base64Of(pictureBytes({4000, 3000}))}});
    showAthlete();
    choose("11");
    form->mImageViewClick(form->mImageView);
    EXPECT_FALSE(form->plBigImage->isHidden());
    EXPECT_EQ(form->plBigImage->pos(), QPoint(80, 20));
    // The view opens at a quarter of 4000 by 3000, while the picture behind it keeps its full
    // size.
    EXPECT_EQ(form->plImageView->size(), QSize(1000, 750));
    EXPECT_EQ(form->ImageBig->picture().size(), QSize(4000, 3000));

    form->btnZoomUpClick(form->btnZoomUp);
    // One step adds five per cent and drops the fraction: 1000 becomes 1050, and 750 becomes 787
    // from 787.5.
    EXPECT_EQ(form->plImageView->size(), QSize(1050, 787));
    // Far more steps than needed to reach the lower limit, which holds for width and height
    // separately and so ends in a square.
    for (int i = 0; i < 200; ++i)
        form->btnZoomDownClick(form->btnZoomDown);
    EXPECT_EQ(form->plImageView->size(), QSize(16, 16)); // never smaller than this

    form->btnTurnRightClick(form->btnTurnRight);
    form->btnTurnRightClick(form->btnTurnRight); // the angle is absolute
    EXPECT_EQ(form->BigImageAngle, 90);
    // A quarter turn swaps the sides. Two added turns would have given 180 degrees and 4000 by
    // 3000 again.
    EXPECT_EQ(form->ImageBig->picture().size(), QSize(3000, 4000));
    form->btnTurnLeftClick(form->btnTurnLeft);
    // Left sets -90 directly; counted from the previous 90 it would have been 0.
    EXPECT_EQ(form->BigImageAngle, -90);

    choose("11"); // choosing a kind closes the view
    EXPECT_TRUE(form->plBigImage->isHidden());
    EXPECT_TRUE(form->ImageBig->picture().isNull());
    EXPECT_EQ(form->BigImageAngle, 0);

    servePhotos({{"11", base64Of(pictureBytes({800, 500}))}});
    choose("11");
    form->mImageViewClick(form->mImageView);
    // This smaller picture gets a fixed view of 700 by 600 instead of a fraction of its own size.
    EXPECT_EQ(form->plImageView->size(), QSize(700, 600));
    form->btnCloseBigImageClick(form->btnCloseBigImage);
    EXPECT_TRUE(form->plBigImage->isHidden());
}

} // namespace
