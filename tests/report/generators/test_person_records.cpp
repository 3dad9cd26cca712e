// The person reports and the operation-log reports: the shared period rule, the user categories
// and judge keys as tables, every person and log code in both variants, and the documents the
// generators build with their statements and failure pages.
#include "AthleteForm.h"
#include "GeneratorTestKit.h"
#include "Oracles.h"
#include "PersonDispatch.h"
#include "PersonRecords.h"
#include "ReportStyles.h"
#include "StaffForm.h"
#include "XlsxBook.h"

#include <QTextBlock>

using namespace gentest;
using namespace PersonRecords;

namespace {

// Two four-digit years give a range over the enrolment year. A start year with a longer end keeps
// the start year alone in the condition, though the subtitle prints both. Two full dates give a
// range over the first ten characters of the modification time. A single value, from either side,
// becomes one operation date, and two blank values fall back to today.
TEST(LogPeriodRule, YearsDaysAndToday) {
    // The day is passed in as a fixed date, so the fallback to today gives the same text whenever
    // the test runs.
    const QDate today(2024, 3, 9);
    struct Case {
        const char *start, *end, *condition, *subtitle;
    } cases[] = {
        {"2021", "2022", " and a.EnrollYear>='2021' and a.EnrollYear<='2022'",
         "起始日期:2021 截止日期:2022 "},
        {"2021", "2022-01-05", " and a.EnrollYear='2021'", "起始日期:2021 截止日期:2022-01-05 "},
        {" 2021", "", " and left(a.ModifyTime,10)='2021'", "操作日期:2021 "},
        {"", "2021", " and left(a.ModifyTime,10)='2021'", "操作日期:2021 "},
        {"", "", " and left(a.ModifyTime,10)='2024-03-09'", "操作日期:2024-03-09 "},
        {"2023-05-01", "2023-05-31",
         " and left(a.ModifyTime,10)>='2023-05-01' and left(a.ModifyTime,10)<='2023-05-31'",
         "起始日期:2023-05-01 截止日期:2023-05-31 "},
        {"2024-01-0'", " ", " and left(a.ModifyTime,10)='2024-01-0'''", "操作日期:2024-01-0' "},
    };
    for (const Case &c : cases) {
        // Values are trimmed before the rule is chosen: " 2021" loses its blank, and an end of " "
        // counts as missing. A quote is doubled in the condition, which is SQL, but shown once in
        // the subtitle, which is plain text.
        const LogPeriod p = logPeriod(QString::fromUtf8(c.start), QString::fromUtf8(c.end), today);
        EXPECT_EQ(p.condition, QString::fromUtf8(c.condition)) << c.start << "/" << c.end;
        EXPECT_EQ(p.subtitle, QString::fromUtf8(c.subtitle)) << c.start << "/" << c.end;
    }
}

// An empty condition means that the class is not built in; the journal then looks its functions up
// in the database, as the journal test further down shows with 财务类.
TEST(LogClasses, TheBuiltInClassesByTheirTrimmedName) {
    const std::pair<const char *, const char *> classes[] = {
        {"注册类", " and a.IsSchool in (0,1)"},
        {" 赛事类 ", " and a.IsSchool=3"},
        {"体校类", " and a.IsSchool in (2,1)"},
        {"财务类", ""},
    };
    for (const auto &[name, condition] : classes)
        EXPECT_EQ(builtInClassCondition(QString::fromUtf8(name)), QString::fromUtf8(condition))
            << name;
}

TEST(PersonRules, UserCategoriesJudgeKeysAndPointTotals) {
    // The last four rows pin the fallback: 28, 21, 39 and 0 all give 其他用户, so an unknown type
    // still gets a readable category.
    const std::pair<int, const char *> categories[] = {
        {20, "申报单位用户"}, {34, "二级申报用户"}, {24, "参赛单位用户"}, {22, "审核管理用户"},
        {23, "教练用户"},     {27, "裁判用户"},     {30, "体校管理用户"}, {29, "家长用户"},
        {28, "其他用户"},     {21, "其他用户"},     {39, "其他用户"},     {0, "其他用户"}};
    for (const auto &[type, text] : categories)
        EXPECT_EQ(userCategory(type), QString::fromUtf8(text)) << type;
    // The key is the first non-empty piece between underscores. Leading underscores are skipped,
    // so "__1001_x" gives 1001 and not an empty key.
    for (const char *id : {"1001_2021", "_1001", "1001", "__1001_x"})
        EXPECT_EQ(judgeKey(QString::fromLatin1(id)), QStringLiteral("1001")) << id;
    // Totals have two decimals, and text that is empty or no number counts as zero.
    EXPECT_EQ(pointTotal(QStringLiteral("12.5")), QStringLiteral("12.50"));
    EXPECT_EQ(pointTotal(QStringLiteral("")), QStringLiteral("0.00"));
    EXPECT_EQ(pointTotal(QStringLiteral("n/a")), QStringLiteral("0.00"));
}

// ---- dispatch ------------------------------------------------------------------------------

using PersonDispatch::Generator;
using PersonDispatch::Variant;

// Each code from 100 to 500 is tried in both variants, so a code that became defined by accident
// fails just like one that was lost. The map holds the expected generator with its kind and flag.
TEST(PersonCodes, EveryCodeInBothVariantsAndTheExportOffset) {
    struct Expected {
        Generator generator;
        int kind, flag;
    };
    // Codes 161 and 164 both lead to the personal log of kind 0 and differ in the flag alone. The
    // user logs cross over: 401 has kind 4 and 402 has kind 3, so the kind can't be computed from
    // the code.
    const std::map<int, Expected> defined = {
        {160, {Generator::AthleteForm, 0, 1}},        {161, {Generator::PersonalLog, 0, 0}},
        {162, {Generator::AthleteGameRecords, 1, 0}}, {163, {Generator::AthleteGameRecords, 2, 0}},
        {164, {Generator::PersonalLog, 0, 1}},        {201, {Generator::StaffForm, 0, 1}},
        {301, {Generator::StaffForm, 0, 1}},          {202, {Generator::PersonalLog, 1, 0}},
        {203, {Generator::CoachTrainees, 1, 0}},      {204, {Generator::CoachTrainees, 3, 0}},
        {302, {Generator::PersonalLog, 2, 0}},        {330, {Generator::JudgeDutyResume, 1, 1}},
        {401, {Generator::PersonalLog, 4, 0}},        {402, {Generator::PersonalLog, 3, 0}}};
    for (int code = 100; code <= 500; ++code) {
        for (Variant v : {Variant::Shown, Variant::Exported}) {
            const auto call = PersonDispatch::personCall(code, v);
            const auto it = defined.find(code);
            // Code 164 is the one exception between the variants: it can be shown but not
            // exported.
            const bool expected = it != defined.end() && !(code == 164 && v == Variant::Exported);
            // This must stop the test on a mismatch. If a call came back for a code outside the
            // map, the iterator would be at the end and the lines below would read through it.
            ASSERT_EQ(call.has_value(), expected) << code;
            if (!call)
                continue;
            EXPECT_EQ(call->generator, it->second.generator) << code;
            EXPECT_EQ(call->kind, it->second.kind) << code;
            EXPECT_EQ(call->flag, it->second.flag) << code;
        }
    }
    // Export codes lie 2000 above the plain ones: 2160 is reduced to 160 and marked as Excel, and
    // the reduced code must then be defined for export.
    for (int code : {2160, 2161, 2330, 2402}) {
        const auto reduced = RegistrationDispatch::reduceExportCode(code);
        EXPECT_TRUE(reduced.excel);
        EXPECT_TRUE(PersonDispatch::personCall(reduced.code, Variant::Exported)) << code;
    }
    // An offset of 1000 must not lead to a person report, so 1161 may not end up as 161.
    EXPECT_FALSE(PersonDispatch::personCall(RegistrationDispatch::reduceExportCode(1161).code,
                                            Variant::Exported));
    // The dispatcher itself doesn't take off the offset; the caller has to reduce the code first.
    EXPECT_FALSE(PersonDispatch::personCall(2161, Variant::Shown));
}

TEST(LogCodes, OnlyJournalAndStatistics) {
    // The range runs past 2409, so it also shows that the export codes 2408 and 2409 are no log
    // reports until they are reduced.
    for (int code = 400; code <= 2500; ++code) {
        const auto report = PersonDispatch::logReport(code);
        if (code == 408)
            EXPECT_EQ(report, PersonDispatch::LogReport::Journal);
        else if (code == 409)
            EXPECT_EQ(report, PersonDispatch::LogReport::Statistics);
        else
            EXPECT_FALSE(report) << code;
    }
    EXPECT_EQ(RegistrationDispatch::reduceExportCode(2408).code, 408);
    EXPECT_EQ(RegistrationDispatch::reduceExportCode(1408).code, 1408);
}

// ---- documents -----------------------------------------------------------------------------

class PersonReportTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        // Every report table has a row; a test answers its own lookups.
        for (const char *from : {"from tbAthlete_ProcessLog a", "from school..Result_Game a",
                                 "from Entry_Game_Event_Athletes a", "from Info_Judge_Resume a",
                                 "from IRS_Result_RankList a",
                                 "from tbAthlete_Info a left outer "
                                 "join tbAthlete_Info_School"})
            server->answerSql(QString::fromUtf8(from), rows({"Name"}, {{"行"}}));
    }
    // The lines are joined so that one expectation can cover the title together with the subtitle
    // below it.
    QString doc() const { return document().join('\n'); }
    // The drill-down conditions of the document's link cells.
    QStringList linkTags() const {
        QStringList tags;
        QTextDocument *d = window->myRVE->rve->document();
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                if (f.isAnchor())
                    tags << window->myRVE->DetailsQueryForLink(f.intProperty(ReportFormat::LinkId));
            }
        return tags;
    }
};

