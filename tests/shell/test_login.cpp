/*
 * Drives the login window against fake servers on the loopback address and checks what was sent,
 * what the session in DM then holds and which windows show. In most tests answerLogin scripts the
 * platform's user row, login() runs the form, and requestsOf reads back the requests a server
 * recorded. The platform answers the login itself; after that the engine turns to the
 * organisation's server, org, for the home page and the logos. DM, LoginForm and NewMainForm are
 * shared by all steps of a test, so a login that follows a successful one needs showLogin first.
 * The preset test stands outside the fixture, because it builds its own TDM objects.
 */
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "LoopbackPorts.h"
#include "ShellFixture.h"
#include "Ulogin.h"
#include "modules/UpdateController.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <chrono>

using namespace shelltest;

namespace {

// Gives the password in the form the request and the saved settings are expected to hold: the
// UTF-8 bytes hashed to 16 bytes, then written as 32 hexadecimal digits. The upper case matters,
// because the tests compare the texts exactly.
QString md5Upper(const QString &text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// Adds nothing to ShellFixture; it exists because TEST_F takes the fixture's class name as the
// suite name. The unnamed namespace keeps the class local to these tests.
class LoginTest : public ShellFixture {};

} // namespace

// bodyKeys is compared as an ordered list, so a key that moves fails the test even when every
// value is right.
TEST_F(LoginTest, RequestCarriesItsKeysInOrder) {
    answerLogin({{"userflag", "22"}, {"statusint", "4"}, {"userpower", "9"}});
    DM->CurOrgID = "ORG9";
    LoginForm->chkAsCoach->setChecked(true);
    // setChecked sends no mouse or focus events, so the enter handler is run by hand before the
    // tick.
    LoginForm->chkAsJudgeEnter();
    LoginForm->chkAsJudge->setChecked(true); // unticks the coach box
    // The blanks around both inputs have to be dropped before the values are built: the hash
    // expected below is that of the password without them.
    login(" 13800138000 ", " Secret#2026 ");
    const auto sent = requestsOf(platform, "Interface_User_Login");
    ASSERT_EQ(sent.size(), 1u);
    const fake::Received &r = sent[0];
    EXPECT_EQ(bodyKeys(r),
              QStringList({"userid", "passmode", "password", "ostitle", "orgid", "stafftype"}));
    EXPECT_EQ(r.member("userid"), "MTM4MDAxMzgwMDA=");
    EXPECT_EQ(r.member("passmode"), "7");
    EXPECT_EQ(qs(r.member("password")), md5Upper("Secret#2026"));
    EXPECT_EQ(r.member("ostitle"), "WIN32-V-9.0.2022.0522");
    // With no keyword typed, the preset in DM->CurOrgID goes out as orgid. The ticked judge box is
    // what adds stafftype 27; without a role the key is absent.
    EXPECT_EQ(r.member("orgid"), "ORG9");
    EXPECT_EQ(r.member("stafftype"), "27");
    EXPECT_TRUE(r.signatureOk);
    EXPECT_FALSE(LoginForm->chkAsCoach->isChecked());
}

// Exactly one key names the organisation. A typed keyword goes out as orgkey and replaces orgid,
// although CurOrgID is set; with no role ticked stafftype is missing too.
TEST_F(LoginTest, OrganisationKeywordWinsOverThePresetAndNoRoleSendsNoKind) {
    answerLogin({{"userflag", "22"}, {"statusint", "4"}});
    DM->CurOrgID = "ORG9";
    LoginForm->edtOrgKey->setEditText(" 示范区 ");
    login();
    // Copied rather than bound by reference, because the list that requestsOf returns is a
    // temporary that ends with this statement.
    const fake::Received r = requestsOf(platform, "Interface_User_Login").at(0);
    EXPECT_EQ(bodyKeys(r), QStringList({"userid", "passmode", "password", "ostitle", "orgkey"}));
    EXPECT_EQ(qs(r.member("orgkey")), "示范区");
}

// Input of blanks alone counts as empty. Each call leaves one of the two inputs blank and yields
// one message, so the list holds two after both calls, and no request may reach the platform.
TEST_F(LoginTest, BlankInputsSendNothing) {
    login("   ", "x");
    login("13800138000", "   ");
    EXPECT_TRUE(requestsOf(platform, "Interface_User_Login").empty());
    EXPECT_EQ(dialogs->messages(), QStringList({"请输入登录用户名！", "请输入登录密码！"}));
}

// The status matters for kind 20: with status 4 UserFlag is 20, with status 3 it falls to 0 while
// AccountUserFlag stays 20. Kinds 23 and 27 keep their flag with status 3 and 2. The name, unit,
// power and function pass are taken for 20, 23 and 27 but not for 21 or a missing kind, whatever
// the flag became.
TEST_F(LoginTest, SessionByKindAndTheStatusRule) {
    struct Case {
        QString kind, status;
        int userFlag, accountFlag;
        bool userBlockRead;
    };
    const Case cases[] = {
        {"", "4", 0, 0, false},    {"21", "4", 21, 21, false}, {"20", "3", 0, 20, true},
        {"20", "4", 20, 20, true}, {"23", "3", 23, 23, true},  {"27", "2", 27, 27, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + "/" + c.status.toStdString());
        QMap<QString, QString> keys{{"statusint", c.status}, {"name", "张三"},   {"unit", "一中"},
                                    {"userpower", "6"},      {"staffid", "ST7"}, {"userid", "U7"}};
        // For the first case the key is left out of the map instead of being set to an empty text.
        if (!c.kind.isEmpty())
            keys["userflag"] = c.kind;
        answerLogin(keys);
        // A successful login hides the form, so each round has to show it again.
        showLogin();
        login();
        EXPECT_EQ(DM->UserFlag, c.userFlag);
        EXPECT_EQ(DM->AccountUserFlag, c.accountFlag);
        // Every row carries a name, a unit and power 6, so the empty values expected for the first
        // two cases mean that the row's values were passed over, not that they were missing.
        EXPECT_EQ(DM->UserName, c.userBlockRead ? "张三" : "");
        EXPECT_EQ(DM->Unit, c.userBlockRead ? "一中" : "");
        EXPECT_EQ(DM->UserPower, c.userBlockRead ? 6 : 0);
        EXPECT_EQ(DM->FunctionPass, c.userBlockRead ? "FP1" : "");
        // The identifiers are read for every kind, outside the block that depends on it.
        EXPECT_EQ(DM->StaffID, "ST7");
        EXPECT_EQ(DM->LoginStaffID, "ST7");
        EXPECT_EQ(DM->UserID, "U7");
        EXPECT_EQ(DM->SystemTitle, "测试平台云终端");
        EXPECT_TRUE(DM->PersonalReloadPending);
        EXPECT_TRUE(LoginForm->isHidden());
        EXPECT_TRUE(NewMainForm->isVisible());
    }
}

// Both flags come from orgfunctype. A missing value sets both, "3" keeps the school functions but
// ends the school-only mode, and "1" clears both.
TEST_F(LoginTest, DerivedOrganisationFlags) {
    struct Case {
        QString funcType;
        bool schoolOnly, schoolFunctions;
    };
    for (const Case &c : {Case{"", true, true}, Case{"3", false, true}, Case{"1", false, false}}) {
        QMap<QString, QString> keys{{"userflag", "22"}, {"statusint", "4"}};
        if (!c.funcType.isEmpty())
            keys["orgfunctype"] = c.funcType;
        answerLogin(keys);
        showLogin();
        login();
        EXPECT_EQ(DM->SchoolOnlyMode, c.schoolOnly) << c.funcType.toStdString();
        EXPECT_EQ(DM->HasSchoolFunctions, c.schoolFunctions) << c.funcType.toStdString();
    }
}

TEST_F(LoginTest, EngineTurnsToTheOrganisationServerWithTheUser) {
    answerLogin({{"userflag", "22"},
                 {"statusint", "4"},
                 {"userpower", "9"},
                 {"userid", "U9"},
                 {"staffid", "S9"}});
    login();
    // The same address is held twice: as a number in DM->ServerPortNo and as text in the engine.
    // Both must name the organisation's server, not the platform that answered the login.
    EXPECT_EQ(DM->ServerIP, "127.0.0.1");
    EXPECT_EQ(DM->ServerPortNo, org.port());
    EXPECT_EQ(DM->Func->GetHost(), "127.0.0.1");
    EXPECT_EQ(DM->Func->GetPort(), QString::number(org.port()));
    // The home page that the main window opens asks the organisation's server as this user.
    const auto home = requestsOf(org, "Interface_Athlete_Enroll_Function");
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home[0].member("orgid"), "ORG1");
    EXPECT_EQ(home[0].member("userid"), "U9");
    EXPECT_EQ(home[0].member("mstaffid"), "S9");
    EXPECT_EQ(home[0].member("functionpass"), "FP1");
    // Had the main window opened before the engine changed servers, its home request would have
    // been recorded here, on the platform.
    EXPECT_TRUE(requestsOf(platform, "Interface_Athlete_Enroll_Function").empty());
}

