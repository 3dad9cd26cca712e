/*
 * Writes the SQL selects, table layouts, titles and request bodies for team scores, county scores,
 * award points, upload statistics and medal details; it runs no query itself. A layout holds
 * parallel semicolon lists, so a column is added or removed at the same position in each. The
 * details selects are unions of parts: parts() makes one per source type with the same columns in
 * the same order, and partSql() turns a part and a filter into a select. Each part's source table
 * goes by the alias a, which the shared filters and joins count on.
 */
#include "TeamScoreRules.h"

#include "shared/SqlText.h"

#include <QStringList>

#include <array>

namespace results::teamscore {

// OrgID and GameID are part of each join, and keys adds further columns that have the same name on
// both sides. With "DelegationID" for alias d and outer a the text ends in " and
// d.DelegationID=a.DelegationID". The key list is split at commas without trimming, so it is
// written without spaces. The result starts with a space and can be appended as it is.
QString LeftJoin(const char *table, const char *alias, const char *keys, const char *outer) {
    QString join =
        QStringLiteral(" left outer join %1 %2 on %2.OrgID=%3.OrgID and %2.GameID=%3.GameID")
            .arg(QLatin1String(table), QLatin1String(alias), QLatin1String(outer));
    for (const QString &key : QString::fromLatin1(keys).split(u',', Qt::SkipEmptyParts))
        join +=
            QStringLiteral(" and %1.%2=%3.%2").arg(QLatin1String(alias), key, QLatin1String(outer));
    return join;
}

namespace {

// Medal and place columns are counts: they name no decimals, so a count prints as the server
// gives it and its total in the general form ("2", not "2.000"); the points keep theirs.
const Layout kGame = {
    "ShortName;Golden;Silver;Bronze;Forth;Fifth;Sixth;Seventh;Eighth;TotalMedals;RankScore;"
    "OtherScores;RecordScore;AwardScoreSport;AwardScore;TotalScore;Place_Score;Place_Golden",
    "代表团;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;奖牌\r总数;名次分;双计分;破纪录分;"
    "参赛分;大赛分;总积分;总分排名;金牌排名",
    "60GC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;50HTC3;40HTC3;40HTC1;40HTC1;40TC1;"
    "50HTC3;40C;40C",
    "a.DelegationID=%DelegationID%;#a.MedalType=1&U1 ;#a.MedalType=2&U1 ;#a.MedalType=3&U1 ;"
    "#a.Place=4&U1;#a.Place=5&U1;#a.Place=6&U1;#a.Place=7&U1;#a.Place=8&U1;#a.Place<=3&U1;"
    "#a.Place<=12&U1;#1=1&U2-U5;#1=1&U6-U6;#1=1&U7-U7;;#1=1"};

// By position, the fourth text leaves AwardScore an empty slot, gives TotalScore the last entry
// and stops there, so the two place columns have none. Dropping the empty slot would move the last
// entry to AwardScore.
const Layout kSport = {
    "ShortName;Golden;Silver;Bronze;Forth;Fifth;Sixth;Seventh;Eighth;TotalMedals;AwardScore;"
    "TotalScore;Place_Score;Place_Golden",
    "代表团;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;奖牌\r总数;参赛分;总积分;总分排名;"
    "金牌排名",
    "60GC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40TC1;60HTC3;40C;40C",
    "a.DelegationID=%DelegationID%;#a.MedalType=1&U1 ;#a.MedalType=2&U1 ;#a.MedalType=3&U1 ;"
    "#a.Place=4&U1;#a.Place=5&U1;#a.Place=6&U1;#a.Place=7&U1;#a.Place=8&U1;#a.Place<=3&U1;;#1=1"};

// The three medal columns are matched by Place 1 to 3 here, where the game and sport tables match
// them by MedalType.
const Layout kPlaces = {
    "ShortName;Golden;Silver;Bronze;Forth;Fifth;Sixth;Seventh;Eighth;TotalMedals;TotalScore;"
    "Place_Score;SchoolScore;MergedScore;Place_Merged",
    "代表团;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;奖牌\r总数;竞技组总分;竞技组排名;"
    "学校组总分;合并总分;合并排名",
    "60GC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC2;40C;40HTC2;40HTC2;40C",
    "a.DelegationID=%DelegationID%;#a.Place=1&U1 ;#a.Place=2&U1 ;#a.Place=3&U1 ;#a.Place=4&U1;"
    "#a.Place=5&U1;#a.Place=6&U1;#a.Place=7&U1;#a.Place=8&U1;#a.Place<=3&U1;#1=1&U7"};

// The field names are aliases from kColumns, so renaming a column means changing both lists.
const Layout kDetails = {
    "M_EventName;GroupName;Gender;EventName;GameDate;Place;MedalType;Medals;Score;RecordScore;"
    "AgreementScore;MedalsAdd;ScoreAdd;RecordType;DelegationName;names",
    "大项;年龄组;性别;小项;比赛日期;获得\r名次;获得\r奖牌;奖牌数;名次\r计分;破纪录\r加分;"
    "协议分\r双计分;加牌数;加分数;纪录\r类别;单位;运动员",
    "60KC;60KC;40KC;100C;60C;60C;60C;60TC;60TC1;60TC1;60TC2;60TC1;60TC1;40C;60C;60C", ""};

// The columns of a details row, in the order every part selects them.
constexpr int kColumnCount = 23;
// The position is what counts: eventValues, awardValues and the Col numbers follow this order, and
// a union pairs its selects' columns by position. A column put in the middle shifts all three.
const std::array<const char *, kColumnCount> kColumns = {
    "type",           "TypeName",       "ScoreAdd",    "groupID",    "M_EventID",  "M_EventName",
    "DelegationName", "GameDate",       "EventID",     "EventName",  "Arrange_No", "Place",
    "Score",          "AgreementScore", "RecordScore", "RecordType", "RankNo",     "MedalType",
    "Medals",         "MedalsAdd",      "names",       "GroupName",  "Gender"};

// A type outside 1 to 3, or a null one, gives a single space.
const char kMedalOfType[] = "case a.MedalType when 1 then '金牌' when 2 then '银牌' "
                            "when 3 then '铜牌' else ' ' end";
// Reads the alias g, so it suits parts that join the groups table. A lower case 'm' counts as 'M',
// and a null gender from an unmatched join falls to the single space.
const char kGender[] = "case upper(g.Gender) when 'M' then '男子' when 'F' then '女子' "
                       "when 'X' then '混合' else ' ' end";

QString on(const char *alias, const char *table, const char *keys) {
    return LeftJoin(table, alias, keys, "a");
}

// This and the two joins below are built on first use and then kept, since parts() asks for them
// on each call.
const QString &sportJoins() {
    static const QString joins = on("s", "Info_Game_Sports", "SportID");
    return joins;
}
const QString &groupEventJoins() {
    static const QString joins = on("g", "Info_Game_Sport_Groups", "SportID,GroupID") +
                                 on("e", "Info_Game_Sport_Events", "SportID,EventID");
    return joins;
}
const QString &delegationJoin() {
    static const QString join = on("d", "Info_Game_Delegations", "DelegationID");
    return join;
}

// One part: its values by column, its source table and joins, and whether it needs a score.
struct Part {
    // SQL expressions, not values: column names behind an alias, or literals with their quotes.
    std::array<QString, kColumnCount> values;
    // Starts with the table name and its alias, without the word from. It may end in a where
    // clause of its own, which partSql looks for.
    QString from;
    // Tests a.Score of the source table, whatever the Score column of the part selects.
    bool scoreAboveZero;
};

// The values of a part from the source types 0 to 6 (rows of an event and an age group).
std::array<QString, kColumnCount> eventValues(int type, const char *typeName) {
    // The defaults hold 0 in the three score columns and count a.Medals as added medals. parts()
    // then overwrites the columns that a source fills differently, so a type that sets nothing
    // would show no points.
    return {QString::number(type),
            QStringLiteral("'%1'").arg(QString::fromUtf8(typeName)),
            QStringLiteral("0"),
            QStringLiteral("g.GroupID"),
            QStringLiteral("a.SportID"),
            QStringLiteral("s.SportName"),
            QStringLiteral("d.ShortName"),
            QStringLiteral("a.GameDate"),
            QStringLiteral("a.EventID"),
            QStringLiteral("e.EventName"),
            QStringLiteral("a.Arrange_No"),
            QStringLiteral("a.Place"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("''"),
            QStringLiteral("a.RankNo"),
            QString::fromUtf8(kMedalOfType),
            QStringLiteral("0"),
            QStringLiteral("a.Medals"),
            QStringLiteral("''"),
            QStringLiteral("g.GroupName"),
            QString::fromUtf8(kGender)};
}

// The values of an award part: no age group, date or event.
std::array<QString, kColumnCount> awardValues(int type, const char *typeName, const char *eventName,
                                              bool withSport) {
    // The points go into ScoreAdd while Score stays 0. Without a sport the sport columns become
    // empty literals, because the alias s is then not joined. Date and event id are literals too,
    // so an award part cannot be picked by its date or event.
    return {QString::number(type),
            QStringLiteral("'%1'").arg(QString::fromUtf8(typeName)),
            QStringLiteral("a.AwardScore"),
            QStringLiteral("'01'"),
            withSport ? QStringLiteral("a.SportID") : QStringLiteral("''"),
            withSport ? QStringLiteral("s.SportName") : QStringLiteral("''"),
            QStringLiteral("d.ShortName"),
            QStringLiteral("''"),
            QStringLiteral("''"),
            QStringLiteral("'%1'").arg(QString::fromUtf8(eventName)),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("''"),
            QStringLiteral("0"),
            QStringLiteral("case when a.AwardGolden>0 then '金牌' else ' ' end"),
            QStringLiteral("0"),
            QStringLiteral("a.AwardGolden"),
            QStringLiteral("''"),
            QStringLiteral("''"),
            QStringLiteral("' '")};
}

// Positions in kColumns for the columns that parts() overwrites. After Score = 12 the names count
// on without a gap: Agreement is 13, Medal 17, Names 20.
enum Col {
    ScoreAdd = 2,
    Score = 12,
    Agreement,
    Record,
    RecordType,
    RankNo,
    Medal,
    Medals,
    Add,
    Names
};

// The parts of source types 0 to 8; the medal details label joint teams apart and count the
// per-sport award points as score, where the team tables keep them in ScoreAdd.
std::vector<Part> parts(bool withGameAward, bool teamScore = true) {
    // The position in this list equals the source type, 0 for the rank list up to 8 for the game
    // award. MedalDetailsSql picks parts by that number, so the push order has to stay.
    std::vector<Part> out;
    const QString eventFrom = sportJoins() + groupEventJoins() + delegationJoin();

    // Ranked medals are won and not added, so this part fills Medals and sets Add to 0, the
    // reverse of the defaults.
    Part rank{eventValues(0, "名次分"), {}, true};
    rank.values[Score] = QStringLiteral("a.Score");
    rank.values[RecordType] = QStringLiteral("a.RecordType");
    rank.values[Medals] = QStringLiteral("a.Medals");
    rank.values[Add] = QStringLiteral("0");
    rank.values[Names] = QStringLiteral("n.names");
    rank.from = QStringLiteral("IRS_Result_RankList a") + eventFrom +
                on("n", "IRS_Result_RankList_Athlete_Names", "SportID,EventID,Arrange_No,RankNo");
    out.push_back(rank);

    // One source table serves five types, told apart by ScoreTypeNo, which does not run in step
    // with the type: the third entry is type 3 but reads number 4, and the fourth is type 4 and
    // reads number 2.
    const struct {
        const char *name;
        int scoreTypeNo;
        bool record;
    } extras[] = {{"协议分", 0, false},
                  {"双计分", 1, false},
                  {teamScore ? "联合组队" : "联合组队\r计分", 4, false},
                  {"破纪录\r协议", 2, true},
                  {"破纪录\r双计", 3, true}};
    for (int i = 0; i < 5; ++i) {
        Part p{eventValues(i + 1, extras[i].name), {}, true};
        // The points land in the record or the agreement column and Score stays 0, so the same
        // points are not shown twice in one row.
        p.values[extras[i].record ? Record : Agreement] = QStringLiteral("a.Score");
        p.values[Names] = QStringLiteral("t.Name");
        // This source ends in its own where clause, so the filter that partSql adds later has to
        // continue with "and".
        p.from = QStringLiteral("IRS_Result_Agreement_Double_Score a") + eventFrom +
                 QStringLiteral(" left outer join Entry_Game_AthleteInfo_IRS t on "
                                "t.OrgID=a.OrgID and t.GameID=a.GameID and t.SportID=a.SportID "
                                "and t.AthleteID=a.RegistrationID") +
                 QStringLiteral(" where a.ScoreTypeNo=%1").arg(extras[i].scoreTypeNo);
        out.push_back(p);
    }

    Part record{eventValues(6, "破纪录\r加分"), {}, true};
    // Index 10 is Arrange_No. The record number takes its place and that of the rank, and the next
    // line sets Place (11) to 0, as a record row has no place.
    record.values[10] = record.values[RankNo] = QStringLiteral("a.RecordNo");
    record.values[11] = QStringLiteral("0");
    record.values[Record] = QStringLiteral("a.Score");
    record.values[RecordType] = QStringLiteral("r.RecordType");
    // Names gold when the record brought medals, in place of the default that reads a.MedalType.
    record.values[Medal] = QStringLiteral("case when a.Medals>0 then '金牌' else ' ' end");
    record.values[Names] = QStringLiteral("rn.Names");
    record.from = QStringLiteral("IRS_Result_Record_score a") + eventFrom +
                  QStringLiteral(" left outer join Info_Record_Type r on "
                                 "r.RecordTypeID=a.RecordTypeID") +
                  on("rn", "IRS_Result_Record_Athlete_Names", "SportID,EventID,RecordNo");
    out.push_back(record);

    out.push_back({awardValues(7, "单项加\r牌加分", "单项加分", true),
                   QStringLiteral("Info_Game_Award_Event a") + sportJoins() + delegationJoin(),
                   false});
    // Without the team score columns partSql leaves ScoreAdd out, so the award points would vanish
    // if they were not put into Score. This has to run before the next push, while back() is still
    // type 7.
    if (!teamScore)
        out.back().values[Score] = QStringLiteral("a.AwardScore");
    // This part joins no sport, and the sport table's filter names a.SportID, so DetailsSql leaves
    // the part out for that table.
    if (withGameAward)
        out.push_back({awardValues(8, "大赛加分", "大赛加分", false),
                       QStringLiteral("Info_Game_Award a") + delegationJoin(), false});
    return out;
}

QString partSql(const Part &p, const QString &filter, bool teamScore = true) {
    QStringList columns;
    // With teamScore false each select has 22 columns instead of 23. The flag must be the same for
    // all parts of one union, or their column counts differ.
    for (int i = 0; i < kColumnCount; ++i)
        if (teamScore || i != ScoreAdd)
            columns << p.values[i] + QStringLiteral(" as ") + QLatin1String(kColumns[i]);
    QString sql =
        QStringLiteral("select ") + columns.join(u',') + QStringLiteral(" from ") + p.from;
    // Agreement parts bring their own where, so a second one would break the statement; the others
    // start theirs here.
    sql += p.from.contains(QStringLiteral(" where ")) ? QStringLiteral(" and ")
                                                      : QStringLiteral(" where ");
    sql += filter;
    if (p.scoreAboveZero)
        sql += QStringLiteral(" and a.Score>0.0");
    return sql;
}

// Names the alias a, so it fits a select whose main table carries that alias. The game number goes
// in bare, and the organisation passes through sqlText.
QString gameFilter(const QString &orgId, int gameId) {
    return QStringLiteral("a.GameID=") + QString::number(gameId) + QStringLiteral(" and a.OrgID=") +
           sqlText(orgId);
}

// Best place first; teams that share a place are ordered by gold medals, the higher count first.
const char kScoreOrder[] = " order by a.Place_Score,a.Golden desc";

// A blank sport id counts as none: a SportTable request with " " gives false, and the select then
// reads the table of the whole game without a sport condition.
bool sportScoped(int kind, const QString &sportId) {
    return kind == SportTable && !sportId.trimmed().isEmpty();
}

} // namespace

// DetailsSql returns its union without an order. This clause begins with a space to follow it, and
// names columns that the union selects, as sorting a union requires.
const char DetailsOrderBy[] = " order by M_EventName,GroupID,EventID ,GameDate,type,Place";
const char DetailsTitle[] = "该单位计分明细";

// A kind that is neither the sport nor the places table gets the game layout, in line with the
// default branch of Title.
const Layout &MainLayout(int kind) {
    return kind == SportTable ? kSport : kind == PlacesTable ? kPlaces : kGame;
}

const Layout &DetailsLayout() {
    return kDetails;
}

QString Title(int kind, const QString &gameName, const QString &sportName) {
    switch (kind) {
    case SportTable:
        return gameName + sportName + QStringLiteral("项目团体总分表");
    case PlacesTable:
        return gameName + QStringLiteral("各代表团获得名次汇总");
    default:
        return gameName + QStringLiteral("团体总分表");
    }
}

QString MainSql(int kind, const QString &orgId, int gameId, const QString &sportId) {
    const bool sport = sportScoped(kind, sportId);
    // The sums are named beside a.*, so OtherScores (plural) is the new total and a.OtherScore one
    // of its three terms: 3 agreement, 2 doubled and 1 other point give 6. In SQL a null term
    // makes the whole sum null.
    QString sql = QStringLiteral(
        "select a.*,(a.GoldenM+a.SilverM+a.BronzeM) as MedalsM,"
        "(a.GoldenF+a.SilverF+a.BronzeF) as MedalsF,(a.GoldenX+a.SilverX+a.BronzeX) as MedalsX,"
        "(a.AwardGolden+a.RecordMedals) as AddMedals,"
        "(a.AgreementScore+a.DoubledScore+a.OtherScore) as OtherScores,b.ShortName from ");
    // The places table reads the same source as the game table, since sportScoped is true for the
    // sport table alone.
    sql += sport ? QStringLiteral("IRS_Result_Medals_Score_Event")
                 : QStringLiteral("IRS_Result_Medals_Score");
    // A left join keeps a score row whose delegation is missing, with a null ShortName.
    sql += QStringLiteral(" a left outer join Info_Game_Delegations b on b.OrgID=a.OrgID and "
                          "b.GameID=a.GameID and b.DelegationID=a.DelegationID where a.GameID=") +
           QString::number(gameId) + QStringLiteral(" and a.OrgID=") + sqlText(orgId);
    if (sport)
        sql += QStringLiteral(" and a.SportID=") + sqlText(sportId);
    return sql + QLatin1String(kScoreOrder);
}

QString DetailsSql(int kind, const QString &orgId, int gameId, const QString &sportId) {
    QString filter = gameFilter(orgId, gameId);
    if (kind == SportTable)
        filter += QStringLiteral(" and a.SportID=") + sqlText(sportId);
    QStringList selects;
    // Leaves out the game award for the sport table and keeps it for the other kinds.
    for (const Part &p : parts(kind != SportTable))
        selects << partSql(p, filter);
    // A plain union returns rows that are equal in each column once. The type number differs from
    // part to part, so rows of two parts never merge.
    return selects.join(QStringLiteral(" union "));
}

// ---- county team scores ----

namespace {

// The row is named by Unit2 from the score table itself, which is why CountySql joins no
// delegations.
const Layout kCounty = {
    "Unit2;Golden;Silver;Bronze;Forth;Fifth;Sixth;Seventh;Eighth;RecordMedals;RecordScore;"
    "TotalMedals;TotalScore;Place_Score;Place_Golden",
    "县区名称;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;破纪录\r加牌;破纪录\r加分;"
    "奖牌\r总数;团体总分;总分排名;金牌排名",
    "60GC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC;40HTC1;40HTC3;40HTC;50HTC3;40C;40C", ""};

} // namespace

const Layout &CountyLayout() {
    return kCounty;
}

QString CountyTitle(int kind, const QString &gameName, const QString &sportName) {
    return kind == SportTable ? gameName + sportName + QStringLiteral("项目县区团体总分表")
                              : gameName + QStringLiteral("县区团体总分表");
}

// Takes the place of MainSql for counties, with the same choice between a sport table and a
// whole-game table and the same order; a.* has to bring the fields that kCounty lists.
QString CountySql(int kind, const QString &orgId, int gameId, const QString &sportId) {
    const bool sport = sportScoped(kind, sportId);
    QString sql = QStringLiteral("select a.* from ") +
                  (sport ? QStringLiteral("IRS_Result_Score_Event_Unit2")
                         : QStringLiteral("IRS_Result_Score_Unit2")) +
                  QStringLiteral(" a where ") + gameFilter(orgId, gameId);
    if (sport)
        sql += QStringLiteral(" and a.SportID=") + sqlText(sportId);
    return sql + QLatin1String(kScoreOrder);
}

namespace {

// A sport's request: organisation, game, sport, one member of its own, the password.
JsonValue sportBody(const QString &orgId, const QString &gameId, const QString &sportId,
                    const char *key, const QString &value, const QString &functionPass) {
    // The two callers differ in a single member, passed as key and value, and the password goes
    // last.
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), orgId)
        .add(QStringLiteral("gameid"), gameId)
        .add(QStringLiteral("sportid"), sportId)
        .add(QString::fromLatin1(key), value)
        .add(QStringLiteral("functionpass"), functionPass);
    return body;
}

} // namespace

