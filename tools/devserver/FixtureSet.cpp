/*
 * Loads a folder of JSON fixtures into routes, tables and views, and answers requests from them.
 * load() reads the files one by one, then checks the table names across all of them and moves the
 * dates. answer() gathers the matching routes of the called function, and the most specific one
 * whose "found" row exists responds: its effects change the tables, its answer is filled in and
 * its selected rows are added. Answering leaves the routes as loaded but may change the tables, so
 * access to the tables while answering goes through the mutex in state_.
 */
#include "FixtureSet.h"

#include "FixtureJson.h"
#include "WireCodec.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace devserver {
namespace {

// A text goes through atoi, so "8" gives 8 and a text without leading digits gives 0. The fallback
// serves the rest: the empty text, null, true or 2.5.
int intOf(const rapidjson::Value &value, int fallback) {
    if (value.IsInt())
        return value.GetInt();
    if (value.IsString() && value.GetStringLength() > 0)
        return std::atoi(value.GetString());
    return fallback;
}

// The lambda takes unsigned char because isalnum is undefined for negative values, which the bytes
// of non-ASCII names can be.
bool validTableName(const std::string &name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
}

// The caller must have checked allObjects() first, since GetArray() and GetObject() demand those
// types. Each field also keeps whether its value was a JSON string, so that 3 and "3", equal as
// texts, can still be told apart.
std::vector<Row> rowsOf(const rapidjson::Value &rows) {
    std::vector<Row> out;
    for (const auto &r : rows.GetArray()) {
        Row &row = out.emplace_back();
        for (const auto &m : r.GetObject())
            row.fields.push_back({m.name.GetString(), fake::textOf(m.value), m.value.IsString()});
    }
    return out;
}

// An empty list passes: it declares a table without rows.
bool allObjects(const rapidjson::Value &rows) {
    return rows.IsArray() &&
           std::all_of(rows.Begin(), rows.End(), [](const auto &row) { return row.IsObject(); });
}

// The answer element as the fixture gives it, its texts already filled in.
fake::Answer answerOf(const rapidjson::Value &object, int defaultRetArray) {
    fake::Answer answer;
    answer.msg = "OK";
    // Emptied, so an element without "Data" leaves no data and respond() can tell that there is
    // nothing to encode.
    answer.dataJson.clear();
    answer.retArray = defaultRetArray;
    // Names are compared by case, so a member "ret" would travel as an extra member and not set
    // the code. A "Ret" that is no number becomes -1.
    for (const auto &m : object.GetObject()) {
        const std::string key = m.name.GetString();
        if (key == "Ret")
            answer.ret = intOf(m.value, -1);
        else if (key == "Msg")
            answer.msg = fake::textOf(m.value);
        else if (key == "RetArray")
            answer.retArray = intOf(m.value, 1);
        else if (key == "Data")
            answer.dataJson = fake::jsonText(m.value);
        else
            answer.extraMembers.emplace_back(key, fake::jsonText(m.value));
    }
    return answer;
}

} // namespace

// The state holds the mutex, which cannot be moved, so it lives on the heap. That keeps the set
// movable, as DevServer's constructor needs; a set that was moved from has no state and must not
// be asked again.
FixtureSet::FixtureSet() : state_(std::make_unique<State>()) {}
FixtureSet::~FixtureSet() = default;
FixtureSet::FixtureSet(FixtureSet &&) noexcept = default;
FixtureSet &FixtureSet::operator=(FixtureSet &&) noexcept = default;

// Each condition counts one, each part of the suffix too. A route with a functitle and two "match"
// pairs has 3 and is tried before one with the functitle alone, whatever files they come from. The
// members in `needs` add nothing.
size_t FixtureSet::Route::specificity() const {
    return (functitle.empty() ? 0 : 1) + (functype.empty() ? 0 : 1) + match.size() +
           contains.size() + captures.size() + suffix.size() + (table.found ? 1 : 0);
}

