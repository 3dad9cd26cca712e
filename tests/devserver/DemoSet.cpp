/*
 * Reads a fixtures folder twice: as rows taken straight from the JSON files, and through an
 * in-process server set to a given day, so that rules can compare what is stored with what is
 * served. A successful load has to come before served, ask and sql, which use the server it
 * creates. FixtureCopy edits a temporary copy of such a folder by parsing, changing and rewriting
 * whole files; a planted change is seen only by a DemoSet loaded after it.
 */
#include "DemoSet.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace devtest {
namespace {

// A file that cannot be opened gives an empty text, which readDocument then refuses as a parse
// error.
std::string textOf(const std::filesystem::path &file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Requires an object at the top, because callers go on to HasMember, which RapidJSON allows on
// objects only.
bool readDocument(const std::filesystem::path &file, rapidjson::Document &doc) {
    doc.Parse(textOf(file).c_str());
    return !doc.HasParseError() && doc.IsObject();
}

// The temporary stream is flushed and closed at the end of its statement, so the file is complete
// for the next reader. The old layout is replaced by compact JSON.
void writeDocument(const std::filesystem::path &file, const rapidjson::Document &doc) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> out(text);
    doc.Accept(out);
    std::ofstream(file) << text.GetString();
}

// All pairs of `where` must hold, so an empty map matches every row. The member is looked up only
// after HasMember, since operator[] must not be used for a missing one.
bool matches(const rapidjson::Value &row, const std::map<std::string, std::string> &where) {
    for (const auto &[member, value] : where)
        if (!row.IsObject() || !row.HasMember(member.c_str()) || !row[member.c_str()].IsString() ||
            row[member.c_str()].GetString() != value)
            return false;
    return true;
}

// The process id keeps parallel test processes apart, the counter the copies within one. The
// folder is only named here, not created.
std::filesystem::path freshFolder() {
    static int copies = 0;
    return std::filesystem::temp_directory_path() /
           ("demo-fixtures-" + std::to_string(getpid()) + "-" + std::to_string(++copies));
}

} // namespace

fake::Received questionOf(const std::string &function, const std::string &body,
                          std::vector<std::string> suffix) {
    fake::Received request;
    request.function = function;
    request.json = body;
    request.bodyMode = 0;
    request.suffix = std::move(suffix);
    // Both fields are taken from the request itself through member, so the body is put in before
    // them.
    request.functitle = request.member("functitle");
    request.functype = request.member("functype");
    return request;
}

// Clears what an earlier load left. After false the tables may hold just part of the folder, so
// the set is not to be used. A folder that does not exist throws from directory_iterator instead
// of returning false.
bool DemoSet::load(const std::filesystem::path &folder, std::chrono::sys_days day,
                   std::string &error) {
    today = day;
    tables_.clear();
    answers_.clear();
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        rapidjson::Document doc;
        if (!readDocument(entry.path(), doc)) {
            error = entry.path().filename().string() + " does not parse";
            return false;
        }
        // A table found in two files would keep the rows of whichever is read last, and directory
        // order is unspecified, so each table belongs in one file.
        if (doc.HasMember("tables"))
            for (const auto &t : doc["tables"].GetObject())
                tables_[t.name.GetString()] = rowsOf(t.value, t.name.GetString());
        // Answers differ in shape, so each level is checked before it is entered; a route whose
        // Data is not an array adds no rows.
        if (doc.HasMember("routes") && doc["routes"].IsArray())
            for (const auto &route : doc["routes"].GetArray())
                if (route.IsObject() && route.HasMember("answer") && route["answer"].IsObject() &&
                    route["answer"].HasMember("Data") && route["answer"]["Data"].IsArray())
                    for (Row &row : rowsOf(route["answer"]["Data"], entry.path().string()))
                        answers_.emplace_back(entry.path().filename().string(), std::move(row));
    }
    server_ = std::make_unique<devserver::FixtureSet>();
    // The server gets its day before it loads the folder.
    server_->setToday(day);
    return server_->load(folder.string(), error);
}

const Rows &DemoSet::table(const std::string &name) const {
    // Static, so that the reference returned for an unknown table stays valid. The lookup also
    // fails the test, otherwise a rule looping over no rows would pass.
    static const Rows none;
    const auto it = tables_.find(name);
    EXPECT_NE(it, tables_.end()) << name;
    return it == tables_.end() ? none : it->second;
}

// Sorts fields into texts and others just as rowsOf does, so served rows compare directly with
// those of table().
Rows DemoSet::served(const std::string &name) const {
    Rows rows;
    for (const devserver::Row &r : server_->rows(name)) {
        Row &row = rows.emplace_back();
        for (const devserver::Field &f : r.fields)
            if (f.isString)
                row.texts[f.name] = f.text;
            else
                row.others.insert(f.name);
    }
    return rows;
}

