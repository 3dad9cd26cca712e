// The capture functions tried as a new user would, against the built devserver and the
// project's fixtures: the demo administrator replaces an athlete's photo by an imported and
// cropped picture and sees it again after reloading, and a card on the simulated reader
// registers a new athlete; the sports school's administrator registers the demo cards, of which
// the second is another unit's athlete. With ATHLETE_SCREENSHOTS set to a folder, the pages are
// saved there.

#include "AthleteDemoFixture.h"
#include "Frame_imageprocess.h"
#include "Idcardfmx.h"
#include "TwoLineList.h"
#include "Uform_athlete.h"
#include "platform/Dialogs.h"
#include "platform/IdCardSimulator.h"
#include "platform/Timers.h"
#include "platform/media/SoundPlayer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CaptureDemoRoad : public athletetest::AthleteDemo {
protected:
    void SetUp() override {
        AthleteDemo::SetUp();
        if (HasFatalFailure())
            return;
        logIn("10001", 22, 2, ""); // the demo administrator
        open(3, -3, false);
        form->cmbUnit->setCurrentIndex(form->cmbUnit->findText(QStringLiteral("第一中学")));
        form->cmbUnitClosePopup(form->cmbUnit);
    }
    void choosePhotoKind(const QString &title) {
        form->cmbPhotoTitles->setCurrentIndex(form->cmbPhotoTitles->findText(title));
        form->cmbPhotoTitlesChange(form->cmbPhotoTitles);
    }

    platform::ManualTimers timers; // before the form, whose card frame makes its timers
    platform::RecordingSoundPlayer sounds;
};

TEST_F(CaptureDemoRoad, AdministratorReplacesAPhotoAndSeesItAfterReloading) {
    form->btnQueryClick(form->btnQuery);
    const int row = rowOf(QStringLiteral("A10001"));
    ASSERT_GE(row, 0) << dialogs.messages().join('|').toStdString();
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row));
    ASSERT_EQ(form->edtName_Athlete->text(), QStringLiteral("张小明"));
    // His linked card is on view with its photo, as the server keeps it.
    EXPECT_EQ(form->myIDCardFrame->lbID->text(), QStringLiteral("110101201003150011"));
    EXPECT_FALSE(form->myIDCardFrame->ImageID->pixmap().isNull());
    choosePhotoKind(QStringLiteral("证件照"));
    ASSERT_FALSE(form->imgPhoto->pixmap().isNull()); // the demo's portrait
    shoot("capture_photo_shown.png");

    dialogs.nextAnswer(6);
    form->btnPhotoDeleteClick(form->btnPhotoDelete);
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    ASSERT_TRUE(form->btnPhotoTake->isEnabled());

    // A picture file of the user's: a figure on a light ground.
    QTemporaryDir pictures;
    const QString file = pictures.filePath(QStringLiteral("新照片.png"));
    QImage picture(900, 1200, QImage::Format_RGB32);
    picture.fill(QColor(0xf2, 0xf2, 0xea));
    QPainter painter(&picture);
    painter.setBrush(QColor(0x8a, 0x5a, 0x3c));
    painter.drawEllipse(QPoint(450, 480), 220, 280);
    painter.end();
    ASSERT_TRUE(picture.save(file));

    form->btnPhotoTakeClick(form->btnPhotoTake);
    ASSERT_FALSE(form->plPhoto->isHidden());
    dialogs.nextAnswer(file);
    form->frrmImage1->btnImportClick();
    form->frrmImage1->btnSelectionZoomOutClick(); // the user settles the crop frame
    shoot("capture_photo_crop.png");
    form->frrmImage1->btnSaveClick();
    ASSERT_TRUE(form->plPhoto->isHidden()) << dialogs.messages().join('|').toStdString();
    const QSize cropped = form->imgPhoto->pixmap().size();
    ASSERT_FALSE(cropped.isEmpty());
    EXPECT_EQ(form->lbPhotoStatus->text(), QStringLiteral("已录入图片资料"));

    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row)); // reload
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    choosePhotoKind(QStringLiteral("证件照"));
    EXPECT_EQ(form->imgPhoto->pixmap().size(), cropped);
    EXPECT_EQ(form->ShownPictureKind, 1);
    EXPECT_FALSE(form->btnPhotoDelete->isHidden());
    shoot("capture_photo_reloaded.png");
    form->mImageViewClick(form->mImageView);
    shoot("capture_photo_enlarged.png");
    EXPECT_TRUE(dialogs.messages().size() == 1) << dialogs.messages().join('|').toStdString();
}