bool FixtureSet::load(const std::string &folder, std::string &error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Subfolders are not searched. With ec passed in, a folder that cannot be opened gives an
    // empty loop instead of an exception, hence the check after it.
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (ec) {
        error = "cannot read the fixtures folder " + folder + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end()); // equally specific routes: the first file wins
    for (const auto &file : files)
        if (!loadFile(file.string(), error))
            return false;
    // Tables may be declared in any file, so the references are checked at the end. A view reads
    // tables only, and effects change tables only.
    for (const auto &[name, view] : viewTables_)
        for (const auto &table : view.second)
            if (!state_->tables.has(table)) {
                error = view.first + ": the view \"" + name + "\" reads no table \"" + table + "\"";
                return false;
            }
    for (const auto &[function, routes] : routes_)
        for (const Route &route : routes)
            for (const auto &table : route.table.tables)
                if (!state_->tables.has(table) &&
                    (route.table.written.count(table) || !views_.count(table))) {
                    error = route.source + ": no fixture declares the table \"" + table + "\"";
                    return false;
                }
    // Comes last because a "moving" entry may name a table that another file declares.
    return moveDates(error);
}

// Shifts dates so that a file's own day falls on today. If that day lies ten days back, days is 10
// and movedDates() gets 10 for each listed member; a day still ahead gives a negative count.
bool FixtureSet::moveDates(std::string &error) {
    const std::chrono::sys_days today = today_.value_or(localToday());
    for (const auto &[source, moving] : moving_) {
        const int days = int((today - moving.day).count());
        for (const MovingRows &rows : moving.rows) {
            if (!state_->tables.has(rows.table)) {
                error = source + ": no fixture declares the table \"" + rows.table + "\"";
                return false;
            }
            // Only rows that equal "where" in its members are moved, so one table can hold both
            // moving and fixed dates.
            Filter filter;
            filter.equals = rows.where;
            // Works on the stored rows through their pointers. A member that a row lacks is
            // skipped, not added.
            const auto move = [&](std::vector<Row *> &picked) {
                for (Row *row : picked)
                    for (const std::string &member : rows.members)
                        if (const size_t i = row->indexOf(member); i != std::string::npos)
                            row->fields[i].text = movedDates(row->fields[i].text, days);
            };
            if (!state_->tables.revise(rows.table, filter, move, error)) {
                error = source + ": " + error;
                return false;
            }
        }
    }
    return true;
}

bool FixtureSet::loadFile(const std::string &path, std::string &error) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, and the parser then reports an empty
    // document, so it needs no check of its own.
    text << in.rdbuf();
    const std::string name = std::filesystem::path(path).filename().string();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError()) {
        error = name + ": " + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                std::to_string(doc.GetErrorOffset());
        return false;
    }
    // IsObject() is asked first because HasMember() may only be called on an object.
    const bool hasTables = doc.IsObject() && (doc.HasMember("tables") || doc.HasMember("views") ||
                                              doc.HasMember("moving"));
    // A file with "routes" must give an array there; one without must bring at least one of the
    // other three.
    if (!doc.IsObject() || (doc.HasMember("routes") ? !doc["routes"].IsArray() : !hasTables)) {
        error = name + ": expected an object with a \"routes\" array (or only \"tables\", "
                       "\"views\" and \"moving\")";
        return false;
    }
    // Stops at the first part that fails, with error already set. The file name is stored beside
    // its moving days, because moveDates() runs when the file is no longer at hand and still has
    // to name it.
    if ((doc.HasMember("tables") && !readTables(doc["tables"], name, error)) ||
        (doc.HasMember("views") && !readViews(doc["views"], name, error)) ||
        (doc.HasMember("moving") &&
         !readMovingDays(doc["moving"], moving_.emplace_back(name, MovingDays{}).second, error))) {
        error = name + ": " + error;
        return false;
    }
    if (!doc.HasMember("routes"))
        return true;
    // "Interface_X.json" and "Interface_X.more.json" both serve Interface_X.
    std::string function = name.substr(0, name.find('.'));
    // A "function" member overrides the name taken from the file, so a file may be called
    // anything.
    if (doc.HasMember("function") && doc["function"].IsString())
        function = doc["function"].GetString();
    for (const auto &r : doc["routes"].GetArray()) {
        Route route;
        route.source = name;
        if (!readRoute(r, route, error)) {
            error = name + ": " + error;
            return false;
        }
        // Appended in file order and then in the order within the file; answer() relies on this to
        // settle ties.
        routes_[function].push_back(std::move(route));
    }
    return true;
}

