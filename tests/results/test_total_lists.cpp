// The register-list layouts and the list builder's composition, and who may use which menus.

#include "TotalListRules.h"
#include "shared/AthleteRegisterList.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using registerlist::ColumnsFor;

// Passed in as the caption of the non-local column, so finding this text among the titles shows
// whether a layout has that column.
const QString NonLocal = QStringLiteral("省外户籍");

// Fields, titles and specs are three separate texts split at semicolons and matched by position.
// One entry too many in any of them would shift the columns behind it, hence the equal counts.
TEST(RegisterLayouts, EveryLayoutHasParallelListsWithTheRowNumberFirst) {
    // Names are kept in lower case because layouts and field table may spell them differently,
    // such as fCSXMNew.
    QSet<QString> provided;
    for (const registerlist::Field &f : registerlist::Fields())
        provided << QString::fromLatin1(f.name).toLower();
    for (const registerlist::Layout &l : registerlist::Layouts()) {
        SCOPED_TRACE(l.kind);
        const registerlist::Columns c = ColumnsFor(l.kind, NonLocal, true);
        const QStringList fields = c.fields.split(';');
        EXPECT_EQ(fields.size(), c.titles.split(';').size());
        EXPECT_EQ(fields.size(), c.specs.split(';').size());
        EXPECT_TRUE(c.fields.startsWith("rowno;") && c.titles.startsWith("序号;") &&
                    c.specs.startsWith("40;"));
        // A layout without titlesAfter must not show the column, and one with it must, so the
        // equality fails in both cases.
        EXPECT_EQ(c.titles.contains(NonLocal), l.titlesAfter != nullptr);
        // The query provides every field a layout shows (the server answers lower-cased).
        for (const QString &field : fields.mid(1))
            EXPECT_TRUE(provided.contains(field.toLower())) << field.toStdString();
    }
}

