#pragma once
// Outside training plans, outside game plans and incoming training units of a sport group: what
// each kind shows, the list request and the save body.

#include "GameResults.h"
#include "shared/JsonValue.h"

#include <QList>
#include <QString>

namespace athleteform {

// How the plan page looks for one kind (1 outside training, 2 outside games, 3 incoming units).
struct TrainingPlanKindView {
    int kind;
    const char *titleSuffix, *gameNameLabel, *addressLabel, *classLabel;
    bool finishedShown;
};
const QList<TrainingPlanKindView> &trainingPlanKinds();
const TrainingPlanKindView *trainingPlanKind(int kind);
// The game classes offered by the plan and line-up panels.
const QStringList &planGameClasses();

// "APP_School_Get_TrainingPlan": org / school / kind / group / "" (the text ends with "/").
QStringList trainingPlanListParams(const QString &orgId, const QString &schoolId, int kind,
                                   const QString &group);
// The data values an answer row leaves on its list item.
const QStringList &trainingPlanDataKeys();
RecordRow trainingPlanRow(const RowColumn &column);

// The panel's texts in the order of the save body.
struct TrainingPlanFields {
    QString sport, teamName, gameName, gameAddress, gameClass, startDate, endDate, athleteCounts,
        coachCounts, staffCounts, remark;
    bool finished = false;
};
// The "APP_School_Set_TrainingPlan" body; `planId` -1 for a new plan.
JsonValue trainingPlanBody(const QString &orgId, const QString &schoolId, int kind, int planId,
                           const TrainingPlanFields &f, const QString &functionPass);

} // namespace athleteform
