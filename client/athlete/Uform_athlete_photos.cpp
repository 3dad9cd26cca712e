// The picture area of the detail tab: the photo of the chosen kind, its status, taking a new one
// through the camera frame, deleting it, the picture menu and the enlarged view.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "AthleteCaptureRequests.h"
#include "AthletePictureRules.h"
#include "ChosenRecord.h"
#include "CropGeometry.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "Frame_imageprocess.h"
#include "Idcardfmx.h"
#include "PictureView.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

using namespace athleteform;

namespace {

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

const QString DeletePhotoQuestion = QStringLiteral(
    "继续操作将删除该图片资料！\r\r图片删除以后不可恢复，请谨慎操作！\r\r是否继续删除？");
const QString BrokenPicture = QStringLiteral("服务器上的图片无法显示，图片资料可能已损坏！");

} // namespace

// ---- Building: the enlarged view inside plBigImage.

void TFrmAthlete::buildBigImageView() {
    // A floating panel over the detail: its border sets it apart from the fields below.
    plBigImage->setAttribute(Qt::WA_StyledBackground, true);
    plBigImage->setStyleSheet(QStringLiteral("#plBigImage { border: 1px solid #7f8c99; }"));
    auto *column = new QVBoxLayout(plBigImage);
    column->setContentsMargins(4, 4, 4, 4);
    auto *tools = new QHBoxLayout;
    column->addLayout(tools);
    auto toolButton = [this, tools](const char *name, const char *caption) {
        QPushButton *b = build::buttonInto(plBigImage, tools, name, caption);
        b->setToolTip(b->text());
        return b;
    };
    btnTurnLeft = toolButton("btnTurnLeft", "向左旋转");
    btnTurnRight = toolButton("btnTurnRight", "向右旋转");
    btnZoomUp = toolButton("btnZoomUp", "放大显示");
    btnZoomDown = toolButton("btnZoomDown", "缩小显示");
    tools->addStretch(1);
    btnCloseBigImage = toolButton("btnCloseBigImage", "关闭");
    auto *scroll = new QScrollArea(plBigImage);
    scroll->setObjectName(QStringLiteral("sbImageView"));
    scroll->setAlignment(Qt::AlignCenter);
    plImageView = build::panel(nullptr, "plImageView");
    auto *view = new QVBoxLayout(plImageView);
    view->setContentsMargins(0, 0, 0, 0);
    ImageBig = new TPictureView(plImageView);
    ImageBig->setObjectName(QStringLiteral("ImageBig"));
    ImageBig->setAccessibleName(QStringLiteral("放大查看"));
    view->addWidget(ImageBig);
    scroll->setWidget(plImageView);
    column->addWidget(scroll, 1);
}

// ---- Choosing a photo kind and the photo status.

int TFrmAthlete::chosenPhotoKind() const {
    return PhotoTitleIDs.value(cmbPhotoTitles->currentIndex()).toInt();
}

// The buttons after a photo of the kind was (or was not) found: with a photo shown it can be
// deleted on a changing page, without one it can be taken; bone-age photos are never taken here.
void TFrmAthlete::showPhotoButtons(int kind, bool shown) {
    const bool takeVisible = !btnPhotoTake->isHidden();
    btnPhotoTake->setEnabled(takeVisible && !shown && kind != BoneAgePhotoKind);
    btnPhotoDelete->setVisible(takeVisible && shown && PageAccess == 3 && kind != BoneAgePhotoKind);
}

void TFrmAthlete::cmbPhotoTitlesChange(QObject *) {
    if (cmbPhotoTitles->currentIndex() < 0)
        return;
    if (CurAthleteID.isEmpty()) {
        inform(QStringLiteral("请先保存资料或选择运动员！"));
        return;
    }
    closeBigImage();
    const int kind = chosenPhotoKind();
    const int result = m_dm.LoadAthletePhoto(CurAthleteID, kind, imgPhoto);
    // Another athlete's photo is not shown: printed on a card or taken over, it would be his.
    if (const QString why = kit::listFailure(m_dm, m_dm.GetResultRows(),
                                             {{QStringLiteral("athleteid"), CurAthleteID}});
        result == 0 && !why.isEmpty()) {
        imgPhoto->clear();
        btnPhotoTake->setEnabled(false);
        btnPhotoDelete->hide();
        ShownPictureKind = 0;
        return inform(why);
    }
    showPhotoButtons(kind, result == 0);
    ShownPictureKind = result == 0 ? 1 : 0;
    if (result == TDMDevices::NotAPicture)
        inform(BrokenPicture);
}

void TFrmAthlete::RefreshPhotoStatus(const QString &athleteId) {
    const auto answer = m_dm.CallApp(QStringLiteral("APP_Get_Athlete_PhotoStatus"),
                                     m_dm.OrgID + QLatin1Char('/') + athleteId);
    if (!answer) {
        inform(m_dm.GetLastErrorText());
        return;
    }
    const QString status = m_dm.GetResultText(answer, 0, QStringLiteral("photostatus"));
    lbPhotoStatus->setText(status.isEmpty() ? QStringLiteral("尚未录入图片资料") : status);
}

