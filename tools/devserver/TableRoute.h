#pragma once
// The stateful parts of a fixture route: the effects it runs on the tables before it answers and
// the select that gives its answer's rows (see README.md).
#include "Template.h"
#include "Totals.h"

#include <optional>

namespace devserver {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// A filter as the fixture writes it: field conditions whose values are templates; "in" names a
// SQL value list ('a','b') of which the field must be one.
struct FilterSpec {
    Pairs where, contains, in;
    bool allOptional = false;       // an empty value drops its "where" condition...
    std::set<std::string> optional; // ...or only for these fields (list queries)
    Filter expand(Scope &scope) const;
};

struct SelectSpec {
    // Rows of another table put into each selected row as a list (a game's sports, a sport's
    // groups), with their number; "${row.FIELD}" in the nested filter is a field of that row.
    struct Nest {
        std::string as, count;
        std::vector<SelectSpec> select; // exactly one
    };
    // Fields of the first matching row of another table ("fields": as -> its field), or ""
    // when none matches, as a left outer join gives them; "${row.FIELD}" names the row's own.
    // "count" and "sum" give the number of the matching rows and the sums of their fields
    // ("sum": as -> field), 0 when none matches, as a subquery's count(*) and sum() do.
    struct Join {
        std::string from;
        FilterSpec filter;
        Pairs fields;
        std::string countAs;
        Pairs sums;
    };
    // Fields made from templates over the row ("${row.FIELD}"), for the rows whose fields equal
    // "when": one step of a CASE each, in order, after the joins.
    struct Compute {
        Pairs when;
        std::vector<Field> set;
    };
    std::string from;
    FilterSpec filter; // with joins or computes, it sees the rows they made
    std::vector<Join> joins;
    std::vector<Compute> computes;
    // One row for each set of equal "by" members, the first of them, with their number in
    // "count", the sums of fields in "sum", the numbers of different values in "distinct" and
    // the least and greatest values in "min" and "max" (SQL's group by with count(*), sum(),
    // count(distinct), min() and max()); it comes after the filter. An
    // empty "by" makes one row of all, also of none, as an aggregate without group by does.
    bool grouped = false;
    std::vector<std::string> groupBy;
    std::string countAs;
    Pairs sums, distincts, mins, maxes; // as -> field
    // The rows of further selects, each with its own filter, joins, computes and groups, added
    // to these before the order and the fields apply (SQL's union all).
    std::vector<SelectSpec> unions;
    std::vector<std::string> fields; // the answer's members in order; empty: whole rows
    std::string fieldsTemplate;      // or a text such as "${body.titles}", split at ";" and ","
    std::vector<std::pair<std::string, bool>> order; // field, descending
    std::vector<Nest> nests;
};

struct EffectSpec {
    enum class Kind { Insert, Update, Delete, Total } kind = Kind::Insert;
    std::string table;
    FilterSpec filter;
    std::vector<Field> values; // "values" of an insert, "set" of an update; names and texts are
                               // templates
    std::string keep; // "keep" of an update: a set value that comes out as this text is not
                      // written (the client's mark of a field it does not change)
    // "each": the effect runs once per item, ${item.NAME} standing for the item's members: the
    // objects of a JSON array text (eachText, such as "${base64:body.resultdata}") or the rows
    // of a table (eachTable with eachFilter).
    std::string eachText;
    std::string eachTable;
    FilterSpec eachFilter;
    std::optional<TotalSpec> total; // of a "total": what it reads and what it writes
    bool repeated() const { return !eachText.empty() || !eachTable.empty(); }
};

struct TableRoute {
    // "found": a select that must give a row for the route to answer (a refusal of what a table
    // already holds); its first row is "${row.FIELD}" for the route's effects and answer.
    std::optional<SelectSpec> found;
    std::optional<SelectSpec> select;
    std::vector<EffectSpec> effects;
    std::set<std::string> tables;  // every table the route names, checked once all files loaded
    std::set<std::string> written; // the tables its effects change (never a view)

    // Reads "select" and "effects" of a route object; false with a reason on a bad shape or
    // an unknown placeholder (checked against `check`).
    bool read(const rapidjson::Value &route, TemplateCheck &check, std::string &error);
    bool stateful() const { return select || !effects.empty(); }

    // The first row "found" gives; nullopt when it gives none.
    std::optional<Row> firstFound(Scope &scope) const;
    // Runs the effects in order; false with a message when a table bound refuses one.
    bool run(Scope &scope, std::string &error) const;
    // The selected rows as a JSON array, or the first row as an object (an empty one when none).
    std::string rowsJson(Scope &scope, bool asObject) const;
};

// A view: a select without "fields", "order" or "nest" that others read as a table; false with a
// reason on a bad shape or an unknown placeholder. `tables` gets the tables it reads.
bool readView(const rapidjson::Value &view, SelectSpec &spec, TemplateCheck &check,
              std::set<std::string> &tables, std::string &error);

} // namespace devserver
