/*
 * Builds the SQL texts of the entry lists, with the item name, title words, fields, captions and
 * column specs of each list, and the request body for a server-made report. Nothing is run here:
 * the functions only return text or constant tables. Most queries are a select list followed by
 * `joins`, which ends inside an open where clause, so each later narrowing starts with " and " and
 * the grouping or order comes last. The fragments rely on the aliases that `joins` sets: a for the
 * entry, b for the event entry, e for the delegation, f for the group, h for the registration
 * record and j for the sport. The payment query has its own joins, and every column alias must
 * match a name in the fields of its list.
 */
#include "EntryExports.h"

#include "shared/SqlText.h"

namespace entrypage {

// Rules of one group must stand together, because `name1Sql` starts a new case whenever the group
// number changes from one rule to the next. The order inside a group is its priority: with
// IsNonQuota = 2 and IsFetchin = 1, only "※" is given.
const QList<NameMarkRule> &nameMarkRules() {
    static const QList<NameMarkRule> rules = {
        {1, "a.IsFirstClass = 1", u"☆"},   {1, "a.IsFirstClass = 2", u"★"},
        {1, "a.IsFirstClass = 3", u"◎"},   {2, "a.IsNonLocal = 1", u"*"},
        {3, "a.IsNonQuota = 2", u"※"},     {3, "a.IsNonQuota = 6", u"□"},
        {3, "a.IsFetchin <> 0", u"Θ"},     {4, "h.ScoreType = 2", u"#"},
        {4, "h.ScoreType in (5, 7)", u"&"}};
    return rules;
}

// Adds one case expression per group to the name, so marks of different groups add up while those
// of one group exclude each other. An athlete with IsFirstClass = 1 and IsNonLocal = 1 gets his
// name followed by "☆*". The text needs the aliases a and h.
QString name1Sql() {
    QString sql = QStringLiteral("a.Name");
    int group = 0;
    for (const NameMarkRule &rule : nameMarkRules()) {
        if (rule.group != group) {
            // The start value 0 belongs to no rule, so the first group has no earlier case to
            // close. The last group is closed by the return line.
            if (group)
                sql += QStringLiteral(" else '' end");
            sql += QStringLiteral(" + case");
            group = rule.group;
        }
        sql += QStringLiteral(" when %1 then %2")
                   .arg(QLatin1String(rule.condition), sqlText(QString::fromUtf16(rule.mark)));
    }
    return sql + QStringLiteral(" else '' end as Name1");
}

// A gender that is neither 'M' nor 'F', null included, counts as mixed. The `isnull` keeps the
// gender word when the group has no name, since adding null would make the whole text null. 'M'
// with "甲组" gives "男子甲组".
QString groupName1Sql() {
    return QStringLiteral("case f.gender when 'M' then '男子' when 'F' then '女子' else '混合' end "
                          "+ isnull(f.GroupName, '') as GroupName1");
}

// Joins shirt number, position, side, handle type, hitting order and goalkeeper mark into one
// text. A shirt number 7 gives "号码:7", and an empty one gives a single blank in its place.
QString remarkSql() {
    // Each column is cast before `isnull`, so a numeric column can take the empty text as its
    // substitute. Without the substitute, one null column would turn the whole remark into null.
    const auto trimmed = [](const char *column) {
        return QStringLiteral("rtrim(isnull(cast(a.%1 as varchar(50)), ''))")
            .arg(QLatin1String(column));
    };
    return QStringLiteral("case when %1 <> '' then '号码:' + %1 else ' ' end + %2 + %3 + %4 + "
                          "case when %5 <> '' then '击球顺序:' + %5 else ' ' end + case when "
                          "a.IsGoalKeeper = 0 then ' ' else '(守门员)' end as Remark")
        .arg(trimmed("ShirtNo"), trimmed("Position"), trimmed("LeftRight"), trimmed("HandleType"),
             trimmed("HitNo"));
}

namespace {

// Fields, captions and specs are parallel lists matched by position, 13 entries each here. A
// column added to or taken from one must change in the other two at the same place.
const QString ListFields = QStringLiteral(
    "DelegationName;SportName;GroupName1;Name1;Gender;SchoolGrade;Bone;EnrollID;IDCardNo;Height;"
    "Weight;IsNonLocal;Remark");
const QString ListCaptions = QStringLiteral("单位;项目;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;"
                                            "身份证号;身高;体重;外地\r户籍;备注");
const QString ListSpecs =
    QStringLiteral("60QKC;60QKC;80QKC;60C;40C;80C;60C;80C;120C;40C;40C;40BC;80C");

// The test tables follow the test mode only where a list honours it.
QString joins(const ExportScope &scope, bool honoursTestMode) {
    // Both conditions are needed: a list that passes false reads the ordinary tables even when the
    // scope is in test mode.
    const bool test = honoursTestMode && scope.testMode == 1;
    const QString suffix = test ? QStringLiteral("_test") : QString();
    // The query starts from the event entries, so an athlete with three events comes three times
    // unless the caller uses distinct or grouping. The where clause on a drops event entries
    // without an athlete record, while a missing delegation, group, sport or registration only
    // leaves nulls. Only the two entry tables take the suffix.
    return QStringLiteral(
               " from Entry_Game_Event_Athletes%1 b left join Entry_Game_AthleteInfo%1 a on "
               "a.OrgID = b.OrgID and a.GameID = b.GameID and a.AthleteID = b.AthleteID and "
               "a.SportID = b.SportID left join Info_Game_Delegations e on a.OrgID = e.OrgID and "
               "a.GameID = e.GameID and a.DelegationID = e.DelegationID left join "
               "Info_Game_Sport_Groups f on a.OrgID = f.OrgID and a.GameID = f.GameID and "
               "a.SportID = f.SportID and a.GroupID = f.GroupID left join Info_Games g on "
               "a.OrgID = g.OrgID and a.GameID = g.GameID left join tbAthlete_Info h on a.OrgID = "
               "h.OrgID and a.AthleteID = h.fglid left join Info_Game_Sports j on a.OrgID = "
               "j.OrgID and a.GameID = j.GameID and a.SportID = j.SportID where a.OrgID = %2 and "
               "a.GameID = %3")
        .arg(suffix, sqlText(scope.orgId))
        .arg(scope.gameId);
}

// `paymentSql` and `unitSubtitle` test for 20 and 30 on their own, without 24, so a change to this
// set does not reach them.
bool unitBound(int userFlag) {
    return userFlag == 20 || userFlag == 24 || userFlag == 30;
}

// For a bound user an empty unit still narrows the list, to delegations whose DelegationEnroll is
// empty; it does not lift the limit. The condition on e also drops rows without a delegation.
QString unitNarrowing(const ExportScope &scope) {
    return unitBound(scope.userFlag)
               ? QStringLiteral(" and e.DelegationEnroll = ") + sqlText(scope.unit)
               : QString();
}

// Both forms yield a column called EnrollID, so the field lists stay the same for either kind of
// school.
QString enrollIdSql(bool traditionalSchool) {
    return traditionalSchool ? QStringLiteral("h.fZJZCH as EnrollID")
                             : QStringLiteral("a.EnrollID");
}

} // namespace

// The tables are picked by the enum's number, so their order must be that of `GameWideList`, and a
// new list needs its row at the same position. The returned reference stays valid, as the array is
// static.
const TableExport &gameWideListExport(GameWideList list) {
    static const TableExport exports[] = {
        {"mSheet_EntryList_Delegation", u"各项目报名运动员汇总清单", ListFields, ListCaptions,
         ListSpecs},
        {"mSheet_EntryList_Local", u"各项目报名运动员汇总清单（仅本地户籍）", ListFields,
         ListCaptions, ListSpecs},
        {"mSheet_EntryList_NonLocal", u"各项目报名运动员汇总清单（仅外地户籍）", ListFields,
         ListCaptions, ListSpecs},
        {"mSheet_EntryList_Double", u"各项目报名运动员汇总清单（双计分及协议计分）",
         "DelegationName;SportName;GroupName1;ScoreType;ScoreUnit;Name1;Gender;SchoolGrade;Bone;"
         "EnrollID;IDCardNo;IsNonLocal;Remark",
         QStringLiteral("单位;项目;参赛组别;计分类别;双计单位;姓名;性别;学籍年级;参赛年龄;注册号;"
                        "身份证号;外地\r户籍;备注"),
         "60KC;60QKC;80QKC;60C;40C;60C;40C;80C;60C;80C;120C;40BC;80C"},
        {"mSheet_EntryList_Exchange", u"各项目报名运动员汇总清单（仅已交流运动员）",
         "DelegationName;SportName;GroupName1;ScoreType;fJLJZSJ;ScoreUnit;Name1;Gender;"
         "SchoolGrade;Bone;EnrollID;IDCardNo;IsNonLocal;Remark",
         QStringLiteral("代表单位;项目;参赛组别;类别;截止时间;交流单位;姓名;性别;学籍年级;参赛年龄;"
                        "注册号;身份证号;外地\r户籍;备注"),
         "60KC;60QKC;80QKC;60C;60C;60C;60C;40C;80C;60C;80C;120C;40BC;80C"},
    };
    return exports[int(list)];
}

// `distinct` folds an athlete's several events into one row, while the selected sport and group
// keep his entries in different sports apart. SQL Server lets a distinct query be ordered only by
// selected columns, which is why ShowOrder, the plain Name and the identifiers are selected
// although no list shows them.
QString gameWideListSql(GameWideList list, const ExportScope &scope) {
    QString columns =
        QStringLiteral("select distinct a.AthleteID, a.SportID, a.GroupID, "
                       "a.DelegationID, a.Name, e.ShowOrder, e.DelegationName, "
                       "j.SportName, %1, %2, a.Gender, a.SchoolGrade, a.Bone, %3, "
                       "h.IDCardNo, a.Height, a.Weight, a.IsNonLocal, %4")
            .arg(groupName1Sql(), name1Sql(), enrollIdSql(scope.traditionalSchool), remarkSql());
    QString filter;
    switch (list) {
    case GameWideList::Delegation:
        break;
    case GameWideList::Local:
        filter = QStringLiteral(" and a.IsNonLocal = 0");
        break;
    case GameWideList::NonLocal:
        filter = QStringLiteral(" and a.IsNonLocal <> 0");
        break;
    case GameWideList::Double:
        // The automatic double score goes before the athlete's own score type, in the type and in
        // the unit. With AutoDoubleScore = 1 and ScoreType = 5 the row shows "自动双计" and fYDBDW;
        // with AutoDoubleScore = 0 it shows "交流协议" and fXYJFDW. The filter below admits exactly
        // the rows for which these cases name a type, so the two must change together.
        columns += QStringLiteral(
            ", case when e.AutoDoubleScore > 0 then '自动双计' when h.ScoreType = 2 then "
            "'示范基地' when h.ScoreType = 5 then '交流协议' when h.ScoreType = 7 then '联合培养' "
            "else '' end as ScoreType, case when e.AutoDoubleScore > 0 then h.fYDBDW when "
            "h.ScoreType in (2, 5, 7) then h.fXYJFDW else '' end as ScoreUnit");
        filter = QStringLiteral(" and (e.AutoDoubleScore > 0 or h.ScoreType in (2, 5, 7))");
        break;
    case GameWideList::Exchange:
        // ScoreUnit shows the other side of the exchange. If fYDBDW is A and FDBDW is B, an
        // athlete entered by A shows B, and one entered by B shows A.
        columns += QStringLiteral(
            ", h.fJLJZSJ, case when h.fSFJL > 0 and e.DelegationEnroll = h.fYDBDW then h.FDBDW "
            "when h.fSFJL > 0 then h.fYDBDW else '' end as ScoreUnit, case when h.fSFJL > 0 then "
            "'交流协议' else '' end as ScoreType");
        filter = QStringLiteral(" and h.fSFJL > 0");
        break;
    }
    QString unit = unitNarrowing(scope);
    // Replaces the usual narrowing for kind 20, so that his unit also sees athletes who are
    // entered by another delegation but have his unit in fYDBDW. Kinds 24 and 30 keep to their own
    // delegation.
    if (list == GameWideList::Exchange && scope.userFlag == 20)
        unit = QStringLiteral(" and (e.DelegationEnroll = %1 or h.fYDBDW = %1)")
                   .arg(sqlText(scope.unit));
    const QString order =
        scope.gameType == 48
            ? QStringLiteral(" order by e.ShowOrder, a.DelegationID, a.SchoolGrade, a.Name")
            : QStringLiteral(" order by e.ShowOrder, a.DelegationID, a.SportID, a.GroupID, "
                             "a.Gender, a.Name");
    // Only the Delegation list follows the test mode; the other four read the ordinary tables.
    return columns + joins(scope, list == GameWideList::Delegation) + filter + unit + order;
}

const TableExport &twoStationExport() {
    static const TableExport list{
        "mListSports2", u"系列赛参赛2站以上运动员汇总清单",
        "DelegationName;SportName;GroupName;Name;Gender;Bone;EnrollID;IDCardNo;Height;Weight;"
        "Counts",
        QStringLiteral("单位;项目;参赛组别;姓名;性别;参赛年龄;注册号;身份证号;身高;体重;站数"),
        "60QKC;60QKC;80QKC;60C;40C;60C;80C;120C;40C;40C;40C"};
    return list;
}

// Here each SportID is a station. Entries in S1, S1 and S2 give Counts = 2 and the athlete is
// listed, while three entries in S1 give 1 and he is left out. Grouping is by athlete alone, so
// every other column needs an aggregate, and each `min` is taken separately.
QString twoStationSql(const ExportScope &scope) {
    return QStringLiteral("select min(e.DelegationName) as DelegationName, min(j.SportEnroll) as "
                          "SportName, min(f.GroupName) as GroupName, min(a.Name) as Name, "
                          "min(a.Gender) as Gender, min(a.Bone) as Bone, min(a.EnrollID) as "
                          "EnrollID, min(a.IDCardNo) as IDCardNo, min(a.Height) as Height, "
                          "min(a.Weight) as Weight, count(distinct a.SportID) as Counts") +
           joins(scope, false) + unitNarrowing(scope) +
           QStringLiteral(" group by a.AthleteID having count(distinct a.SportID) >= 2 order by "
                          "min(e.DelegationName), min(a.Name)");
}

namespace {
// The position gives the column number: the first grade fills Counts_Grade1. The order must match
// the captions in `gradeCountExport`, and each text must equal the stored SchoolGrade.
const char16_t *const Grades[] = {u"小学一年级", u"小学二年级", u"小学三年级", u"小学四年级",
                                  u"小学五年级", u"小学六年级", u"初中一年级", u"初中二年级"};
} // namespace

const TableExport &gradeCountExport() {
    static const TableExport list{
        "mTotalGrade", u"报名运动员统计表",
        "DelegationName;Counts;Counts_Grade1;Counts_Grade2;Counts_Grade3;Counts_Grade4;"
        "Counts_Grade5;Counts_Grade6;Counts_Grade7;Counts_Grade8",
        QStringLiteral("单位;报名总人数;小学一年级;小学二年级;小学三年级;小学四年级;小学五年级;"
                       "小学六年级;初中一年级;初中二年级"),
        "80KC;80TC;80TC;80TC;80TC;80TC;80TC;80TC;80TC;80TC"};
    return list;
}

QString gradeCountSql(const ExportScope &scope) {
    // Every event entry counts, so an athlete with two entries counts twice.
    QString sql =
        QStringLiteral("select min(e.DelegationName) as DelegationName, count(*) as Counts");
    // The bound 8 goes with the length of `Grades` and the Counts_Grade fields. An entry with
    // another grade, or none, is in Counts but in no grade column, so the eight columns may add up
    // to less than the total.
    for (int i = 0; i < 8; ++i)
        sql += QStringLiteral(", sum(case when a.SchoolGrade = %1 then 1 else 0 end) as "
                              "Counts_Grade%2")
                   .arg(sqlText(QString::fromUtf16(Grades[i])))
                   .arg(i + 1);
    // Delegations with equal counts are ordered by DelegationID, which keeps the sequence stable.
    return sql + joins(scope, true) + unitNarrowing(scope) +
           QStringLiteral(" group by a.DelegationID order by Counts desc, a.DelegationID");
}

const TableExport &paymentExport() {
    static const TableExport list{
        "mListPayment", u"运动员报名清单",
        "PaymentID;WorkDate;Amount;Status;Name;DelegationEnroll;GroupName",
        QStringLiteral("订单号;支付日期;支付金额;支付结果;运动员;单位;参赛组别"),
        "90C;60C;40C;60C;60C;60C;40C"};
    return list;
}

// Starts from the payments, so one whose athlete record is gone still appears, without name, unit
// or group. A status other than 0, 3 and 4, null included, shows "异常状态". This is the one query
// here that uses the scope's sportId, and it does not look at the test mode.
QString paymentSql(const ExportScope &scope) {
    QString sql =
        QStringLiteral(
            "select p.WorkDate, p.PaymentID, p.Amount, a.Name, e.DelegationEnroll, f.GroupName, "
            "case p.Status when 0 then '结果待查' when 4 then '支付成功' when 3 then '支付失败' "
            "else '异常状态' end as Status from Entry_Game_Payments p left join "
            "Entry_Game_AthleteInfo a on p.OrgID = a.OrgID and p.GameID = a.GameID and "
            "p.AthleteID = a.AthleteID and p.SportID = a.SportID left join Info_Game_Sport_Groups "
            "f on a.OrgID = f.OrgID and a.GameID = f.GameID and a.SportID = f.SportID and "
            "a.GroupID = f.GroupID left join Info_Game_Delegations e on a.OrgID = e.OrgID and "
            "a.GameID = e.GameID and a.DelegationID = e.DelegationID where p.OrgID = %1 and "
            "p.GameID = %2 and p.SportID = %3")
            .arg(sqlText(scope.orgId))
            .arg(scope.gameId)
            .arg(sqlText(scope.sportId));
    // This condition on e removes payments without a matching delegation, which the left joins
    // would otherwise keep.
    if (scope.userFlag == 20 || scope.userFlag == 30)
        sql += QStringLiteral(" and e.DelegationEnroll = ") + sqlText(scope.unit);
    return sql + QStringLiteral(" order by p.PaymentID");
}

QString unitSubtitle(int userFlag, const QString &unit) {
    // The condition covers the whole sum: other kinds get a null QString, not the bare label.
    return userFlag == 20 || userFlag == 30 ? QStringLiteral("单位：") + unit : QString();
}

JsonValue createReportBody(int reportType, const QString &orgId, int gameId, const QString &sportId,
                           const QString &staffId, const QString &functionPass, int testMode) {
    // Numbers are written as decimal text, so game 12 is sent as "12" and every member is a
    // string. The document type and the returndoc flag are fixed for all callers.
    JsonValue body = JsonValue::object();
    body.add("reporttype", QString::number(reportType))
        .add("doctype", "2")
        .add("orgid", orgId)
        .add("gameid", QString::number(gameId))
        .add("sportid", sportId)
        .add("staffid", staffId)
        .add("functionpass", functionPass)
        .add("returndoc", "1")
        .add("testmode", QString::number(testMode));
    return body;
}

} // namespace entrypage