// Two lookups follow a login of this kind, each at a different server: the parent organisation's
// name is asked at the parent's own address, and the unit's server data is asked at the platform.
TEST_F(LoginTest, ParentAndUnitQueries) {
    // The parent is a third server with a port of its own. That port is written into the login row
    // below, which is how the client learns where to ask.
    fake::FakeServer parent{fake::Keys{SignKeyText, CipherKeyText}};
    DM->Func->CallAppBare(0, "127.0.0.1", QString::number(parent.port()), "APP_Ready", "", nullptr,
                          false);
    parent.on("APP_Get_Org_Para", fake::Answer::rows(R"([{"orgname":"上级体育局"}])", 1));
    platform.on(
        "APP_Get_Unit_Org_Para",
        fake::Answer::rows(
            R"([{"orgid":"U01","orgname":"一中","serverip":"127.0.0.2","serverport":"7000"}])", 1));
    answerLogin({{"userflag", "20"},
                 {"statusint", "4"},
                 {"orgtype", "1"},
                 {"unit", "一中"},
                 {"parentorgid", "P01"},
                 {"parentserverip", "127.0.0.1"},
                 {"parentserverport", QString::number(parent.port())}});
    login();
    EXPECT_EQ(DM->ParentOrgName, "上级体育局");
    ASSERT_EQ(requestsOf(parent, "APP_Get_Org_Para").size(), 1u);
    // back() on an empty list is undefined, so the assertion ends the test before the next line
    // could reach it.
    ASSERT_FALSE(requestsOf(parent, "APP_Get_Org_Para")[0].suffix.empty());
    EXPECT_EQ(requestsOf(parent, "APP_Get_Org_Para")[0].suffix.back(), "P01");
    const auto unit = requestsOf(platform, "APP_Get_Unit_Org_Para");
    ASSERT_EQ(unit.size(), 1u);
    // At least two parts are needed before counting back from the end; an unsigned size of 1 minus
    // 2 would wrap to a huge index. Counting from the end leaves the leading parts out of the
    // check.
    ASSERT_GE(unit[0].suffix.size(), 2u);
    EXPECT_EQ(unit[0].suffix[unit[0].suffix.size() - 2], "ORG1");
    EXPECT_EQ(unit[0].suffix.back(), "一中");
    EXPECT_EQ(DM->UnitOrgID, "U01");
    EXPECT_EQ(DM->UnitServerIP, "127.0.0.2");
    EXPECT_EQ(DM->UnitServerPort, "7000");
}

