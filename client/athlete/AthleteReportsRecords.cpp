/*
 * Builds each record sheet of one athlete as a RoadTable: layout, title, subtitle and query.
 * Sheets with school-defined items go in two steps: the ...Params function gives the path values
 * for fetching the item list, and the list then goes to the sheet function, where withItems adds a
 * column per item. The other sheets have fixed columns. All queries find the athlete through
 * SheetAthlete, whose mode flag and identity number also decide where game results are read.
 * Fields, captions and specs are parallel lists and must keep equal lengths.
 */
#include "AthleteReportsRecords.h"

#include "AthleteReportTexts.h"
#include "shared/SqlText.h"

namespace athleteform::records {

namespace {

using reporttext::nameAndSport;

// A fitness column has this width whatever the number of items, so that table grows with the list;
// the culture and outline totals are divided among their items instead.
constexpr int kFitnessItemWidth = 60;
constexpr int kCultureWidth = 400;
constexpr int kOutlineWidth = 320;

// A sheet's fixed leading columns followed by one column of `width` units per item.
RoadTable withItems(const QString &fields, const QString &captions, const QString &specs,
                    const QList<ItemColumn> &items, int width) {
    RoadTable t;
    t.fields = fields;
    t.captions = captions;
    t.specs = specs;
    // All item columns share one spec, for example 60 gives "60C".
    const QString spec = QString::number(width) + u'C';
    // Each item adds one entry to all three lists: "testdate" with items x and y becomes
    // "testdate;x;y". An empty list leaves the leading columns alone, without a trailing
    // semicolon. An item's field or caption must not contain a semicolon itself, or the columns
    // after it would shift.
    for (const ItemColumn &item : items) {
        t.fields += u';' + item.field;
        t.captions += u';' + item.caption;
        t.specs += u';' + spec;
    }
    return t;
}

// `tail` is put straight after the athlete's number, so it must be empty or begin with a space.
QString schoolRecords(const QString &table, const SheetAthlete &a, const QString &tail) {
    return QStringLiteral("select * from %1 where SchoolID=%2 and AthleteID=%3%4")
        .arg(table, sqlText(a.schoolId), sqlText(a.athleteId), tail);
}

QString testRecords(const SheetAthlete &a, int typeNo) {
    return schoolRecords(QStringLiteral("School..Result_Test"), a,
                         QStringLiteral(" and TypeNo=%1 order by testdate").arg(typeNo));
}

// The columns of a results-service row; `type` and `cls` differ between the two forms.
QString serviceColumns() {
    // In gameResultSheet these columns are united with a select from the school's own tables.
    // Number and order must match that select, so a change here has to be repeated there. The
    // asterisk marks the class of a result whose Type is not 0.
    return QStringLiteral(
        "a.Type,a.athleteID,a.ResultID,"
        "case when a.Type<>0 then a.gameClass+'*' else a.gameClass end as gameClass,"
        "a.gameName,a.gameDate,a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,"
        "a.gameRank,a.RecordType,a.Ismain,a.SchoolID,a.SportName,b.Name as masterName");
}

// The left join keeps results that have no coach. A result with two differently named coaches
// gives two rows, one for each.
QString serviceRows(const QString &where) {
    return QStringLiteral("select ") + serviceColumns() +
           QStringLiteral(" from IRS_GameResult_Athlete a left join IRS_GameResult_Athlete_Coach b"
                          " on a.OrgID=b.OrgID and a.ResultID=b.ResultID where ") +
           where;
}

// Results recorded under another record of the same person, by identity number.
QString sameIdentity(const SheetAthlete &a, const QString &types) {
    // `types` enters the "in" list unquoted, so it must be a comma-separated list of numbers such
    // as "1,2". The identity number must not be empty: an empty one would match the results of
    // everybody recorded without a number. The last condition leaves out rows under the athlete's
    // own id.
    return QStringLiteral("a.OrgID=%1 and a.Type in (%2) and a.IDCardNo=%3 and a.AthleteID<>%4")
        .arg(sqlText(a.orgId), types, sqlText(a.idCard), sqlText(a.athleteId));
}

} // namespace

QStringList testItemsParams(const SheetAthlete &a, int typeNo) {
    // The sport's place is always sent, empty for types other than 5, so the number of path values
    // stays at four.
    return {a.orgId, QString::number(typeNo), a.schoolId, typeNo == 5 ? a.sport : QString()};
}

QString fitnessTitle(const QString &schoolName, const QString &typeName) {
    return schoolName + QStringLiteral("身体机能指标测试【") + typeName + u'】';
}

RoadTable fitnessTable(const SheetAthlete &a, int typeNo, const QList<ItemColumn> &items,
                       const QString &title) {
    // The items must have been fetched for the same `typeNo`, because their fields are looked up
    // in rows filtered by that type.
    RoadTable t = withItems(QStringLiteral("testdate"), QStringLiteral("测试日期"),
                            QStringLiteral("56C"), items, kFitnessItemWidth);
    t.title = title;
    t.subtitle = nameAndSport(a.name, a.sport);
    t.sql = testRecords(a, typeNo);
    return t;
}

// Reads the same type 2 rows as fitnessTable does for that type, but prints ten fixed ratio
// columns after the date and so needs no item list.
RoadTable bodyShapeTable(const SheetAthlete &a) {
    RoadTable t;
    t.fields = QStringLiteral("testdate;Weight_Height;Span_Height;Ankle_Achilles;Coxa_Shoulder;"
                              "Sit_Height;Coxa_Height;Shoulder_Height;UpperLimbs_Height;"
                              "LegLongA_Height;LegLongB_Height");
    t.captions = QStringLiteral("测试日期;克托莱指数;指距减身高;踝围跟腱长比;髋宽肩宽比;坐高身高比;"
                                "髋宽身高比;肩宽身高比;上肢长身高比;腿长A身高比;腿长B身高比");
    t.specs = QStringLiteral("56C;40C;40C;40C;40C;40C;40C;40C;40C;40C;40C");
    t.title = a.schoolName + QStringLiteral("运动员身体机能指标测试记录表【身形指数】");
    t.subtitle = nameAndSport(a.name, a.sport);
    t.sql = testRecords(a, 2);
    return t;
}

QStringList coursesParams(const SheetAthlete &a) {
    return {a.orgId, a.schoolId};
}

RoadTable cultureSheet(const SheetAthlete &a, const QList<ItemColumn> &courses) {
    // The width is worked out once from the number of courses, because withItems gives all item
    // columns the same one.
    RoadTable t = withItems(QStringLiteral("CourseYear;Term"), QStringLiteral("年度;学期"),
                            QStringLiteral("32C;48C"), courses,
                            reporttext::sharedColumnWidth(kCultureWidth, courses.size()));
    t.title = a.schoolName + QStringLiteral("运动员历年文化课成绩表");
    t.subtitle = QStringLiteral("姓名：") + a.name + QStringLiteral("  班级：") + a.className;
    // Latest year and term come first, unlike the test and outline sheets, which run from the
    // oldest date on.
    t.sql = QStringLiteral("select * from school..Result_Achievement where AthleteID=%1 and "
                           "SchoolID=%2 order by CourseYear desc,Term desc")
                .arg(sqlText(a.athleteId), sqlText(a.schoolId));
    return t;
}

QStringList outlineItemsParams(const SheetAthlete &a) {
    return {a.orgId, a.schoolId, a.sport};
}

RoadTable outlineSheet(const SheetAthlete &a, const QList<ItemColumn> &items) {
    RoadTable t =
        withItems(QStringLiteral("testdate;Result;GeneralScore"),
                  QStringLiteral("测试日期;测试结果;综合分"), QStringLiteral("64C;52C;52C"), items,
                  reporttext::sharedColumnWidth(kOutlineWidth, items.size()));
    t.title = a.schoolName + QStringLiteral("运动员大纲考核成绩表");
    t.subtitle = nameAndSport(a.name, a.sport);
    // Only TypeNo 1 is read, whatever the item list contains.
    t.sql = schoolRecords(QStringLiteral("school..Result_Outline"), a,
                          QStringLiteral(" and TypeNo=1 order by testdate"));
    return t;
}

// The query has up to two parts: the athlete's own results, from the results service or the
// school's tables depending on the mode, and results found by identity number under another
// athlete id. The layout is the same for both modes, so both must deliver the same column names.
RoadTable gameResultSheet(const SheetAthlete &a) {
    RoadTable t;
    t.fields = QStringLiteral(
        "gameDate;gameAddr;gameName;EventName;gameResult;gameRank;RecordType;Ismain;mastername;"
        "gameClass");
    t.captions = QStringLiteral("比赛时间;比赛地点;比赛名称;项目;成绩;名次;破纪录;主力;教练;备注");
    t.specs = QStringLiteral("56C;56C;100C;48C;48C;32C;48C;32C;56C;40C");
    t.title = a.schoolName + QStringLiteral("运动员取得的比赛成绩记录");
    t.subtitle = nameAndSport(a.name, a.sport);
    // Without an identity number the second part is left out, since its condition would match
    // unrelated people.
    const bool byIdentity = !a.idCard.isEmpty();
    if (a.schoolOnlyMode) {
        // The athlete's own rows are limited to types 0 and 1 of this school; the union below adds
        // type 2 rows of the same person from the whole organisation.
        t.sql = serviceRows(QStringLiteral("a.OrgID=%1 and a.SchoolID=%2 and a.Type in (0,1) and "
                                           "a.AthleteID=%3")
                                .arg(sqlText(a.orgId), sqlText(a.schoolId), sqlText(a.athleteId)));
        if (byIdentity)
            t.sql += QStringLiteral(" union ") + serviceRows(sameIdentity(a, QStringLiteral("2")));
        // The sort belongs to the whole union, so it is added last, whether or not the second part
        // is there.
        t.sql += QStringLiteral(" order by ResultID desc");
        return t;
    }
    // School results carry no Type here, so a constant 0 fills its place in the union. The
    // parentheses join coach entries to staff first and the pair to the result afterwards; a
    // result without a coach, or whose coach is not staff of type 23, stays in the list with an
    // empty coach name.
    t.sql = QStringLiteral(
                "select 0 as Type,a.athleteID,a.id as ResultID,a.gameClass,a.gameName,a.gameDate,"
                "a.gameAddr,a.GameGroup+a.EventName as EventName,a.gameResult,a.gameRank,"
                "a.RecordType,a.Ismain,a.SchoolID,e.TeamName as SportName,c.Name as masterName"
                " from school..Result_Game a left join school..Info_Team e on a.SchoolID=e.SchoolID"
                " and a.TeamID=e.TeamID left join (school..result_game_master b left join"
                " Info_Staff c on b.schoolid=c.Orgschoolid and b.masterid=c.Staffid and"
                " c.StaffType=23) on a.id=b.id and a.SchoolID=b.schoolid"
                " where a.SchoolID=%1 and a.AthleteID=%2")
                .arg(sqlText(a.schoolId), sqlText(a.athleteId));
    // Here the service adds types 1 and 2. Neither is 0, so these rows all get the asterisk on
    // their class, which tells them from the school's own rows.
    if (byIdentity)
        t.sql += QStringLiteral(" union ") + serviceRows(sameIdentity(a, QStringLiteral("1,2")));
    t.sql += QStringLiteral(" order by gameDate desc,ResultID desc");
    return t;
}

// `requests` changes the columns, captions and title, while the conditions and the order of the
// rows stay the same.
RoadTable levelSheet(const SheetAthlete &a, bool requests) {
    RoadTable t;
    if (requests) {
        t.fields = QStringLiteral(
            "Leveldate;gameName;LevelEvent;levelResult;Level;RequestDate;Approve;remark");
        t.captions =
            QStringLiteral("比赛时间;比赛名称;比赛项目;比赛成绩;申报等级;申报时间;批准单位;备注");
        t.specs = QStringLiteral("56C;120C;56C;48C;48C;56C;56C;32C");
        t.title = a.schoolName + QStringLiteral("运动员运动等级申报记录");
    } else {
        t.fields = QStringLiteral("Leveldate;gameName;LevelEvent;levelResult;Level;Approve;remark");
        t.captions = QStringLiteral("比赛时间;比赛名称;比赛项目;比赛成绩;获评等级;批准单位;备注");
        t.specs = QStringLiteral("56C;120C;56C;48C;48C;56C;32C");
        t.title = a.schoolName + QStringLiteral("运动员运动等级评定记录");
    }
    t.subtitle = nameAndSport(a.name, a.sport);
    // RequestDate is no column of the table but the first seven characters of RequestTime, so it
    // has to be selected beside the "*" when the request layout prints it.
    const QString columns =
        requests ? QStringLiteral("*,left(RequestTime,7) as RequestDate") : QStringLiteral("*");
    t.sql = QStringLiteral("select %1 from school..result_level where SchoolID=%2 and "
                           "AthleteID=%3 order by Leveldate desc")
                .arg(columns, sqlText(a.schoolId), sqlText(a.athleteId));
    return t;
}

} // namespace athleteform::records