bool FixtureSet::readTables(const rapidjson::Value &tables, const std::string &source,
                            std::string &error) {
    if (!tables.IsObject()) {
        error = "\"tables\" is an object of named lists of rows";
        return false;
    }
    for (const auto &t : tables.GetObject()) {
        const std::string name = t.name.GetString();
        if (!validTableName(name) || !allObjects(t.value)) {
            error = "table \"" + name +
                    "\": a name of letters, digits and \"_\" and a list of "
                    "row objects";
            return false;
        }
        // readViews() makes the same check the other way round, so a name used for both a table
        // and a view is caught whichever is read first.
        if (viewTables_.count(name)) {
            error = "table \"" + name + "\" has the name of a view (in " +
                    viewTables_.at(name).first + ")";
            return false;
        }
        if (const auto first = tableSources_.find(name); first != tableSources_.end()) {
            error = "table \"" + name + "\" is declared twice (first in " + first->second + ")";
            return false;
        }
        if (!state_->tables.declare(name, rowsOf(t.value), error))
            return false;
        // Kept for the messages on a later clash, which name the file that declared the table
        // first.
        tableSources_[name] = source;
    }
    return true;
}

bool FixtureSet::readViews(const rapidjson::Value &views, const std::string &source,
                           std::string &error) {
    if (!views.IsObject()) {
        error = "\"views\" is an object of named selects";
        return false;
    }
    for (const auto &v : views.GetObject()) {
        const std::string name = v.name.GetString();
        if (!validTableName(name) || tableSources_.count(name) || views_.count(name)) {
            error = "view \"" + name +
                    "\": a name of letters, digits and \"_\" that no table or "
                    "other view has";
            return false;
        }
        // A view belongs to no route, so it is checked with no capture names known.
        TemplateCheck check;
        std::set<std::string> tables;
        if (!readView(v.value, views_[name], check, tables, error)) {
            error = "view \"" + name + "\": " + error;
            return false;
        }
        // The tables it reads are only noted here, as a later file may still declare them; load()
        // checks them at the end.
        viewTables_[name] = {source, std::move(tables)};
    }
    return true;
}