// The third argument is false here, which leaves out the row number, so column 0 is the first data
// column: GroupTitle for kind 9. A position past the end yields an empty text and fails the
// comparison instead of crashing.
TEST(RegisterLayouts, KindsPinTheirColumns) {
    struct Case {
        int kind;
        int column; // after the row number
        const char *field, *title, *spec;
    };
    // Some kinds share a field and differ just in the spec: zcsj stands at column 5 in kinds 6 and
    // 7, with 32C in one and 48C in the other.
    const Case cases[] = {
        {0, 11, "fsfswhj", "省外户籍", "32BC"},    {0, 19, "fbkdd", "学籍年级", "60C"},
        {1, 16, "spjg", "申报审核状态", "140"},    {3, 16, "remark", "备注", "160"},
        {4, 4, "fCSXMNew", "申请转项", "56C"},     {6, 5, "zcsj", "注册时间", "32C"},
        {7, 5, "zcsj", "注册时间", "48C"},         {9, 0, "GroupTitle", "小组", "64KC"},
        {11, 6, "fzjzch", "全国注册类别", "80C"},  {14, 7, "CultureFlag", "文化成绩", "60C"},
        {15, 19, "fGlid", "管理号", "2L"},         {16, 0, "zclb", "类别", "32C"},
        {2, 17, "zclb", "注册类别", "40C"},        {8, 17, "zclb", "注册类别", "40C"},
        {17, 14, "qx", "有效期", "50C"},           {5, 4, "fXYJFDW", "交流单位", "80C"},
        {12, 6, "FitNessFlag", "体能测试", "60C"}, {13, 6, "CultureFlag", "文化成绩", "60C"},
        {5, 13, "fXTXMC", "就读学校", "160"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const registerlist::Columns cols = ColumnsFor(c.kind, NonLocal, false);
        EXPECT_EQ(cols.fields.split(';').value(c.column), QString::fromUtf8(c.field));
        EXPECT_EQ(cols.titles.split(';').value(c.column), QString::fromUtf8(c.title));
        EXPECT_EQ(cols.specs.split(';').value(c.column), QString::fromUtf8(c.spec));
    }
}

TEST(RegisterLayouts, ComputedColumnsCarryTheirRules) {
    // The year is put into the statement as quoted text. With 2026, a date starting with 2026
    // still counts as valid, and a null date becomes an empty text, which sorts below it.
    const QString select = registerlist::SelectList(2026);
    // The lookup respects case, unlike the layout check above. An unknown name returns an empty
    // text, so the check below fails and prints the field.
    const auto expressionOf = [&](const char *name) {
        for (const registerlist::Field &f : registerlist::Fields())
            if (QLatin1String(f.name) == QLatin1String(name))
                return QString::fromUtf8(f.expression);
        return QString();
    };
    struct Case {
        const char *field;
        const char *part;
    };
    // For qx, a plain 20281231 gives 2028 + . + 12, the same form as the seven characters 2028.12
    // after a dash. In ScoreType the value 6 has no branch between 5 and 7 and so falls to the
    // unknown label.
    const Case cases[] = {
        // Dotted dates: seven characters after the dash; plain ones: year, point, month.
        {"qx", "substring(fyxqx,charindex('-',fyxqx)+1,7)"},
        {"qx", "substring(fyxqx,1,4)+'.'+substring(fyxqx,5,2)"},
        {"Residence", "a.Have_Residence_Card>0 and a.Have_Residence_1>0 and "
                      "a.Have_Residence_2>0 then '②*'"},
        {"Remark", "a.ftype=0 or (a.ftype=1 and left(a.fzcsj,4)>'2013')"},
        {"spjg", "when a.Status=4 and a.Have_BoneAge=0 then isnull(b.spjg,'')+'(无参赛年龄)'"},
        {"clzt", "when b.OP_Flag=11 and b.fOK=0 then b.spjg"},
        {"zclb", "case when b.fType is null then (case a.fType"},
        {"fxb", "else 'X' end"},
        {"ScoreType", "when 0 then '正常计分' when 1 then '省队市办' when 2 then '项目示范基地' "
                      "when 3 then '交流双计' when 4 then '青岚澜溪双计' when 5 then '协议计分' "
                      "when 7 then '联合培养计分' else '未知类别'"},
        {"FitNessFlag", "when b.fitness_ok>1 then '√' when b.fitness_ok=1 then '不合格' else '无'"},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(expressionOf(c.field).contains(QString::fromUtf8(c.part))) << c.field;
    // The national status compares with the queried year as a text.
    EXPECT_TRUE(select.contains("left(isnull(a.fdwfz,''),4)>='2026' then a.fzjzch+'(有效)'"));
    EXPECT_TRUE(select.contains(" as N_Status,"));
}

// The session's year is 2026 while the title test asks for 2025, so a builder that took the
// session's year instead of its argument would be noticed.
total::Session session(int userFlag) {
    total::Session s;
    s.enrollYear = "2026";
    // The quote has to come out doubled, as DEV''1, wherever the id enters a statement.
    s.orgId = "DEV'1";
    s.orgName = "演示局";
    s.staffId = "S9";
    s.unit = "一区";
    s.schoolId = "SC1";
    s.schoolName = "体校";
    s.userFlag = userFlag;
    return s;
}

// Kind 22 is limited by organisation alone, 20 also by unit, 34 by unit and second-level unit.
// Kind 30 is limited by the school's id, while its title shows the school's name.
TEST(AthleteListBuilder, TitleAndUnitTermsFollowTheUserKind) {
    struct Case {
        int userFlag;
        const char *unitDeclare;
        const char *title;
        const char *terms;
    };
    const Case cases[] = {
        {22, "", "2025年度演示局名单", "a.OrgID='DEV''1' and b.x=1"},
        {20, "", "2025年度演示局名单【一区】", "a.OrgID='DEV''1' and a.fDBDW='一区' and b.x=1"},
        {34, "街道", "2025年度演示局名单【一区-街道】",
         "a.OrgID='DEV''1' and a.fDBDW='一区' and a.fDBDW2='街道' and b.x=1"},
        {30, "", "2025年度演示局名单【体校】", "a.OrgID='DEV''1' and a.SchoolID='SC1' and b.x=1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.userFlag);
        total::Session s = session(c.userFlag);
        s.unitDeclare = QString::fromUtf8(c.unitDeclare);
        const total::ListQuery q = total::BuildListQuery(1, 2025, s, "名单", " and b.x=1");
        EXPECT_EQ(q.title, QString::fromUtf8(c.title));
        // The text is matched from where to order by, so a term too many, a missing one or a
        // changed order fails. The caller's extra condition comes last and brings its own leading
        // and.
        EXPECT_TRUE(q.sql.contains(" where " + QString::fromUtf8(c.terms) + " order by a.fDBDW"))
            << q.sql.toStdString();
        // The year also picks the joined table, not just the title.
        EXPECT_TRUE(q.sql.contains("left outer join tbAthlete_Declared_2025 b on "));
        // queryFields is what the server is asked for; the row number exists in the grid alone.
        EXPECT_EQ(q.grid.fields, "rowno;" + q.queryFields);
    }
}

// With sportsFlag set, kind 1 is narrowed to the sports assigned to the staff member. Kind 9 skips
// this limit and has its own sort order, by group and number.
TEST(AthleteListBuilder, TheSportLimitSparesTheBoneAgeList) {
    total::Session s = session(22);
    s.sportsFlag = true;
    const QString limit =
        "a.fCSXM in (select SportName from Info_Staff_Sports where OrgID='DEV''1' "
        "and StaffID='S9')";
    EXPECT_TRUE(total::BuildListQuery(1, 2026, s, "", "").sql.contains(limit));
    const total::ListQuery boneAge = total::BuildListQuery(9, 2026, s, "", "");
    EXPECT_FALSE(boneAge.sql.contains(limit));
    EXPECT_TRUE(boneAge.sql.endsWith("order by b.BoneAgeGroup,b.BoneAgeNo"));
}

// An empty choice falls back to the second argument, but a malformed one does not: 2024 b gives no
// year, neither 2024 nor 2026. The year becomes part of a table name, so it has to be a plain
// number.
TEST(AthleteListBuilder, TheYearIsAWholeNumber) {
    EXPECT_EQ(total::ListYear("", "2026"), 2026);
    EXPECT_EQ(total::ListYear("2024", "2026"), 2024);
    EXPECT_EQ(total::ListYear("2024 b", "2026"), std::nullopt);
    EXPECT_EQ(total::ListYear("", ""), std::nullopt);
}

TEST(StatisticsRights, MenusAndPanelByKindAndPower) {
    struct Case {
        int kind, power;
        bool enroll, confirm, athlete, boneAge, panel;
    };
    // A higher power does not mean more rights: kind 22 has the four menus at 9, 8 and 6, none at
    // 7 and 5, and just the athlete and bone-age menus at 4 and 3. The function panel opens for 22
    // with power 9 and for no other pair here.
    const Case cases[] = {
        {22, 9, true, true, true, true, true},      {22, 8, true, true, true, true, false},
        {22, 7, false, false, false, false, false}, {22, 6, true, true, true, true, false},
        {22, 5, false, false, false, false, false}, {22, 4, false, false, true, true, false},
        {22, 3, false, false, true, true, false},   {22, 2, false, false, false, false, false},
        {20, 2, true, true, true, false, false},    {34, 2, true, true, true, false, false},
        {24, 2, true, true, true, false, false},    {30, 6, true, true, true, false, false},
        {30, 7, false, false, false, false, false}, {30, 5, false, false, false, false, false},
        {23, 9, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        // The trace names both values because the same kind appears in several rows.
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.power);
        const total::ListMenuRights r = total::ListRights(c.kind, c.power);
        EXPECT_EQ(r.enroll, c.enroll);
        EXPECT_EQ(r.confirm, c.confirm);
        EXPECT_EQ(r.athlete, c.athlete);
        EXPECT_EQ(r.boneAge, c.boneAge);
        EXPECT_EQ(total::MayOpenFunctionPanel(c.kind, c.power), c.panel);
    }
    // Of the three kinds asked about second-level unit lists here, just 34 gets them.
    EXPECT_TRUE(total::ReportGroupsFor(22).systemTotals);
    EXPECT_FALSE(total::ReportGroupsFor(22).unitDeclareLists);
    EXPECT_TRUE(total::ReportGroupsFor(34).unitDeclareLists);
    EXPECT_FALSE(total::ReportGroupsFor(24).unitDeclareLists);
    // ShowsUnitDeclare is a separate rule from the report group: 20 gets it and 34 does not.
    EXPECT_TRUE(total::ShowsUnitDeclare(20));
    EXPECT_FALSE(total::ShowsUnitDeclare(34));
}

} // namespace