// Three refusals in a row on the same form. It stays open after each, so showLogin is not needed
// between them.
TEST_F(LoginTest, RefusalsKeepTheFormOpen) {
    platform.on("Interface_User_Login", fake::Answer::error(-134, "请修改初始密码"));
    login();
    // Code -134 is answered with the panel for changing the password instead of a message. The
    // next refusal's text is therefore the first in the list, at index 0.
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(LoginForm->plChangePass->isVisibleTo(LoginForm));

    platform.on("Interface_User_Login", fake::Answer::error(-95, "客户端版本过低！"));
    login();
    // For code -95 the server's text is kept and advice on upgrading is added after it; the -2
    // below passes its text on unchanged. value() gives an empty string for a missing index, so a
    // lost message shows up as a failed comparison.
    EXPECT_EQ(dialogs->messages().value(0), "客户端版本过低！\r\r通常可点击“新版本在线升级”进行升级"
                                            "。\r\r如果在线升级失败，可下载安装包重新安装。");

    platform.on("Interface_User_Login", fake::Answer::error(-2, "用户密码错误！"));
    login();
    EXPECT_EQ(dialogs->messages().value(1), "用户密码错误！");
    EXPECT_FALSE(NewMainForm->isVisible());
    EXPECT_TRUE(LoginForm->btnLogin->isEnabled());
}

