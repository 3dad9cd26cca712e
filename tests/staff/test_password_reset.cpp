// The administrator's password reset of the account shown, against the fake server.

#include "Datamodule.h"
#include "StaffFixture.h"

#include <QPushButton>

namespace {

using namespace stafftest;
using platform::Dialogs;

class PasswordReset : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        DeploymentSettings::setOverrideForTests("StaffPasswordResetAdminID", "staff_test");
        DeploymentSettings::setOverrideForTests("StaffPasswordResetAdminPassword", "135790");
        answer("APP_Open_Sql", "", R"([{"FunctionPass":"fresh"}])");
        record("C1", R"("staffid":"C1","name":"王一","stafftype":"23","userid":"13900000001")");
        record("C2", R"("staffid":"C2","name":"赵二","stafftype":"23","userid":"")");
        openQueryPage(23, 1);
        form->LoadStaffRecord("C1");
        ASSERT_FALSE(form->btnInitPassword->isHidden());
    }
    size_t resets() const { return titled(org, "Interface_User_Function", "passwordinit").size(); }
    size_t passReads() const { return fake::requestsOf(org, "APP_Open_Sql").size(); }
};

TEST_F(PasswordReset, TheNewPasswordIsShownToTheAdministrator) {
    org.on("Interface_User_Function", "passwordinit",
           fake::Answer::rows(R"([{"newpassword":"Kx7m2Q"}])"));
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnInitPasswordClick();
    const auto sent = titled(org, "Interface_User_Function", "passwordinit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(
        bodyLines(sent[0]),
        QStringList({"orgid=org1", "mstaffid=s1", "staffid=C1", "userid=13900000001",
                     "usermobile=", "username=", "adminuserid=staff_test", "adminpassword=135790",
                     "randpassword=1", "functionpass=fresh", "functitle=passwordinit"}));
    EXPECT_EQ(dialogs->messages(),
              QStringList({"继续操作会将用户13900000001的登录密码重置为随机密码！\r\r密码重置以后"
                           "该用户下次登录必须修改密码，请谨慎操作！\r\r是否继续操作？",
                           "【13900000001】密码已重置为:Kx7m2Q\r该用户下次登录必须修改密码！"}));
    EXPECT_EQ(dm->FunctionPass, "fresh");
}

TEST_F(PasswordReset, NothingIsSentWithoutAYesAnAccountOrTheCredential) {
    const size_t reads = passReads();
    dialogs->nextAnswer(Dialogs::No);
    form->btnInitPasswordClick();
    EXPECT_EQ(resets(), 0u);
    EXPECT_EQ(passReads(), reads) << "no function password read after No";

    form->LoadStaffRecord("C2");
    const int shown = int(dialogs->messages().size());
    form->btnInitPasswordClick();
    EXPECT_EQ(int(dialogs->messages().size()), shown) << "no account, no question";

    form->LoadStaffRecord("C1");
    DeploymentSettings::setOverrideForTests("StaffPasswordResetAdminPassword", "");
    form->btnInitPasswordClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "本机尚未设置重置密码所需的管理员凭据，不能重置密码！\r\r请联系系统管理员。");
    EXPECT_EQ(resets(), 0u);
}

TEST_F(PasswordReset, ARefusalShowsTheServersText) {
    org.on("Interface_User_Function", "passwordinit",
           fake::Answer::error(-61, "管理员验证失败，不能重置密码！"));
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnInitPasswordClick();
    EXPECT_EQ(resets(), 1u);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "管理员验证失败，不能重置密码！");
    org.on("Interface_User_Function", "passwordinit", fake::Answer::rows("[]"));
    dialogs->nextAnswer(Dialogs::Yes);
    form->btnInitPasswordClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(),
              "【13900000001】密码已重置为:\r该用户下次登录必须修改密码！")
        << "an answer without a password still counts as done";
}

} // namespace
