#pragma once
// Every date, month and time box of the program is held to its rule (kit::DateRule) in one way:
//
//     views::holdDate(edtResume_Startdate, {QStringLiteral("开始时间")});
//     ...
//     if (views::datesRefused({edtResume_Startdate, edtResume_Enddate}))
//         return; // told, nothing sent, every text stays as typed
//
// A box is a QLineEdit, an editable QComboBox or a TNullableDateEdit. Leaving it (or Enter)
// after typing a text that its rule refuses shows the refusal with the box's caption; the text
// stays in the box, marked red, and a date box keeps it out of its date. A page checks its boxes
// again before it sends, with datesRefused. Where a page shows a stored record to change, the
// server's values are not the user's to answer for: it checks the boxes typed into.
//
// Two boxes that make a period (start and end, 开始 and 截止, a term's from and to) are held to
// run forward: while both hold a date, an end before the start is refused in either box, with
// both captions, as a wrong date is. A box reads what a Chinese input method types
// ("２０２６－０１－０５") and, taken, shows and sends its plain form.

#include "DateTexts.h"

#include <QList>
#include <QString>

#include <utility>

class QWidget;

namespace views {

// A box takes a new rule where a page gives one field another meaning; a rule of no caption
// lets it go.
void holdDate(QWidget *box, const kit::DateRule &rule);
// The rule the box is held to; nullptr for none.
const kit::DateRule *dateRuleOf(const QWidget *box);

// `end` ends the period `start` begins (both held to a rule): the end may not come before the
// start. A null `end` lets the period of `start` go.
void holdPeriod(QWidget *start, QWidget *end);

// A page's date boxes as a table, which the page holds and its tests walk: the page (a tab or
// panel), the box's object name, its caption as the page shows it (or the part of it that names
// the value), its kind, whether it must hold a value, the page's own text for it left empty, and
// for the end of a period the box of its start (see periodEnd).
struct DateBoxRow {
    const char *page, *box, *caption;
    kit::DateKind kind = kit::DateKind::Day;
    bool required = false;
    const char *emptyMessage = nullptr;
    const char *periodStart = nullptr;

    kit::DateRule rule() const;
};
// The row of a box that ends the period the box `start` begins.
DateBoxRow periodEnd(const char *start, DateBoxRow end);
// The periods of a table: the row of each start with the row of its end.
QList<std::pair<DateBoxRow, DateBoxRow>> datePeriods(const QList<DateBoxRow> &rows);
// Holds every box of `rows` under `root` (found by its object name) to its row's rule, and each
// period to run forward.
void holdDates(const QWidget *root, const QList<DateBoxRow> &rows);
// The row of `box` in `rows`; a rule of no caption when there is none.
kit::DateRule ruleOfBox(const QList<DateBoxRow> &rows, const char *box);
// The boxes of `rows` on `page`, found under `root`, in the table's order.
QList<QWidget *> dateBoxesOf(const QWidget *root, const QList<DateBoxRow> &rows, const char *page);

// The text the box shows, trimmed (a date box's typing box, a combo box's edit text).
QString shownText(const QWidget *box);
// The box's refusal of what it shows, or "" (also for a box held to no rule): its rule's, then
// its period's.
QString dateRefusalOf(const QWidget *box);
// For a page that sends one box as it is left: true when the box refuses what it shows (told,
// once, where the user typed it); otherwise the box shows what it holds in its plain form, and
// false.
bool dateHeldBack(QWidget *box);
// Those of `boxes` the user typed into since the page last filled them.
QList<QWidget *> typedInto(const QList<QWidget *> &boxes);
// The boxes of a record's `page` that its save sends (enabled and shown in `record`): all of a
// new record, those typed into of one shown for change, whose stored values are the server's.
QList<QWidget *> recordDates(const QWidget *root, const QList<DateBoxRow> &rows, const char *page,
                             const QWidget *record, bool newRecord);

// The first of `boxes` that refuses what it holds shows its refusal and takes the focus: true,
// and the page sends nothing. Otherwise every box takes the date typed into it in its plain
// form, so that what is sent is what shows, and false.
bool datesRefused(const QList<QWidget *> &boxes);

} // namespace views
