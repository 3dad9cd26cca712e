#pragma once
// The call log of a stand-in library: every call one line "Name(arg,arg)", read by the tests
// through the stand-in's StandinLog() and emptied by StandinReset(). Each stand-in turns its own
// argument kinds into texts (its `piece` overloads) and writes a call with
//
//     template <class... Args> void record(const char *name, Args... args) {
//         standin::recordCall(name, {piece(args)...});
//     }

#include <initializer_list>
#include <string>

#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace standin {

inline std::string &calls() {
    static std::string log;
    return log;
}

inline void recordCall(const char *name, std::initializer_list<std::string> pieces) {
    std::string line = std::string(name) + "(";
    const char *sep = "";
    for (const std::string &piece : pieces) {
        line += sep + piece;
        sep = ",";
    }
    calls() += line + ")\n";
}

} // namespace standin

// The two exports every stand-in has.
#define STANDIN_LOG_EXPORTS                                                                        \
    STANDIN_EXPORT const char *StandinLog() {                                                      \
        return standin::calls().c_str();                                                           \
    }                                                                                              \
    STANDIN_EXPORT void StandinReset() {                                                           \
        standin::calls().clear();                                                                  \
    }