TEST_F(PersonReportTest, UndefinedCodesWriteTheParameterPaper) {
    // The order is organisation, class, unit, start, end; the dispatch of code 408 below fills all
    // five.
    const PersonDispatch::LogArguments args{"1001", "注册类", "", "", ""};
    PersonDispatch::dispatchLog(*window, 407, Variant::Shown, args);
    EXPECT_EQ(document(), (QStringList{"报表参数错误", "407-传入的报表类别未定义！"}));
    PersonDispatch::dispatchLog(*window, 407, Variant::Exported, args);
    EXPECT_EQ(document(), (QStringList{"报表参数错误", "传入的报表类别未定义！"}));
    // Code 164 is defined when shown, so the error paper here comes from the variant and not from
    // the code. On export the message has no code in front.
    PersonDispatch::dispatchPerson(*window, 164, Variant::Exported, "1001", "A1");
    EXPECT_EQ(document(), (QStringList{"报表参数错误", "传入的报表类别未定义！"}));
}

// One code after another is sent through the dispatchers, and each document or statement must show
// the arguments that were passed. A swapped unit, start or end would change the texts compared
// here.
TEST_F(PersonReportTest, DefinedCodesReachTheirGeneratorWithTheirArguments) {
    // 160: the athlete's registration form, with his photo.
    const QStringList fields = AthleteForm::fieldList().split(';');
    QStringList values;
    // The values are built in the order of the form's own field list, so they stay under the right
    // names when that list is extended; fields without a sample value are empty.
    for (const QString &f : fields)
        values << (f == "fxm" ? "李雷" : f == "fglid" ? "A1" : f == "OrgName" ? "演示体育局" : "");
    // The key contains the athlete's id, so the row is found only if the dispatcher passed A1 on.
    server->answerSql("a.fglid='A1'", rows(fields, {values}));
    PersonDispatch::dispatchPerson(*window, 160, Variant::Exported, "1001", "A1");
    // value(0) gives an empty string for an empty document, where indexing would not be allowed.
    EXPECT_EQ(document().value(0), "演示体育局青少年运动员注册登记表 ");
    EXPECT_TRUE(server->statementWith("tbAthlete_Attachment").contains("fglid='A1'"));

    // 201 and 301: the staff form in enrolment mode, where status 2 is registered.
    server->answerFields(StaffForm::personFields(),
                         rows({"OrgName", "StaffType", "Name", "EnrollStatus"},
                              {{"演示体育局", "23", "王芳", "2"}}));
    // Both codes give the coach's title because the answered row has staff type 23; the code
    // itself doesn't decide the wording.
    for (int code : {201, 301}) {
        PersonDispatch::dispatchPerson(*window, code, Variant::Shown, "1001", "C1_2021");
        EXPECT_TRUE(doc().startsWith("演示体育局体育教练员注册登记表 ")) << code;
        EXPECT_TRUE(doc().contains("演示体育局体育教练员注册登记表（续）")) << code;
    }

    // 408: the journal of one class, with the start and the end in their places.
    PersonDispatch::dispatchLog(*window, 408, Variant::Exported,
                                {"1001", "注册类", "一中", "2021", "2022-01-05"});
    // The start is a year and the end a full date, so the subtitle prints both while the statement
    // checked below is limited to enrolment year 2021.
    EXPECT_TRUE(doc().startsWith("演示体育局用户操作流水清单【注册类】\n注册单位:一中 "
                                 "起始日期:2021 截止日期:2022-01-05 "))
        << doc().toStdString();
    ASSERT_FALSE(server->statements.isEmpty());
    EXPECT_TRUE(server->statements.last().contains(
        "a.IsSchool in (0,1) and a.EnrollYear='2021' and c.userunit='一中'"));

    // 409: the statistics of a unit; the class is the journal's only.
    PersonDispatch::dispatchLog(*window, 409, Variant::Shown,
                                {"1001", "注册类", "一中", "", "2024-03-09"});
    // The class 注册类 is passed here too, but must not appear in the title. The start is empty, so
    // the end date alone becomes the operation day.
    EXPECT_TRUE(doc().startsWith("演示体育局用户操作统计表\n注册单位:一中 操作日期:2024-03-09 "))
        << doc().toStdString();
    EXPECT_TRUE(server->statementWith("count(*)")
                    .contains("left(a.ModifyTime,10)='2024-03-09' and c.userunit='一中'"));
}

