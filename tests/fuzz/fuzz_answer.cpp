// The answer check and decoding of the request engine: answer bodies as the server sends them,
// with rows in plain JSON, AES-encrypted (RetArray 8) or Base64 (RetArray 9), read through the
// cursor and its field access. The first byte chooses how the rest is sent:
//   0: the rest is the whole answer body
//   1, 2: the rest is the row text, encrypted with the engine's key or in Base64
//   3: the rest is the "Data" text of an encrypted answer, as received
#include "FuzzSupport.h"

#include "shared/Aes_encryptor.h"
#include "shared/Interface_function.h"
#include "shared/JsonValue.h"

#include <memory>

namespace {

const QString kCipherKey = QStringLiteral("FuzzCipherKey016");

TInterfaceFunc &engine() {
    static TInterfaceFunc *instance = [] {
        auto *e = new TInterfaceFunc; // lives as long as the process
        e->SetCipherKey(kCipherKey);
        return e;
    }();
    return *instance;
}

std::unique_ptr<JsonValue> answerWith(int retArray, const QString &data) {
    JsonValue answer = JsonValue::object();
    answer.add(QStringLiteral("Ret"), JsonValue::number(0))
        .add(QStringLiteral("Msg"), JsonValue("OK"))
        .add(QStringLiteral("RetArray"), JsonValue::number(retArray))
        .add(QStringLiteral("Data"), JsonValue(data));
    JsonValue result = JsonValue::array();
    result.append(std::move(answer));
    auto body = std::make_unique<JsonValue>(JsonValue::object());
    body->add(QStringLiteral("result"), std::move(result));
    return body;
}

// Every field of every row, through each typed getter.
void readRows(TInterfaceFunc &e) {
    const JsonValue *rows = e.GetResultArray();
    int row = 0;
    for (bool more = e.First(); more && !e.Eof(); more = e.Next(), ++row) {
        const JsonValue *object = rows ? rows->item(row) : nullptr;
        for (int i = 0; object && object->isObject() && i < object->size(); ++i) {
            TSQLFieldFunc *field = e.FieldByName(object->keyAt(i));
            if (!field)
                continue;
            (void)field->AsString();
            (void)field->AsInteger();
            (void)field->AsFloat();
            (void)field->AsBoolean();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::bytes(data + 1, size - 1);
    TInterfaceFunc &e = engine();
    std::unique_ptr<JsonValue> body;
    switch (data[0] % 4) {
    case 0:
        if (auto parsed = JsonValue::parse(rest))
            body = std::make_unique<JsonValue>(std::move(*parsed));
        break;
    case 1:
        body = answerWith(8, AesEncryptor(kCipherKey).EncryptString(QString::fromUtf8(rest)));
        break;
    case 2:
        body = answerWith(9, QString::fromLatin1(rest.toBase64()));
        break;
    default:
        body = answerWith(8, QString::fromUtf8(rest));
        (void)AesEncryptor(kCipherKey).DecryptString(QString::fromUtf8(rest));
        break;
    }
    if (e.CheckResponse(std::move(body)))
        readRows(e);
    (void)e.GetLastRet();
    (void)e.GetAnswerItem(QStringLiteral("Msg"));
    return 0;
}
