// The coach, judge and youth athlete count tables of a registration year.
#include "RegistrationCounts.h"

#include "CountTable.h"
#include "GeneratorKit.h"
#include "PersonnelLists.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using namespace ReportGen;

namespace RegistrationCounts {

namespace {

// Falls back to the first text when kind lies outside 0 to count-1, so an unknown kind still gets
// a heading. The array arrives as a bare pointer, so count must match its real length: with 5
// texts, kind 4 gives the last and kind 5 gives the first.
QString pick(const char *const *texts, int count, int kind) {
    return QString::fromUtf8(texts[(kind >= 0 && kind < count) ? kind : 0]);
}

// Indexed by the kind that personKindTerms also switches on, so the order of the texts has to
// follow its cases. Entry 0 doubles as the heading for any kind the list doesn't know.
constexpr const char *kCoachOverview[] = {"教练员登记人数统计表", "教练员申报注册人数统计表",
                                          "教练员成功注册人数统计表", "教练员注册申报人数统计表",
                                          "教练员注册人数（审核通过）统计表"};
constexpr const char *kJudgeOverview[] = {"裁判员登记人数统计表", "裁判员申报注册人数统计表",
                                          "裁判员成功注册人数统计表", "裁判员注册申报人数统计表",
                                          "裁判员注册人数（审核通过）统计表"};
// Here kinds 1 and 3 share one heading, as do 2 and 4, though their queries differ in the year
// test. The overview headings above word all five kinds differently, so the two sets can't be
// merged.
constexpr const char *kCoachTable[] = {
    "教练员登记人数统计表", "教练员注册申报人数统计表", "教练员注册人数（审核通过）统计表",
    "教练员注册申报人数统计表", "教练员注册人数（审核通过）统计表"};
constexpr const char *kJudgeTable[] = {
    "裁判员登记人数统计表", "裁判员注册申报人数统计表", "裁判员注册人数（审核通过）统计表",
    "裁判员注册申报人数统计表", "裁判员注册人数（审核通过）统计表"};

// Where a person's sport and registration state live: coaches on their staff record, judges on
// their judge sport.
struct PersonSource {
    // Ready-made SQL fragments that carry their table alias. They hold only in a statement that
    // uses this same from text, where a is the staff record and f, for judges, the judge sport.
    // The grade is selected as Grade whichever column it comes from, so one layout can serve both
    // persons.
    QString from, sport, status, year, grade;
    int staffType;
};

PersonSource source(Person person) {
    if (person == Person::Coach)
        return {QStringLiteral("Info_Staff a"),   QStringLiteral("a.Sport"),
                QStringLiteral("a.EnrollStatus"), QStringLiteral("a.EnrollYear"),
                QStringLiteral("a.Professional"), 23};
    // The inner join drops judges without a judge sport row and gives one row for each sport of
    // the others. count(*) therefore counts judge and sport pairs: a judge with two sports adds 2
    // to the unit's total when no sport is chosen.
    return {QStringLiteral("Info_Staff a inner join Info_Judge_Sports f on a.OrgID=f.OrgID and "
                           "a.StaffID=f.StaffID"),
            QStringLiteral("f.Sport"),
            QStringLiteral("f.EnrollStatus"),
            QStringLiteral("f.EnrollYear"),
            QStringLiteral("f.JudgeClass"),
            27};
}

// Supplies the first conditions after "where". The terms appended behind it each bring their own
// leading " and ", so this part has to come first and can't be left empty.
QString personWhere(Person person, const QString &orgId, int kind, const QString &year) {
    return QStringLiteral("a.OrgID=%1 and a.StaffType=%2")
               .arg(sqlText(orgId))
               .arg(source(person).staffType) +
           personKindTerms(person, kind, year);
}

} // namespace

QString overviewHeading(Person person, int kind) {
    return pick(person == Person::Coach ? kCoachOverview : kJudgeOverview, 5, kind);
}

QString tableHeading(Person person, int kind) {
    return pick(person == Person::Coach ? kCoachTable : kJudgeTable, 5, kind);
}

// Kinds 1 and 2 look at everything up to the year, kinds 3 and 4 at that year alone; odd kinds
// take status 2 or more, even ones exactly 4. For 2024, a coach with EnrollStatus 4 and EnrollYear
// 2022 is counted by kinds 1 and 2 but not by 3 and 4. Other kinds, 0 included, return an empty
// text and so restrict neither status nor year. The result starts with " and " and needs a
// condition in front of it.
QString personKindTerms(Person person, int kind, const QString &year) {
    const PersonSource s = source(person);
    const QString y = sqlText(year);
    switch (kind) {
    case 1:
        return QStringLiteral(" and %1>=2 and %2<=%3").arg(s.status, s.year, y);
    case 2:
        return QStringLiteral(" and %1=4 and %2<=%3").arg(s.status, s.year, y);
    case 3:
        return QStringLiteral(" and %1>=2 and %2=%3").arg(s.status, s.year, y);
    case 4:
        return QStringLiteral(" and %1=4 and %2=%3").arg(s.status, s.year, y);
    default:
        return {};
    }
}

// Gives one row per unit and sport, with no split by gender or grade. The addon is spliced in
// unchanged between the conditions and the grouping, so it must be empty or begin with its own "
// and ".
QString personOverviewSql(Person person, const QString &orgId, int kind, const QString &year,
                          const QString &addon) {
    const PersonSource s = source(person);
    return QStringLiteral("select a.Unit,%1 as Sport,count(*) as Num from %2 where ")
               .arg(s.sport, s.from) +
           personWhere(person, orgId, kind, year) + addon +
           QStringLiteral(" group by a.Unit,%1").arg(s.sport);
}

// Counts per row key, gender and grade, and for coaches per education as well. The row key is the
// sport or the unit, but both come back as RowKey, so the caller reads them the same way. The unit
// and sport filters apply in either case.
QString personTableSql(Person person, const QString &orgId, int kind, const QString &year,
                       const QString &unit, const QString &sport, const QString &addon,
                       bool rowsBySport) {
    const PersonSource s = source(person);
    const QString key = rowsBySport ? s.sport : QStringLiteral("a.Unit");
    // Carries its own leading comma because it is put straight behind the grade in both the select
    // list and the group by. For judges it is empty and both lists simply end at the grade.
    const QString education = person == Person::Coach ? QStringLiteral(",a.Education") : QString();
    return QStringLiteral("select %1 as RowKey,a.Gender,%2 as Grade%3,count(*) as Num from %4 "
                          "where ")
               .arg(key, s.grade, education, s.from) +
           personWhere(person, orgId, kind, year) + filterTerm(QStringLiteral("a.Unit"), unit) +
           filterTerm(s.sport, sport) + addon +
           QStringLiteral(" group by %1,a.Gender,%2%3").arg(key, s.grade, education);
}

// Chooses the title by table first and by kind second. The kinds don't mean the same for all
// tables: the declared and qualified breakdowns know three, Qualified has four texts, and
// Registration adds the kinds 3, 4, 8 and 9.
QString athleteHeading(AthleteCount table, int kind) {
    static constexpr const char *kDeclaredBySport[] = {
        "青少年运动员首次注册申报统计表（项目统计）", "青少年运动员年度确认申报统计表（项目统计）",
        "青少年运动员年度注册申报统计表（项目统计）"};
    static constexpr const char *kDeclaredByUnit[] = {"青少年运动员首次注册申报统计表（单位统计）",
                                                      "青少年运动员年度确申报统计表（单位统计）",
                                                      "青少年运动员年度注册申报统计表（单位统计）"};
    static constexpr const char *kQualifiedBySport[] = {
        "青少年运动员首次注册合格统计表（项目统计）", "青少年运动员年度确认合格统计表（项目统计）",
        "青少年运动员年度注册合格统计表（项目统计）"};
    static constexpr const char *kQualifiedByUnit[] = {
        "青少年运动员首次注册合格统计表（单位统计）", "青少年运动员年度确合格统计表（单位统计）",
        "青少年运动员年度注册合格统计表（单位统计）"};
    static constexpr const char *kQualified[] = {
        "青少年运动员首次注册合格人数统计表", "青少年运动员年度确认合格人数统计表",
        "青少年运动员年度报名参赛人数统计表", "青少年运动员年度注册合格人数统计表"};
    // Folds every kind except 0 and 1 into index 2, the yearly total, which agrees with typeTerm
    // taking both types for those kinds. Kind 1 gives 1, while kinds 2 and 7 both give 2.
    const int three = (kind == 0 || kind == 1) ? kind : 2;
    switch (table) {
    case AthleteCount::DeclaredBySport:
        return QString::fromUtf8(kDeclaredBySport[three]);
    case AthleteCount::DeclaredByUnit:
        return QString::fromUtf8(kDeclaredByUnit[three]);
    case AthleteCount::QualifiedBySport:
        return QString::fromUtf8(kQualifiedBySport[three]);
    case AthleteCount::QualifiedByUnit:
        return QString::fromUtf8(kQualifiedByUnit[three]);
    case AthleteCount::Qualified:
        // Kind 2 has a text of its own here, matching the separate case in qualifiedTerms, so the
        // fallback for other kinds is index 3 instead of 2.
        return QString::fromUtf8(kQualified[(kind >= 0 && kind <= 2) ? kind : 3]);
    case AthleteCount::Registration:
        switch (kind) {
        case 0:
            return QStringLiteral("青少年运动员首次注册申报及审核统计表");
        case 1:
            return QStringLiteral("青少年运动员年度确认申报及审核统计表");
        case 3:
            return QStringLiteral("青少年运动员注册过期人数统计表");
        case 4:
            return QStringLiteral("青少年运动员既有注册登记人数统计表");
        case 8:
            return QStringLiteral("青少年运动员备案人数统计表");
        case 9:
            return QStringLiteral("青少年运动员退役人数统计表");
        default:
            return QStringLiteral("青少年运动员年度注册申报及审核统计表");
        }
    }
    // Each case above returns, so this is reached only by a value outside the enumerators handled
    // there; the title is then empty.
    return {};
}

namespace {

// Kinds 0 and 1 are at once the report kind and the stored ftype, which is why the number goes
// straight into the condition. Other kinds take both types together.
QString typeTerm(int kind) {
    return (kind == 0 || kind == 1) ? QStringLiteral(" and b.ftype=%1").arg(kind)
                                    : QStringLiteral(" and b.ftype in (0,1)");
}

const QString kAthleteTypes = QStringLiteral(" and a.AthleteType in (11,12,13)");

// The declarations of each year sit in their own table, so the year becomes part of a table name
// and can't be passed as a quoted value. toInt lets nothing but a number into the name: "2024"
// gives tbAthlete_Declared_2024, and text that isn't a number gives 0. The outer join keeps
// athletes without a declaration that year, which matters for the terms that test only columns of
// a; a condition on b removes them again. The year's table must exist in both cases.
QString athleteFrom(const QString &year) {
    return QStringLiteral("tbAthlete_Info a left outer join tbAthlete_Declared_%1 b on "
                          "a.OrgID=b.OrgID and a.fGLID=b.fGLID")
        .arg(year.toInt());
}

} // namespace

// The tests on b are never true for an athlete without a row in the year's table, so this in
// effect turns the outer join of athleteFrom into an inner one.
QString declaredTerms(int kind) {
    return QStringLiteral(" and b.OP_Flag>=1 and b.fDeclared=1") + typeTerm(kind);
}

// Kind 2 judges by the athlete's own record and so also counts athletes with no declaration in the
// year's table. The other kinds need a declaration with OP_Flag 11 and a nonzero fOK; a null fOK
// fails the test as well.
QString qualifiedTerms(int kind) {
    if (kind == 2)
        return QStringLiteral(" and a.fType in (0,1) and a.Status=4");
    return QStringLiteral(" and b.OP_Flag=11 and b.fDeclared=1") + typeTerm(kind) +
           QStringLiteral(" and b.fOK<>0");
}

// Builds the statement for all six athlete tables. The table decides the row key and the extra
// columns, the kind decides the conditions, and the filters are common to all. For DeclaredBySport
// the columns are a.fCSXM as RowKey, a.fxb as Gender and b.ftype as RegType, followed by the count
// as Num. The names must stay those that athleteCounts asks for and lays out.
QString athleteCountSql(AthleteCount table, const QString &orgId, int kind, const QString &year,
                        const QString &unit, const QString &sport, const QString &addon) {
    struct Column {
        QString expression, name;
    };
    const bool bySport =
        table == AthleteCount::DeclaredBySport || table == AthleteCount::QualifiedBySport;
    QList<Column> columns{{bySport ? QStringLiteral("a.fCSXM") : QStringLiteral("a.fDBDW"),
                           QStringLiteral("RowKey")}};
    const Column gender{QStringLiteral("a.fxb"), QStringLiteral("Gender")};
    const Column regType{QStringLiteral("b.ftype"), QStringLiteral("RegType")};
    QString terms;
    switch (table) {
    case AthleteCount::DeclaredBySport:
    case AthleteCount::DeclaredByUnit:
        columns << gender << regType;
        terms = declaredTerms(kind);
        break;
    case AthleteCount::QualifiedBySport:
    case AthleteCount::QualifiedByUnit:
        columns << gender << regType;
        terms = qualifiedTerms(kind);
        break;
    case AthleteCount::Qualified:
        // The sport becomes a column group here because the rows are units. There is no gender or
        // type column, so each count covers a unit and a sport as a whole.
        columns << Column{QStringLiteral("a.fCSXM"), QStringLiteral("Sport")};
        terms = qualifiedTerms(kind);
        break;
    case AthleteCount::Registration:
        // These kinds are told from the athlete record alone, without the declaration terms, and
        // are split by gender. athleteCounts makes the same test to choose its layout; a kind
        // added in one place only would leave the layout looking for a column the query doesn't
        // select.
        if (kind == 3 || kind == 4 || kind == 8 || kind == 9) {
            columns << gender;
            terms = kind == 4 ? QStringLiteral(" and a.fType in (0,1) and a.Status>=2")
                              : QStringLiteral(" and a.fType=%1").arg(kind);
        } else {
            // The order of the branches matters: the second takes what the first left over, that
            // is OP_Flag 11 with fOK zero or null. So 11 with fOK 1 is 审核通过, 11 with fOK 0 is
            // 审核退回, and OP_Flag 5 is 待审核. The three texts are repeated as the preset columns in
            // athleteCounts and have to match them exactly.
            columns << Column{
                QStringLiteral("(case when b.OP_Flag=11 and b.fOK<>0 then '审核通过' "
                               "when b.OP_Flag=11 then '审核退回' else '待审核' end)"),
                QStringLiteral("Review")};
            terms = declaredTerms(kind);
        }
        break;
    }
    // Both lists come from the same columns, so the grouping can't drift from the selection. The
    // select list takes the expression with its alias, the grouping the bare expression.
    QStringList selected, grouped;
    for (const Column &c : columns) {
        selected << c.expression + QStringLiteral(" as ") + c.name;
        grouped << c.expression;
    }
    // Every piece after the OrgID test is a further condition with its own " and ", the addon
    // included, so they may swap places among themselves but must all stand before the group by.
    return QStringLiteral("select %1,count(*) as Num from %2 where a.OrgID=%3")
               .arg(selected.join(QLatin1Char(',')), athleteFrom(year), sqlText(orgId)) +
           kAthleteTypes + terms + filterTerm(QStringLiteral("a.fDBDW"), unit) +
           filterTerm(QStringLiteral("a.fCSXM"), sport) + addon + QStringLiteral(" group by ") +
           grouped.join(QLatin1Char(','));
}

} // namespace RegistrationCounts