Rows DemoSet::ask(const std::string &function, const std::string &body,
                  std::vector<std::string> suffix) const {
    const auto answer = server_->answer(questionOf(function, body, std::move(suffix)),
                                        devserver::Placeholders{"127.0.0.1", 6818});
    // No answer and a nonzero ret both end as no rows, so a caller that expects rows has to check
    // for an empty result.
    if (!answer || answer->ret != 0)
        return {};
    rapidjson::Document data;
    data.Parse(answer->dataJson.c_str());
    // A single object is wrapped in a one-element array and comes back as one row. PushBack moves
    // it out of `data`, whose allocator still owns the strings; `data` outlives `list`, so rowsOf
    // can copy them.
    if (data.IsObject()) {
        rapidjson::Document list(rapidjson::kArrayType);
        list.PushBack(data, list.GetAllocator());
        return rowsOf(list, function);
    }
    return data.IsArray() ? rowsOf(data, function) : Rows{};
}

Rows DemoSet::sql(const std::string &titles, const std::string &statement) const {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> out(text);
    // The writer adds the quotes and escapes the statement, so quotes inside it keep the body
    // valid. `titles` is inserted as it stands and must need no escaping.
    out.String(statement.c_str());
    return ask("APP_Open_Sql", std::string(R"({"sqltype":"0","titles":")") + titles +
                                   R"(","sqlstr":)" + text.GetString() + "}");
}

FixtureCopy::FixtureCopy(const std::filesystem::path &from) : folder(freshFolder()) {
    std::filesystem::create_directories(folder);
    for (const auto &entry : std::filesystem::directory_iterator(from))
        if (entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
}

FixtureCopy::~FixtureCopy() {
    std::filesystem::remove_all(folder);
}

// Edits every matching row, not just the first. A `where` that matches nothing fails the test,
// because a fault that was never planted would prove nothing.
bool FixtureCopy::change(const std::string &table, const std::map<std::string, std::string> &where,
                         const Edit &edit) {
    bool changed = false;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        rapidjson::Document doc;
        if (!readDocument(entry.path(), doc) || !doc.HasMember("tables") ||
            !doc["tables"].HasMember(table.c_str()))
            continue;
        for (auto &row : doc["tables"][table.c_str()].GetArray())
            if (matches(row, where)) {
                // The edit gets the document's allocator because new strings must live until the
                // document is written below.
                edit(row, doc.GetAllocator());
                changed = true;
            }
        writeDocument(entry.path(), doc);
    }
    EXPECT_TRUE(changed) << "no row of " << table << " to plant a fault in";
    return changed;
}

bool FixtureCopy::set(const std::string &table, const std::map<std::string, std::string> &where,
                      const std::string &member, const std::string &value) {
    return change(table, where, [&](rapidjson::Value &row, auto &alloc) {
        // Name and text are copied into the document's allocator; the assignment or AddMember then
        // moves them into the row. A member the row lacks is added, so a fault can also be an
        // extra member.
        rapidjson::Value name(member.c_str(), alloc), text(value.c_str(), alloc);
        if (row.HasMember(member.c_str()))
            row[member.c_str()] = text;
        else
            row.AddMember(name, text, alloc);
    });
}

bool FixtureCopy::remove(const std::string &table,
                         const std::map<std::string, std::string> &where) {
    bool removed = false;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        rapidjson::Document doc;
        if (!readDocument(entry.path(), doc) || !doc.HasMember("tables") ||
            !doc["tables"].HasMember(table.c_str()))
            continue;
        auto &rows = doc["tables"][table.c_str()];
        // Erase returns the position of the next row, so the iterator advances only past rows that
        // are kept. With two matches in a row, stepping after the first would skip the second. End
        // is read anew each time because the array shrinks.
        for (auto it = rows.Begin(); it != rows.End();)
            if (matches(*it, where)) {
                it = rows.Erase(it);
                removed = true;
            } else {
                ++it;
            }
        writeDocument(entry.path(), doc);
    }
    EXPECT_TRUE(removed) << "no row of " << table << " to remove";
    return removed;
}

void FixtureCopy::edit(const std::string &file,
                       const std::function<void(rapidjson::Document &)> &change) {
    rapidjson::Document doc;
    // ASSERT_TRUE leaves only this function: `change` is not run, the file stays as it was, and
    // the calling test continues.
    ASSERT_TRUE(readDocument(folder / file, doc)) << file;
    change(doc);
    writeDocument(folder / file, doc);
}

} // namespace devtest