// ---- Taking and deleting a photo.

void TFrmAthlete::btnPhotoTakeClick(QObject *) {
    if (!imgPhoto->pixmap().isNull()) {
        inform(QStringLiteral("需要先删除原有图片才能录入！"));
        return;
    }
    const int index = cmbPhotoTitles->currentIndex();
    if (index < 0) {
        inform(QStringLiteral("请选择图片类别！"));
        return;
    }
    const int kind = chosenPhotoKind();
    if (!photoKindChangeable(kind, CanTakePhoto, CanTakeAddon)) {
        inform(QStringLiteral("该图片现阶段不允许登记！"));
        return;
    }
    imgPhoto->clear();
    frrmImage1->OpenCaptureEx(QStringLiteral("APP_Upload_Athlete_Photo"),
                              photoUploadParams(login(), CurAthleteID, kind), true,
                              PhotoTitleWidths.value(index).toInt(),
                              PhotoTitleHeights.value(index).toInt(), 1, imgPhoto, plPhoto);
    frrmImage1->SetUploadTarget(21, kind, CurAthleteID, 0, true);
    LayoutFormResize();
    plPhoto->move((LayoutForm->width() - plPhoto->width()) / 2,
                  std::max(0, (LayoutForm->height() - plPhoto->height()) / 2));
    plPhoto->show();
    plPhoto->raise();
}

void TFrmAthlete::OnPhotoSaved(const QString &athleteId, int photoKind) {
    RefreshPhotoStatus(athleteId);
    ShownPictureKind = 1;
    // The new photo shows as one loaded from the server: it can be deleted, not taken again.
    showPhotoButtons(photoKind, true);
}

void TFrmAthlete::btnPhotoDeleteClick(QObject *sender) {
    mImageDeleteClick(sender);
}

void TFrmAthlete::mImageDeleteClick(QObject *) {
    if ((imgPhoto->pixmap().isNull() && ShownPictureKind != 2) || ShownPictureKind == 0)
        return;
    if (cmbPhotoTitles->currentIndex() < 0 && cmbFingers->currentIndex() < 0) {
        inform(QStringLiteral("请选择图片类别！"));
        return;
    }
    if (ShownPictureKind == 2)
        deleteShownFinger();
    else
        deleteShownPhoto();
}

void TFrmAthlete::deleteShownPhoto() {
    const int kind = chosenPhotoKind();
    if (!btnPhotoTake->isHidden() && !photoKindChangeable(kind, CanTakePhoto, CanTakeAddon)) {
        inform(QStringLiteral("该图片现阶段不允许删除！"));
        return;
    }
    if (m_dm.ConfirmYesNo(DeletePhotoQuestion) != 6)
        return;
    m_dm.RefreshFunctionPass();
    const JsonValue body = photoDeleteBody(login(), CurAthleteID, kind);
    if (!m_dm.CallInterface(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &body)) {
        inform(m_dm.GetLastErrorText());
        return;
    }
    imgPhoto->clear();
    showPhotoButtons(kind, false);
    RefreshPhotoStatus(CurAthleteID);
}

// ---- The picture menu.

void TFrmAthlete::imgPhotoDblClick(QObject *) {
    if ((imgPhoto->pixmap().isNull() && ShownPictureKind == 1) || ShownPictureKind == 0)
        return;
    if (cmbPhotoTitles->currentIndex() < 0 && cmbFingers->currentIndex() < 0) {
        inform(QStringLiteral("请选择图片类别！"));
        return;
    }
    const PictureMenuItems enabled =
        pictureMenuEnabled(ShownPictureKind, !btnPhotoTake->isHidden(), CanTakeFinger);
    mImageDelete->setEnabled(enabled.imageDelete);
    mFingerDelete->setEnabled(enabled.fingerDelete);
    pmImageFuncPopup(pmImageFunc);
    popupCaptureMenu(pmImageFunc, imgPhoto, QPoint(PhotoMouseX, PhotoMouseY));
}

void TFrmAthlete::imgPhotoMouseDown(QObject *sender, Qt::MouseButton button, double x, double y) {
    imgPhotoMouseMove(sender, x, y);
    if (button == Qt::RightButton)
        imgPhotoDblClick(sender);
}

void TFrmAthlete::imgPhotoMouseMove(QObject *, double x, double y) {
    PhotoMouseX = int(x); // truncated toward zero
    PhotoMouseY = int(y);
}

void TFrmAthlete::pmImageFuncPopup(QObject *) {
    const PictureMenuItems shown = pictureMenuVisible(PageUserKind, m_dm.UserPower, PageAccess,
                                                      !btnPhotoTake->isHidden(), CanTakeFinger);
    mImageDelete->setVisible(shown.imageDelete);
    mFingerDelete->setVisible(shown.fingerDelete);
}

void TFrmAthlete::popupCaptureMenu(QMenu *menu, QWidget *over, QPoint at) {
    LastCaptureMenu = menu;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        menu->popup(over->mapToGlobal(at));
}

