// The athlete lists: headings by kind, the year rules, the row limit, the operator's scope and
// the second-level unit rights, and the register list with its grouping.
#include "AthleteLists.h"
#include "GeneratorKit.h"
#include "GeneratorTestKit.h"
#include "RegistrationDispatch.h"

using namespace gentest;
using namespace AthleteLists;

namespace {

TEST(AthleteListHeadings, ByKind) {
    struct Case {
        List list;
        int kind;
        const char *heading; // null: the kind is undefined
    };
    const Case cases[] = {
        {List::YouthDeclaredSummary, 0, "青少年运动员首次注册申报汇总表"},
        {List::YouthDeclaredSummary, 1, "青少年运动员年度确认申报汇总表"},
        {List::YouthDeclaredSummary, 2, nullptr},
        {List::YouthDeclaredSummary, -1, nullptr},
        {List::YouthApprovedList, 2, "青少年运动员年度注册合格名单"},
        {List::YouthPendingList, 7, "青少年运动员年度确认待审核名单"},
        {List::SchoolIncompleteList, -1, "中学锦标赛运动员注册资料不全名单"},
        {List::SchoolIncompleteList, 0, "中学锦标赛运动员首次注册资料不全名单"},
        {List::SchoolIncompleteList, 3, "中学锦标赛运动员年度确认资料不全名单"},
        {List::SchoolApprovedList, 2, "中学锦标赛运动员年度注册合格名单"},
        {List::SchoolNonLocalList, 1, "中学锦标赛运动员年度确认省外户籍名单"},
        {List::SportChangeRequests, -1, "青少年运动员申请转项名单"},
        {List::ExchangeRequests, 2, "青少年运动员申请交流名单"},
        {List::DoubleScoringRequests, 0, "青少年运动员首次注册申请双计分名单"},
    };
    for (const Case &c : cases) {
        const auto h = heading(c.list, c.kind);
        if (!c.heading)
            EXPECT_FALSE(h) << int(c.list) << '/' << c.kind;
        else
            EXPECT_EQ(h.value_or(QString()), QString::fromUtf8(c.heading)) << int(c.list);
    }
    EXPECT_EQ(nonLocalHeading(13).value_or(QString()),
              QStringLiteral("首次注册青少年运动员省外户籍有参赛年龄名单（含未申报）"));
    EXPECT_FALSE(nonLocalHeading(0));
    EXPECT_FALSE(nonLocalHeading(15));
}

TEST(AthleteListTerms, KindsChooseDeclarationsOrQualifiedAthletes) {
    EXPECT_EQ(rowTerms(List::YouthApprovedList, 0, QString()),
              QStringLiteral(" and b.OP_Flag=11 and b.fDeclared=1 and b.ftype=0 and b.fOK<>0"));
    EXPECT_EQ(rowTerms(List::YouthApprovedList, 2, QString()),
              QStringLiteral(" and a.fType in (0,1) and a.Status=4"));
    EXPECT_EQ(
        rowTerms(List::SchoolApprovedList, -1, QString()),
        QStringLiteral(" and b.OP_Flag=11 and b.fDeclared=1 and b.ftype in (0,1) and b.fOK<>0"));
    EXPECT_EQ(rowTerms(List::YouthPendingList, 5, QString()),
              QStringLiteral(" and b.OP_Flag=1 and b.fDeclared=1 and b.ftype=1"))
        << "youth lists read every kind but 0 as the annual confirmation";
    EXPECT_TRUE(rowTerms(List::SportChangeRequests, 2, QString())
                    .endsWith(QStringLiteral("b.fChangeDeclared>=2 and b.fChangeType=0")));
    EXPECT_TRUE(rowTerms(List::ExchangeRequests, 2, QString()).endsWith(QStringLiteral("=1")));
    EXPECT_TRUE(rowTerms(List::DoubleScoringRequests, 2, QString()).endsWith(QStringLiteral("=7")));
}

class AthleteListTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        currentYear(QStringLiteral("2024"));
        yearsSetUp({QStringLiteral("2023"), QStringLiteral("2024")});
        server->answerSql(
            QStringLiteral("a.fGlid as fGlid"),
            rows({"fxm", "fdbdw", "fcsxm", "fxb"}, {{"张小明", "一中", "田径", "男"}}));
    }
    void rowCount(int n) {
        server->answerFields(QStringLiteral("RowCount"),
                             rows({"RowCount"}, {{QString::number(n)}}));
    }
    void operatorIs(int staffType, const QString &unit, const QString &unitDeclare = {}) {
        server->answerFields(QStringLiteral("StaffType;Unit;UnitDeclare;OrgSchoolID"),
                             rows({"StaffType", "Unit", "UnitDeclare", "OrgSchoolID"},
                                  {{QString::number(staffType), unit, unitDeclare, ""}}));
    }
    QString listSql() const { return server->statementWith(QStringLiteral("a.fGlid as fGlid")); }
};

