#include "shared/Interface_function.h"

#include "shared/Aes_encryptor.h"
#include "shared/CryptoText.h"
#include "shared/SqlText.h"

#include <cstring>

namespace {

// "Ret" and "RetArray" come as a JSON number or as digits in a string.
bool readInt(const JsonValue *v, int &out) {
    if (!v || !(v->isNumber() || v->isString()))
        return false;
    bool ok = false;
    const int n = v->text().toInt(&ok);
    if (ok)
        out = n;
    return ok;
}

// The server writes \ " ' / of its texts as these tokens, which the "\" -> "_" rule of encoded
// answers leaves alone; they are undone in this order. Inside a JSON text a token becomes the
// character's escape. Tokens and characters are ASCII, so the UTF-8 bytes are changed directly.
struct EscapeToken {
    const char *token, *character, *inJson;
};
const EscapeToken kEscapeTokens[] = {
    {"~!~", "\\", "\\\\"}, {"~@~", "\"", "\\\""}, {"~#~", "'", "'"}, {"~$~", "/", "/"}};

// Every token of the text replaced by `by` (never longer), left to right, in place.
void replaceToken(QByteArray &text, const char *token, const char *by) {
    const qsizetype size = text.size(), byLength = qsizetype(std::strlen(by));
    char *data = text.data();
    qsizetype in = 0, out = 0;
    while (in < size) {
        const void *hit = std::memchr(data + in, token[0], size_t(size - in));
        const qsizetype at = hit ? static_cast<const char *>(hit) - data : size;
        if (out != in)
            std::memmove(data + out, data + in, size_t(at - in));
        out += at - in;
        in = at;
        if (in == size)
            break;
        if (in + 3 <= size && data[in + 1] == token[1] && data[in + 2] == token[2]) {
            std::memcpy(data + out, by, size_t(byLength));
            out += byLength;
            in += 3;
        } else {
            data[out++] = data[in++];
        }
    }
    text.truncate(out);
}

// Every `from` of the text made `to`, in place: the text is only scanned where it holds none.
void replaceByte(QByteArray &text, char from, char to) {
    char *data = text.data();
    const size_t size = size_t(text.size());
    for (void *hit = std::memchr(data, from, size); hit;) {
        char *at = static_cast<char *>(hit);
        *at = to;
        hit = std::memchr(at + 1, from, size - size_t(at + 1 - data));
    }
}

// The table's entry for the token at `at`, or null.
const EscapeToken *tokenAt(const char *data, qsizetype at, qsizetype size) {
    if (at + 3 > size || data[at] != '~' || data[at + 2] != '~')
        return nullptr;
    for (const EscapeToken &t : kEscapeTokens)
        if (data[at + 1] == t.token[1])
            return &t;
    return nullptr;
}

// All tokens undone in one pass, in place. Tokens that share a "~" ("~@~!~") are undone as one
// pass per token in the table's order would: the chain is handed to replaceToken().
void undoEscapeTokens(QByteArray &text, bool inJson) {
    if (!text.contains('~'))
        return;
    const qsizetype size = text.size();
    char *data = text.data();
    qsizetype in = 0, out = 0;
    while (in < size) {
        const void *hit = std::memchr(data + in, '~', size_t(size - in));
        const qsizetype at = hit ? static_cast<const char *>(hit) - data : size;
        if (out != in)
            std::memmove(data + out, data + in, size_t(at - in));
        out += at - in;
        in = at;
        const EscapeToken *token = in < size ? tokenAt(data, in, size) : nullptr;
        if (!token) {
            if (in < size)
                data[out++] = data[in++];
            continue;
        }
        qsizetype end = in + 3;
        while (tokenAt(data, end - 1, size))
            end += 2;
        QByteArrayView by(inJson ? token->inJson : token->character);
        QByteArray chain;
        if (end > in + 3) {
            chain = QByteArray(data + in, end - in);
            for (const EscapeToken &t : kEscapeTokens)
                replaceToken(chain, t.token, inJson ? t.inJson : t.character);
            by = chain;
        }
        std::memcpy(data + out, by.data(), size_t(by.size())); // never longer than its tokens
        out += by.size();
        in = end;
    }
    text.truncate(out);
}

// A row of a plain answer: each member as its text, tokens undone (a nested value's in its JSON
// text).
JsonValue textRow(const JsonValue &object) {
    JsonValue row = object.withTextValues();
    for (int i = 0; i < row.size(); ++i) {
        JsonValue &cell = row.at(i);
        if (!cell.utf8().contains('~'))
            continue;
        QByteArray text = cell.utf8().toByteArray();
        undoEscapeTokens(text, object.at(i).isArray() || object.at(i).isObject());
        cell = JsonValue::string(std::move(text));
    }
    return row;
}

// One stray element makes the whole "Data" unreadable: rows silently dropped from the middle
// would shift every row number a caller uses.
// The text of an answer member; a null one reads as empty, as a missing one does.
QString memberText(const JsonValue *v) {
    return v ? v->valueText() : QString();
}

bool isArrayOfObjects(const JsonValue *data) {
    if (!data->isArray())
        return false;
    for (int i = 0; i < data->size(); ++i)
        if (!data->at(i).isObject())
            return false;
    return true;
}

} // namespace

