// Shared services of the data module.

#include "DmServices.h"
#include "TextRules.h"
#include "platform/Clock.h"
#include "platform/ProcessStarter.h"
#include "shared/CryptoText.h"
#include "shared/GbkCodec.h"
#include "shared/SqlText.h"

#include <QDate>
#include <QDateTime>

namespace {

const QString ServerTimeFunction = QStringLiteral("APP_Get_FormatDataServerTime");
const QString ServicePath = QStringLiteral("/datasnap/rest/TResult_ServerMethods1");

QString clientUrl(const QString &host, const QString &port) {
    return QStringLiteral("http://") + host + QLatin1Char(':') + port + ServicePath;
}

// The server's date-time format language ("yyyy", "mm", "dd", "hh", "nn", "ss", "zzz") in
// Qt's; "mm" right after an hour means minutes, as the server reads it.
QString qtDateFormat(const QString &format) {
    // Literal text is gathered and quoted in one piece: Qt reads two quoted pieces side by
    // side as a quote character, and a quote inside quoted text as two quotes.
    QString out;
    QString literal;
    const auto flush = [&] {
        if (literal.isEmpty())
            return;
        out += QLatin1Char('\'') + literal.replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
        literal.clear();
    };
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        // Text in single or double quotes is the server's literal text.
        if (format[i] == QLatin1Char('\'') || format[i] == QLatin1Char('"')) {
            qsizetype close = format.indexOf(format[i], i + 1);
            if (close < 0)
                close = format.size();
            literal += format.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        const QChar c = format[i].toLower();
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c)
            ++run;
        const QString token(run, c);
        QString field;
        if (c == QLatin1Char('m'))
            field = afterHour ? token : token.toUpper();
        else if (c == QLatin1Char('n'))
            field = QString(run, QLatin1Char('m'));
        else if (c == QLatin1Char('h'))
            field = QString(run, QLatin1Char('H'));
        else if (QStringLiteral("ydsz").contains(c))
            field = token;
        if (field.isEmpty()) {
            literal += format.mid(i, run);
        } else {
            flush();
            out += field;
        }
        if (c != QLatin1Char(' ') && c != QLatin1Char(':'))
            afterHour = c == QLatin1Char('h');
        i += run;
    }
    flush();
    return out;
}

} // namespace

int TDMServices::CheckPasswordStrength(const QString &password, QString &message) const {
    return TextRules::checkPasswordStrength(toGbk(password), message);
}

QString TDMServices::GetServerDate(QChar separator) {
    const bool none = separator.unicode() == 0 || separator.unicode() == 20;
    const QString s = none ? QString() : QString(separator);
    const QString format =
        QStringLiteral("yyyy") + s + QStringLiteral("mm") + s + QStringLiteral("dd");
    if (const JsonValue *answer = CallApp(ServerTimeFunction, format))
        return GetFirstResultText(answer, QStringLiteral("datetimestr"));
    // Put together from the numbers: a separator must never be read as a format letter.
    const QDate today = platform::Clock::instance().now().date();
    const auto digits = [](int value, int width) {
        return QString::number(value).rightJustified(width, QLatin1Char('0'));
    };
    return digits(today.year(), 4) + s + digits(today.month(), 2) + s + digits(today.day(), 2);
}

QString TDMServices::GetServerTimeText(const QString &format) {
    if (const JsonValue *answer = CallApp(ServerTimeFunction, format))
        return GetFirstResultText(answer, QStringLiteral("datetimestr"));
    return platform::Clock::instance().now().toString(qtDateFormat(format));
}

int TDMServices::SelectPlatformHost() {
    PlatformHostIndex = 0;
    // The login window must not hang without a network, nor on a host that takes the connection
    // and never answers: each probe is given up after the short bound on its whole exchange.
    PlatformHostSelected = true;
    const TimeoutBound bound(*Func, PlatformProbeTimeoutMs);
    QStringList probed; // a host named twice is not waited for twice
    for (int index = 0; index < 4; ++index) {
        const QString host = PlatformHosts[size_t(index)].trimmed();
        if (host.isEmpty() || probed.contains(host))
            continue;
        probed << host;
        Func->CallApp(ServiceSelector::Result, host, platformPortText(), ServerTimeFunction,
                      QStringLiteral("yyyy-mm-dd"), nullptr, false);
        if (Func->GetLastErrorCode() != InterfaceErrorCodes::Transport) {
            PlatformHostIndex = index;
            break;
        }
    }
    return PlatformHostIndex;
}

