// The team-score tables without widgets: the main statements of the three kinds, the UNION parts
// of the scoring details in type order, the layouts' link texts and the school sync's path.

#include "QStringPrinting.h"
#include "TeamScoreRules.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace results::teamscore;

// Pins the exact text that the functions of results::teamscore build: SQL statements,
// semicolon-separated column layouts, titles, a path and JSON bodies. The tests pass fixed sample
// keys such as G01, game 7 and sport 01, then compare the returned string whole or cut it at "
// union " or at semicolons. Positions carry meaning throughout: a union part's index is its type
// number, and entry i of a layout's fields, captions and specs describes the same column. The
// tests share no state and run in any order.
TEST(TeamScoreSql, TheMainTableReadsTheGameOrTheSportTotals) {
    const QString head =
        "select a.*,(a.GoldenM+a.SilverM+a.BronzeM) as MedalsM,(a.GoldenF+a.SilverF+a.BronzeF) as "
        "MedalsF,(a.GoldenX+a.SilverX+a.BronzeX) as MedalsX,(a.AwardGolden+a.RecordMedals) as "
        "AddMedals,(a.AgreementScore+a.DoubledScore+a.OtherScore) as OtherScores,b.ShortName from ";
    // The left outer join keeps a score row that has no matching delegation; its ShortName is then
    // null. The quote in G'01 must come out doubled, as 'G''01', or the id would end the SQL
    // literal early, while the game id stands as a bare number.
    const QString join = " a left outer join Info_Game_Delegations b on b.OrgID=a.OrgID and "
                         "b.GameID=a.GameID and b.DelegationID=a.DelegationID where a.GameID=7 "
                         "and a.OrgID='G''01'";
    // Places sort ascending, and rows with the same Place_Score are ordered by gold count, highest
    // first.
    const QString order = " order by a.Place_Score,a.Golden desc";
    EXPECT_EQ(MainSql(GameTable, "G'01", 7, "01"), head + "IRS_Result_Medals_Score" + join + order)
        << "the game table ignores the sport";
    EXPECT_EQ(MainSql(SportTable, "G'01", 7, "01"),
              head + "IRS_Result_Medals_Score_Event" + join + " and a.SportID='01'" + order);
    // A sport of one blank counts as no sport: the statement goes back to the whole-game table and
    // carries no SportID condition.
    EXPECT_EQ(MainSql(SportTable, "G'01", 7, " "), head + "IRS_Result_Medals_Score" + join + order);
    // The places kind uses the same statement as the game table, so the sport passed here leaves
    // no trace in it.
    EXPECT_EQ(MainSql(PlacesTable, "G'01", 7, "01"),
              head + "IRS_Result_Medals_Score" + join + order);
}

