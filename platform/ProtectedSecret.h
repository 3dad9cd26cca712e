#pragma once
// Protection of small secrets at rest (the remembered password) for the current user, in place
// of a per-user data-protection service.
//
// A secret is encrypted with AES-256-GCM under a random 32-byte key kept in a per-user key file
// (mode 0600, its folder 0700). The stored form is "ADP1:" followed by Base64 of
// nonce (12 bytes) | cipher text | tag (16 bytes); the prefix is authenticated too. Only someone
// who can read the key file, that is the same user, can read the secret back; a changed stored
// value fails the tag check and is refused. A stored value without the prefix is a plain value
// kept from before protection and is accepted unchanged.
//
// Secrets never reach a log: failures report what went wrong, never the value.

#include <QString>

namespace platform {

class ProtectedSecret {
public:
    // `keyFile` empty: "<user config folder>/Tarveloc/secret.key".
    explicit ProtectedSecret(QString keyFile = {});

    static QString defaultKeyFile();
    static bool isProtected(const QString &stored);
    QString keyFile() const { return m_keyFile; }

    // Creates the key file on first use. An empty secret is stored as an empty text.
    bool protect(const QString &plain, QString &stored);
    // Plain values pass through unchanged. False for a protected value that does not decrypt
    // with this user's key (tampered, or written under another key); `plain` is then cleared.
    bool unprotect(const QString &stored, QString &plain);

    QString errorText() const { return m_error; }

private:
    bool loadKey(bool create, QByteArray &key);

    QString m_keyFile;
    QString m_error;
};

} // namespace platform
