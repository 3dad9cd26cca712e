/*
 * Steps a 1-based cursor over the result rows and reads fields of the current row through one
 * reused accessor. OpenQuery already stands on row 1, so a loop tests Eof, reads with FieldByName
 * and then calls Next. The accessor points into ResultRows, so whatever drops the rows has to
 * clear it too.
 */
#include "shared/Interface_function.h"

#include "shared/CryptoText.h"
#include "shared/SqlText.h"

namespace {

// Delphi-style trim: every character up to the blank counts as space.
QString trimControls(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString TSQLFieldFunc::AsString() const {
    return Value ? Value->valueText() : QString();
}

int TSQLFieldFunc::AsInteger() const {
    // Text that is not wholly an integer gives 0, not a rounded value: "12.5" fails toInt and
    // reads as 0.
    bool ok = false;
    const int n = AsString().toInt(&ok);
    return ok ? n : 0;
}

double TSQLFieldFunc::AsFloat() const {
    return parseFiniteNumber(AsString()).value_or(0.0);
}

bool TSQLFieldFunc::AsBoolean() const {
    if (!Value)
        return false;
    const QString text = AsString();
    const QString trimmed = trimControls(text);
    if (trimmed.isEmpty() || trimmed == u"0" || trimmed.toUpper() == u"FALSE")
        return false;
    // "00" passes the tests above but parses to 0 and is false; "0.0" or "abc" does not parse as
    // an integer and counts as true.
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return !(ok && n == 0);
}

int TInterfaceFunc::OpenQuery(const QString &fieldList, const QString &sql) {
    // Refusing comes before any state is touched, so the present rows and cursor survive the
    // refused call.
    if (RefuseWhileBusy())
        return LastErrorCode;
    if (OwnsRows)
        CloseQuery();
    ResultKind = 0;
    HasRows = false;
    ResultRows.reset();
    FieldAccessor->Clear();
    if (Host.isEmpty()) {
        AtEof = true;
        RowCount = 0;
        RowIndex = 0;
        SetLastError(InterfaceErrorCodes::Transport,
                     QString::fromUtf8(InterfaceErrorTexts::NoHost));
        return InterfaceErrorCodes::Transport;
    }
    const JsonValue *rows = OpenSql(Host, Port, fieldList, sql);
    if (rows && rows->isArray() && rows->size() > 0) {
        HasRows = true;
        OwnsRows = true;
        AtEof = false;
        RowCount = rows->size();
        RowIndex = 1;
        return 0;
    }
    AtEof = true;
    RowCount = 0;
    RowIndex = 0;
    OwnsRows = rows && rows->isArray();
    return LastErrorCode;
}

namespace {
// Only kinds 0 and 9 have a cursor; the initial kind -1 therefore refuses every move.
bool noCursorRows(int kind, bool hasRows, int count) {
    return (kind != 0 && kind != 9) || !hasRows || count == 0;
}
} // namespace

bool TInterfaceFunc::First() {
    if (noCursorRows(ResultKind, HasRows, RowCount))
        return false;
    RowIndex = 1;
    AtEof = false;
    return true;
}

bool TInterfaceFunc::Next() {
    if (noCursorRows(ResultKind, HasRows, RowCount) || AtEof)
        return false;
    // With two rows, Next on row 2 makes the index 3 and sets AtEof; later calls stop at the
    // guard, so the index grows no further until First resets it.
    ++RowIndex;
    if (RowIndex > RowCount) {
        AtEof = true;
        return false;
    }
    return true;
}

bool TInterfaceFunc::Eof() const {
    return noCursorRows(ResultKind, HasRows, RowCount) || AtEof;
}

TSQLFieldFunc *TInterfaceFunc::FieldByName(const QString &field) {
    if (noCursorRows(ResultKind, HasRows, RowCount) || !ResultRows || !ResultRows->isArray())
        return nullptr;
    // Past the last row the caller gets an accessor without a value, reading as empty, 0 or false,
    // not null.
    if (AtEof) {
        FieldAccessor->Clear();
        return FieldAccessor.get();
    }
    if (RowIndex <= 0 || RowIndex > ResultRows->size())
        return nullptr;
    const JsonValue *row = ResultRows->item(RowIndex - 1);
    const JsonValue *value = nullptr;
    if (row && row->isObject()) {
        value = row->value(field);
        if (!value)
            value = row->value(field.toLower());
    }
    // A field that is not found also yields a valueless accessor. Each call redirects the same
    // object, so read one field before asking for the next.
    FieldAccessor->SetValue(value);
    return FieldAccessor.get();
}

QString TInterfaceFunc::GetResultArrayBase64() const {
    if (!ResultRows || !ResultRows->isArray() || ResultRows->size() == 0)
        return {};
    return base64EncodeBytes(ResultRows->toJson());
}

void TInterfaceFunc::CloseQuery() {
    FreeJsonValue(ResultRows);
    FieldAccessor->Clear();
    OwnsRows = false;
    // Without rows the cursor must not claim any: moves fail and no field is handed out.
    HasRows = false;
    RowCount = 0;
    RowIndex = 0;
    AtEof = true;
}
