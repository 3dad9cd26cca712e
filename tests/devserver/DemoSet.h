#pragma once
// The demo as its rules read it: every table of a fixtures folder as the files hold them, and the
// same folder served in-process with its moving dates on a given day. A copy of a folder takes
// planted faults, so that each rule can be shown to name one.
#include "DemoRows.h"
#include "FixtureSet.h"

#include <rapidjson/document.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devtest {

using Faults = std::vector<std::string>;

// A plain JSON question to the server as a page sends it.
fake::Received questionOf(const std::string &function, const std::string &body,
                          std::vector<std::string> suffix = {});

class DemoSet {
public:
    // False with the reason when a file does not parse or the server does not load it.
    bool load(const std::filesystem::path &folder, std::chrono::sys_days today, std::string &error);

    // A table as its file holds it; none for a table no file declares.
    const Rows &table(const std::string &name) const;
    // Every table as its file holds it, by name.
    const std::map<std::string, Rows> &tables() const { return tables_; }
    // The rows that the routes' answers hold as they stand in the files, each with its file.
    const std::vector<std::pair<std::string, Row>> &answerRows() const { return answers_; }
    // A table as the server holds it, its dates moved to `today`.
    Rows served(const std::string &name) const;
    // The rows of the answer to a plain JSON question (none without an answer).
    Rows ask(const std::string &function, const std::string &body,
             std::vector<std::string> suffix = {}) const;
    // A remote query as the reports send it: its field list and statement.
    Rows sql(const std::string &titles, const std::string &statement) const;

    std::chrono::sys_days today{};

private:
    std::map<std::string, Rows> tables_;
    std::vector<std::pair<std::string, Row>> answers_;
    std::unique_ptr<devserver::FixtureSet> server_;
};

// A fixtures folder copied into a temporary folder and removed again, whose files a test edits.
class FixtureCopy {
public:
    explicit FixtureCopy(const std::filesystem::path &from);
    ~FixtureCopy();
    FixtureCopy(const FixtureCopy &) = delete;
    FixtureCopy &operator=(const FixtureCopy &) = delete;

    using Edit = std::function<void(rapidjson::Value &row, rapidjson::Document::AllocatorType &)>;
    // Runs `edit` on the rows of a table, in the file that declares it, whose members have the
    // texts of `where`; false when no row has them.
    bool change(const std::string &table, const std::map<std::string, std::string> &where,
                const Edit &edit);
    // Sets a member of those rows.
    bool set(const std::string &table, const std::map<std::string, std::string> &where,
             const std::string &member, const std::string &value);
    // Removes those rows.
    bool remove(const std::string &table, const std::map<std::string, std::string> &where);
    // Edits a whole file.
    void edit(const std::string &file, const std::function<void(rapidjson::Document &)> &edit);

    const std::filesystem::path folder;
};

} // namespace devtest
