#pragma once
// A day ("yyyy-mm-dd"), a month ("yyyy-mm"), a time of day ("hh:mm") or a moment
// ("yyyy-mm-dd hh:mm:ss") typed into a box, and what is wrong with a text that is none, told
// alike on every form with the box's caption: a text of the right form that names nothing that
// exists (2026-02-30, 2026-13, 25:00) is not blamed on its form.

#include <QString>

namespace kit {

enum class DateKind { Day, Month, Time, Moment };

enum class DateTextFault { None, Empty, WrongForm, NoSuchDay };

// Of the trimmed text. A month box takes a whole day too: it names its month.
DateTextFault dateTextFault(const QString &text, DateKind kind = DateKind::Day);

// The form a box of the kind asks for, as its users read it: "yyyy-mm-dd", "yyyy-mm", "hh:mm".
QString datePattern(DateKind kind);

struct DateRule {
    QString caption; // the box's caption as the page shows it, without blanks
    DateKind kind = DateKind::Day;
    bool required = false;
    QString emptyMessage; // the page's own text for a required box left empty; "" for the usual
};

// The message for a box's text, or "" when the text is one of the rule's kind (or empty in a box
// that may stay empty).
QString dateRefusal(const DateRule &rule, const QString &text);

} // namespace kit
