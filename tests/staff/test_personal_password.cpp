// The password change of the personal centre against the fake platform server.

#include "PersonalFixture.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace personaltest;

namespace {

QString md5Upper(const QString &text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

class PasswordChange : public PersonalFixture {
protected:
    void SetUp() override {
        PersonalFixture::SetUp();
        platform.on("APP_User_Change_Password", fake::Answer::rows("[]"));
        showPage();
        host->show(); // the focus moves only between shown controls
        page->btnChangePassClick();
        platform.clear();
        org.clear();
    }
    void type(const QString &old, const QString &typed, const QString &repeated) {
        page->edtPassword_Old->setText(old);
        page->edtPassword_New->setText(typed);
        page->edtPassword_New2->setText(repeated);
    }
    std::vector<fake::Received> sent() const {
        return fake::requestsOf(platform, "APP_User_Change_Password");
    }
    QWidget *focused() const { return host->focusWidget(); }
};

TEST_F(PasswordChange, OpeningClearsTheBoxesAndFocusesThePresentPassword) {
    type("a", "b", "c");
    page->btnChangePassGo->setEnabled(true);
    page->btnClosePassClick();
    EXPECT_TRUE(page->ChangePass_Layout->isHidden());
    page->btnChangePassClick();
    EXPECT_FALSE(page->ChangePass_Layout->isHidden());
    for (QLineEdit *box : {page->edtPassword_Old, page->edtPassword_New, page->edtPassword_New2}) {
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    }
    EXPECT_FALSE(page->btnChangePassGo->isEnabled());
    EXPECT_EQ(focused(), page->edtPassword_Old);
}

TEST_F(PasswordChange, TypingIntoEitherNewBoxEnablesTheButtonForGood) {
    for (QLineEdit *box : {page->edtPassword_New, page->edtPassword_New2}) {
        page->btnChangePassClick();
        box->setFocus();
        QTest::keyClicks(box, "x");
        EXPECT_TRUE(page->btnChangePassGo->isEnabled());
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_TRUE(page->btnChangePassGo->isEnabled());
    }
    // Filled by code, e.g. a clear: no change.
    page->btnChangePassClick();
    page->edtPassword_New->setText("Coach2027");
    EXPECT_FALSE(page->btnChangePassGo->isEnabled());
}

TEST_F(PasswordChange, EnterWalksTheBoxesAndReachesTheButtonOnlyWhenBothMatch) {
    type("Arena2026", "Coach2027", "Coach202");
    QTest::keyClicks(page->edtPassword_New2, "8"); // typed: the button is enabled
    page->edtPassword_OldKeyUp();
    EXPECT_EQ(focused(), page->edtPassword_New);
    page->edtPassword_NewKeyUp();
    EXPECT_EQ(focused(), page->edtPassword_New2);
    page->edtPassword_New2KeyUp();
    EXPECT_EQ(focused(), page->edtPassword_New2);
    page->edtPassword_New2->setText("Coach2027");
    page->edtPassword_New2KeyUp();
    EXPECT_EQ(focused(), page->btnChangePassGo);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PasswordChange, RefusalsBeforeSending) {
    struct Case {
        QString typed, repeated, message;
    };
    const Case cases[] = {
        // The boxes are compared as typed, the rules run on the trimmed text.
        {"Coach2027 ", "Coach2027", "两次输入的密码不一致，请重新输入！"},
        {"123456", "123456", "用户密码太过简单！"},
        {"", "", "纯数字密码不能少于8位！"},
        {QString(100, QChar(0x5BC6)) + "a1", QString(100, QChar(0x5BC6)) + "a1",
         "密码太长，不能超过199个字节（一个汉字算2个字节）！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        type("Arena2026", c.typed, c.repeated);
        page->edtPassword_Old->setFocus();
        page->btnChangePassGoClick();
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(), c.message);
        EXPECT_EQ(focused(), page->edtPassword_New);
        EXPECT_FALSE(page->ChangePass_Layout->isHidden());
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(window.calls.isEmpty());
}

TEST_F(PasswordChange, BodyCarriesDigestsOfTheTrimmedPasswordsAndTheServiceCredential) {
    struct Case {
        QString old, typed;
    };
    const Case cases[] = {
        {"Arena2026", "Coach2027"}, {"  Arena2026 ", " Coach2027  "}, {"", "密码ab12"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        platform.clear();
        type(c.old, c.typed, c.typed);
        page->btnChangePassGoClick();
        ASSERT_EQ(sent().size(), 1u);
        const fake::Received r = sent().front();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.bodyMode, 0) << "plain JSON";
        EXPECT_EQ(fake::bodyKeys(r), QStringList({"userid", "oldpassword", "newpassword",
                                                  "adminuserid", "adminpassword", "passmode"}));
        EXPECT_EQ(r.member("userid"), "MTAwMjM="); // the session's user id, Base64
        EXPECT_EQ(coretest::qs(r.member("oldpassword")), md5Upper(c.old.trimmed()));
        EXPECT_EQ(coretest::qs(r.member("newpassword")), md5Upper(c.typed.trimmed()));
        EXPECT_EQ(r.member("adminuserid"), "svc_user1");
        EXPECT_EQ(r.member("adminpassword"), "246810");
        EXPECT_EQ(r.member("passmode"), "7");
        page->btnChangePassClick();
    }
}

TEST_F(PasswordChange, SuccessLogsOut) {
    type("Arena2026", "Coach2027", "Coach2027");
    page->btnChangePassGoClick();
    EXPECT_EQ(messages(), QStringList({"密码修改成功，请重新登录！"}));
    EXPECT_TRUE(page->ChangePass_Layout->isHidden());
    EXPECT_EQ(window.calls, QStringList({"HideAllPages", "ReturnToLogin"}));
    EXPECT_TRUE(dm->PersonalReloadPending);
    EXPECT_FALSE(page->UserDataLoaded);
}

TEST_F(PasswordChange, ServerRefusalKeepsThePanelAndTheSession) {
    platform.on("APP_User_Change_Password", fake::Answer::error(-2, "原密码错误！"));
    type("wrong", "Coach2027", "Coach2027");
    page->btnChangePassGoClick();
    EXPECT_EQ(messages(), QStringList({"原密码错误！"}));
    EXPECT_FALSE(page->ChangePass_Layout->isHidden());
    EXPECT_EQ(page->edtPassword_Old->text(), "wrong");
    EXPECT_EQ(page->edtPassword_New->text(), "Coach2027");
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_FALSE(dm->PersonalReloadPending);
}

} // namespace
