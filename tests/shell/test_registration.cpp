/*
 * Exercises registration and password changes at two levels: the plain rule functions are called
 * directly with values, and the login window is driven through its own click handlers while a fake
 * platform records what it sends. A window test registers the platform's answer, opens a panel,
 * fills the fields and clicks, then reads the recorded requests and the scripted dialog messages.
 * Body keys are compared as ordered lists, so an added, dropped or moved field fails a test.
 */
#include "Datamodule.h"
#include "LoginSession.h"
#include "ShellFixture.h"
#include "Ulogin.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace shelltest;

namespace {

class RegistrationTest : public ShellFixture {
protected:
    // The blanks around the phone number, the code and the passwords are deliberate. One blank
    // leads the first password and one trails the second, so the two agree only after trimming,
    // and the digest expected in the request is that of the bare password.
    void fill(const QString &password = "Abc#2026x") {
        LoginForm->edtUserID->setText(" 13700137000 ");
        LoginForm->edtVerifyCode->setText(" 4321 ");
        LoginForm->edtUserName->setText("赵六");
        LoginForm->edtIDCard->setText("110101200001011234");
        LoginForm->edtPassWord->setText(" " + password);
        LoginForm->edtPassWord2->setText(password + " ");
        LoginForm->edtOrgKey1->setText("示范区");
        LoginForm->edtUserUnit->setText("示范中学");
        LoginForm->edtUserSport->setText("示范");
    }
};

// Takes the place of the password strength check and accepts everything with 0, so a rule test can
// fail only on the fields it changed.
int acceptAll(const QString &, QString &) {
    return 0;
}

// Hashes the UTF-8 bytes and gives 32 upper-case hex digits. The comparisons are case-sensitive,
// so a digest sent in lower case would not match.
QString md5Upper(const QString &text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

TEST(RegistrationRules, KindRuleForEveryItem) {
    struct Case {
        const char *item;
        int kind, power;
        bool unit, sport;
    };
    // The kind alone does not identify an item: 传统校用户 and 参赛单位用户 share 24, and the two judge items
    // share 27 but differ in power, 0 against 6. Lookups therefore go by the item text.
    const Case cases[] = {
        {"运动员用户", 21, 0, false, true},       {"机构管理用户", 22, 6, false, false},
        {"申报单位用户", 20, 2, true, false},     {"传统校用户", 24, 2, true, false},
        {"体校（基地）用户", 30, 2, true, false}, {"参赛单位用户", 24, 2, true, false},
        {"教练用户", 23, 0, true, true},          {"注册裁判用户", 27, 0, true, true},
        {"赛事裁判用户", 27, 6, false, true},     {"家长用户", 29, 0, false, false},
        {"县区二级申报用户", 34, 2, true, true},
    };
    // Ties the table to the real list: an item added there fails here until the table has a row
    // for it and this number is raised.
    ASSERT_EQ(shell::registrationKindItems().size(), 11);
    for (const Case &c : cases) {
        const shell::RegistrationKind rule = shell::registrationKindFor(QString::fromUtf8(c.item));
        EXPECT_EQ(rule.kind, c.kind) << c.item;
        EXPECT_EQ(rule.power, c.power) << c.item;
        EXPECT_EQ(rule.unitShown, c.unit) << c.item;
        EXPECT_EQ(rule.sportShown, c.sport) << c.item;
    }
    EXPECT_EQ(shell::registrationKindFor("县区二级申报用户").sportLabel, "县区/二级单位");
}

TEST(RegistrationRules, ChecksRunInOrderAndFocusTheirControl) {
    // A complete input of kind 23 that passes every check; each case below spoils a copy of it.
    // The values are given by position, so a member inserted in the struct shifts those after it.
    shell::RegistrationInput full{"13700137000", "4321",  "赵六", "1101", "pw", "pw", "key",
                                  "unit",        "sport", "",     23,     0,    0};
    struct Case {
        std::function<void(shell::RegistrationInput &)> change;
        const char *message;
        // The control that gets the focus need not be the empty one: a missing code leads to
        // edtPassWord, and a missing ID card, unit or sport leads to edtUserName.
        const char *focus;
    };
    // Where a case empties two fields, the message shows which is checked first: the phone number
    // before the code, the code before the name, and for kind 34 the unit before the sport.
    const Case cases[] = {
        {[](auto &in) {
             in.userId.clear();
             in.verifyCode.clear();
         },
         "请输入用户手机号码！", "edtUserID"},
        {[](auto &in) {
             in.verifyCode.clear();
             in.userName.clear();
         },
         "请输入手机验证码！", "edtPassWord"},
        {[](auto &in) { in.userName.clear(); }, "请输入用户姓名！", "edtUserName"},
        {[](auto &in) { in.password.clear(); }, "请输入用户登录密码！", "edtPassWord"},
        {[](auto &in) { in.password2.clear(); }, "请重复输入用户登录密码！", "edtPassWord2"},
        {[](auto &in) { in.password2 = "px"; }, "两次输入的用户密码不一致，请重新输入！",
         "edtPassWord"},
        {[](auto &in) { in.orgKey1.clear(); }, "请输入赛事机构关键字！", "edtOrgKey1"},
        {[](auto &in) { in.idCard.clear(); }, "请输入身份证号！", "edtUserName"},
        {[](auto &in) { in.sport.clear(); }, "请输入执教项目！", "edtUserName"},
        {[](auto &in) {
             // The same empty sport is worded by kind: 执教项目 for the base kind 23, 执裁项目 for 27 and
             // 二级单位名称 for 34.
             in.kind = 27;
             in.sport.clear();
         },
         "请输入执裁项目！", "edtUserName"},
        {[](auto &in) {
             in.kind = 24;
             in.unit.clear();
         },
         "请输入单位名称！", "edtUserName"},
        {[](auto &in) {
             in.kind = 34;
             in.unit.clear();
             in.sport.clear();
         },
         "请输入所属单位名称！", "edtUserName"},
        {[](auto &in) {
             in.kind = 34;
             in.sport.clear();
         },
         "请输入二级单位名称！", "edtUserName"},
    };
    for (const Case &c : cases) {
        // A fresh copy for each case keeps one case's change out of the next.
        shell::RegistrationInput in = full;
        c.change(in);
        const shell::InputCheck check = shell::checkRegistration(in, acceptAll);
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
        EXPECT_EQ(check.focus, c.focus) << c.message;
    }
    // With a preset organisation no keyword is needed; kind 0 and 30 check no unit or sport.
    shell::RegistrationInput preset = full;
    preset.orgKey1.clear();
    preset.presetOrgId = "ORG9";
    EXPECT_FALSE(shell::checkRegistration(preset, acceptAll).failed());
    for (int kind : {0, 30}) {
        shell::RegistrationInput in = full;
        in.kind = kind;
        in.unit.clear();
        in.sport.clear();
        // The ID card is emptied for kind 0 only; for kind 30 it stays filled, so this loop shows
        // nothing about a missing card there.
        if (kind == 0)
            in.idCard.clear();
        EXPECT_FALSE(shell::checkRegistration(in, acceptAll).failed()) << kind;
    }
    // A refusing strength check: a negative result with its own text, which must come back
    // unchanged as the message of the whole check.
    const auto weak = [](const QString &, QString &message) {
        message = "密码太简单！";
        return -82;
    };
    EXPECT_EQ(shell::checkRegistration(full, weak).message, "密码太简单！");
}

TEST_F(RegistrationTest, CompetingUnitRegistrationRequest) {
    platform.on("APP_User_Registration", fake::Answer::rows("[]", 1));
    // This entry fixes the kind in advance, which is why the staff type box is expected to be
    // locked, unlike the tests that choose an item after lbRegNewClick.
    LoginForm->lbRegUnitClick();
    EXPECT_EQ(LoginForm->RegUserKind, 24);
    EXPECT_EQ(LoginForm->RegPower, 2);
    EXPECT_FALSE(LoginForm->cmbStaffType->isEnabled());
    EXPECT_EQ(LoginForm->lbUserSport->text(), "参赛单位简称");
    fill();
    LoginForm->btnUserRegClick();
    const auto sent = requestsOf(platform, "APP_User_Registration");
    ASSERT_EQ(sent.size(), 1u) << dialogs->messages().join('|').toStdString();
    const fake::Received &r = sent[0];
    EXPECT_EQ(bodyKeys(r),
              QStringList({"userid", "username", "verifycode", "password", "adminuserid",
                           "adminpassword", "orgid", "orgkey1", "orgkey2", "passmode", "stafftype",
                           "unit", "idcard", "power", "shortname", "mode"}));
    // The user id and the code travel encoded and the password as a digest, so none of the three
    // appears in the body as typed.
    EXPECT_EQ(r.member("userid"), "MTM3MDAxMzcwMDA=");
    EXPECT_EQ(r.member("verifycode"), "NDMyMQ==");
    EXPECT_EQ(qs(r.member("password")), md5Upper("Abc#2026x"));
    EXPECT_EQ(r.member("adminuserid"), "_test_abc");
    EXPECT_EQ(r.member("adminpassword"), "135246");
    EXPECT_EQ(r.member("orgid"), "");
    EXPECT_EQ(r.member("stafftype"), "24");
    EXPECT_EQ(r.member("power"), "2");
    // For this kind the text of edtUserSport goes out as shortname and the body has no sport key;
    // the judge registration below sends the same field as sport.
    EXPECT_EQ(qs(r.member("shortname")), "示范");
    EXPECT_EQ(r.member("mode"), "1");
    // Back on the login panel with the new phone number.
    EXPECT_EQ(LoginForm->edtuser->currentText(), "13700137000");
    EXPECT_TRUE(LoginForm->Reg_Layout->isHidden());
}

TEST_F(RegistrationTest, AFailedCheckSaysWhyAndMovesTheFocusSendingNothing) {
    LoginForm->lbRegNewClick();
    LoginForm->cmbStaffType->setCurrentIndex(LoginForm->cmbStaffType->findText("教练用户"));
    struct Case {
        QLineEdit *emptied;
        const char *message;
        QLineEdit *focus;
    };
    const Case cases[] = {
        {LoginForm->edtVerifyCode, "请输入手机验证码！", LoginForm->edtPassWord},
        {LoginForm->edtIDCard, "请输入身份证号！", LoginForm->edtUserName},
        {LoginForm->edtUserSport, "请输入执教项目！", LoginForm->edtUserName},
    };
    for (const Case &c : cases) {
        // Refills the field that the previous round emptied. Without this the missing code of the
        // first round would be reported again in the later ones.
        fill();
        c.emptied->clear();
        // Starts the focus on a control that no case expects, so a handler that leaves the focus
        // alone fails.
        LoginForm->edtUserID->setFocus();
        LoginForm->btnUserRegClick();
        ASSERT_FALSE(dialogs->messages().isEmpty()) << c.message;
        // Messages pile up over the rounds, so only the last one belongs to this click.
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(c.message));
        EXPECT_EQ(LoginForm->focusWidget(), c.focus) << c.message;
    }
    EXPECT_TRUE(requestsOf(platform, "APP_User_Registration").empty());
}

TEST_F(RegistrationTest, PresetOrganisationAndJudgeKinds) {
    platform.on("APP_User_Registration", fake::Answer::error(-5, "验证码错误！"));
    // Set before the panel opens, because the keyword field must already be hidden then. The
    // request names the organisation by orgid and leaves out orgkey1.
    DM->CurOrgID = "ORG9";
    LoginForm->lbRegNewClick();
    EXPECT_TRUE(LoginForm->edtOrgKey1->isHidden());
    LoginForm->cmbStaffType->setCurrentIndex(LoginForm->cmbStaffType->findText("赛事裁判用户"));
    fill();
    LoginForm->btnUserRegClick();
    const fake::Received r = requestsOf(platform, "APP_User_Registration").at(0);
    EXPECT_FALSE(bodyKeys(r).contains("orgkey1"));
    EXPECT_EQ(r.member("orgid"), "ORG9");
    // Kind 27 with power 6 is the 赛事裁判用户 row of the rule table; 注册裁判用户 would send the same staff
    // type with power 0.
    EXPECT_EQ(r.member("stafftype"), "27");
    EXPECT_EQ(r.member("power"), "6");
    EXPECT_EQ(qs(r.member("sport")), "示范");
    EXPECT_EQ(r.member("mode"), "0");
    // A refusal empties the code and lets the user ask for a new one.
    EXPECT_EQ(dialogs->messages().value(0), "验证码错误！");
    EXPECT_TRUE(LoginForm->edtVerifyCode->text().isEmpty());
    EXPECT_TRUE(LoginForm->btnVerifyCode->isEnabled());
    EXPECT_TRUE(LoginForm->Reg_Layout->isVisibleTo(LoginForm));
}

TEST_F(RegistrationTest, ChangePasswordRequestAndItsChecks) {
    platform.on("APP_User_Change_Password", fake::Answer::rows("[]", 1));
    LoginForm->edtuser->setEditText("13800138000");
    LoginForm->lbPasswordClick();
    EXPECT_EQ(LoginForm->edtNewUserID->text(), "13800138000");

    LoginForm->edtOldPass->setText("Old#2026");
    // Both fields hold the same three blanks, so they match, yet the attempt must end with the
    // message for a missing password.
    LoginForm->edtNewPass->setText("   ");
    LoginForm->edtNewPass2->setText("   ");
    LoginForm->btnChangePasswordClick();
    LoginForm->edtNewPass->setText("New#2026a");
    // The trailing blank makes the pair differ: unlike the registration panel, this one compares
    // the new passwords as typed.
    LoginForm->edtNewPass2->setText("New#2026a ");
    LoginForm->btnChangePasswordClick();
    // Checked before the valid attempt, since recorded requests stay in the list and a later look
    // could not tell which click sent one.
    EXPECT_TRUE(requestsOf(platform, "APP_User_Change_Password").empty());
    EXPECT_EQ(dialogs->messages(),
              QStringList({"请输入新密码！", "两次输入的密码不一致，请重新输入！"}));

    LoginForm->edtNewPass2->setText("New#2026a");
    LoginForm->btnChangePasswordClick();
    const auto sent = requestsOf(platform, "APP_User_Change_Password");
    ASSERT_EQ(sent.size(), 1u) << dialogs->messages().join('|').toStdString();
    EXPECT_EQ(bodyKeys(sent[0]), QStringList({"userid", "oldpassword", "newpassword", "adminuserid",
                                              "adminpassword", "passmode"}));
    EXPECT_EQ(sent[0].member("userid"), "MTM4MDAxMzgwMDA=");
    EXPECT_EQ(qs(sent[0].member("oldpassword")), md5Upper("Old#2026"));
    EXPECT_EQ(qs(sent[0].member("newpassword")), md5Upper("New#2026a"));
    EXPECT_EQ(sent[0].member("passmode"), "7");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "密码修改成功，请重新登录！");
    EXPECT_TRUE(LoginForm->plChangePass->isHidden());
}

TEST_F(RegistrationTest, InitialPasswordBySms) {
    platform.on("Interface_User_Function", "passwordinit",
                fake::Answer::rows(R"([{"mobile":"138****8000"}])"));
    LoginForm->lbPasswordClick();
    LoginForm->edtNewUserID->setText("13800138000");
    LoginForm->btnSendVCClick();
    const fake::Received r = requestsOf(platform, "Interface_User_Function").at(0);
    EXPECT_EQ(bodyKeys(r), QStringList({"userid", "smsmode", "passmode", "functitle"}));
    EXPECT_EQ(r.member("passmode"), "6");
    // The masked number comes from the mobile member of the platform's row, not from the id typed
    // above.
    EXPECT_EQ(dialogs->messages().value(0),
              "验证密码已发送到用户手机号【138****8000】。\r\r请输入左侧输入框。");
}
