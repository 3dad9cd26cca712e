#pragma once
// One answer row read as the results-service client's cursor reads its fields: by name, then by
// the lower-cased name; a missing field is "" or 0.

#include "shared/Interface_function.h"

namespace results {

class FieldRow {
public:
    explicit FieldRow(const JsonValue *row) : m_row(row) {}
    QString text(const char *name) const { return field(name).AsString(); }
    int integer(const char *name) const { return field(name).AsInteger(); }
    bool boolean(const char *name) const { return field(name).AsBoolean(); }

private:
    TSQLFieldFunc field(const char *name) const {
        TSQLFieldFunc f;
        f.SetValue(TInterfaceFunc::FindField(m_row, QString::fromLatin1(name)));
        return f;
    }
    const JsonValue *m_row;
};

} // namespace results
