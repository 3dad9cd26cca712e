/*
 * Holds the fixed labels and keys of the three plan kinds and converts server columns into list
 * rows and panel texts into the save body. The kind number selects the page's labels through
 * trainingPlanKind and also travels in the list request and the save body. Nothing here sends a
 * request or keeps changing state between calls.
 */
#include "TrainingPlans.h"

namespace athleteform {

const QList<TrainingPlanKindView> &trainingPlanKinds() {
    static const QList<TrainingPlanKindView> kinds = {
        {1, " 外训计划及实施情况", "", "训练地点", "", true},
        {2, " 外赛计划及实施情况", "参加赛事名称", "比赛地点", "赛事类别", true},
        {3, " 外来训练单位登记", "来训单位", "", "", false},
    };
    return kinds;
}

// The pointer leads into the static table, so it stays valid and must not be deleted. A number
// outside the table, such as 4, gives null, which a caller has to test for.
const TrainingPlanKindView *trainingPlanKind(int kind) {
    for (const TrainingPlanKindView &k : trainingPlanKinds())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

const QStringList &planGameClasses() {
    static const QStringList classes = {"奥运会", "世界锦标赛", "世界杯总决赛", "亚运会",
                                        "全运会", "全国锦标赛", "省运会",       "省级锦标赛",
                                        "市运会", "市级锦标赛", "区运会",       "区级锦标赛"};
    return classes;
}

QStringList trainingPlanListParams(const QString &orgId, const QString &schoolId, int kind,
                                   const QString &group) {
    return QStringList{orgId, schoolId, QString::number(kind), group, QString()};
}

// These are the answer's column names, not the save body's: the answer says address where the body
// says gameaddress, so neither key list can stand in for the other.
const QStringList &trainingPlanDataKeys() {
    static const QStringList keys = {"schoolid", "planid",    "plantype", "groupsport",
                                     "planyear", "teamname",  "gamename", "gameclass",
                                     "address",  "startdate", "enddate",  "counts1",
                                     "counts2",  "counts3",   "remark",   "isfinished"};
    return keys;
}

RecordRow trainingPlanRow(const RowColumn &column) {
    RecordRow row;
    row.text = column("title");
    row.detail = column("details");
    row.button = QStringLiteral("删除");
    for (const QString &key : trainingPlanDataKeys())
        row.data.append({key, column(key)});
    return row;
}

JsonValue trainingPlanBody(const QString &orgId, const QString &schoolId, int kind, int planId,
                           const TrainingPlanFields &f, const QString &functionPass) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), orgId);
    body.add(QStringLiteral("schoolid"), schoolId);
    body.add(QStringLiteral("functype"), QString::number(kind));
    // Numbers travel as text in this body, so a new plan is sent with the string "-1".
    body.add(QStringLiteral("trainingid"), QString::number(planId));
    // Pairs each key with a pointer into f, which avoids copying the texts and is valid because
    // the array lives only during this call.
    const std::pair<const char *, const QString *> texts[] = {{"sport", &f.sport},
                                                              {"teamname", &f.teamName},
                                                              {"gamename", &f.gameName},
                                                              {"gameaddress", &f.gameAddress},
                                                              {"gameclass", &f.gameClass},
                                                              {"startdate", &f.startDate},
                                                              {"enddate", &f.endDate},
                                                              {"athletecounts", &f.athleteCounts},
                                                              {"coachcounts", &f.coachCounts},
                                                              {"staffcounts", &f.staffCounts},
                                                              {"remark", &f.remark}};
    // Trimming is done here, so a count typed as " 12 " goes out as "12" and a text of blanks as
    // an empty string.
    for (const auto &[key, value] : texts)
        body.add(QString::fromLatin1(key), value->trimmed());
    body.add(QStringLiteral("isfinished"), f.finished ? "1" : "0");
    body.add(QStringLiteral("functionpass"), functionPass);
    return body;
}

} // namespace athleteform
