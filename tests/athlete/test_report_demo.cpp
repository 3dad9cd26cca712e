// The report menus' sheets, certificate and summaries against the built devserver and the
// project's fixtures: every query these prints make is answered with the demo school's rows.

#include "AthleteDemoFixture.h"
#include "AthleteReportsCertificate.h"
#include "AthleteReportsMedical.h"
#include "AthleteReportsSheets.h"
#include "AthleteReportsSummaries.h"

using namespace athleteform;

namespace {

// Shared by both tests: GoogleTest builds a fresh instance for each one, so each starts with its
// own set-up and login.
class ReportDemo : public athletetest::AthleteDemo {
protected:
    // Overriding replaces the base set-up, so it has to be called explicitly, here ahead of the
    // login.
    void SetUp() override {
        AthleteDemo::SetUp();
        logIn("10031", 30, 2, "市体育运动学校");
    }
    // The rows of a query, each as its fields' values joined by "|".
    QStringList rows(const QString &fields, const QString &sql) {
        // The semicolon-separated list given to the query is split again below to look up the
        // cells, so cell order follows field order.
        const JsonValue *answer = dm->OpenSql(fields, sql);
        // A null answer records a failure without stopping; the loop is then skipped and the
        // caller gets an empty list.
        EXPECT_NE(answer, nullptr) << dm->GetLastErrorText().toStdString();
        QStringList out;
        for (int row = 0; answer && row < int(answer->size()); ++row) {
            QStringList cells;
            for (const QString &field : fields.split(u';'))
                cells << TDM::GetJsonArrayText(answer, row, field);
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(ReportDemo, EveryPrintsQueryIsAnswered) {
    // The school's two athletes of 田径, and no one else's rows.
    const QStringList ids{"A10006", "A10011"};
    const QStringList team =
        rows(testTemplateColumns({"30米"}).fields, templateSql("DEV001", "SCH01", ids));
    // Fatal on a wrong count, because at() below needs both indexes to exist.
    ASSERT_EQ(team.size(), 2);
    // Prefix checks fix the row order and the first four columns, leaving later columns free.
    EXPECT_TRUE(team.at(0).startsWith("田径|男|2008|赵一鸣") &&
                team.at(1).startsWith("田径|男|[2009]|钱思远"))
        << team.join('\n').toStdString();
    const QStringList tests =
        rows(testResultColumns({{"T30M", "30米"}}).fields, testResultSql("SCH01", 2, ids));
    EXPECT_EQ(tests.size(), 2);
    // Drops the first two cells, so "a|b|12.3" leaves "12.3". value(0) gives an empty string when
    // there are no rows, which fails here instead of reading out of range.
    EXPECT_FALSE(tests.value(0).section(u'|', 2).isEmpty()) << tests.value(0).toStdString();
    EXPECT_EQ(rows(shapeIndexColumns().fields, testResultSql("SCH01", 2, ids)).size(), 2);
    EXPECT_EQ(rows(outlineResultColumns({}).fields, outlineResultSql("SCH01", 7, ids)).size(), 2);
    EXPECT_EQ(
        rows(levelSummaryColumns().fields, levelSummarySql("DEV001", "SCH01", "2026", "")).size(),
        2);
    const QStringList results =
        rows(resultSummaryColumns().fields, resultSummarySql("DEV001", "SCH01", "2025", ""));
    ASSERT_EQ(results.size(), 1);
    // The bars on both sides demand a whole cell: "|2025-07-20|" would not match.
    EXPECT_TRUE(results.at(0).contains("|07-20|")) << results.at(0).toStdString();
    const QStringList certificate =
        rows(certificateFields(), certificateSql({false, "DEV001", "SCH01", "A10006", QString()}));
    ASSERT_EQ(certificate.size(), 2);
    // Comparing the entire row also pins the order of the certificate's eight fields.
    EXPECT_EQ(certificate.at(0),
              "2026|省运会|演示省第十六届运动会|2026-08-12|省奥体中心|男子甲组100米|10.92|2");
}

TEST_F(ReportDemo, MedicalYearPrintsFindTheRecordsOfTheirPeriod) {
    for (const MedicalPeriod period : {MedicalPeriod::ThisYear, MedicalPeriod::TwoYears}) {
        const auto params = medicalListParams(period, "DEV001", "SCH01", "A10006", "2026");
        // Must come before the dereference below; a failure ends the test, skipping any remaining
        // period.
        ASSERT_TRUE(params);
        const auto answer = dm->CallApp(QStringLiteral("APP_School_Get_MedicalList"), *params);
        ASSERT_NE(answer, nullptr) << dm->GetLastErrorText().toStdString();
        EXPECT_EQ(dm->GetResultCount(answer), 2);
    }
}

} // namespace
