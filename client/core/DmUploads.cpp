#include "DmUploads.h"

#include "shared/vrs/Vrs_steps.h"

VrsStepContext TDMUploads::uploadContext() const {
    VrsStepContext context;
    context.signKey = GetSignKey();
    context.cipherKey = GetCipherKey();
    context.orgId = OrgID;
    context.userId = UserID;
    context.staffId = StaffID;
    context.functionPass = FunctionPass;
    context.workStart = WorkStartCallback;
    context.workEnd = WorkEndCallback;
    context.progress = WorkProgressCallback;
    context.message = [](const QString &text) { showMessage(text); };
    // The organisation look-ups go to the platform host that answered at start-up.
    const QString host = platformHost();
    const QString port = platformPortText();
    if (!host.isEmpty()) {
        context.prepare = [host, port](TSQLServerFunc &client) {
            client.GetEngine()->PlatformHost = host;
            client.GetEngine()->PlatformPort = port;
        };
    }
    return context;
}

int TDMUploads::runScheduledStep(VrsUploadStep step, const QString &file, const QString &game,
                                 const QString &sport, int &scheduleId, int workMode) {
    RefreshFunctionPass();
    // A refused refresh (server unreachable, staff refused) would send the document with a
    // password that may no longer hold; the step stops before its session and says why.
    if (const int refused = GetLastErrorCode(); refused < 0) {
        showMessage(QString::fromUtf8(VrsStepTexts::UploadFailed) + u'\r' + GetLastErrorText());
        return refused;
    }
    return runVrsUploadStep(uploadContext(), step, file, game, sport, scheduleId, workMode);
}

int TDMUploads::runDocumentStep(VrsUploadStep step, const QString &file, const QString &game,
                                const QString &sport, int workMode) {
    int noSchedule = 0;
    return runScheduledStep(step, file, game, sport, noSchedule, workMode);
}

int TDMUploads::UploadRanklistDocument(const QString &file, const QString &game,
                                       const QString &sport, int scheduleId) {
    return runScheduledStep(VrsUploadStep::Ranklist, file, game, sport, scheduleId);
}

int TDMUploads::UploadResultlistDocument(const QString &file, const QString &game,
                                         const QString &sport, int scheduleId) {
    return runScheduledStep(VrsUploadStep::Resultlist, file, game, sport, scheduleId);
}

int TDMUploads::UploadStartlistDocument(const QString &file, const QString &game,
                                        const QString &sport, int scheduleId) {
    return runScheduledStep(VrsUploadStep::Startlist, file, game, sport, scheduleId);
}

int TDMUploads::UploadScheduleDocument(const QString &file, const QString &game,
                                       const QString &sport, int workMode) {
    return runDocumentStep(VrsUploadStep::Schedule, file, game, sport, workMode);
}

int TDMUploads::UploadScheduleDocumentInfoMode(const QString &file, const QString &game,
                                               const QString &sport) {
    return UploadScheduleDocument(file, game, sport, 0);
}

int TDMUploads::UploadAthleteinfoDocument(const QString &file, const QString &game,
                                          const QString &sport) {
    return runDocumentStep(VrsUploadStep::Athleteinfo, file, game, sport);
}

int TDMUploads::UploadSchoolgradeCorrections(const QString &file, const QString &gameId) {
    return runDocumentStep(VrsUploadStep::SchoolgradeCorrections, file, gameId, {});
}

int TDMUploads::UploadPositionCorrections(const QString &file, const QString &gameId) {
    return runDocumentStep(VrsUploadStep::PositionCorrections, file, gameId, {});
}

int TDMUploads::UploadEntryDeletions(const QString &file, const QString &gameId) {
    return runDocumentStep(VrsUploadStep::EntryDeletions, file, gameId, {});
}

int TDMUploads::UploadAwardList(const QString &file, const QString &gameId) {
    return runDocumentStep(VrsUploadStep::AwardList, file, gameId, {});
}

int TDMUploads::UploadContributionList(const QString &file, const QString &gameId) {
    return runDocumentStep(VrsUploadStep::ContributionList, file, gameId, {});
}

int TDMUploads::UploadRuleNamedResultDocument(const QString &file, const QString &game,
                                              const QString &sport, int &scheduleId) {
    return runScheduledStep(VrsUploadStep::RuleNamedDocument, file, game, sport, scheduleId);
}
