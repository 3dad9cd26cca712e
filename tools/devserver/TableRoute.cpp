#include "TableRoute.h"

#include "Decimal.h"
#include "FixtureJson.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace devserver {
namespace {

bool readOptional(const rapidjson::Value &object, FilterSpec &filter) {
    if (!object.HasMember("optional"))
        return true;
    const auto &v = object["optional"];
    if (v.IsBool()) {
        filter.allOptional = v.GetBool();
        return true;
    }
    if (!v.IsArray())
        return false;
    for (const auto &name : v.GetArray()) {
        if (!name.IsString())
            return false;
        filter.optional.insert(name.GetString());
    }
    return true;
}

bool readFilter(const rapidjson::Value &object, FilterSpec &filter, std::string &error) {
    if (readPairs(object, "where", filter.where) &&
        readPairs(object, "contains", filter.contains) && readPairs(object, "in", filter.in))
        return true;
    error = "\"where\", \"contains\" and \"in\" are objects";
    return false;
}

// A fixture's values: texts are templates, other JSON values are kept as written.
bool readValues(const rapidjson::Value &object, const char *name, std::vector<Field> &out) {
    if (!object.HasMember(name) || !object[name].IsObject())
        return false;
    for (const auto &m : object[name].GetObject())
        out.push_back({m.name.GetString(), fake::textOf(m.value), m.value.IsString()});
    return true;
}

bool readOrder(const rapidjson::Value &select, SelectSpec &spec) {
    std::vector<std::string> names;
    if (select.HasMember("order") && !readNames(select["order"], names))
        return false;
    for (const auto &name : names)
        spec.order.emplace_back(name[0] == '-' ? name.substr(1) : name, name[0] == '-');
    return true;
}

bool readFields(const rapidjson::Value &select, SelectSpec &spec) {
    if (!select.HasMember("fields"))
        return true;
    if (select["fields"].IsString()) {
        spec.fieldsTemplate = select["fields"].GetString();
        return true;
    }
    return readNames(select["fields"], spec.fields);
}

bool readSelect(const rapidjson::Value &v, SelectSpec &spec, std::string &error);

// "nest": [{"as": "sports", "count": "sportcounts", "from": ..., "where": ...}, ...]
bool readNests(const rapidjson::Value &v, SelectSpec &spec, std::string &error) {
    if (!v.HasMember("nest"))
        return true;
    if (!v["nest"].IsArray()) {
        error = "\"nest\" is a list of selects, each with its member name in \"as\"";
        return false;
    }
    for (const auto &n : v["nest"].GetArray()) {
        if (!n.IsObject() || !n.HasMember("as") || !n["as"].IsString() ||
            (n.HasMember("count") && !n["count"].IsString())) {
            error = "a nested select names its member in \"as\" (and its count in \"count\")";
            return false;
        }
        rapidjson::Document inner;
        inner.CopyFrom(n, inner.GetAllocator());
        inner.RemoveMember("as");
        inner.RemoveMember("count");
        SelectSpec::Nest &nest = spec.nests.emplace_back();
        nest.as = n["as"].GetString();
        nest.count = n.HasMember("count") ? n["count"].GetString() : "";
        if (!readSelect(inner, nest.select.emplace_back(), error))
            return false;
    }
    return true;
}

// A list member of a select: absent is fine; a bad item answers with the shape, or with the
// unknown member that `item` names.
template <typename ReadItem>
bool readList(const rapidjson::Value &v, const char *name, const char *shape, std::string &error,
              ReadItem item) {
    if (!v.HasMember(name))
        return true;
    error = shape;
    if (!v[name].IsArray())
        return false;
    for (const auto &entry : v[name].GetArray())
        if (!entry.IsObject() || !item(entry))
            return false;
    return true;
}

// "join": [{"from": table, "where": {...}, "fields": {"As": "field"}}, ...]
bool readJoins(const rapidjson::Value &v, SelectSpec &spec, std::string &error) {
    return readList(
        v, "join",
        "\"join\" is a list of {\"from\": table, \"where\": {...}, \"fields\": "
        "{\"as\": \"field\"}} (or \"count\": \"as\", \"sum\": {\"as\": \"field\"})",
        error, [&](const rapidjson::Value &j) {
            SelectSpec::Join &join = spec.joins.emplace_back();
            if (!j.HasMember("from") || !j["from"].IsString() ||
                !(j.HasMember("fields") || j.HasMember("count") || j.HasMember("sum")) ||
                (j.HasMember("count") &&
                 (!j["count"].IsString() || j["count"].GetStringLength() == 0)))
                return false;
            join.from = j["from"].GetString();
            if (j.HasMember("count"))
                join.countAs = j["count"].GetString();
            return onlyKnownMembers(
                       j, {"from", "where", "contains", "in", "optional", "fields", "count", "sum"},
                       "a join", error) &&
                   readFilter(j, join.filter, error) && readOptional(j, join.filter) &&
                   readPairs(j, "fields", join.fields) && readPairs(j, "sum", join.sums);
        });
}

// "compute": [{"when": {...}, "set": {"Name": "template"}}, ...]
bool readComputes(const rapidjson::Value &v, SelectSpec &spec, std::string &error) {
    return readList(v, "compute", "\"compute\" is a list of {\"when\": {...}, \"set\": {...}}",
                    error, [&](const rapidjson::Value &c) {
                        SelectSpec::Compute &compute = spec.computes.emplace_back();
                        return onlyKnownMembers(c, {"when", "set"}, "a compute", error) &&
                               readPairs(c, "when", compute.when) &&
                               readValues(c, "set", compute.set);
                    });
}

// "group": {"by": ["Unit", "Sport"], "count": "Num", "sum": {"Fee": "fee"},
//            "distinct": {"Entries": "entryid"}}
bool readGroup(const rapidjson::Value &v, SelectSpec &spec, std::string &error) {
    if (!v.HasMember("group"))
        return true;
    const auto &g = v["group"];
    error = "\"group\" is {\"by\": [fields], \"count\": field, \"sum\": {as: field}, "
            "\"distinct\": {as: field}, \"min\": {as: field}, \"max\": {as: field}} with one "
            "of the last five at least";
    if (!g.IsObject() ||
        !onlyKnownMembers(g, {"by", "count", "sum", "distinct", "min", "max"}, "a group", error) ||
        !g.HasMember("by") || !readNames(g["by"], spec.groupBy) ||
        (g.HasMember("count") && (!g["count"].IsString() || g["count"].GetStringLength() == 0)) ||
        !readPairs(g, "sum", spec.sums) || !readPairs(g, "distinct", spec.distincts) ||
        !readPairs(g, "min", spec.mins) || !readPairs(g, "max", spec.maxes) ||
        (!g.HasMember("count") && spec.sums.empty() && spec.distincts.empty() &&
         spec.mins.empty() && spec.maxes.empty()))
        return false;
    spec.grouped = true;
    if (g.HasMember("count"))
        spec.countAs = g["count"].GetString();
    return true;
}

// "union": [{"from": table, ...}, ...], selects without fields, order or nests of their own.
bool readUnions(const rapidjson::Value &v, SelectSpec &spec, std::string &error) {
    return readList(v, "union", "\"union\" is a list of selects", error,
                    [&](const rapidjson::Value &u) {
                        return onlyKnownMembers(u,
                                                {"from", "where", "contains", "in", "optional",
                                                 "join", "compute", "group"},
                                                "a union's select", error) &&
                               readSelect(u, spec.unions.emplace_back(), error);
                    });
}

bool readSelect(const rapidjson::Value &v, SelectSpec &spec, std::string &error) {
    if (!v.IsObject() || !v.HasMember("from") || !v["from"].IsString()) {
        error = "\"select\" is an object that names its table in \"from\"";
        return false;
    }
    if (!onlyKnownMembers(v,
                          {"from", "where", "contains", "in", "optional", "fields", "order", "nest",
                           "join", "compute", "group", "union"},
                          "\"select\"", error) ||
        !readFilter(v, spec.filter, error) || !readNests(v, spec, error) ||
        !readJoins(v, spec, error) || !readComputes(v, spec, error) || !readGroup(v, spec, error) ||
        !readUnions(v, spec, error))
        return false;
    spec.from = v["from"].GetString();
    if (readOptional(v, spec.filter) && readFields(v, spec) && readOrder(v, spec))
        return true;
    error = "in \"select\", \"optional\" is true or a list of fields, \"fields\" a list or a text, "
            "\"order\" a list of fields";
    return false;
}

struct EffectShape {
    const char *verb, *values;
    EffectSpec::Kind kind;
};
constexpr EffectShape kEffects[] = {{"insert", "values", EffectSpec::Kind::Insert},
                                    {"update", "set", EffectSpec::Kind::Update},
                                    {"delete", nullptr, EffectSpec::Kind::Delete},
                                    {"total", nullptr, EffectSpec::Kind::Total}};

// "each": a text (a JSON array of objects once expanded) or {"from": table, "where": {...}}.
bool readEach(const rapidjson::Value &v, EffectSpec &effect, std::string &error) {
    if (!v.HasMember("each"))
        return true;
    const auto &each = v["each"];
    error = "\"each\" is a text or {\"from\": table, \"where\": {...}}";
    if (each.IsString() && each.GetStringLength() > 0) {
        effect.eachText = each.GetString();
        return true;
    }
    if (!each.IsObject() || !each.HasMember("from") || !each["from"].IsString() ||
        !onlyKnownMembers(each, {"from", "where", "contains", "in"}, "\"each\"", error))
        return false;
    effect.eachTable = each["from"].GetString();
    return readFilter(each, effect.eachFilter, error);
}

bool readEffect(const rapidjson::Value &v, EffectSpec &effect, std::string &error) {
    const EffectShape *shape = nullptr;
    for (const auto &s : kEffects)
        if (v.IsObject() && v.HasMember(s.verb) && v[s.verb].IsString())
            shape = &s;
    error = "an effect is {\"insert\": table, \"values\": {...}}, {\"update\": table, \"where\": "
            "{...}, \"set\": {...}}, {\"delete\": table, \"where\": {...}} or {\"total\": "
            "table, ...}";
    if (!shape)
        return false;
    effect.kind = shape->kind;
    effect.table = v[shape->verb].GetString();
    using Kind = EffectSpec::Kind;
    if (shape->kind == Kind::Total)
        return readTotal(v, effect.total.emplace(), error) && readFilter(v, effect.filter, error);
    const bool known =
        shape->kind == Kind::Insert
            ? onlyKnownMembers(v, {"insert", "values", "each"}, "an insert", error)
        : shape->kind == Kind::Update
            ? onlyKnownMembers(v, {"update", "where", "contains", "in", "set", "each", "keep"},
                               "an update", error)
            : onlyKnownMembers(v, {"delete", "where", "contains", "in", "each"}, "a delete", error);
    if (!known || (shape->values && !readValues(v, shape->values, effect.values)))
        return false;
    if (v.HasMember("keep")) {
        if (!v["keep"].IsString() || v["keep"].GetStringLength() == 0) {
            error = "\"keep\" is the text of a value not to write";
            return false;
        }
        effect.keep = v["keep"].GetString();
    }
    return readFilter(v, effect.filter, error) && readEach(v, effect, error);
}

// The fields filled in; those whose text comes out as `keep` (when given) are left out.
Row expandRow(const std::vector<Field> &values, Scope &scope, const std::string &keep = {}) {
    Row row;
    for (const Field &f : values) {
        const std::string text = f.isString ? expand(f.text, scope) : f.text;
        if (keep.empty() || !f.isString || text != keep)
            row.set({expand(f.name, scope), text, f.isString});
    }
    return row;
}

// The rows of a table, or of a view, that match the filter.
std::vector<Row> readRows(const std::string &name, const Filter &filter, Scope &scope);

// The items an effect's "each" runs for: the objects of the expanded JSON array text (other
// values skipped; a text that is no array gives none), or the table's matching rows.
std::vector<Row> eachItems(const EffectSpec &e, Scope &scope) {
    if (!e.eachTable.empty())
        return readRows(e.eachTable, e.eachFilter.expand(scope), scope);
    rapidjson::Document items;
    items.Parse(expand(e.eachText, scope).c_str());
    std::vector<Row> rows;
    if (items.HasParseError() || !items.IsArray())
        return rows;
    for (const auto &item : items.GetArray()) {
        if (!item.IsObject())
            continue;
        Row &row = rows.emplace_back();
        for (const auto &m : item.GetObject())
            row.fields.push_back({m.name.GetString(), fake::textOf(m.value), m.value.IsString()});
    }
    return rows;
}

bool runOnce(const EffectSpec &e, Scope &scope, std::string &error) {
    const Filter filter = e.filter.expand(scope);
    switch (e.kind) {
    case EffectSpec::Kind::Insert: {
        Row row = expandRow(e.values, scope);
        if (!scope.tables.insert(e.table, row, error))
            return false;
        scope.last = std::move(row);
        return true;
    }
    case EffectSpec::Kind::Update:
        return scope.tables.update(e.table, filter, expandRow(e.values, scope, e.keep), scope.last,
                                   error);
    case EffectSpec::Kind::Delete:
        scope.tables.remove(e.table, filter);
        return true;
    case EffectSpec::Kind::Total:
        return runTotal(*e.total, scope.tables, e.table, filter, error);
    }
    return true;
}

bool numberOf(const std::string &text, double &value) {
    char *end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// Numbers compare as numbers, other texts by their bytes.
int compareTexts(const std::string &a, const std::string &b) {
    double x = 0, y = 0;
    if (numberOf(a, x) && numberOf(b, y))
        return x < y ? -1 : x > y ? 1 : 0;
    return a.compare(b);
}

void sortRows(std::vector<Row> &rows, const std::vector<std::pair<std::string, bool>> &order) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        for (const auto &[field, descending] : order)
            if (const int c = compareTexts(a.text(field), b.text(field)); c != 0)
                return descending ? c > 0 : c < 0;
        return false;
    });
}