TEST_F(AthleteListTest, PendingFirstRegistrationsOfTheCurrentYear) {
    rowCount(12);
    window->BuildYouthPendingList(QStringLiteral("1001"), 0, QString(), QString(), QString(),
                                  QStringLiteral(" and a.fxb='男'"));
    const QStringList doc = document();
    EXPECT_EQ(doc.value(0), QStringLiteral("青少年运动员首次注册待审核名单"));
    EXPECT_EQ(doc.value(1), QStringLiteral("演示体育局  2024年度"));
    EXPECT_TRUE(doc.join('\n').contains(QStringLiteral("张小明|一中|田径|男")))
        << doc.join('\n').toStdString();
    const QString sql = server->statementWith(QStringLiteral("tbAthlete_Declared_2024"));
    EXPECT_TRUE(sql.contains(QStringLiteral(
        "a.OrgID='1001' and a.AthleteType in (11,12,13) and b.OP_Flag=1 and b.fDeclared=1 and "
        "b.ftype=0 and a.fxb='男'")))
        << sql.toStdString();
    EXPECT_TRUE(document().join('\n').contains(QStringLiteral("省外户籍")))
        << "the organisation's word heads the non-local column";
}

TEST_F(AthleteListTest, YearRules) {
    struct Case {
        void (TReportForm::*generator)(const QString &, int, const QString &, const QString &,
                                       const QString &, const QString &);
        const char *year;
        const char *failure; // null: the list is built
    };
    rowCount(3);
    const Case cases[] = {
        {&TReportForm::BuildYouthPendingList, "2023", "该类报表只能用于当前注册年度！"},
        {&TReportForm::BuildYouthPendingList, "-1", "该类报表只能用于当前注册年度！"},
        {&TReportForm::BuildYouthPendingList, "2024", nullptr},
        {&TReportForm::BuildYouthApprovedList, "2023", nullptr},
        {&TReportForm::BuildYouthApprovedList, "2019", "系统中无此注册年度设置！"},
        {&TReportForm::BuildSchoolIncompleteList, "abc", nullptr},
    };
    for (const Case &c : cases) {
        (window.get()->*c.generator)(QStringLiteral("1001"), 0, QString::fromUtf8(c.year),
                                     QString(), QString(), QString());
        if (c.failure)
            EXPECT_EQ(document(), failurePage(QString::fromUtf8(c.failure))) << c.year;
        else
            EXPECT_NE(document().value(0), QStringLiteral("无法生成报表")) << c.year;
    }
}

TEST_F(AthleteListTest, RowLimitNeedsAUnitOrASport) {
    rowCount(5001);
    window->BuildYouthApprovedList(QStringLiteral("1001"), 1, QString(), QString(), QString(),
                                   QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("数据量太大，请选择单位或项目查询！")));
    server->statements.clear();
    window->BuildYouthApprovedList(QStringLiteral("1001"), 1, QString(), QString(),
                                   QStringLiteral("田径"), QString());
    EXPECT_TRUE(server->statementWith(QStringLiteral("count(*)")).isEmpty())
        << "a sport needs no count";
    EXPECT_TRUE(listSql().contains(QStringLiteral("a.fCSXM='田径'")));
    rowCount(5000);
    window->BuildYouthApprovedList(QStringLiteral("1001"), 1, QString(), QString(), QString(),
                                   QString());
    EXPECT_NE(document().value(0), QStringLiteral("无法生成报表"));
}

