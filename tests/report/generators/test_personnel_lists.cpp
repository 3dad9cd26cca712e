// Judge and coach lists as documents: titles with the resolved year, subtitles, the judge class
// ranking and its sections, the school heading of the coach lists, and their failure pages.
#include "GeneratorTestKit.h"
#include "RegistrationDispatch.h"

using namespace gentest;

namespace {

// Column names for the judge rows; each row must give its values in this same order. The
// single-kind tests stop after the seventeenth value, IDCard, while the test over all kinds also
// fills JudgeCardMonth and Department.
const QStringList kJudgeFields = {"JudgeSport",     "unit",           "EnrollYear", "Name",
                                  "gender",         "birthMonth",     "ClassJudge", "JudgeCardNo1",
                                  "JudgeCardDate1", "Height",         "Weight",     "ShirtSize",
                                  "PantsSize",      "ShoeSize",       "Mobile",     "StatusRemark",
                                  "IDCard",         "JudgeCardMonth", "Department"};

class JudgeListTest : public GeneratorTest {
protected:
    // Registers one answer for statements holding this from clause, so judge kinds 0 to 3 can
    // share it. The resume, kind 4, reads from Info_Judge_Resume and needs an answer of its own.
    void judges(const QList<QStringList> &values) {
        server->answerSql(QStringLiteral("from Info_Staff a left outer join Info_Judge_Sports"),
                          rows(kJudgeFields, values));
    }
};

TEST_F(JudgeListTest, DeclaredJudgesOfTheYearBeforeTheCurrent) {
    currentYear(QStringLiteral("2022"));
    judges({{"田径", "一中", "2021", "周正", "男", "1980-05", "国家级", "J-1", "2019-01-01", "175",
             "70", "L", "L", "42", "13800000001", "申报待审", "110101198005050011"}});
    // A year of "-1" counts back from the current year: 2022 gives 2021 in the title. An empty
    // year stands for the current year itself.
    window->BuildJudgeList(QStringLiteral("1001"), 1, QStringLiteral("-1"), QStringLiteral("一中"),
                           QStringLiteral("田径"), QString());
    const QStringList doc = document();
    // Stops the test here if the page is too short, since doc[0] and doc[1] below must not index
    // past the end of the list.
    ASSERT_GE(doc.size(), 4) << doc.join('\n').toStdString();
    EXPECT_EQ(doc[0], QStringLiteral("2021年度演示体育局注册裁判员名单"));
    EXPECT_EQ(doc[1], QStringLiteral("项目：田径  单位：一中  "));
    EXPECT_TRUE(doc.join('\n').contains(QStringLiteral("周正|男|1980-05|国家级")))
        << doc.join('\n').toStdString();
    // The served row does hold the full number under IDCard, so its absence shows that kind 1 does
    // not print that column.
    EXPECT_FALSE(doc.join('\n').contains(QStringLiteral("110101198005050011")))
        << "only the registered list shows the identity number";
    // The terms are matched as one string, so their order counts too: staff type, status, sport,
    // unit. Status and sport are read through alias f, the unit through a.
    const QString sql = server->statementWith(QStringLiteral("StaffType=27"));
    EXPECT_TRUE(sql.contains(QStringLiteral(
        "a.StaffType=27 and f.EnrollStatus>=2 and f.Sport='田径' and a.Unit='一中'")))
        << sql.toStdString();
    // The mask keeps ten characters and adds eight stars, so 110101198005050011 becomes
    // 1101011980********, still 18 characters long.
    EXPECT_TRUE(sql.contains(QStringLiteral("left(a.IDCard,10)+'********' end as IDCardNo1")));
}

TEST_F(JudgeListTest, RegisteredJudgesShowTheWholeIdentityNumber) {
    // A year passed by name must be among the years set up. Without 2019 here the page would be a
    // failure page, as it is for 2018 in FailurePages.
    yearsSetUp({QStringLiteral("2019")});
    judges({{"游泳", "二中", "2019", "林海", "女", "1985-02", "一级", "J-2", "2018-03-01", "165",
             "55", "M", "M", "38", "13800000002", "注册成功", "110101198502020022"}});
    window->BuildJudgeList(QStringLiteral("1001"), 2, QStringLiteral("2019"), QString(), QString(),
                           QString());
    const QString doc = document().join('\n');
    EXPECT_TRUE(doc.startsWith(QStringLiteral("2019年度演示体育局注册裁判员名单")));
    EXPECT_TRUE(doc.contains(QStringLiteral("110101198502020022"))) << doc.toStdString();
    // Kind 2 wants status 4 exactly, where kind 1 takes 2 and above.
    EXPECT_TRUE(server->statementWith(QStringLiteral("StaffType=27"))
                    .contains(QStringLiteral("f.EnrollStatus=4")));
}

TEST_F(JudgeListTest, ClassListRanksInternationalFirstAndPagesByClass) {
    yearsSetUp({QStringLiteral("2024")});
    // The rows arrive already in rank order. The ranking itself is the statement's work, so the
    // order by text checked below is what proves it.
    server->answerSql(QStringLiteral("StaffType=27"),
                      rows({"JudgeSport", "unit", "Name", "ClassJudge"},
                           {{"田径", "一中", "甲", "国际级"}, {"田径", "二中", "乙", "一级"}}));
    window->BuildJudgeList(QStringLiteral("1001"), 3, QStringLiteral("2024"), QString(), QString(),
                           QString());
    const QString sql = server->statementWith(QStringLiteral("StaffType=27"));
    // Null, empty and all-blank classes drop out: isnull turns null into an empty string and rtrim
    // removes the blanks before the comparison.
    EXPECT_TRUE(sql.contains(QStringLiteral("rtrim(isnull(a.JudgeClass,''))<>''")));
    // The rank comes from the first two characters: 国际级 gives 1, 一级 gives 3, and a class with no
    // listed prefix gives 9. The full class follows as the next key, so classes that share a rank
    // still stay together and each can fill one unbroken table.
    EXPECT_TRUE(sql.contains(QStringLiteral(
        "order by (case when left(f.JudgeClass,2)='国际' then 1 when left(f.JudgeClass,2)='国家' "
        "then 2 when left(f.JudgeClass,2)='一级' then 3 when left(f.JudgeClass,2)='二级' then 4 "
        "when left(f.JudgeClass,2)='三级' then 5 else 9 end),f.JudgeClass,f.Sport,a.Unit,a.Name")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("left(f.JudgeCardDate,7) as JudgeCardMonth")));
    const QString doc = document().join('\n');
    // One table per class, each headed by the class.
    EXPECT_LT(doc.indexOf(QStringLiteral("国际级")), doc.indexOf(QStringLiteral("一级")))
        << doc.toStdString();
    // Two rows of two different classes make two tables, and the title is written again above each
    // of them.
    EXPECT_EQ(doc.count(QStringLiteral("演示体育局裁判员登记分类名单")), 2);
}

TEST_F(JudgeListTest, FailurePages) {
    struct Case {
        int kind;
        const char *year, *sport, *reason;
    };
    // Only 2019 is set up and no current year is given. The empty year of kind 1 therefore finds
    // nothing to fall back on, while 2018 is a named year that is not in the list.
    yearsSetUp({QStringLiteral("2019")});
    const Case cases[] = {
        {1, "", "田径", "系统中尚未设置注册年度！"},
        {3, "2018", "", "系统中无此注册年度设置！"},
        {4, "", "", "只能查询单一项目的执裁简历！"},
    };
    for (const Case &c : cases) {
        // The unit comes before the sport in the argument list, so the QString() between year and
        // sport is an empty unit. Kind 4 is called with an empty year as well, yet its reason is
        // the missing sport.
        window->BuildJudgeList(QStringLiteral("1001"), c.kind, QString::fromUtf8(c.year), QString(),
                               QString::fromUtf8(c.sport), QString());
        EXPECT_EQ(document(), failurePage(QString::fromUtf8(c.reason))) << c.kind;
    }
}

TEST_F(JudgeListTest, ResumeOfOneSportNeedsNoYear) {
    server->answerSql(QStringLiteral("from Info_Judge_Resume b"),
                      rows({"Unit", "Name", "TotalScore", "EnrollYear", "GameName"},
                           {{"一中", "周正", "36", "2023", "市运会【市级】"}}));
    window->BuildJudgeList(QStringLiteral("1001"), 4, QString(), QString(), QStringLiteral("田径"),
                           QString());
    const QStringList doc = document();
    EXPECT_EQ(doc.value(0), QStringLiteral("演示体育局裁判员执裁简历清单"));
    EXPECT_EQ(doc.value(1), QStringLiteral("项目：田径"));
    EXPECT_TRUE(doc.join('\n').contains(QStringLiteral("市运会【市级】")));
    // statementWith gives an empty string when no recorded statement holds the fragment, so a size
    // of zero means the lookup was never sent.
    EXPECT_FALSE(server->statementWith(QStringLiteral("Info_EnrollPara")).size())
        << "the resume never looks up a registration year";
}

// Every kind with a sport, a unit and a caller's condition: the title, the subtitle, the
// conditions in their order behind the fixed ones, and a row of distinct values read to its end.
TEST_F(JudgeListTest, TitlesSubtitlesAndConditionsByKind) {
    // The subtitle stands last with a default, so only kind 3, which puts the class in front, has
    // to spell out its own.
    struct Case {
        int kind;
        const char *title, *conditions, *row;
        const char *subtitle = "项目：田径  单位：一中  ";
    };
    // The marker a.x=1 shows where the caller's condition lands: straight after the first fixed
    // term and before status, sport and unit. In kinds 3 and 4 the status follows the unit
    // instead. Each row starts with its running number. Kinds 0 and 1 end with the status text and
    // kind 2 with the identity number; kind 3 leaves out the class, which heads its table, and
    // shows the card month and department. Kind 4 prints DutyScore 4 as 4.0 and Score 12 as 12.0.
    const Case cases[] = {
        {0, "演示体育局裁判员名单",
         "a.StaffType=27 and a.x=1 and f.Sport='田径' and a.Unit='一中' order by f.Sport",
         "1|田径|一中|2024|周正|男|1980-05|国家级|J-7|2019-04-02|176|68|XL|L|43|13800000007|"
         "注册成功"},
        {1, "2024年度演示体育局注册裁判员名单",
         "a.StaffType=27 and a.x=1 and f.EnrollStatus>=2 and f.Sport='田径' and a.Unit='一中' "
         "order by f.Sport",
         "1|田径|一中|2024|周正|男|1980-05|国家级|J-7|2019-04-02|176|68|XL|L|43|13800000007|"
         "注册成功"},
        {2, "2024年度演示体育局注册裁判员名单",
         "a.StaffType=27 and a.x=1 and f.EnrollStatus=4 and f.Sport='田径' and a.Unit='一中' "
         "order by f.Sport",
         "1|田径|一中|2024|周正|男|1980-05|国家级|J-7|2019-04-02|176|68|XL|L|43|13800000007|"
         "110101198005050017"},
        {3, "演示体育局裁判员登记分类名单",
         "a.StaffType=27 and a.x=1 and f.Sport='田径' and a.Unit='一中' and f.EnrollStatus=4 "
         "order by (case",
         "1|田径|一中|2024|周正|男|1980-05|J-7|2019-04|市体育局|176|68|XL|L|43|13800000007",
         "国家级\t项目：田径  单位：一中"}, // each class heads its own table
        {4, "演示体育局裁判员执裁简历清单",
         "b.SportEnroll='田径' and a.x=1 and f.Sport='田径' and a.Unit='一中' and "
         "f.EnrollStatus=4 order by a.Unit",
         "1|一中|周正|36|2023|15|市运会【市级】|裁判长|2023-05-01至2023-05-03|3|4.0|12.0"},
    };
    currentYear(QStringLiteral("2024"));
    judges({{"田径", "一中", "2024", "周正", "男", "1980-05", "国家级", "J-7", "2019-04-02", "176",
             "68", "XL", "L", "43", "13800000007", "注册成功", "110101198005050017", "2019-04",
             "市体育局"}});
    server->answerSql(QStringLiteral("from Info_Judge_Resume b"),
                      rows({"Unit", "Name", "TotalScore", "EnrollYear", "TScoreYear", "GameName",
                            "DutyName", "DutyTime", "DutyDays", "DutyScore", "Score"},
                           {{"一中", "周正", "36", "2023", "15", "市运会【市级】", "裁判长",
                             "2023-05-01至2023-05-03", "3", "4", "12"}}));
    for (const Case &c : cases) {
        // Forgets the statements of the kind before, so that the search below can only find what
        // this kind sent.
        server->statements.clear();
        window->BuildJudgeList(QStringLiteral("1001"), c.kind, QString(), QStringLiteral("一中"),
                               QStringLiteral("田径"), QStringLiteral(" and a.x=1"));
        const QStringList doc = document();
        EXPECT_EQ(doc.value(0), QString::fromUtf8(c.title)) << c.kind;
        EXPECT_EQ(doc.value(1), QString::fromUtf8(c.subtitle)) << c.kind;
        EXPECT_FALSE(server->statementWith(QString::fromUtf8(c.conditions)).isEmpty())
            << c.kind << '\n'
            << server->statements.join('\n').toStdString();
        // contains on a QStringList compares whole lines, not parts of them. A missing, extra or
        // swapped cell anywhere in the row fails the check, unlike the searches in the joined text
        // above.
        EXPECT_TRUE(doc.contains(QString::fromUtf8(c.row))) << c.kind << '\n'
                                                            << doc.join('\n').toStdString();
    }
}

class CoachListTest : public GeneratorTest {};

TEST_F(CoachListTest, SchoolNameHeadsTheListAndTheUnitIsIgnored) {
    currentYear(QStringLiteral("2022"));
    server->answerSql(QStringLiteral("School..Info_School where"),
                      rows({"SchoolName"}, {{"市体校"}}));
    server->answerSql(
        QStringLiteral("StaffType=23"),
        rows({"Sport", "unit", "Name", "StatusRemark"}, {{"田径", "体校", "王教练", "注册成功"}}));
    // With a school id, the school's name takes the place of the bureau in the title, and the unit
    // is left out of both subtitle and conditions. The year "-2" turns 2022 into 2020.
    window->BuildCoachList(QStringLiteral("1001"), 2, QStringLiteral("-2"), QStringLiteral("一中"),
                           QStringLiteral("田径"), QStringLiteral("SC1"), QString());
    const QStringList doc = document();
    EXPECT_EQ(doc.value(0), QStringLiteral("2020年度市体校注册教练员名单"));
    // Coach subtitles open with two spaces, which judge subtitles do not. The comparison is exact,
    // so the spacing counts.
    EXPECT_EQ(doc.value(1), QStringLiteral("  项目：田径  "));
    const QString sql = server->statementWith(QStringLiteral("StaffType=23"));
    EXPECT_TRUE(sql.contains(QStringLiteral(
        "a.StaffType=23 and a.EnrollStatus=4 and a.OrgSchoolID='SC1' and a.Sport='田径'")))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("a.Unit='一中'")));
}