using namespace RegistrationCounts;

namespace {

// The alias that both query builders give the gender column, shared so that the layouts ask for
// the same name. The values listed next to it fix the order of the two gender columns.
const QString kGender = QStringLiteral("Gender");
const QStringList kGenders{QStringLiteral("男"), QStringLiteral("女")};
// Grade and education columns run from the highest down; judge classes rank as the class list.
const QStringList kCoachGradeRanks{QStringLiteral("国家级"), QStringLiteral("高级"),
                                   QStringLiteral("中级"), QStringLiteral("初级")};
// Handed to the education group as beginnings of names rather than as a fixed list of values, so
// the columns themselves are not preset.
const QStringList kEducationRanks{QStringLiteral("博士"), QStringLiteral("硕士"),
                                  QStringLiteral("本科"), QStringLiteral("大专"),
                                  QStringLiteral("中专"), QStringLiteral("高中")};
// The stored ftype values as text, in the order of the captions 首注 and 确认 given beside them in
// athleteCounts. Changing one order without the other would put counts under the wrong caption.
const QStringList kRegTypes{QStringLiteral("0"), QStringLiteral("1")};

// Returns the names in fUnitID order, trimmed, without blanks, and with a repeated name kept at
// its first place. A null result ends the loop at once and gives an empty list, so callers see a
// failed query and an organisation without units alike, and report kNoUnits for both.
QStringList unitNames(TRVE_Frame &frame, const QString &orgId) {
    const QJsonArray *rows = frame.OpenSql(
        QStringLiteral("fUnitName"),
        QStringLiteral("select fUnitName from Info_Unit where OrgID=%1 and Type=0 order by "
                       "fUnitID")
            .arg(sqlText(orgId)));
    QStringList names;
    for (int r = 0; rows && r < rows->size(); ++r) {
        const QString name = TRVE_Frame::GetRowText(rows, r, QStringLiteral("fUnitName")).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

// The common last step of all the count reports. It is called once the year and the data are
// there, so a report that fails earlier never starts this paper. The calls build on each other:
// the paper and its headings, then the table's columns, then the rows, and only then the table is
// written to the paper and the report finished.
void writeCountTable(TReportForm &window, const QString &title, const QString &subtitle,
                     const CountTable::Table &table) {
    TRVE_Frame &frame = *window.myRVE;
    frame.InitNewPaper(title);
    frame.AddTextLineToPaper(title, 2, 1);
    if (!subtitle.isEmpty())
        frame.AddTextLineToPaper(subtitle, 0, 1);
    // The captions travel as one text separated by semicolons, so a caption that contains a
    // semicolon couldn't be told from two captions.
    frame.BeginTitledTable(table.captions.join(QLatin1Char(';')), CountTable::columnSpecs(table), 3,
                           1, 3);
    for (const QStringList &cells : table.rows)
        frame.AddRowToTable(&cells, 1);
    frame.WriteTableToPaper(1);
    // Wide tables switch the page: 12 captions keep orientation 0, 13 give 1.
    frame.SetPageOrientation(table.captions.size() > 12 ? 1 : 0);
    frame.FinishReport();
    frame.MoveToTop();
}

QString yearLine(const QString &orgName, const QString &year) {
    return orgName + QStringLiteral("  ") + year + QStringLiteral("年度");
}

// Names only the filters that are set. Unit A and sport B give "单位：A  项目：B"; with the unit alone
// the trailing spaces are trimmed off, and with neither the result is empty.
QString filterLine(const QString &unit, const QString &sport) {
    QString line;
    if (!unit.isEmpty())
        line += QStringLiteral("单位：") + unit + QStringLiteral("  ");
    if (!sport.isEmpty())
        line += QStringLiteral("项目：") + sport;
    return line.trimmed();
}

// Coaches and judges keep their enrolment year in different tables, so the year has to be looked
// up in the one that personKindTerms will filter on.
YearTable yearTable(Person person) {
    return person == Person::Coach ? YearTable::Coach : YearTable::Judge;
}

// Checks in order of need: the year first, because the query and the subtitle use the resolved
// year and not the argument, then the units, which form the rows. Each failure writes its own
// paper and returns before any counting. The wait cursor object lives until the function returns,
// on the failure paths too.
void personOverview(TReportForm &window, Person person, const QString &orgId, int kind,
                    const QString &year, const QString &addon) {
    const WaitCursor wait;
    TRVE_Frame &frame = *window.myRVE;
    const YearResult resolved =
        resolveYear(frame, yearTable(person), orgId, readYearArgument(year));
    if (!resolved.ok())
        return failurePaper(window, resolved.failure);
    const QStringList units = unitNames(frame, orgId);
    if (units.isEmpty())
        return failurePaper(window, kNoUnits);
    const QString orgName = organisationName(frame, orgId);
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("Unit;Sport;Num"),
                      personOverviewSql(person, orgId, kind, resolved.year, addon));
    // The unit names are preset as rows, in the order of unitNames, while the sports are left open
    // because they are known only from the counted rows.
    CountTable::Layout layout{
        QStringLiteral("Unit"), QStringLiteral("单位"), units, {{QStringLiteral("Sport"), {}}}};
    writeCountTable(window, overviewHeading(person, kind), yearLine(orgName, resolved.year),
                    CountTable::build(rows, layout));
}

// Unlike the overview it doesn't load the unit names, so an organisation without units isn't
// turned away here. The query and the layout both follow bySport: the flag chooses what RowKey
// holds and which caption stands over it.
void personTable(TReportForm &window, Person person, const QString &orgId, int kind,
                 const QString &year, const QString &unit, const QString &sport,
                 const QString &addon) {
    const WaitCursor wait;
    TRVE_Frame &frame = *window.myRVE;
    const YearResult resolved =
        resolveYear(frame, yearTable(person), orgId, readYearArgument(year));
    if (!resolved.ok())
        return failurePaper(window, resolved.failure);
    const QString orgName = organisationName(frame, orgId);
    // A chosen unit is broken down by sport; otherwise every unit gets its row.
    const bool bySport = !unit.isEmpty();
    const QJsonArray *rows = frame.OpenSql(
        QStringLiteral("RowKey;Gender;Grade;Education;Num"),
        personTableSql(person, orgId, kind, resolved.year, unit, sport, addon, bySport));
    CountTable::Layout layout{QStringLiteral("RowKey"),
                              bySport ? QStringLiteral("项目") : QStringLiteral("单位"),
                              {},
                              {{kGender, kGenders}, {QStringLiteral("Grade"), {}}}};
    // Index 1 is the Grade group from the list just above, so the groups can't be reordered there
    // without changing this line. Coaches' professional titles and judges' classes need different
    // rankings although both arrive as Grade.
    layout.groups[1].rankPrefixes =
        person == Person::Coach ? kCoachGradeRanks : PersonnelLists::judgeClassPrefixes();
    // Must agree with personTableSql, which selects Education for coaches only. The ranking is set
    // through last(), so it has to follow the append directly.
    if (person == Person::Coach) {
        layout.groups.append({QStringLiteral("Education"), {}});
        layout.groups.last().rankPrefixes = kEducationRanks;
    }
    // With no filter the subtitle would end in the two joining spaces, which the trim removes; the
    // year line alone keeps it from being empty.
    writeCountTable(
        window, tableHeading(person, kind),
        (yearLine(orgName, resolved.year) + QStringLiteral("  ") + filterLine(unit, sport))
            .trimmed(),
        CountTable::build(rows, layout));
}

// Runs the six athlete tables through one path: resolve the year, preset the rows where the table
// needs it, query, choose the column groups, write. The table value steers the query, the layout
// and the heading separately, so a new one needs a case in each.
void athleteCounts(TReportForm &window, AthleteCount table, const QString &orgId, int kind,
                   const QString &year, const QString &unit, const QString &sport,
                   const QString &addon) {
    const WaitCursor wait;
    TRVE_Frame &frame = *window.myRVE;
    const YearResult resolved =
        resolveYear(frame, YearTable::Athlete, orgId, readYearArgument(year));
    if (!resolved.ok())
        return failurePaper(window, resolved.failure);
    QStringList units;
    // These two tables preset their rows from the unit list; the others leave the list empty. The
    // check for missing units comes before the narrowing to a chosen unit, so an organisation
    // without units fails even when a unit was passed in.
    if (table == AthleteCount::Qualified || table == AthleteCount::Registration) {
        units = unitNames(frame, orgId);
        if (units.isEmpty())
            return failurePaper(window, kNoUnits);
        if (!unit.isEmpty())
            units = QStringList{unit};
    }
    const QString orgName = organisationName(frame, orgId);
    // The field names are the union over all six tables. A single query selects just some of them,
    // and the layout below refers only to those its own table selects.
    const QJsonArray *rows =
        frame.OpenSql(QStringLiteral("RowKey;Gender;RegType;Sport;Review;Num"),
                      athleteCountSql(table, orgId, kind, resolved.year, unit, sport, addon));
    const bool bySport =
        table == AthleteCount::DeclaredBySport || table == AthleteCount::QualifiedBySport;
    CountTable::Layout layout{QStringLiteral("RowKey"),
                              bySport ? QStringLiteral("项目") : QStringLiteral("单位"),
                              units,
                              {}};
    switch (table) {
    case AthleteCount::Qualified:
        layout.groups = {{QStringLiteral("Sport"), {}}};
        break;
    case AthleteCount::Registration:
        // The same four kinds as in athleteCountSql, whose query then returns Gender; for the
        // remaining kinds it returns Review. The review states are preset in the order waiting,
        // passed, sent back.
        if (kind == 3 || kind == 4 || kind == 8 || kind == 9)
            layout.groups = {{kGender, kGenders}};
        else
            layout.groups = {{QStringLiteral("Review"),
                              {QStringLiteral("待审核"), QStringLiteral("审核通过"),
                               QStringLiteral("审核退回")}}};
        break;
    // Covers the two declared and the two qualified breakdowns, which all select Gender and
    // RegType. The stored 0 and 1 are paired with readable captions.
    default:
        layout.groups = {{kGender, kGenders},
                         {QStringLiteral("RegType"),
                          kRegTypes,
                          {QStringLiteral("首注"), QStringLiteral("确认")}}};
        break;
    }
    writeCountTable(
        window, athleteHeading(table, kind),
        (yearLine(orgName, resolved.year) + QStringLiteral("  ") + filterLine(unit, sport))
            .trimmed(),
        CountTable::build(rows, layout));
}

} // namespace

// Unit and sport are left unnamed because the overview always spans all units and sports; values
// passed for them affect neither the counts nor the headings.
void TReportForm::BuildCoachCountOverview(const QString &orgId, int kind, const QString &year,
                                          const QString &, const QString &, const QString &addon) {
    personOverview(*this, Person::Coach, orgId, kind, year, addon);
}

void TReportForm::BuildJudgeCountOverview(const QString &orgId, int kind, const QString &year,
                                          const QString &, const QString &, const QString &addon) {
    personOverview(*this, Person::Judge, orgId, kind, year, addon);
}

// Here a non-empty unit does more than filter: it also changes the rows from units to sports. The
// same holds for the judge table below.
void TReportForm::BuildCoachCountTable(const QString &orgId, int kind, const QString &year,
                                       const QString &unit, const QString &sport,
                                       const QString &addon) {
    personTable(*this, Person::Coach, orgId, kind, year, unit, sport, addon);
}

void TReportForm::BuildJudgeCountTable(const QString &orgId, int kind, const QString &year,
                                       const QString &unit, const QString &sport,
                                       const QString &addon) {
    personTable(*this, Person::Judge, orgId, kind, year, unit, sport, addon);
}

void TReportForm::BuildDeclaredCountsBySport(const QString &orgId, int kind, const QString &year,
                                             const QString &unit, const QString &sport,
                                             const QString &addon) {
    athleteCounts(*this, AthleteCount::DeclaredBySport, orgId, kind, year, unit, sport, addon);
}

void TReportForm::BuildDeclaredCountsByUnit(const QString &orgId, int kind, const QString &year,
                                            const QString &unit, const QString &sport,
                                            const QString &addon) {
    athleteCounts(*this, AthleteCount::DeclaredByUnit, orgId, kind, year, unit, sport, addon);
}

// Kind 2 counts by the athlete record's own type and status, other kinds by the year's
// declaration, as set in qualifiedTerms.
void TReportForm::BuildQualifiedCountsBySport(const QString &orgId, int kind, const QString &year,
                                              const QString &unit, const QString &sport,
                                              const QString &addon) {
    athleteCounts(*this, AthleteCount::QualifiedBySport, orgId, kind, year, unit, sport, addon);
}

void TReportForm::BuildQualifiedCountsByUnit(const QString &orgId, int kind, const QString &year,
                                             const QString &unit, const QString &sport,
                                             const QString &addon) {
    athleteCounts(*this, AthleteCount::QualifiedByUnit, orgId, kind, year, unit, sport, addon);
}

// Rows are units and columns are sports, so passing a unit leaves a single preset row and passing
// a sport limits the counts to that sport.
void TReportForm::BuildYouthQualifiedCounts(const QString &orgId, int kind, const QString &year,
                                            const QString &unit, const QString &sport,
                                            const QString &addon) {
    athleteCounts(*this, AthleteCount::Qualified, orgId, kind, year, unit, sport, addon);
}

// The kind decides the shape of this table as well as its filter: 3, 4, 8 and 9 give gender
// columns, the others the three review states.
void TReportForm::BuildYouthRegistrationCounts(const QString &orgId, int kind, const QString &year,
                                               const QString &unit, const QString &sport,
                                               const QString &addon) {
    athleteCounts(*this, AthleteCount::Registration, orgId, kind, year, unit, sport, addon);
}
