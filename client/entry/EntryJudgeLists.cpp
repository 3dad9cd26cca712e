/*
 * Builds the SQL texts of the judge lists and the tables that describe how each list is shown.
 * Lists of judges with an entry combine `entryColumns` and `baseJoins`, while judges without one
 * come from `judgesWithoutEntry`, and the register list is the union of both kinds. The status
 * text of an entry is made inside the SQL from ordered label rules, so the rows arrive with their
 * wording ready. The fragments depend on fixed aliases: a for the entry, b for its staff record, c
 * for the duty, f for the judge's sport registration, and s for staff read without an entry.
 * Column names in the queries must agree with one of the two sets in `judgeListFields`.
 */
#include "EntryJudgeLists.h"

#include "shared/SqlText.h"

namespace entrypage {

// The first matching rule wins, so order matters where the rules test different columns. With
// ApproveStatus = 9 and Status = 6, the recommendation and register rules give the confirmed
// wording because that rule stands first. The assignment rules all test Status with different
// values, so their order has no effect.
const QList<JudgeLabelRule> &judgeLabelRules(JudgeLabels labels) {
    static const QList<JudgeLabelRule> recommendation = {{"ApproveStatus", 9, u"已确认指派", true},
                                                         {"Status", 2, u"报名待指派"},
                                                         {"Status", 4, u"单位推荐待指派"},
                                                         {"Status", 5, u"协会推荐待指派"},
                                                         {"Status", 6, u"指派", true, u"，待确认"}};
    static const QList<JudgeLabelRule> assignment = {{"Status", 2, u"报名待指派"},
                                                     {"Status", 4, u"推荐待指派"},
                                                     {"Status", 6, u"指派", true, u"，待确认"},
                                                     {"Status", 9, u"已确认指派", true}};
    static const QList<JudgeLabelRule> reg = {{"ApproveStatus", 9, u"已确认指派", true},
                                              {"Status", 2, u"报名待指派"},
                                              {"Status", 4, u"推荐待指派"},
                                              {"Status", 6, u"指派", true, u"，待确认"}};
    switch (labels) {
    case JudgeLabels::Recommendation:
        return recommendation;
    case JudgeLabels::Assignment:
        return assignment;
    // `Register` leaves the switch for the return below, so every path returns a list.
    case JudgeLabels::Register:
        break;
    }
    return reg;
}

// Turns the rules into one case expression over the aliases a and c; an entry that no rule matches
// is labelled "其他".
QString judgeTypeSql(JudgeLabels labels) {
    QString sql = QStringLiteral("case");
    for (const JudgeLabelRule &rule : judgeLabelRules(labels)) {
        const QString label = sqlText(QString::fromUtf16(rule.label));
        // The rule's label is only the fallback for a missing duty name when `dutyName` is set;
        // otherwise it is the text itself. The tail follows in either case: Status 6 with the duty
        // "主裁判" gives "主裁判，待确认", and without a duty name "指派，待确认".
        QString value = rule.dutyName ? QStringLiteral("isnull(c.DutyName, %1)").arg(label) : label;
        // The tail is dereferenced without a null test, so every rule must have one that points to
        // text; empty text means no tail.
        if (*rule.tail)
            value += QStringLiteral(" + ") + sqlText(QString::fromUtf16(rule.tail));
        sql += QStringLiteral(" when a.%1 = %2 then %3")
                   .arg(QLatin1String(rule.column))
                   .arg(rule.value)
                   .arg(value);
    }
    return sql + QStringLiteral(" else '其他' end as Type");
}

// Accepts the letter in either case as well as the Chinese word. Every other value, null included,
// takes the else branch.
QString gender1Sql(const QString &column) {
    return QStringLiteral(
               "case when upper(%1) in ('F', '女') then '女子' else '男子' end as Gender1")
        .arg(column);
}

namespace {

// Goes into the SQL as it stands, parentheses included, and is shared by the recommended,
// registered and source-game lists, so a change here alters all three.
const QString StatusesOfEntries = QStringLiteral("(2, 4, 5, 6, 9)");

// The registration f is joined on staff and on the sport of the entry, so a judge registered for
// several sports gets the class of the sport he is entered for. These are left joins, but the
// callers' condition on b.StaffType drops entries without a staff record.
QString baseJoins() {
    return QStringLiteral(
        " from Entry_Game_Judge a"
        " left join Info_Staff b on a.OrgID = b.OrgID and a.StaffID = b.StaffID"
        " left join Info_Judge_Duty c on a.OrgID = c.OrgID and a.SportEnroll = c.SportEnroll"
        " and a.DutyID = c.DutyID"
        " left join Info_Judge_Sports f on a.OrgID = f.OrgID and a.StaffID = f.StaffID"
        " and a.SportEnroll = f.Sport");
}

// The columns of the recommended judges; `sport` is the column shown as the judge's sport.
QString entryColumns(const QString &sport, JudgeLabels labels) {
    // Selects every entry column and adds the staff values under the names of the first set in
    // `judgeListFields`, such as StaffHeight and telephone. Renaming one here leaves that list
    // column without its source.
    return QStringLiteral("select a.*, b.Unit as DelegationName, %1 as Sport, b.Height as "
                          "StaffHeight, b.Weight as StaffWeight, b.ShirtSize, b.PantsSize, "
                          "b.ShoeSize, b.Department, f.JudgeClass, b.Name, b.IDCard as "
                          "StaffIDCardNo, b.Mobile as telephone, %2, %3")
        .arg(sport, gender1Sql(QStringLiteral("b.Gender")), judgeTypeSql(labels));
}

// No unit means no limit, whereas a unit that is set but empty still filters for an empty unit.
// The caller names the column because the staff alias is s in one kind of query and b in the
// other.
QString unitFilter(const JudgeListQuery &q, const QString &column) {
    return q.unit ? QStringLiteral(" and %1 = %2").arg(column, sqlText(*q.unit)) : QString();
}

// Takes entries of any status, so a judge whose entry is outside `StatusesOfEntries` still counts
// as having one.
QString entriesOfGame(const JudgeListQuery &q) {
    return QStringLiteral("(select distinct StaffID from Entry_Game_Judge where OrgID = %1 and "
                          "JudgeGameID = %2)")
        .arg(sqlText(q.orgId))
        .arg(q.judgeGameId);
}

// The judges of the sport without an entry in the judge game, staff as `s`.
QString judgesWithoutEntry(const JudgeListQuery &q, const QString &columns) {
    // The sport stands in the join condition for f, not only in the where clause. A judge whose
    // staff record names the sport but who has no registration for it therefore stays in the list,
    // with null Sport and JudgeClass. Putting the f.Sport test into the where clause would drop
    // him.
    return QStringLiteral("select %1 from Info_Staff s left join Info_Judge_Sports f on s.OrgID "
                          "= f.OrgID and s.StaffID = f.StaffID and f.Sport = %2 where s.OrgID = "
                          "%3 and s.StaffType = 27 and s.StaffID not in %4 and s.Sport = %2%5")
        .arg(columns, sqlText(q.sportEnroll), sqlText(q.orgId), entriesOfGame(q),
             unitFilter(q, QStringLiteral("s.Unit")));
}

// Both halves of the union in `registeredJudgesSql` use this one list, which keeps their columns
// in the same order.
QString staffColumns(const QString &alias) {
    return QStringLiteral("%1.Unit, %1.Name, %1.IDCard, %1.Height, %1.Weight, %1.Mobile, "
                          "%1.ShirtSize, %1.PantsSize, %1.ShoeSize, %1.Department")
        .arg(alias);
}

} // namespace

// Shows the sport of the registration, which is null for a judge not registered for the sport of
// his entry. Limits come from the judge game and the unit; `sportEnroll` is not used.
QString recommendedJudgesSql(const JudgeListQuery &q) {
    return entryColumns(QStringLiteral("f.Sport"), JudgeLabels::Recommendation) + baseJoins() +
           QStringLiteral(" where a.OrgID = %1 and a.Status in %2 and a.JudgeGameID = %3 and "
                          "b.StaffType = 27%4 order by f.Sport, b.Unit, b.Name")
               .arg(sqlText(q.orgId), StatusesOfEntries)
               .arg(q.judgeGameId)
               .arg(unitFilter(q, QStringLiteral("b.Unit")));
}

// Shows and sorts by the sport of the staff record, not that of the registration. The parentheses
// around the two status tests are needed, as `and` binds tighter than `or` and the other
// conditions would otherwise apply to one side only.
QString approvedJudgesSql(const JudgeListQuery &q) {
    return entryColumns(QStringLiteral("b.Sport"), JudgeLabels::Assignment) + baseJoins() +
           QStringLiteral(" where a.OrgID = %1 and (a.Status = 6 or a.ApproveStatus = 9) and "
                          "a.JudgeGameID = %2 and b.StaffType = 27%3 order by b.Sport, b.Unit, "
                          "b.Name")
               .arg(sqlText(q.orgId))
               .arg(q.judgeGameId)
               .arg(unitFilter(q, QStringLiteral("b.Unit")));
}

// These judges have no entry to take a label from, so Type is a constant. The columns carry the
// plain staff names, such as Unit and Mobile, of the second set in `judgeListFields`.
QString judgesNotRecommendedSql(const JudgeListQuery &q) {
    return judgesWithoutEntry(q, QStringLiteral("f.Sport, %1, f.JudgeClass, '未推荐' as Type, %2")
                                     .arg(staffColumns(QStringLiteral("s")),
                                          gender1Sql(QStringLiteral("s.Gender")))) +
           QStringLiteral(" order by f.Sport, s.Unit, s.Name");
}

// A union pairs columns by position, so both selects must keep the sequence Type, Sport, staff
// columns, JudgeClass, Gender1. A judge cannot come from both halves, because any entry in the
// judge game removes him from the first. The sport limits only that first half; the second is
// bounded by the judge game.
QString registeredJudgesSql(const JudgeListQuery &q) {
    const QString withoutEntry = judgesWithoutEntry(
        q, QStringLiteral("'未推荐' as Type, f.Sport, %1, f.JudgeClass, %2")
               .arg(staffColumns(QStringLiteral("s")), gender1Sql(QStringLiteral("s.Gender"))));
    const QString entries =
        QStringLiteral("select %1, f.Sport, %2, f.JudgeClass, %3")
            .arg(judgeTypeSql(JudgeLabels::Register), staffColumns(QStringLiteral("b")),
                 gender1Sql(QStringLiteral("b.Gender"))) +
        baseJoins() +
        QStringLiteral(" where a.OrgID = %1 and a.Status in %2 and a.JudgeGameID = %3 and "
                       "b.StaffType = 27%4")
            .arg(sqlText(q.orgId), StatusesOfEntries)
            .arg(q.judgeGameId)
            .arg(unitFilter(q, QStringLiteral("b.Unit")));
    // The outer select lets the order apply to the union as a whole. Both texts are put in by a
    // single `arg` call, so a percent sign with a digit in the first is not taken for a place
    // marker.
    return QStringLiteral("select * from (%1 union %2) r order by r.Sport, r.Unit, r.Name")
        .arg(withoutEntry, entries);
}

// Extends the recommended list to every judge game made from one source game. The unit of the
// query is not applied here.
QString sourceGameJudgesSql(const JudgeListQuery &q, int fromGameId,
                            const std::optional<QString> &sportsOfStaff) {
    QString sql = entryColumns(QStringLiteral("f.Sport"), JudgeLabels::Recommendation) +
                  baseJoins() +
                  QStringLiteral(" left join Info_Games_Judge h on a.OrgID = h.OrgID and "
                                 "a.JudgeGameID = h.JudgeGameID where a.OrgID = %1 and a.Status "
                                 "in %2")
                      .arg(sqlText(q.orgId), StatusesOfEntries);
    // A source game of 12 gives "h.FromGameID = 12" and so covers all its judge games; 0 or less
    // falls back to the query's own judge game.
    sql += fromGameId >= 1 ? QStringLiteral(" and h.FromGameID = %1").arg(fromGameId)
                           : QStringLiteral(" and a.JudgeGameID = %1").arg(q.judgeGameId);
    sql += QStringLiteral(" and b.StaffType = 27");
    // Limits the list to the sports assigned to this staff member. If he has none besides "全部项目",
    // the inner select is empty and no judge is left, so this argument should be given only when
    // `staffSportCountSql` counts more than 0.
    if (sportsOfStaff)
        sql += QStringLiteral(" and h.SportEnroll in (select distinct SportName from "
                              "Info_Staff_Sports where OrgID = %1 and StaffID = %2 and SportName "
                              "<> '全部项目')")
                   .arg(sqlText(q.orgId), sqlText(*sportsOfStaff));
    return sql + QStringLiteral(" order by f.Sport, b.Unit, b.Name");
}

// The FromGameID selected here is the value that `sourceGameJudgesSql` matches on.
QString judgeGameSql(const QString &orgId, int judgeGameId) {
    return QStringLiteral("select OrgID, JudgeGameID, FromGameID from Info_Games_Judge where "
                          "OrgID = %1 and JudgeGameID = %2")
        .arg(sqlText(orgId))
        .arg(judgeGameId);
}

QString sourceGameSql(const QString &orgId, int gameId) {
    return QStringLiteral("select OrgID, GameID, GameName from Info_Games where OrgID = %1 and "
                          "GameID = %2")
        .arg(sqlText(orgId))
        .arg(gameId);
}

// Uses the same condition as the inner select in `sourceGameJudgesSql`; the two must stay alike
// for the count to tell whether that narrowing leaves anything.
QString staffSportCountSql(const QString &orgId, const QString &staffId) {
    return QStringLiteral("select count(*) as Counts from Info_Staff_Sports where OrgID = %1 and "
                          "StaffID = %2 and SportName <> '全部项目'")
        .arg(sqlText(orgId), sqlText(staffId));
}

const QList<JudgeListSpec> &judgeListSpecs() {
    using N = JudgeListNeed;
    using S = JudgeSubtitle;
    // The last entry has no query function, because `sourceGameJudgesSql` takes more arguments
    // than the others. Code that goes through the list must test the pointer before calling it.
    static const QList<JudgeListSpec> specs = {
        {"mListJudges", N::JudgeGame, u"推荐裁判名单", S::UnitOrSport, true, true, false, 32,
         recommendedJudgesSql},
        {"mListJudges_None", N::Sport, u"未推荐裁判员名单", S::UnitOrSport, false, false, false, 40,
         judgesNotRecommendedSql},
        {"mListJudges_Approved", N::Sport, u"裁判指派名单", S::UnitOrSport, true, false, false, 40,
         approvedJudgesSql},
        {"mListJudges_Reg", N::Sport, u"注册裁判员名单", S::UnitOrSport, false, false, false, 40,
         registeredJudgesSql},
        {"mListJudgesPublic", N::Sport, u"推荐裁判公示名单", S::Sport, true, true, false, 32,
         recommendedJudgesSql},
        {"mListJudgesPublic_Game", N::JudgeGame, u"推荐裁判公示名单", S::SourceGame, true, true,
         true, 32, nullptr},
    };
    return specs;
}

// The two sets hold the same 14 columns in the same order under different names. Queries built on
// `entryColumns` give the first set, those built on `staffColumns` alone the second, and the wrong
// flag would ask for columns such as StaffHeight that the query does not have.
QString judgeListFields(bool fieldsA) {
    return fieldsA ? QStringLiteral("Sport;DelegationName;Type;Name;Gender1;StaffIDCardNo;"
                                    "JudgeClass;StaffHeight;StaffWeight;telephone;ShirtSize;"
                                    "PantsSize;ShoeSize;Department")
                   : QStringLiteral("Sport;Unit;Type;Name;Gender1;IDCard;JudgeClass;Height;"
                                    "Weight;Mobile;ShirtSize;PantsSize;ShoeSize;Department");
}

// One set of captions serves both field sets, so a column must be moved or added in all of them
// and in both column specs.
QString judgeListCaptions() {
    return QStringLiteral("项目;单位;类别;姓名;性别;身份证号;裁判等级;身高;体重;电话;上衣尺码;"
                          "裤子尺码;鞋子尺码;工作单位");
}

// The two specs differ only in the third entry, the Type column, which is 100 or 80.
QString judgeListColumnSpec(bool spec100) {
    return spec100 ? QStringLiteral("60C;60C;100C;60C;40C;120C;80C;40C;40C;80C;60C;60C;60C;120L")
                   : QStringLiteral("60C;60C;80C;60C;40C;120C;80C;40C;40C;80C;60C;60C;60C;120L");
}

} // namespace entrypage