namespace {
// "3" or "-1": the index of a path parameter, counted from the end when negative.
bool isPathIndex(const std::string &text) {
    // rfind with position 0 looks at the start only, so this asks whether the text begins with
    // "-".
    const size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    // One to five digits: "-" alone fails, and the longest number, 99999, fits an int, so the
    // std::stoi in matches() can neither throw nor overflow.
    return text.size() > digits && text.size() < 6 + digits &&
           std::all_of(text.begin() + static_cast<long>(digits), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

// Turns one JSON route into a Route, or fails with error set. The order matters: captures come
// first, because the names they define are what the templates in the table part and the answer may
// use.
bool FixtureSet::readRoute(const rapidjson::Value &r, Route &route, std::string &error) {
    // readPairs() accepts a missing member, so only "answer" is required here.
    const bool shapeOk = r.IsObject() && r.HasMember("answer") && r["answer"].IsObject() &&
                         readPairs(r, "match", route.match) &&
                         readPairs(r, "contains", route.contains) &&
                         (!r.HasMember("suffix") || r["suffix"].IsArray());
    Pairs patterns;
    if (!shapeOk || !readPairs(r, "capture", patterns)) {
        error = "every route needs an \"answer\" object; \"match\", \"contains\" and "
                "\"capture\" are objects, \"suffix\" an array";
        return false;
    }
    TemplateCheck check;
    for (const auto &[member, pattern] : patterns) {
        Capture &capture = route.captures.emplace_back();
        capture.member = member;
        if (member.rfind("path.", 0) == 0 && !isPathIndex(member.substr(5))) {
            error = "capture \"" + member + "\": a path parameter is named by its number";
            return false;
        }
        if (!capture.regex.compile(pattern, error)) {
            error = "capture \"" + member + "\": " + error;
            return false;
        }
        check.captures.insert(capture.regex.names().begin(), capture.regex.names().end());
    }
    // Refused at loading because respond() writes the selected rows over whatever "Data" the
    // answer gave.
    if (r.HasMember("select") && r["answer"].HasMember("Data")) {
        error = "a route takes its \"Data\" from \"select\" or from \"answer\", not both";
        return false;
    }
    if (!route.table.read(r, check, error))
        return false;
    if (!check.all(r["answer"])) {
        error = check.error;
        return false;
    }
    // Tables that the templates refer to join the route's own, so load() checks that they exist
    // and respond() includes them when it saves tables.
    route.table.tables.insert(check.seqTables.begin(), check.seqTables.end());
    // The members that pick the rows a route changes, and those its answer echoes, must be in
    // the body: without them the request is not the one the route was written for. A list's
    // filters and the values stored may be left out, and read as "".
    TemplateCheck picked;
    // This second check only collects body paths; its verdict is ignored, as the answer has
    // already passed the first one. It is kept apart because `check` has also seen the parts that
    // a request may leave out.
    picked.captures = check.captures;
    picked.all(r["answer"]);
    if (r.HasMember("effects"))
        for (const auto &e : r["effects"].GetArray())
            for (const char *member : {"where", "each"})
                if (e.HasMember(member))
                    picked.all(e[member]);
    if (r.HasMember("found"))
        picked.all(r["found"]);
    route.needs.assign(picked.bodyPaths.begin(), picked.bodyPaths.end());
    if (r.HasMember("functitle"))
        route.functitle = fake::textOf(r["functitle"]);
    if (r.HasMember("functype"))
        route.functype = fake::textOf(r["functype"]);
    if (r.HasMember("suffix"))
        for (const auto &s : r["suffix"].GetArray())
            route.suffix.push_back(fake::textOf(s));
    // Kept as text: respond() parses it afresh for each request and fills in that copy, so one
    // request's values do not stay for the next.
    route.answer = fake::jsonText(r["answer"]);
    return true;
}

bool FixtureSet::matches(const Route &route, const RequestView &request,
                         std::map<std::string, std::string> &captures) const {
    const fake::Received &r = request.request();
    // An empty functitle or functype fits any request. The suffix is compared from the end, so
    // {"b","c"} fits a request with {"a","b","c"}. Its size test must stand before std::equal,
    // which reads as many parts from the request as the route has.
    const bool plain =
        (route.functitle.empty() || route.functitle == r.functitle) &&
        (route.functype.empty() || route.functype == r.functype) &&
        std::all_of(route.match.begin(), route.match.end(),
                    [&](const auto &m) { return request.body(m.first) == m.second; }) &&
        std::all_of(route.contains.begin(), route.contains.end(),
                    [&](const auto &m) {
                        return request.body(m.first).find(m.second) != std::string::npos;
                    }) &&
        route.suffix.size() <= r.suffix.size() &&
        std::equal(route.suffix.rbegin(), route.suffix.rend(), r.suffix.rbegin()) &&
        // A body without a member the route reads is not the request the route was written for.
        std::all_of(route.needs.begin(), route.needs.end(),
                    [&](const std::string &path) { return request.has(path); });
    if (!plain)
        return false;
    // answer() passes the same map for each route, so what an earlier route captured has to go
    // first.
    captures.clear();
    for (const Capture &capture : route.captures) {
        // "path.N" searches a path parameter: the "|"-joined parts of the gun calls.
        const bool inPath = capture.member.rfind("path.", 0) == 0;
        auto found = capture.regex.search(inPath ? request.path(std::stoi(capture.member.substr(5)))
                                                 : request.body(capture.member));
        if (!found)
            return false;
        // merge() does not overwrite: when two captures define the same name, the earlier one's
        // value stays.
        captures.merge(*found);
    }
    return true;
}

std::optional<fake::Answer> FixtureSet::answer(const fake::Received &request,
                                               const Placeholders &values) const {
    // No route for the function and no matching route both end in nullopt, which DevServer turns
    // into an error answer.
    const auto found = routes_.find(request.function);
    if (found == routes_.end())
        return std::nullopt;
    const RequestView view(request);
    // The matching routes, the most specific first and among equals the first loaded.
    std::vector<std::pair<const Route *, std::map<std::string, std::string>>> matching;
    std::map<std::string, std::string> captures;
    for (const Route &route : found->second)
        if (matches(route, view, captures))
            matching.emplace_back(&route, captures);
    // The sort has to be stable, since the load order decides between equals.
    std::stable_sort(matching.begin(), matching.end(), [](const auto &a, const auto &b) {
        return a.first->specificity() > b.first->specificity();
    });
    // All matches are passed on, not just the best, because a route whose "found" finds no row
    // yields to the next.
    return respondFirst(matching, view, values);
}

std::vector<Row> FixtureSet::rows(const std::string &table) const {
    // The rows are copied out under the lock, so the caller can read them while requests go on
    // changing the tables.
    std::lock_guard lock(state_->mutex);
    return state_->tables.select(table, Filter{});
}

// The first route whose "found", if it has one, finds a row in the tables as they stand.
std::optional<fake::Answer> FixtureSet::respondFirst(
    const std::vector<std::pair<const Route *, std::map<std::string, std::string>>> &routes,
    const RequestView &request, const Placeholders &values) const {
    // Held until the response is complete, so no other request can change the tables between
    // finding the row, running the effects and reading the selected rows.
    std::lock_guard lock(state_->mutex);
    for (const auto &[route, captures] : routes) {
        Scope scope{request, values, state_->tables, captures, {}, {}, {}, &views_};
        // A set told its day keeps that day as its clock's: ${now} agrees with the moved dates.
        if (today_)
            scope.now += *today_ - localToday();
        // Declared outside the condition because scope.row points into it and must stay valid
        // throughout respond().
        std::optional<Row> row;
        if (route->table.found && !(row = route->table.firstFound(scope)))
            continue;
        scope.row = row ? &*row : nullptr;
        // The first route that gets here is final: if its effects are refused, the error is the
        // answer and no further route is tried.
        return respond(*route, scope);
    }
    return std::nullopt;
}

// Called with the mutex held. Effects run before the answer is built, so the selected rows already
// show the changes made by this request.
fake::Answer FixtureSet::respond(const Route &route, Scope &scope) const {
    if (!route.table.effects.empty()) {
        // A refused effect leaves the tables as they were before the request; one effect on one
        // table changes nothing when it is refused, so only a series needs the copy.
        TableStore::Saved saved;
        // With two effects, the second may be refused after the first has changed a table; the
        // copy takes the first one back as well.
        if (route.table.effects.size() > 1 || route.table.written.size() > 1)
            saved = state_->tables.save(route.table.tables);
        std::string error;
        if (!route.table.run(scope, error)) {
            state_->tables.restore(std::move(saved));
            return fake::Answer::error(-1, error);
        }
    }
    rapidjson::Document doc;
    doc.Parse(route.answer.c_str());
    // Values are put into the parsed document and not into its text, so a quote in a request's
    // value cannot break the JSON: it is escaped when answerOf() writes the element out.
    expandAll(doc, doc.GetAllocator(), scope);
    // Encrypted questions get encrypted answers.
    fake::Answer answer = answerOf(doc, scope.request.request().bodyMode == 2 ? 8 : 1);
    // Rows go in after the placeholders are filled, so stored texts are never read as templates.
    if (route.table.select)
        answer.dataJson = route.table.rowsJson(scope, answer.retArray == 0);
    // Encodings 8 and 9 lose every backslash on the client, so texts travel with tokens.
    if (!answer.dataJson.empty() && (answer.retArray == 8 || answer.retArray == 9))
        answer.dataJson = fake::withEscapeTokens(answer.dataJson).value_or(answer.dataJson);
    return answer;
}

} // namespace devserver