TEST_F(LoginTest, AnAnswerWithoutAUsableUserRowIsAFailedLogin) {
    // Writes the whole answer by hand around one element, so that Data can hold text that the rows
    // helper would not produce.
    const auto raw = [](const char *element) {
        fake::Answer a;
        a.raw = std::string(R"({"result":[)") + element + "]}";
        return a;
    };
    fake::Answer noData = fake::Answer::rows("[]");
    // The answer starts as an empty row list and then loses its data altogether, which makes it a
    // different case from "no rows".
    noData.dataJson.clear();
    const QString unusable = "登录失败：服务器未返回有效的用户资料！";
    const struct {
        const char *name;
        fake::Answer answer;
        QString message;
    } cases[] = {
        {"no rows", fake::Answer::rows("[]"), unusable},
        {"no Data", noData, unusable},
        {"null values", fake::Answer::rows(R"([{"orgid":null,"orgname":null,"userflag":null}])"),
         unusable},
        {"a blank organisation", fake::Answer::rows(R"([{"orgid":"  ","orgname":"某局"}])"),
         unusable},
        {"cipher text that does not decrypt",
         raw(R"({"Ret":0,"Msg":"OK","RetArray":8,"Data":"bm90IGNpcGhlcg=="})"), "数据解密失败"},
        {"Base64 of no JSON", fake::Answer::rows("[broken", 9), "无效的接口数据！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        platform.on("Interface_User_Login", c.answer);
        // Messages add up over the cases, so each round counts from here and demands exactly one
        // more. That also makes last() valid.
        const qsizetype before = dialogs->messages().size();
        login();
        ASSERT_EQ(dialogs->messages().size(), before + 1);
        EXPECT_EQ(dialogs->messages().last(), c.message);
        EXPECT_FALSE(NewMainForm->isVisible());
        EXPECT_TRUE(LoginForm->btnLogin->isEnabled());
    }
}

// The first row fills many optional fields and the second leaves them out, so whatever is still
// set afterwards was carried over from the first user.
TEST_F(LoginTest, SecondLoginKeepsNothingOfTheFirstUser) {
    answerLogin({{"userflag", "22"},
                 {"statusint", "4"},
                 {"userpower", "9"},
                 {"name", "管理员"},
                 {"unit", "局机关"},
                 {"schoolname", "一校"},
                 {"parentorgid", "P01"},
                 {"webpage", "http://127.0.0.1/"},
                 {"secondaryplatform", "1"},
                 {"isapprovetime", "1"},
                 {"enablejudgeenroll", "1"},
                 {"remark", "r"}});
    // IsImPower is set from this home page answer and not from the login row, so the second login
    // has to clear state that came from two servers.
    org.on("Interface_Athlete_Enroll_Function",
           fake::Answer::rows(R"([{"isimpower":"1","ispublictime":"1"}])"));
    login();
    // Proves that the flag was really on; otherwise the later check for false would pass without
    // showing anything.
    ASSERT_TRUE(DM->IsImPower);
    NewMainForm->hide();
    showLogin();

    // The empty serverport must become port 0 instead of keeping the first user's port. With port
    // 0 the answer scripted on org above cannot be fetched again and switch the flags back on.
    answerLogin({{"userflag", "27"}, {"statusint", "4"}, {"userpower", "0"}, {"serverport", ""}});
    login("13900139000", "Judge#2026");
    EXPECT_EQ(DM->UserFlag, 27);
    EXPECT_EQ(DM->UserName, "");
    EXPECT_EQ(DM->Unit, "");
    EXPECT_EQ(DM->SchoolName, "");
    EXPECT_EQ(DM->ParentOrgID, "");
    EXPECT_EQ(DM->WebPage, "");
    EXPECT_EQ(DM->Remark, "");
    EXPECT_FALSE(DM->SecondaryPlatform);
    EXPECT_FALSE(DM->IsApproveTime);
    EXPECT_FALSE(DM->IsImPower);
    EXPECT_FALSE(DM->IsPublicTime);
    EXPECT_EQ(DM->EnableJudgeEnroll, 0);
    EXPECT_EQ(DM->ServerPortNo, 0);
    EXPECT_EQ(DM->ServerPort, "0");
    // The panel's direct children are counted whether visible or not, so the first user's groups
    // must be gone from it, not merely hidden.
    QStringList shown;
    for (QObject *child : NewMainForm->plFuncButtons->children())
        if (child->inherits("TFunctionGroup"))
            shown << child->objectName();
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.contains("gbCoach_Judge"));
    EXPECT_TRUE(shown.contains("gbNotice"));
}