// The sport kind has 8 parts, types 0 to 7; type 8, which reads Info_Game_Award, is found in the
// other two kinds only. The sport id is passed to all three kinds, but must show up as a filter in
// the sport kind alone.
TEST(TeamScoreSql, DetailsHoldOnePartPerSourceTypeInOrder) {
    const struct {
        int kind, parts;
        bool sportFilter;
    } cases[] = {{GameTable, 9, false}, {SportTable, 8, true}, {PlacesTable, 9, false}};
    for (const auto &c : cases) {
        const QString sql = DetailsSql(c.kind, "G01", 7, "01");
        // With no order clause the last part also ends at its own conditions, so the endsWith
        // check below works for it as for the others.
        EXPECT_FALSE(sql.contains(" order by "));
        const QStringList parts = sql.split(" union ");
        // The loop indexes parts up to c.parts, so a wrong count has to stop the test here.
        ASSERT_EQ(parts.size(), c.parts) << "kind " << c.kind;
        for (int t = 0; t < c.parts; ++t) {
            EXPECT_TRUE(parts[t].startsWith(QStringLiteral("select %1 as type,").arg(t)));
            EXPECT_TRUE(parts[t].contains(" where ") &&
                        parts[t].contains("a.GameID=7 and a.OrgID='G01'"));
            EXPECT_EQ(parts[t].contains("a.SportID='01'"), c.sportFilter) << "part " << t + 1;
            // Types 0 to 6 drop rows without a score above zero; the award types 7 and 8 keep
            // them. The failure text counts from 1, so "part 8" means type 7.
            EXPECT_EQ(parts[t].endsWith(" and a.Score>0.0"), t <= 6) << "part " << t + 1;
        }
    }
    const QStringList parts = DetailsSql(GameTable, "G01", 7, "").split(" union ");
    // Each mark is a fragment that must occur in the part at index `type`. A type listed twice
    // needs both fragments, for example type 3 its label and its ScoreTypeNo=4 condition.
    // ScoreTypeNo does not follow the type number: type 3 reads 4 and type 5 reads 3.
    const struct {
        int type;
        const char *part;
    } marks[] = {{0, "from IRS_Result_RankList a "},
                 {1, "where a.ScoreTypeNo=0 "},
                 {2, "where a.ScoreTypeNo=1 "},
                 {3, "'联合组队' as TypeName"},
                 {3, "where a.ScoreTypeNo=4 "},
                 {4, "'破纪录\r协议' as TypeName"},
                 {4, "a.Score as RecordScore"},
                 {5, "where a.ScoreTypeNo=3 "},
                 {6, "a.RecordNo as Arrange_No"},
                 {6, "case when a.Medals>0 then '金牌' else ' ' end as MedalType"},
                 {7, "from Info_Game_Award_Event a "},
                 {7, "a.AwardScore as ScoreAdd"},
                 {8, "'' as M_EventID,'' as M_EventName"},
                 {8, "from Info_Game_Award a "}};
    for (const auto &m : marks)
        EXPECT_TRUE(parts[m.type].contains(QString::fromUtf8(m.part))) << m.part;
}

// The blank in "U1 ;" belongs to the expected link text, so code that trims the entries breaks
// this test.
TEST(TeamScoreLayouts, LinksKeepTheirTrailingBlanksAndTitlesTheirKind) {
    EXPECT_TRUE(QString::fromUtf8(MainLayout(GameTable).links)
                    .startsWith("a.DelegationID=%DelegationID%;#a.MedalType=1&U1 ;"));
    EXPECT_TRUE(QString::fromUtf8(MainLayout(GameTable).links).endsWith(";#1=1&U7-U7;;#1=1"));
    EXPECT_TRUE(QString::fromUtf8(MainLayout(PlacesTable).links)
                    .startsWith("a.DelegationID=%DelegationID%;#a.Place=1&U1 ;#a.Place=2&U1 ;"));
    // Fields, captions and specs are matched by index, so a missing entry in one list would shift
    // the columns after it. split keeps empty entries, so a blank caption still counts as a
    // column.
    for (int kind : {GameTable, SportTable, PlacesTable}) {
        const Layout &l = MainLayout(kind);
        const int columns = QString::fromUtf8(l.fields).split(u';').size();
        EXPECT_EQ(QString::fromUtf8(l.captions).split(u';').size(), columns);
        EXPECT_EQ(QString::fromUtf8(l.specs).split(u';').size(), columns);
    }
    // The game and places titles leave out the sport name even when one is given.
    EXPECT_EQ(Title(SportTable, "运动会", ""), "运动会项目团体总分表");
    EXPECT_EQ(Title(GameTable, "运动会", "田径"), "运动会团体总分表");
    EXPECT_EQ(Title(PlacesTable, "运动会", "田径"), "运动会各代表团获得名次汇总");
    // Slashes join the first three values, and a bar sets off the last one.
    EXPECT_EQ(SchoolScorePath("G01", "7", "S1", "FP1"), "G01/7/S1|FP1");
}

