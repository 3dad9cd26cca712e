// The athlete lists: headings by kind, the year rules, the row limit, the operator's scope and
// the second-level unit rights, and the register list with its grouping.
#include "AthleteLists.h"
#include "GeneratorKit.h"
#include "GeneratorTestKit.h"
#include "Oracles.h"
#include "RecordingOpener.h"
#include "RegistrationDispatch.h"
#include "WindowSaves.h"

#include <QTemporaryDir>

#include <functional>

using namespace gentest;
using namespace AthleteLists;

namespace {

// Runs each list through kinds -1 to 2. The texts are stored from index 0, so kind k is found at
// headings[k + 1]. A null entry means heading() must return no value, which callers can tell from
// a real title.
TEST(AthleteListHeadings, EveryListByKind) {
    struct Case {
        List list;
        const char *headings[4]; // kinds -1, 0, 1 and 2; null: the kind is undefined
    };
    // clang-format off
    const Case cases[] = {
        {List::DoubleScoringRequests,
         {"青少年运动员申请双计分名单", "青少年运动员首次注册申请双计分名单",
          "青少年运动员年度确认申请双计分名单", "青少年运动员申请双计分名单"}},
        {List::ExchangeRequests,
         {"青少年运动员申请交流名单", "青少年运动员首次注册申请交流名单",
          "青少年运动员年度确认申请交流名单", "青少年运动员申请交流名单"}},
        {List::SportChangeRequests,
         {"青少年运动员申请转项名单", "青少年运动员申请转项名单", "青少年运动员申请转项名单",
          "青少年运动员申请转项名单"}},
        {List::SchoolApprovalResults,
         {"中学锦标赛运动员注册审核结果清单", "中学锦标赛运动员首次注册审核结果清单",
          "中学锦标赛运动员年度确认审核结果清单", "中学锦标赛运动员年度注册合格名单"}},
        {List::SchoolApprovedList,
         {"中学锦标赛运动员注册审核通过名单", "中学锦标赛运动员首次注册审核通过名单",
          "中学锦标赛运动员年度确认审核通过名单", "中学锦标赛运动员年度注册合格名单"}},
        {List::SchoolDeclaredSummary,
         {"中学锦标赛运动员注册申报汇总表", "中学锦标赛运动员首次注册申报汇总表",
          "中学锦标赛运动员年度确认申报汇总表", "中学锦标赛运动员年度确认申报汇总表"}},
        {List::SchoolIncompleteList,
         {"中学锦标赛运动员注册资料不全名单", "中学锦标赛运动员首次注册资料不全名单",
          "中学锦标赛运动员年度确认资料不全名单", "中学锦标赛运动员年度确认资料不全名单"}},
        {List::SchoolNonLocalList,
         {"中学锦标赛运动员注册省外户籍名单", "中学锦标赛运动员首次注册省外户籍名单",
          "中学锦标赛运动员年度确认省外户籍名单", "中学锦标赛运动员年度注册省外户籍名单"}},
        {List::SchoolPendingList,
         {"中学锦标赛运动员注册待审核名单", "中学锦标赛运动员首次注册待审核名单",
          "中学锦标赛运动员年度确认待审核名单", "中学锦标赛运动员年度确认待审核名单"}},
        {List::SchoolReturnedList,
         {"中学锦标赛运动员注册审核退回名单", "中学锦标赛运动员首次注册审核退回名单",
          "中学锦标赛运动员年度确认审核退回名单", "中学锦标赛运动员年度确认审核退回名单"}},
        {List::YouthApprovalResults,
         {"青少年运动员年度注册合格名单", "青少年运动员首次注册审核结果清单",
          "青少年运动员年度确认审核结果清单", "青少年运动员年度注册合格名单"}},
        {List::YouthApprovedList,
         {"青少年运动员年度注册合格名单", "青少年运动员首次注册审核通过名单",
          "青少年运动员年度确认审核通过名单", "青少年运动员年度注册合格名单"}},
        {List::YouthDeclaredSummary,
         {nullptr, "青少年运动员首次注册申报汇总表", "青少年运动员年度确认申报汇总表", nullptr}},
        {List::YouthIncompleteList,
         {"青少年运动员年度确认资料不全名单", "青少年运动员首次注册资料不全名单",
          "青少年运动员年度确认资料不全名单", "青少年运动员年度确认资料不全名单"}},
        {List::YouthPendingList,
         {"青少年运动员年度确认待审核名单", "青少年运动员首次注册待审核名单",
          "青少年运动员年度确认待审核名单", "青少年运动员年度确认待审核名单"}},
        {List::YouthReturnedList,
         {"青少年运动员年度确认审核退回名单", "青少年运动员首次注册审核退回名单",
          "青少年运动员年度确认审核退回名单", "青少年运动员年度确认审核退回名单"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        for (int kind = -1; kind <= 2; ++kind) {
            const char *expected = c.headings[kind + 1];
            const auto h = heading(c.list, kind);
            if (!expected)
                EXPECT_FALSE(h) << int(c.list) << '/' << kind;
            else
                EXPECT_EQ(h.value_or(QString()), QString::fromUtf8(expected))
                    << int(c.list) << '/' << kind;
        }
    }
    // Kinds beyond the table still get a title in these lists: 7 and 3 both fall back to the
    // annual confirmation wording that kind 2 has.
    EXPECT_EQ(heading(List::YouthPendingList, 7).value_or(QString()),
              QStringLiteral("青少年运动员年度确认待审核名单"));
    EXPECT_EQ(heading(List::SchoolIncompleteList, 3).value_or(QString()),
              QStringLiteral("中学锦标赛运动员年度确认资料不全名单"));
    // The non-local summaries are numbered 1 to 14, so 0 and 15 are the nearest values outside the
    // range on either side.
    EXPECT_FALSE(nonLocalHeading(0));
    EXPECT_FALSE(nonLocalHeading(15));
}

// Kinds 0 and 1 select declarations of that ftype and kind -1 takes both, while kind 2 switches to
// qualified athletes with Status=4. The cases also fix the exceptions: the youth results read -1
// as qualified, the change requests stay with declarations at kind 2, and the sub-unit list reads
// qualified athletes at kind 0. Each text starts with " and", ready to follow another condition.
TEST(AthleteListTerms, KindsChooseDeclarationsOrQualifiedAthletes) {
    const char *declared0 = " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0";
    const char *declaredBoth = " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype in (0,1)";
    const QString qualified = QStringLiteral(" and a.fType in (0,1) and a.Status=4");
    const QString missing =
        QStringLiteral(" and (a.Have_IDCARD=0 or a.Have_FingerPrint=0 or a.Have_Photo=0)");
    const struct {
        List list;
        int kind;
        QString terms;
    } cases[] = {
        {List::YouthApprovedList, 0,
         QStringLiteral(" and b.OP_Flag=11 and b.fDeclared=1 and b.ftype=0 and b.fOK<>0")},
        {List::YouthApprovedList, 2, qualified},
        {List::SchoolApprovedList, -1,
         QStringLiteral(" and b.OP_Flag=11 and b.fDeclared=1 and b.ftype in (0,1) and b.fOK<>0")},
        {List::YouthApprovalResults, 1,
         QStringLiteral(" and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=1 and b.OP_Flag=11")},
        {List::YouthApprovalResults, -1, qualified},
        // Youth lists read every kind but 0 as the annual confirmation.
        {List::YouthPendingList, 5,
         QStringLiteral(" and b.OP_Flag=1 and b.fDeclared=1 and b.ftype=1")},
        {List::YouthReturnedList, 0, QString::fromUtf8(declared0) + " and b.Approve_Back>0"},
        {List::SchoolIncompleteList, -1, QString::fromUtf8(declaredBoth) + missing},
        {List::SchoolNonLocalList, -1, QString::fromUtf8(declaredBoth) + " and a.fSFSWHJ>0"},
        {List::SchoolNonLocalList, 2, qualified + " and a.fSFSWHJ>0"},
        {List::SubUnitNonLocalList, 0, qualified + " and a.fSFSWHJ>0"},
        {List::SportChangeRequests, 2,
         QString::fromUtf8(declaredBoth) + " and b.fChangeDeclared>=2 and b.fChangeType=0"},
        {List::ExchangeRequests, -1,
         QString::fromUtf8(declaredBoth) + " and b.fChangeDeclared>=2 and b.fChangeType=1"},
        {List::DoubleScoringRequests, 0,
         QString::fromUtf8(declared0) + " and b.fChangeDeclared>=2 and b.fChangeType=7"},
    };
    // The whole text is compared, so the order of the terms and their spacing count too, as does
    // the second OP_Flag term that the approval results add after the general one.
    for (const auto &c : cases)
        EXPECT_EQ(rowTerms(c.list, c.kind, QString()), c.terms) << int(c.list) << '/' << c.kind;
}

// The register-list columns each list shows.
TEST(AthleteListColumns, LayoutByListAndKind) {
    const int nonLocal[] = {1, 2, 5, 6, 2, 2, 1, 11, 2, 11, 1, 1, 2, 1}; // kinds 1 to 14
    for (int kind = 1; kind <= 14; ++kind)
        EXPECT_EQ(nonLocalLayout(kind), nonLocal[kind - 1]) << kind;
    struct Case {
        List list;
        int kind, layout;
    };
    // Layouts 1 and 2 follow the source of the rows: a list read from declarations gets 1 and one
    // read from qualified athletes gets 2. That is why kind -1 gives 1 for the school results but
    // 2 for the youth results, matching their row terms. The three change requests have layouts of
    // their own, 4 to 6.
    const Case cases[] = {
        {List::YouthPendingList, 0, 1},       {List::YouthDeclaredSummary, 1, 1},
        {List::YouthApprovedList, 1, 1},      {List::YouthApprovedList, 2, 2},
        {List::SchoolApprovalResults, -1, 1}, {List::YouthApprovalResults, -1, 2},
        {List::YouthIncompleteList, 0, 3},    {List::SchoolReturnedList, -1, 3},
        {List::SportChangeRequests, 2, 4},    {List::ExchangeRequests, -1, 5},
        {List::DoubleScoringRequests, 2, 6},  {List::SubUnitEligibleList, 0, 16},
        {List::SubUnitNonLocalList, 0, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(layoutKind(c.list, c.kind), c.layout) << int(c.list) << '/' << c.kind;
}

// Starts every test with 2024 as the current year, 2023 also set up, and one athlete to list. A
// test adds the row count and the operator itself where its list asks for them, and does so before
// it builds the list, because the answers must be ready when the queries arrive.
class AthleteListTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        currentYear(QStringLiteral("2024"));
        yearsSetUp({QStringLiteral("2023"), QStringLiteral("2024")});
        // The answer is tied to a piece of the select list and ignores the conditions, so the same
        // athlete comes back whatever was asked for. A wrong filter would not change the page,
        // which is why the tests read the SQL text as well.
        server->answerSql(
            QStringLiteral("a.fGlid as fGlid"),
            rows({"fxm", "fdbdw", "fcsxm", "fxb"}, {{"张小明", "一中", "田径", "男"}}));
    }
    // Sets just the number that the count query reports. It is independent of the rows returned,
    // so a test can claim 5001 rows while the list holds one athlete.
    void rowCount(int n) {
        server->answerFields(QStringLiteral("RowCount"),
                             rows({"RowCount"}, {{QString::number(n)}}));
    }
    // The values stand in the order of the key's field list. A test that does not call this leaves
    // the operator without a staff record, which the declared summary refuses.
    void operatorIs(int staffType, const QString &unit, const QString &unitDeclare = {},
                    const QString &schoolId = {}) {
        server->answerFields(QStringLiteral("StaffType;Unit;UnitDeclare;OrgSchoolID"),
                             rows({"StaffType", "Unit", "UnitDeclare", "OrgSchoolID"},
                                  {{QString::number(staffType), unit, unitDeclare, schoolId}}));
    }
    QString listSql() const { return server->statementWith(QStringLiteral("a.fGlid as fGlid")); }
};

// The year is left out, so the list must fall back to 2024, both in its second line and in the
// name of the declaration table. The SQL check fixes the order of the terms: organisation, athlete
// types, the terms of the list and last the caller's condition, which brings its own " and".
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
    // Far below the row limit, so a failure in the cases below can come from the year alone.
    rowCount(3);
    // 2023 is set up and good enough for the approved list, but the pending list refuses it
    // because it is not the current year. 2019 fails even for the approved list, since it was
    // never set up. The text abc passes in a list bound to the current year, so a year that is not
    // a number must be read as the current one.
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
        // A built list is recognised by the absence of the failure title, so this branch does not
        // check what the list contains.
        if (c.failure)
            EXPECT_EQ(document(), failurePage(QString::fromUtf8(c.failure))) << c.year;
        else
            EXPECT_NE(document().value(0), QStringLiteral("无法生成报表")) << c.year;
    }
}

// Tries both sides of the limit: 5001 rows are refused and 5000 pass. In between, the count stays
// at 5001 while a sport or a unit is given, so those lists can be built only because the count is
// skipped.
TEST_F(AthleteListTest, RowLimitNeedsAUnitOrASport) {
    rowCount(5001);
    window->BuildYouthApprovedList(QStringLiteral("1001"), 1, QString(), QString(), QString(),
                                   QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("数据量太大，请选择单位或项目查询！")));
    // Empties the statement log, as the refused call above has already sent a count query that the
    // next check would find.
    server->statements.clear();
    window->BuildYouthApprovedList(QStringLiteral("1001"), 1, QString(), QString(),
                                   QStringLiteral("田径"), QString());
    EXPECT_TRUE(server->statementWith(QStringLiteral("count(*)")).isEmpty())
        << "a sport needs no count";
    EXPECT_TRUE(listSql().contains(QStringLiteral("a.fCSXM='田径'")));
    server->statements.clear();
    window->BuildYouthApprovedList(QStringLiteral("1001"), 1, QString(), QStringLiteral("一中"),
                                   QString(), QString());
    EXPECT_TRUE(server->statementWith(QStringLiteral("count(*)")).isEmpty()) << "nor does a unit";
    EXPECT_TRUE(listSql().contains(QStringLiteral("a.fDBDW='一中'"))) << listSql().toStdString();
    EXPECT_EQ(document().value(1), QStringLiteral("演示体育局  2024年度  单位：一中"));
    rowCount(5000);
    window->BuildYouthApprovedList(QStringLiteral("1001"), 1, QString(), QString(), QString(),
                                   QString());
    EXPECT_NE(document().value(0), QStringLiteral("无法生成报表"));
}

