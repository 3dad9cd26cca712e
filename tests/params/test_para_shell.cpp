// The shell on the form: the page buttons placed for the user and the page each mode lands on,
// and the organisation page's field setters and their roads.

#include "Found.h"
#include "ParamsFixture.h"
#include "UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace paramstest;

// Lists the object names of the buttons in the order of the layout's items, so a comparison covers
// which buttons were placed as well as their order. It relies on plGridButtons having a grid
// layout and on each item of it being a widget.
QStringList gridButtons(const TFrmPara &form) {
    QStringList names;
    auto *grid = static_cast<QGridLayout *>(form.plGridButtons->layout());
    for (int i = 0; i < grid->count(); ++i)
        names
            << arena::test::found(grid->itemAt(i)->widget(), "a button in the grid")->objectName();
    return names;
}

class Shell : public ParamsFixture {};

TEST_F(Shell, RegistrationModeOffersTheAdministratorsButtonsAndOpensTheRegistrationYear) {
    open(1);
    // The coach years have no button in this mode, though the form has a page for them.
    EXPECT_EQ(gridButtons(*form), (QStringList{"btnDeclareTime", "btnDeclareTime_Judge",
                                               "btnParaOrgs", "btnParaUnits", "btnParaSports"}));
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("运动员注册申报年度设置"));
    EXPECT_EQ(form->Control_OrgInfo->currentWidget(), form->tabEnrollYear);
    EXPECT_TRUE(form->plGame_Select->isHidden());
    EXPECT_TRUE(form->plEnrollYear->isEnabled());

    form->btnParaSportsClick(); // the page change fills its look-up
    EXPECT_EQ(form->Control_OrgInfo->currentWidget(), form->tabSports);
    EXPECT_EQ(form->cmbSportBase->count(), 2);
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("注册申报项目设置"));
}

TEST_F(Shell, UnitAdministratorsLandOnTheirUnitsAndOthersGetNoButtons) {
    // The buttons and the landing page are worked out while the form opens, so a changed flag
    // takes effect with the next open. That is why the form is opened again after the switch to
    // 23.
    dm->UserFlag = 20;
    open(1);
    EXPECT_EQ(gridButtons(*form), QStringList{"btnParaUnits"});
    EXPECT_EQ(form->Control_OrgInfo->currentWidget(), form->tabUnits);
    EXPECT_FALSE(form->plAddUnitDeclare->isHidden());
    EXPECT_TRUE(form->plUnitRename->isHidden());

    dm->UserFlag = 23;
    open(1);
    EXPECT_TRUE(gridButtons(*form).isEmpty());
    EXPECT_FALSE(form->plEnrollYear->isEnabled());
    open(2);
    EXPECT_EQ(form->lbFormTitle->text(), QStringLiteral("裁判员注册管理参数设置"));
}

TEST_F(Shell, TheOrganisationPageFollowsThePower) {
    dm->UserPower = 188;
    dm->ServerIP = "127.0.0.1";
    open(1);
    EXPECT_FALSE(form->plOrgNew->isHidden());
    // The record panels stay locked until unlocked; the administrator-only fields within them:
    EXPECT_FALSE(form->edtOrgPrefix->isEnabledTo(form->plOrgPara_Admin));
    EXPECT_FALSE(form->edtServerAddress->isEnabled());
    form->btnParaOrgsClick();
    EXPECT_EQ(form->edtServerAddress->text(), "127.0.0.1");
    // The same form opened with power 199 instead of 188 unlocks both fields. The address itself
    // was already shown at 188, just not editable.
    dm->UserPower = 199;
    open(1);
    // Asks whether the field would be enabled if its panel were. isEnabled would be false at
    // either power as long as the panel is locked.
    EXPECT_TRUE(form->edtOrgPrefix->isEnabledTo(form->plOrgPara_Admin));
    EXPECT_TRUE(form->edtServerAddress->isEnabled());
}

TEST_F(Shell, OrganisationFieldsGoToThePlatformAndOnlyWhenChanged) {
    // There are two roads to the platform: name and status go through APP_Org_Set_Para, the
    // switches through the setorg title of the general interface. Both need an answer.
    platform.on("APP_Org_Set_Para", fake::Answer::rows("[]"));
    platform.on("Interface_Org_Para_Function", "setorg", fake::Answer::rows("[]"));
    open(1);
    // A disabled field takes no keys, so without this the typing below would have no effect.
    form->plOrgPara_Admin->setEnabled(true); // as the page's unlock gesture leaves them
    form->plOrgPara->setEnabled(true);
    // The edited organisation differs from the user's own, so the body has to hold both: DEV001 as
    // orgid and CHILD01 as paraorgid.
    form->edtOrgID->setText(QStringLiteral("CHILD01"));
    focus(form->edtOrgName, QEvent::FocusIn);
    focus(form->edtOrgName, QEvent::FocusOut);
    EXPECT_TRUE(fake::requestsOf(platform, "APP_Org_Set_Para").empty()) << "unchanged";
    // The blanks around the name have to be trimmed before it is sent. Return and the loss of
    // focus together may produce one request, not two.
    typeText(form->edtOrgName, QStringLiteral(" 演示市体育局 "));
    QTest::keyClick(form->edtOrgName, Qt::Key_Return);
    focus(form->edtOrgName, QEvent::FocusOut);
    focus(form->cmbStatus, QEvent::FocusIn);
    form->cmbStatus->setCurrentIndex(1);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the signal
    // is sent by hand.
    Q_EMIT form->cmbStatus->activated(1);
    // Guards the index 9 used next.
    ASSERT_GT(form->OrgSwitches.size(), 9);
    form->OrgSwitches[9]->click(); // EnableAppEnroll

    const auto fields = fake::requestsOf(platform, "APP_Org_Set_Para");
    // One request for the name and one for the status. The focus passing through the unchanged
    // name and the click on the switch add none here.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].bodyMode, 0);
    ASSERT_FALSE(fields[0].suffix.empty());
    EXPECT_EQ(fields[0].suffix.back(), "s1");
    EXPECT_EQ(fields[0].json, R"({"orgid":"DEV001","paraorgid":"CHILD01","mstaffid":"s1",)"
                              R"("functype":"1","fieldname":"OrgName","fieldvalue":"演示市体育局",)"
                              R"("fieldtitle":"","functionpass":"p2"})");
    EXPECT_EQ(member(fields[1], "fieldname"), "Status");
    EXPECT_EQ(member(fields[1], "fieldvalue"), "1");
    const auto switches = fake::requestsOf(platform, "Interface_Org_Para_Function");
    ASSERT_EQ(switches.size(), 1u);
    // The roads also differ in how the body travels: mode 2 here, mode 0 for the fields above.
    EXPECT_EQ(switches[0].bodyMode, 2);
    EXPECT_EQ(member(switches[0], "fieldname"), "EnableAppEnroll");
    EXPECT_EQ(member(switches[0], "fieldvalue"), "1");
    EXPECT_EQ(member(switches[0], "functitle"), "setorg");
}

} // namespace
