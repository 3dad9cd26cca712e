/*
 * Gives callers two ways to read an answer: moving a cursor and asking for fields by name, or
 * addressing a row by number. The forwarding methods need a live engine, so they belong between
 * InitInterface and ReleaseInterface. The static helpers work on whatever array they are given and
 * need no session. Copies come back as owned pointers that do not depend on the engine's rows.
 */
#include "shared/vrs/Vrs_function.h"

#include "shared/vrs/Vrs_private.h"

// The cursor over the rows the last call left behind, row readers and encoders. The rows and
// the cursor live in the engine; the client forwards.

int TSQLServerFunc::OpenQuery(const QString &fieldList, const QString &sql) {
    return Engine->OpenQuery(fieldList, sql);
}

bool TSQLServerFunc::First() {
    return Engine->First();
}

bool TSQLServerFunc::Next() {
    return Engine->Next();
}

bool TSQLServerFunc::Eof() const {
    return Engine->Eof();
}

int TSQLServerFunc::RecordCount() const {
    return Engine->RecordCount();
}

TSQLFieldFunc *TSQLServerFunc::FieldByName(const QString &field) {
    return Engine->FieldByName(field);
}

int TSQLServerFunc::FieldAsInt(const QString &field) {
    // A missing field gives 0, the same as a stored 0, so a caller that must tell them apart has
    // to test FieldByName itself.
    const TSQLFieldFunc *value = FieldByName(field);
    return value ? value->AsInteger() : 0;
}

const JsonValue *TSQLServerFunc::OpenSqlArray(const QString &fieldList, const QString &sql) {
    return Engine->OpenSqlArray(fieldList, sql);
}

const JsonValue *TSQLServerFunc::OpenPlatformSqlArray(const QString &fieldList,
                                                      const QString &sql) {
    return Engine->OpenPlatformSqlArray(fieldList, sql);
}

const JsonValue *TSQLServerFunc::ResultArray() const {
    return Engine->GetResultArray();
}

QString TSQLServerFunc::GetResultArrayBase64() const {
    return Engine->GetResultArrayBase64();
}

// The array argument is ignored: the text comes from the engine's current rows, even if the caller
// holds an older answer. GetArrayText reads the array it is given.
QString TSQLServerFunc::GetRowText(const JsonValue *, int row, const QString &field) const {
    return Engine->GetRowText(row, field);
}

int TSQLServerFunc::GetRowInt(const JsonValue *, int row, const QString &field) const {
    return Engine->GetRowInt(row, field);
}

QString TSQLServerFunc::GetArrayText(const JsonValue *array, int row, const QString &field) {
    // The class qualifier is needed; without it the method would call itself without end.
    return TInterfaceFunc::GetArrayText(array, row, field);
}

int TSQLServerFunc::GetArrayInt(const JsonValue *array, int row, const QString &field) {
    return TInterfaceFunc::GetArrayInt(array, row, field);
}

bool TSQLServerFunc::HasArrayText(const JsonValue *array, int row, const QString &field) {
    const JsonValue *object = array && array->isArray() ? array->item(row) : nullptr;
    const JsonValue *value = TInterfaceFunc::FindField(object, field);
    // A value made only of blanks counts as absent.
    return value && !value->text().trimmed().isEmpty();
}

QString TSQLServerFunc::EncodeTextBase64(const QString &text) {
    // Goes through UTF-8 first, so "é" becomes the bytes C3 A9 and then "w6k=".
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString TSQLServerFunc::EncodeFileBase64(const QString &filePath) {
    return TInterfaceFunc::EncodeFileBase64(filePath);
}

QString TSQLServerFunc::ArrayToBase64(const JsonValue *array) {
    // An array without rows gives an empty text, not an encoded "[]".
    if (!array || !array->isArray() || array->size() == 0)
        return {};
    return EncodeTextBase64(array->toJsonText());
}

namespace {
// The rows first .. last - 1 with every value as its text.
std::unique_ptr<JsonValue> copyAsText(const JsonValue &array, int first, int last) {
    auto copy = std::make_unique<JsonValue>(JsonValue::array());
    for (int i = first; i < last; ++i) {
        const JsonValue &source = array.at(i);
        JsonValue row = JsonValue::object();
        // A row that is not an object becomes an empty object, so row i of the copy still matches
        // row first + i of the source.
        for (int m = 0; source.isObject() && m < source.size(); ++m)
            row.add(source.keyAt(m), source.at(m).text());
        copy->append(std::move(row));
    }
    return copy;
}
} // namespace

std::unique_ptr<JsonValue> TSQLServerFunc::CopyRowsAsText(const JsonValue *array) {
    if (!array || !array->isArray())
        return nullptr;
    return copyAsText(*array, 0, array->size());
}

std::unique_ptr<JsonValue> TSQLServerFunc::CopyRowRangeAsText(const JsonValue *array, int first,
                                                              int count) {
    if (!array || !array->isArray() || first < 0 || first >= array->size())
        return nullptr;
    // The sum is made in 64 bits so that a huge count cannot overflow. With 250 rows, first 200
    // and count 100, last is 250 and rows 200 to 249 are copied; a negative count gives an empty
    // array.
    const int last = int(qMin<qint64>(array->size(), qint64(first) + qMax(count, 0)));
    return copyAsText(*array, first, last);
}

void TSQLServerFunc::ClearArray(JsonValue *array) {
    // Assigns in place, so the caller's pointer stays valid while pointers to the former rows do
    // not.
    if (array && array->isArray() && array->size() > 0)
        *array = JsonValue::array();
}

void TSQLServerFunc::SplitText(const QString &text, const QString &separator, QStringList &list) {
    TInterfaceFunc::SplitText(text, separator, list);
}

int TSQLServerFunc::GetLocalAddress(QString &address, QString &hostName) const {
    return TInterfaceFunc::LookupLocalAddress(address, hostName);
}
