// The school link: search the organisation's schools by a keyword, pick one and a user kind,
// and attach the account with the school's link password.

#include "OneAction.h"
#include "Uform_personal.h"

#include "Datamodule.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "PersonalRules.h"
#include "UserKinds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void TFrmPersonal::bindSchoolEvents() {
    connect(btnLinkSchool, &QPushButton::clicked, this, &TFrmPersonal::btnLinkSchoolClick);
    connect(btnGetSchoolList, &QPushButton::clicked, this, &TFrmPersonal::btnGetSchoolListClick);
    connect(edtKey, &QLineEdit::returnPressed, this, &TFrmPersonal::btnGetSchoolListClick);
    views::onUserPick(cmbSchoolList, this, [this](int) { cmbSchoolListChange(); });
    kit::onAction(btnSchoolLinkGo, this, [this] { btnSchoolLinkGoClick(); });
    connect(btnStopLinkSchool, &QPushButton::clicked, this, &TFrmPersonal::btnStopLinkSchoolClick);
}

void TFrmPersonal::btnLinkSchoolClick() {
    edtKey->clear();
    cmbSchoolList->clear();
    SchoolIDs.clear();
    cmbUserPower->clear();
    edtSchoolPass->clear();
    btnSchoolLinkGo->setEnabled(false);
    if (!School_Layout->isHidden())
        return;
    School_Layout->show();
    edtKey->setFocus();
}

void TFrmPersonal::btnGetSchoolListClick() {
    const QString keyword = edtKey->text().trimmed();
    if (keyword.isEmpty()) {
        inform(QStringLiteral("请输入体校名称包含的关键字,如‘广州’、‘中山’等,以缩小选取范围！"));
        edtKey->setFocus();
        return;
    }
    cmbSchoolList->clear();
    SchoolIDs.clear();
    const auto *answer = m_dm.CallApp(QStringLiteral("APP_School_Get_SchoolList"),
                                      {m_dm.OrgID, m_dm.StaffID, keyword});
    if (!answer) {
        inform(m_dm.GetLastErrorText());
        return;
    }
    for (int row = 0; row < m_dm.GetResultCount(answer); ++row) {
        cmbSchoolList->addItem(m_dm.GetResultText(answer, row, QStringLiteral("schoolname")));
        SchoolIDs << m_dm.GetResultText(answer, row, QStringLiteral("schoolid"));
    }
    if (kit::chooseOnlyItem(cmbSchoolList))
        cmbSchoolListChange();
}

void TFrmPersonal::cmbSchoolListChange() {
    const int index = cmbSchoolList->currentIndex();
    if (index < 0 || index >= SchoolIDs.size())
        return;
    loadUserPowers(SchoolIDs.at(index));
    btnSchoolLinkGo->setEnabled(true);
}

// A coach holds the same kinds at every school. A failed list stays empty, without a message.
void TFrmPersonal::loadUserPowers(const QString &schoolId) {
    cmbUserPower->clear();
    const bool coach = m_dm.UserFlag == UserKind::Coach;
    const QStringList params = coach ? QStringList{QString::number(m_dm.UserFlag), m_dm.OrgID}
                                     : QStringList{m_dm.OrgID, schoolId};
    const QString function = coach ? QStringLiteral("APP_Get_UserPower_List")
                                   : QStringLiteral("APP_School_Get_UserPower_List");
    const auto *answer = m_dm.CallApp(function, params);
    for (int row = 0; answer && row < m_dm.GetResultCount(answer); ++row)
        cmbUserPower->addItem(m_dm.GetResultText(answer, row, QStringLiteral("userpower")));
    cmbUserPower->setCurrentIndex(-1);
}

void TFrmPersonal::btnSchoolLinkGoClick() {
    const int school = cmbSchoolList->currentIndex();
    if (school < 0 || school >= SchoolIDs.size())
        return inform(QStringLiteral("请选择要关联的体校名称！"));
    if (cmbUserPower->currentIndex() < 0)
        return inform(QStringLiteral("请选择用户类别！"));
    const auto *answer =
        m_dm.CallApp(QStringLiteral("APP_School_User_Attach"),
                     {m_dm.OrgID, m_dm.StaffID, SchoolIDs.at(school),
                      edtSchoolPass->text().trimmed(), cmbUserPower->currentText()});
    if (!answer)
        return inform(m_dm.GetLastErrorText());
    if (m_dm.GetResultCount(answer) < 1)
        return inform(personal::SchoolLinkWithoutRow);
    m_dm.UserPower = m_dm.GetResultInt(answer, 0, QStringLiteral("userpower"));
    m_dm.StatusInt = m_dm.GetResultInt(answer, 0, QStringLiteral("statusint"));
    m_dm.PersonalReloadPending = true;
    InitPersonalPage(btnSchoolLinkGo);
}

void TFrmPersonal::btnStopLinkSchoolClick() {
    School_Layout->hide();
}