int TDMServices::GetLocalAddress(QString &ip, QString &hostName) {
    // The engine's look-up, without the platform mark it adds for the request paths.
    QString clientAddress;
    const int result = TInterfaceFunc::LookupLocalAddress(clientAddress, hostName);
    ip = clientAddress.section(QLatin1Char('|'), 0, 0);
    return result;
}

void TDMServices::SetParentClientUrl(const QString &host, const QString &port) {
    ParentClientUrl = clientUrl(host, port);
}

void TDMServices::SetUnitClientUrl(const QString &host, const QString &port) {
    UnitClientUrl = clientUrl(host, port);
}

void TDMServices::SetOrgClientUrl(const QString &host, const QString &port) {
    OrgClientUrl = clientUrl(host, port);
}

void TDMServices::SetPlatformClientUrl() {
    const QString host = platformHost();
    PlatformClientUrl = clientUrl(host.isEmpty() ? PlatformHosts[0] : host, platformPortText());
}

void TDMServices::SetServerIP(const QString &host) {
    ServerIP = host;
}

void TDMServices::SetServer(const QString &host, int port) {
    ServerIP = host;
    ServerPortNo = port;
    ServerPort = QString::number(port);
}

QString TDMServices::RefreshFunctionPass() {
    FunctionPass = QueryFunctionPass(OrgID, StaffID);
    return FunctionPass;
}

QString TDMServices::QueryFunctionPass(const QString &orgId, const QString &staffId) {
    const QString sql = QStringLiteral("select FunctionPass from Info_Staff where OrgID=") +
                        sqlText(orgId) + QStringLiteral(" and StaffID=") + sqlText(staffId);
    const JsonValue *rows = OpenSql(QStringLiteral("FunctionPass"), sql);
    if (rows && rows->isArray() && rows->size() > 0)
        return GetJsonArrayText(rows, 0, QStringLiteral("FunctionPass"));
    return FunctionPass;
}

QString TDMServices::EncodeBase64Text(const QString &text) {
    return base64EncodeText(text);
}

QString TDMServices::DecodeBase64Text(const QString &base64) {
    return base64DecodeText(base64);
}

int TDMServices::SendSmsCode(const QString &mobile) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("mobile"), mobile)
        .add(QStringLiteral("functype"), "0")
        .add(QStringLiteral("functitle"), "getcode")
        .add(QStringLiteral("passmode"), "0");
    if (!CallPlatformInterface(QStringLiteral("Interface_SMS_Function"), {}, &body))
        showMessage(GetLastErrorText());
    return GetLastErrorCode();
}

QString TDMServices::GetPlatformWebAddress() {
    if (const JsonValue *answer =
            CallPlatformApp(QStringLiteral("APP_Get_Org_Server_Address"), OrgID))
        return GetFirstResultText(answer, QStringLiteral("platform_web_address"));
    return {};
}

int TDMServices::ConfirmYesNo(const QString &message) {
    return confirmYesNo(message);
}

std::optional<double> TDMServices::VersionToNumber(const QString &version) {
    return TextRules::versionToNumber(version);
}

void TDMServices::SplitText(const QString &text, const QString &separator, QStringList &list) {
    list = TextRules::splitSkippingEmpty(text, separator);
}

void TDMServices::SplitToList(const QString &text, const QString &separator) {
    SplitText(text, separator, SplitList);
}

QString TDMServices::ReplaceText(const QString &text, const QString &oldText,
                                 const QString &newText) {
    return TextRules::replaceText(text, oldText, newText);
}

QString TDMServices::ReplaceAllText(const QString &text, const QString &oldText,
                                    const QString &newText) {
    return TextRules::replaceText(text, oldText, newText);
}

void RebootComputer() {
    // The desktop session's own restart: no privilege of ours is involved.
    platform::ProcessStarter::instance().startDetached(QStringLiteral("systemctl"),
                                                       {QStringLiteral("reboot")});
}
