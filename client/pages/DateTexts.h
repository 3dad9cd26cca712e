#pragma once
// A day typed as "yyyy-mm-dd", and what is wrong with a text that is none, told alike on every
// form: a text of the right form that names no day (2026-02-30) is not blamed on its form.

#include <QString>

namespace kit {

enum class DateTextFault { None, Empty, WrongForm, NoSuchDay };

// Of the trimmed text.
DateTextFault dateTextFault(const QString &text);

// The message for a date field's text, or "" when it names a day. `caption` names the field;
// `emptyMessage` is the form's own text for a field left empty.
QString dateTextRefusal(const QString &caption, const QString &text, const QString &emptyMessage);

} // namespace kit
