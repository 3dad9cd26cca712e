#pragma once

#include "shared/Aes_encryptor.h"
#include "shared/DeploymentSettings.h"
#include "shared/Interface_function.h"

#include <memory>

// Test keys of the engine tests (not deployment values).
inline const QString kTestSignKey =
    QStringLiteral("c2lnbi1rZXktZm9yLXRoZS10ZXN0cy1vbmx5LTEyMzQ1Ng==");
inline const QString kTestCipherKey = QStringLiteral("Qk3xR9vT2mLp8sWz");

// Hands the answer check a body as if it had just arrived.
inline const JsonValue *feedAnswer(TInterfaceFunc &engine, const QByteArray &body) {
    auto parsed = JsonValue::parse(body);
    return engine.CheckResponse(parsed ? std::make_unique<JsonValue>(std::move(*parsed)) : nullptr);
}

inline QByteArray envelope(const QByteArray &answerElement) {
    return "{\"result\":[" + answerElement + "]}";
}

inline QByteArray encryptedRows(const QByteArray &rowsJson) {
    return AesEncryptor(kTestCipherKey).EncryptString(QString::fromUtf8(rowsJson)).toLatin1();
}

// Remote-SQL and identity settings of the tests, read by the engine when it is constructed.
inline const QString kTestSqlPassPhrase = QStringLiteral("abcdefgh12345678");
inline const QString kTestIdentity = QStringLiteral("test-identity");

inline std::unique_ptr<TInterfaceFunc> makeTestEngine() {
    DeploymentSettings::setOverrideForTests(QStringLiteral("SqlPassPhrase"), kTestSqlPassPhrase);
    DeploymentSettings::setOverrideForTests(QStringLiteral("SqlQueryNumber"),
                                            QStringLiteral("123456"));
    DeploymentSettings::setOverrideForTests(QStringLiteral("IdentityText"), kTestIdentity);
    auto engine = std::make_unique<TInterfaceFunc>();
    DeploymentSettings::clearOverridesForTests();
    engine->SetSignKey(kTestSignKey);
    engine->SetCipherKey(kTestCipherKey);
    return engine;
}
