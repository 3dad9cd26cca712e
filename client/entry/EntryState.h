#pragma once
// The entry page's state as plain data: what the page was opened for, the current game, sport,
// athlete and event, the tree keys and the detail panel's marks. TFrmEntry holds it as its base,
// so every rule and request builder of the page reads it without widgets.

#include <QString>
#include <QStringList>

#include <array>

class TDM;

namespace entrypage {

// The logged-in user's values that the entry page sends and tests.
struct EntrySession {
    QString orgId, userId, staffId, functionPass;
    int userFlag = 0;
    int userPower = 0;
    QString unit, schoolName, enrollYear;

    static EntrySession of(const TDM &dm);
};

// What one result field of the detail panel keeps of its result row.
struct EntryResultSlot {
    QString resultId, eventId, entryId;
};

struct EntryPageState {
    // Opening (the main window's arguments and the reload mark).
    QString PageStaffID;
    int PageUserKind = 0;
    int EntryMode = 0;
    int TestMode = 0;
    int ListMode = 0;
    bool NeedsReload = false;

    // The current game and its facts.
    int GameID = 0;
    QString GameName;
    int GameType = 0;
    int GameClass = 0;
    int EntrySourceType = 0;
    QString GameEnrollYear;
    int NeedRefreshPhoto = 0;
    bool IsTraditionalSchoolGame = false;

    // The chosen sport and its entry rules (SportRules lists the rules in reading order).
    QString SportID, SportName, SportEnroll, NonQuotaTitle, SpecialTitle;
    int JudgeGameID = 0;
    QString SelectedStaffID;
    // The person shown on the staff or judge tab: the kind the list row gives, the delegation
    // of his entry ("XX": none yet), whether his photo showed, and the delegations offered.
    int PersonStaffType = 0;
    QString PersonDelegationID;
    int PersonHasPhoto = 0;
    QStringList StaffDelegationIDs;
    // Set when the user enters or opens a kind or duty box; only then does a pick send.
    bool EntryKindEditing = false;
    // The list tab's verdict of the last drag over its drop target.
    int ListDropAccepted = 0;
    int SportInEntryTime = 0, SportTeams = 0, SportEnableNonQuota = 0, SportEnableSpecial = 0,
        SportEnablePrepare = 0, SportNeedSchoolGrade = 0, SportNeedSchool = 0, SportNeedShirtNo = 0,
        SportNeedBoatNo = 0, SportNeedWeight = 0, SportNeedGoalKeeper = 0, SportNeedGeneralNo = 0,
        SportNeedRank = 0, SportEnableNationalRank = 0, SportNeedBibID = 0, SportNeedResult = 0,
        SportNeedPosition = 0, SportNeedLeftRight = 0, SportNeedHandleType = 0, SportFeeFlag = 0;

    // The chosen athlete.
    QString AthleteID, AthleteName;
    QString DelegationID; // "" or "XX": no delegation chosen
    QString AthleteGroupID;
    int SchoolCardPhotoType = 0;
    int AthletePhotoType = 0;
    int EnteredEventCount = 0;
    int AthleteEntryRight = 0;

    // The chosen event row and its entry.
    QString EntrySportID, EventID, EventGroupID, EventGameID;
    int EventRowIndex = 0;
    int EntryID = 0; // -1: the athlete is not entered in the event
    int EventResultType = 0;
    int EventType = 0;

    // For which group and event the entry tree was last built; "XX" forces a rebuild.
    QString TreeGroupKey, TreeEventKey;

    // Message entry.
    QStringList MessageAthletes;
    QString MessageEventTitle;

    // The detail fields' save marks.
    bool InfoEditArmed = false;
    bool InfoEditDirty = false;
    bool InfoComboArmed = false;

    // Result fields: room for ten, five carry fields.
    std::array<EntryResultSlot, 10> ResultSlots{};
    std::array<bool, 10> ResultModified{};
    std::array<bool, 10> ResultLoading{};

    int PairingMouseX = 0;
    int PairingMouseY = 0;

    // Ids parallel to the items of the page's combo boxes.
    QStringList GameIDs, StaffEntryTypeIDs, JudgeDutyIDs, ListTypeCodes, DelegationIDs;
};

// "XX" stands for "no delegation chosen".
inline bool delegationChosen(const QString &delegationId) {
    return !delegationId.isEmpty() && delegationId != QLatin1String("XX");
}

inline bool isJudgeMode(int entryMode) {
    return entryMode == 2 || entryMode == 3;
}

} // namespace entrypage
