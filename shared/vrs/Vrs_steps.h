#pragma once

// The data module's document upload steps, one self-contained run each: a fresh results-service
// client, a session for the game (and sport), one document operation, a message on failure, and
// the client freed. The data module's TDM::Upload* methods refresh the function password, fill
// the context from the session and call runVrsUploadStep.

#include "shared/vrs/Vrs_function.h"

#include <QString>

#include <functional>

enum class VrsUploadStep {
    Ranklist,               // by name, AddRanklistDocument (file, schedule id)
    Resultlist,             // by name, AddResultlistData (file, schedule id)
    Startlist,              // by name, AddStartlistData (file, schedule id)
    Schedule,               // by name, AddScheduleDocument; the only step with a work mode
    Athleteinfo,            // by name, AddAthleteinfoData
    SchoolgradeCorrections, // by id, AthleteinfoSchoolgradeData
    PositionCorrections,    // by id, AthleteinfoPositionData
    EntryDeletions,         // by id, EntryDeleteData
    AwardList,              // by id, Newawardlist
    ContributionList,       // by id, Newcontributionlist
    RuleNamedDocument,      // by name, PrepareResultFilename; the schedule id comes back
};

struct VrsStepContext {
    QString signKey;
    QString cipherKey;
    QString orgId; // the logged-in organisation
    QString userId;
    QString staffId;
    QString functionPass; // refreshed by the caller just before
    TWorkCallback workStart;
    TWorkCallback workEnd;
    TRowProgressCallback progress;
    TSQLServerFunc::TMessageSink message;
    // Runs on the fresh client before its session opens (tests point it at their server).
    std::function<void(TSQLServerFunc &)> prepare;
};

namespace VrsStepTexts {
inline constexpr char SetUpFailed[] = "接口初始化失败！";
inline constexpr char UploadFailed[] = "上传失败！";
} // namespace VrsStepTexts

// The run behind every step: a fresh client with the context's keys and identity, a session for
// the game (by name, or by id without sport), one operation, "接口初始化失败！" or "上传失败！"
// with the service's reason through the context's message, the client freed. The operation's code,
// or -999 when the session did not open. workMode is the client's arrangement mode.
using VrsSessionOperation = std::function<int(TSQLServerFunc &client)>;
int runVrsSessionOperation(const VrsStepContext &context, bool byName, const QString &game,
                           const QString &sport, const VrsSessionOperation &operation,
                           int workMode = 0);

// game and sport: names or ids as text (by-id steps take the game id and ignore the sport).
// scheduleId: in for the list steps, in and out for the rule-named document (written only on
// success). Returns the operation's code, or -999 when the session did not open.
int runVrsUploadStep(const VrsStepContext &context, VrsUploadStep step, const QString &file,
                     const QString &game, const QString &sport, int &scheduleId, int workMode = 0);