TEST_F(PersonReportTest, JudgeLogByTheIdBeforeItsSuffix) {
    // No judge is answered yet. The failure page repeats the id as it was passed, while the lookup
    // already uses the part before the underscore.
    PersonDispatch::dispatchPerson(*window, 302, Variant::Shown, "1001", "1001_2021");
    EXPECT_EQ(document(), failurePage("1001_2021-无效的裁判员代码！"));
    EXPECT_TRUE(server->statementWith("StaffType=27").contains("Staffid='1001'"));

    server->answerSql("StaffType=27", rows({"OrgID", "Name", "Unit", "Sport", "StaffType"},
                                           {{"1001", "周正", "一中", "田径", "27"}}));
    server->answerSql("from tbAthlete_ProcessLog a",
                      rows({"FuncUser", "FuncTime", "Name", "FuncName", "FieldName"},
                           {{"admin(管理员)", "2024-03-09 10:15", "周正", "裁判注册", "等级"}}));
    // A leading underscore leads to the same judge: the statement checked below asks for 1001.
    window->BuildPersonalLog("1001", JudgeLog, "_1001", false);
    const QString d = doc();
    EXPECT_TRUE(
        d.startsWith("演示体育局裁判员个人注册档案\n注册单位:一中 注册项目:田径 裁判员:周正 "))
        << d.toStdString();
    EXPECT_TRUE(d.contains("admin(管理员)|2024-03-09 10:15|周正")) << d.toStdString();
    // With the last argument false, function 27 is left out of the log. The newest entry comes
    // first, and a judge's log has no row limit.
    const QString log = server->statementWith("from tbAthlete_ProcessLog a");
    EXPECT_TRUE(log.contains("a.fGLID='1001' and a.FuncID<>27 order by a.ID desc"))
        << log.toStdString();
    EXPECT_FALSE(log.contains("top "));
}

