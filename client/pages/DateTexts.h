#pragma once
// A day ("yyyy-mm-dd"), a month ("yyyy-mm"), a time of day ("hh:mm"), a moment
// ("yyyy-mm-dd hh:mm:ss") or a year ("yyyy") typed into a box, and what is wrong with a text that
// is none, told alike on every form with the box's caption: a text of the right form that names
// nothing that exists (2026-02-30, 2026-13, 25:00) is not blamed on its form. A text is read as a
// Chinese input method gives it ("２０２６－０１－０５" is 2026-01-05), and sent in its plain form.

#include <QString>

namespace kit {

// A year ("yyyy") is a kind of its own where a box holds a year alone, as a birth year does.
enum class DateKind { Day, Month, Time, Moment, Year };

enum class DateTextFault { None, Empty, WrongForm, NoSuchDay };

// Of the trimmed text. A month box takes a whole day too: it names its month.
DateTextFault dateTextFault(const QString &text, DateKind kind = DateKind::Day);

// The text as the keys of a plain keyboard give it, trimmed: what a box sends.
QString plainDateText(const QString &text);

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

// The refusal of a period whose end comes before its start, naming both ("结束时间不能早于开始
// 时间！"); "" while either text is empty or none of its rule's kind, and for an end on or after
// the start.
QString periodRefusal(const DateRule &start, const QString &startText, const DateRule &end,
                      const QString &endText);

} // namespace kit
