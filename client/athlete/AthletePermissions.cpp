#include "AthletePermissions.h"

#include <functional>

namespace athleteform {

namespace {

using In = const PermissionInputs &;
using Test = bool (*)(In);

bool power2or6or9(In in) {
    return in.userPower == 2 || in.userPower == 6 || in.userPower >= 9;
}
bool notEnroll1or3(In in) {
    return in.enrollType != 1 && in.enrollType != 3;
}
// B and B': the sports-school case of each button.
bool schoolB(In in) {
    return in.athleteType == 12 &&
           (((in.userFlag == 30 || in.userFlag == 23) && in.schoolCoach) || in.userPower >= 10);
}
bool schoolB2(In in) {
    return in.athleteType == 12 && (in.userFlag == 30 || in.userFlag == 23) && in.schoolCoach;
}

// One row: its name, its condition and its twenty cells in the order of FieldGroup.
// Cells: E enabled, D disabled, - kept, E* enabled when EF is not 0; V shown, H hidden,
// R the delete rule; the other tokens are the conditional cells resolved below.
struct Row {
    const char *name;
    Test when;
    const char *cells;
};

//                                 U  S  N  I  Sch TT Co Gr Cl SN  Po HH Pa CQ Bd CR  Tr BY   Fl Del
const Row kOrdinary[] = {
    {"M0", [](In in) { return in.systemKind == 5; },
     "-  -  -  -  -   -  -  -  -  -   -  -  -  -  -  -   -  -    P   -"},
    {"M1", [](In in) { return schoolB(in) && in.userFlag == 22 && in.userPower >= 9; },
     "D  D  E  E  -   E  -  -  -  E   E  E  E  -  -  -   -  E    E*  H"},
    {"M2", [](In in) { return schoolB(in) && in.userFlag == 30 && in.userPower == 4; },
     "D  D  D  D  D   D  D  E  E  SN2 D  D  D  D  D  E   D  D    D   H"},
    {"M3", [](In in) { return schoolB(in) && in.userFlag == 30 && in.userPower == 5; },
     "D  D  D  D  D   D  D  D  D  D   D  D  D  D  E  D   D  D    D   H"},
    {"M4", [](In in) { return schoolB(in) && in.userFlag == 23; },
     "X  X  X  X  X   X  X  E  E  X   X  X  X  E  E  D   E  D    D   H"},
    {"M5a",
     [](In in) {
         return schoolB(in) && in.userFlag == 30 && power2or6or9(in) && !notEnroll1or3(in) &&
                in.userPower >= 10;
     },
     "D  D  E  E  E   E  E  E  E  E   E  E  E  E  E  E9  E  E10  E   H"},
    {"M5b",
     [](In in) {
         return schoolB(in) && in.userFlag == 30 && power2or6or9(in) && notEnroll1or3(in) &&
                in.status >= 2 && in.status < 4 && in.modifyRight != 0;
     },
     "E  E  E  E  E   E  E  E  E  E   E  E  E  E  E  E9  E  E10  E*  H"},
    {"M5c",
     [](In in) {
         return schoolB(in) && in.userFlag == 30 && power2or6or9(in) && notEnroll1or3(in) &&
                in.status < 2;
     },
     "E  E  E  E  E   E  E  E  E  E   E  E  E  E  E  E9  E  E10  E*  V"},
    {"M5d", [](In in) { return schoolB(in) && in.userFlag == 30 && power2or6or9(in); },
     "D  D  D  D  E   D  E  E  E  D   D  D  D  E  E  E9  E  E10  D   H"},
    {"M6", [](In in) { return schoolB(in); },
     "D  D  D  D  D   D  D  D  D  D   D  E  D  D  D  -   D  D    D   H"},
    {"M7", [](In in) { return in.userFlag == 22 && in.userPower == 6; },
     "D  D  D  D  D   D  D  D  D  D   D  D  D  D  D  -   D  D    E*  H"},
    {"M8", [](In in) { return in.userFlag == 22 && in.userPower >= 9; },
     "Y  Y  Y  Y  Y   Y  D  Y  D  Y   Y  Y  Y  D  D  -   D  E    E*  R"},
    {"M9",
     [](In in) {
         return (in.userFlag == 20 || in.userFlag == 34 || in.userFlag == 24) && power2or6or9(in);
     },
     "D  Z  Z  Z  E   E  E  E  D  E   E  E  E  D  D  -   -  D    E*  R34"},
    {"M10", [](In) { return true; },
     "D  D  E  E  E   E  E  E  D  E   E  E  E  D  D  -   D  D    D   H"},
};

const Row kAdministrator[] = {
    {"A1", [](In in) { return schoolB2(in) && in.userFlag == 30 && in.userPower == 4; },
     "D  D  D  D  D   D  D  E  E  SN2 D  D  D  D  D  E   D  D    D   H"},
    {"A2", [](In in) { return schoolB2(in) && in.userFlag == 30 && in.userPower == 5; },
     "D  D  D  D  D   D  D  D  D  D   D  D  D  D  E  D   D  D    D   H"},
    {"A3", [](In in) { return schoolB2(in) && in.userFlag == 23; },
     "X  X  X  X  X   X  X  E  E  X   X  X  X  E  E  D   E  D    D   H"},
    {"A4a",
     [](In in) {
         return schoolB2(in) && in.userFlag == 30 && power2or6or9(in) && notEnroll1or3(in) &&
                in.status < 2;
     },
     "E  E  E  E  E   E  E  E  E  E   E  E  E  E  E  E9  E  D    E*  V"},
    {"A4b",
     [](In in) {
         return schoolB2(in) && in.userFlag == 30 && power2or6or9(in) && notEnroll1or3(in) &&
                in.status >= 2 && in.status < 4 && in.modifyRight != 0;
     },
     "E  E  E  E  E   E  E  E  E  E   E  E  E  E  E  E9  E  D    E*  H"},
    {"A4c", [](In in) { return schoolB2(in) && in.userFlag == 30 && power2or6or9(in); },
     "D  D  D  D  E   D  E  E  E  D   D  D  D  E  E  E9  E  D    D   H"},
    {"A5", [](In in) { return schoolB2(in); },
     "D  D  D  D  D   D  D  D  D  D   D  E  D  D  D  -   D  D    D   H"},
    {"A6", [](In in) { return in.userFlag == 22 && in.userPower == 6; },
     "D  D  D  D  D   D  D  D  D  D   D  D  D  D  D  -   D  D    E*  H"},
    {"A7", [](In in) { return in.userFlag == 22 && in.userPower >= 9; },
     "W  W  W  W  W   W  D  W  D  W   W  W  W  D  D  -   D  E    E*  R7"},
    {"A8",
     [](In in) {
         return (in.userFlag == 20 || in.userFlag == 34) &&
                (in.userPower == 2 || in.userPower >= 9);
     },
     "Q  Q  Q  Q  E   E  E  E  D  E   E  E  E  D  D  -   -  D    E*  V"},
    {"A9", [](In) { return true; },
     "D  D  E  E  E   E  E  E  D  E   E  E  E  D  D  -   D  D    D   H"},
};

GroupState onOff(bool enabled) {
    return enabled ? GroupState::Enable : GroupState::Disable;
}
GroupState shown(bool visible) {
    return visible ? GroupState::Show : GroupState::Hide;
}

GroupState resolve(const QString &cell, In in) {
    static const std::pair<const char *, std::function<GroupState(In)>> kCells[] = {
        {"-", [](In) { return GroupState::Keep; }},
        {"E", [](In) { return GroupState::Enable; }},
        {"D", [](In) { return GroupState::Disable; }},
        {"P", [](In) { return GroupState::ProfessionalOnly; }},
        {"E*", [](In in) { return onOff(in.enableFlag != 0); }},
        {"E9", [](In in) { return onOff(in.userPower >= 9); }},
        {"E10", [](In in) { return onOff(in.userPower >= 10); }},
        {"SN2", [](In in) { return onOff(in.status <= 2); }},
        {"X",
         [](In in) {
             return onOff(!(in.status > 2 || (in.schoolStatus < 19 && in.schoolAdminMode > 0)));
         }},
        {"Y",
         [](In in) {
             return onOff(!(in.pageScope == 4 && in.athleteType < 16 && in.userPower < 99));
         }},
        {"Z",
         [](In in) {
             return onOff(!(in.orgFuncType != 10 && in.enrollType != 0 && in.enrollType != 8 &&
                            in.enrollType <= 20));
         }},
        {"W", [](In in) { return onOff(in.pageScope != 4); }},
        {"Q", [](In in) { return onOff(in.enrollType == 0); }},
        {"V", [](In) { return GroupState::Show; }},
        {"H", [](In) { return GroupState::Hide; }},
        {"R", [](In in) { return shown(deleteRuleR(in)); }},
        {"R34", [](In in) { return shown(in.userFlag != 34 && deleteRuleR(in)); }},
        {"R7",
         [](In in) { return shown(in.status < 2 && in.enrollType == 0 && in.athleteType != 12); }},
    };
    for (const auto &[token, rule] : kCells)
        if (cell == QLatin1String(token))
            return rule(in);
    Q_ASSERT_X(false, "fieldPermissions", "unknown cell");
    return GroupState::Keep;
}

template <size_t N> Permissions firstRow(const Row (&rows)[N], In in) {
    for (const Row &row : rows) {
        if (!row.when(in))
            continue;
        const QStringList cells =
            QString::fromLatin1(row.cells).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Q_ASSERT(cells.size() == kFieldGroupCount);
        Permissions p;
        p.row = QString::fromLatin1(row.name);
        for (int g = 0; g < kFieldGroupCount; ++g)
            p.groups[size_t(g)] = resolve(cells.value(g), in);
        return p;
    }
    return {};
}

} // namespace

bool deleteRuleR(const PermissionInputs &in) {
    return (in.status < 2 && in.enrollType == 0 && in.athleteType != 12) || in.athleteType > 20 ||
           in.enrollType == 8;
}

Permissions fieldPermissions(ModifyButton button, const PermissionInputs &in) {
    return button == ModifyButton::Ordinary ? firstRow(kOrdinary, in)
                                            : firstRow(kAdministrator, in);
}

QStringList groupControls(FieldGroup group) {
    switch (group) {
    case FieldGroup::U:
        return {"cmbUnit_Athlete"};
    case FieldGroup::S:
        return {"cmbSport_Athlete"};
    case FieldGroup::N:
        return {"edtName_Athlete"};
    case FieldGroup::I:
        return {"edtIDCard_Athlete", "edtAddress_Athlete"};
    case FieldGroup::Sch:
        return {"edtSchool_Athlete", "edtSchoolReg", "edtSchool_Time"};
    case FieldGroup::TT:
        return {"edtTrainingTime"};
    case FieldGroup::Co:
        return {"edtCoach_Athlete"};
    case FieldGroup::Gr:
        return {"cmbGrade_Athlete"};
    case FieldGroup::Cl:
        return {"cmbClassID"};
    case FieldGroup::SN:
        return {"edtSchoolNum_Athlete"};
    case FieldGroup::Po:
        return {"edtPolice_Athlete"};
    case FieldGroup::HH:
        return {"edtHousehold_Athlete"};
    case FieldGroup::Pa:
        return {"edtParantName_Athlete", "edtParantTele_Athlete", "edtParantUnit_Athlete",
                "edtParantAddress_Athlete"};
    case FieldGroup::CQ:
        return {"cmbCounty", "cmbQuality"};
    case FieldGroup::Bd:
        return {"cmbBoardFeelType", "cmbBoardStandard", "cmbDormBuildingNo", "edtDormRoomNo"};
    case FieldGroup::CR:
        return {"edtCultureResult"};
    case FieldGroup::Tr:
        return {"edtBedNo", "edtTrainingStart", "edtTrainingEnd", "cmbAthleteFlag_Athlete"};
    case FieldGroup::BY:
        return {"edtBirthYear"};
    case FieldGroup::Fl:
        return {"chkNonLocal", "chkProfessional"};
    case FieldGroup::Del:
        return {"btnDeleteAthlete"};
    }
    return {};
}

} // namespace athleteform
