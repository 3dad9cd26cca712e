#pragma once
// Placeholders "${...}" in the texts of fixture routes, filled in while a request is answered:
//   ${host} ${port}        this server          ${now} ${now:FORMAT}   the server time
//   ${body.a.b} ${path.N}  the request          ${cap.NAME}            a route's capture
//   ${seq:TABLE}           a new id             ${last.FIELD}          the row last written
//   ${base64:EXPR}         EXPR (one of the above) decoded from Base64
//   ${item.FIELD}          the item of an effect's "each"
//   ${extra}               the request's extra parameter (a file sent beside the JSON)
//   ${row.FIELD}           a field of the row that a nested select, a join or a compute is for
//   ${now:-1d:FORMAT}      the server time a day (d) or month (m) away
//   ${left:N:EXPR}         the first N characters of EXPR
//   ${literal:EXPR}        EXPR as the SQL literal it was captured from stands for ('' as ')
//   ${days:EXPR:EXPR}      the days from one date to another, both counted
//   ${times:EXPR:EXPR}     the product of two numbers
#include "RequestView.h"
#include "Tables.h"

#include <rapidjson/document.h>

#include <chrono>
#include <map>
#include <set>

namespace devserver {

// What ${host} and ${port} stand for.
struct Placeholders {
    std::string host;
    int port = 0;
};

struct SelectSpec;
// Selects that routes read as if they were tables (SQL's views), by name.
using Views = std::map<std::string, SelectSpec>;

// What a route's texts may draw on while one request is answered.
struct Scope {
    const RequestView &request;
    const Placeholders &self;
    TableStore &tables;
    std::map<std::string, std::string> captures;
    Row last;                 // the row last inserted or updated by this request's effects
    const Row *row = nullptr; // the outer row while a nested select runs
    Row item;                 // the item an effect's "each" runs for
    const Views *views = nullptr;
    // The server's time for ${now}, the same for every placeholder of the request.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
};

// Fills in every placeholder of the text once: values that hold "${" stay as they are.
std::string expand(const std::string &text, Scope &scope);
// expand() over every string of a JSON value.
void expandAll(rapidjson::Value &value, rapidjson::Document::AllocatorType &alloc, Scope &scope);

// What a fixture's placeholders are checked against when it loads.
struct TemplateCheck {
    std::set<std::string> captures;  // the capture names of the route
    std::set<std::string> seqTables; // filled: the tables that ${seq:...} names
    std::set<std::string> bodyPaths; // filled: the request members ${body....} reads
    std::string error;               // the first unknown placeholder
    bool text(const std::string &text);
    bool all(const rapidjson::Value &value);
};

} // namespace devserver