int TInterfaceFunc::GetAnswerRet(const JsonValue *answer) {
    if (!answer)
        return -1;
    int ret = 0;
    return readInt(answer->value(QStringLiteral("Ret")), ret) ? ret : -2;
}

QString TInterfaceFunc::GetAnswerMsg(const JsonValue *answer) {
    return memberText(answer ? answer->value(QStringLiteral("Msg")) : nullptr);
}

int TInterfaceFunc::CheckAnswer(const JsonValue *answer, QString &errorText) {
    errorText.clear();
    int ret = -1;
    if (!answer || !readInt(answer->value(QStringLiteral("Ret")), ret))
        ret = -1;
    if (ret != 0 && answer && answer->value(QStringLiteral("Msg")))
        errorText = GetAnswerMsg(answer);
    return ret;
}

int TInterfaceFunc::GetLastRetArray() const {
    if (!LastAnswer)
        return -1;
    int kind = 0;
    return readInt(LastAnswer->value(QStringLiteral("RetArray")), kind) ? kind : -2;
}

QString TInterfaceFunc::GetAnswerItem(const QString &key) const {
    return memberText(LastAnswer ? LastAnswer->value(key) : nullptr);
}

const JsonValue *TInterfaceFunc::CheckResponse(std::unique_ptr<JsonValue> response) {
    ResetAnswerState();
    NoticeText.clear();
    Response = std::move(response);
    if (!Response || !Response->isObject()) {
        SetLastError(InterfaceErrorCodes::InvalidAnswer,
                     QString::fromUtf8(InterfaceErrorTexts::NotJson));
        return nullptr;
    }
    const JsonValue *result = Response->value(QStringLiteral("result"));
    const JsonValue *answer = result && result->isArray() ? result->item(0) : nullptr;
    if (!answer || !answer->isObject()) {
        SetLastError(InterfaceErrorCodes::InvalidAnswer,
                     QString::fromUtf8(InterfaceErrorTexts::NoResult));
        return nullptr;
    }
    const int ret = CheckAnswer(answer, LastErrorText);
    if (ret < 0) {
        const QString msg = GetAnswerMsg(answer);
        int given = 0;
        const bool integerRet = readInt(answer->value(QStringLiteral("Ret")), given);
        SetLastError(ret, msg.isEmpty() && !integerRet
                              ? QString::fromUtf8(InterfaceErrorTexts::NoResult)
                              : msg);
        return nullptr;
    }
    LastErrorCode = InterfaceErrorCodes::Success;
    const QString msg = GetAnswerMsg(answer);
    if (!msg.trimmed().isEmpty() && msg.toUpper() != u"OK")
        NoticeText = msg;
    LastAnswer = answer;
    ResultKind = 0;
    DecodeAnswerData(answer);
    if (!DataFault.isEmpty()) {
        // Rows that cannot be read are a failed request, never an empty list.
        const QString fault = DataFault;
        ResetAnswerState();
        SetLastError(InterfaceErrorCodes::InvalidAnswer, fault);
        return nullptr;
    }
    return answer;
}

void TInterfaceFunc::SetRowsState(const JsonValue *rows) {
    if (rows && rows->isArray() && rows->size() > 0) {
        HasRows = true;
        AtEof = false;
        RowCount = rows->size();
        RowIndex = 1;
    } else {
        AtEof = true;
        RowCount = 0;
        RowIndex = 0;
    }
}

// Encrypted (8) or Base64 (9) rows; a text that does not decode to an array sets DataFault.
std::unique_ptr<JsonValue> TInterfaceFunc::DecodeRowsText(int kind, QByteArrayView data) {
    bool decoded = true;
    QByteArray text;
    if (kind == 8) {
        text = AesEncryptor(CipherKey).DecryptBytes(data, &decoded);
        decoded = decoded && QUtf8StringView(text).isValidUtf8();
    } else {
        const auto bytes = decodeBase64Strict(data);
        decoded = bytes.has_value();
        text = bytes.value_or(QByteArray());
    }
    if (!decoded) {
        DataFault = QString::fromUtf8(kind == 8 ? InterfaceErrorTexts::DecryptFailed
                                                : InterfaceErrorTexts::NotJson);
        return nullptr;
    }
    // The rule works on the UTF-8 bytes; "\\" is one byte there and in no multi-byte form. With
    // no backslash left, a token can only stand in a string (or a name), where its escape fits.
    replaceByte(text, '\\', '_');
    undoEscapeTokens(text, true);
    auto parsed = JsonValue::parse(std::move(text)); // parsed in place, no copy
    if (!parsed || !parsed->isArray()) {
        DataFault = QString::fromUtf8(InterfaceErrorTexts::NotJson);
        return nullptr;
    }
    return std::make_unique<JsonValue>(std::move(*parsed));
}

