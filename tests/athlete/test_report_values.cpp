// The tab sheets, medical prints, result certificate and yearly summaries as plain values.
#include "AthleteReportsCertificate.h"
#include "AthleteReportsMedical.h"
#include "AthleteReportsSheets.h"
#include "AthleteReportsSummaries.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace athleteform;

// Every ticked item becomes one more column over the same empty "Result" field, since the sheet is
// filled in by hand. The outline template adds two further ones for 综合评分 and 评价, so a single item
// already gives three. Fields, captions and specs must keep the same number of entries.
TEST(SheetValues, TemplatesTakeTheTickedItemsAsBlankColumns) {
    const SheetColumns test = testTemplateColumns({"30米", "立定跳远"});
    EXPECT_EQ(test.fields, "fCSXM;fXB;fGL;fXM;Result;Result");
    EXPECT_EQ(test.captions, "队伍;性别;出生\r年份;姓名;30米;立定跳远");
    EXPECT_EQ(test.specs, "52C;32C;40C;60C;60C;60C");
    const SheetColumns outline = outlineTemplateColumns({"100米"});
    EXPECT_EQ(outline.fields, "fCSXM;fXB;fGl;fXM;Result;Result;Result");
    EXPECT_EQ(outline.captions, "队伍;性别;出生\r年份;姓名;100米;综合评分;评价");
    EXPECT_EQ(outline.specs, "52C;32C;40C;60C;60C;60C;60C");
}

TEST(SheetValues, ResultSheetsTakeTheServersItems) {
    // The first part is the field read from the result row, the second the caption printed above
    // it.
    const QList<SheetItem> items{{"T1", "30米"}, {"T2", "立定跳远"}, {"T3", "引体向上"}};
    const SheetColumns test = testResultColumns(items);
    EXPECT_EQ(test.fields, "fXM;testdate;T1;T2;T3");
    EXPECT_EQ(test.captions, "姓名;测试日期;30米;立定跳远;引体向上");
    EXPECT_EQ(test.specs, "64KC;56C;60C;60C;60C");
    // Without items the name and date columns remain and no stray semicolon is left at the end.
    EXPECT_EQ(testResultColumns({}).fields, "fXM;testdate");
    const SheetColumns outline = outlineResultColumns(items);
    EXPECT_EQ(outline.fields, "fXM;testdate;Result;GeneralScore;T1;T2;T3");
    // Three items share 320 here, 106 each, while the test sheet keeps a fixed 60 per item.
    EXPECT_EQ(outline.specs, "64KC;64C;52C;52C;106C;106C;106C");
    // Eleven separators mean twelve columns; fields and specs have to agree or widths would be
    // applied to the wrong column.
    EXPECT_EQ(shapeIndexColumns().fields.count(u';'), 11);
    EXPECT_EQ(shapeIndexColumns().specs.count(u';'), 11);
}

// The floor takes over just past 20 items: 320/20 is exactly 16, and 320/21 would be 15 but stays
// at 16.
TEST(SheetValues, OutlineItemWidthsShare320WithAFloorOf16) {
    const int cases[][2] = {{1, 320}, {3, 106}, {7, 45}, {8, 40}, {20, 16}, {21, 16}, {400, 16}};
    for (const auto &[count, width] : cases)
        EXPECT_EQ(outlineItemWidth(count), width) << count;
}

