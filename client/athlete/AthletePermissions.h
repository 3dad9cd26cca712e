#pragma once
// Which fields of a shown athlete each user may change once the record is opened for
// modification: the ordinary and the administrator's table, each a list of rows over twenty
// field groups, the first matching row deciding. Held as data; one function reads them.

#include <QString>
#include <QStringList>

#include <array>

namespace athleteform {

enum class FieldGroup {
    U,
    S,
    N,
    I,
    Sch,
    TT,
    Co,
    Gr,
    Cl,
    SN,
    Po,
    HH,
    Pa,
    CQ,
    Bd,
    CR,
    Tr,
    BY,
    Fl,
    Del,
};
constexpr int kFieldGroupCount = 20;

// The controls of a group (Del: the delete button).
QStringList groupControls(FieldGroup group);

enum class GroupState {
    Keep, // left as it was
    Enable,
    Disable,
    ProfessionalOnly, // Fl: only chkProfessional enabled, chkNonLocal left as it was
    Show,             // Del
    Hide,             // Del
};

struct PermissionInputs {
    int userFlag = 0;         // UF
    int userPower = 0;        // UP
    bool schoolCoach = false; // SC
    int schoolAdminMode = 0;  // SAM
    int orgFuncType = 0;      // OFT
    int athleteType = 0;      // AT
    int enrollType = 0;       // ET
    int status = 0;           // ST
    int schoolStatus = 0;     // SS
    int modifyRight = 0;      // MR
    int enableFlag = 0;       // EF
    int pageScope = 0;        // PS
    int systemKind = 0;       // SK
};

enum class ModifyButton { Ordinary, Administrator };

struct Permissions {
    QString row; // "M5b", "A7", ...
    std::array<GroupState, kFieldGroupCount> groups{};
    GroupState at(FieldGroup g) const { return groups[size_t(g)]; }
};

Permissions fieldPermissions(ModifyButton button, const PermissionInputs &in);
// The delete rule R: may the athlete's record be deleted after the ordinary modify button.
bool deleteRuleR(const PermissionInputs &in);

} // namespace athleteform
