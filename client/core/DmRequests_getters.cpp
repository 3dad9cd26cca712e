// Getters of the request facade: over the engine's current rows (which answer a caller
// passes does not matter) and over JSON values a caller holds.

#include "DmRequests.h"
#include "JsonMember.h"
#include "TextRules.h"
#include "shared/SqlText.h"

#include <QIODevice>

namespace {

const QString InvalidAnswer = QStringLiteral("无效的接口返回值！");

// The member under the key as passed, else under its lower-case form.
const JsonValue *member(const JsonValue *object, const QString &key) {
    if (!object || !object->isObject())
        return nullptr;
    if (const JsonValue *found = object->value(key))
        return found;
    return object->value(key.toLower());
}

const JsonValue *rowField(const JsonValue *rows, int row, const QString &field) {
    if (!rows || !rows->isArray())
        return nullptr;
    return member(rows->item(row), field);
}

int toInt(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// "nan" and "inf" are no numbers here, as for the engine's row getters.
double toFloat(const QString &text) {
    return parseFiniteNumber(text.trimmed()).value_or(0.0);
}

} // namespace

int TDMRequests::ParseAnswerRet(Answer answer, QString &message) {
    if (!answer)
        return -1;
    message.clear();
    const std::optional<int> code = wholeNumberMember(answer, QStringLiteral("Ret"));
    if (!code) {
        message = InvalidAnswer;
        return -2;
    }
    if (const JsonValue *msg = answer->value(QStringLiteral("Msg")))
        message = msg->valueText();
    return *code;
}

QString TDMRequests::GetResultText(Answer, int row, const QString &field) const {
    return Func->GetRowText(row, field);
}

QString TDMRequests::GetResultTextEx(Answer answer, int row, const QString &field,
                                     QString &message) const {
    message.clear();
    return GetResultText(answer, row, field);
}

QString TDMRequests::GetFirstResultText(Answer, const QString &field) const {
    return Func->GetFirstRowText(field);
}

QString TDMRequests::GetFirstResultTextEx(Answer answer, const QString &field,
                                          QString &message) const {
    message.clear();
    return GetFirstResultText(answer, field);
}

int TDMRequests::GetResultInt(Answer, int row, const QString &field) const {
    return Func->GetRowInt(row, field);
}

int TDMRequests::GetResultIntEx(Answer answer, int row, const QString &field,
                                QString &message) const {
    message.clear();
    return GetResultInt(answer, row, field);
}

double TDMRequests::GetResultFloat(Answer, int row, const QString &field) const {
    return Func->GetRowFloat(row, field);
}

const JsonValue *TDMRequests::GetResultFieldArray(Answer, int row, const QString &field) const {
    return Func->GetRowValue(row, field);
}

const JsonValue *TDMRequests::GetResultFieldArrayEx(Answer answer, int row, const QString &field,
                                                    QString &message) const {
    message.clear();
    return GetResultFieldArray(answer, row, field);
}

const JsonValue *TDMRequests::GetResultFieldObject(Answer, int row, const QString &field) const {
    return Func->GetRowValueAlt(row, field);
}

int TDMRequests::GetResultCount(Answer) const {
    return Func->RecordCount();
}

int TDMRequests::GetResultCountEx(Answer answer, QString &message) const {
    message.clear();
    return GetResultCount(answer);
}

const JsonValue *TDMRequests::GetFirstResultRow(Answer) const {
    return Func->GetFirstRow();
}

const JsonValue *TDMRequests::GetResultRows() const {
    return Func->GetResultRows();
}

const JsonValue *TDMRequests::DecodeAnswer(Answer answer) {
    return Func->DecodeAnswerData(answer);
}

const JsonValue *TDMRequests::DecodeAnswerEx(Answer answer, QString &message) {
    message.clear();
    return DecodeAnswer(answer);
}

const JsonValue *TDMRequests::GetFirstAnswerRow(Answer answer, QString &message) {
    const JsonValue *rows = DecodeAnswerEx(answer, message);
    if (!answer || !rows || !rows->isArray())
        return nullptr;
    const JsonValue *first = rows->item(0);
    return first && first->isObject() ? first : nullptr;
}

QString TDMRequests::GetAnswerItem(Answer, const QString &key) const {
    return Func->GetAnswerItem(key);
}

QString TDMRequests::GetJsonArrayText(const JsonValue *rows, int row, const QString &field) {
    const JsonValue *value = rowField(rows, row, field);
    return value ? value->valueText() : QString();
}

QString TDMRequests::GetJsonArrayTextChecked(const JsonValue *rows, int row, const QString &field,
                                             QString &message) {
    message = rows ? QString() : InvalidAnswer;
    return GetJsonArrayText(rows, row, field);
}

const JsonValue *TDMRequests::GetJsonArrayValue(const JsonValue *rows, int row,
                                                const QString &field) {
    return rowField(rows, row, field);
}

int TDMRequests::GetJsonArrayInt(const JsonValue *rows, int row, const QString &field) {
    return toInt(GetJsonArrayText(rows, row, field));
}

double TDMRequests::GetJsonArrayFloat(const JsonValue *rows, int row, const QString &field) {
    return toFloat(GetJsonArrayText(rows, row, field));
}

bool TDMRequests::HasJsonArrayText(const JsonValue *rows, int row, const QString &field) {
    return !TextRules::trimControls(GetJsonArrayText(rows, row, field)).isEmpty();
}

QString TDMRequests::GetJsonObjectText(const JsonValue *object, const QString &key) {
    const JsonValue *value = member(object, key);
    return value ? value->valueText() : QString();
}

QString TDMRequests::GetJsonObjectTextChecked(const JsonValue *object, const QString &key,
                                              QString &message) {
    message = object ? QString() : InvalidAnswer;
    return GetJsonObjectText(object, key);
}

int TDMRequests::GetJsonObjectInt(const JsonValue *object, const QString &key) {
    return toInt(GetJsonObjectText(object, key));
}

QString TDMRequests::EncodeStreamBase64(QIODevice *stream) {
    if (!stream)
        return {};
    stream->seek(0);
    return QString::fromLatin1(stream->readAll().toBase64());
}