TEST_F(PersonReportTest, PersonalLogTitlesAndColumnsByKind) {
    // The school name is empty, so the unit 一中 is shown in every kind. This one row serves all
    // five kinds, which leaves the kind as the sole cause of differing titles.
    server->answerFields("OrgID;Name;Unit;Sport;StaffType;SchoolName",
                         rows({"Name", "Unit", "Sport", "StaffType", "SchoolName"},
                              {{"王芳", "一中", "田径", "23", ""}}));
    const char *const person = "注册单位:一中 注册项目:田径 ";
    const char *const user = "类别:教练用户 单位:一中 姓名:王芳 ";
    // The text begins with a separator because it is compared with the end of the heading line,
    // whatever stands in front. The user journal has its own list: it leaves out the operating
    // user and adds 操作来源.
    const char *const recordColumns =
        "|操作用户|操作时间|姓名|单位|项目|操作类别|操作内容|原值|新值|备注";
    struct Case {
        int kind;
        QString title, subtitle;
        const char *columns;
    } cases[] = {
        {AthleteLog, "青少年运动员个人注册档案", person + QString("运动员:王芳 "), recordColumns},
        {CoachLog, "教练员个人注册档案", person + QString("教练员:王芳 "), recordColumns},
        {JudgeLog, "裁判员个人注册档案", person + QString("裁判员:王芳 "), recordColumns},
        {UserJournal, "用户操作流水", user,
         "|操作时间|姓名|单位|项目|操作类别|操作内容|原值|新值|操作来源|备注"},
        {UserRecord, "用户资料档案", user, recordColumns},
    };
    for (const Case &c : cases) {
        window->BuildPersonalLog("1001", c.kind, "P1", false);
        const QStringList d = document();
        // The three lines are read by index next, so a shorter document has to end the test here.
        ASSERT_GE(d.size(), 3) << c.kind;
        EXPECT_EQ(d[0], "演示体育局" + c.title) << c.kind;
        EXPECT_EQ(d[1], c.subtitle) << c.kind;
        EXPECT_TRUE(d[2].endsWith(QString::fromUtf8(c.columns))) << d[2].toStdString();
    }
}