std::vector<std::string> splitNames(const std::string &text) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : text + ";") {
        if (c == ';' || c == ',') {
            if (!name.empty())
                names.push_back(name);
            name.clear();
        } else if (c != ' ') {
            name += c;
        }
    }
    return names;
}

Row project(const Row &row, const std::vector<std::string> &names) {
    if (names.empty())
        return row;
    Row out;
    for (const auto &name : names) {
        const size_t i = row.indexOf(name);
        out.fields.push_back(i == std::string::npos
                                 ? Field{name, {}, true}
                                 : Field{name, row.fields[i].text, row.fields[i].isString});
    }
    return out;
}

void writeRow(rapidjson::Writer<rapidjson::StringBuffer> &w, const Row &row) {
    w.StartObject();
    for (const Field &f : row.fields) {
        w.Key(f.name.c_str(), static_cast<rapidjson::SizeType>(f.name.size()));
        if (f.isString)
            w.String(f.text.c_str(), static_cast<rapidjson::SizeType>(f.text.size()));
        else
            w.RawValue(f.text.c_str(), f.text.size(), rapidjson::kObjectType);
    }
    w.EndObject();
}

} // namespace

Filter FilterSpec::expand(Scope &scope) const {
    Filter filter;
    for (const auto &[field, value] : where) {
        std::string text = devserver::expand(value, scope);
        if (!text.empty() || !(allOptional || optional.count(field)))
            filter.equals.emplace_back(field, std::move(text));
    }
    for (const auto &[field, value] : contains)
        filter.contains.emplace_back(field, devserver::expand(value, scope));
    for (const auto &[field, value] : in)
        filter.among.emplace_back(field, sqlValueList(devserver::expand(value, scope)));
    return filter;
}