JsonValue CountyRecountBody(const QString &orgId, const QString &gameId, const QString &sportId,
                            const QString &functionPass) {
    return sportBody(orgId, gameId, sportId, "eventid", QString(), functionPass);
}

// ---- award and contribution points ----

namespace {

// The digit in a field name picks the competition in its caption: 3 the Olympics, 4 the world
// championships, 6 the Asian Games, 8 the National Games. AwardScore1, for the number of entries,
// has no gold column beside it, so the columns do not pair up evenly.
const Layout kAwardTable = {
    "DelegationName;AwardScore;AwardGolden;AwardScore1;AwardScore2;AwardGolden2;AwardScore3;"
    "AwardGolden3;AwardScore4;AwardGolden4;AwardScore6;AwardGolden6;AwardScore8;AwardGolden8;"
    "AwardScore9;AwardGolden9",
    "单位;总加分;总加牌;报名人\r数加分;年度锦标\r赛加分;年度锦标\r赛加牌;奥运会\r加分;奥运会\r加牌;"
    "世锦赛\r加分;世锦赛\r加牌;亚运会\r加分;亚运会\r加牌;全运会\r加分;全运会\r加牌;全国赛\r加分;"
    "全国赛\r加牌",
    "60C;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;"
    "60TC2",
    ""};

// The digits 3, 4, 6 and 8 stand for the same competitions as in kAwardTable; AwardScore10 has
// points and no gold column.
const Layout kContributionTable = {
    "DelegationName;AwardScore;AwardGolden;AwardScore3;AwardGolden3;AwardScore4;AwardGolden4;"
    "AwardScore6;AwardGolden6;AwardScore8;AwardGolden8;AwardScore10",
    "单位;总分;总金牌;奥运会\r奖励分;奥运会\r金牌;世锦赛\r奖励分;世锦赛\r金牌;亚运会\r奖励分;"
    "亚运会\r金牌;全运会\r奖励分;全运会\r金牌;输送运动\r员奖励分",
    "60C;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2", ""};

// The where text is written against the alias a. A row whose delegation is not found stays in the
// result with a null name.
QString withDelegation(const char *table, const QString &where) {
    return QStringLiteral("select a.*,d.DelegationName from ") + QLatin1String(table) +
           QStringLiteral(" a") + LeftJoin("Info_Game_Delegations", "d", "DelegationID", "a") +
           QStringLiteral(" where ") + where + QStringLiteral(" order by a.DelegationID");
}

} // namespace

