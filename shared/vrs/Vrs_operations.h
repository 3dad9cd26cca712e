#pragma once

// The table of every results-service operation the client sends: its service and the keys of its
// body in the order they go out. One function (TSQLServerFunc::BuildBody) reads it, and the tests
// walk the same table.
//
// Key tokens, separated by blanks:
//   ID        the six session keys "userid" "mstaffid" "functionpass" "orgid" "gameid" "sportid"
//             (an argument of the same name replaces the session's value)
//   DM        "datamode" "6"          CB   "enablecallback" "1"
//   GT        "gametoken", only when the session has a token
//   k=v       key k with the fixed value v ("testmode=@" : "8" in arrangement mode, else "9")
//   k         key k with the operation's argument of that name
//   k?        the same, left out when the operation has no such argument

#include <QString>
#include <QStringList>

#include <span>

enum class VrsService {
    Info,               // "Interface_VRS_Info_Func" through CallInfoFunc
    Arrange,            // "Interface_VRS_Arrange_Func" through CallArrangeFunc
    ArrangeProgress,    // the same through CallArrangeFuncEx with the work callbacks
    ByMode,             // CallByMode: work mode 0 Info, any other Arrange
    InfoDirect,         // straight to the engine, "Interface_VRS_Info_Func", no checks
    InfoDirectProgress, // the same with the work callbacks and the file as extra element
    ParaDirect,         // straight to the engine, "Interface_Game_Para_Function"
};

struct VrsOperation {
    const char *name; // "functitle", with "#variant" when one title has several bodies
    VrsService service;
    const char *keys;

    QString functitle() const;
    QStringList tokens() const;
};

std::span<const VrsOperation> vrsOperations();
// The operation of that name; asserts when there is none (names are compile-time texts).
const VrsOperation &vrsOperation(const char *name);

QString vrsServiceFunction(VrsService service, int workMode);

namespace VrsFunctionNames {
inline constexpr char Info[] = "Interface_VRS_Info_Func";
inline constexpr char Arrange[] = "Interface_VRS_Arrange_Func";
inline constexpr char GamePara[] = "Interface_Game_Para_Function";
} // namespace VrsFunctionNames