TEST_F(AthleteListTest, CurrentYearSummariesAllowTenThousandRows) {
    rowCount(10000);
    window->BuildNonLocalAthleteSummary(QStringLiteral("1001"), 1, QString(), QString(), QString());
    EXPECT_EQ(document().value(0), QStringLiteral("青少年运动员省外户籍汇总名单"));
    rowCount(10001);
    window->BuildNonLocalAthleteSummary(QStringLiteral("1001"), 1, QString(), QString(), QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("数据量太大，请选择单位或项目查询！")));
    window->BuildNonLocalAthleteSummary(QStringLiteral("1001"), 15, QString(), QString(),
                                        QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("传入了未定义的报表类别！")));
}

TEST_F(AthleteListTest, DeclaredSummaryKeepsAUnitUserToHisUnit) {
    rowCount(5);
    operatorIs(20, QStringLiteral("一中"), QStringLiteral("高一"));
    window->BuildYouthDeclaredSummary(QStringLiteral("1001"), 0, QString(), QString(), QString(),
                                      QString());
    EXPECT_TRUE(listSql().contains(QStringLiteral("a.fDBDW='一中' and a.fDBDW2='高一'")))
        << listSql().toStdString();
    window->BuildYouthDeclaredSummary(QStringLiteral("1001"), 5, QString(), QString(), QString(),
                                      QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("统计类别未定义！")));
}

TEST_F(AthleteListTest, SummaryWithoutAStaffRecordIsRefused) {
    window->BuildYouthDeclaredSummary(QStringLiteral("1001"), 0, QString(), QString(), QString(),
                                      QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("操作人员信息不明确！")));
}

TEST_F(AthleteListTest, SubUnitRights) {
    struct Case {
        int staffType;
        const char *unit, *sport, *failure;
    };
    rowCount(5);
    const Case cases[] = {
        {21, "", "田径", "用户无此操作权限！"},
        {22, "", "", "需要明确查询单位或查询项目！"},
        {22, "", "田径", nullptr},
        {20, "二中", "", "用户无此操作权限！"},
        {34, "一中", "", nullptr},
        {20, "", "", nullptr},
    };
    for (const Case &c : cases) {
        operatorIs(c.staffType, QStringLiteral("一中"));
        window->BuildSubUnitDeclaredSummary(QStringLiteral("1001"), QString(),
                                            QString::fromUtf8(c.unit), QString::fromUtf8(c.sport),
                                            QString());
        if (c.failure)
            EXPECT_EQ(document(), failurePage(QString::fromUtf8(c.failure))) << c.staffType;
        else
            EXPECT_EQ(document().value(0), QStringLiteral("二级单位运动员注册汇总表"))
                << c.staffType;
    }
}

TEST_F(AthleteListTest, RegisterListPagesBySport) {
    window->StandardAthleteListPaged(QStringLiteral("1001"), QString(), QString(), QString(),
                                     QStringLiteral("2023"), QStringLiteral("田径队名单"), 11, 2,
                                     QStringLiteral("fCSXM_group"));
    const QString sql = server->statementWith(QStringLiteral("tbAthlete_Declared_2023"));
    EXPECT_TRUE(sql.contains(QStringLiteral("a.AthleteType=11"))) << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral("order by a.fCSXM,a.fDBDW,a.fXM")));
    EXPECT_EQ(document().value(0), QStringLiteral("田径队名单"));
    EXPECT_TRUE(server->fieldLists.last().contains(QStringLiteral("fcsxm")));
}

TEST_F(AthleteListTest, UndefinedShownCodeNamesItself) {
    RegistrationDispatch::dispatchAthlete(*window, 146, RegistrationDispatch::Variant::Shown, {});
    EXPECT_EQ(document(), (QStringList{QStringLiteral("报表参数错误"),
                                       QStringLiteral("146-传入的报表类别未定义！")}));
    RegistrationDispatch::dispatchAthlete(*window, 146, RegistrationDispatch::Variant::Exported,
                                          {});
    EXPECT_EQ(document().value(1), QStringLiteral("传入的报表类别未定义！"));
}

} // namespace