TEST(SheetValues, TitlesSubtitlesAndDocumentNames) {
    struct Case {
        SheetTexts texts;
        const char *title, *subtitle, *document;
    };
    // Kept in a variable because the shape index texts are derived from it: they replace only the
    // subtitle, while title and document name stay those of the first table.
    const SheetTexts result = testResultTexts("市体校", "田径", "春季测试");
    // The hyphen appears only if there is something on both sides: an empty outline type leaves
    // 测试类别：田径 without a trailing one. The test template is the one case with no document name.
    const Case cases[] = {
        {testTemplateTexts("市体校", "春季测试"), "市体校运动员身体机能素质测试成绩记录表",
         "测试类别：春季测试", ""},
        {outlineTemplateTexts("市体校", "田径", "专项大纲"), "市体校大纲考核成绩记录表",
         "测试类别：田径-专项大纲", "市体校大纲考核成绩记录表-田径-专项大纲"},
        {outlineTemplateTexts("市体校", "田径", ""), "市体校大纲考核成绩记录表", "测试类别：田径",
         "市体校大纲考核成绩记录表-田径"},
        {result, "市体校运动员身体机能素质测试成绩记录表", "测试类别：田径-春季测试",
         "市体校运动员身体机能素质测试成绩记录表-田径-春季测试"},
        {shapeIndexTexts(result), "市体校运动员身体机能素质测试成绩记录表",
         "测试类别：身形指数数据", "市体校运动员身体机能素质测试成绩记录表-田径-春季测试"},
        {outlineResultTexts("市体校", "田径", ""), "市体校运动员大纲考核成绩记录表",
         "考核类别：田径", "市体校运动员大纲考核成绩记录表-田径"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.texts.title, QString::fromUtf8(c.title));
        EXPECT_EQ(c.texts.subtitle, QString::fromUtf8(c.subtitle));
        EXPECT_EQ(c.texts.documentName, QString::fromUtf8(c.document));
    }
}

TEST(SheetValues, QueriesQuoteEveryValueAndDeriveTheBirthYear) {
    // Quotes in the school and in an athlete's id are doubled separately, and the ids keep the
    // order in which they were passed.
    const QString sql = templateSql("O1", "S'1", {"A1", "A'2"});
    EXPECT_TRUE(sql.contains("where a.OrgID='O1' and a.SchoolID='S''1' and a.fGlid in "
                             "('A1','A''2') order by a.fCSXM,a.fXM"))
        << sql.toStdString();
    // The stored year, else characters 7 to 10 of the identity numbers in their brackets.
    EXPECT_TRUE(sql.contains("case when isnull(a.fGL,'')<>'' then a.fGL when "
                             "isnull(a.IDCardNo,'')<>'' then '['+right(left(a.IDCardNo,10),4)+']' "
                             "when isnull(a.fsfz,'')<>'' then '('+right(left(a.fsfz,10),4)+')' "
                             "else '' end as fGL,'' as Result"));
    EXPECT_EQ(testResultSql("S1", 2, {"A1"}),
              "select b.*,a.fXM from school..Result_Test b left outer join tbAthlete_info a on "
              "b.schoolid=a.SchoolID and b.AthleteID=a.fGlid where b.SchoolID='S1' and "
              "b.TypeNo=2 and a.fGlid in ('A1') order by a.fXM,testdate desc");
    EXPECT_TRUE(outlineResultSql("S1", 1, {"A1"}).contains("from school..Result_Outline b"));
}

// The test request always has four values; for types other than "5" the team is sent empty rather
// than left out, so the positions do not shift. An empty outline type is sent as "1", and a slash
// inside a value does not split it.
TEST(SheetValues, ItemRequestsSendTheTeamOnlyWhereItBelongs) {
    EXPECT_EQ(testItemParams("O1", "5", "S1", "田径").values(),
              QStringList({"O1", "5", "S1", "田径"}));
    EXPECT_EQ(testItemParams("O1", "2", "S1", "田径").values(), QStringList({"O1", "2", "S1", ""}));
    EXPECT_EQ(outlineItemParams("O1", "S1", "田径", "").values(),
              QStringList({"O1", "S1", "田径", "1"}));
    EXPECT_EQ(outlineItemParams("O1", "S1", "田/径", "7").values(),
              QStringList({"O1", "S1", "田/径", "7"}));
}

