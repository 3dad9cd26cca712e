#pragma once
// The identity checks' rules that need no widgets: what a typed search text is sent as, the
// confirmation roads with their log modes and texts, the outcome line of each result, the
// bone-age number as shown, and the verification reports' column sets, queries and titles.

#include <QString>

#include <optional>

namespace results::verify {

// Verification kinds: the entry check of a game and sport, the bone-age collection check.
constexpr int EntryKind = 30;
constexpr int BoneAgeKind = 38;

// Outcome colours, 0xAARRGGBB.
constexpr quint32 Green = 0xFF008000;
constexpr quint32 Crimson = 0xFFDC143C;

// What the manual confirmation hands to the fingerprint outcome procedures as the finger.
inline const QString ManualMark = QStringLiteral("⊙");

// ---- the search box ----

// One search value of the lookup: "idcardno", "cardno", "enrollid" or "name".
struct SearchKey {
    QString field;
    QString value;
    bool operator==(const SearchKey &) const = default;
};

// The typed text, trimmed: "#" a registration number, "!" or "！" a name (every mark removed),
// "H-", "M-", "P-" or 18 characters an identity number, a 32-bit decimal number a card number
// in eight upper-case hex digits. Nothing for any other text, or a mark with nothing behind it.
std::optional<SearchKey> SearchKeyOf(const QString &typed);

// ---- confirmation roads ----

enum class Road { Fingerprint, Manual, FaceIDCard, FaceRegistered };

// A fingerprint-module outcome with the manual mark comes from the manual road.
Road FingerRoad(const QString &finger);
// Reference kind 1 is the ID-card photo; any other the registered photo.
Road FaceRoad(int referenceKind);
bool IsFaceRoad(Road road);
// The log's "verifymode": 1 fingerprint or manual, 8 face against the ID-card photo, 9 against
// the registered photo.
int VerifyMode(Road road);
// What a success logs as "finger": the matched finger's name, the manual mark or the face text.
QString MethodText(Road road, const QString &finger);

// One outcome as the page shows it.
struct OutcomeLine {
    QString text;
    quint32 colour = Crimson;
    QString sound;     // empty: none
    QString boneAgeNo; // what lbBoneageNo shows, when `showsNumber`
    bool showsNumber = false;
};

// The bone-age kind with numbering on draws a number; every other success is logged.
bool DrawsBoneAgeNumber(int verifyKind, bool numberingOff);
// A logged success (log result 0) or a log the server refused (its error text in crimson).
OutcomeLine LoggedSuccess(Road road, int verifyKind, int logResult, const QString &error);
// A success that drew number `number`; below 1 none was drawn and `error` says why.
OutcomeLine DrawnSuccess(Road road, int number, const QString &error);
// A failure: the face roads sound it, the fingerprint module's window has shown it already.
OutcomeLine FailureLine(Road road);

// At least four digits, zero-padded: 7 gives "0007", 12345 gives "12345".
QString BoneAgeNumberText(int number);
// The manual button comes with this many fingerprint failures since the lookup.
constexpr int ManualAfterFingerFailures = 5;

// ---- reports ----

struct ColumnSet {
    QString fields, captions, specs;
};
// The entry kind's columns, or the bone-age kind's for the user's power (remarks from 9).
ColumnSet LogColumns(int verifyKind, int userPower);

struct LogQuery {
    int verifyKind = EntryKind;
    QString orgId;
    int gameId = 0;     // the entry kind's game
    QString sport;      // the entry kind's sport
    QString day;        // "yyyy-mm-dd" for the list of the day; empty for the whole list
    QString enrollYear; // the bone-age kind's whole list keeps to the registration year
    int groupNo = 0;    // above 0: only this bone-age group
};
QString VerifyLogSql(const LogQuery &query);
// The section field: "CurDate" for the whole lists, "GroupTitle" for the bone-age list of the day.
QString LogSectionField(int verifyKind, bool wholeList);
QString LogTitle(int verifyKind, const QString &gameName, const QString &sport,
                 const QString &enrollYear, const QString &orgName);

// Declaring users of the lower powers see only the numbers they recorded themselves.
bool BoneAgeOwnNumbersOnly(int userFlag, int userPower);
// The condition fragment of the bone-age number table, on the athlete-list query's aliases.
QString BoneAgeCondition(const QString &day, bool ownOnly, const QString &userId);
QString BoneAgeTitle(const QString &enrollYear, const QString &orgName);

} // namespace results::verify
