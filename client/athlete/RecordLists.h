#pragma once
// The record lists of the athlete form's record and team tabs share one way of working: every
// row carries its record's keys as data values and a button; the button (or a double click)
// opens the one delete menu, whose item acts on the list that stored its code last. This file
// holds the codes, the delete/link/unlink dispatcher as a plan over plain values, and the
// tables of the two record menus; the form only runs the plan.

#include <QString>
#include <QStringList>

#include <functional>

namespace athleteform {

// The list codes the delete menu item keeps in its Tag.
enum RecordListCode : int {
    NoRecordList = 0,
    TestResultList = 1,
    OutlineResultList = 2,
    GameResultList = 3,
    CultureCourseList = 4,
    EnrollCultureList = 5,
    MedicalList = 6,
    LevelList = 7,
    FamilyList = 8,
    ResumeList = 9,
    OutsideTrainingList = 11, // ListTrainingGame with plan kind 1
    OutsideGameList = 12,     // ListTrainingGame with plan kind 2
    GameLineupList = 13,      // listGameTraining
    IncomingUnitList = 14,    // ListTrainingGame with plan kind 3
    NationalTrainingList = 21,
};

// The code of ListTrainingGame for a plan kind (1 outside training, 2 outside games,
// 3 incoming units); the incoming units get their own code so they never reach the line-up.
int trainingPlanListCode(int planKind);

// What the dispatcher knows of the form and the login.
struct RecordListState {
    int pageAccess = 4; // 3 edit, 4 query
    int pageCode = 0;
    QString athleteId;
    QString trainingAthleteId; // of the record chosen in ListTraining
    int userFlag = 0;
    int userPower = 0;
    bool schoolOnly = false; // TDM::SchoolOnlyMode
    bool linkMode = false;   // ListResult shows the linkable results
    QString orgId, staffId, functionPass;
};

// The lists whose button opens the delete menu only in edit mode; the medical list opens it by
// the user's medical rights instead.
bool recordMenuOpens(int code, const RecordListState &state);
bool mayDeleteMedical(const RecordListState &state, bool forMenu);

// One step of a change: a client SQL write, or a server function with its path parameters.
struct RecordStep {
    enum Kind { Sql, Call } kind = Sql;
    QString text;       // the statement, or the function name
    QStringList params; // a call's path values, one segment each
};

struct RecordPlan {
    bool act = false; // false: the gate or a missing key stops everything silently
    QString refusal;  // shown instead of acting
    QString question; // asked first; empty: no question
    QList<RecordStep> steps;
    bool reload = true; // the list is read again afterwards
    // A link or unlink in link mode changes the row instead of reloading.
    QString newResultType, newButtonText;
};

// Whether the menu item acts for a code at all (the edit mode, a shown athlete, a chosen training
// record), and the refusal of a user without the right (medical records).
struct RecordGate {
    bool open = false;
    QString refusal;
};
RecordGate recordGate(int code, const RecordListState &state);

// The row's data value of a key ("" when missing).
using RecordValue = std::function<QString(const QString &key)>;

RecordPlan planRecordChange(int code, const RecordValue &row, const RecordListState &state);

// The record menus (pmInfoEntry_School) by user kind and power.
struct SchoolMenuItem {
    const char *name;
    const char *text;
};
// The ten items whose enabling follows the user; the rest keep their state.
const QList<SchoolMenuItem> &schoolMenuItems();
// The names of the items enabled for a user kind and power.
QStringList enabledSchoolMenuItems(int userKind, int userPower);
// Items hidden for sports-school organisations (function type 6), where the level declaration
// shows instead.
QStringList sportsSchoolHiddenItems();

} // namespace athleteform