namespace {
void addTables(const SelectSpec &select, std::set<std::string> &tables) {
    tables.insert(select.from);
    for (const SelectSpec::Join &join : select.joins)
        tables.insert(join.from);
    for (const SelectSpec &part : select.unions)
        addTables(part, tables);
    for (const SelectSpec::Nest &nest : select.nests)
        addTables(nest.select.front(), tables);
}
} // namespace

bool TableRoute::read(const rapidjson::Value &route, TemplateCheck &check, std::string &error) {
    if (route.HasMember("found")) {
        const auto &f = route["found"];
        if (f.IsObject() &&
            (f.HasMember("fields") || f.HasMember("order") || f.HasMember("nest"))) {
            error = "\"found\" is a select without \"fields\", \"order\" and \"nest\"";
            return false;
        }
        found.emplace();
        if (!readSelect(f, *found, error))
            return false;
        addTables(*found, tables);
    }
    if (route.HasMember("select")) {
        select.emplace();
        if (!readSelect(route["select"], *select, error))
            return false;
        addTables(*select, tables);
    }
    if (route.HasMember("effects")) {
        if (!route["effects"].IsArray()) {
            error = "\"effects\" is a list";
            return false;
        }
        for (const auto &e : route["effects"].GetArray()) {
            if (!readEffect(e, effects.emplace_back(), error))
                return false;
            tables.insert(effects.back().table);
            written.insert(effects.back().table);
            if (!effects.back().eachTable.empty())
                tables.insert(effects.back().eachTable);
            if (effects.back().total && effects.back().total->bars) {
                tables.insert(effects.back().total->bars->from);
                written.insert(effects.back().total->bars->from);
            }
        }
    }
    for (const char *member : {"found", "select", "effects"})
        if (route.HasMember(member) && !check.all(route[member])) {
            error = check.error;
            return false;
        }
    return true;
}

