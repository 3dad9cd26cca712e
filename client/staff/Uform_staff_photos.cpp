// Staff photos: the picture of the chosen kind, taking one through the camera frame, the photo
// menu with deleting and the enlarged, turnable view, and the status line of a person's pictures.
#include "Uform_staff.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "Frame_imageprocess.h"
#include "RotatedImage.h"
#include "StaffPhotoRequests.h"
#include "StaffRequests.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

using namespace staffpage;

namespace {

void showMessage(const QString &text) {
    platform::Dialogs::instance().information(text);
}

const QString NoKindChosen = QStringLiteral("请选择图片类别！");

} // namespace

void TFrmStaff::bindAccountTools() {
    buildPhotoMenu();
    views::onUserPick(cmbPhotoTitles, this, [this](int) { cmbPhotoTitlesChange(); });
    views::onUserClick(btnPhotoTake, this, [this] { btnPhotoTakeClick(); });
    views::onUserClick(btnCloseBigImage, this, [this] { btnCloseBigImageClick(); });
    views::onUserClick(btnTurnLeft, this, [this] { btnTurnLeftClick(); });
    views::onUserClick(btnTurnRight, this, [this] { btnTurnRightClick(); });
    // Without tracking, Qt reports moves only while a button is held down, and MouseX and MouseY
    // would not follow the pointer.
    imgPhoto->setMouseTracking(true);
    bind::onEvent(imgPhoto, QEvent::MouseMove, [this](QEvent *event) {
        imgPhotoMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
    });
    bind::onEvent(imgPhoto, QEvent::MouseButtonPress, [this](QEvent *event) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        imgPhotoMouseDown(mouse->button(), mouse->position().toPoint());
    });
    bind::onEvent(imgPhoto, QEvent::MouseButtonDblClick, [this](QEvent *event) {
        // The position is stored first because imgPhotoDblClick opens the menu at MouseX and
        // MouseY.
        imgPhotoMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
        imgPhotoDblClick();
    });
    connect(frrmImage1->btnCancel, &QPushButton::clicked, this, [this] { cameraPanelClosed(); });
    // The menu key opens the photo menu for keyboard users; a right click has done so already.
    imgPhoto->setFocusPolicy(Qt::StrongFocus);
    bind::onEvent(imgPhoto, QEvent::ContextMenu, [this](QEvent *event) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() == QContextMenuEvent::Keyboard) {
            // The menu key has no pointer position of its own, so the menu opens at the middle of
            // the picture: at 100, 130 for one of 200 by 260.
            imgPhotoMouseMove(QPoint(imgPhoto->width() / 2, imgPhoto->height() / 2));
            imgPhotoDblClick();
        }
    });
}

void TFrmStaff::buildPhotoMenu() {
    pmImageFunc = new QMenu(this);
    pmImageFunc->setObjectName("pmImageFunc");
    mImageView = pmImageFunc->addAction(QStringLiteral("放大查看"));
    mImageView->setObjectName("mImageView");
    mImageDelete = pmImageFunc->addAction(QStringLiteral("删除图片"));
    mImageDelete->setObjectName("mImageDelete");
    connect(mImageView, &QAction::triggered, this, [this] { mImageViewClick(); });
    connect(mImageDelete, &QAction::triggered, this, [this] { mImageDeleteClick(); });
}

// Returns the position in PhotoTitleIDs, not the id itself. An index without an entry counts as
// nothing chosen, so with three ids an index of 3 gives -1, and any result from 0 up can be used
// as an index.
int TFrmStaff::selectedPhotoKind() const {
    const int index = cmbPhotoTitles->currentIndex();
    return index >= 0 && index < PhotoTitleIDs.size() ? index : -1;
}

bool TFrmStaff::photoShown() const {
    return !imgPhoto->pixmap().isNull();
}

// A failed call leaves the old status text standing; an answer without a status is shown as no
// pictures recorded yet.
void TFrmStaff::LoadPhotoStatus(const QString &staffId) {
    const JsonValue body = photoStatusBody(session(), staffId);
    const auto answer = m_dm.CallInterfaceEx(CoachFunction, {}, &body, false);
    if (!answer) {
        showMessage(m_dm.GetLastErrorText());
        return;
    }
    QString message;
    const QString status = m_dm.GetResultTextEx(answer, 0, QStringLiteral("photostatus"), message);
    lbPhotoStatus->setText(status.isEmpty() ? QStringLiteral("尚未录入图片资料") : status);
}