TEST_F(PersonReportTest, FullAthleteLogAndCappedUserJournal) {
    server->answerSql("from tbAthlete_Info a", rows({"Name", "Unit", "Sport", "SchoolName"},
                                                    {{"李雷", "一中", "游泳", ""}}));
    // The last argument asks for the full log: function 27 is no longer left out and the column
    // 操作来源 is added. The quote in the id checks that it is doubled in the statement.
    window->BuildPersonalLog("1001", AthleteLog, "A'1", true);
    QString log = server->statementWith("from tbAthlete_ProcessLog a");
    EXPECT_TRUE(log.contains("a.fGLID='A''1' order by")) << log.toStdString();
    EXPECT_FALSE(log.contains("FuncID<>27"));
    EXPECT_TRUE(doc().contains("注册单位:一中 注册项目:游泳 运动员:李雷 "));
    EXPECT_TRUE(doc().contains(
        "操作用户|操作时间|姓名|单位|项目|操作类别|操作内容|原值|新值|操作来源|备注"))
        << doc().toStdString();

    // The athlete's log query contains the same table text, so the list is emptied to make sure
    // the next lookup finds the journal's statement.
    server->statements.clear();
    server->answerSql(
        "from Info_Staff a left outer join School..Info_School",
        rows({"Name", "Unit", "StaffType", "SchoolName"}, {{"王芳", "一中", "23", "体校甲"}}));
    window->BuildPersonalLog("1001", UserJournal, "S9", false);
    log = server->statementWith("from tbAthlete_ProcessLog a");
    // The user journal is limited to 2000 rows and filtered by the staff id of the person who
    // acted, not by the id of the record. Its unit is the school's name when there is one, here
    // 体校甲 instead of 一中.
    EXPECT_TRUE(log.startsWith("select top 2000 ")) << log.toStdString();
    EXPECT_TRUE(log.contains("a.StaffID='S9'"));
    EXPECT_TRUE(doc().startsWith("演示体育局用户操作流水\n类别:教练用户 单位:体校甲 姓名:王芳 "))
        << doc().toStdString();
}

TEST_F(PersonReportTest, JournalClassesAndTheirFailures) {
    // 财务类 is not built in, so three answers decide the outcome: without a type id the class is
    // invalid, with a type but no functions there is nothing to list, and with functions their ids
    // become the filter.
    window->BuildOperationJournal("1001", "财务类", "", "", "");
    EXPECT_EQ(document(), failurePage("无效的操作类别！"));
    server->answerFields("TypeID", rows({"TypeID"}, {{"6"}}));
    // The fixture has a row ready for the log table, so this failure comes from the missing
    // function ids and not from an empty log.
    window->BuildOperationJournal("1001", "财务类", "", "", "");
    EXPECT_EQ(document(), failurePage("没有此类操作记录！"));
    EXPECT_TRUE(server->statementWith("from Info_Function where").contains("FuncTypeID=6"));

    server->answerFields("FuncID", rows({"FuncID"}, {{"5"}, {"7"}}));
    server->answerSql("from tbAthlete_ProcessLog a", rows({"FuncTime", "Name"}, {{"t", "n"}}));
    // A unit made of blanks adds no filter, yet the subtitle still prints its label with the
    // blanks.
    window->BuildOperationJournal("1001", "财务类", "2021", "2022", "   ");
    const QString sql = server->statementWith("from tbAthlete_ProcessLog a");
    EXPECT_TRUE(sql.startsWith("select top 2000 "));
    EXPECT_TRUE(sql.endsWith(" order by a.ID desc")) << "the cap keeps the newest entries";
    // The two answered functions are joined into one list, next to the fixed exclusion of function
    // 27.
    EXPECT_TRUE(sql.contains(" and a.FuncID<>27 and a.FuncID in (5,7) and a.EnrollYear>='2021'"))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains("userunit"));
    EXPECT_TRUE(server->statementWith("ProcessLog_Format").isEmpty())
        << "the procedure runs through the execute road";
    EXPECT_TRUE(doc().startsWith("演示体育局用户操作流水清单【财务类】\n注册单位:    起始日期:2021 "
                                 "截止日期:2022 "))
        << doc().toStdString();

    // The class name is trimmed to find its condition, but the title keeps it as typed, blanks
    // included.
    window->BuildOperationJournal("1001", " 体校类 ", "2021", "", "一中");
    ASSERT_FALSE(server->statements.isEmpty());
    const QString school = server->statements.last();
    EXPECT_TRUE(school.contains("a.IsSchool in (2,1) and a.EnrollYear='2021' and "
                                "c.userunit='一中'"))
        << school.toStdString();
    EXPECT_TRUE(doc().startsWith("演示体育局用户操作流水清单【 体校类 】"));
}

