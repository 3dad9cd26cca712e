#pragma once

#include "shared/Aes_encryptor.h"
#include "shared/Interface_function.h"

#include <memory>

// Test keys of the engine tests (not deployment values).
inline const QString kTestSignKey = QStringLiteral("c2lnbi1rZXktZm9yLXRoZS10ZXN0cy1vbmx5LTEyMzQ1Ng==");
inline const QString kTestCipherKey = QStringLiteral("Qk3xR9vT2mLp8sWz");

// Hands the answer check a body as if it had just arrived.
inline const JsonValue *feedAnswer(TInterfaceFunc &engine, const QByteArray &body)
{
    auto parsed = JsonValue::parse(body);
    return engine.CheckResponse(parsed ? std::make_unique<JsonValue>(std::move(*parsed)) : nullptr);
}

inline QByteArray envelope(const QByteArray &answerElement)
{
    return "{\"result\":[" + answerElement + "]}";
}

inline QByteArray encryptedRows(const QByteArray &rowsJson)
{
    return AesEncryptor(kTestCipherKey).EncryptString(QString::fromUtf8(rowsJson)).toLatin1();
}
