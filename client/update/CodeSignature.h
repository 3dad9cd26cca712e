#pragma once

#include <QByteArray>
#include <QString>

namespace arena::update {

// Code-signature check of downloaded program files and libraries.
//
// Publisher key (deployment setting "PublisherKey"): the Base64 text of the raw 32-byte Ed25519
// public key, one line. Signature: the raw 64-byte Ed25519 signature over the whole file, served
// beside it at the file's address + ".sig". Making one:
//   openssl genpkey -algorithm ed25519 -out publisher.pem
//   openssl pkey -in publisher.pem -pubout -outform DER | tail -c 32 | base64     (the setting)
//   openssl pkeyutl -sign -rawin -inkey publisher.pem -in FILE -out FILE.sig
namespace CodeSignature {

// True when `signature` is the publisher's signature of `data`.
bool verify(const QByteArray &data, const QByteArray &signature, const QString &publisherKey,
            QString *error = nullptr);

// True when the file at `filePath` carries a valid signature.
bool verifyFile(const QString &filePath, const QByteArray &signature, const QString &publisherKey,
                QString *error = nullptr);

// Fetches `fileUrl` + ".sig" and verifies the downloaded copy at `filePath` with it. A file that
// fails (no key, no signature, wrong signature) is deleted, so it can never be copied or started.
bool checkDownload(const QString &filePath, const QString &fileUrl, const QString &publisherKey,
                   QString *error = nullptr);

} // namespace CodeSignature
} // namespace arena::update
