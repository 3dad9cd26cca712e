#pragma once
// The registration-year pages as rules: what differs between the athlete, coach and judge years
// (table, fields, texts), the query of the newest year in use, and what a loaded year row makes
// of the page. Pure rules, no widgets and no requests.

#include "RegistrationRequests.h"

#include <QString>

namespace YearRules {

using Kind = RegRequests::YearKind;

struct KindTexts {
    const char *table;  // the server table of the kind's years
    const char *fields; // the loader's field list
    const char *added, *deleteQuestion, *initQuestion, *initialised;
};
const KindTexts &Of(Kind kind);

// The newest year in use (Enabled not 0) of the organisation first.
QString NewestYearSql(Kind kind, const QString &orgId);

// What one load makes of the page: the year's InitFlag (-1 without a year), the delete and
// initialise buttons, and the athlete page's second date panel.
struct PageState {
    int initFlag = -1;
    bool deleteShown = false, initShown = false, secondPanelShown = true;
    bool operator==(const PageState &) const = default;
};
// No row: initFlag is not read. Gun organisations (function type 10) keep the athlete page's
// second panel and its initialise button hidden.
PageState StateOf(Kind kind, bool hasRow, int initFlag, int orgFuncType);

// Date fields of a year row by field name, as the loader fills them.
struct DateField {
    const char *control; // the athlete page's control; the coach and judge pages add their suffix
    const char *field, *title, *label;
    const char *periodStart = nullptr; // the end of a period: the control of its start
};
// The athlete year's date fields, those of the first panel first.
const QList<DateField> &AthleteDates();
int AthleteFirstPanelDates(); // the first panel's dates in AthleteDates()
// The coach and judge years: declaration and approval periods.
const QList<DateField> &StaffDates();

} // namespace YearRules