// Which lists refuse more than 5000 rows without a unit or a sport, and which run for the
// current registration year only.
TEST_F(AthleteListTest, EveryListsRowLimitAndYearRule) {
    using Build = std::function<void(TReportForm &, const QString &year, const QString &sport)>;
    // Brings the generators with a kind to one common signature, fixing organisation 1001, kind 0,
    // no unit and no extra condition. The member pointer is captured by value because the returned
    // function is called after this lambda's parameter is gone.
    auto kinded = [](void (TReportForm::*m)(const QString &, int, const QString &, const QString &,
                                            const QString &, const QString &)) {
        return Build([m](TReportForm &w, const QString &year, const QString &sport) {
            (w.*m)(QStringLiteral("1001"), 0, year, QString(), sport, QString());
        });
    };
    // The sub-unit generators take no kind, so they need a wrapper of their own that ends in the
    // same signature.
    auto subUnit = [](void (TReportForm::*m)(const QString &, const QString &, const QString &,
                                             const QString &, const QString &)) {
        return Build([m](TReportForm &w, const QString &year, const QString &sport) {
            (w.*m)(QStringLiteral("1001"), year, QString(), sport, QString());
        });
    };
    struct Case {
        const char *name;
        Build build;
        bool limited, currentOnly;
    };
    // The two rules are independent. The pending and returned lists carry both, the school and
    // youth incomplete lists just the year rule, and the three change requests neither. The
    // others, the sub-unit incomplete list among them, have the row limit alone.
    const Case cases[] = {
        {"DoubleScoring", kinded(&TReportForm::BuildDoubleScoringRequests), false, false},
        {"Exchange", kinded(&TReportForm::BuildExchangeRequests), false, false},
        {"SportChange", kinded(&TReportForm::BuildSportChangeRequests), false, false},
        {"SchoolResults", kinded(&TReportForm::BuildSchoolApprovalResults), true, false},
        {"SchoolApproved", kinded(&TReportForm::BuildSchoolApprovedList), true, false},
        {"SchoolDeclared", kinded(&TReportForm::BuildSchoolDeclaredSummary), true, false},
        {"SchoolIncomplete", kinded(&TReportForm::BuildSchoolIncompleteList), false, true},
        {"SchoolNonLocal", kinded(&TReportForm::BuildSchoolNonLocalList), true, false},
        {"SchoolPending", kinded(&TReportForm::BuildSchoolPendingList), true, true},
        {"SchoolReturned", kinded(&TReportForm::BuildSchoolReturnedList), true, true},
        {"YouthResults", kinded(&TReportForm::BuildYouthApprovalResults), true, false},
        {"YouthApproved", kinded(&TReportForm::BuildYouthApprovedList), true, false},
        {"YouthDeclared", kinded(&TReportForm::BuildYouthDeclaredSummary), true, false},
        {"YouthIncomplete", kinded(&TReportForm::BuildYouthIncompleteList), false, true},
        {"YouthPending", kinded(&TReportForm::BuildYouthPendingList), true, true},
        {"YouthReturned", kinded(&TReportForm::BuildYouthReturnedList), true, true},
        {"SubUnitDeclared", subUnit(&TReportForm::BuildSubUnitDeclaredSummary), true, false},
        {"SubUnitIncomplete", subUnit(&TReportForm::BuildSubUnitIncompleteList), true, false},
        {"SubUnitEligible", subUnit(&TReportForm::BuildSubUnitEligibleList), true, false},
        {"SubUnitNonLocal", subUnit(&TReportForm::BuildSubUnitNonLocalList), true, false},
    };
    rowCount(5001);
    // The declared summary and the sub-unit lists depend on who is asking. Without a staff record
    // the summary would stop with a different failure, and the row limit would not be reached.
    operatorIs(20, QStringLiteral("一中"));
    const QString tooMany = QStringLiteral("数据量太大，请选择单位或项目查询！");
    for (const Case &c : cases) {
        // With no year the current one applies, so the year rule cannot get in the way, and with
        // neither unit nor sport the 5001 rows must trigger the limit where there is one.
        c.build(*window, QString(), QString());
        if (c.limited)
            EXPECT_EQ(document(), failurePage(tooMany)) << c.name;
        else
            EXPECT_NE(document().value(0), QStringLiteral("无法生成报表")) << c.name;
        // 2023 is set up but is not the current year; a sport lifts the row limit.
        c.build(*window, QStringLiteral("2023"), QStringLiteral("田径"));
        if (c.currentOnly)
            EXPECT_EQ(document(), failurePage(QStringLiteral("该类报表只能用于当前注册年度！")))
                << c.name;
        else
            EXPECT_EQ(document().value(1), QStringLiteral("演示体育局  2023年度  项目：田径"))
                << c.name;
    }
}

