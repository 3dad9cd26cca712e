/*
 * Builds the printed team sheets as plain data: column lists, texts, queries and the parameters of
 * the item requests, with no database or network access here. A sheet's columns and its query
 * belong together, because each field name in the column list has to be a column that the query
 * returns. The blank templates rely on templateSql returning an empty Result column, while the
 * result sheets take their item columns from the stored result row. The two kinds of query share
 * athleteIdFilter, which fixes the register's alias as a.
 */
#include "AthleteReportsSheets.h"

#include "AthleteReportTexts.h"
#include "shared/SqlText.h"

namespace athleteform {

namespace {

// Used by the templates and the test result sheet; the outline result sheet splits kOutlineShare
// between its items instead.
constexpr int kItemWidth = 60;
constexpr int kOutlineShare = 320;

SheetColumns fixed(const char *fields, const char *captions, const char *specs) {
    return {QString::fromUtf8(fields), QString::fromUtf8(captions), QString::fromUtf8(specs)};
}

// Ticked items share the field Result, which templateSql fills with '', so their cells print empty
// for handwriting. With two ticked items the field list is the four fixed names followed by
// ";Result;Result".
SheetColumns templateColumns(const char *fields, const QStringList &ticked) {
    SheetColumns c = fixed(fields, "队伍;性别;出生\r年份;姓名", "52C;32C;40C;60C");
    for (const QString &item : ticked)
        c.add(QStringLiteral("Result"), item, kItemWidth);
    return c;
}

// Takes the columns by value and appends to that copy. An empty item list returns the fixed
// columns unchanged.
SheetColumns withItems(SheetColumns c, const QList<SheetItem> &items, int width) {
    for (const SheetItem &item : items)
        c.add(item.field, item.caption, width);
    return c;
}

// "-" + the outline type when one is chosen.
QString typeSuffix(const QString &outlineType) {
    return outlineType.isEmpty() ? QString() : u'-' + outlineType;
}

// The b.* brings in whatever item columns the result table has, so the items' field names can be
// printed without being listed here. The id filter tests a.fGlid, so a result without a matching
// register row drops out despite the outer join. Rows come out by name, then by test date
// descending.
QString resultSql(const char *table, const QString &schoolId, int typeNo,
                  const QStringList &athleteIds) {
    // The table name goes in unquoted, so it must stay a constant of this code. A single arg()
    // call fills the four places in one pass, so a "%1" inside a value is not replaced again.
    return QStringLiteral("select b.*,a.fXM from %1 b left outer join tbAthlete_info a on "
                          "b.schoolid=a.SchoolID and b.AthleteID=a.fGlid where b.SchoolID=%2 and "
                          "b.TypeNo=%3 and %4 order by a.fXM,testdate desc")
        .arg(QString::fromLatin1(table), sqlText(schoolId), QString::number(typeNo),
             athleteIdFilter(athleteIds));
}

} // namespace

// The three lists must grow together, since entry n of each describes the same column. The
// separator comes first, so the lists need at least one entry already; on empty lists this would
// produce an empty first column.
void SheetColumns::add(const QString &field, const QString &caption, int width) {
    fields += u';' + field;
    captions += u';' + caption;
    specs += u';' + QString::number(width) + u'C';
}

SheetColumns testTemplateColumns(const QStringList &tickedItems) {
    return templateColumns("fCSXM;fXB;fGL;fXM", tickedItems);
}

// Score and verdict are bound to the blank Result column too, so they also print empty. Two ticked
// items give 4 + 2 + 2 = 8 columns.
SheetColumns outlineTemplateColumns(const QStringList &tickedItems) {
    SheetColumns c = templateColumns("fCSXM;fXB;fGl;fXM", tickedItems);
    c.add(QStringLiteral("Result"), QStringLiteral("综合评分"), kItemWidth);
    c.add(QStringLiteral("Result"), QStringLiteral("评价"), kItemWidth);
    return c;
}

SheetColumns testResultColumns(const QList<SheetItem> &items) {
    return withItems(fixed("fXM;testdate", "姓名;测试日期", "64KC;56C"), items, kItemWidth);
}

// The item width is worked out even for an empty list, so outlineItemWidth must accept a count of
// 0, although no column then uses the result.
SheetColumns outlineResultColumns(const QList<SheetItem> &items) {
    return withItems(fixed("fXM;testdate;Result;GeneralScore", "姓名;测试日期;测试结果;综合分",
                           "64KC;64C;52C;52C"),
                     items, outlineItemWidth(int(items.size())));
}

// One entry is put before each of the three lists, which keeps them parallel with whatever
// bodyShapeTable returns.
SheetColumns shapeIndexColumns() {
    // One athlete's shape-index sheet, with the athletes' names in front.
    const RoadTable one = records::bodyShapeTable({});
    return {QStringLiteral("fXM;") + one.fields, QStringLiteral("姓名;") + one.captions,
            QStringLiteral("64KC;") + one.specs};
}

int outlineItemWidth(int itemCount) {
    return reporttext::sharedColumnWidth(kOutlineShare, itemCount);
}

SheetTexts testTemplateTexts(const QString &schoolName, const QString &testType) {
    return {schoolName + QStringLiteral("运动员身体机能素质测试成绩记录表"),
            QStringLiteral("测试类别：") + testType,
            {}};
}

// Without an outline type the subtitle and document name end at the team, with no trailing hyphen.
// testResultTexts, by contrast, adds its hyphen and test type unconditionally.
SheetTexts outlineTemplateTexts(const QString &schoolName, const QString &team,
                                const QString &outlineType) {
    const QString title = schoolName + QStringLiteral("大纲考核成绩记录表");
    return {title, QStringLiteral("测试类别：") + team + typeSuffix(outlineType),
            title + u'-' + team + typeSuffix(outlineType)};
}

SheetTexts testResultTexts(const QString &schoolName, const QString &team,
                           const QString &testType) {
    const QString title = schoolName + QStringLiteral("运动员身体机能素质测试成绩记录表");
    return {title, QStringLiteral("测试类别：") + team + u'-' + testType,
            title + u'-' + team + u'-' + testType};
}

// Only the subtitle changes; title and document name are carried over from the test result sheet
// that it follows.
SheetTexts shapeIndexTexts(const SheetTexts &testResult) {
    return {testResult.title, QStringLiteral("测试类别：身形指数数据"), testResult.documentName};
}

SheetTexts outlineResultTexts(const QString &schoolName, const QString &team,
                              const QString &outlineType) {
    const QString title = schoolName + QStringLiteral("运动员大纲考核成绩记录表");
    return {title, QStringLiteral("考核类别：") + team + typeSuffix(outlineType),
            title + u'-' + team + typeSuffix(outlineType)};
}

// Callers must pass at least one id, because an empty list would give "in ()", which SQL Server
// rejects. The query that uses the filter must alias tbAthlete_info as a.
QString athleteIdFilter(const QStringList &athleteIds) {
    QStringList literals;
    literals.reserve(athleteIds.size());
    for (const QString &id : athleteIds)
        literals << sqlText(id);
    return QStringLiteral("a.fGlid in (") + literals.join(u',') + u')';
}

// The stored fGL wins; otherwise characters 7 to 10 of an identity number serve as the year, and
// brackets show the source. An IDCardNo starting "1234562005" gives left 10, then right 4, printed
// as "[2005]"; the same start in fsfz prints as "(2005)". With none of the three the cell is
// empty, and isnull makes null count as empty.
QString templateSql(const QString &orgId, const QString &schoolId, const QStringList &athleteIds) {
    return QStringLiteral(
               "select a.OrgID,a.fGlid,a.fCSXM,a.fXb,a.fXM,case when isnull(a.fGL,'')<>'' then "
               "a.fGL when isnull(a.IDCardNo,'')<>'' then '['+right(left(a.IDCardNo,10),4)+']' "
               "when isnull(a.fsfz,'')<>'' then '('+right(left(a.fsfz,10),4)+')' else '' end as "
               "fGL,'' as Result from tbAthlete_info a where a.OrgID=%1 and a.SchoolID=%2 and %3 "
               "order by a.fCSXM,a.fXM")
        .arg(sqlText(orgId), sqlText(schoolId), athleteIdFilter(athleteIds));
}

QString testResultSql(const QString &schoolId, int typeNo, const QStringList &athleteIds) {
    return resultSql("school..Result_Test", schoolId, typeNo, athleteIds);
}

QString outlineResultSql(const QString &schoolId, int typeNo, const QStringList &athleteIds) {
    return resultSql("school..Result_Outline", schoolId, typeNo, athleteIds);
}

// Only the comparison trims typeNo; the value is sent as it came. Text that is not a number
// converts to 0 and so counts as a type without a team.
PathValues testItemParams(const QString &orgId, const QString &typeNo, const QString &schoolId,
                          const QString &team) {
    const bool teamType = typeNo.trimmed().toInt() == kTeamTestType;
    return PathValues{orgId, typeNo, schoolId, teamType ? team : QString()};
}

// Only an empty type becomes "1"; the position of each value matters, and here the type comes
// last, not second as in testItemParams.
PathValues outlineItemParams(const QString &orgId, const QString &schoolId, const QString &team,
                             const QString &typeNo) {
    return PathValues{orgId, schoolId, team, typeNo.isEmpty() ? QStringLiteral("1") : typeNo};
}

} // namespace athleteform