TEST(MedicalValues, PeriodsAskFromTheRegistrationYear) {
    // The refused cases expect no parameters at all, which the check compares with has_value().
    struct Case {
        MedicalPeriod period;
        const char *enrollYear;
        QStringList params; // empty: refused
    };
    // The year is placed inside a condition, so it must be a plain year: 2022 gives '2021' for two
    // years, and "2022' or 1=1" is refused instead of being quoted. The full history never reads
    // the year and works with an empty one.
    const Case cases[] = {
        {MedicalPeriod::ThisYear, "2022", {"O1", "S1", "A1", " AND left(trainingdate,4)>='2022' "}},
        {MedicalPeriod::TwoYears, "2022", {"O1", "S1", "A1", " AND left(trainingdate,4)>='2021' "}},
        {MedicalPeriod::All, "2022", {"O1", "S1", "A1"}},
        {MedicalPeriod::All, "", {"O1", "S1", "A1"}},
        {MedicalPeriod::TwoYears, "2022' or 1=1", {}},
        {MedicalPeriod::ThisYear, "", {}},
    };
    for (const Case &c : cases) {
        const auto params = medicalListParams(c.period, "O1", "S1", "A1", c.enrollYear);
        EXPECT_EQ(params.has_value(), !c.params.isEmpty()) << c.enrollYear;
        // The values can be compared only when the period was accepted; a refusal has nothing to
        // read.
        if (params) {
            EXPECT_EQ(params->values(), c.params) << c.enrollYear;
        }
    }
}

// The flag goes by position: two records of the same day still get 1 and 0. No records give no
// calls, so no empty document is begun.
TEST(MedicalValues, OnlyTheFirstRecordBeginsTheDocument) {
    const QList<MedicalPaperCall> calls =
        medicalPaperCalls("O1", "A1", {"2022-03-01", "2022-03-01", "2021-12-30"});
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls.at(0), (MedicalPaperCall{"O1", "A1", "2022-03-01", 1}));
    EXPECT_EQ(calls.at(1), (MedicalPaperCall{"O1", "A1", "2022-03-01", 0}));
    EXPECT_EQ(calls.at(2).firstRecord, 0);
    EXPECT_TRUE(medicalPaperCalls("O1", "A1", {}).isEmpty());
}

TEST(CertificateValues, TextsExactly) {
    EXPECT_EQ(certificateHeading(), "成  绩  证  明");
    EXPECT_EQ(certificateTitle("赵一鸣"), "赵一鸣参赛成绩证明");
    // The texts carry their own line breaks and indent. With an empty school name the sentence
    // simply closes up, without a gap or placeholder.
    EXPECT_EQ(certificateSentence("市体校", "田径", "赵一鸣"),
              "\r    兹有市体校的田径项目运动员 赵一鸣 在训练期间，获得如下成绩：\r");
    EXPECT_EQ(certificateSentence("", "田径", "赵一鸣"),
              "\r    兹有的田径项目运动员 赵一鸣 在训练期间，获得如下成绩：\r");
    EXPECT_EQ(certificateClosingLines(), QStringList({"\r", "    特此证明。\r", "\r"}));
    // Month and day are written without leading zeros, and the four blanks at the end keep the
    // right-aligned date off the margin.
    EXPECT_EQ(certificateDateLine(QDate(2022, 5, 3)), "2022年5月3日    ");
    EXPECT_EQ(certificateDateLine(QDate(2026, 12, 18)), "2026年12月18日    ");
    // Each caption needs its own column spec, so the two lists must have equally many separators.
    EXPECT_EQ(certificateCaptions().count(u';'), certificateSpecs().count(u';'));
}

// The row is built through a lookup function, so it depends on no dataset class. The map is
// case-sensitive and returns an empty text for an unknown key, so the names asked for must match
// these exactly.
TEST(CertificateValues, RowsFollowTheCaptions) {
    const QMap<QString, QString> result{{"GameYear", "2026"},     {"gameClass", "省运会*"},
                                        {"GameName", "省运会"},   {"gameDate", "2026-08-12"},
                                        {"gameAddr", "奥体中心"}, {"EventName", "男子甲组100米"},
                                        {"gameResult", "10.92"},  {"gameRank", "2"}};
    EXPECT_EQ(certificateRow("赵一鸣", [&](const QString &c) { return result.value(c); }),
              QStringList({"赵一鸣", "2026", "2026-08-12", "省运会", "奥体中心", "省运会*",
                           "男子甲组100米", "10.92", "2"}));
}

