// The training and research tabs: one course over either tab's controls, with one picture per
// record taken through the page's camera frame.
#include "Uform_staff_tabs.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "Frame_imageprocess.h"
#include "NullableDateEdit.h"
#include "RotatedImage.h"
#include "StaffPhotoRequests.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace staffpage;

namespace {

bool holdsPicture(const QLabel *image) {
    const QPixmap picture = image->pixmap();
    return picture.width() >= 1 && picture.height() >= 1;
}

// Why a record's picture could not be read: the request failed, its answer held no row at all,
// or its row names another person or record (`asked`). A stored text that is no picture, and
// no picture, are read.
QString pictureFailure(const TDM &dm, int loaded, const kit::AskedIds &asked) {
    if (loaded < 0 && loaded != TDMDevices::NotAPicture)
        return kit::rowsFailure(dm, nullptr);
    return loaded == TDMDevices::NoPicture || loaded == 0
               ? kit::listFailure(dm, dm.GetResultRows(), asked)
               : QString();
}

} // namespace

QString &TFrmStaff::pictureTabId(RecordTab &tab) {
    return tab.spec.kind == RecordTabKind::Training ? CurTrainingID : CurPublishID;
}

int &TFrmStaff::pictureTabCount(RecordTab &tab) {
    return tab.spec.kind == RecordTabKind::Training ? TrainingCount : PublishCount;
}

void TFrmStaff::openPictureTab(RecordTab &tab) {
    if (CurStaffID.isEmpty())
        return;
    TabStaffInfo->setCurrentWidget(tab.page);
    setTabTitle(tab, TitleState::Opening, 0);
    resetPictureTab(tab);
    loadPictureList(tab, CurStaffID);
}

void TFrmStaff::resetPictureTab(RecordTab &tab) {
    for (QPushButton *b : {tab.save, tab.add, tab.remove, tab.addPic, tab.delPic})
        b->setVisible(RecordModifiable);
    tab.add->setEnabled(true);
    for (QPushButton *b : {tab.delPic, tab.addPic, tab.save, tab.remove})
        b->setEnabled(false);
    clearTabFields(tab);
    pictureTabId(tab).clear();
    tab.image->clear();
    tab.entry->setEnabled(false);
}

void TFrmStaff::loadPictureList(RecordTab &tab, const QString &staffId) {
    if (staffId.isEmpty())
        return;
    tab.image->clear();
    int &count = pictureTabCount(tab);
    count = 0;
    const std::optional<int> loaded = loadTabList(tab, staffId);
    count = loaded.value_or(0);
    setTabTitle(tab, loaded ? TitleState::Loaded : TitleState::Failed, count);
}

void TFrmStaff::showPictureRecord(RecordTab &tab, QListWidgetItem *item) {
    if (!item)
        return;
    resetPictureTab(tab);
    if (!tab.remove->isHidden())
        tab.remove->setEnabled(true);
    QString &id = pictureTabId(tab);
    id = static_cast<TTwoLineListItem *>(item)->DataValue(tab.spec.idKey);
    showTabItem(tab, item);
    const int loaded = m_dm.LoadStaffPhoto(CurStaffID, tab.image, tab.spec.photoType, id);
    // A picture that could not be read is neither taken over nor removed: both buttons stay off.
    // Another record's is not shown either.
    if (const QString failure = pictureFailure(
            m_dm, loaded,
            {{QStringLiteral("staffid"), CurStaffID}, {QStringLiteral("photoid"), id}});
        !failure.isEmpty()) {
        tab.image->clear();
        return platform::Dialogs::instance().information(failure);
    }
    if (!tab.addPic->isHidden()) {
        // An answer without a picture leaves room for one.
        const bool shown = loaded == 0 && holdsPicture(tab.image);
        tab.addPic->setEnabled(!shown);
        tab.delPic->setEnabled(shown);
    }
}

void TFrmStaff::startPictureRecord(RecordTab &tab) {
    tab.save->setEnabled(false);
    tab.remove->setEnabled(false);
    clearTabFields(tab);
    pictureTabId(tab).clear();
    tab.entry->setEnabled(true);
    if (tab.spec.kind == RecordTabKind::Training) {
        static_cast<TNullableDateEdit *>(tab.field(QStringLiteral("startdate")))
            ->edit()
            ->setFocus();
        tab.add->setEnabled(false);
    }
    tab.image->clear();
    tab.addPic->setEnabled(false);
    tab.delPic->setEnabled(false);
    keepTabAtRest(tab);
}

void TFrmStaff::savePictureRecord(RecordTab &tab) {
    if (!pictureTabId(tab).isEmpty() || !tabFieldsComplete(tab))
        return;
    if (!saveTabRecord(tab, QString()))
        return;
    tab.save->setEnabled(false);
    loadPictureList(tab, CurStaffID);
}

void TFrmStaff::deletePictureRecord(RecordTab &tab) {
    const QString id = pictureTabId(tab);
    if (CurStaffID.isEmpty() || id.isEmpty() || !deleteTabRecord(tab, id))
        return;
    int &count = pictureTabCount(tab);
    if (removeTabLine(tab, id))
        --count;
    setTabTitle(tab, TitleState::Loaded, count);
    resetPictureTab(tab); // nothing may target the deleted record any more
}

