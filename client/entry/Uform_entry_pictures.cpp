// Certificates and photos: the upload through the camera panel, the stored picture in the
// thumbnail, and the enlarged-picture viewer with its turns, zoom and save.
#include "Uform_entry.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "EntryLayout.h"
#include "EntryRequests.h"
#include "EntryTexts.h"
#include "EntryWidgets.h"
#include "Frame_imageprocess.h"
#include "platform/DesktopOpener.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>

using namespace entrypage;

namespace {
constexpr int AthleteStaffType = 21;
} // namespace

void TFrmEntry::btnUploadSchoolCardClick() {
    uploadPicture(SchoolCardPhotoType, 0, 0);
}

// An AthletePhotoType of -1 means there is no photo type to upload under, so the button does
// nothing.
void TFrmEntry::btnUploadPhotoClick() {
    if (AthletePhotoType != -1)
        uploadPicture(AthletePhotoType, 330, 480);
}

// The thumbnail is emptied and handed to the capture frame as the place for the new picture.
// Photos pass a crop size of 330 by 480, certificates pass 0 by 0. The target and the game are set
// before the panel appears.
void TFrmEntry::uploadPicture(int photoType, int cropWidth, int cropHeight) {
    imgShowSchoolCard->clear();
    imgShowSchoolCard->show();
    frrmImage1->OpenCaptureEx(QString(), QString(), true, cropWidth, cropHeight, 0,
                              imgShowSchoolCard, plEntryPhoto);
    frrmImage1->SetUploadTarget(AthleteStaffType, photoType, AthleteID, 0, true);
    frrmImage1->SetGameId(GameID);
    // Centres the panel by halving the room left over: a form 1000 wide and a panel 600 wide give
    // x = 200. A panel larger than the form would give a negative offset, so it starts at 0 and
    // its top left corner stays in view.
    const QSize room = LayoutForm->size() - plEntryPhoto->size();
    plEntryPhoto->move(qMax(0, room.width() / 2), qMax(0, room.height() / 2));
    plEntryPhoto->show();
    plEntryPhoto->raise();
}

void TFrmEntry::btnQuerySchoolCardClick() {
    queryPicture(QStringLiteral("schoolcard"));
}

void TFrmEntry::btnQueryPhotoClick() {
    queryPicture(QStringLiteral("athletephoto"));
}

// Both query buttons come here and differ only in the function title. The thumbnail is emptied
// first, so no refusal or failed call leaves the previous athlete's picture on view.
void TFrmEntry::queryPicture(const QString &functitle) {
    imgShowSchoolCard->clear();
    const auto answer = callEntry(pictureQueryBody(session(), *this, functitle));
    if (!answer)
        return say(m_dm.GetLastErrorText());
    // Another athlete's certificate would be saved under this one's name.
    if (const QString why = kit::listFailure(m_dm, m_dm.GetResultRows(),
                                             {{QStringLiteral("athleteid"), AthleteID}});
        !why.isEmpty())
        return say(why);
    imgShowSchoolCard->show();
    QString message;
    const QString photo = m_dm.GetResultTextEx(answer, 0, QStringLiteral("photo"), message);
    QImage picture;
    // An empty or undecodable photo leaves the thumbnail shown but blank. The zoom button still
    // appears, and imgShowSchoolCardDblClick returns when there is no picture.
    if (!photo.isEmpty() && picture.loadFromData(QByteArray::fromBase64(photo.toLatin1())))
        imgShowSchoolCard->setPixmap(QPixmap::fromImage(picture));
    btnZoomSchoolCard->show();
}

void TFrmEntry::imgShowSchoolCardMouseDown() {
    imgShowSchoolCard->hide();
}

void TFrmEntry::imgShowSchoolCardDblClick() {
    const QPixmap picture = imgShowSchoolCard->pixmap();
    if (picture.width() < 1 || picture.height() < 1)
        return;
    // A viewer that is already open keeps its place and only gets the new picture. On opening, it
    // leaves 80 at each side and 20 above and below: a form of 1000 by 700 gives 840 by 660, and
    // it is never smaller than 400 by 300.
    if (plBigImage->isHidden()) {
        plBigImage->setGeometry(80, 20, qMax(400, LayoutForm->width() - 160),
                                qMax(300, LayoutForm->height() - 40));
        plBigImage->show();
        plBigImage->raise();
    }
    plImageView->resize(bigImageViewSize(picture.size()));
    ImageBig->SetPicture(picture.toImage());
}

void TFrmEntry::btnZoomSchoolCardClick() {
    imgShowSchoolCardDblClick();
}

void TFrmEntry::btnCloseBigImageClick() {
    if (!plBigImage->isHidden())
        closeBigImage();
}

void TFrmEntry::btnTurnLeftClick() {
    ImageBig->SetRotation(-90);
}

void TFrmEntry::btnTurnRightClick() {
    ImageBig->SetRotation(90);
}

void TFrmEntry::btnZoomDownClick() {
    // Each step scales the current size, so down and up do not cancel exactly: 400 becomes 380,
    // and then 399.
    plImageView->resize(plImageView->size() * 0.95);
}

void TFrmEntry::btnZoomUpClick() {
    plImageView->resize(plImageView->size() * 1.05);
}

void TFrmEntry::btnSaveImageClick() {
    const QStringList levels = pictureFolderLevels(m_dm.DocumentsFolder, GameName, SportName);
    // The last level is the folder that takes the file, so any level that cannot be made ends the
    // save before a file is opened.
    for (const QString &folder : levels)
        if (!QDir().mkpath(folder))
            return say(QStringLiteral("建立导出文件存储目录失败！"));
    const QString file = QDir(levels.last()).filePath(pictureFileName(AthleteName, AthleteID));
    // Written under a temporary name: a failed save leaves an earlier picture as it was.
    QSaveFile out(file);
    // The order of the three conditions matters: commit runs only after the whole picture was
    // written, and only commit puts the file under its final name. That is also why the file is
    // opened for the user after this check.
    if (!out.open(QIODevice::WriteOnly) || !ImageBig->Picture().save(&out, "PNG", 100) ||
        !out.commit())
        return say(QStringLiteral("图片保存失败：") + file);
    btnCloseBigImageClick();
    platform::DesktopOpener::instance().openFile(file);
}
