#include "shared/vrs/Vrs_steps.h"

#include "shared/vrs/Vrs_private.h"

namespace {
using Operation = std::function<int(TSQLServerFunc &, const QString &file, int scheduleId)>;

struct StepRow {
    VrsUploadStep step;
    bool byName;
    Operation run;
};

const StepRow kSteps[] = {
    {VrsUploadStep::Ranklist, true,
     [](TSQLServerFunc &c, const QString &f, int s) { return c.AddRanklistDocument(f, s); }},
    {VrsUploadStep::Resultlist, true,
     [](TSQLServerFunc &c, const QString &f, int s) { return c.AddResultlistData(f, s); }},
    {VrsUploadStep::Startlist, true,
     [](TSQLServerFunc &c, const QString &f, int s) { return c.AddStartlistData(f, s); }},
    {VrsUploadStep::Schedule, true,
     [](TSQLServerFunc &c, const QString &f, int) { return c.AddScheduleDocument(f); }},
    {VrsUploadStep::Athleteinfo, true,
     [](TSQLServerFunc &c, const QString &f, int) { return c.AddAthleteinfoData(f); }},
    {VrsUploadStep::SchoolgradeCorrections, false,
     [](TSQLServerFunc &c, const QString &f, int) { return c.AthleteinfoSchoolgradeData(f); }},
    {VrsUploadStep::PositionCorrections, false,
     [](TSQLServerFunc &c, const QString &f, int) { return c.AthleteinfoPositionData(f); }},
    {VrsUploadStep::EntryDeletions, false,
     [](TSQLServerFunc &c, const QString &f, int) { return c.EntryDeleteData(f); }},
    {VrsUploadStep::AwardList, false,
     [](TSQLServerFunc &c, const QString &f, int) { return c.Newawardlist(f); }},
    {VrsUploadStep::ContributionList, false,
     [](TSQLServerFunc &c, const QString &f, int) { return c.Newcontributionlist(f); }},
    {VrsUploadStep::RuleNamedDocument, true,
     [](TSQLServerFunc &c, const QString &f, int s) { return c.PrepareResultFilename(f, s); }},
};

const StepRow &rowOf(VrsUploadStep step) {
    for (const StepRow &row : kSteps) {
        if (row.step == step)
            return row;
    }
    qFatal("unknown upload step");
}

void say(const VrsStepContext &context, const char *headline, const QString &reason) {
    if (context.message)
        context.message(vrsText(headline) + u'\r' + reason);
}
} // namespace

int runVrsSessionOperation(const VrsStepContext &context, bool byName, const QString &game,
                           const QString &sport, const VrsSessionOperation &operation,
                           int workMode) {
    TSQLServerFunc client;
    client.SetSignKey(context.signKey);
    client.SetCipherKey(context.cipherKey);
    if (context.prepare)
        context.prepare(client);
    if (byName)
        client.OpenGameSessionByName(context.orgId, game, sport);
    else
        client.OpenGameSessionById(context.orgId, game, QString());
    // Read before the credentials: their organisation look-up would replace the set-up's reason.
    const QString setUpFailure = client.LastErrorText();
    // Every operation acts as the logged-in user, so that the service checks that user's rights;
    // the by-id sessions keep the organisation their set-up found.
    client.SetCredentials(byName ? context.orgId : QString(), context.userId, context.staffId,
                          context.functionPass);
    client.SetArrangeMode(workMode);
    if (!client.IsGameSessionOpen()) {
        say(context, VrsStepTexts::SetUpFailed, setUpFailure);
        return VrsCodes::Refused;
    }
    client.SetProgressCallback(context.progress);
    if (context.workStart)
        context.workStart();
    const int code = operation(client);
    if (code != 0)
        say(context, VrsStepTexts::UploadFailed, client.LastErrorText());
    if (context.workEnd)
        context.workEnd();
    return code;
}

int runVrsUploadStep(const VrsStepContext &context, VrsUploadStep step, const QString &file,
                     const QString &game, const QString &sport, int &scheduleId, int workMode) {
    const StepRow &row = rowOf(step);
    return runVrsSessionOperation(
        context, row.byName, game, sport,
        [&](TSQLServerFunc &client) {
            const int code = row.run(client, file, scheduleId);
            if (code == 0 && step == VrsUploadStep::RuleNamedDocument)
                scheduleId = client.GetScheduleId();
            return code;
        },
        step == VrsUploadStep::Schedule ? workMode : 0);
}