// The picture of the chosen kind; the person may take one while none is shown.
void TFrmStaff::loadSelectedPhoto() {
    // A kind must be chosen before this is called, since it is used as an index without a check.
    // Both callers here, the change of kind and a failed delete, have made sure of it.
    const int kind = selectedPhotoKind();
    const int result = m_dm.LoadStaffPhoto(CurStaffID, imgPhoto, PhotoTitleIDs[kind].toInt(), {});
    // Another person's photo is not shown as this one's, nor taken for his having one.
    if (const QString why =
            kit::listFailure(m_dm, m_dm.GetResultRows(), {{QStringLiteral("staffid"), CurStaffID}});
        result == 0 && !why.isEmpty()) {
        imgPhoto->clear();
        btnPhotoTake->setEnabled(false);
        return showMessage(why);
    }
    // A result of 0 turns taking off, so an existing picture has to be deleted before a new one is
    // taken. A hidden button means the page does not offer taking, and it is left alone.
    if (!btnPhotoTake->isHidden())
        btnPhotoTake->setEnabled(result != 0);
}

void TFrmStaff::cmbPhotoTitlesChange() {
    if (selectedPhotoKind() < 0)
        return;
    // An open enlarged view still shows the picture of the former kind, so it is closed before the
    // new one is loaded.
    if (!plBigImage->isHidden()) {
        plBigImage->hide();
        ImageBig->clear();
    }
    loadSelectedPhoto();
}

void TFrmStaff::btnPhotoTakeClick() {
    if (photoShown()) {
        showMessage(QStringLiteral("需要先删除原有图片才能录入！"));
        return;
    }
    const int kind = selectedPhotoKind();
    if (kind < 0) {
        showMessage(NoKindChosen);
        return;
    }
    const QString kindId = PhotoTitleIDs[kind];
    // value gives a default where the size lists are shorter than PhotoTitleIDs; only the id list
    // was checked by selectedPhotoKind.
    const int width = cropSide(PhotoTitleWidths.value(kind));
    const int height = cropSide(PhotoTitleHeights.value(kind));
    imgPhoto->clear();
    frrmImage1->OpenCapture(PhotoUploadFunction, photoUploadParams(m_dm.OrgID, CurStaffID, kindId),
                            true, width, height, imgPhoto, plPhoto);
    if (FunctionCode == 10)
        frrmImage1->SetUploadTargetEx(CurUserKind, kindId.toInt(), CurStaffID, 0, true, true);
    else
        frrmImage1->SetUploadTarget(CurUserKind, kindId.toInt(), CurStaffID, 0, true);
    const QWidget *host = plPhoto->parentWidget();
    // The panel is centred in its parent but never placed at a negative position. With a parent
    // 600 wide and a panel 700 wide, (600 - 700) / 2 = -50 becomes 0, so its left edge stays in
    // view.
    plPhoto->move(std::max(0, (host->width() - plPhoto->width()) / 2),
                  std::max(0, (host->height() - plPhoto->height()) / 2));
    plPhoto->raise();
    // This marks the capture as running, so that cameraPanelClosed knows a cancel has to clear the
    // camera's image.
    m_photoTaking = true;
    plPhoto->show();
}

// Cancelled: what the camera showed meanwhile is not the person's picture.
void TFrmStaff::cameraPanelClosed() {
    // Without a running capture, imgPhoto may hold the person's real picture, which a cancel must
    // not remove.
    if (!m_photoTaking)
        return;
    m_photoTaking = false;
    imgPhoto->clear();
}

void TFrmStaff::PhotoSavedCallback(const QString &ownerId, int photoKind) {
    // Once saved, the image shown is the person's own. Resetting the mark keeps a later close of
    // the camera panel from clearing it.
    m_photoTaking = false;
    // Kinds 20 to 22 refresh the status line and 23 and 24 go to the record pages; for any other
    // kind only the mark is reset.
    if (photoKind >= 20 && photoKind <= 22) {
        LoadPhotoStatus(ownerId);
    } else if (photoKind == 23 || photoKind == 24) {
        recordPictureSaved(photoKind); // a training or research record's picture
    }
}