void TFrmStaff::addRecordPicture(RecordTab &tab) {
    if (holdsPicture(tab.image)) {
        platform::Dialogs::instance().information(QStringLiteral("需要先删除原有图片才能录入！"));
        return;
    }
    const QString id = pictureTabId(tab);
    const int type = tab.spec.photoType;
    tab.image->clear();
    frrmImage1->OpenCapture(PhotoUploadFunction,
                            recordPictureParams(m_dm.OrgID, CurStaffID, type, id), true, 640, 480,
                            tab.image, plPhoto);
    frrmImage1->SetUploadTarget(CurUserKind, type, CurStaffID, id.toInt(), true);
    const QWidget *host = plPhoto->parentWidget();
    plPhoto->move(std::max(0, (host->width() - plPhoto->width()) / 2),
                  std::max(0, (host->height() - plPhoto->height()) / 2));
    plPhoto->raise();
    plPhoto->show();
}

void TFrmStaff::viewRecordPicture(RecordTab &tab) {
    showEnlarged(tab.image->pixmap());
}

void TFrmStaff::clearRecordPicture(RecordTab &tab) {
    if (!holdsPicture(tab.image))
        return;
    if (m_dm.ConfirmYesNo(PhotoDeleteQuestion) != platform::Dialogs::Yes)
        return;
    const JsonValue body =
        recordPictureDeleteBody(session(), CurStaffID, tab.spec.photoType, pictureTabId(tab));
    if (!m_dm.CallInterfaceEx(CoachFunction, {}, &body, false)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    tab.image->clear();
    if (!tab.addPic->isHidden()) {
        tab.addPic->setEnabled(true);
        tab.delPic->setEnabled(false);
    }
}

// After a record's picture was uploaded: it can be cleared, not added again.
void TFrmStaff::recordPictureSaved(int photoType) {
    RecordTab &tab = photoType == trainingTab().photoType ? *m_trainingTab : *m_publishTab;
    tab.addPic->setEnabled(false);
    tab.delPic->setEnabled(true);
}

// ---- The handlers of the two tabs ----

void TFrmStaff::mTrainingClick() {
    openPictureTab(*m_trainingTab);
}
void TFrmStaff::mPublishClick() {
    openPictureTab(*m_publishTab);
}
void TFrmStaff::ResetTrainingEntry() {
    resetPictureTab(*m_trainingTab);
}
void TFrmStaff::ResetPublishEntry() {
    resetPictureTab(*m_publishTab);
}
void TFrmStaff::LoadTrainingList(const QString &staffId) {
    loadPictureList(*m_trainingTab, staffId);
}
void TFrmStaff::LoadPublishList(const QString &staffId) {
    loadPictureList(*m_publishTab, staffId);
}
void TFrmStaff::ListTrainingItemClick(QListWidgetItem *item) {
    showPictureRecord(*m_trainingTab, item);
}
void TFrmStaff::ListPublishItemClick(QListWidgetItem *item) {
    showPictureRecord(*m_publishTab, item);
}
void TFrmStaff::btnAdd_TrainingClick() {
    startPictureRecord(*m_trainingTab);
}
void TFrmStaff::btnAdd_PublishClick() {
    startPictureRecord(*m_publishTab);
}
void TFrmStaff::edtName_TrainingExit() {
    if (!edtTrimmed(*m_trainingTab, "trainingclass").isEmpty())
        btnSave_Training->setEnabled(true);
}
void TFrmStaff::edtName_PublishExit() {
    if (!edtTrimmed(*m_publishTab, "content").isEmpty())
        btnSave_Publish->setEnabled(true);
}
void TFrmStaff::btnSave_TrainingClick() {
    savePictureRecord(*m_trainingTab);
}
void TFrmStaff::btnSave_PublishClick() {
    savePictureRecord(*m_publishTab);
}
void TFrmStaff::btnDelete_TrainingClick() {
    deletePictureRecord(*m_trainingTab);
}
void TFrmStaff::btnDelete_PublishClick() {
    deletePictureRecord(*m_publishTab);
}
void TFrmStaff::btnAddPic_TrainingClick() {
    addRecordPicture(*m_trainingTab);
}
void TFrmStaff::btnAddPic_PublishClick() {
    addRecordPicture(*m_publishTab);
}
void TFrmStaff::Image_TrainingDblClick() {
    viewRecordPicture(*m_trainingTab);
}
void TFrmStaff::Image_PublishDblClick() {
    viewRecordPicture(*m_publishTab);
}
void TFrmStaff::btnDelPic_TrainingClick() {
    clearRecordPicture(*m_trainingTab);
}
void TFrmStaff::btnDelPic_PublishClick() {
    clearRecordPicture(*m_publishTab);
}

QString TFrmStaff::edtTrimmed(const RecordTab &tab, const char *key) const {
    return static_cast<QLineEdit *>(tab.field(QLatin1String(key)))->text().trimmed();
}