TEST_F(PersonReportTest, StatisticsTotalsFirstAndCountsDrillDown) {
    // The row at position 0 holds the totals: 4 is the sum of 1 and 3 from the unit rows. The
    // unmatched row has a text to show but an empty LinkUnit, which is what its link has to work
    // from.
    server->answerSql("union all",
                      rows({"pos", "UserUnit", "LinkUnit", "FuncID", "TypeName", "FuncName",
                            "FieldName", "Counts"},
                           {{"0", "期间总计", "期间总计", "3", "注册类", "注册", "姓名", "4"},
                            {"1", "(无匹配单位)", "", "3", "注册类", "注册", "姓名", "1"},
                            {"1", "一中", "一中", "3", "注册类", "注册", "姓名", "3"}}));
    window->BuildOperationStatistics("1001", "2021", "2022", "");
    const QString d = doc();
    EXPECT_TRUE(d.startsWith("演示体育局用户操作统计表\n起始日期:2021 截止日期:2022 "))
        << d.toStdString();
    EXPECT_LT(d.indexOf("期间总计"), d.indexOf("一中"));
    const QStringList details = linkTags();
    // Each of the three rows has one link, on its count. The named unit turns into an equality,
    // and the empty link unit into "is null", since comparing with the shown text (无匹配单位) would
    // find no log entry.
    ASSERT_EQ(details.size(), 3) << d.toStdString();
    const QString all = details.join('\n');
    EXPECT_TRUE(all.contains("a.funcid<>27")) << all.toStdString();
    EXPECT_TRUE(all.contains("c.UserUnit is null")) << all.toStdString();
    EXPECT_TRUE(all.contains("c.UserUnit='一中'")) << all.toStdString();
    EXPECT_TRUE(all.contains("order by a.ID desc"));
    EXPECT_FALSE(all.contains("Counts")) << "a count is no condition of its own details";
    const QString counted = server->statementWith("union all");
    EXPECT_TRUE(counted.contains("isnull(c.UserUnit,'(无匹配单位)') as UserUnit"));
    EXPECT_TRUE(counted.contains("'期间总计' as UserUnit"));
    EXPECT_TRUE(server->statementWith("from Info_Org").contains("OrgName+isnull(OrgSystemName,'')"))
        << "the log reports name the organisation with its system";

    window->BuildOperationStatistics("1001", "2021", "", "一中");
    ASSERT_FALSE(server->statements.isEmpty());
    const QString withUnit = server->statements.last();
    // With a unit chosen, the totals would merely repeat that unit's counts, so the second half of
    // the union is gone.
    EXPECT_FALSE(withUnit.contains("union")) << "a chosen unit has no period totals";
    EXPECT_TRUE(withUnit.contains("c.userunit='一中'"));
}

