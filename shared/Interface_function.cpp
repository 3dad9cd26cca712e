/*
 * Builds the request engine's starting state and provides the server choice, identity, signing,
 * cipher and local address helpers. The target comes either from SetServer or from
 * LookupOrgServer, which SetUser runs while ServerFixed is false and which reads host and port
 * from the platform database. During a transfer the progress hook set in the constructor keeps the
 * window events running, and RefuseWhileBusy stops those events from starting a second request.
 */
#include "shared/Interface_function.h"

#include "shared/Aes_encryptor.h"
#include "shared/CryptoText.h"
#include "shared/DeploymentSettings.h"
#include "shared/HttpTransport.h"
#include "shared/SqlText.h"

#include <QDateTime>

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <chrono>

namespace {

const char kDefaultUserId[] = "Tarveloc_Interface";
const char kClientPlatformMark[] = "|WIN32"; // the server parses the platform from this mark
const char kLoopback[] = "127.0.0.1";
constexpr int kDefaultTimeoutMs = 300000;
constexpr qint64 kPumpIntervalMs = 20;
// A request without the waiting panel gets it once it has waited this long.
constexpr qint64 kLatePanelMs = 400;

} // namespace

// A steady clock does not jump when the system time is changed; its values serve only for
// differences, not as a time of day.
qint64 TInterfaceFunc::SteadyClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TInterfaceFunc::TInterfaceFunc() {
    const DeploymentSettings &settings = DeploymentSettings::instance();
    IdentityText = settings.value(QStringLiteral("IdentityText"));
    PlatformHost = settings.value(QStringLiteral("PlatformHost0"));
    PlatformPort = settings.value(QStringLiteral("PlatformPort"));
    SqlPassPhrase = settings.value(QStringLiteral("SqlPassPhrase"));
    SqlQueryNumber = settings.value(QStringLiteral("SqlQueryNumber"));
    // The return code is not needed: a failed lookup leaves the plain loopback address in
    // ClientAddressText.
    LookupLocalAddress(ClientAddressText, LocalHostName);
    UserID = QString::fromLatin1(kDefaultUserId);
    // Hashes IdentityText, so the settings must have been read before this.
    StaffID = GetDefaultIdentityHash();

    Http = std::make_unique<HttpTransport>();
    Http->setTimeoutMs(kDefaultTimeoutMs);
    // The pump keeps the waiting panel painted; throttled so a fast transfer is not slowed.
    Http->setProgressHook([this, last = qint64(0)]() mutable {
        // Without a pump the late panel is not raised here either.
        if (!EventPump)
            return;
        const qint64 now = SteadyClockMs();
        // `last` lives in the hook itself: after a pump at 1000 ms, calls at 1010 and 1019 do
        // nothing and one at 1020 pumps again.
        if (now - last >= kPumpIntervalMs) {
            last = now;
            Pumped = true;
            // A request started at 5000 gets its panel from 5400 on. The flag is set before the
            // callback so that it is raised once, and the callback comes before EventPump so that
            // the same pass can paint the panel.
            if (Busy && !PanelShown && now - RequestStartMs >= kLatePanelMs && WorkStartCallback) {
                PanelShown = true;
                WorkStartCallback();
            }
            EventPump();
        }
    });
    FieldAccessor = std::make_unique<TSQLFieldFunc>();
}

// Defined here because the header only forward-declares HttpTransport, and unique_ptr needs the
// complete type to delete it.
TInterfaceFunc::~TInterfaceFunc() = default;

void TInterfaceFunc::SetTimeout(int milliseconds) {
    Http->setTimeoutMs(milliseconds);
}

int TInterfaceFunc::GetTimeout() const {
    return Http->timeoutMs();
}

void TInterfaceFunc::SetConnectTimeout(int milliseconds) {
    Http->setConnectTimeoutMs(milliseconds);
}

void TInterfaceFunc::SetServer(const QString &host, const QString &port) {
    Host = host;
    Port = port;
    CloseQuery(); // rows of the old target must not be read as the new one's
    ServerFixed = true;
}

void TInterfaceFunc::SetServerForOrg(const QString &orgId, const QString &host,
                                     const QString &port) {
    SetServer(host, port);
    OrgID = orgId;
}

void TInterfaceFunc::SetUser(const QString &orgId, const QString &userId, const QString &staffId,
                             const QString &functionPass) {
    if (!orgId.isEmpty()) {
        OrgID = orgId;
        // A server that is already fixed is kept even when the organisation changes. A lookup that
        // finds no row empties the OrgID just set, while the user fields below are stored all the
        // same.
        if (!ServerFixed)
            LookupOrgServer(orgId);
    }
    UserID = userId;
    StaffID = staffId;
    FunctionPass = functionPass;
    UserSet = true;
}

