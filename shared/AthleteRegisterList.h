#pragma once
// The athlete register lists: their column layouts (field, title and column-spec lists by list
// kind) and the one query over the athlete records, the declarations of a registration year
// and the identity-card data that provides every field a layout names. The statistics page
// shows these lists in its grid and the report library prints them, from the same tables.
//
// Row sources of the query: a = tbAthlete_Info, b = tbAthlete_Declared_<year> (left join on
// OrgID and fGLID), c = tbAthlete_IDCard (left join on fGLID). Row terms are written over them.

#include <QString>
#include <QStringList>

#include <vector>

namespace registerlist {

// One list kind's columns. A layout with a non-local column has its titles in two parts with
// the organisation's word for out-of-province households (TDM::NonLocalTitle) between them.
struct Layout {
    int kind;
    const char *name; // what the list is, for readers of the table
    const char *fields;
    const char *titles;      // the whole title list, or the part before the non-local title
    const char *titlesAfter; // null: no non-local column
    const char *specs;
};

// The layouts in kind order; kind 2 is the registration list with category, which every kind
// without a row of its own shows too.
const std::vector<Layout> &Layouts();
const Layout &LayoutFor(int kind);
inline constexpr int DefaultKind = 2;

struct Columns {
    QString fields, titles, specs;
};
// A kind's lists; with the row number the grid's leading "rowno;", "序号;" and "40;" come first.
Columns ColumnsFor(int kind, const QString &nonLocalTitle, bool withRowNumber);

// One output field of the query: its name as the layouts write it and its SQL expression. A
// null expression is the athlete record's column of the same name.
struct Field {
    const char *name;
    const char *expression;
};
const std::vector<Field> &Fields();

// The select list for registration year `year` (the national-registration status compares the
// agreement's end year with it).
QString SelectList(int year);
// "tbAthlete_Info a left outer join tbAthlete_Declared_<year> b ... left outer join
// tbAthlete_IDCard c ..."; the year is a whole number, so nothing else can enter the name.
QString FromClause(int year);
// The whole statement: terms is "a.OrgID=... and ..." (no leading "and"), order the list
// after "order by" (none when empty).
QString Query(int year, const QString &terms, const QString &order);

// The list order: collection group and number for the bone-age list (kind 9), else unit,
// sport and name.
QString OrderFor(int kind);

} // namespace registerlist
