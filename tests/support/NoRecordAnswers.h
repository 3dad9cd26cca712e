#pragma once
// The answers to an add that name no new record, as a server sends them: a success without
// rows, with no row, with a row that lacks the id or holds it null (or the word) or blank, and a
// refusal under a positive "Ret" (a success with a message, to the engine). Each with the text
// the client reports for it. An add road walks them all and must add nothing.
#include "FakeServer.h"

#include <string>
#include <vector>

namespace fake {

struct NoRecordAnswer {
    const char *kind;
    Answer answer;
    const char *reported;
};

inline constexpr char kNoNewRecordText[] = "服务器未返回新添加资料的编号！";
inline constexpr char kPositiveRefusal[] = "该资料已经登记，不能重复添加！";

inline std::vector<NoRecordAnswer> answersNamingNoRecord(const std::string &idField) {
    Answer bare = Answer::rows("[]");
    bare.dataJson.clear(); // no "Data" at all
    Answer refused = Answer::error(3, kPositiveRefusal);
    return {
        {"Ret 0 without Data", bare, kNoNewRecordText},
        {"Data []", Answer::rows("[]"), kNoNewRecordText},
        {"no id field", Answer::rows(R"([{"name":"张小明"}])"), kNoNewRecordText},
        {"null id", Answer::rows(R"([{")" + idField + R"(":null}])"), kNoNewRecordText},
        {"null id as text", Answer::rows(R"([{")" + idField + R"(":null}])", 1), kNoNewRecordText},
        // A server that writes its null into the text names no record called "null".
        {"null id as its word", Answer::rows(R"([{")" + idField + R"(":"null"}])"),
         kNoNewRecordText},
        {"blank id", Answer::rows(R"([{")" + idField + R"(":"  "}])"), kNoNewRecordText},
        {"Ret 3 refusal", refused, kPositiveRefusal}};
}

} // namespace fake
