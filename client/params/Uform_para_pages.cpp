// The frames of the registration and judge pages: the panels and look-up lists that the shell
// shows, hides and fills. Each page's own builder puts its controls into these frames.

#include "Uform_para.h"

#include "FormKit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QWidget *panel(QWidget *page, const char *name) {
    auto *p = new QWidget(page);
    p->setObjectName(name);
    p->setLayout(new QVBoxLayout);
    p->layout()->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(p);
    return p;
}

// A labelled look-up list of a page.
QComboBox *lookup(QFormLayout *form, QWidget *parent, const char *name, const char *label) {
    QComboBox *combo = kit::combo(parent, name);
    auto *caption = kit::label(parent, "", QString::fromUtf8(label));
    caption->setBuddy(combo);
    combo->setAccessibleName(caption->text());
    form->addRow(caption, combo);
    return combo;
}

} // namespace

void TFrmPara::buildRegistrationPages() {
    for (QWidget *page : {tabEnrollYear, tabUnits, tabSports, tabOrgs, tabUnitGun, tabJudgeDuty,
                          tabJudgeGames, tabEnrollYear_Coach, tabEnrollYear_Judge})
        new QVBoxLayout(page);
    plEnrollYear = panel(tabEnrollYear, "plEnrollYear");

    plInfo_Unit = panel(tabUnits, "plInfo_Unit");
    for (auto [member, name] : {std::pair{&TFrmPara::plAddUnit, "plAddUnit"},
                                {&TFrmPara::plUnitRename, "plUnitRename"},
                                {&TFrmPara::plUnitMobile, "plUnitMobile"},
                                {&TFrmPara::plAddUnitDeclare, "plAddUnitDeclare"},
                                {&TFrmPara::plSetUnitID, "plSetUnitID"},
                                {&TFrmPara::plUnitOther, "plUnitOther"}})
        this->*member = panel(plInfo_Unit, name);

    auto *sports = new QFormLayout;
    tabSports->layout()->addItem(sports);
    cmbSportBase = lookup(sports, tabSports, "cmbSportBase", "选择项目添加");

    plOrgPara_Admin = panel(tabOrgs, "plOrgPara_Admin");
    plOrgPara = panel(tabOrgs, "plOrgPara");
    plOrgNew = panel(tabOrgs, "plOrgNew");
    auto *newOrg = new QFormLayout;
    plOrgNew->layout()->addItem(newOrg);
    edtServerAddress = kit::edit(plOrgNew, "edtServerAddress");
    edtServerAddress->setAccessibleName(QStringLiteral("服务器地址"));
    newOrg->addRow(QStringLiteral("服务器地址"), edtServerAddress);
    plOrgs = panel(tabOrgs, "plOrgs");

    auto *duty = new QFormLayout;
    tabJudgeDuty->layout()->addItem(duty);
    cmbSports_Duty = lookup(duty, tabJudgeDuty, "cmbSports_Duty", "执裁项目");
    cmbSports_Duty2 = lookup(duty, tabJudgeDuty, "cmbSports_Duty2", "计分项目");
    cmbDutyGameClass = lookup(duty, tabJudgeDuty, "cmbDutyGameClass", "赛事级别");
    auto *judgeGames = new QFormLayout;
    tabJudgeGames->layout()->addItem(judgeGames);
    cmbSports_Judge = lookup(judgeGames, tabJudgeGames, "cmbSports_Judge", "执裁项目");
    cmbJudgeGameClass = lookup(judgeGames, tabJudgeGames, "cmbJudgeGameClass", "赛事级别");
    for (QWidget *page : {tabEnrollYear, tabUnits, tabSports, tabOrgs, tabUnitGun, tabJudgeDuty,
                          tabJudgeGames, tabEnrollYear_Coach, tabEnrollYear_Judge})
        static_cast<QVBoxLayout *>(page->layout())->addStretch(1);
}