TEST_F(LoginTest, RememberedLoginShowsThePhoneOnly) {
    answerLogin({{"userflag", "22"}, {"statusint", "4"}});
    // setChecked does not emit clicked, so the click handler is called by hand.
    LoginForm->chkSaveUserPassClick();
    LoginForm->chkSaveUserPass->setChecked(true);
    EXPECT_EQ(DM->SaveUserPass, 1);
    login();
    EXPECT_EQ(DM->SavedUserID, "MTM4MDAxMzgwMDA=");
    // Only the hash is kept, and the typed text cannot be got back from it. That is why the phone
    // number returns to the form below and the password box stays empty.
    EXPECT_EQ(DM->SavedPassword, md5Upper("Secret#2026"));
    NewMainForm->hide();
    showLogin();
    EXPECT_EQ(LoginForm->edtuser->currentText(), "13800138000");
    EXPECT_TRUE(LoginForm->edtpwd->text().isEmpty());
}

// With neither source set, both organisation keys are absent rather than sent empty.
TEST_F(LoginTest, NeitherKeywordNorPresetSendsNoOrganisation) {
    answerLogin({{"userflag", "22"}, {"statusint", "4"}});
    login();
    EXPECT_EQ(bodyKeys(requestsOf(platform, "Interface_User_Login").at(0)),
              QStringList({"userid", "passmode", "password", "ostitle"}));
}

TEST_F(LoginTest, FormsExistInTheirOrderAndOnlyTheLoginShows) {
    // The list type is spelled out because the two forms have different classes, from which a
    // plain braced list could not deduce a common pointer type.
    for (QWidget *form : std::initializer_list<QWidget *>{LoginForm, NewMainForm})
        ASSERT_NE(form, nullptr);
    EXPECT_FALSE(NewMainForm->isVisible());
    answerLogin({{"userflag", "22"}, {"statusint", "4"}, {"userpower", "9"}});
    login();
    // Working forms lend their page layout; the forms themselves, the classic window and
    // the test bench are never shown.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Windows that exist but are hidden are allowed here. Of the visible ones only the main
        // window passes, so the login form must have been hidden as well.
        if (top->isVisible()) {
            EXPECT_EQ(top, NewMainForm) << top->objectName().toStdString();
        }
    }
}

// The limit counts a Chinese character as two bytes: nine take 18, and the tenth would end at byte
// 20, so it is dropped whole. The ASCII preset is exactly 19 characters long and stays complete.
// The word InterfaceTest is not taken as an organisation at all.
TEST(OrganisationPreset, CutAtAWholeCharacterWithinNineteenBytes) {
    SetOrgPresetArgument(QStringLiteral("一二三四五六七八九十"));
    {
        // The preset is picked up when a TDM is built, so it is set before each block, and the
        // block ends the object before the next one is made.
        TDM dm;
        EXPECT_EQ(dm.CurOrgID, QStringLiteral("一二三四五六七八九"));
    }
    SetOrgPresetArgument(QStringLiteral("ORG-0123456789ABCDE"));
    {
        TDM dm;
        EXPECT_EQ(dm.CurOrgID, QStringLiteral("ORG-0123456789ABCDE"));
    }
    SetOrgPresetArgument(QStringLiteral("InterfaceTest"));
    {
        TDM dm;
        EXPECT_TRUE(dm.CurOrgID.isEmpty());
    }
    // The argument outlives the TDM objects, so it is emptied to keep it from reaching later
    // tests.
    SetOrgPresetArgument({});
}

