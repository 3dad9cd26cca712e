#include "RecordLists.h"

#include "shared/SqlText.h"

#include <optional>

namespace athleteform {

namespace {

QString question(const char *what) {
    return QStringLiteral(
               "继续操作将删除该项%1！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？")
        .arg(QString::fromUtf8(what));
}

// A number column takes the value only as an integer; anything else skips the statement.
std::optional<QString> integer(const QString &text) {
    return sqlValue(text, SqlValueKind::Integer);
}

using Steps = std::optional<QList<RecordStep>>;
using Builder = Steps (*)(const RecordValue &, const RecordListState &);

RecordStep sql(const QString &statement) {
    return {RecordStep::Sql, statement, {}};
}

// A server function's path: organisation, staff|pass, then the record's values, each one
// segment.
Steps call(const char *function, const RecordListState &s, const QStringList &values) {
    return QList<RecordStep>{{RecordStep::Call, QString::fromLatin1(function),
                              QStringList{s.orgId, s.staffId + u'|' + s.functionPass} + values}};
}

Steps testDelete(const char *table, const RecordValue &row) {
    const auto typeNo = integer(row(QStringLiteral("typeno")));
    if (!typeNo)
        return std::nullopt;
    return QList<RecordStep>{
        sql(QStringLiteral("delete from %1 where SchoolID=%2 and AthleteID=%3 "
                           "and TypeNo=%4 and TestDate=%5")
                .arg(QString::fromLatin1(table), sqlText(row("schoolid")),
                     sqlText(row("athleteid")), *typeNo, sqlText(row("testdate"))))};
}

struct CodeSpec {
    int code;
    const char *what; // the record named in the question
    Builder steps;
};

const CodeSpec kCodes[] = {
    {TestResultList, "测试成绩记录",
     [](const RecordValue &r, const RecordListState &) {
         return testDelete("School..Result_Test", r);
     }},
    {OutlineResultList, "测试成绩记录",
     [](const RecordValue &r, const RecordListState &) {
         return testDelete("School..Result_outline", r);
     }},
    {CultureCourseList, "成绩记录",
     [](const RecordValue &r, const RecordListState &) -> Steps {
         return QList<RecordStep>{
             sql(QStringLiteral("delete from school..Result_Achievement where SchoolID=%1 and "
                                "CourseYear=%2 and Term=%3 and athleteid=%4")
                     .arg(sqlText(r("schoolid")), sqlText(r("courseyear")), sqlText(r("term")),
                          sqlText(r("athleteid"))))};
     }},
    {EnrollCultureList, "成绩记录",
     [](const RecordValue &r, const RecordListState &s) -> Steps {
         const auto gameId = integer(r("gameid"));
         if (!gameId)
             return std::nullopt;
         return QList<RecordStep>{
             sql(QStringLiteral("delete from tbAthlete_Culture_Results where OrgID=%1 and "
                                "EnrollYear=%2 and gameid=%3 and athleteid=%4")
                     .arg(sqlText(s.orgId), sqlText(r("enrollyear")), *gameId,
                          sqlText(r("athleteid"))))};
     }},
    {MedicalList, "医疗档案记录",
     [](const RecordValue &r, const RecordListState &) -> Steps {
         return QList<RecordStep>{
             sql(QStringLiteral("delete from tbAthlete_Medical where SchoolID=%1 and "
                                "AthleteID=%2 and OrgID=%3 and TrainingDate=%4")
                     .arg(sqlText(r("schoolid")), sqlText(r("athleteid")), sqlText(r("orgid")),
                          sqlText(r("trainingdate"))))};
     }},
    {LevelList, "运动等级记录",
     [](const RecordValue &r, const RecordListState &s) {
         // The shown athlete's id, not the row's: the level belongs to the athlete on the page.
         return call("APP_School_Athlete_DeleteLevel", s,
                     {s.athleteId, r("levelname"), r("levelevent")});
     }},
    {FamilyList, "家长资料",
     [](const RecordValue &r, const RecordListState &) -> Steps {
         return QList<RecordStep>{sql(
             QStringLiteral("delete from School..Info_Family where SchoolID=%1 and "
                            "AthleteID=%2 and Appellation=%3")
                 .arg(sqlText(r("schoolid")), sqlText(r("athleteid")), sqlText(r("appellation"))))};
     }},
    {ResumeList, "从从训简历记录 ",
     [](const RecordValue &r, const RecordListState &) -> Steps {
         return QList<RecordStep>{
             sql(QStringLiteral("delete from tbAthlete_Resume where OrgID=%1 and AthleteID=%2 "
                                "and resumeid=%3")
                     .arg(sqlText(r("orgid")), sqlText(r("athleteid")), sqlText(r("resumeid"))))};
     }},
    {OutsideTrainingList, "外训记录",
     [](const RecordValue &r, const RecordListState &s) {
         return call("APP_School_Delete_TrainingPlan", s, {r("schoolid"), r("planid")});
     }},
    {OutsideGameList, "外赛记录",
     [](const RecordValue &r, const RecordListState &s) {
         return call("APP_School_Delete_TrainingPlan", s, {r("schoolid"), r("planid")});
     }},
    {IncomingUnitList, "外来训练单位记录",
     [](const RecordValue &r, const RecordListState &s) {
         return call("APP_School_Delete_TrainingPlan", s, {r("schoolid"), r("planid")});
     }},
    {GameLineupList, "大赛备战记录",
     [](const RecordValue &r, const RecordListState &s) -> Steps {
         const auto resultId = integer(r("resultid"));
         if (!resultId)
             return std::nullopt;
         return QList<RecordStep>{
             sql(QStringLiteral("delete from IRS_GameResult_Athlete where OrgID=%1 and ResultID=%2")
                     .arg(sqlText(s.orgId), *resultId))};
     }},
    {NationalTrainingList, "集训记录",
     [](const RecordValue &r, const RecordListState &s) {
         return call("APP_School_Delete_Training", s, {r("schoolid"), r("trainingid")});
     }},
};

const CodeSpec *specOf(int code) {
    for (const CodeSpec &c : kCodes)
        if (c.code == code)
            return &c;
    return nullptr;
}

bool knownCode(int code) {
    return code == GameResultList || specOf(code);
}

bool gateOpen(int code, const RecordListState &s) {
    const bool noAthleteNeeded = code == OutsideTrainingList || code == OutsideGameList ||
                                 code == IncomingUnitList || code == NationalTrainingList;
    return (s.pageAccess != 4 || code == MedicalList) &&
           (s.pageCode == 31 || !s.athleteId.isEmpty() || noAthleteNeeded) &&
           (code != NationalTrainingList || !s.trainingAthleteId.isEmpty());
}

RecordStep setResultType(const QString &resultId, int type, const RecordListState &s) {
    return sql(QStringLiteral("update IRS_GameResult_Athlete set Type=%1 where OrgID=%2 and "
                              "ResultID=%3")
                   .arg(type)
                   .arg(sqlText(s.orgId), resultId));
}

RecordPlan planGameResult(const RecordValue &row, const RecordListState &s) {
    RecordPlan plan;
    const auto type = integer(row(QStringLiteral("resulttype")));
    const auto resultId = integer(row(QStringLiteral("resultid")));
    if (!type || !resultId)
        return plan;
    if (s.linkMode) {
        if (*type != QLatin1String("1") && *type != QLatin1String("2"))
            return plan;
        const bool link = *type == QLatin1String("1");
        plan.act = true;
        plan.reload = false;
        plan.steps << setResultType(*resultId, link ? 2 : 1, s);
        plan.newResultType = link ? QStringLiteral("2") : QStringLiteral("1");
        plan.newButtonText = link ? QStringLiteral("解除") : QStringLiteral("关联");
        return plan;
    }
    plan.act = true;
    if (*type == QLatin1String("1")) {
        plan.refusal = QStringLiteral("外部成绩记录不能删除！");
        return plan;
    }
    if (*type == QLatin1String("2")) {
        plan.steps << setResultType(*resultId, 1, s); // the link is undone, no question
        return plan;
    }
    plan.question = question("成绩记录");
    const QString school = sqlText(row(QStringLiteral("schoolid")));
    if (s.schoolOnly) {
        for (const char *table : {"IRS_GameResult_Athlete", "IRS_GameResult_Athlete_Coach"})
            plan.steps << sql(QStringLiteral("delete from %1 where OrgID=%2 and ResultID=%3")
                                  .arg(QString::fromLatin1(table), sqlText(s.orgId), *resultId));
    } else {
        plan.steps << sql(QStringLiteral("delete from school..Result_Game where SchoolID=%1 and "
                                         "ID=%2")
                              .arg(school, *resultId))
                   << sql(QStringLiteral("delete from school..Result_Game_Master where "
                                         "schoolid=%1 and id=%2")
                              .arg(school, *resultId));
    }
    return plan;
}

} // namespace

int trainingPlanListCode(int planKind) {
    switch (planKind) {
    case 1:
        return OutsideTrainingList;
    case 2:
        return OutsideGameList;
    case 3:
        return IncomingUnitList;
    default:
        return NoRecordList;
    }
}

bool mayDeleteMedical(const RecordListState &s, bool forMenu) {
    const bool school = s.userFlag == 30 && (s.userPower == 1 || s.userPower >= 9);
    return school || (s.userPower >= 99 && (forMenu || s.pageAccess == 3));
}

bool recordMenuOpens(int code, const RecordListState &state) {
    if (code == MedicalList)
        return mayDeleteMedical(state, true);
    return knownCode(code) && state.pageAccess == 3;
}

RecordGate recordGate(int code, const RecordListState &state) {
    RecordGate gate;
    gate.open = knownCode(code) && gateOpen(code, state);
    if (gate.open && code == MedicalList && !mayDeleteMedical(state, false))
        gate.refusal = QStringLiteral("没有删除权限！");
    return gate;
}

RecordPlan planRecordChange(int code, const RecordValue &row, const RecordListState &state) {
    RecordPlan plan;
    const RecordGate gate = recordGate(code, state);
    if (!gate.open)
        return plan;
    plan.act = true;
    plan.refusal = gate.refusal;
    if (!plan.refusal.isEmpty())
        return plan;
    plan.act = false;
    if (code == GameResultList)
        return planGameResult(row, state);
    const CodeSpec *spec = specOf(code);
    const Steps steps = spec->steps(row, state);
    if (!steps) {
        plan.act = true;
        plan.refusal = QStringLiteral("该记录的关键字段不完整或含有无效字符，无法删除！");
        return plan;
    }
    plan.act = true;
    plan.question = question(spec->what);
    plan.steps = *steps;
    return plan;
}

const QList<SchoolMenuItem> &schoolMenuItems() {
    static const QList<SchoolMenuItem> items = {
        {"mInfo_ResultTest", "身体机能素质测试成绩管理"},
        {"mInfo_ResultLevel", "大纲考核成绩管理"},
        {"mInfo_ResultCulture", "文化课成绩管理"},
        {"mInfo_ResultGame", "参赛成绩管理"},
        {"mInfo_AthleteLevel", "运动等级评定记录"},
        {"mRequest_AthleteLevel", "运动等级申报登记"},
        {"mInfo_AthleteResume", "运动员从训简历"},
        {"mInfo_AthleteFamily", "运动员家长信息"},
        {"mInfo_AthleteMedical", "运动员医疗档案管理"},
        {"mAthleteFitness_School", "年度赛事体能测试成绩管理"},
    };
    return items;
}

QStringList enabledSchoolMenuItems(int userKind, int userPower) {
    if (userKind == 30 && (userPower == 4 || userPower == 5))
        return {QStringLiteral("mInfo_ResultCulture")};
    if (userKind == 30 && userPower == 0)
        return {QStringLiteral("mInfo_ResultTest"), QStringLiteral("mAthleteFitness_School")};
    if (userKind == 30 && userPower == 1)
        return {QStringLiteral("mInfo_AthleteMedical")};
    if (userKind != 30 && userKind != 23)
        return {};
    QStringList all;
    for (const SchoolMenuItem &item : schoolMenuItems())
        all << QString::fromLatin1(item.name);
    return all;
}

QStringList sportsSchoolHiddenItems() {
    return {QStringLiteral("mInfo_ResultTest"), QStringLiteral("mInfo_ResultLevel"),
            QStringLiteral("mInfo_ResultCulture"), QStringLiteral("mInfo_AthleteLevel"),
            QStringLiteral("mAthleteFitness_School")};
}

} // namespace athleteform
