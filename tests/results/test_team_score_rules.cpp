// The team-score tables without widgets: the main statements of the three kinds, the UNION parts
// of the scoring details in type order, the layouts' link texts and the school sync's path.

#include "QStringPrinting.h"
#include "TeamScoreRules.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace results::teamscore;

TEST(TeamScoreSql, TheMainTableReadsTheGameOrTheSportTotals) {
    const QString head =
        "select a.*,(a.GoldenM+a.SilverM+a.BronzeM) as MedalsM,(a.GoldenF+a.SilverF+a.BronzeF) as "
        "MedalsF,(a.GoldenX+a.SilverX+a.BronzeX) as MedalsX,(a.AwardGolden+a.RecordMedals) as "
        "AddMedals,(a.AgreementScore+a.DoubledScore+a.OtherScore) as OtherScores,b.ShortName from ";
    const QString join = " a left outer join Info_Game_Delegations b on b.OrgID=a.OrgID and "
                         "b.GameID=a.GameID and b.DelegationID=a.DelegationID where a.GameID=7 "
                         "and a.OrgID='G''01'";
    const QString order = " order by a.Place_Score,a.Golden desc";
    EXPECT_EQ(MainSql(GameTable, "G'01", 7, "01"), head + "IRS_Result_Medals_Score" + join + order)
        << "the game table ignores the sport";
    EXPECT_EQ(MainSql(SportTable, "G'01", 7, "01"),
              head + "IRS_Result_Medals_Score_Event" + join + " and a.SportID='01'" + order);
    EXPECT_EQ(MainSql(SportTable, "G'01", 7, " "), head + "IRS_Result_Medals_Score" + join + order);
    EXPECT_EQ(MainSql(PlacesTable, "G'01", 7, "01"),
              head + "IRS_Result_Medals_Score" + join + order);
}

TEST(TeamScoreSql, DetailsHoldOnePartPerSourceTypeInOrder) {
    const struct {
        int kind, parts;
        bool sportFilter;
    } cases[] = {{GameTable, 9, false}, {SportTable, 8, true}, {PlacesTable, 9, false}};
    for (const auto &c : cases) {
        const QString sql = DetailsSql(c.kind, "G01", 7, "01");
        EXPECT_FALSE(sql.contains(" order by "));
        const QStringList parts = sql.split(" union ");
        ASSERT_EQ(parts.size(), c.parts) << "kind " << c.kind;
        for (int t = 0; t < c.parts; ++t) {
            EXPECT_TRUE(parts[t].startsWith(QStringLiteral("select %1 as type,").arg(t)));
            EXPECT_TRUE(parts[t].contains(" where ") &&
                        parts[t].contains("a.GameID=7 and a.OrgID='G01'"));
            EXPECT_EQ(parts[t].contains("a.SportID='01'"), c.sportFilter) << "part " << t + 1;
            EXPECT_EQ(parts[t].endsWith(" and a.Score>0.0"), t <= 6) << "part " << t + 1;
        }
    }
    const QStringList parts = DetailsSql(GameTable, "G01", 7, "").split(" union ");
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

TEST(TeamScoreLayouts, LinksKeepTheirTrailingBlanksAndTitlesTheirKind) {
    EXPECT_TRUE(QString::fromUtf8(MainLayout(GameTable).links)
                    .startsWith("a.DelegationID=%DelegationID%;#a.MedalType=1&U1 ;"));
    EXPECT_TRUE(QString::fromUtf8(MainLayout(GameTable).links).endsWith(";#1=1&U7-U7;;#1=1"));
    EXPECT_TRUE(QString::fromUtf8(MainLayout(PlacesTable).links)
                    .startsWith("a.DelegationID=%DelegationID%;#a.Place=1&U1 ;#a.Place=2&U1 ;"));
    for (int kind : {GameTable, SportTable, PlacesTable}) {
        const Layout &l = MainLayout(kind);
        const int columns = QString::fromUtf8(l.fields).split(u';').size();
        EXPECT_EQ(QString::fromUtf8(l.captions).split(u';').size(), columns);
        EXPECT_EQ(QString::fromUtf8(l.specs).split(u';').size(), columns);
    }
    EXPECT_EQ(Title(SportTable, "运动会", ""), "运动会项目团体总分表");
    EXPECT_EQ(Title(GameTable, "运动会", "田径"), "运动会团体总分表");
    EXPECT_EQ(Title(PlacesTable, "运动会", "田径"), "运动会各代表团获得名次汇总");
    EXPECT_EQ(SchoolScorePath("G01", "7", "S1", "FP1"), "G01/7/S1|FP1");
}

} // namespace