// ---- The enlarged view.

void TFrmAthlete::mImageViewClick(QObject *) {
    const QPixmap picture = imgPhoto->pixmap();
    if (picture.width() == 0 || picture.height() == 0)
        return;
    if (plBigImage->isHidden()) {
        // Over the detail, below the form's top, as large as the tab allows.
        plBigImage->setGeometry(80, 20, std::max(320, tbEntry->width() - 100),
                                std::max(240, tbEntry->height() - 40));
        plBigImage->show();
        plBigImage->raise();
    }
    plImageView->resize(enlargedViewSize(picture.size()));
    BigImagePicture = picture.toImage();
    showBigImage();
}

void TFrmAthlete::showBigImage() {
    ImageBig->setPicture(BigImageAngle == 0
                             ? BigImagePicture
                             : BigImagePicture.transformed(QTransform().rotate(BigImageAngle)));
}

void TFrmAthlete::closeBigImage() {
    if (plBigImage->isHidden())
        return;
    plBigImage->hide();
    BigImagePicture = QImage();
    ImageBig->clearPicture();
    BigImageAngle = 0;
}

void TFrmAthlete::btnCloseBigImageClick(QObject *) {
    closeBigImage();
}

// The angles are absolute: a second press in the same direction changes nothing.
void TFrmAthlete::btnTurnLeftClick(QObject *) {
    BigImageAngle = -90;
    showBigImage();
}

void TFrmAthlete::btnTurnRightClick(QObject *) {
    BigImageAngle = 90;
    showBigImage();
}

void TFrmAthlete::btnZoomUpClick(QObject *) {
    plImageView->resize(crop::zoomed(plImageView->size(), 1.05));
}

void TFrmAthlete::btnZoomDownClick(QObject *) {
    plImageView->resize(crop::zoomed(plImageView->size(), 0.95));
}

void TFrmAthlete::chkAutoShowPhotoChange(QObject *) {
    m_dm.AutoShowPhoto = chkAutoShowPhoto->isChecked();
}

// ---- Wiring of the picture area, the fingerprint box and the card controls.

void TFrmAthlete::connectCaptureHandlers() {
    using Handler = void (TFrmAthlete::*)(QObject *);
    auto trigger = [this](QAction *item, Handler handler) {
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    };
    auto click = [this](QAbstractButton *button, Handler handler) {
        views::onUserClick(button, this, [this, button, handler] { (this->*handler)(button); });
    };
    imgPhoto->setMouseTracking(true);
    bind::onDoubleClick(imgPhoto, [this] { imgPhotoDblClick(imgPhoto); });
    bind::onEvent(imgPhoto, QEvent::MouseButtonPress, [this](QEvent *event) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        imgPhotoMouseDown(imgPhoto, mouse->button(), mouse->position().x(), mouse->position().y());
    });
    bind::onEvent(imgPhoto, QEvent::MouseMove, [this](QEvent *event) {
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        imgPhotoMouseMove(imgPhoto, at.x(), at.y());
    });
    trigger(mImageView, &TFrmAthlete::mImageViewClick);
    trigger(mImageDelete, &TFrmAthlete::mImageDeleteClick);
    trigger(mFingerDelete, &TFrmAthlete::mImageDeleteClick);
    trigger(mFingerType, &TFrmAthlete::mFingerTypeClick);
    for (const auto &[button, handler] :
         {std::pair{btnCloseBigImage, &TFrmAthlete::btnCloseBigImageClick},
          {btnTurnLeft, &TFrmAthlete::btnTurnLeftClick},
          {btnTurnRight, &TFrmAthlete::btnTurnRightClick},
          {btnZoomUp, &TFrmAthlete::btnZoomUpClick},
          {btnZoomDown, &TFrmAthlete::btnZoomDownClick}})
        click(button, handler);
    click(chkAutoShowPhoto, &TFrmAthlete::chkAutoShowPhotoChange);
    views::onUserPick(cmbFingers, this, [this](int) { cmbFingersChange(cmbFingers); });

    myIDCardFrame->Image2->setCursor(Qt::PointingHandCursor); // its menu opens on a double click
    connect(myIDCardFrame->Image2, &TCardPicture::doubleClicked, this,
            [this] { myIDCardFrameImage2DblClick(myIDCardFrame->Image2); });
    connect(myIDCardFrame->Image2, &TCardPicture::mouseMoved, this, [this](const QPoint &at) {
        myIDCardFrameImage2MouseMove(myIDCardFrame->Image2, at.x(), at.y());
    });
    trigger(mDeleteIDCard, &TFrmAthlete::mDeleteIDCardClick);
    trigger(mSyncIDCardName, &TFrmAthlete::mSyncIDCardNameClick);
    trigger(mSyncIDCardGender, &TFrmAthlete::mSyncIDCardGenderClick);
    connect(edtSchoolCardNo, &QLineEdit::returnPressed, this,
            [this] { edtSchoolCardNoKeyUp(edtSchoolCardNo, Qt::Key_Return); });
}
