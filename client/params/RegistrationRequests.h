#pragma once
// The requests of the organisation, registration and judge pages of the parameter form: each
// builder gives the server function, the road it takes and the body with its keys in the order
// the server expects. Pure builders: no widgets, nothing sent (RegistrationCalls sends them).

#include "RuleRequests.h"
#include "shared/PathValues.h"

#include <QStringList>

namespace RegRequests {

using RuleRequests::FieldChange;
using RuleRequests::Session;

enum class Road {
    Organisation, // encrypted, to the organisation's own server
    Platform,     // encrypted, to the central platform server
    Path,         // "APP_" path parameters to the organisation's server
};

struct Request {
    QString function;
    Road road = Road::Organisation;
    JsonValue body;  // empty for a path call
    PathValues path; // the path parameters of a path call
    QString refusal; // not empty: the request cannot be built and must not be sent
};

// ---- organisations ----
Request OrgInfo(const Session &s, const QString &orgId);
Request NewOrg(const Session &s, const QString &newOrgId, const QString &name,
               const QString &shortName, const QString &serverIp);

// ---- registration years: athletes (enrolltype 0), coaches (1) and judges (2) ----
enum class YearKind { Athlete = 0, Coach = 1, Judge = 2 };
enum class YearOperation { Add, SetDate, SetBirthYear, Delete, Initialise };
// The field goes out for the two setters only.
Request EnrollYear(const Session &s, YearKind kind, YearOperation operation, const QString &year,
                   const FieldChange &field = {});

// ---- supplementary declaration sports of an athlete year ----
Request SportChoices(const Session &s);
Request SportsAddon(const Session &s, const QString &year);
Request NewSportAddon(const Session &s, const QString &sport, const QString &endDate,
                      const QString &year);
Request DeleteSportAddon(const Session &s, const QString &sport, const QString &year);

// ---- registration sports and gun units ----
Request OrgSport(const Session &s, const QString &sportName, bool remove);
// The record values of a gun unit in the order the path text holds them.
struct GunUnitRecord {
    QString fullName, legalPerson, address, telephone, athleteCounts, athleteCounts2, manager,
        managerTele, contact, contactTele, gunCounts, remark;
};
// "APP_Gun_Set_UnitInfo": organisation / staff|password / unit name / full name|... . Values that
// hold a separator of the record ("|" or "\") would shift the parts the server reads: refused.
Request GunUnit(const Session &s, const QString &unitName, const GunUnitRecord &record);

// ---- registration and participating units ----
Request NewUnit(const Session &s, const QString &name, const QString &shortName,
                bool participating);
Request DeleteUnit(const Session &s, const QString &name);
Request RenameUnit(const Session &s, const QString &name, const QString &newName,
                   const QString &shortName);
Request UnitOrder(const Session &s, const QString &name, const QString &unitId);
Request UnitFullName(const Session &s, const QString &name, const QString &fullName);
// "XX" for both names asks the server to set the governing unit of every participating unit.
Request AdminUnit(const Session &s, const QString &name, const QString &adminUnit);
Request AdminMobile(const Session &s, const QString &name, const QString &mobile);
enum class UnitSwitch { SubunitDeclare, Subunit };
Request SetUnitSwitch(const Session &s, const QString &name, UnitSwitch which, bool on);
Request NewSubunit(const Session &s, const QString &name, const QString &subunit);
Request RenameSubunit(const Session &s, const QString &name, const QString &subunit,
                      const QString &newName);
Request DeleteSubunit(const Session &s, const QString &name, const QString &subunit);

// ---- judge duties and their scores ----
Request NewJudgeDuty(const Session &s, const QString &duty, const QString &sport);
Request DeleteJudgeDuty(const Session &s, const QString &sport, const QString &duty);
Request NewDutyScore(const Session &s, const QString &sport, const QString &dutyId,
                     const QString &gameClass, const QString &score);
Request DeleteDutyScore(const Session &s, const QString &sport, const QString &dutyId,
                        const QString &gameClassId);
Request DutyScores(const Session &s, const QString &sport, const QString &dutyId);

// ---- judge games ----
Request NewJudgeGame(const Session &s, const QString &gameName, const QString &sport,
                     const QString &gameClass);
Request DeleteJudgeGame(const Session &s, const QString &sport, const QString &gameId);
Request JudgeGameInfo(const Session &s, const QString &orgId, const QString &gameId);
enum class JudgeField { Date, Text, Choice };
Request SetJudgeGame(const Session &s, const QString &gameId, JudgeField kind,
                     const FieldChange &field);
// The sports of the registration system's competitions of a year and type; a name filter
// matches literally.
Request CompetitionSports(const Session &s, const QString &year, const QString &gameType,
                          const QString &nameFilter);
Request ImportJudgeGame(const Session &s, const QString &gameName, const QString &sport,
                        const QString &gameClass);
// Copies the recommendation (or assignment) period of the game to the games of its source.
Request SyncJudgePeriod(const Session &s, const QString &gameId, bool assignment);

} // namespace RegRequests
