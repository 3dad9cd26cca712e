#pragma once
// Which function groups and buttons of the main window a user gets, held as data: the groups
// with their buttons, the arrangement rules by user kind, power and session flags, and the
// buttons that follow the registration periods. The window applies the plans these produce.

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

struct FunctionButtonDef {
    const char *name;
    const char *caption;
    int tag;
};

struct FunctionGroupDef {
    const char *name;
    const char *caption;
    QList<FunctionButtonDef> buttons;
};

// Every group in parking order (the order in which a new arrangement parks them).
const QList<FunctionGroupDef> &functionGroups();

// The session values the arrangement and the period rules look at.
struct GroupSession {
    int kind = 0;
    int power = 0;
    bool coachEnroll = false;
    bool judgeEnroll = false;
    bool schoolFunctions = false;
    bool secondaryPlatform = false;
    bool schoolCoach = false;
    bool imPower = false;
    // Registration periods, from the latest home-page answer.
    bool declareTime = false;
    bool approveTime = false;
    bool publicTime = false;
    bool boneAgeTime = false;
};

enum class GroupOp { ShowGroup, Enable, Disable, ShowButton, HideButton, Expand };

struct GroupAction {
    GroupOp op;
    QString target;
    bool operator==(const GroupAction &) const = default;
};

// The actions for this session in the order the window applies them, after it has parked all
// groups. "Show group" appends the group to the function list; kinds that expand nothing get
// no Expand (the expanded group then stays as it was). The notice group comes last, for every
// user.
QList<GroupAction> arrangeFunctionGroups(const GroupSession &session);

// Buttons whose state follows the periods: each gives the enabled (or visible) state outright.
struct PeriodButtonState {
    QString button;
    bool visibleProperty; // false: enabled; true: visible
    bool value;
};
QList<PeriodButtonState> periodButtonStates(const GroupSession &session);

} // namespace shell