// Medals, places and their totals are counts in every kind of table: their column specs name no
// decimals, so "2" never prints as "2.000"; the points columns keep theirs.
TEST(TeamScoreLayouts, CountColumnsNameNoDecimalsInEveryKind) {
    // Columns are picked by field name, not by position, because the three kinds need not hold the
    // same columns; a name that a kind lacks is passed over.
    const QStringList counts = {"Golden", "Silver",  "Bronze", "Forth",      "Fifth",
                                "Sixth",  "Seventh", "Eighth", "TotalMedals"};
    for (int kind : {GameTable, SportTable, PlacesTable}) {
        SCOPED_TRACE(kind);
        const Layout &l = MainLayout(kind);
        const QStringList fields = QString::fromUtf8(l.fields).split(u';');
        const QStringList specs = QString::fromUtf8(l.specs).split(u';');
        // The last character of a spec tells whether decimals are named: a spec such as 60TC3
        // would fail for a count column, while 60C would pass.
        for (int i = 0; i < fields.size(); ++i)
            if (counts.contains(fields[i]))
                EXPECT_FALSE(specs.value(i).back().isDigit())
                    << fields[i].toStdString() << " " << specs.value(i).toStdString();
        const int total = fields.indexOf(QStringLiteral("TotalScore"));
        // indexOf gives -1 for an absent field, and back() must not be called on the empty string
        // that value(-1) would return.
        ASSERT_GE(total, 0);
        EXPECT_TRUE(specs.value(total).back().isDigit()) << "the points keep their decimals";
    }
}

// As with the main tables, the sport narrows the sport kind only, and the game kind ignores it.
// The county statements differ in reading their own tables with no join to the delegations.
TEST(CountyScores, TheCountyTablesAndTheRecountBody) {
    EXPECT_EQ(CountySql(SportTable, "G01", 7, "01"),
              "select a.* from IRS_Result_Score_Event_Unit2 a where a.GameID=7 and a.OrgID='G01' "
              "and a.SportID='01' order by a.Place_Score,a.Golden desc");
    EXPECT_EQ(CountySql(GameTable, "G01", 7, "01"),
              "select a.* from IRS_Result_Score_Unit2 a where a.GameID=7 and a.OrgID='G01' "
              "order by a.Place_Score,a.Golden desc");
    EXPECT_EQ(CountyTitle(SportTable, "运动会", ""), "运动会项目县区团体总分表");
    EXPECT_EQ(CountyTitle(GameTable, "运动会", "田径"), "运动会县区团体总分表");
    // The whole JSON text is compared, so key order counts, the game id must stay a string, and
    // eventid must be present even though it is empty.
    EXPECT_EQ(CountyRecountBody("G01", "7", "01", "fp").toJsonText(),
              R"({"orgid":"G01","gameid":"7","sportid":"01","eventid":"","functionpass":"fp"})");
}

