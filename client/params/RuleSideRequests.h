#pragma once
// The requests of the rules page's side panels, age segments, delegations and rank-score types,
// and the SQL they run: each body with its keys in the order the server expects. Pure builders:
// no widgets, no requests sent.

#include "RuleRequests.h"

#include <QList>
#include <QPair>

namespace RuleRequests {

// An age segment as the inputs give it (trimmed texts), addressed by sport, gender word, group
// name and start year.
struct AgeSegment {
    QString gender, groupName, startYear, endYear, athletes, events, athletesPerEvent, percent,
        athleteGender;
};
// The same address with its limits zeroed: how the server is told to remove a segment.
AgeSegment SegmentRemoval(const QString &gender, const QString &groupName,
                          const QString &startYear);
JsonValue NewGroupAge(const Session &s, int gameId, const QString &sportId,
                      const AgeSegment &segment);
// A delegation's own limit for a range of birth years; an empty end year removes it.
JsonValue NewGroupAgeDelegation(const Session &s, int gameId, const QString &sportId,
                                const QString &delegationName, const QString &startYear,
                                const QString &endYear, const QString &athletes);
JsonValue RemoveGroupAgeDelegation(const Session &s, int gameId, const QString &sportId,
                                   const QString &delegationName, const QString &startYear);
JsonValue GroupAgeInfo(const Session &s, const QString &gameId, const QString &sportId,
                       const QString &groupId, const QString &startYear);
JsonValue GroupAgeDelegation(const Session &s, const QString &gameId, const QString &sportId,
                             const QString &delegationId, const QString &startYear);

JsonValue DelegationInfo(const Session &s, const QString &gameId, const QString &delegationId);
JsonValue NewDelegation(const Session &s, int gameId, const QString &enroll, const QString &name);
JsonValue SetDelegation(const Session &s, int gameId, const QString &delegationId,
                        const FieldChange &field);
JsonValue DeleteDelegation(const Session &s, int gameId, const QString &delegationId);
QString DelegationsFields();
QString DelegationsSql(const QString &orgId, int gameId);
QString DeleteDelegationsSql(const QString &orgId, int gameId);

// Fields of a rank-score save: each under its Hint in lower case, with its value.
using ScoreFields = QList<QPair<QString, QString>>;
JsonValue ScoreTypeInfo(const Session &s, const QString &gameId, const QString &typeNo);
JsonValue ScorePlaceInfo(const Session &s, const QString &gameId, const QString &typeNo,
                         const QString &place);
JsonValue NewScoreType(const Session &s, int gameId, const QString &name);
JsonValue SaveScoreType(const Session &s, int gameId, const QString &name, int typeNo,
                        const ScoreFields &fields);
JsonValue SaveScorePlace(const Session &s, int gameId, int typeNo, const ScoreFields &fields);
JsonValue DeleteScoreType(const Session &s, int gameId, int typeNo);

} // namespace RuleRequests
