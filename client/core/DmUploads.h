#pragma once
// The data module's document uploads to the competition-results service: one step per kind of
// document, each with its own short-lived results-service client and session. A failed step
// has already told the user why; callers only look at the code (0 = done, -999 = no session).

#include "DmServices.h"

enum class VrsUploadStep;
struct VrsStepContext;

class TDMUploads : public virtual TDMServices {
public:
    // game and sport: names, or ids as text.
    int UploadRanklistDocument(const QString &file, const QString &game, const QString &sport,
                               int scheduleId);
    int UploadResultlistDocument(const QString &file, const QString &game, const QString &sport,
                                 int scheduleId);
    int UploadStartlistDocument(const QString &file, const QString &game, const QString &sport,
                                int scheduleId);
    // The only step that keeps the caller's work mode (0 information, otherwise arrangement).
    int UploadScheduleDocument(const QString &file, const QString &game, const QString &sport,
                               int workMode);
    int UploadScheduleDocumentInfoMode(const QString &file, const QString &game,
                                       const QString &sport);
    int UploadAthleteinfoDocument(const QString &file, const QString &game, const QString &sport);

    // The entry-change lists and point lists: the session opens by game id, without sport.
    int UploadSchoolgradeCorrections(const QString &file, const QString &gameId);
    int UploadPositionCorrections(const QString &file, const QString &gameId);
    int UploadEntryDeletions(const QString &file, const QString &gameId);
    int UploadAwardList(const QString &file, const QString &gameId);
    int UploadContributionList(const QString &file, const QString &gameId);

    // scheduleId receives the schedule the service named, only when the upload succeeded.
    int UploadRuleNamedResultDocument(const QString &file, const QString &game,
                                      const QString &sport, int &scheduleId);

protected:
    // The session, keys, callbacks and message box of every one-shot results-service client.
    VrsStepContext uploadContext() const;

private:
    int runScheduledStep(VrsUploadStep step, const QString &file, const QString &game,
                         const QString &sport, int &scheduleId, int workMode = 0);
    int runDocumentStep(VrsUploadStep step, const QString &file, const QString &game,
                        const QString &sport, int workMode = 0);
};
