#pragma once
// The published documents of a game and its sports as rules: which dragged file a drop target
// offers to take, what a dropped file is (a document of a kind, or a sport's rule
// configuration) or why it is refused, and the clearing commands with their questions. A file's
// kind comes from its own name, never from its folder. Pure rules.

#include <QString>

namespace RuleDocumentRules {

enum class Target { Game, Sport };

// The number that uploads a document and the report type that shows it; a game document is
// stored under the sport id "XX".
struct Kind {
    int uploadType;
    int viewType;
};
inline constexpr Kind GameGuide{71, 95};
inline constexpr Kind GameRules{72, 99};
inline constexpr Kind GameNotice{73, 97};
inline constexpr Kind SportRules{72, 98};
inline constexpr Kind SportNotice{73, 96};
inline constexpr char GameSportId[] = "XX";

// While dragging: PDF and Word files whose names carry "规程", "通知" or "操作指南" on both
// targets, XML rule configurations on the game target only.
bool Offered(Target target, const QString &path);

struct Drop {
    enum class What { Refused, RuleConfig, Document } what = What::Refused;
    QString message; // why a file is refused
    Kind kind{0, 0};
};
Drop Decide(Target target, const QString &path);

// The five clearing commands of the two pop-up menus.
struct Clearing {
    const char *command; // "mRuleDeleteClick"
    Target target;
    int uploadType;
    const char *question; // UTF-8
};
const Clearing *ClearingOf(const char *command);

} // namespace RuleDocumentRules
