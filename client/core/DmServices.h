#pragma once
// Small shared services of the data module: password rules, server date, platform host
// choice, local address, endpoint URLs, function password, Base64 texts, verification code,
// confirmation, version numbers and text splitting.

#include "DmRequests.h"

#include <optional>

class TDMServices : public virtual TDMRequests {
public:
    int CheckPasswordStrength(const QString &password, QString &message) const;
    QString GetServerDate(QChar separator);
    QString GetServerTimeText(const QString &format);
    int SelectPlatformHost();
    // The probe runs once the login window is painted (no window waits on it unseen); true
    // once it ran.
    bool PlatformHostSelected = false;
    // Bound of each platform probe's whole exchange: a server that accepts and never answers
    // holds the probe for at most this per host. Tests shorten it.
    static inline int PlatformProbeTimeoutMs = 5000;
    static int GetLocalAddress(QString &ip, QString &hostName);
    void SetParentClientUrl(const QString &host, const QString &port);
    void SetUnitClientUrl(const QString &host, const QString &port);
    void SetOrgClientUrl(const QString &host, const QString &port);
    void SetPlatformClientUrl();
    void SetServerIP(const QString &host);
    void SetServer(const QString &host, int port);
    QString RefreshFunctionPass();
    QString QueryFunctionPass(const QString &orgId, const QString &staffId);
    static QString EncodeBase64Text(const QString &text);
    static QString DecodeBase64Text(const QString &base64);
    int SendSmsCode(const QString &mobile);
    QString GetPlatformWebAddress();
    int ConfirmYesNo(const QString &message);
    // No value when a later part is not a number: callers then treat the module as not newer.
    static std::optional<double> VersionToNumber(const QString &version);
    static void SplitText(const QString &text, const QString &separator, QStringList &list);
    void SplitToList(const QString &text, const QString &separator);
    static QString ReplaceText(const QString &text, const QString &oldText, const QString &newText);
    static QString ReplaceAllText(const QString &text, const QString &oldText,
                                  const QString &newText);
};

// Asks the system to restart the computer; nothing is reported.
void RebootComputer();
