// The frames of the registration and judge pages: each page's layout, and the panels and look-up
// lists that the shell shows, hides and fills. The pages' own builders fill them.

#include "Uform_para.h"

#include "FormKit.h"
#include "TwoLineList.h"
#include "Uform_para_regyears.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Detail lines and item buttons of the parameter lists.
const QColor DetailColour(0x00, 0x00, 0x8B);
const QColor ButtonColour(0xA0, 0x52, 0x2D);

QWidget *panel(QWidget *parent, const char *name) {
    auto *p = new QWidget(parent);
    p->setObjectName(name);
    auto *box = new QVBoxLayout(p);
    box->setContentsMargins(0, 0, 0, 0);
    return p;
}

} // namespace

void TFrmPara::SetUpItemList(TTwoLineList *list) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::PlaceholderText, DetailColour);
    palette.setColor(QPalette::ButtonText, ButtonColour);
    list->setPalette(palette);
    list->SetEditMode(false);
}

void TFrmPara::buildRegistrationPages() {
    for (QWidget *page : {tabEnrollYear, tabEnrollYear_Coach, tabEnrollYear_Judge})
        new QVBoxLayout(page);
    AthleteYear = new TEnrollYearPage(*this, m_dm, TEnrollYearPage::Kind::Athlete, tabEnrollYear,
                                      AthleteYearInitFlag);
    CoachYear = new TEnrollYearPage(*this, m_dm, TEnrollYearPage::Kind::Coach, tabEnrollYear_Coach,
                                    CoachYearInitFlag);
    JudgeYear = new TEnrollYearPage(*this, m_dm, TEnrollYearPage::Kind::Judge, tabEnrollYear_Judge,
                                    JudgeYearInitFlag);
    plEnrollYear = AthleteYear->plEnrollYear;
    PageButtonOf(btnDeclareTime).load = [this] { LoadEnrollYear(); };
    PageButtonOf(btnDeclareTime_Coach).load = [this] { LoadEnrollYearCoach(); };
    PageButtonOf(btnDeclareTime_Judge).load = [this] { LoadEnrollYearJudge(); };

    // The organisation page: the record and its policies scroll on the left, the new
    // organisation and the list of organisations stand on the right.
    auto *orgs = new QHBoxLayout(tabOrgs);
    auto *scroll = new QScrollArea(tabOrgs);
    scroll->setObjectName("sbOrgPara");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *record = panel(scroll, "plOrgRecord");
    plOrgPara_Admin = panel(record, "plOrgPara_Admin");
    plOrgPara = panel(record, "plOrgPara");
    record->layout()->addWidget(plOrgPara_Admin);
    record->layout()->addWidget(plOrgPara);
    static_cast<QVBoxLayout *>(record->layout())->addStretch(1);
    scroll->setWidget(record);
    auto *right = panel(tabOrgs, "plOrgSide");
    right->setFixedWidth(380);
    plOrgNew = panel(right, "plOrgNew");
    plOrgs = panel(right, "plOrgs");
    right->layout()->addWidget(plOrgNew);
    right->layout()->addWidget(plOrgs);
    static_cast<QVBoxLayout *>(right->layout())->setStretchFactor(plOrgs, 1);
    orgs->addWidget(scroll, 1);
    orgs->addWidget(right);

    buildUnitsPage();
    buildSportsPage();
    buildGunPage();
    buildJudgeDutyPage();
    buildJudgeGamesPage();
}

void TFrmPara::LoadEnrollYear() {
    AthleteYear->LoadEnrollYear();
}

void TFrmPara::LoadEnrollYearCoach() {
    CoachYear->LoadEnrollYear();
}

void TFrmPara::LoadEnrollYearJudge() {
    JudgeYear->LoadEnrollYear();
}
