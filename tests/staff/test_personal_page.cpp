// The personal centre's page: what it shows for which account, when it asks the server, the
// photo and the log-out.

#include "PersonalFixture.h"

#include "UserKinds.h"
#include "ZbarReader.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace personaltest;

namespace {

class PersonalPage : public PersonalFixture {
protected:
    void SetUp() override {
        PersonalFixture::SetUp();
        platform.on("APP_Get_User_Photo",
                    fake::Answer::rows(R"([{"photo":")" + pictureBase64(240, 320).toStdString() +
                                       R"("}])"));
        org.on("APP_Get_UserFlag_List",
               fake::Answer::rows(R"([{"userflag":"教练用户","id":"23"},)"
                                  R"({"userflag":"注册裁判用户","id":"27"}])"));
    }
    size_t requestCount() const { return platform.received().size() + org.received().size(); }
};

TEST_F(PersonalPage, VisibilityByKindAndStatus) {
    struct Case {
        int kind, status;
        const char *orgUserId, *schoolId;
        bool linked, linkButton;
    };
    const Case cases[] = {
        {UserKind::Coach, 4, "10023", "S1", true, false},
        {UserKind::Coach, 3, "10023", "", false, true},
        {UserKind::SportsSchool, 4, "", "S1", true, false},
        {UserKind::SportsSchool, 2, "", "", false, true},
        {UserKind::None, 2, "", "S1", false, false},
        {UserKind::Athlete, 4, "", "", false, false},
        {UserKind::DeclaringUnit, 2, "", "", false, false},
        {UserKind::OrgManager, 2, "", "S1", false, false},
        {UserKind::Judge, 4, "10027", "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.status << "/" << c.schoolId);
        dm->AccountUserFlag = c.kind;
        dm->StatusInt = c.status;
        dm->OrgUserID = c.orgUserId;
        dm->SchoolID = c.schoolId;
        dm->SchoolName = *c.schoolId ? QStringLiteral("一体校") : QString();
        showPage();
        EXPECT_EQ(page->lbLinkSchool->isHidden(), !c.linked);
        EXPECT_EQ(page->cmbSportsSchool->isHidden(), !c.linked);
        EXPECT_EQ(page->btnLinkSchool->isHidden(), !c.linkButton);
        if (c.linked) {
            EXPECT_EQ(page->cmbSportsSchool->currentText(), "一体校");
        }
        // Hidden whatever the account: neither has an action yet, also not for a school or
        // unit user of status 2 without an organisation user.
        EXPECT_TRUE(page->btnLinkKey->isHidden());
        EXPECT_TRUE(page->btnChangePhoto->isHidden());
        // The organisation row only shows the organisation.
        EXPECT_EQ(page->edtOrgName->text(), "测试市体育局");
        EXPECT_TRUE(page->edtOrgName->isReadOnly());
        EXPECT_FALSE(page->edtOrgKey1->isEnabled());
        EXPECT_EQ(page->edtOrgKey1->currentText(), "");
        EXPECT_FALSE(page->btnChangeOrg->isEnabled());
        EXPECT_FALSE(page->btnChangePass->isHidden());
        EXPECT_FALSE(page->btnLogOut->isHidden());
    }
}

TEST_F(PersonalPage, AsksOncePerLoginAndRefreshesOnlyWhenStale) {
    dm->AccountUserFlag = UserKind::Coach;
    showPage();
    EXPECT_EQ(paramsOf(platform, "APP_Get_User_Photo"), QStringList({""}));
    EXPECT_EQ(paramsOf(org, "APP_Get_UserFlag_List"), QStringList({"org9"}));
    EXPECT_FALSE(page->imgPhoto->pixmap().isNull());
    EXPECT_EQ(items(page->cmbUserFlag), QStringList({"教练用户", "注册裁判用户"}));
    EXPECT_EQ(page->UserFlagIDs, QStringList({"23", "27"}));
    EXPECT_EQ(page->cmbUserFlag->currentIndex(), -1);
    EXPECT_TRUE(page->cmbUserFlag->isHidden());
    EXPECT_FALSE(dm->PersonalReloadPending);

    // Shown again with nothing changed: the page stays as it is.
    const size_t before = requestCount();
    dm->SchoolID = QStringLiteral("S1");
    page->InitPersonalPage(nullptr);
    EXPECT_EQ(requestCount(), before);
    EXPECT_FALSE(page->btnLinkSchool->isHidden());

    // A save elsewhere marks it stale: the rows follow the session, the photo is not fetched.
    showPage();
    EXPECT_EQ(requestCount(), before);
    EXPECT_TRUE(page->btnLinkSchool->isHidden());
    EXPECT_FALSE(page->imgPhoto->pixmap().isNull());

    // After a log-out the next login's page fetches both again.
    page->btnLogOutClick();
    showPage();
    EXPECT_EQ(paramsOf(platform, "APP_Get_User_Photo").size(), 2u);
    EXPECT_EQ(paramsOf(org, "APP_Get_UserFlag_List").size(), 2u);
}

// However the last login ended, the next one sees neither its photo, its kinds nor what was
// typed into the hidden panels, and its page fetches its own.
TEST_F(PersonalPage, ANewLoginFindsNothingOfTheLastOne) {
    showPage();
    page->btnChangePassClick();
    page->edtPassword_Old->setText("Old#2026");
    page->edtSchoolPass->setText("tx2101");
    ASSERT_FALSE(page->imgPhoto->pixmap().isNull());

    page->ForgetSession();
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    EXPECT_EQ(page->cmbUserFlag->count(), 0);
    EXPECT_TRUE(page->UserFlagIDs.isEmpty());
    for (const QLineEdit *box : {page->edtOrgName, page->edtPassword_Old, page->edtSchoolPass})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    showPage();
    EXPECT_EQ(paramsOf(platform, "APP_Get_User_Photo").size(), 2u);
    EXPECT_EQ(paramsOf(org, "APP_Get_UserFlag_List").size(), 2u);
}

TEST_F(PersonalPage, FailedRequestsLeaveThePhotoAndKindsEmptyWithoutAMessage) {
    platform.on("APP_Get_User_Photo", fake::Answer::error(-5, "无此用户"));
    org.on("APP_Get_UserFlag_List", fake::Answer::error(-5, "无此机构"));
    showPage();
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    EXPECT_EQ(page->cmbUserFlag->count(), 0);
    EXPECT_TRUE(messages().isEmpty());
    // Asked once per login all the same.
    const size_t before = requestCount();
    showPage();
    EXPECT_EQ(requestCount(), before);

    // An answer without a picture, or with text that is no picture, leaves it empty too.
    page->btnLogOutClick();
    platform.on("APP_Get_User_Photo", fake::Answer::rows(R"([{"photo":"bm90IGEgcGljdHVyZQ=="}])"));
    showPage();
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PersonalPage, LogOutHidesThePageAndReturnsToTheLoginWithoutARequest) {
    showPage();
    const size_t before = requestCount();
    page->btnLogOutClick();
    EXPECT_TRUE(page->LayoutForm->isHidden());
    EXPECT_EQ(window.calls, QStringList({"HideAllPages", "ReturnToLogin"}));
    EXPECT_TRUE(dm->PersonalReloadPending);
    EXPECT_FALSE(page->UserDataLoaded);
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(dm->UserID, "10023") << "the session stays until the next login";
}

TEST_F(PersonalPage, ARefreshClosesOpenPanels) {
    dm->AccountUserFlag = UserKind::Coach;
    showPage();
    page->btnChangePassClick();
    page->btnLinkSchoolClick();
    EXPECT_FALSE(page->School_Layout->isHidden());
    EXPECT_FALSE(page->ChangePass_Layout->isHidden());
    showPage();
    EXPECT_TRUE(page->School_Layout->isHidden());
    EXPECT_TRUE(page->ChangePass_Layout->isHidden());
}

TEST(PersonalAppCodes, ShowTheConfiguredDownloadsOnly) {
    coretest::setTestDeployment(coretest::refusingPort());
    TDM dm;
    EXPECT_TRUE(TFrmPersonal(dm).plAppDownload->isHidden()) << "nothing configured";

    DeploymentSettings::setOverrideForTests("AndroidAppAddress", "http://127.0.0.1/app.apk");
    TFrmPersonal page(dm);
    EXPECT_FALSE(page.plAppDownload->isHidden());
    EXPECT_FALSE(page.imgAndroidApp->isHidden());
    EXPECT_EQ(ReadQr(page.imgAndroidApp->pixmap().toImage()), "http://127.0.0.1/app.apk");
    EXPECT_TRUE(page.imgAppleApp->isHidden());
    DeploymentSettings::clearOverridesForTests();
}

} // namespace
