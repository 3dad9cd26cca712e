// The report wrappers: what each hands to the library, and the query of StandardTablePDF.

#include "ViewsFixture.h"

#include <functional>

namespace {

using namespace viewstest;

// Runs the wrappers of the logged-in data module against a report library that writes down each
// call as text. The tests compare that text, so the order of the arguments and the filled-in
// values both count.
class ReportWrappers : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        logIn();
        // Loading the library here keeps its set-up calls out of the lists the tests compare.
        dm->ReportShowForm(); // bound and set up
        // Reading the calls also empties the record, so each test starts with none.
        reportCalls();
    }
};

// The short wrappers leave out parameters that the library still expects. For StandardTableExcel
// the expected text shows an empty field after the column specs, another after the subtitle, a 0
// before the caller's 1, and 32 at the end.
TEST_F(ReportWrappers, EachPassesItsArgumentsAndFillsWhatFormsNeverVary) {
    const auto rows = JsonValue::parse(QByteArray(R"([{"name":"张三","sex":"男"}])"));
    ASSERT_TRUE(rows);
    // A case pairs a call, held back until the loop runs it, with the one line the library must
    // record. The last four cases cover the kind of Standard_PDF_VRS: 2 becomes 502 and 99 becomes
    // 599, while 510 and 2001 pass unchanged. A fixed 1 also goes in before the last two numbers.
    const struct {
        std::function<void(TDM &)> call;
        const char *expected;
    } cases[] = {
        {[&](TDM &d) {
             d.StandardTableExcel(&*rows, "name;sex", "姓名;性别", "60;40C", "名单", "", 1);
         },
         R"(StandardTableExcel([{"name":"张三","sex":"男"}],name;sex,姓名;性别,60;40C,,名单,,,0,1,32))"},
        {[&](TDM &d) { d.StandardTablePDFRows(&*rows, "name", "姓名", "60", "名单", "副", 0); },
         R"(StandardTablePDF([{"name":"张三","sex":"男"}],name,姓名,60,,名单,副,,0,0,32))"},
        {[&](TDM &d) { d.StandardCommonTable("select 1", "a", "A", "40", "T", "S", 1); },
         "StandardCommonTable(select 1,a,A,40,,T,S,,0,1,32)"},
        {[&](TDM &d) {
             // The grouped form fills the field that StandardCommonTable leaves empty, the one
             // between the column specs and the title.
             d.StandardCommonTableGrouped("select 1", "a", "A", "40", "DelegationName", "T", "S",
                                          0);
         },
         "StandardCommonTable(select 1,a,A,40,DelegationName,T,S,,0,0,32)"},
        {[&](TDM &d) { d.StandardCommonTableEx("q", "a", "A", "40", "", "T", "S", "F", 1, 1, 40); },
         "StandardCommonTable(q,a,A,40,,T,S,F,1,1,40)"},
        {[&](TDM &d) { d.StandardJumpTable("q", "a", "A", "40H", "", "T", "S", "", 1, "x=%a%"); },
         "StandardJumpTable(q,a,A,40H,,T,S,,1,x=%a%)"},
        {[&](TDM &d) { d.StandardDetailsPaper("q", "a", "A", "40", " order by a", "T", "S", 0); },
         "StandardDetailsPaper(q,a,A,40, order by a,T,S,0)"},
        {[&](TDM &d) { d.AthletePaper_School("org9", "a1"); }, "AthletePaper_School(org9,a1)"},
        {[&](TDM &d) { d.AthletePaper_School_Approve("org9", "a1"); },
         "AthletePaper_School_Approve(org9,a1)"},
        {[&](TDM &d) {
             d.Standard_AthleteList("org9", "u", "s", " and 1=1", "2026", "名单", 3, 2);
         },
         "Standard_AthleteList(org9,u,s, and 1=1,2026,名单,3,2)"},
        {[&](TDM &d) {
             d.Standard_AthleteList_Report("org9", "", "", "", "2026", "T", 4, 33, "x");
         },
         "Standard_AthleteList_Report(org9,,,,2026,T,4,33,x)"},
        {[&](TDM &d) { d.Standard_Report_Game(2005, "org9", 7, "1", 0); },
         "Standard_Report_Game(2005,org9,7,1,0)"},
        {[&](TDM &d) { d.Standard_Report_Athlete_Total(105, "org9", "2026", "u", "s", ""); },
         "Standard_Report_Athlete_Total(105,org9,2026,u,s,)"},
        {[&](TDM &d) {
             d.Standard_Report_Coach_Total(210, "org9", "-1", "", "", "", " and a.x=1");
         },
         "Standard_Report_Coach_Total(210,org9,-1,,,, and a.x=1)"},
        {[&](TDM &d) { d.Standard_Report_Log_Total(408, "org9", "注册类", "", "2026", ""); },
         "Standard_Report_Log_Total(408,org9,注册类,,2026,)"},
        {[&](TDM &d) { d.Standard_PDF_VRS(2, "org9", 7, "跳水", 3, -1); },
         "Standard_PDF_VRS(502,org9,7,跳水,1,3,-1)"},
        {[&](TDM &d) { d.Standard_PDF_VRS(99, "org9", 7, "s", 3, 2); },
         "Standard_PDF_VRS(599,org9,7,s,1,3,2)"},
        {[&](TDM &d) { d.Standard_PDF_VRS(510, "org9", 7, "s", 3, 2); },
         "Standard_PDF_VRS(510,org9,7,s,1,3,2)"},
        {[&](TDM &d) { d.Standard_PDF_VRS(2001, "org9", 7, "s", 3, 2); },
         "Standard_PDF_VRS(2001,org9,7,s,1,3,2)"},
    };
    for (const auto &c : cases) {
        c.call(*dm);
        // Comparing with a list of one entry also catches a wrapper that calls the library twice
        // or not at all.
        EXPECT_EQ(reportCalls(), QStringList{QString::fromUtf8(c.expected)});
    }
    // Checked once after the loop, as no case may show the user anything.
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

// A paper is built by many small calls whose order is its layout, so the whole sequence is
// compared and not just the single calls.
TEST_F(ReportWrappers, ARowByRowPaperReachesTheLibraryInOrder) {
    // The library is already bound by SetUp, so this call records ReportShowForm() alone, with no
    // set-up calls before it.
    dm->ReportShowForm();
    dm->InitNewPaper(QStringLiteral("成绩"));
    dm->AddTextLineToPaper(QStringLiteral("男子组"), 8, 1);
    dm->InitNewTableWithTitle(QStringLiteral("名次;姓名"), QStringLiteral("40C;60"), 4, 1, 3);
    // The number 257 must reach the library as 1, and the quote in the name must survive the
    // passing of the cells as a JSON array.
    dm->AddRowToTable({QStringLiteral("1"), QStringLiteral("李\"四")}, 257);
    dm->WriteTableToPaper(1);
    dm->AddPageBreak();
    dm->ReportSetPrnTitle(QStringLiteral("成绩册"));
    dm->FinishReport();
    EXPECT_EQ(
        reportCalls(),
        (QStringList{"ReportShowForm()", "InitNewPaper(成绩)", "AddTextLineToPaper(男子组,8,1)",
                     "InitNewTableWithTitle(名次;姓名,40C;60,4,1,3)",
                     R"(AddRowToTable(["1","李\"四"],1))", "WriteTableToPaper(1)", "AddPageBreak()",
                     "ReportSetPrnTitle(成绩册)", "FinishReport()"}));
}

