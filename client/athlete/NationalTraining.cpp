#include "NationalTraining.h"

namespace athleteform {

const QList<NationalTrainingTypeView> &nationalTrainingTypes() {
    static const QList<NationalTrainingTypeView> types = {
        {0, " 国家队集训情况(运动员)"},
        {1, " 国家队集训情况(教练员)"},
    };
    return types;
}

QString nationalTrainingTitle(int type, const QString &group, const QString &current) {
    for (const NationalTrainingTypeView &t : nationalTrainingTypes())
        if (t.type == type)
            return group + QString::fromUtf8(t.titleSuffix);
    return current;
}

QStringList nationalTrainingListParams(const QString &orgId, const QString &schoolId, int type,
                                       const QString &group) {
    return {orgId, schoolId, QString::number(type), group, QString()};
}

const QStringList &nationalTrainingDataKeys() {
    static const QStringList keys = {"schoolid",   "trainingid",   "type",     "trainingtype",
                                     "groupsport", "trainingyear", "teamname", "athleteid",
                                     "address",    "startdate",    "enddate",  "remark",
                                     "isfinished", "name"};
    return keys;
}

RecordRow nationalTrainingRow(const RowColumn &column) {
    RecordRow row;
    row.text = column(QStringLiteral("title"));
    row.detail = column(QStringLiteral("details"));
    row.button = QStringLiteral("操作");
    for (const QString &key : nationalTrainingDataKeys())
        row.data.append({key, column(key)});
    return row;
}

bool trainingFinished(const QString &isFinished) {
    return isFinished != u"0";
}

JsonValue nationalTrainingBody(const QString &orgId, const QString &personId, int type,
                               int trainingId, const NationalTrainingFields &f,
                               const QString &functionPass) {
    JsonValue body = JsonValue::object();
    body.add("orgid", orgId)
        .add("athleteid", personId)
        .add("functype", QString::number(type))
        .add("trainingid", QString::number(trainingId));
    const std::pair<const char *, const QString *> texts[] = {
        {"trainingtype", &f.trainingType}, {"teamname", &f.teamName}, {"startdate", &f.startDate},
        {"enddate", &f.endDate},           {"address", &f.address},   {"remark", &f.remark}};
    for (const auto &[key, value] : texts)
        body.add(QString::fromLatin1(key), value->trimmed());
    body.add("functionpass", functionPass);
    return body;
}

QStringList finishTrainingParams(const QString &orgId, const QString &staffId,
                                 const QString &functionPass, const QString &schoolId,
                                 const QString &trainingId) {
    return {orgId, staffId + u'|' + functionPass, schoolId, trainingId};
}

QString coachTrainingPersonId(const QString &selectedCoachId) {
    const QString id = selectedCoachId.trimmed();
    return id == u"XX" ? QString() : id;
}

} // namespace athleteform
