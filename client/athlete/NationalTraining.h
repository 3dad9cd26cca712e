#pragma once
// National-team training of a sport group's athletes and coaches: the list request and its rows,
// the save body, the finish request and the person a new coach record names.

#include "GameResults.h"
#include "shared/JsonValue.h"

#include <QString>
#include <QStringList>

namespace athleteform {

// Whose records the page handles: 0 athletes, 1 coaches; the list title follows the group.
struct NationalTrainingTypeView {
    int type;
    const char *titleSuffix;
};
const QList<NationalTrainingTypeView> &nationalTrainingTypes();
// The title of a group's list of one type; `current` stays for a type not in the table.
QString nationalTrainingTitle(int type, const QString &group, const QString &current);

// "APP_School_Get_TrainingList": org / school / type / group / "" (the text ends with "/").
QStringList nationalTrainingListParams(const QString &orgId, const QString &schoolId, int type,
                                       const QString &group);
const QStringList &nationalTrainingDataKeys();
RecordRow nationalTrainingRow(const RowColumn &column);
// Only the stored text "0" is an unfinished record; an empty one counts as finished.
bool trainingFinished(const QString &isFinished);

// The panel's texts in the order of the save body; trimmed by the body.
struct NationalTrainingFields {
    QString trainingType, teamName, startDate, endDate, address, remark;
};
// The "APP_School_Set_Training" body; `trainingId` -1 for a new record.
JsonValue nationalTrainingBody(const QString &orgId, const QString &personId, int type,
                               int trainingId, const NationalTrainingFields &f,
                               const QString &functionPass);
// "APP_School_Finish_Training": org / staff|pass / the record's school / the record's id.
QStringList finishTrainingParams(const QString &orgId, const QString &staffId,
                                 const QString &functionPass, const QString &schoolId,
                                 const QString &trainingId);
// The person id of a new coach record: the coach chosen in the coach tree. A group node leaves
// the marker "XX" there instead of an id, and that must never reach the server as a person.
QString coachTrainingPersonId(const QString &selectedCoachId);

} // namespace athleteform