TEST(CertificateValues, EachResultOnceWithThePersonsOtherRecords) {
    // The same query is extended step by step below: first without an identity number, then with
    // one, then for the school-only form, which therefore still contains the union.
    CertificateQuery q{false, "O1", "S1", "A1", ""};
    const QString school = certificateSql(q);
    EXPECT_TRUE(school.contains("from school..Result_Game a left outer join school..Info_Team e"));
    EXPECT_TRUE(school.endsWith("where a.SchoolID='S1' and a.AthleteID='A1' order by gameDate "
                                "desc,ResultID desc"));
    // No coach join: a result with two coaches is one row.
    EXPECT_FALSE(school.contains("master", Qt::CaseInsensitive));
    EXPECT_FALSE(school.contains("union"));
    // An identity number adds a second select with the person's records of type 2. It leaves out
    // the current athlete's id so that his own rows are not fetched twice, and marks the class of
    // any type other than 0 with an asterisk.
    q.idCardNo = "110'1";
    const QString linked = certificateSql(q);
    EXPECT_TRUE(linked.contains(" union select a.Type,a.athleteID,a.ResultID,convert(varchar(10),"
                                "a.EnrollYear) as GameYear,case when a.Type=0 then a.gameClass "
                                "else a.gameClass+'*' end as gameClass"));
    EXPECT_TRUE(linked.contains("where a.OrgID='O1' and a.IDCardNo='110''1' and a.Type=2 and "
                                "a.AthleteID<>'A1' order by gameDate desc,ResultID desc"));
    // This form reads no table of the school database. It takes types 0 and 1 in the first part,
    // cuts the year from the date and sorts by ResultID alone.
    q.schoolOnly = true;
    const QString platform = certificateSql(q);
    EXPECT_TRUE(platform.contains("where a.OrgID='O1' and a.SchoolID='S1' and a.AthleteID='A1' "
                                  "and a.Type in (0,1) union"));
    EXPECT_TRUE(platform.contains("left(a.gameDate,4) as GameYear"));
    EXPECT_TRUE(platform.endsWith(" order by ResultID desc"));
    EXPECT_FALSE(platform.contains("school.."));
}

TEST(SummaryValues, TitlesAndYears) {
    EXPECT_EQ(levelSummaryTitle("市体校", "2022"), "市体校2022年度运动员等级申报汇总表");
    EXPECT_EQ(resultSummaryTitle("市体校", "2022"), "市体校2022年度运动员成绩汇总表");
    // Only the numbers of entries are compared, which is enough to catch a column added to one
    // list and forgotten in the other.
    EXPECT_EQ(levelSummaryColumns().fields.count(u';'), levelSummaryColumns().specs.count(u';'));
    EXPECT_EQ(resultSummaryColumns().captions.count(u';'),
              resultSummaryColumns().specs.count(u';'));
}

TEST(SummaryValues, QueriesFilterByYearAndAppendTheScope) {
    // The scope is inserted as it is between the year condition and the order clause, so it must
    // bring its own leading " and ". The level summary takes its year from the first four
    // characters of RequestTime.
    const QString level = levelSummarySql("O1", "S1", "2022", " and b.fCSXM='田径'");
    EXPECT_TRUE(level.contains("from school..[Result_level] a left outer join tbAthlete_info b"));
    EXPECT_TRUE(level.endsWith("where b.OrgID='O1' and a.SchoolID='S1' and "
                               "left(a.RequestTime,4)='2022' and b.fCSXM='田径' order by "
                               "b.fCSXM,b.fXM"));
    // An empty scope leaves the condition ending at the year. Here the year is compared with
    // EnrollYear and not cut from a date.
    const QString result = resultSummarySql("O1", "S'1", "2022", "");
    // The date column drops the year written with 年 and with -.
    EXPECT_TRUE(
        result.contains("replace(replace(a.gameDate,'2022年',''),'2022-','') as GameDate1"));
    EXPECT_TRUE(result.endsWith("where b.OrgID='O1' and a.SchoolID='S''1' and a.EnrollYear='2022' "
                                "order by a.SportName,a.EnrollYear desc,a.gameDate desc,b.fXM"));
}