TEST_F(CaptureDemoRoad, SimulatedCardRegistersANewAthlete) {
    QTemporaryDir cards;
    for (const char *name : {"0001.txt", "0001.jpg"})
        QFile::copy(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/cards/") + name,
                    QDir(cards.path()).filePath(QString::fromLatin1(name)));
    platform::IdCardSimulator reader(cards.path());
    platform::IdCardReader *previous = platform::IdCardReader::install(&reader);
    ASSERT_FALSE(form->btnStartIDCard->isHidden());
    form->cmbSport->setCurrentIndex(form->cmbSport->findText(QStringLiteral("田径")));
    form->btnStartIDCardClick(form->btnStartIDCard);
    ASSERT_TRUE(form->myIDCardFrame->IsReading()) << dialogs.messages().join('|').toStdString();
    timers.advance(3000);

    ASSERT_GE(form->ListAthletes->count(), 1) << dialogs.messages().join('|').toStdString();
    TTwoLineListItem *added = form->ListAthletes->Row(form->ListAthletes->count() - 1);
    EXPECT_TRUE(added->text().startsWith(QStringLiteral("张小明\t\t新添加")));
    const QString id = added->DataValue(QStringLiteral("athleteid"));
    EXPECT_TRUE(id.startsWith(QStringLiteral("A9000")));
    EXPECT_EQ(form->CurAthleteID, id);
    EXPECT_EQ(form->edtName_Athlete->text(), QStringLiteral("张小明"));
    EXPECT_EQ(form->edtIDCard_Athlete->text(), QStringLiteral("110101201005120019"));
    shoot("capture_card_registered.png");
    form->myIDCardFrame->StopAndReset();

    // The card stays with him: shown again when he is chosen later.
    form->ListAthletesItemClick(form->ListAthletes, added);
    EXPECT_EQ(form->myIDCardFrame->GetCardName(), QStringLiteral("张小明"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    platform::IdCardReader::install(previous);
}

// As 13800138031 the two demo cards go on the reader: the first registers a new athlete of the
// school, the second is 第一中学's 李小红, whom the server refuses to register again. The list's
// heading counts its rows, and 钱思远's stored card shows again once the reader stops.
class SchoolCardRoad : public athletetest::AthleteDemo {
protected:
    void SetUp() override {
        AthleteDemo::SetUp();
        if (HasFatalFailure())
            return;
        openSchoolAthletes(1);
    }

    platform::ManualTimers timers;
    platform::RecordingSoundPlayer sounds;
};

TEST_F(SchoolCardRoad, TheListCountsItsRowsAndAStoredCardShowsOnceReadingStops) {
    ASSERT_EQ(form->ListAthletes->count(), 2) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(form->lbAthleteCounts->text(), QStringLiteral("共有：2 人"));
    platform::IdCardSimulator reader(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/cards"));
    platform::IdCardReader *previous = platform::IdCardReader::install(&reader);
    form->btnStartIDCardClick(form->btnStartIDCard);
    ASSERT_TRUE(form->myIDCardFrame->IsReading()) << dialogs.messages().join('|').toStdString();
    timers.advance(12000);

    ASSERT_EQ(form->ListAthletes->count(), 3) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(form->lbAthleteCounts->text(), QStringLiteral("共有：3 人"));
    EXPECT_TRUE(form->ListAthletes->Row(2)->text().startsWith(QStringLiteral("张小明\t\t新添加")));
    const QString refusal = dialogs.messages().join('|');
    EXPECT_TRUE(refusal.contains(QStringLiteral("凭身份证登记注册资料操作失败")) &&
                refusal.contains(QStringLiteral("登记单位：第一中学")))
        << refusal.toStdString();
    shoot("school_cards_read.png");

    // 钱思远, chosen while the reader is on, has his card back once it stops.
    const int row = rowOf(QStringLiteral("A10011"));
    ASSERT_GE(row, 0);
    form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row));
    EXPECT_TRUE(form->myIDCardFrame->lbID->text().isEmpty());
    form->myIDCardFrame->btnCloseClick();
    EXPECT_EQ(form->myIDCardFrame->lbID->text(), QStringLiteral("110103200901100030"));
    EXPECT_EQ(form->myIDCardFrame->lbName->text(), QStringLiteral("钱思远"));
    shoot("school_card_stored.png");

    // The new athlete is the school's: a new query lists him with the others.
    form->btnQueryClick(form->btnQuery);
    EXPECT_EQ(form->ListAthletes->count(), 3);
    EXPECT_EQ(form->lbAthleteCounts->text(), QStringLiteral("共有：3 人"));
    platform::IdCardReader::install(previous);
}

} // namespace
