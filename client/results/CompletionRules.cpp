/*
 * Builds the SQL text of the statistics and runs none of it. A completion report takes three
 * statements over one table name, in this order: CountSql creates and fills the table, ReportSql
 * joins the listed events to it, and DropSql removes it. kCounts feeds the first two, so the
 * columns one writes are those the other reads. TopEightSql needs no such table.
 */
#include "CompletionRules.h"

#include "shared/SqlText.h"

#include <QStringList>

namespace results::completion {

namespace {

// A count column: the published document types it counts (none: a count of its own) and what
// it shows when the event has none.
struct CountColumn {
    const char *name, *types, *none;
};
// CountSql writes the first three columns by hand, so a new entry without types needs its own
// expression there; otherwise ReportSql asks for a column the table lacks.
const CountColumn kCounts[] = {
    {"Counts_Arrange", nullptr, "缺"},
    {"Counts_Round", nullptr, "无"},
    {"Counts_Docs", nullptr, "未上传"},
    {"Counts_RankListData", "7,16", "缺"},
    {"Counts_RanKList", "25,35", "缺"},
    {"Counts_ResultList", "22,32", "缺"},
    {"Counts_ResultListData", "15", "0"},
    {"Counts_StartList", "21,31", "缺"},
    {"Counts_StartListData", "10", "0"},
    {"Counts_ResultList_Sum", "23,27,28,33,37,38", "0"},
    {"Counts_StartList_Sum", "26,36", "0"},
    {"Counts_Other", "8,17,18,24,34,36,39,40,41,42,43", "0"},
};

// One arg call substitutes all four values in a single pass, so a % inside an id is not taken for
// a placeholder.
QString keys(const QString &alias, const QString &orgId, int gameId, const QString &sportId) {
    return QStringLiteral("%1.OrgID=%2 and %1.GameID=%3 and %1.SportID=%4")
        .arg(alias, sqlText(orgId), QString::number(gameId), sqlText(sportId));
}

const char kListedEvents[] =
    " from Info_Game_Sport_Events a left outer join Info_Game_Sport_Groups g on g.OrgID=a.OrgID "
    "and g.GameID=a.GameID and g.SportID=a.SportID and g.GroupID=a.GroupID left outer join "
    "Info_Game_Sports h on h.OrgID=a.OrgID and h.GameID=a.GameID and h.SportID=a.SportID";
// Begins with "and", so a condition must precede it. An event without a group row drops out too,
// since its null GroupName compares as unknown.
const char kListed[] = " and a.OnlyEntryFlag=0 and rtrim(g.GroupName)<>''";

} // namespace

// Fields, Captions and Specs hold 13 entries each and match by position, so a new column goes to
// the same place in all three.
const char Fields[] =
    "EventTitle;Counts_Arrange;Counts_Round;Counts_Docs;Counts_RankListData;"
    "Counts_RanKList;Counts_ResultList;Counts_ResultListData;Counts_StartList;"
    "Counts_StartListData;Counts_ResultList_Sum;Counts_StartList_Sum;Counts_Other";
const char Captions[] = "项目;日程项数;日程轮次数\r(项);总上传项数\r(项);名次信息数\r(项);"
                        "名次公告数\r(项);成绩公告数\r(项);成绩信息数\r(项);秩序单数\r(项);"
                        "编排信息数\r(项);汇总成绩公\r告(项);汇总秩序单\r(项);其他报表\r(项)";
const char Specs[] = "180C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C;60C";

QString SportHeadingSql(const QString &orgId, int gameId, const QString &sportId) {
    return QStringLiteral("select b.OrgName,a.GameName,c.SportName from Info_Game_Sports c left "
                          "outer join (Info_Games a left outer join Info_Org b on "
                          "b.OrgID=a.OrgID) on a.OrgID=c.OrgID and a.GameID=c.GameID where "
                          "a.OrgID=%1 and a.GameID=%2 and c.SportID=%3")
        .arg(sqlText(orgId), QString::number(gameId), sqlText(sportId));
}

// "select into" creates the table, so its name must be free when this runs. The two schedule
// counts take documents in any status and use distinct, because several documents of one item
// repeat its Arrange_No. An event without documents gets no row here.
QString CountSql(const QString &table, const QString &orgId, int gameId, const QString &sportId) {
    QStringList columns = {QStringLiteral("a.SportID as Sportid"), QStringLiteral("a.EventID"),
                           QStringLiteral("count(distinct a.Arrange_No) as Counts_Arrange"),
                           QStringLiteral("count(distinct b.Round+b.MatchNo) as Counts_Round"),
                           QStringLiteral("sum(case when a.DocStatus=11 then 1 else 0 end) as "
                                          "Counts_Docs")};
    // For Counts_RankListData, a row of type 7 in status 11 adds 1, while the same row in status 1
    // adds 0.
    for (const CountColumn &c : kCounts)
        if (c.types)
            columns << QStringLiteral("sum(case when a.DocStatus=11 and a.DocType in (%1) then 1 "
                                      "else 0 end) as %2")
                           .arg(QLatin1String(c.types), QLatin1String(c.name));
    return QStringLiteral("select ") + columns.join(u',') + QStringLiteral(" into [") + table +
           QStringLiteral("] from IRS_Processing_Docs a left outer join IRS_Arrange_Event b on "
                          "b.OrgID=a.OrgID and b.GameID=a.GameID and b.SportID=a.SportID and "
                          "b.Arrange_No=a.Arrange_No left outer join Info_Game_Sports c on "
                          "c.OrgID=a.OrgID and c.GameID=a.GameID and c.SportID=a.SportID where ") +
           keys(QStringLiteral("a"), orgId, gameId, sportId) +
           QStringLiteral(" group by a.SportID,a.EventID");
}

// The events lead the joins, so one with no document keeps its row.
QString ReportSql(const QString &table, const QString &orgId, int gameId, const QString &sportId) {
    // A mixed event whose name already contains 混合 gets no gender word in EventTitle, so the word
    // does not appear twice.
    QStringList columns = {
        QStringLiteral("h.sportname"),
        QStringLiteral("a.EventID"),
        QStringLiteral("a.EventName"),
        QStringLiteral("a.GroupID"),
        QStringLiteral("g.GroupName"),
        QStringLiteral("g.Gender"),
        QStringLiteral("(case when upper(g.Gender)='M' then '男子' when upper(g.Gender)='F' then "
                       "'女子' when upper(g.Gender)='X' and a.EventName like '%混合%' then '' when "
                       "upper(g.Gender)='X' then '混合' else '' end)+g.GroupName+a.EventName as "
                       "EventTitle")};
    for (const CountColumn &c : kCounts) {
        const QString name = QLatin1String(c.name);
        QString none = QStringLiteral("'%1'").arg(QString::fromUtf8(c.none));
        // An all-around event keeps no rank-list data of its own.
        if (name == u"Counts_RankListData")
            none = QStringLiteral("(case when a.IsAllAround<>0 then '0' else '缺' end)");
        // The cast keeps both branches text; with a number in one of them, SQL Server would try to
        // convert a marker such as 缺 to a number and fail. A Counts_Docs of 3 shows as 3, and 0 or
        // a missing row as 未上传.
        columns << QStringLiteral("(case when isnull(b.%1,0)=0 then %2 else "
                                  "cast(b.%1 as varchar(20)) end) as %1")
                       .arg(name, none);
    }
    return QStringLiteral("select ") + columns.join(u',') + QLatin1String(kListedEvents) +
           QStringLiteral(" left outer join [") + table +
           QStringLiteral("] b on a.SportID=b.SportID and a.EventID=b.EventID where ") +
           keys(QStringLiteral("a"), orgId, gameId, sportId) + QLatin1String(kListed) +
           QStringLiteral(" order by a.SportID,g.GroupShowOrder,g.GroupID,a.EventID");
}

// Belongs after the rows of ReportSql are fetched; while the table exists, CountSql cannot create
// it again.
QString DropSql(const QString &table) {
    return QStringLiteral("drop table [") + table + u']';
}

// distinct folds the events to one row per sport. SportEnroll is selected because a distinct query
// can sort by selected columns only.
QString SportsSql(const QString &orgId, int gameId) {
    return QStringLiteral("select distinct h.SportEnroll,a.SportID") +
           QLatin1String(kListedEvents) +
           QStringLiteral(" where a.OrgID=%1 and a.GameID=%2")
               .arg(sqlText(orgId), QString::number(gameId)) +
           QLatin1String(kListed) + QStringLiteral(" order by h.SportEnroll,a.SportID");
}

const char TopEightFields[] = "DelegationName;Sport;Name;BoneAge;Goldens;Silvers;Brozens;Forths;"
                              "Others;StatusRemark;NationalFlag";
const char TopEightCaptions[] = "单位;项目;姓名;参赛年龄;金牌项次;银牌项次;铜牌项次;第4名项次;"
                                "5-8名项次;省局注册状态;全国注册状态";
const char TopEightSpecs[] = "48QKC;48QKC;48C;48C;48C;48C;48C;48C;48C;80C;80C";

// Gives one row per RegistrationID, which is why the other columns go through min or sum. The
// places are not filtered, so an athlete placed beyond 8 throughout still appears, with zeros in
// the five count columns.
QString TopEightSql(const QString &orgId, int gameId, const QString &sportId, const QString &unit,
                    const QString &validYear) {
    const auto places = [](const char *condition, const char *name) {
        return QStringLiteral("sum(case when %1 then 1 else 0 end) as %2")
            .arg(QLatin1String(condition), QLatin1String(name));
    };
    // The arg call belongs to the last literal alone; the place sums before it are finished text.
    // The national flag compares the first four characters of fdwfz with validYear: 2026-08
    // against 2025 passes, provided that fzjzch is neither blank nor 无.
    QString sql =
        QStringLiteral("select a.RegistrationID,min(h.fDBDW) as DelegationName,min(h.fCSXM) as "
                       "Sport,min(a.Name) as Name,min(h.fGL) as BoneAge,") +
        QStringList{places("b.Place=1", "Goldens"), places("b.Place=2", "Silvers"),
                    places("b.Place=3", "Brozens"), places("b.Place=4", "Forths"),
                    places("b.Place>=5 and b.Place<=8", "Others")}
            .join(u',') +
        QStringLiteral(
            ",min(case when Status=4 then '审核通过' when Status=3 then '审核未通过' "
            "else '未申报或未审' end) as StatusRemark,min(case when "
            "ltrim(rtrim(isnull(h.fzjzch,'')))<>'' and ltrim(rtrim(h.fzjzch))<>'无' and "
            "left(ltrim(rtrim(isnull(h.fdwfz,''))),4)>=%1 then '注册有效' else "
            "'未注册或过期' end) as NationalFlag from IRS_Result_RankList_Athlete a left "
            "outer join IRS_Result_RankList b on b.OrgID=a.OrgID and b.GameID=a.GameID "
            "and b.SportID=a.SportID and b.EventID=a.EventID and "
            "b.Arrange_No=a.Arrange_No and b.RankNo=a.RankNo left outer join "
            "tbAthlete_Info h on h.OrgID=a.OrgID and h.fGLID=a.RegistrationID where "
            "a.OrgID=%2 and a.GameID=%3")
            .arg(sqlText(validYear), sqlText(orgId), QString::number(gameId));
    if (!sportId.isEmpty())
        sql += QStringLiteral(" and a.SportID=") + sqlText(sportId);
    // These conditions also drop placings whose RegistrationID has no tbAthlete_Info row, although
    // the join is an outer one.
    sql += QStringLiteral(" and h.AthleteType in (11,12,13) and h.fTYPE in (0,1)");
    if (!unit.isEmpty())
        sql += QStringLiteral(" and h.fDBDW=") + sqlText(unit);
    return sql + QStringLiteral(" group by a.RegistrationID order by min(h.fDBDW),min(h.fCSXM),"
                                "min(a.Name)");
}

} // namespace results::completion