TEST_F(CoachListTest, DeclaredCoachesOfAUnitAndASport) {
    currentYear(QStringLiteral("2024"));
    server->answerSql(QStringLiteral("StaffType=23"),
                      rows({"Sport", "unit", "Name"}, {{"田径", "一中", "王教练"}}));
    window->BuildCoachList(QStringLiteral("1001"), 1, QString(), QStringLiteral("一中"),
                           QStringLiteral("田径"), QString(), QStringLiteral(" and a.x=1"));
    const QStringList doc = document();
    EXPECT_EQ(doc.value(0), QStringLiteral("2024年度演示体育局注册教练员名单"));
    EXPECT_EQ(doc.value(1), QStringLiteral("  项目：田径  单位：一中"));
    const QString sql = server->statementWith(QStringLiteral("StaffType=23"));
    // As in the judge lists, the caller's condition sits between the staff type and the status.
    // Here status and sport come from alias a.
    EXPECT_TRUE(sql.contains(QStringLiteral("a.StaffType=23 and a.x=1 and a.EnrollStatus>=2 and "
                                            "a.Sport='田径' and a.Unit='一中' order by a.Sport")))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("when 4 then '注册成功' else '未知状态' end)")));
}

TEST_F(CoachListTest, UnknownSchoolStopsBeforeTheYear) {
    // No year is set up either, so a year looked up first would be expected to end in a different
    // reason. Getting the school's reason fixes the order of the two checks.
    window->BuildCoachList(QStringLiteral("1001"), 1, QString(), QString(), QString(),
                           QStringLiteral("NOPE"), QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("传入的体校参数未设置！")));
}

TEST_F(CoachListTest, UndefinedCodesWriteTheParameterPaper) {
    // These codes lie just outside the defined runs 210 to 211, 220 to 228, 310 to 312 and the
    // single 331, where a wrong range limit would show first; 300 lies well between them.
    for (int code : {209, 212, 219, 229, 300, 313, 329, 330, 332}) {
        RegistrationDispatch::dispatchCoach(*window, code, RegistrationDispatch::Variant::Exported,
                                            {});
        EXPECT_EQ(document(), (QStringList{QStringLiteral("报表参数错误"),
                                           QStringLiteral("传入的报表类别未定义！")}))
            << code;
        // The error page sets the print title too, so a title left from an earlier report does not
        // stay on it.
        EXPECT_EQ(printTitle(), QStringLiteral("报表参数错误"));
    }
}

} // namespace