TEST_F(LoginTest, LogosOfANewOrganisationAreFetchedIntoTheCacheFolder) {
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into png, whose bytes serve both as the served picture and as the
    // expected file content.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    const std::string row =
        R"([{"photo":")" + png.toBase64().toStdString() + R"(","addon":"../png"}])";
    org.on("Interface_Game_Info_Func", "orglogo", fake::Answer::rows(row));
    answerLogin({{"userflag", "22"}, {"statusint", "4"}, {"userpower", "9"}});
    login();
    const auto sent = requestsOf(org, "Interface_Game_Info_Func");
    // One request for each of the two logo kinds, 2 and then 3.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(bodyKeys(sent[0]), QStringList({"orgid", "phototype", "functype", "functitle",
                                              "returndoc", "functionpass", "userid", "mstaffid"}));
    EXPECT_EQ(sent[0].member("phototype"), "2");
    EXPECT_EQ(sent[1].member("phototype"), "3");
    // An extension from the server that is no plain extension is not taken; the files hold the
    // served picture, in the logo cache and nowhere else.
    for (int kind : {2, 3}) {
        QFile saved(TDM::OrgLogoCacheFile("ORG1", kind));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << kind;
        EXPECT_EQ(saved.readAll(), png) << kind;
    }
    EXPECT_FALSE(QFile::exists(QDir(DM->BaseFolder).filePath("Tarveloc.png")));
    EXPECT_FALSE(LoginForm->Image1->pixmap().isNull());
    // The organisation whose logos are held is remembered; a login to the same one finds it
    // unchanged and asks for nothing.
    EXPECT_EQ(DM->LogoOrgID, "ORG1");

    // The same organisation again: the files stay and nothing is fetched.
    NewMainForm->hide();
    showLogin();
    // Empties the record of requests, so the check below sees only what the second login sent.
    org.clear();
    login();
    EXPECT_TRUE(requestsOf(org, "Interface_Game_Info_Func").empty());
}

// An offer equal to the version sent as ostitle at login, 9.0.2022.0522, shows no link and starts
// no timer. The higher 9.1.2023.0101 does both.
TEST_F(LoginTest, UpgradeLinkFollowsTheVersionCheck) {
    struct Case {
        QString offered;
        bool link;
    };
    for (const Case &c : {Case{"9.0.2022.0522", false}, Case{"9.1.2023.0101", true}}) {
        SCOPED_TRACE(c.offered.toStdString());
        answerVersions(c.offered);
        showLogin();
        EXPECT_EQ(LoginForm->lbUpgrade->isVisible(), c.link);
        // The automatic update waits for the user; logging in calls it off.
        EXPECT_EQ(LoginForm->Updater->CheckVersion_Timer.isActive(), c.link);
        LoginForm->btnLoginClick();
        EXPECT_FALSE(LoginForm->Updater->CheckVersion_Timer.isActive());
        // The check is queued when the form is shown, so it has to be hidden for the next round's
        // showLogin to start a new one.
        LoginForm->hide();
    }
}