// These summaries have a higher limit than the lists above, and it is inclusive: 10000 rows are
// accepted and 10001 are refused.
TEST_F(AthleteListTest, CurrentYearSummariesAllowTenThousandRows) {
    rowCount(10000);
    window->BuildNonLocalAthleteSummary(QStringLiteral("1001"), 1, QString(), QString(), QString());
    EXPECT_EQ(document().value(0), QStringLiteral("青少年运动员省外户籍汇总名单"));
    rowCount(10001);
    window->BuildNonLocalAthleteSummary(QStringLiteral("1001"), 1, QString(), QString(), QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("数据量太大，请选择单位或项目查询！")));
    // The count still stands at 10001, yet the message is about the kind, so an undefined kind is
    // refused before the row limit is looked at.
    window->BuildNonLocalAthleteSummary(QStringLiteral("1001"), 15, QString(), QString(),
                                        QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("传入了未定义的报表类别！")));
}

TEST_F(AthleteListTest, DeclaredSummaryKeepsAUnitUserToHisUnit) {
    struct Case {
        int staffType;
        const char *scope; // the terms that end the selection, before the caller's condition
    };
    // Staff types 20, 24 and 34 are held to the unit they declare for, 高一 from UnitDeclare and not
    // 一中 from Unit. Type 30 is held to its school through OrgSchoolID. Type 22 gets no such term,
    // so the caller's condition directly follows the ftype term of kind 0.
    const Case cases[] = {
        {20, " and a.fDBDW2='高一' and a.x=1"}, {24, " and a.fDBDW2='高一' and a.x=1"},
        {34, " and a.fDBDW2='高一' and a.x=1"}, {30, " and a.SchoolID='SC1' and a.x=1"},
        {22, " and b.ftype=0 and a.x=1"}, // the organisation's own staff see every unit
    };
    rowCount(5);
    for (const Case &c : cases) {
        server->statements.clear();
        // Every pass gives the operator the same unit, declaring unit and school, so the staff
        // type alone decides which of them ends up in the query.
        operatorIs(c.staffType, QStringLiteral("一中"), QStringLiteral("高一"),
                   QStringLiteral("SC1"));
        window->BuildYouthDeclaredSummary(QStringLiteral("1001"), 0, QString(), QString(),
                                          QString(), QStringLiteral(" and a.x=1"));
        // Including " order by" in the search proves that nothing stands between the caller's
        // condition and the sorting.
        EXPECT_TRUE(listSql().contains(QString::fromUtf8(c.scope) + QStringLiteral(" order by")))
            << c.staffType << ' ' << listSql().toStdString();
    }
    // Unlike the pending list, which reads kind 5 as the annual confirmation, this summary refuses
    // a kind it does not define.
    window->BuildYouthDeclaredSummary(QStringLiteral("1001"), 5, QString(), QString(), QString(),
                                      QString());
    EXPECT_EQ(document(), failurePage(QStringLiteral("统计类别未定义！")));
}