bool TableRoute::run(Scope &scope, std::string &error) const {
    for (const EffectSpec &e : effects) {
        if (!e.repeated()) {
            if (!runOnce(e, scope, error))
                return false;
            continue;
        }
        for (Row &item : eachItems(e, scope)) {
            scope.item = std::move(item);
            if (!runOnce(e, scope, error))
                return false;
        }
        scope.item = {};
    }
    return true;
}

namespace {
// The sum of a field over rows, as SQL's sum() gives it: texts that are no number count as 0.
std::string sumOf(const std::vector<Row> &rows, const std::string &field) {
    Decimal sum;
    for (const Row &row : rows)
        if (const auto number = decimalOf(row.text(field)))
            sum = sum + *number;
    return decimalText(sum);
}

// The row with the fields of its joins and computes, "${row.FIELD}" standing for its own.
void derive(const SelectSpec &select, Row &row, Scope &scope) {
    const Row *outer = scope.row;
    scope.row = &row;
    for (const SelectSpec::Join &join : select.joins) {
        const std::vector<Row> found = readRows(join.from, join.filter.expand(scope), scope);
        if (!join.countAs.empty())
            row.set({join.countAs, std::to_string(found.size()), true});
        for (const auto &[as, field] : join.sums)
            row.set({as, sumOf(found, field), true});
        for (const auto &[as, field] : join.fields) {
            const size_t i = found.empty() ? std::string::npos : found.front().indexOf(field);
            row.set(i == std::string::npos ? Field{as, {}, true}
                                           : Field{as, found.front().fields[i].text,
                                                   found.front().fields[i].isString});
        }
    }
    for (const SelectSpec::Compute &compute : select.computes) {
        if (!std::all_of(compute.when.begin(), compute.when.end(), [&](const auto &w) {
                return row.text(w.first) == expand(w.second, scope);
            }))
            continue;
        for (const Field &f : compute.set) {
            Field made{expand(f.name, scope), f.isString ? expand(f.text, scope) : f.text,
                       f.isString};
            row.set(made);
        }
    }
    scope.row = outer;
}

// The first row of each set of rows with equal "by" fields, in the order of the first rows, with
// the aggregates of its set; with no "by", one row of all rows (an empty one when there are none).
std::vector<Row> grouped(std::vector<Row> rows, const SelectSpec &select) {
    std::vector<std::vector<Row>> sets;
    std::map<std::vector<std::string>, size_t> index;
    if (select.groupBy.empty())
        sets.emplace_back();
    for (Row &row : rows) {
        std::vector<std::string> key;
        for (const std::string &field : select.groupBy)
            key.push_back(row.text(field));
        const auto [at, added] = index.emplace(std::move(key), sets.size());
        if (added && !select.groupBy.empty())
            sets.emplace_back();
        sets[select.groupBy.empty() ? 0 : at->second].push_back(std::move(row));
    }
    std::vector<Row> firsts;
    for (const std::vector<Row> &set : sets) {
        Row first = set.empty() ? Row{} : set.front();
        if (!select.countAs.empty())
            first.set({select.countAs, std::to_string(set.size()), true});
        for (const auto &[as, field] : select.sums)
            first.set({as, sumOf(set, field), true});
        // min() and max() leave out nulls too, and give one when the set has no value.
        for (const auto &[pairs, sign] : {std::pair{&select.mins, -1}, {&select.maxes, 1}})
            for (const auto &[as, field] : *pairs) {
                std::string found;
                for (const Row &row : set)
                    if (const std::string value = row.text(field);
                        !value.empty() && (found.empty() || compareTexts(value, found) * sign > 0))
                        found = value;
                first.set({as, found, true});
            }
        for (const auto &[as, field] : select.distincts) {
            std::set<std::string> values;
            for (const Row &row : set)
                if (!row.text(field).empty()) // count(distinct) leaves out nulls
                    values.insert(row.text(field));
            first.set({as, std::to_string(values.size()), true});
        }
        firsts.push_back(std::move(first));
    }
    return firsts;
}

// The rows a select picks, with what its joins and computes make, before order and fields.
std::vector<Row> pickedRows(const SelectSpec &select, Scope &scope) {
    std::vector<Row> rows;
    if (select.joins.empty() && select.computes.empty()) {
        rows = readRows(select.from, select.filter.expand(scope), scope);
    } else {
        // The filter may name what the joins and computes make: it runs after them.
        const Filter filter = select.filter.expand(scope);
        for (Row &row : readRows(select.from, Filter{}, scope)) {
            derive(select, row, scope);
            if (filter.matches(row))
                rows.push_back(std::move(row));
        }
    }
    if (select.grouped)
        rows = grouped(std::move(rows), select);
    for (const SelectSpec &part : select.unions)
        for (Row &row : pickedRows(part, scope))
            rows.push_back(std::move(row));
    return rows;
}

// The selected rows, projected, each with its nested lists and their counts.
std::vector<Row> selectRows(const SelectSpec &select, Scope &scope) {
    std::vector<Row> rows = pickedRows(select, scope);
    sortRows(rows, select.order);
    const auto names = select.fieldsTemplate.empty()
                           ? select.fields
                           : splitNames(expand(select.fieldsTemplate, scope));
    std::vector<Row> out;
    for (const Row &row : rows) {
        Row shown = project(row, names);
        const Row *outer = scope.row;
        scope.row = &row;
        for (const SelectSpec::Nest &nest : select.nests) {
            const std::vector<Row> inner = selectRows(nest.select.front(), scope);
            rapidjson::StringBuffer sb;
            rapidjson::Writer<rapidjson::StringBuffer> w(sb);
            w.StartArray();
            for (const Row &r : inner)
                writeRow(w, r);
            w.EndArray();
            shown.set({nest.as, {sb.GetString(), sb.GetSize()}, false});
            if (!nest.count.empty())
                shown.set({nest.count, std::to_string(inner.size()), true});
        }
        scope.row = outer;
        out.push_back(std::move(shown));
    }
    return out;
}
std::vector<Row> readRows(const std::string &name, const Filter &filter, Scope &scope) {
    const auto view = scope.views ? scope.views->find(name) : Views::const_iterator();
    if (!scope.views || view == scope.views->end())
        return scope.tables.select(name, filter);
    std::vector<Row> rows;
    for (Row &row : pickedRows(view->second, scope))
        if (filter.matches(row))
            rows.push_back(std::move(row));
    return rows;
}
} // namespace

bool readView(const rapidjson::Value &view, SelectSpec &spec, TemplateCheck &check,
              std::set<std::string> &tables, std::string &error) {
    if (view.IsObject() &&
        (view.HasMember("fields") || view.HasMember("order") || view.HasMember("nest"))) {
        error = "a view is a select without \"fields\", \"order\" and \"nest\"";
        return false;
    }
    if (!readSelect(view, spec, error))
        return false;
    addTables(spec, tables);
    if (!check.all(view)) {
        error = check.error;
        return false;
    }
    return true;
}

std::optional<Row> TableRoute::firstFound(Scope &scope) const {
    std::vector<Row> rows = pickedRows(*found, scope);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::string TableRoute::rowsJson(Scope &scope, bool asObject) const {
    const std::vector<Row> rows = selectRows(*select, scope);
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    if (asObject) {
        writeRow(w, rows.empty() ? Row{} : rows.front());
        return sb.GetString();
    }
    w.StartArray();
    for (const Row &row : rows)
        writeRow(w, row);
    w.EndArray();
    return {sb.GetString(), sb.GetSize()};
}

} // namespace devserver
