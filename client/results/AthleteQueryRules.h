#pragma once
// The athlete query by conditions of the statistics page's side panel (title, row condition and
// the attached rank lists of recent games), and the competition ages it lets the page set from
// identity numbers.

#include "shared/JsonValue.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace total {

// The items of the attached-list box, by index (8 and 9 are empty and attach nothing).
const QStringList &AttachedListCaptions();

struct AthleteQueryInputs {
    int genderIndex = -1; // 0 male, 1 female, else both
    QString genderText;
    QString startDate; // "yyyy-mm", or empty
    bool athleteNew = false, noneBoneAge = false, approveOk = true, isLocal = true;
    int attachedIndex = 0;
    QString rankText;
    QString unitText, sportText;
    int year = 0; // the local calendar year
    QString orgId;
};

struct AthleteQueryPlan {
    QString message; // not empty: shown, and nothing else happens
    QString title;
    QString condition; // the terms without the birth month and the attached list
    QString birthTerm; // empty without a birth month
    int attached = 0;  // L
    int rank = 0;      // R
    bool showSetBoneAge = false;
};
AthleteQueryPlan PlanAthleteQuery(const AthleteQueryInputs &in);

// The statement whose first "GameID" is the reference game of attached list L (1 to 7); empty
// for any other L.
QString ReferenceGameSql(int attached, int year, const QString &orgId);
// The term that an athlete placed within the limit in the games from G on; empty when L has no
// rule or G or R is not above 0.
QString RankListTerm(int attached, int gameId, int rank, int year, const QString &orgId,
                     const QString &sport);
// The final condition; nullopt when an attached list was chosen but has no term to join.
std::optional<QString> JoinAttached(const AthleteQueryPlan &plan, const QString &rankTerm);
inline constexpr char NoReferenceGame[] = "未找到参照赛事或名次限定无效！";

// Competition ages: characters 7 to 10 of the identity number.
QString CompetitionAge(const QString &idCardNo);
// Only a birth year from 1900 to the current year is sent.
bool IsBirthYear(const QString &age, int currentYear);

struct BoneAgeIdentity {
    QString orgId, functionPass, userId, staffId;
};
// The "boneage" request of "Interface_Athlete_Flags_Function" for one athlete.
JsonValue BoneAgeRequest(const BoneAgeIdentity &who, const QString &athleteId,
                         const QString &idCardNo, const QString &age);

} // namespace total