const char AwardPointFields[] =
    "OrgID;GameID;SportID;DelegationID;DelegationName;AwardScore;AwardGolden;remark";

QString AwardPointsSql(const QString &orgId, const QString &gameId, const QString &sportId) {
    // One arg call fills the three places, so a percent sign inside an id is not read as a
    // placeholder. A game id that is not a number becomes 0.
    return withDelegation(
        "Info_Game_Award_Event",
        QStringLiteral("a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
            .arg(sqlText(orgId), QString::number(gameId.toInt()), sqlText(sportId)));
}

// Score 5 and golden 1 give "加分:5.00", a tab and "加牌:1.0". A value of 0 or below is left out:
// golden alone starts with the tab, and with neither the text is empty.
QString AwardDetail(double score, double golden) {
    QString detail;
    if (score > 0)
        detail = QStringLiteral("加分:") + QString::number(score, 'f', 2);
    if (golden > 0)
        detail += QStringLiteral("\t加牌:") + QString::number(golden, 'f', 1);
    return detail;
}

JsonValue AwardClearBody(const QString &orgId, const QString &gameId, const QString &sportId,
                         const QString &functionPass) {
    return sportBody(orgId, gameId, sportId, "doctype", QStringLiteral("99"), functionPass);
}

const Layout &AwardTableLayout(bool contribution) {
    return contribution ? kContributionTable : kAwardTable;
}

QString AwardTableSql(bool contribution, const QString &orgId, int gameId) {
    // The two tables share this filter and order, and AwardTableLayout takes the same flag, so
    // layout and select must be asked for with the same value.
    return withDelegation(contribution ? "Info_Game_Contribution" : "Info_Game_Award",
                          QStringLiteral("a.GameID=%1 and a.OrgID=%2")
                              .arg(sqlText(QString::number(gameId)), sqlText(orgId)));
}

QString AwardTableTitle(bool contribution, const QString &gameName) {
    return gameName +
           (contribution ? QStringLiteral("贡献奖明细表") : QStringLiteral("加牌加分明细表"));
}

// ---- result-document upload statistics ----

namespace {

// The field names are the aliases of UploadTotalsSql; M_EventName is filled with the sport's name
// there.
const Layout kUploadTotals = {
    "Gamedate;ProcessedUser;M_EventName;DocTypeName;Counts;Counts_Unconfirmed;Counts_confirmed",
    "比赛日期;处理用户;比赛项目;上传类别;上传数量;待审核数;已审核数",
    "80KC;80KC;80C;80C;80TC;80TC;80TC", ""};

// Widths and captions belong to the aliases of UploadDetailsSql by position; UsedTime is in
// minutes, as its caption says.
const Layout kUploadDetails = {
    "Gamedate;M_EventName;EventName;StartTime;DocTypeName;SavedTime;ProcessTime;UsedTime;"
    "ProcessedUser;Status;ProcessIP",
    "比赛日期;比赛项目;比赛小项;比赛时间;上传类别;上传时间;确认时间;审核耗时\r(分钟);处理用户;状态;"
    "审核IP",
    "80KC;60KC;180C;60C;60C;80C;80C;60C;80C;60C;80C", ""};

// Filters by one of the two, never both: with a date given the sport id is ignored and the rows of
// all sports on that day come back; without one the sport decides.
QString uploadFilter(const char *alias, const QString &orgId, int gameId, const QString &sportId,
                     const QString &gameDate) {
    const QString a = QLatin1String(alias);
    QString filter = QStringLiteral("%1.GameID=%2 and %1.OrgID=%3")
                         .arg(a, sqlText(QString::number(gameId)), sqlText(orgId));
    return filter + (gameDate.isEmpty()
                         ? QStringLiteral(" and %1.SportID=%2").arg(a, sqlText(sportId))
                         : QStringLiteral(" and %1.Gamedate=%2").arg(a, sqlText(gameDate)));
}

// A null and an empty user fall into one group. The leading space is part of the value that is
// returned.
const char kUnprocessed[] =
    "(case when isnull(a.ProcessedUser,'')='' then ' 未处理' else a.ProcessedUser end)";

} // namespace

QString UploadTotalsSql(const QString &orgId, int gameId, const QString &sportId,
                        const QString &gameDate) {
    // The expression is repeated in the select, the group by and the order by, because SQL Server
    // does not accept a select alias in group by.
    const QString user = QString::fromUtf8(kUnprocessed);
    // Rows are grouped by sport and document type, so their names are taken with max(), which a
    // select with group by needs for columns outside the group. The two sums split the rows at
    // status 11 and together give Counts: statuses 3, 11 and 12 count as 1 unconfirmed and 2
    // confirmed out of 3.
    return QStringLiteral("select a.Gamedate,") + user +
           QStringLiteral(" as ProcessedUser,max(c.SportName) as M_EventName,a.DocType,"
                          "max(t.DocTypeName) as DocTypeName,count(*) as Counts,sum(case when "
                          "a.DocStatus<11 then 1 else 0 end) as Counts_Unconfirmed,sum(case when "
                          "a.DocStatus<11 then 0 else 1 end) as Counts_confirmed from "
                          "IRS_Processing_Docs a") +
           LeftJoin("Info_Game_Sports", "c", "SportID", "a") +
           LeftJoin("Info_Game_Sport_Events", "e", "SportID,EventID", "a") +
           QStringLiteral(" left outer join Info_Doc_Type t on t.DocType=a.DocType where ") +
           uploadFilter("a", orgId, gameId, sportId, gameDate) +
           QStringLiteral(" group by a.Gamedate,") + user +
           QStringLiteral(",a.SportID,a.DocType order by a.Gamedate,") + user +
           QStringLiteral(",max(c.SportName),a.DocType");
}

QString UploadDetailsSql(const QString &orgId, int gameId, const QString &sportId,
                         const QString &gameDate) {
    // The event name is joined with +, where one null makes the whole text null; Grouping and
    // MatchNo are therefore replaced by a space. Gender 'M', event 100米, round 决赛 and nulls for
    // both give 男子100米决赛 and two spaces. A queue row without a document shows 待确认 and has a null
    // UsedTime. The groups join goes through e.GroupID, so it has to follow the join of e.
    return QStringLiteral(
               "select q.Gamedate,r.StartTime,s.SportName as M_EventName,(case upper(g.Gender) "
               "when 'M' then '男子' when 'F' then '女子' when 'X' then '混合' else '' "
               "end)+e.EventName+r.Round+isnull(r.Grouping,' ')+isnull(r.MatchNo,' ') as "
               "EventName,q.DocType,t.DocTypeName,d.ProcessedUser,d.DocTime as "
               "SavedTime,d.ProcessTime,(case when d.DocStatus=11 then '已确认' else '待确认' end) "
               "as Status,q.ProcessIP,datediff(minute,d.DocTime,d.ProcessTime) as UsedTime from "
               "IRS_Processing_Queue q") +
           LeftJoin("IRS_Processing_Docs", "d", "SportID,Arrange_No,DocType", "q") +
           LeftJoin("Info_Game_Sports", "s", "SportID", "q") +
           LeftJoin("Info_Game_Sport_Events", "e", "SportID,EventID", "q") +
           QStringLiteral(" left outer join Info_Game_Sport_Groups g on g.OrgID=e.OrgID and "
                          "g.GameID=e.GameID and g.SportID=e.SportID and g.GroupID=e.GroupID "
                          "left outer join Info_Doc_Type t on t.DocType=q.DocType") +
           LeftJoin("IRS_Arrange_Event", "r", "SportID,Arrange_No", "q") +
           QStringLiteral(" where ") + uploadFilter("q", orgId, gameId, sportId, gameDate) +
           QStringLiteral(" order by q.Gamedate desc,s.SportName,e.EventName,r.StartTime,"
                          "q.Arrange_No,q.DocType desc");
}

const Layout &UploadLayout(bool details) {
    return details ? kUploadDetails : kUploadTotals;
}

// ---- medal-and-points details ----

namespace {

// What sets one print apart from another; MedalDetailsSql reads the entry whose index is the
// print's value, so kPrints has to follow the order of that enumeration.
struct PrintSpec {
    // The union takes types 0 up to and including this one.
    int lastType;
    unsigned scoreTypes; // bit per type whose rows need a score above 0
    // The column of a that is compared with the caller's value; null means that the value is not
    // used.
    const char *filterKey;
};
// In binary 0111 0111: bit 3, the joint teams, is clear, so their rows appear even with a score of
// 0.
constexpr unsigned kAllButJoint = 0x77; // types 0, 1, 2, 4, 5, 6
// The prints with a filter key stop at type 6, because award rows (type 7) carry neither a date
// nor an event. The third entry asks no type for a score above 0.
const std::array<PrintSpec, 4> kPrints = {{{7, kAllButJoint, nullptr},
                                           {6, 0x7f, "GameDate"},
                                           {6, 0, "EventID"},
                                           {6, kAllButJoint, "GameDate"}}};

// GroupName has to stay first here, as does its caption below, because withoutFirst cuts the first
// entry when groups are not shown. ScoreAdd is absent, as these selects do not return it.
const char kFieldsWithGroups[] = "GroupName;Gender;EventName;GameDate;Place;MedalType;Medals;Score;"
                                 "RecordScore;AgreementScore;MedalsAdd;RecordType;DelegationName;"
                                 "names";
const char kTitlesWithGroups[] =
    "年龄组;性别;项目;比赛日期;获得\r名次;获得\r奖牌;奖牌数;名次\r计分;"
    "破纪录\r加分;协议分\r双计分;加牌数;纪录\r类别;代表队;运动员";

// "A;B;C" gives "B;C"; a list of one entry gives an empty text.
QString withoutFirst(const QString &list) {
    return list.section(u';', 1);
}

} // namespace

QString MedalDetailsSql(MedalPrint print, const QString &orgId, int gameId, const QString &sportId,
                        const QString &value, bool withGroups) {
    const PrintSpec &spec = kPrints[print];
    QString filter = gameFilter(orgId, gameId);
    // The print of one day covers all sports, so it has no sport condition.
    if (print != DatePrint)
        filter += QStringLiteral(" and a.SportID=") + sqlText(sportId);
    if (spec.filterKey)
        filter += QStringLiteral(" and a.%1=").arg(QLatin1String(spec.filterKey)) + sqlText(value);
    QStringList selects;
    // Gives the eight parts 0 to 7, enough for the highest lastType. They are copied into a local
    // list because the loop changes their score condition.
    std::vector<Part> all = parts(false, false);
    for (int t = 0; t <= spec.lastType; ++t) {
        // The print's mask replaces the condition set by parts(): 0x77 shifted by 3 ends in 0, so
        // type 3 gets none, and shifted by 4 ends in 1, so type 4 keeps its own.
        all[t].scoreAboveZero = (spec.scoreTypes >> t) & 1u;
        selects << partSql(all[t], filter, false);
    }
    QString order;
    // Puts the rows of one sport together, then of one age group, before the common order. The
    // names are output columns, in keeping with the union.
    if (print == DatePrint)
        order = QStringLiteral("M_EventID,groupID,");
    else if (withGroups)
        order = QStringLiteral("groupID,");
    return selects.join(QStringLiteral(" union ")) + QStringLiteral(" order by ") + order +
           QStringLiteral("Gender,GameDate,EventID,type,Place,RankNo");
}

MedalLayout MedalDetailsLayout(MedalPrint print, bool withGroups) {
    MedalLayout l;
    const QString source = QStringLiteral(";TypeName"), caption = QStringLiteral(";计分\r来源"),
                  spec = QStringLiteral(";60C");
    // The day's print puts the sport in front and shows the age group whatever withGroups says.
    if (print == DatePrint) {
        l.fields = QStringLiteral("M_EventName;") + QString::fromUtf8(kFieldsWithGroups);
        l.captions = QStringLiteral("大项;") + QString::fromUtf8(kTitlesWithGroups);
        l.specs = QStringLiteral("60QKC;60QKC;40QKC;120QKC;100KC;60C0;60C;60TC2;60TC2;60TC2;"
                                 "60TC2;60TC;40C;60C;60C");
    } else {
        l.fields = QString::fromUtf8(kFieldsWithGroups);
        l.captions = QString::fromUtf8(kTitlesWithGroups);
        // Both variants of the event print list 14 entries, the age group's included; when groups
        // are off, its entry is cut further down.
        if (print == EventPrint)
            l.specs = withGroups ? QStringLiteral("60KC;40KC;120KC;100KC;60C0;60C;60TC3;60TC3;"
                                                  "60TC3;60TC3;60TC3;40C;60C;60C")
                                 : QStringLiteral("60KC;40KC;120KC;100KC;60C0;60C;60TC2;60TC3;"
                                                  "60TC3;60TC3;60TC3;40C;60C;60C");
        else
            l.specs = QStringLiteral("60QKC;40QKC;120QKC;100KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;"
                                     "60TC3;40C;60C;60C");
        // The three lists lose their first entry together, or each caption and width would stand
        // over the wrong field: 14 entries become 13, and TypeName makes 14 again.
        if (!withGroups) {
            l.fields = withoutFirst(l.fields);
            l.captions = withoutFirst(l.captions);
            l.specs = withoutFirst(l.specs);
        }
    }
    // The source column goes last in each print, after the cut above, so the cut cannot reach it.
    l.fields += source;
    l.captions += caption;
    l.specs += spec;
    return l;
}

QString MedalDetailsTitle(MedalPrint print, const QString &gameName, const QString &sportName,
                          const QString &gameDate) {
    // The day's title shows the date and no sport, matching a select across sports; the other
    // prints show the sport and ignore the date.
    if (print == DatePrint)
        return gameName + QStringLiteral("计牌计分明细表【") + gameDate + u'】';
    return gameName + sportName + QStringLiteral("项目计牌计分明细表");
}

QString SchoolScorePath(const QString &orgId, const QString &gameId, const QString &staffId,
                        const QString &functionPass) {
    // Organisation A, game 12, staff 7 and password p give "A/12/7|p": slashes between the ids and
    // a bar before the password.
    return orgId + u'/' + gameId + u'/' + staffId + u'|' + functionPass;
}

} // namespace results::teamscore
