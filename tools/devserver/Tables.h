#pragma once
// The devserver's in-memory tables: named lists of rows declared by the fixtures, changed by
// the routes' effects for the server's run and read back by their selects.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// One value of a row: a text, or raw JSON for numbers, true, false, null and nested values.
struct Field {
    std::string name, text;
    bool isString = true;
};

struct Row {
    std::vector<Field> fields;
    // The text of the named field, "" when the row has none; names compare exactly, then
    // without regard to case (the client sends lower-cased titles).
    std::string text(const std::string &name) const;
    size_t indexOf(const std::string &name) const; // npos when absent
    void set(const Field &field);                  // replaces the field of that name or appends it
    size_t bytes() const;
};

// Rows whose fields equal these texts, contain those texts and are one of the listed texts.
struct Filter {
    std::vector<std::pair<std::string, std::string>> equals, contains;
    std::vector<std::pair<std::string, std::vector<std::string>>> among;
    bool matches(const Row &row) const;
};

// The texts of a SQL value list as a statement writes it: 'a','b''c',12 gives a, b'c and 12.
std::vector<std::string> sqlValueList(const std::string &text);

class TableStore {
public:
    // Bounds that keep a long demo session, or a runaway client, from eating the machine.
    static constexpr size_t kMaxTables = 256;
    static constexpr size_t kMaxRows = 10000;
    static constexpr size_t kMaxBytes = 64u << 20; // per table, names and texts

    // False with a reason when the name is taken or a bound is passed.
    bool declare(const std::string &name, std::vector<Row> rows, std::string &error);
    bool has(const std::string &name) const { return tables_.count(name) > 0; }

    std::vector<Row> select(const std::string &table, const Filter &filter) const;
    bool insert(const std::string &table, Row row, std::string &error);
    // Sets the changes on every matching row; the last one changed goes to lastChanged.
    bool update(const std::string &table, const Filter &filter, const Row &changes,
                Row &lastChanged, std::string &error);
    void remove(const std::string &table, const Filter &filter);
    // Lets `change` rewrite the matching rows, all at once (a total ranks them together); false
    // with a message, and nothing changed, when the table would pass its bound.
    bool revise(const std::string &table, const Filter &filter,
                const std::function<void(std::vector<Row *> &)> &change, std::string &error);
    // One more than the largest whole number in the first field of the table's rows or given
    // before, so an id is never handed out twice in one run.
    long long nextSeq(const std::string &table);

    struct Table {
        std::vector<Row> rows;
        size_t bytes = 0;
        long long seq = 0;
    };
    // Copies of the named tables, to put back when a request's later effect is refused.
    using Saved = std::map<std::string, Table>;
    Saved save(const std::set<std::string> &names) const;
    void restore(Saved saved);

private:
    static void noteSeq(Table &table, const Row &row);
    std::map<std::string, Table> tables_;
};

} // namespace devserver