// The updater's signals are emitted by hand, so the form's reactions are tested without any
// download.
TEST_F(LoginTest, RunningUpdateLocksLoginAndRegistration) {
    answerVersions("9.1.2023.0101");
    showLogin();
    ASSERT_TRUE(LoginForm->lbUpgrade->isVisible());
    QWidget *locked[] = {LoginForm->btnLogin, LoginForm->lbRegNew, LoginForm->lbRegUnit,
                         LoginForm->lbRegSchool, LoginForm->lbUpgrade};
    arena::modules::TUpdateController *updater = LoginForm->Updater;

    Q_EMIT updater->busyChanged(true);
    for (QWidget *w : locked)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Being busy only locks the controls; the panel waits for panelStarted, which also sets the
    // bar's maximum.
    EXPECT_FALSE(LoginForm->plUpgrade->isVisible());
    Q_EMIT updater->panelStarted(2048, "正在下载");
    Q_EMIT updater->panelProgress(1024, "已下载 1024KB");
    EXPECT_TRUE(LoginForm->plUpgrade->isVisible());
    // The progress text replaces the one given at the start, and the bar stands at 1024 of 2048.
    EXPECT_EQ(LoginForm->lbTitle->text(), "已下载 1024KB");
    EXPECT_EQ(LoginForm->ProgressBar1->maximum(), 2048);
    EXPECT_EQ(LoginForm->ProgressBar1->value(), 1024);
    Q_EMIT updater->panelHidden();
    EXPECT_FALSE(LoginForm->plUpgrade->isVisible());

    Q_EMIT updater->busyChanged(false);
    for (QWidget *w : locked)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(LoginTest, ASilentPlatformNeitherHidesNorHoldsTheLoginWindow) {
    const arena::test::SilentServer silent;
    // Set before the form is shown, because the version check that follows the show asks at this
    // port.
    DM->PlatformPort = silent.port();
    const int usualBound = TDM::PlatformProbeTimeoutMs;
    TDM::PlatformProbeTimeoutMs = 300; // the shape of the 5 s bound, without the wait
    const auto started = std::chrono::steady_clock::now();
    LoginForm->show();
    // Shown and exposed before any request went out; the check follows the paint.
    EXPECT_TRUE(LoginForm->isVisible());
    EXPECT_TRUE(LoginForm->VersionCheckPending);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(LoginForm));
    // Keeps the event loop running while it waits, which the queued check needs in order to run at
    // all.
    EXPECT_TRUE(QTest::qWaitFor([] { return !LoginForm->VersionCheckPending; }, 10000));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // The bound is static and would shorten the probe in later tests. The checks before this line
    // do not leave the test when they fail, so it is always reached by them.
    TDM::PlatformProbeTimeoutMs = usualBound;
    // No answer is a failed check: no upgrade offered, the usual bound back, the form usable.
    EXPECT_FALSE(LoginForm->lbUpgrade->isVisible());
    EXPECT_FALSE(LoginForm->Updater->CheckVersion_Timer.isActive());
    EXPECT_EQ(DM->Func->GetTimeout(), 300000);
    EXPECT_TRUE(LoginForm->btnLogin->isEnabled());
}

// A check that comes due while a request of the user's still waits goes after it, not into the
// busy engine, which would refuse it as a failed check.
TEST_F(LoginTest, AVersionCheckDueDuringARequestRunsAfterIt) {
    answerVersions("9.1.2023.0101");
    const arena::test::SilentServer silent;
    LoginForm->show(); // the check is queued behind the first paint
    ASSERT_TRUE(LoginForm->VersionCheckPending);
    {
        // Limits the wait to 600 ms and lasts for this block only, so the check that runs
        // afterwards is not cut short by it.
        const TimeoutBound bound(*DM->Func, 600);
        // The call waits for a server that never answers and handles events meanwhile, so the
        // queued check falls due in the middle of it.
        DM->Func->CallInterfaceAt(QStringLiteral("127.0.0.1"), QString::number(silent.port()),
                                  QStringLiteral("Interface_Common_Function"), {}, nullptr,
                                  QString(), true);
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return !LoginForm->VersionCheckPending; }, 10000));
    EXPECT_TRUE(LoginForm->lbUpgrade->isVisible()) << "the check ran and was answered";
}

TEST_F(LoginTest, OneClickOnRememberSavesTheSetting) {
    showLogin();
    // Starts from a known state, unticked and not saved, so that both changes below can be put
    // down to the click.
    DM->SaveUserPass = 0;
    LoginForm->chkSaveUserPass->setChecked(false);
    // A real mouse click runs the box's own toggle together with the click handler; one click must
    // change both the tick and the setting. The point 8 pixels from the left lies on the box
    // itself, whereas the middle of a wide widget may miss its clickable part.
    QTest::mouseClick(LoginForm->chkSaveUserPass, Qt::LeftButton, {},
                      QPoint(8, LoginForm->chkSaveUserPass->height() / 2));
    EXPECT_TRUE(LoginForm->chkSaveUserPass->isChecked());
    EXPECT_EQ(DM->SaveUserPass, 1);
    QTest::mouseClick(LoginForm->chkSaveUserPass, Qt::LeftButton, {},
                      QPoint(8, LoginForm->chkSaveUserPass->height() / 2));
    EXPECT_EQ(DM->SaveUserPass, 0);
}