TEST_F(AthleteListTest, SummaryWithoutAStaffRecordIsRefused) {
    // operatorIs is not called in this test, so the query for the staff record finds none.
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
    // The operator's own unit is 一中 throughout. Type 21 is refused even with a sport given. Type
    // 22 may look at any unit but has to name a unit or a sport. Types 20 and 34 belong to a unit:
    // asking for 二中 is refused, asking for 一中 is allowed, and type 20 may leave both fields blank,
    // which type 22 may not.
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

TEST_F(AthleteListTest, RegisterListPagesBySportOrUnit) {
    struct Case {
        int athleteType;
        const char *groupField, *typeTerm, *order;
        int tables;
    };
    // The group field decides the leading sort column as well as the split into tables: by sport
    // it is a.fCSXM, otherwise a.fDBDW. Its spelling is loose, since both fCSXM_group and FDBDW
    // are understood. Athlete type 0 adds no type term.
    const Case cases[] = {
        {11, "fCSXM_group", " and a.AthleteType=11", "order by a.fCSXM,a.fDBDW,a.fXM", 2},
        {0, "FDBDW", nullptr, "order by a.fDBDW,a.fCSXM,a.fXM", 2},
        {16, "", " and a.AthleteType=16", "order by a.fDBDW,a.fCSXM,a.fXM", 1},
    };
    // Takes the place of the fixture's single athlete. The two differ in both sport and unit, so
    // either grouping must give two tables.
    server->answerSql(
        QStringLiteral("a.fGlid as fGlid"),
        rows({"fxm", "fdbdw", "fcsxm"}, {{"张小明", "一中", "田径"}, {"李小红", "二中", "游泳"}}));
    for (const Case &c : cases) {
        server->statements.clear();
        window->StandardAthleteListPaged(QStringLiteral("1001"), QString(), QString(), QString(),
                                         QStringLiteral("2023"), QStringLiteral("田径队名单"),
                                         c.athleteType, 2, QString::fromUtf8(c.groupField));
        const QString sql = server->statementWith(QStringLiteral("tbAthlete_Declared_2023"));
        if (c.typeTerm) {
            EXPECT_TRUE(sql.contains(QString::fromUtf8(c.typeTerm))) << sql.toStdString();
        } else {
            EXPECT_FALSE(sql.contains(QStringLiteral("AthleteType"))) << "type 0 lists every type";
        }
        // Rows of one group have to be adjacent for the split into tables, so the group column
        // must come first in the sorting.
        EXPECT_TRUE(sql.endsWith(QString::fromUtf8(c.order))) << sql.toStdString();
        EXPECT_EQ(document().value(0), QStringLiteral("田径队名单"));
        // A grouping puts each sport (or unit) in its own table under the heading.
        EXPECT_EQ(document().count(QStringLiteral("田径队名单")), c.tables) << c.groupField;
    }
}

TEST_F(AthleteListTest, RegisterListWithoutATitleNamesYearAndOrganisation) {
    // The year "-1" comes out as 2023, one year before the fixture's current 2024. With no title
    // passed, the heading is put together from that year and the organisation, and the unit moves
    // to the second line.
    window->StandardAthleteList(QStringLiteral("1001"), QStringLiteral("一中"), QString(),
                                QString(), QStringLiteral("-1"), QString(), 11, 2);
    EXPECT_EQ(document().value(0), QStringLiteral("2023年度演示体育局运动员注册名单"));
    EXPECT_EQ(document().value(1), QStringLiteral("单位：一中"));
}

TEST(AthleteListTerms, CurrentYearSummariesByKind) {
    const QString nonLocalQualified =
        QStringLiteral(" and a.fType in (0,1) and a.Status=4 and a.fSFSWHJ>0");
    EXPECT_EQ(nonLocalTerms(1, QStringLiteral("2024")), nonLocalQualified);
    // Kinds 9 and 10 divide the athletes of kind 1 between them: those without a value in fzjzch
    // and those with one. A null, blanks and the word 无 all count as having none.
    EXPECT_EQ(nonLocalTerms(9, QStringLiteral("2024")),
              nonLocalQualified + QStringLiteral(" and rtrim(isnull(a.fzjzch,'')) in ('','无')"));
    EXPECT_EQ(nonLocalTerms(10, QStringLiteral("2024")),
              nonLocalQualified +
                  QStringLiteral(" and rtrim(isnull(a.fzjzch,'')) not in ('','无')"));
    // For kind 5 the bound is the given year plus one, so 2024 becomes 2025. Kind 8 below compares
    // with the given year itself. Both compare text, which works because four-digit years sort the
    // same way as numbers.
    EXPECT_TRUE(nonLocalTerms(5, QStringLiteral("2024")).endsWith(QStringLiteral("<='2025'")))
        << "cards that end before the end of next year";
    EXPECT_TRUE(nonLocalTerms(8, QStringLiteral("2024"))
                    .endsWith(QStringLiteral(" and rtrim(isnull(a.fzjzch,'')) not in ('','无') "
                                             "and left(rtrim(isnull(a.fdwfz,'')),4)>='2024'")));
}

// The annual confirmation summary as the window saves it as Word, read back by the office program
// as it lays the file out: each athlete's row stands on one line as in the report's PDF, its
// 18-digit registration and identity numbers and its dates whole, under the same title lines.
TEST_F(AthleteListTest, TheSummarySavedAsWordKeepsItsRowsOnTheLinesOfItsPdf) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    const int athletes = 12;
    rowCount(athletes);
    operatorIs(22, QStringLiteral("一中"));
    QList<QStringList> values;
    // Values stand in the order of the field names passed to answerSql below. The registration
    // number is 13 fixed digits plus 10000 + i, the identity number 14 digits plus 3210 + i, so
    // both have 18 digits and differ in every row. The birth month runs from 01 to 09 and then
    // starts again, so athletes 0 and 9 share 2010-01 and the month cannot identify a row.
    for (int i = 0; i < athletes; ++i)
        values << QStringList{QStringLiteral("张小明%1").arg(QChar(u'甲' + i)),
                              QStringLiteral("一中"),
                              QStringLiteral("田径"),
                              QStringLiteral("男"),
                              QStringLiteral("3201052010000%1").arg(10000 + i),
                              QStringLiteral("2024-03"),
                              QStringLiteral("2010-%1").arg(i % 9 + 1, 2, 10, QChar(u'0')),
                              QStringLiteral("U14"),
                              QStringLiteral("有"),
                              QStringLiteral("有"),
                              QStringLiteral("有"),
                              QStringLiteral("有"),
                              QStringLiteral("有"),
                              QStringLiteral("11010120100819%1").arg(3210 + i),
                              QString(),
                              QString(),
                              QStringLiteral("审核通过")};
    server->answerSql(
        QStringLiteral("a.fGlid as fGlid"),
        rows({"fxm", "fdbdw", "fcsxm", "fxb", "zch", "zcsj", "fcsny", "fgl", "bz_xp", "bz_zw",
              "bz_kh", "residence", "schoolcard", "idcardno", "fsfswhj", "yxdbz", "spjg"},
             values));
    window->BuildYouthDeclaredSummary(QStringLiteral("1001"), 1, QString(), QString(), QString(),
                                      QString());
    // Stops here if the summary was refused, as comparing two saved failure pages would prove
    // nothing about the rows.
    ASSERT_EQ(document().value(0), QStringLiteral("青少年运动员年度确认申报汇总表"));

    // The folder and the files in it are deleted when this object goes out of scope, so it has to
    // outlive all the reading below.
    QTemporaryDir folder;
    platform::ScriptedDialogs dialogs;
    const arena::test::RecordingOpener opener;
    const QString pdf = savedPdf(*window, dialogs, folder.path());
    const QString word = savedAsWord(*window, dialogs, folder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_FALSE(word.isEmpty()) << dialogs.messages().join('|').toStdString();
    // Turning the Word file into a PDF lets the same line reader handle both files, so a
    // difference comes from the layout and not from the way of reading.
    const QString wordRead = officeConverted(word, QStringLiteral("pdf"));
    ASSERT_FALSE(wordRead.isEmpty());
    const PdfLines shown = pdfLines(pdf, printTitle()), saved = pdfLines(wordRead);
    EXPECT_EQ(saved.pages, shown.pages);
    EXPECT_EQ(saved.lines.mid(0, 2), shown.lines.mid(0, 2)) << "the title and the year";
    // Gives the first line that contains the text, or an empty string if no line does.
    const auto lineWith = [](const PdfLines &read, const QString &text) {
        for (const QString &line : read.lines)
            if (line.contains(text))
                return line;
        return QString();
    };
    for (const QStringList &athlete : values) {
        // athlete[4] is the registration number, which is unique to the row; athlete[13] and
        // athlete[6] are the identity number and the birth month.
        const QString row = lineWith(shown, athlete[4]);
        // Checked before the comparison because two empty results would be equal. It also proves
        // that the report's own PDF keeps the row on one line, without which matching it would
        // mean little.
        ASSERT_TRUE(row.contains(athlete[13]) && row.contains(athlete[6])) << row.toStdString();
        EXPECT_EQ(lineWith(saved, athlete[4]), row);
    }
}

TEST_F(AthleteListTest, UndefinedShownCodeNamesItself) {
    // Code 146 has no list behind it. Shown in the window, the message starts with the code, so
    // the user can report which one failed; the exported variant below gives the same message
    // without the number.
    RegistrationDispatch::dispatchAthlete(*window, 146, RegistrationDispatch::Variant::Shown, {});
    EXPECT_EQ(document(), (QStringList{QStringLiteral("报表参数错误"),
                                       QStringLiteral("146-传入的报表类别未定义！")}));
    RegistrationDispatch::dispatchAthlete(*window, 146, RegistrationDispatch::Variant::Exported,
                                          {});
    EXPECT_EQ(document().value(1), QStringLiteral("传入的报表类别未定义！"));
}

} // namespace