void TInterfaceFunc::LookupOrgServer(const QString &orgCode) {
    if (RefuseWhileBusy())
        return;
    const QString sql =
        QStringLiteral("select OrgID,APP_Server_Address,APP_Server_Port,OrgName,OrgSystemName "
                       "from Info_Org where OrgID=") +
        sqlText(orgCode);
    const JsonValue *rows = OpenPlatformSql(
        QStringLiteral("OrgID;APP_Server_Address;APP_Server_Port;OrgName;OrgSystemName"), sql);
    if (rows && rows->isArray() && rows->size() > 0) {
        // The rows belong to the engine and go with the next request, so the texts are copied out
        // now; only the first row counts.
        Host = GetArrayText(rows, 0, QStringLiteral("APP_Server_Address"));
        Port = GetArrayText(rows, 0, QStringLiteral("APP_Server_Port"));
        OrgName = GetArrayText(rows, 0, QStringLiteral("OrgName"));
        OrgSystemName = GetArrayText(rows, 0, QStringLiteral("OrgSystemName"));
        OrgID = orgCode;
        ServerFixed = true;
        return;
    }
    // A failed request and an unknown code both end here. Host and Port keep their earlier values,
    // and ServerFixed false lets the next SetUser look again.
    OrgName.clear();
    OrgSystemName.clear();
    OrgID.clear();
    LastErrorText = QString::fromUtf8(InterfaceErrorTexts::OrgCodeWrong);
    ServerFixed = false;
}

void TInterfaceFunc::SetLastError(int code, const QString &text) {
    LastErrorCode = code;
    LastErrorText = text;
}

// Busy can be met on a single thread: EventPump runs window events while a request blocks, and a
// handler may call the engine again. The refusal replaces the last error code and text.
bool TInterfaceFunc::RefuseWhileBusy() {
    if (!Busy)
        return false;
    SetLastError(InterfaceErrorCodes::Busy, QString::fromUtf8(InterfaceErrorTexts::Busy));
    return true;
}

QString TInterfaceFunc::GetJsonText(const JsonValue *object, const QString &key) {
    if (!object || key.isEmpty())
        return {};
    const JsonValue *v = FindField(object, key);
    return v ? v->valueText() : QString();
}

namespace {
// One text for the whole process, so a pinned time applies to every engine.
QString &pinnedTimeText() {
    static QString text;
    return text;
}
} // namespace

QString TInterfaceFunc::UnixTimeText() {
    if (!pinnedTimeText().isEmpty())
        return pinnedTimeText();
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

void TInterfaceFunc::SetTimeTextForTests(const QString &text) {
    pinnedTimeText() = text;
}

QString TInterfaceFunc::HmacSignature(const QString &text) const {
    return hmacSha256Hex(SignKey.toUtf8(), text.toUtf8());
}

QString TInterfaceFunc::EncryptText(const QString &text) const {
    // The encryptor is built anew per call, so a changed CipherKey takes effect at once.
    return AesEncryptor(CipherKey).EncryptString(text);
}

QString TInterfaceFunc::DecryptText(const QString &base64) const {
    return AesEncryptor(CipherKey).DecryptString(base64);
}

QString TInterfaceFunc::Md5Hex(const QString &text, bool upperCase) {
    return md5Hex(text, upperCase);
}

QString TInterfaceFunc::Base64Encode(const QString &text) {
    return base64EncodeText(text);
}

QString TInterfaceFunc::Base64Decode(const QString &base64) {
    return base64DecodeText(base64);
}

// Looks the address up afresh and leaves the stored ClientAddressText as it is.
QString TInterfaceFunc::GetClientAddress() const {
    QString address;
    QString hostName;
    LookupLocalAddress(address, hostName);
    return address;
}

// Returns 0 on success, -2 without a host name and -3 when the name does not resolve to an IPv4
// address.
int TInterfaceFunc::LookupLocalAddress(QString &clientAddress, QString &hostName) {
    clientAddress = QString::fromLatin1(kLoopback);
    char name[129] = {};
    // One byte less than the zeroed buffer is offered, so a name cut at 128 bytes still ends in a
    // zero.
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return -2;
    hostName = QString::fromLocal8Bit(name);
    return ClientAddressForHostName(QByteArray(name), clientAddress);
}

int TInterfaceFunc::ClientAddressForHostName(const QByteArray &hostName, QString &clientAddress) {
    // Written first so that every early return leaves a usable address.
    clientAddress = QString::fromLatin1(kLoopback);
    if (hostName.isEmpty())
        return -2;
    addrinfo hints{};
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(hostName.constData(), nullptr, &hints, &found) != 0 || !found)
        return -3;
    char text[INET_ADDRSTRLEN] = {};
    const auto *in = reinterpret_cast<const sockaddr_in *>(found->ai_addr);
    inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    // `in` points into this list, so it may be freed only after the address has been turned into
    // text.
    freeaddrinfo(found);
    clientAddress = QString::fromLatin1(text) + QString::fromLatin1(kClientPlatformMark);
    return 0;
}
