#include "DmFixture.h"
#include "platform/Dialogs.h"

#include <QDate>
#include <QRegularExpression>

using namespace coretest;

namespace {

// ---- remote SQL ----

class RemoteSql : public DmFixture {};

TEST_F(RemoteSql, QueryBeforeAndAfterTheUserIsSet) {
    org.on("APP_Open_Sql", fake::Answer::rows(R"([{"orgid":"A1","orgtype":"2"}])"));
    const JsonValue *rows = dm->OpenSql("OrgID;OrgType", "select OrgID, OrgType from Info_Org");
    ASSERT_NE(rows, nullptr);
    fake::Received r = org.last();
    EXPECT_EQ(r.bodyMode, 2);
    EXPECT_EQ(r.member("orgid"), "XXXX");
    EXPECT_EQ(qs(r.member("mstaffid")), dm->Func->GetDefaultIdentityHash());
    EXPECT_EQ(r.member("sqltype"), "0");
    EXPECT_EQ(r.member("titles"), "orgid;orgtype");
    EXPECT_EQ(r.member("sqlstr"), "select OrgID, OrgType from Info_Org");
    EXPECT_EQ(TDM::GetJsonArrayText(rows, 0, "OrgType"), "2");
    EXPECT_EQ(dm->GetResultText(rows, 0, "OrgID"), "A1");
    EXPECT_EQ(dm->RequestCount, 1);

    dm->Func->SetServer("127.0.0.1", QString::number(org.port())); // as the login does
    dm->Func->SetUser("org9", "u9", "s9", "fp");
    ASSERT_NE(dm->OpenSql("FunctionPass", "select 1"), nullptr);
    r = org.last();
    EXPECT_EQ(r.member("orgid"), "org9");
    EXPECT_EQ(r.member("userid"), "u9");
    EXPECT_EQ(r.member("mstaffid"), "s9");
}

TEST_F(RemoteSql, WriteStatementTravelsAsBase64AndReturnsRet) {
    org.on("APP_Open_Sql", fake::Answer::error(3, "done"));
    const QString sql = "update Info_Staff set Name='张三' where StaffID='1'";
    EXPECT_EQ(dm->ExecSql(sql), 3);
    const fake::Received r = org.last();
    EXPECT_EQ(r.member("sqltype"), "1");
    EXPECT_EQ(r.member("encoding"), "1");
    EXPECT_EQ(r.member("orgid"), "000");
    EXPECT_EQ(qs(r.member("sqlstr")), QString::fromLatin1(sql.toUtf8().toBase64()));

    org.on("APP_Open_Sql", fake::Answer::error(-5, "bad"));
    EXPECT_EQ(dm->ExecSql(sql), -999);
    EXPECT_EQ(dm->GetLastErrorCode(), -5);
    EXPECT_EQ(dm->RequestCount, 2);
}

TEST_F(RemoteSql, PlatformQueryGoesToThePlatform) {
    platform.on("APP_Open_Sql", fake::Answer::rows(R"([{"orgid":"P"}])"));
    ASSERT_NE(dm->OpenPlatformSql("OrgID", "select OrgID from Info_Org"), nullptr);
    EXPECT_EQ(platform.received().size(), 1u);
    EXPECT_TRUE(org.received().empty());
}

// ---- services ----

class Services : public DmFixture {};

TEST_F(Services, SelectPlatformHostTakesTheFirstThatAnswers) {
    // 127.0.0.2 has no listener on the platform port; an error answer still counts.
    dm->PlatformHosts = {};
    dm->PlatformHosts[0] = "127.0.0.2";
    dm->PlatformHosts[1] = "  ";
    dm->PlatformHosts[2] = "127.0.0.1";
    dm->PlatformHosts[3] = "127.0.0.1";
    EXPECT_EQ(dm->SelectPlatformHost(), 2);
    EXPECT_EQ(dm->PlatformHostIndex, 2);
    ASSERT_EQ(platform.received().size(), 1u);
    EXPECT_EQ(platform.last().function, "APP_Get_FormatDataServerTime");
    ASSERT_FALSE(platform.last().suffix.empty());
    EXPECT_EQ(platform.last().suffix.back(), "yyyy-mm-dd");
    EXPECT_EQ(workStarts, 0);
    EXPECT_EQ(dm->RequestCount, 0);

    dm->PlatformHosts = {};
    dm->PlatformHosts[0] = "127.0.0.2";
    dm->PlatformHosts[1] = "127.0.0.3";
    dm->PlatformHostIndex = 1;
    EXPECT_EQ(dm->SelectPlatformHost(), 0); // nobody answers: the first one
}

TEST_F(Services, ServerDateAndItsLocalFallback) {
    org.on("APP_Get_FormatDataServerTime", fake::Answer::rows(R"([{"datetimestr":"2026-12-17"}])"));
    EXPECT_EQ(dm->GetServerDate('-'), "2026-12-17");
    ASSERT_FALSE(org.last().suffix.empty());
    EXPECT_EQ(org.last().suffix.back(), "yyyy-mm-dd");
    dm->GetServerDate(QChar(0));
    ASSERT_FALSE(org.last().suffix.empty());
    EXPECT_EQ(org.last().suffix.back(), "yyyymmdd");
    dm->GetServerDate(QChar(20));
    ASSERT_FALSE(org.last().suffix.empty());
    EXPECT_EQ(org.last().suffix.back(), "yyyymmdd");

    dm->ServerPort = QString::number(refusingPort());
    const QString local = dm->GetServerDate(QChar(0));
    EXPECT_TRUE(QRegularExpression("^\\d{8}$").match(local).hasMatch()) << qPrintable(local);
    EXPECT_EQ(local.left(4).toInt(), QDate::currentDate().year());
    // Any separator character stands between the parts as it is, letters and quotes too.
    for (const QChar separator : {QChar('-'), QChar('/'), QChar('d'), QChar('\'')}) {
        const QString date = dm->GetServerDate(separator);
        const QString shape = QStringLiteral("^\\d{4}%1\\d{2}%1\\d{2}$")
                                  .arg(QRegularExpression::escape(QString(separator)));
        EXPECT_TRUE(QRegularExpression(shape).match(date).hasMatch()) << qPrintable(date);
    }
    EXPECT_TRUE(QRegularExpression("^\\d{4}$").match(dm->GetServerTimeText("yyyy")).hasMatch());
    // The server's format language: "mm" after an hour is minutes, "nn" too.
    const QString now = dm->GetServerTimeText("yyyy-mm-dd hh:mm:ss/hh:nn");
    const QRegularExpressionMatch m =
        QRegularExpression("^(\\d{4})-(\\d{2})-\\d{2} (\\d{2}):(\\d{2}):\\d{2}/\\d{2}:(\\d{2})$")
            .match(now);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(now);
    EXPECT_EQ(m.captured(2).toInt(), QDate::currentDate().month());
    // Quoted text of the format language is copied as it stands, quotes removed.
    const QString quoted = dm->GetServerTimeText("yyyy'年'mm\"月dd\"");
    EXPECT_TRUE(QRegularExpression("^\\d{4}年\\d{2}月dd$").match(quoted).hasMatch())
        << qPrintable(quoted);
    const QString apostrophe = dm->GetServerTimeText("\"it's\" yyyy");
    EXPECT_TRUE(QRegularExpression("^it's \\d{4}$").match(apostrophe).hasMatch())
        << qPrintable(apostrophe);
}

TEST_F(Services, RefreshFunctionPassQuotesAndFallsBack) {
    org.on("APP_Open_Sql", fake::Answer::rows(R"([{"functionpass":"NEWPASS"}])"));
    dm->OrgID = "o'1";
    dm->StaffID = "s1";
    dm->FunctionPass = "OLD";
    EXPECT_EQ(dm->RefreshFunctionPass(), "NEWPASS");
    EXPECT_EQ(dm->FunctionPass, "NEWPASS");
    const QString sql = qs(org.last().member("sqlstr"));
    EXPECT_TRUE(sql.contains("OrgID='o''1'")) << qPrintable(sql);
    EXPECT_TRUE(sql.contains("StaffID='s1'"));
    EXPECT_EQ(org.last().member("titles"), "functionpass");

    org.on("APP_Open_Sql", fake::Answer::rows("[]"));
    EXPECT_EQ(dm->RefreshFunctionPass(), "NEWPASS");
    org.on("APP_Open_Sql", fake::Answer::error(-7, "x"));
    EXPECT_EQ(dm->QueryFunctionPass("o", "s"), "NEWPASS");
    EXPECT_EQ(dm->GetLastErrorCode(), -7);
}

TEST_F(Services, SendSmsCodeAsksThePlatformAndShowsFailures) {
    platform.on("Interface_SMS_Function", fake::Answer::rows("[]"));
    platform::ScriptedDialogs script;
    EXPECT_EQ(dm->SendSmsCode("13800138000"), 0);
    const fake::Received r = platform.last();
    EXPECT_EQ(r.bodyMode, 2);
    EXPECT_EQ(r.json,
              R"({"mobile":"13800138000","functype":"0","functitle":"getcode","passmode":"0"})");
    EXPECT_TRUE(script.messages().isEmpty());

    platform.on("Interface_SMS_Function", fake::Answer::error(-20, "手机号码无效"));
    EXPECT_EQ(dm->SendSmsCode("1"), -20);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages().first(), "手机号码无效");
}