// The position is kept relative to imgPhoto and turned into a screen position only when the menu
// opens.
void TFrmStaff::imgPhotoMouseMove(const QPoint &position) {
    MouseX = position.x();
    MouseY = position.y();
}

void TFrmStaff::imgPhotoMouseDown(Qt::MouseButton button, const QPoint &position) {
    imgPhotoMouseMove(position);
    if (button == Qt::RightButton)
        imgPhotoDblClick();
}

void TFrmStaff::imgPhotoDblClick() {
    if (!photoShown())
        return;
    if (selectedPhotoKind() < 0) {
        showMessage(NoKindChosen);
        return;
    }
    // Deleting follows the photo button: where taking is not offered, the menu still allows
    // viewing only. mImageDeleteClick checks the same condition again before it asks.
    mImageDelete->setEnabled(!btnPhotoTake->isHidden());
    pmImageFunc->popup(imgPhoto->mapToGlobal(QPoint(MouseX, MouseY)));
}

void TFrmStaff::mImageDeleteClick() {
    if (btnPhotoTake->isHidden() || !photoShown())
        return;
    const int kind = selectedPhotoKind();
    if (kind < 0) {
        showMessage(NoKindChosen);
        return;
    }
    if (m_dm.ConfirmYesNo(PhotoDeleteQuestion) != platform::Dialogs::Yes)
        return;
    // The picture disappears before the request is sent; if the server refuses, loadSelectedPhoto
    // below brings back what is still stored.
    imgPhoto->clear();
    const JsonValue body = photoDeleteBody(session(), CurStaffID, PhotoTitleIDs[kind]);
    if (!m_dm.CallInterfaceEx(CoachFunction, {}, &body, false)) {
        showMessage(m_dm.GetLastErrorText());
        // The picture may still be on the server: show what it holds.
        loadSelectedPhoto();
        return;
    }
    imgPhoto->clear();
    // With the picture gone the place is free, so a new one may be taken at once, and the status
    // line is fetched again to match.
    btnPhotoTake->setEnabled(true);
    LoadPhotoStatus(CurStaffID);
}

void TFrmStaff::mImageViewClick() {
    showEnlarged(imgPhoto->pixmap());
}

// The enlarged view of a picture; an open view keeps its place and takes the new picture.
void TFrmStaff::showEnlarged(const QPixmap &picture) {
    // An empty picture neither opens the view nor replaces the one in it.
    if (picture.width() < 1 || picture.height() < 1)
        return;
    if (plBigImage->isHidden()) {
        // Within the page, also on a laptop screen.
        const QWidget *host = plBigImage->parentWidget();
        // The 80 and 20 taken off are the offsets the panel is moved to below, so that it ends
        // within its parent.
        const QSize room = host->size() - QSize(80, 20);
        // A parent of 1000 by 600 leaves 920 by 580, so the view becomes 640 by 580. One of 300 by
        // 200 leaves 220 by 180, and the lower limit raises that to 320 by 240, larger than the
        // room.
        plBigImage->resize(QSize(640, 700).boundedTo(room).expandedTo(QSize(320, 240)));
        plBigImage->move(80, 20);
        plBigImage->raise();
        plBigImage->show();
    }
    ImageBig->setPixmap(picture);
}

void TFrmStaff::btnTurnRightClick() {
    // Turning acts on the enlarged view alone; the picture in imgPhoto keeps its direction and
    // nothing is sent to the server from here.
    ImageBig->setRotationAngle(90);
}

void TFrmStaff::btnTurnLeftClick() {
    ImageBig->setRotationAngle(-90);
}

void TFrmStaff::btnCloseBigImageClick() {
    if (plBigImage->isHidden())
        return;
    // The panel is only hidden, not destroyed. showEnlarged finds it hidden next time and sizes
    // and places it anew, so a change of the page's size is taken into account.
    plBigImage->hide();
    ImageBig->clear();
    ImageBig->setRotationAngle(0);
}
