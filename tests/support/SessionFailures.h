#pragma once
// The ways the game session of a results bulletin fails to open, as a host program meets them:
// each failed request of FailedAnswers.h on the session's reads, no server listening at all, and
// a game chosen that the server answers it does not hold; with what the bulletin's paper then
// says.
#include "FailedAnswers.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fake {

struct SessionFailure {
    std::string kind;
    std::optional<Answer> session; // the answer of the session's reads; none: no server listens
    QString shown;                 // a pattern of the paper's text without blanks
    bool asksForGame;              // the paper asks for a game to be chosen
};

inline std::vector<SessionFailure> sessionFailures() {
    const QString failed = QStringLiteral("报表赛事打开失败！原因：");
    std::vector<SessionFailure> cases;
    for (const FailedAnswer &f : failedAnswers())
        cases.push_back({f.kind, f.answer, failed + QString::fromUtf8(f.reported), false});
    cases.push_back(
        {"unreachable", std::nullopt, failed + QStringLiteral("无法连接服务器："), false});
    // The game was chosen: the server's refusal of it is the failure.
    cases.push_back(
        {"game not held", Answer::rows("[]"), failed + QStringLiteral("赛事代码无效！"), false});
    return cases;
}

} // namespace fake