// A detail line holds a part only for a value that is not zero: points with two decimals, medals
// with one. The tab belongs to the medal part, so 12.5 and 1 give "加分:12.50", a tab and "加牌:1.0",
// while 0 and 2 give a line that starts with the tab.
TEST(AwardPoints, DetailLinesTablesAndTheClearingBody) {
    const struct {
        double score, golden;
        const char *detail;
    } cases[] = {{12.5, 1, "加分:12.50\t加牌:1.0"},
                 {12.5, 0, "加分:12.50"},
                 {0, 2, "\t加牌:2.0"},
                 {0, 0, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(AwardDetail(c.score, c.golden), QString::fromUtf8(c.detail));
    EXPECT_EQ(AwardPointsSql("G01", "7", "01"),
              "select a.*,d.DelegationName from Info_Game_Award_Event a left outer join "
              "Info_Game_Delegations d on d.OrgID=a.OrgID and d.GameID=a.GameID and "
              "d.DelegationID=a.DelegationID where a.OrgID='G01' and a.GameID=7 and "
              "a.SportID='01' order by a.DelegationID");
    EXPECT_TRUE(AwardTableSql(true, "G01", 7)
                    .startsWith("select a.*,d.DelegationName from Info_Game_Contribution a "));
    // The game id is quoted in this statement but bare in AwardPointsSql, and the comparison is
    // literal, so the two forms cannot be swapped.
    EXPECT_TRUE(AwardTableSql(false, "G01", 7)
                    .endsWith(" where a.GameID='7' and a.OrgID='G01' order by a.DelegationID"));
    // Fifteen semicolons mean sixteen column specs.
    EXPECT_EQ(QString::fromUtf8(AwardTableLayout(false).specs).count(u';'), 15);
    EXPECT_EQ(AwardTableTitle(true, "运动会"), "运动会贡献奖明细表");
    // The caller passes no document type; the body adds doctype "99" itself.
    EXPECT_EQ(AwardClearBody("G01", "7", "01", "fp").toJsonText(),
              R"({"orgid":"G01","gameid":"7","sportid":"01","doctype":"99","functionpass":"fp"})");
}

TEST(UploadStatistics, ADateScopesAllSportsElseTheSportScopesAllDates) {
    const QString bySport = UploadTotalsSql("G01", 7, "01", "");
    EXPECT_TRUE(
        bySport.contains(" where a.GameID='7' and a.OrgID='G01' and a.SportID='01' group by"));
    // Sport 01 is passed here too, but once a date is given the sport must not appear as a
    // condition.
    const QString byDate = UploadTotalsSql("G01", 7, "01", "2026-05-20");
    EXPECT_TRUE(byDate.contains(" and a.Gamedate='2026-05-20' group by"));
    EXPECT_FALSE(byDate.contains("a.SportID='01'"));
    // isnull turns a null user into an empty one, so both fall under the same label. The blank in
    // front of 未处理 is part of the literal.
    EXPECT_TRUE(bySport.contains("(case when isnull(a.ProcessedUser,'')='' then ' 未处理' else "
                                 "a.ProcessedUser end) as ProcessedUser"));
    // In SQL a null DocStatus makes the test DocStatus<11 unknown, so the case falls to its else
    // branch and adds 1.
    EXPECT_TRUE(bySport.contains("sum(case when a.DocStatus<11 then 0 else 1 end) as "
                                 "Counts_confirmed"))
        << "a missing status counts as confirmed";
    // The detail rows test for status 11 exactly, so a row with a null status reads 待确认 here
    // although the totals count it as confirmed.
    const QString details = UploadDetailsSql("G01", 7, "01", "2026-05-20");
    EXPECT_TRUE(
        details.contains("(case when d.DocStatus=11 then '已确认' else '待确认' end) as Status"));
    EXPECT_TRUE(
        details.contains(" where q.GameID='7' and q.OrgID='G01' and q.Gamedate='2026-05-20'"));
    EXPECT_TRUE(details.endsWith(" order by q.Gamedate desc,s.SportName,e.EventName,r.StartTime,"
                                 "q.Arrange_No,q.DocType desc"));
    EXPECT_EQ(QString::fromUtf8(UploadLayout(true).fields).split(u';').size(),
              QString::fromUtf8(UploadLayout(true).specs).split(u';').size());
}

TEST(MedalDetailsSql, EachPrintKeepsItsBranchesFiltersAndScoreConditions) {
    const struct {
        MedalPrint print;
        // The meaning follows the print: a date for the two date prints, an event id for the event
        // print, and empty for the sport print. The event id E'1 also checks that quotes are
        // doubled.
        const char *value;
        int parts;
        const char *filter;
        const char *scored; // per part: '1' when its rows need a score above 0
        const char *order;
    } cases[] = {
        {SportPrint, "", 8, "a.GameID=7 and a.OrgID='G01' and a.SportID='01'", "11101110",
         " order by groupID,Gender,GameDate,EventID,type,Place,RankNo"},
        {DateSportPrint, "2026-05-20", 7,
         "a.GameID=7 and a.OrgID='G01' and a.SportID='01' and a.GameDate='2026-05-20'", "1111111",
         " order by groupID,Gender,GameDate,EventID,type,Place,RankNo"},
        {EventPrint, "E'1", 7,
         "a.GameID=7 and a.OrgID='G01' and a.SportID='01' and a.EventID='E''1'", "0000000",
         " order by groupID,Gender,GameDate,EventID,type,Place,RankNo"},
        {DatePrint, "2026-05-20", 7, "a.GameID=7 and a.OrgID='G01' and a.GameDate='2026-05-20'",
         "1110111", " order by M_EventID,groupID,Gender,GameDate,EventID,type,Place,RankNo"},
    };
    for (const auto &c : cases) {
        const QString sql = MedalDetailsSql(c.print, "G01", 7, "01", c.value, true);
        // One order clause closes the whole union, so it is cut off first; otherwise the last part
        // would not end with its filter.
        const qsizetype at = sql.indexOf(" order by ");
        EXPECT_EQ(sql.mid(at), c.order) << c.print;
        const QStringList parts = sql.left(at).split(" union ");
        ASSERT_EQ(parts.size(), c.parts) << c.print;
        for (int t = 0; t < c.parts; ++t) {
            EXPECT_TRUE(parts[t].startsWith(QStringLiteral("select %1 as type,'").arg(t)));
            EXPECT_FALSE(parts[t].contains(" as ScoreAdd")) << "no award column here";
            // One character stands for one type. In "11101110" types 3 and 7 of the sport print
            // keep rows without a score, and in "1110111" only type 3 of the date print does.
            const bool scored = c.scored[t] == '1';
            EXPECT_TRUE(parts[t].endsWith(QString::fromLatin1(c.filter) +
                                          (scored ? " and a.Score>0.0" : "")))
                << c.print << " part " << t << ": " << parts[t].right(120).toStdString();
        }
    }
    // The last argument tells whether the game has more than one age group; when false, groupID
    // leaves the sort order.
    EXPECT_TRUE(MedalDetailsSql(SportPrint, "G01", 7, "01", "", false)
                    .endsWith(" order by Gender,GameDate,EventID,type,Place,RankNo"));
    const QStringList sport =
        MedalDetailsSql(SportPrint, "G01", 7, "01", "", true).split(" union ");
    // Index 7 is read below and exists in the sport print only, the other prints having seven
    // parts.
    ASSERT_GT(sport.size(), 7);
    EXPECT_TRUE(sport[3].contains("'联合组队\r计分' as TypeName"));
    // Award points fill the ordinary Score column here, whereas DetailsSql returns them as
    // ScoreAdd.
    EXPECT_TRUE(sport[7].contains("a.AwardScore as Score"));
}

// With one age group the lists lose their first entry, GroupName, so 15 columns become 14 and the
// captions then begin with 性别. Fields, captions and specs have to lose it together to stay
// aligned.
TEST(MedalDetailsLayouts, OneAgeGroupDropsItsColumnAndTheSourceComesLast) {
    MedalLayout two = MedalDetailsLayout(SportPrint, true),
                one = MedalDetailsLayout(SportPrint, false);
    EXPECT_EQ(two.fields, "GroupName;Gender;EventName;GameDate;Place;MedalType;Medals;Score;"
                          "RecordScore;AgreementScore;MedalsAdd;RecordType;DelegationName;names;"
                          "TypeName");
    EXPECT_EQ(one.fields, two.fields.section(u';', 1));
    EXPECT_EQ(one.captions.section(u';', 0, 0), "性别");
    EXPECT_TRUE(two.captions.endsWith(";运动员;计分\r来源"));
    EXPECT_EQ(two.specs, "60QKC;40QKC;120QKC;100KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;"
                         "60C;60C;60C");
    // The event print has specs of its own: its leading columns lack the Q that the sport print's
    // have, and the Medals column ends in 2 instead of 3.
    EXPECT_EQ(MedalDetailsLayout(EventPrint, false).specs,
              "40KC;120KC;100KC;60C0;60C;60TC2;60TC3;60TC3;60TC3;60TC3;40C;60C;60C;60C");
    // The date print keeps GroupName even for a single age group and puts M_EventName before it,
    // which makes 16 columns.
    const MedalLayout all = MedalDetailsLayout(DatePrint, false);
    EXPECT_TRUE(all.fields.startsWith("M_EventName;GroupName;"));
    EXPECT_EQ(all.specs, "60QKC;60QKC;40QKC;120QKC;100KC;60C0;60C;60TC2;60TC2;60TC2;60TC2;60TC;40C;"
                         "60C;60C;60C");
    // Only the date print shows its value in the title, in brackets and without the sport name;
    // the event print names the sport but leaves out the event id E1.
    EXPECT_EQ(MedalDetailsTitle(DatePrint, "运动会", "田径", "2026-05-20"),
              "运动会计牌计分明细表【2026-05-20】");
    EXPECT_EQ(MedalDetailsTitle(EventPrint, "运动会", "田径", "E1"),
              "运动会田径项目计牌计分明细表");
}

} // namespace