// The statistics saved as Excel: 操作数量 is a number in every row, also beside an operation
// content that ends like an identifier label (手机号码, 身份证号码).
TEST_F(PersonReportTest, StatisticsCountsAreNumbersInTheWorkbook) {
    // The saved workbook is read back with soffice, so the check covers what another program finds
    // in the file and depends on that program.
    ARENA_REQUIRE_ORACLE("soffice");
    // The contents are chosen for their endings: a column whose neighbour ends in 号码 must not have
    // its counts stored as text. 姓名 serves as the ordinary case.
    server->answerSql("union all",
                      rows({"pos", "UserUnit", "LinkUnit", "FuncID", "TypeName", "FuncName",
                            "FieldName", "Counts"},
                           {{"0", "期间总计", "期间总计", "3", "注册类", "修改", "手机号码", "4"},
                            {"1", "一中", "一中", "3", "注册类", "修改", "手机号码", "3"},
                            {"1", "一中", "一中", "3", "注册类", "修改", "身份证号码", "12"},
                            {"1", "一中", "一中", "3", "注册类", "修改", "姓名", "7"}}));
    window->BuildOperationStatistics("1001", "2021", "2022", "");
    window->SaveToExcel();
    const arena::test::BookSheet sheet = arena::test::readOfficeBook(window->GetExportFileName());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    const int headings = sheet.findRow("用户单位|操作大类|操作小类|操作内容|操作数量");
    // The data rows are addressed relative to the heading row, so a missing heading has to stop
    // the test.
    ASSERT_GE(headings, 0);
    // The order follows the answered rows, with the totals row first; that is why 手机号码 appears
    // twice, once with 4 and once with 3.
    const struct {
        const char *content;
        double count;
    } counted[] = {{"手机号码", 4}, {"手机号码", 3}, {"身份证号码", 12}, {"姓名", 7}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(sheet.at(headings + 1 + r, 3).text, QString::fromUtf8(counted[r].content));
        // The cell's kind is checked before its value, because the number means something only in
        // a numeric cell. Columns count from 0, so 3 is the content and 4 the count.
        ASSERT_EQ(sheet.at(headings + 1 + r, 4).kind, arena::test::BookCell::Number)
            << sheet.at(headings + 1 + r, 4).shown().toStdString();
        EXPECT_EQ(sheet.at(headings + 1 + r, 4).number, counted[r].count);
    }
}

// The second argument chooses the report: 2 lists results and 1 lists entries. The first call has
// no person answered and gives the failure page.
TEST_F(PersonReportTest, AthleteRecordsBySchoolOrRankList) {
    window->BuildAthleteGameRecords("1001", 2, "A9");
    EXPECT_EQ(document(), failurePage("无效的运动员代码！"));

    server->answerFields("OrgID;Name;SchoolID;Unit;Sport;IDCardNo;AthleteType",
                         rows({"Name", "SchoolID", "Unit", "Sport", "IDCardNo", "AthleteType"},
                              {{"韩梅", "SC1", "市体校", "田径队", "", "12"}}));
    window->BuildAthleteGameRecords("1001", 2, "A9");
    EXPECT_TRUE(
        doc().startsWith("演示体育局青少年运动员取得的比赛成绩记录\n学校:市体校 队伍:田径队 "
                         "运动员:韩梅 "))
        << doc().toStdString();
    ASSERT_FALSE(server->statements.isEmpty());
    // An identity number would bring in results stored under other ids, so without one there must
    // be no second half that could match other rows with an empty number.
    EXPECT_FALSE(server->statements.last().contains("union")) << "no identity number, no union";

    server->answerFields("OrgID;Name;SchoolID;Unit;Sport;IDCardNo;AthleteType",
                         rows({"Name", "SchoolID", "Unit", "Sport", "IDCardNo", "AthleteType"},
                              {{"韩梅", "SC1", "市体校", "田径队", "110101201001010022", "12"}}));
    window->BuildAthleteGameRecords("1001", 2, "A9");
    ASSERT_FALSE(server->statements.isEmpty());
    // The joined half looks for the same identity number under a different athlete id. Excluding
    // A9 keeps his own rows, already read by the first half, from being listed twice.
    EXPECT_TRUE(server->statements.last().contains("a.IDCardNo='110101201001010022' and a.Type in "
                                                   "(1,2) and a.AthleteID<>'A9'"));
    window->BuildAthleteGameRecords("1001", 1, "A9");
    EXPECT_TRUE(doc().startsWith("演示体育局青少年运动员年度赛事参赛报名记录\n注册单位:市体校"));
    ASSERT_FALSE(server->statements.isEmpty());
    EXPECT_TRUE(server->statements.last().contains("from Entry_Game_Event_Athletes a"));
    EXPECT_TRUE(server->statements.last().contains("where a.OrgID='1001' and a.AthleteID='A9'"));

    // Any other athlete's results come from the games' rank lists, his own rows only.
    server->answerFields("OrgID;Name;SchoolID;Unit;Sport;IDCardNo;AthleteType",
                         rows({"Name", "SchoolID", "Unit", "Sport", "IDCardNo", "AthleteType"},
                              {{"李雷", "", "一中", "游泳", "", "0"}}));
    // The same kind 2 as before now leads to the rank lists, with another title and other subtitle
    // labels, because the answered athlete differs in type and has no school id.
    window->BuildAthleteGameRecords("1001", 2, "A9");
    EXPECT_TRUE(doc().startsWith("演示体育局青少年运动员年度赛事参赛成绩汇总\n注册单位:一中 "
                                 "注册项目:游泳 运动员:李雷 "))
        << doc().toStdString();
    ASSERT_FALSE(server->statements.isEmpty());
    const QString ranks = server->statements.last();
    EXPECT_TRUE(ranks.contains("from IRS_Result_RankList a"));
    EXPECT_TRUE(ranks.contains("where a.OrgID='1001' and f.RegistrationID='A9'"))
        << ranks.toStdString();
}

