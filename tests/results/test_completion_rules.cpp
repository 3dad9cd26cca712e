// The result-processing statistics without widgets: the completion counts and their markers,
// and the top-eight list's filters.

#include "CompletionRules.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using namespace results::completion;

// Checks fragments of the generated SQL as text and runs nothing against a database, so spacing
// and letter case in the builders matter. CountSql fills a table the caller names, ReportSql joins
// that table as b, and DropSql removes it; the three need the same name and that order.
// TopEightSql stands apart and uses no such table.
TEST(CompletionSql, CountsGoIntoTheNamedTableAndShowTheirMarkers) {
    const QString count = CountSql("T1", "G01", 7, "01");
    EXPECT_TRUE(count.contains(" into [T1] from IRS_Processing_Docs a "));
    EXPECT_TRUE(count.contains("a.DocType in (26,36) then 1 else 0 end) as Counts_StartList_Sum"));
    EXPECT_TRUE(count.contains("a.DocType in (8,17,18,24,34,36,39,40,41,42,43) then 1 else 0 end) "
                               "as Counts_Other"))
        << "type 36 counts twice";
    EXPECT_TRUE(count.endsWith("where a.OrgID='G01' and a.GameID=7 and a.SportID='01' group by "
                               "a.SportID,a.EventID"));
    const QString report = ReportSql("T1", "G01", 7, "01");
    // The outer join leaves b's columns null for an event without counts, and isnull turns that
    // into 0, so both cases show the same marker.
    const struct {
        const char *part;
    } marks[] = {
        {"(case when isnull(b.Counts_Arrange,0)=0 then '缺' else"},
        {"(case when isnull(b.Counts_Round,0)=0 then '无' else"},
        {"(case when isnull(b.Counts_Docs,0)=0 then '未上传' else"},
        {"(case when isnull(b.Counts_RankListData,0)=0 then (case when a.IsAllAround<>0 then '0' "
         "else '缺' end) else"},
        {"(case when isnull(b.Counts_Other,0)=0 then '0' else cast(b.Counts_Other as varchar(20)) "
         "end) as Counts_Other"},
        {" left outer join [T1] b on a.SportID=b.SportID and a.EventID=b.EventID"},
        {" and a.OnlyEntryFlag=0 and rtrim(g.GroupName)<>'' order by "
         "a.SportID,g.GroupShowOrder,g.GroupID,a.EventID"},
    };
    for (const auto &m : marks)
        EXPECT_TRUE(report.contains(QString::fromUtf8(m.part))) << m.part;
    EXPECT_EQ(DropSql("T1"), "drop table [T1]");
}

TEST(TopEightSql, TheRegistrationYearAndTheUnitFilter) {
    const QString unitOnly = TopEightSql("G01", 7, "01", "一中", "2026");
    // The year is compared as text on the first four characters; a null date becomes '' and sorts
    // below '2026', so it does not pass.
    EXPECT_TRUE(
        unitOnly.contains("left(ltrim(rtrim(isnull(h.fdwfz,''))),4)>='2026' then '注册有效'"));
    EXPECT_TRUE(unitOnly.contains(" and a.SportID='01' and h.AthleteType in (11,12,13) and "
                                  "h.fTYPE in (0,1) and h.fDBDW='一中' group by a.RegistrationID"));
    // An empty sport or unit drops its whole condition, instead of comparing with an empty string.
    const QString all = TopEightSql("G01", 7, "", "", "2026");
    EXPECT_FALSE(all.contains("a.SportID="));
    EXPECT_FALSE(all.contains("h.fDBDW="));
    EXPECT_TRUE(
        all.contains("sum(case when b.Place>=5 and b.Place<=8 then 1 else 0 end) as Others"));
}

} // namespace
