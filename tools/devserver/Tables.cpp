/*
 * Holds named tables of rows in memory and answers selects, inserts, updates, removals and
 * whole-table revisions on them. A table carries two running figures beside its rows: the byte
 * total that the size bound is tested against, and the highest number seen in a first field, from
 * which new ids are drawn. Code that changes rows has to keep both in step. Changes that may be
 * refused are measured before the table is touched, and a caller that runs several of them can
 * bracket them with save and restore.
 */
#include "Tables.h"

#include <algorithm>
#include <charconv>
#include <strings.h>

namespace devserver {
namespace {

std::string fullMessage(const std::string &table) {
    return "开发服务器的数据表已满：" + table;
}

// The number must fill the whole text: "12" passes, while "12a", " 12", "+12", "" and values
// beyond long long do not.
bool wholeNumber(const std::string &text, long long &value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

// Two passes let an exact name win over an earlier one that differs in case: with fields "ID" and
// "id", "id" gives 1 and "Id" gives 0.
size_t Row::indexOf(const std::string &name) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return i;
    for (size_t i = 0; i < fields.size(); ++i)
        if (strcasecmp(fields[i].name.c_str(), name.c_str()) == 0)
            return i;
    return std::string::npos;
}

// An absent field reads the same as an empty one, so a filter that asks for "" also matches rows
// without the field.
std::string Row::text(const std::string &name) const {
    const size_t i = indexOf(name);
    return i == std::string::npos ? std::string() : fields[i].text;
}

// A replaced field keeps its place and its stored spelling: setting "ID" on a row that has "id"
// changes the value, not the name.
void Row::set(const Field &field) {
    const size_t i = indexOf(field.name);
    if (i == std::string::npos) {
        fields.push_back(field);
    } else {
        fields[i].text = field.text;
        fields[i].isString = field.isString;
    }
}

size_t Row::bytes() const {
    size_t n = 0;
    for (const Field &f : fields)
        n += f.name.size() + f.text.size();
    return n;
}

// A filter without conditions matches any row, but an "among" condition with an empty list matches
// none.
bool Filter::matches(const Row &row) const {
    return std::all_of(equals.begin(), equals.end(),
                       [&](const auto &c) { return row.text(c.first) == c.second; }) &&
           std::all_of(contains.begin(), contains.end(),
                       [&](const auto &c) {
                           return row.text(c.first).find(c.second) != std::string::npos;
                       }) &&
           std::all_of(among.begin(), among.end(), [&](const auto &c) {
               return std::find(c.second.begin(), c.second.end(), row.text(c.first)) !=
                      c.second.end();
           });
}

// Empty items between commas count, a trailing comma adds nothing: a,,b gives a, "" and b, while
// a, gives just a.
std::vector<std::string> sqlValueList(const std::string &text) {
    std::vector<std::string> values;
    size_t i = 0;
    const auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    while (blanks(), i < text.size()) {
        std::string value;
        if (text[i] == '\'') {
            // A quote inside a literal is written twice.
            for (++i; i < text.size(); ++i) {
                if (text[i] != '\'')
                    value += text[i];
                else if (i + 1 < text.size() && text[i + 1] == '\'')
                    value += text[++i];
                else
                    break;
            }
            // Steps past the closing quote. An unclosed literal runs to the end of the text and
            // leaves i one beyond the size, which the i < size() tests allow.
            ++i;
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != ' ')
                value += text[i++];
        }
        values.push_back(std::move(value));
        blanks();
        if (i < text.size() && text[i] == ',')
            ++i;
    }
    return values;
}

bool TableStore::declare(const std::string &name, std::vector<Row> rows, std::string &error) {
    if (has(name)) {
        error = "table \"" + name + "\" is declared twice";
        return false;
    }
    Table table;
    table.rows = std::move(rows);
    for (const Row &row : table.rows) {
        table.bytes += row.bytes();
        noteSeq(table, row);
    }
    // The table is not stored yet, so a count already at kMaxTables refuses it, while its own rows
    // and bytes may equal their bounds.
    if (tables_.size() >= kMaxTables || table.rows.size() > kMaxRows || table.bytes > kMaxBytes) {
        error = "table \"" + name + "\" is over the bounds (" + std::to_string(kMaxTables) +
                " tables, " + std::to_string(kMaxRows) + " rows, " +
                std::to_string(kMaxBytes >> 20) + " MiB a table)";
        return false;
    }
    tables_.emplace(name, std::move(table));
    return true;
}

std::vector<Row> TableStore::select(const std::string &table, const Filter &filter) const {
    std::vector<Row> rows;
    const auto it = tables_.find(table);
    if (it != tables_.end())
        std::copy_if(it->second.rows.begin(), it->second.rows.end(), std::back_inserter(rows),
                     [&](const Row &row) { return filter.matches(row); });
    return rows;
}

// The table must exist: at() throws for an unknown name, whereas select gives no rows.
bool TableStore::insert(const std::string &table, Row row, std::string &error) {
    Table &t = tables_.at(table);
    if (t.rows.size() >= kMaxRows || t.bytes + row.bytes() > kMaxBytes) {
        error = fullMessage(table);
        return false;
    }
    // Size and number are taken before the row is moved away.
    t.bytes += row.bytes();
    noteSeq(t, row);
    t.rows.push_back(std::move(row));
    return true;
}

// When no row matches, this succeeds and leaves lastChanged as it was.
bool TableStore::update(const std::string &table, const Filter &filter, const Row &changes,
                        Row &lastChanged, std::string &error) {
    Table &t = tables_.at(table);
    std::vector<std::pair<size_t, Row>> changed; // worked out first, so a refusal changes nothing
    size_t bytes = t.bytes;
    for (size_t i = 0; i < t.rows.size(); ++i) {
        if (!filter.matches(t.rows[i]))
            continue;
        Row row = t.rows[i];
        for (const Field &f : changes.fields)
            row.set(f);
        // The old size is subtracted first; the total includes it, so the unsigned value cannot
        // wrap.
        bytes = bytes - t.rows[i].bytes() + row.bytes();
        changed.emplace_back(i, std::move(row));
    }
    if (bytes > kMaxBytes) {
        error = fullMessage(table);
        return false;
    }
    t.bytes = bytes;
    for (auto &[i, row] : changed) {
        noteSeq(t, row);
        t.rows[i] = std::move(row);
        lastChanged = t.rows[i];
    }
    return true;
}

void TableStore::remove(const std::string &table, const Filter &filter) {
    Table &t = tables_.at(table);
    // Sizes are subtracted before the erase, while the rows are still whole. The table's seq
    // stays, so removing the row with the highest id does not free that id.
    for (const Row &row : t.rows)
        if (filter.matches(row))
            t.bytes -= row.bytes();
    t.rows.erase(std::remove_if(t.rows.begin(), t.rows.end(),
                                [&](const Row &row) { return filter.matches(row); }),
                 t.rows.end());
}

// The pointers given to `change` lead into a local copy and must not be kept after it returns.
bool TableStore::revise(const std::string &table, const Filter &filter,
                        const std::function<void(std::vector<Row *> &)> &change,
                        std::string &error) {
    Table &t = tables_.at(table);
    std::vector<Row> rows = t.rows; // changed on a copy, so a refusal changes nothing
    std::vector<Row *> picked;
    for (Row &row : rows)
        if (filter.matches(row))
            picked.push_back(&row);
    change(picked);
    // Counted afresh over all rows, since `change` may have altered any field of the picked ones.
    size_t bytes = 0;
    for (const Row &row : rows)
        bytes += row.bytes();
    if (bytes > kMaxBytes) {
        error = fullMessage(table);
        return false;
    }
    t.rows = std::move(rows);
    t.bytes = bytes;
    for (const Row &row : t.rows)
        noteSeq(t, row);
    return true;
}

// With first fields 3, 7 and "x" the next ids are 8 and 9, whether or not a row is then inserted.
long long TableStore::nextSeq(const std::string &table) {
    return ++tables_.at(table).seq;
}

// Names without a table are skipped. The copies include bytes and seq, so restore brings back all
// three together.
TableStore::Saved TableStore::save(const std::set<std::string> &names) const {
    Saved saved;
    for (const auto &name : names)
        if (const auto it = tables_.find(name); it != tables_.end())
            saved.insert(*it);
    return saved;
}

void TableStore::restore(Saved saved) {
    for (auto &[name, table] : saved)
        tables_[name] = std::move(table);
}

// Raises seq but never lowers it; a row with no fields or a first field that is no whole number
// leaves it alone.
void TableStore::noteSeq(Table &table, const Row &row) {
    long long value = 0;
    if (!row.fields.empty() && wholeNumber(row.fields.front().text, value))
        table.seq = std::max(table.seq, value);
}

} // namespace devserver