TEST_F(PersonReportTest, DutyResumeAndTrainees) {
    server->answerFields("OrgID;Name;Unit;Sport;Score", rows({"Name", "Unit", "Sport", "Score"},
                                                             {{"周正", "一中", "田径", "12.5"}}));
    // The id is cut to 2001 before it reaches the statement, and the score 12.5 is shown with two
    // decimals.
    window->BuildJudgeDutyResume("1001", 1, "2001_7", 1);
    EXPECT_TRUE(doc().startsWith("演示体育局裁判员执裁简历清单\n注册单位:一中 注册项目:田径 "
                                 "裁判员:周正 个人积分:12.50 "))
        << doc().toStdString();
    ASSERT_FALSE(server->statements.isEmpty());
    EXPECT_TRUE(server->statements.last().contains("a.SportEnroll='田径' and a.StaffID='2001'"));
    // The kind is checked too: with a valid judge, kind 2 still ends on a failure page.
    window->BuildJudgeDutyResume("1001", 2, "2001", 1);
    EXPECT_EQ(document(), failurePage("未定义的教练员报表类别！"));

    window->BuildCoachTraineeList("1001", 1, "C1", 0);
    EXPECT_EQ(document(), failurePage("无效的教练员代码！"));
    server->answerFields("OrgID;Name;Unit;Sport",
                         rows({"Name", "Unit", "Sport"}, {{"王芳", "一中", "游泳"}}));
    window->BuildCoachTraineeList("1001", 2, "C1", 0);
    // The coach is found this time, so the page comes from kind 2; kinds 1 and 3 are the ones that
    // give a list below.
    EXPECT_EQ(document(), failurePage("未定义的教练员报表类别！"));
    server->answerSql("order by a.fxm",
                      rows({"name", "gender", "trainingtime", "trainingyears"},
                           {{"李雷", "男", "2020-01-01**2024-01-01", "2020-2024"}}));
    window->BuildCoachTraineeList("1001", 1, "C1", 0);
    EXPECT_TRUE(doc().startsWith("演示体育局教练员带训运动员名单\n注册单位:一中 注册项目:游泳 "
                                 "教练员:王芳 "));
    EXPECT_TRUE(doc().contains("2020-01-01**2024-01-01")) << doc().toStdString();
    ASSERT_FALSE(server->statements.isEmpty());
    const QString list = server->statements.last();
    // Cutting the statement at the column's name leaves its expression at the end, so the check is
    // tied to this column and can't be met by a similar text elsewhere.
    EXPECT_TRUE(list.left(list.indexOf(" as trainingtime")).endsWith("+'**'+isnull(d.Enddate,' ')"))
        << "the shown period column is start**end: " << list.toStdString();
    EXPECT_TRUE(list.contains("StaffID='C1' and RelationType=23)")) << list.toStdString();
    server->answerSql("from school..result_Game a", rows({"name"}, {{"李雷"}}));
    window->BuildCoachTraineeList("1001", 3, "C1", 0);
    EXPECT_TRUE(doc().startsWith("演示体育局教练员带训运动员参赛成绩清单\n注册单位:一中 "))
        << doc().toStdString();
    ASSERT_FALSE(server->statements.isEmpty());
    const QString results = server->statements.last();
    EXPECT_TRUE(results.contains("when c.SchoolStatus=8 then '转正'"));
    // A result counts for the coach in two ways: by the staff id joined to the result, or because
    // the athlete is among those related to him. The parentheses keep the type condition valid for
    // both.
    EXPECT_TRUE(results.contains("a.Type in (1,2) and (b.StaffID='C1' or a.AthleteID in"))
        << results.toStdString();
}

} // namespace
