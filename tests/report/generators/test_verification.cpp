// The identity-check reports: the date words against a fixed clock, the permission gate and its
// messages, and the counting conditions of the summaries.
#include "GeneratorTestKit.h"
#include "VerificationReports.h"

#include "platform/Clock.h"

using namespace gentest;

namespace {

// Anything other than the two words passes through unchanged, so a written date keeps its text. An
// empty text stays empty; Qt compares a null and an empty QString as equal, so the last check does
// not tell the two apart.
TEST(VerificationDates, TodayAndYesterdayFromTheClock) {
    // New Year's Day makes the step back cross day, month and year at once: 2027-01-01 gives
    // 2026-12-31. The clock object has to live until the last expectation.
    const platform::ManualClock clock(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    EXPECT_EQ(Verification::resolveDate("XX"), QStringLiteral("2027-01-01"));
    EXPECT_EQ(Verification::resolveDate("YY"), QStringLiteral("2026-12-31"));
    EXPECT_EQ(Verification::resolveDate("2026-05-10"), QStringLiteral("2026-05-10"));
    EXPECT_EQ(Verification::resolveDate(""), QString());
}

// The accepted powers are a set, not a threshold: 4, 6 and 9 pass, while 5, which lies between
// them, is refused.
TEST(VerificationGate, OnlyManagersWithTheCheckPower) {
    struct Case {
        int type, power;
        bool allowed;
    };
    // The last two rows change the type and keep a power that type 22 may use, so they show that
    // power alone does not open the gate.
    const Case cases[] = {{22, 4, true},  {22, 6, true},  {22, 9, true},  {22, 5, false},
                          {22, 2, false}, {22, 0, false}, {20, 9, false}, {23, 4, false}};
    for (const Case &c : cases)
        EXPECT_EQ(Verification::mayQuery(c.type, c.power), c.allowed) << c.type << '/' << c.power;
}

// The queries are only built here, with no window or server, so the checks read the SQL as text. A
// change of spacing or alias in the builder breaks them even when the meaning stays the same.
TEST(VerificationQueries, FiltersAndCountingConditions) {
    using Verification::Report;
    const auto log =
        Verification::query(Report::Log, "1001", 7, "全市运动会", "田径", "2026-05-10");
    EXPECT_EQ(log.title, QStringLiteral("全市运动会运动员参赛资格验证记录【2026-05-10】"));
    EXPECT_EQ(log.sections, QStringLiteral("fCSXM"));
    // The first ten characters of VerifyTime are its date, so 2026-05-10 09:01:02 matches the
    // filter 2026-05-10 at any time of that day.
    EXPECT_TRUE(log.sql.contains(QStringLiteral(
        "where a.OrgID='1001' and a.GameID=7 and a.VerifyType=30 and b.fCSXM='田径' and "
        "left(a.VerifyTime,10)='2026-05-10'")))
        << log.sql.toStdString();
    EXPECT_FALSE(log.sql.contains(QStringLiteral("like"), Qt::CaseInsensitive));
    // Only 0 reads as 失败. A result of -1 reads as 成功 here, while Counts_OK in the summaries takes
    // results above 0 alone.
    EXPECT_TRUE(log.sql.contains(
        QStringLiteral("(case when a.Result=0 then '失败' else '成功' end) as Result")))
        << "a negative result is no failure";
    // The section field leads the order, which keeps the rows of one section together.
    EXPECT_TRUE(log.sql.endsWith(QStringLiteral("order by b.fCSXM,a.ID desc")));
    // With neither sport nor date the log is sectioned by day, and the title loses its bracketed
    // date.
    const auto days = Verification::query(Report::Log, "1001", 7, "全市运动会", "", "");
    EXPECT_EQ(days.sections, QStringLiteral("CurDate"));
    EXPECT_EQ(days.title, QStringLiteral("全市运动会运动员参赛资格验证记录"));
    // Unlike the log, this title stays without the date although one is given.
    const auto byOperator =
        Verification::query(Report::OperatorSummary, "1001", 7, "全市运动会", "", "2026-05-10");
    EXPECT_EQ(byOperator.title, QStringLiteral("全市运动会运动员参赛资格验证统计汇总"));
    EXPECT_EQ(byOperator.sections, QStringLiteral("fCSXM;CurDate"));
    // charindex gives 0 when the text is absent, so a Finger text with 指 counts as a fingerprint
    // unless it also holds 证件. The two face checks differ only by the ※ mark and are therefore
    // compared whole. In Remark the first branch with a passed check wins: a failed fingerprint
    // and a passed 人脸识别※ give 身份证照片, but once a fingerprint passes as well the word is 指纹.
    for (const char *fragment :
         {"sum(case when charindex('指',a.Finger)>0 and charindex('证件',a.Finger)=0 then 1 else 0 "
          "end) as Counts_Finger",
          "sum(case when a.Finger='人脸识别※' then 1 else 0 end) as Counts_IDCard",
          "sum(case when a.Result>0 then 1 else 0 end) as Counts_OK",
          "group by b.fCSXM,left(a.VerifyTime,10),c.Name,a.AthleteID",
          // the accepting check: fingerprint, then ID-card photo, registration photo, document
          "(case when sum(case when charindex('指',a.Finger)>0 and charindex('证件',a.Finger)=0 "
          "and a.Result>0 then 1 else 0 end)>0 then '指纹' when sum(case when "
          "a.Finger='人脸识别※' and a.Result>0 then 1 else 0 end)>0 then '身份证照片' when "
          "sum(case when a.Finger='人脸识别' and a.Result>0 then 1 else 0 end)>0 then '注册照片' "
          "when sum(case when charindex('证件核对',a.Finger)>0 and a.Result>0 then 1 else 0 "
          "end)>0 then '证件核对' else '' end) as Remark"})
        EXPECT_TRUE(byOperator.sql.contains(QString::fromUtf8(fragment))) << fragment;
    // The operator is missing from both the fields and the grouping, so one athlete's checks by
    // two operators on the same day share a row, while checks on two days give two.
    const auto byAthlete =
        Verification::query(Report::AthleteSummary, "1001", 7, "全市运动会", "田径", "");
    EXPECT_TRUE(byAthlete.fields.startsWith(QStringLiteral("fxm;fxb;fDBDW;CurDate")));
    EXPECT_TRUE(byAthlete.sql.contains(
        QStringLiteral("group by b.fCSXM,b.fDBDW,a.AthleteID,left(a.VerifyTime,10)")));
}

// The columns as the reports print them: field, caption and spec lists, and the row order.
TEST(VerificationQueries, ColumnsAndOrderOfEachReport) {
    using Verification::Report;
    // Fields, captions and specs are parallel lists matched by position: the log's third column is
    // fxm, 运动员 and 80C. A column added to one list needs its entry at the same place in the other
    // two.
    struct Case {
        Report report;
        const char *fields, *captions, *specs, *order;
    };
    // The summaries are grouped, so an order key outside the grouping needs an aggregate such as
    // min or max. For a time ending in milliseconds, 09:01:02.345, the last twelve characters cut
    // to eight give 09:01:02.
    const Case cases[] = {
        {Report::Log, "StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark",
         "操作员;时间;运动员;性别;单位;验证类别;结果;备注", "60KC;120C;80C;30C;80C;120C;30C;240",
         " order by left(a.VerifyTime,10) desc,a.ID desc"},
        {Report::OperatorSummary,
         "StaffName;fxm;fxb;fDBDW;CurDate;VerifyTimeStart;VerifyTimeEnd;Counts;Counts_Finger;"
         "Counts_IDCard;Counts_Photo;Counts_OK;Remark",
         "验证\r操作员;运动员;性别;单位;日期;初次验\r证时间;最后验\r证时间;验证总计\r尝试次数;"
         "指纹尝\r试次数;身份证\r照片次数;注册照片\r尝试次数;验证通\r过次数;有效验证",
         "60KQC;60KQC;30KQC;60KQC;60KC;60C;60C;40C;40C;40C;40C;40C;60C",
         " order by b.fCSXM,left(a.VerifyTime,10) desc,c.Name,"
         "max(substring(right(a.VerifyTime,12),1,8)) desc"},
        {Report::AthleteSummary,
         "fxm;fxb;fDBDW;CurDate;VerifyTimeStart;VerifyTimeEnd;Counts;Counts_Finger;"
         "Counts_IDCard;Counts_Photo;Counts_OK;Remark",
         "运动员;性别;单位;日期;初次验\r证时间;最后验\r证时间;验证总计\r尝试次数;"
         "指纹尝\r试次数;身份证\r照片次数;注册照片\r尝试次数;验证通\r过次数;有效验证",
         "60KQC;30KQC;60KQC;60KC;60C;60C;40C;40C;40C;40C;40C;60C",
         " order by b.fCSXM,b.fDBDW,min(b.fXM),left(a.VerifyTime,10) desc"},
    };
    for (const Case &c : cases) {
        const auto q = Verification::query(c.report, "1001", 7, "全市运动会", "", "");
        EXPECT_EQ(q.fields, QString::fromUtf8(c.fields)) << c.fields;
        EXPECT_EQ(q.captions, QString::fromUtf8(c.captions)) << c.fields;
        EXPECT_EQ(q.specs, QString::fromUtf8(c.specs)) << c.fields;
        // Each order text starts with a space, so the check also proves that the clause is set
        // apart from the text before it and that nothing follows it.
        EXPECT_TRUE(q.sql.endsWith(QString::fromUtf8(c.order))) << q.sql.toStdString();
    }
}

class VerificationTest : public GeneratorTest {
protected:
    void operatorIs(const char *type, const char *power) {
        server->answerFields(
            QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit"),
            rows({"StaffType", "OrgUserPower"}, {{type, power}}));
    }
    static QStringList message(const char *text) { return {QString::fromUtf8(text)}; }
};

// The steps build on each other: every answer given to the server stays for the later calls, and
// each call gets one check further than the last. Moving a step changes which message appears.
TEST_F(VerificationTest, GateMessages) {
    window->BuildVerificationLog("1001", 7, "", "");
    EXPECT_EQ(document(), message("需要指定项目或者日期查询"));
    window->BuildVerificationSummary("1001", 7, "S1", "");
    EXPECT_EQ(document(), message("用户没有查询权限"));
    operatorIs("22", "5");
    // A date word is enough to get past the first check, so the refusal comes from power 5.
    window->BuildVerificationAthleteSummary("1001", 7, "", "XX");
    EXPECT_EQ(document(), message("没有查询权限"));
    operatorIs("22", "4");
    window->BuildVerificationLog("1001", 7, "S1", "");
    EXPECT_EQ(document(), message("需要指定赛事查询"));
    server->answerFields(QStringLiteral("GameName"), rows({"GameName"}, {{"全市运动会"}}));
    // The code is unknown because the server has no SportEnroll answer yet, not because of its
    // spelling.
    window->BuildVerificationLog("1001", 7, "S9", "");
    EXPECT_EQ(document(), message("项目代码不存在"));
    server->answerFields(QStringLiteral("SportEnroll"), rows({"SportEnroll"}, {{"田径"}}));
    server->answerSql(QStringLiteral("from tbAthlete_VerifyLog"),
                      rows({"StaffName", "VerifyTime", "fxm", "CurDate", "Result"},
                           {{"检录员", "2026-05-10 09:01:02", "张小明", "2026-05-10", "成功"}}));
    window->BuildVerificationLog("1001", 7, "S1", "");
    const QString doc = document().join('\n');
    EXPECT_TRUE(doc.contains(QStringLiteral("全市运动会运动员参赛资格验证记录")))
        << doc.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("张小明")));
}

} // namespace