TEST_F(Services, PlatformWebAddress) {
    platform.on("APP_Get_Org_Server_Address",
                fake::Answer::rows(R"([{"platform_web_address":"http://127.0.0.1/web"}])"));
    dm->OrgID = "A1";
    EXPECT_EQ(dm->GetPlatformWebAddress(), "http://127.0.0.1/web");
    ASSERT_FALSE(platform.last().suffix.empty());
    EXPECT_EQ(platform.last().suffix.back(), "A1");
    platform.on("APP_Get_Org_Server_Address", fake::Answer::error(-1, "no"));
    EXPECT_EQ(dm->GetPlatformWebAddress(), "");
}

TEST_F(Services, ConfirmYesNoReturnsTheDialogsAnswer) {
    platform::ScriptedDialogs script;
    script.nextAnswer(platform::Dialogs::Yes);
    script.nextAnswer(platform::Dialogs::No);
    EXPECT_EQ(dm->ConfirmYesNo("删除？"), 6);
    EXPECT_NE(dm->ConfirmYesNo("删除？"), 6);
}

TEST_F(Services, EndpointUrlsAndServer) {
    dm->SetOrgClientUrl("127.0.0.1", "7001");
    EXPECT_EQ(dm->OrgClientUrl, "http://127.0.0.1:7001/datasnap/rest/TResult_ServerMethods1");
    dm->SetServer("127.0.0.5", 7002);
    EXPECT_EQ(dm->ServerIP, "127.0.0.5");
    EXPECT_EQ(dm->ServerPort, "7002");
    EXPECT_EQ(dm->ServerPortNo, 7002);
    dm->SetServerIP("127.0.0.6");
    EXPECT_EQ(dm->ServerPort, "7002");
}

TEST_F(Services, PasswordRulesUseThe8BitForm) {
    QString message;
    EXPECT_EQ(dm->CheckPasswordStrength("abcd1357", message), 0);
    // Chinese characters are two GBK bytes each and neither letters nor digits.
    EXPECT_EQ(dm->CheckPasswordStrength("密码密码12", message), -82);
    EXPECT_EQ(message, "密码必须同时包含数字和字母！");
    EXPECT_EQ(dm->CheckPasswordStrength("密码a1", message), -82);
    EXPECT_EQ(message, "纯数字密码不能少于8位！");
    EXPECT_EQ(dm->CheckPasswordStrength("密码ab12", message), 0); // 8 bytes
    // The limit counts GBK bytes: 98 Chinese characters and "a12" are 199 of them.
    EXPECT_EQ(dm->CheckPasswordStrength(QString(98, QChar(0x5BC6)) + "a12", message), 0);
    EXPECT_EQ(dm->CheckPasswordStrength(QString(98, QChar(0x5BC6)) + "a123", message), -82);
    EXPECT_EQ(message, "密码太长，不能超过199个字节（一个汉字算2个字节）！");
}

TEST_F(Services, SplitBothVariantsAndBase64Texts) {
    QStringList list{"stale"};
    TDM::SplitText("a;;b;", ";", list);
    EXPECT_EQ(list, QStringList({"a", "b"}));
    TInterfaceFunc::SplitText("a;;b;", ";", list);
    EXPECT_EQ(list, QStringList({"a", " ", "b"}));
    dm->SplitToList(";x;y", ";");
    EXPECT_EQ(dm->SplitList, QStringList({"x", "y"}));
    EXPECT_EQ(TDM::DecodeBase64Text(TDM::EncodeBase64Text("13800138000")), "13800138000");
    EXPECT_EQ(TDM::EncodeBase64Text("张"), "5byg");
    EXPECT_FALSE(TDM::VersionToNumber("1.a").has_value());
    EXPECT_EQ(TDM::ReplaceAllText("a-b-c", "-", "+"), "a+b+c");
}

} // namespace

namespace {

TEST(LocalAddress, PlainIPv4WithoutThePlatformMark) {
    QString ip = "stale";
    QString host;
    const int result = TDM::GetLocalAddress(ip, host);
    EXPECT_FALSE(ip.contains('|'));
    if (result == 0) {
        EXPECT_FALSE(host.isEmpty());
        EXPECT_EQ(ip.count('.'), 3);
    } else {
        EXPECT_EQ(ip, "127.0.0.1");
    }
}

} // namespace
