// The personal centre: the refresh of a stale page, the photo and user kinds loaded once per
// login, the school row by the account's kind, the photo frame and the log-out.

#include "Uform_personal.h"
#include "OneAction.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "Frame_imageprocess.h"
#include "PersonalRules.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

TFrmPersonal *FrmPersonal = nullptr;

TFrmPersonal::~TFrmPersonal() {
    if (FrmPersonal == this)
        FrmPersonal = nullptr;
}

void TFrmPersonal::bindEvents() {
    kit::onAction(btnChangePhoto, this, [this] { btnChangePhotoClick(); });
    connect(btnLogOut, &QPushButton::clicked, this, &TFrmPersonal::btnLogOutClick);
    for (QScrollArea *box : {plPersonal1, plPersonalLeft1})
        bind::onEvent(box, QEvent::Resize, [this] { plPersonalResize(); });
    bindSchoolEvents();
    bindPasswordEvents();
}

void TFrmPersonal::InitPersonalPage(QObject *) {
    if (m_dm.PersonalReloadPending)
        ReloadPage();
}

void TFrmPersonal::ReloadPage() {
    THostedForm::ReloadPage();
    edtOrgName->setText(m_dm.OrgName);
    edtOrgKey1->setEditText({});
    if (!UserDataLoaded) {
        loadPhoto();
        loadUserFlags();
        UserDataLoaded = true;
    }
    m_dm.PersonalReloadPending = false;
    unsetCursor();
    btnChangeOrg->setEnabled(false);
    edtOrgKey1->setEnabled(false);
    showSchoolRow();
    ChangePass_Layout->hide();
    School_Layout->hide();
}

// No message: without a picture the photo area stays empty.
void TFrmPersonal::loadPhoto() {
    imgPhoto->clear();
    const auto *answer = m_dm.CallPlatformApp(QStringLiteral("APP_Get_User_Photo"), {});
    const QString photo =
        answer ? m_dm.GetFirstResultText(answer, QStringLiteral("photo")) : QString();
    if (photo.isEmpty() || m_dm.LoadImageFromBase64(photo, imgPhoto) != 0 ||
        imgPhoto->pixmap().isNull()) {
        imgPhoto->setText(QStringLiteral("暂无照片"));
        return;
    }
    imgPhoto->setPixmap(imgPhoto->pixmap().scaled(imgPhoto->contentsRect().size(),
                                                  Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFrmPersonal::loadUserFlags() {
    cmbUserFlag->clear();
    UserFlagIDs.clear();
    const auto *answer = m_dm.CallApp(QStringLiteral("APP_Get_UserFlag_List"), m_dm.OrgID);
    for (int row = 0; answer && row < m_dm.GetResultCount(answer); ++row) {
        cmbUserFlag->addItem(m_dm.GetResultText(answer, row, QStringLiteral("userflag")));
        UserFlagIDs << m_dm.GetResultText(answer, row, QStringLiteral("id"));
    }
    cmbUserFlag->setCurrentIndex(-1);
}

void TFrmPersonal::showSchoolRow() {
    const personal::SchoolRow row =
        personal::schoolRowFor(m_dm.AccountUserFlag, m_dm.SchoolID, m_dm.SchoolName);
    cmbSportsSchool->clear();
    if (row.item) {
        cmbSportsSchool->addItem(*row.item);
        cmbSportsSchool->setCurrentIndex(0);
    }
    lbLinkSchool->setVisible(row.linked);
    cmbSportsSchool->setVisible(row.linked);
    btnLinkSchool->setVisible(row.linkButton);
}

// The frame gets no upload target: the picture only shows on the page.
void TFrmPersonal::btnChangePhotoClick() {
    frrmImage1->OpenCapture(QStringLiteral("APP_User_Save_Photo"), {}, false, 120, 160, imgPhoto,
                            plPhoto);
    plPhoto->move((LayoutForm->width() - plPhoto->width()) / 2,
                  (LayoutForm->height() - plPhoto->height()) / 2);
    plPhoto->raise();
    plPhoto->show();
}

void TFrmPersonal::btnLogOutClick() {
    LayoutForm->hide();
    Host().HideAllPages();
    UserDataLoaded = false;
    m_dm.PersonalReloadPending = true;
    Host().ReturnToLogin();
}

// Every way of leaving the login ends here: the next one loads its own photo and user kinds, and
// no typed password or school link of the last one stays in a hidden panel.
void TFrmPersonal::ForgetRecords() {
    UserDataLoaded = false;
    imgPhoto->clear();
    for (QLineEdit *box :
         {edtOrgName, edtKey, edtSchoolPass, edtPassword_Old, edtPassword_New, edtPassword_New2})
        box->clear();
    for (QComboBox *box : {cmbUserFlag, cmbSchoolList, cmbUserPower})
        box->clear();
    SchoolIDs.clear();
    UserFlagIDs.clear();
    ChangePass_Layout->hide();
    School_Layout->hide();
    plPhoto->hide();
}

void TFrmPersonal::plPersonalResize() {
    plPersonal->setMinimumHeight(personal::columnHeight(plPersonal1->viewport()->height()));
    plPersonalLeft->setMinimumHeight(personal::columnHeight(plPersonalLeft1->viewport()->height()));
}

void TFrmPersonal::inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}