// The query goes to the server first, and the library is called only when rows come back. The
// three answers tried here are an error, an empty result and one row.
TEST_F(ReportWrappers, StandardTablePDFRunsItsQueryFirst) {
    const QString sql = QStringLiteral("select Name from tbAthlete_Info where OrgID='org9'");
    org.on("APP_Open_Sql", fake::Answer::error(-5, "查询语句错误"));
    dm->StandardTablePDF(sql, "Name", "姓名", "60", "名单", "", 1);
    EXPECT_EQ(org.last().member("sqlstr"), sql.toStdString());
    // The field names are sent to the server in lower case, while the library below still gets
    // "Name" as the caller wrote it.
    EXPECT_EQ(org.last().member("titles"), "name");

    org.on("APP_Open_Sql", fake::Answer::rows("[]"));
    dm->StandardTablePDF(sql, "Name", "姓名", "60", "名单", "", 1);
    // Covers both calls so far: neither the failed query nor the empty one reached the library.
    EXPECT_TRUE(reportCalls().isEmpty());

    org.on("APP_Open_Sql", fake::Answer::rows(R"([{"Name":"王五"}])"));
    dm->StandardTablePDF(sql, "Name", "姓名", "60", "名单", "", 1);
    EXPECT_EQ(reportCalls(),
              QStringList{R"(StandardTablePDF([{"Name":"王五"}],Name,姓名,60,,名单,,,0,1,32))"});
    // The error shows the server's own text and the empty result a fixed one. The third call adds
    // no message.
    EXPECT_EQ(dialogs->messages(), (QStringList{"查询语句错误", "没有查询数据！"}));
}

TEST_F(ReportWrappers, WithoutTheLibraryStandardTablePDFAsksNothing) {
    // The library bound in SetUp must be closed first, or the new folder would not matter: the
    // wrapper would go on using the loaded one.
    dm->CloseReportModule();
    QTemporaryDir empty;
    // An empty folder makes the next attempt to load fail.
    dm->ReportModuleFolder = empty.path();
    // Drops what was sent before, so the check below sees this call's requests alone.
    org.clear();
    dm->StandardTablePDF("select 1", "a", "A", "40", "T", "", 1);
    // The library is tested before the query, so no data is fetched for a report that cannot be
    // made.
    EXPECT_TRUE(requestsOf(org, "APP_Open_Sql").empty());
    EXPECT_EQ(dialogs->messages(), QStringList{"报表模块未找到或未正常加载！"});
}

} // namespace