const JsonValue *TInterfaceFunc::DecodeAnswerData(const JsonValue *answer) {
    if (RowsDecoded)
        return ResultRows.get();
    DataFault.clear();
    ResultRows.reset();
    FieldAccessor->Clear();
    if (!answer) {
        AtEof = true;
        RowCount = 0;
        RowIndex = 0;
        return nullptr;
    }
    int kind = 1;
    const JsonValue *kindValue = answer->value(QStringLiteral("RetArray"));
    if (!readInt(kindValue, kind)) {
        kind = 1;
        if (kindValue && !kindValue->isNull())
            DataFault = QString::fromUtf8(InterfaceErrorTexts::NotJson);
    }
    const JsonValue *data = answer->value(QStringLiteral("Data"));
    std::unique_ptr<JsonValue> rows;
    if (!data || !DataFault.isEmpty()) {
        // no rows
    } else if (kind == 0) {
        if (data->isObject())
            rows = std::make_unique<JsonValue>(JsonValue::array().append(textRow(*data)));
    } else if (kind == 8 || kind == 9) {
        if (data->isString() && !data->utf8().isEmpty())
            rows = DecodeRowsText(kind, data->utf8());
    } else if (isArrayOfObjects(data)) {
        rows = std::make_unique<JsonValue>(JsonValue::array());
        rows->reserve(data->size());
        for (int i = 0; i < data->size(); ++i)
            rows->append(textRow(data->at(i)));
    }
    SetRowsState(rows.get());
    ResultRows = std::move(rows);
    RowsDecoded = true;
    return ResultRows.get();
}

const JsonValue *TInterfaceFunc::GetResultRows() {
    if (RowsDecoded)
        return ResultRows.get();
    return LastAnswer ? DecodeAnswerData(LastAnswer) : nullptr;
}

int TInterfaceFunc::RecordCount() const {
    return ResultKind == 0 || ResultKind == 9 ? RowCount : 0;
}

const JsonValue *TInterfaceFunc::GetRowObject(int row) const {
    const JsonValue *object = ResultRows && ResultRows->isArray() ? ResultRows->item(row) : nullptr;
    return object && object->isObject() ? object : nullptr;
}

const JsonValue *TInterfaceFunc::FindField(const JsonValue *object, const QString &name) {
    if (!object || !object->isObject())
        return nullptr;
    if (const JsonValue *v = object->value(name))
        return v;
    if (const JsonValue *v = object->value(name.toLower()))
        return v;
    return object->value(name.toUpper());
}

QByteArray TInterfaceFunc::DecodeAnswerBase64(const QString &text) {
    return decodeBase64Strict(text).value_or(QByteArray());
}

const JsonValue *TInterfaceFunc::GetRowValue(int row, const QString &field) const {
    return FindField(GetRowObject(row), field);
}

const JsonValue *TInterfaceFunc::GetRowValueAlt(int row, const QString &field) const {
    return GetRowValue(row, field);
}

QString TInterfaceFunc::GetArrayText(const JsonValue *array, int row, const QString &field) {
    const JsonValue *object = array && array->isArray() ? array->item(row) : nullptr;
    const JsonValue *v = FindField(object, field);
    return v ? v->valueText() : QString();
}

int TInterfaceFunc::GetArrayInt(const JsonValue *array, int row, const QString &field) {
    const JsonValue *object = array && array->isArray() ? array->item(row) : nullptr;
    const JsonValue *v = FindField(object, field);
    bool ok = false;
    const int n = v ? v->text().toInt(&ok) : 0;
    return ok ? n : 0;
}

QString TInterfaceFunc::GetRowText(int row, const QString &field) const {
    return GetArrayText(ResultRows.get(), row, field);
}

int TInterfaceFunc::GetRowInt(int row, const QString &field) const {
    bool ok = false;
    const int n = GetRowText(row, field).toInt(&ok);
    return ok ? n : 0;
}

double TInterfaceFunc::GetRowFloat(int row, const QString &field) const {
    return parseFiniteNumber(GetRowText(row, field)).value_or(0.0);
}

void TInterfaceFunc::SetImportedRows(JsonValue rows) {
    ResultRows = std::make_unique<JsonValue>(std::move(rows));
    FieldAccessor->Clear();
    ResultKind = 9;
    RowsDecoded = true;
    OwnsRows = true;
    SetRowsState(ResultRows.get());
}
