#pragma once
// The documents only the print library makes: the coach's plan forms, the gun and ammunition
// order plan and the athlete medical record card. Their rules and statements live here, free of
// widgets; the builders are operations of the report window.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonArray;
struct ReportTableLook;

namespace CoachPlans {

// The date values of a lesson or weekly plan. The week is the ISO week and the year its ISO year,
// so 1 January 2021 is in week 53 of 2020; no date text gives week 0.
struct PlanDate {
    int year = 0;
    int week = 0;
    QString weekday; // "星期天" .. "星期六"
    QString stamp;   // "yyyyMMdd"
};

// A date text as the host writes it: "yyyy-M-d", "yyyy/M/d", "yyyy.M.d" or "yyyyMMdd", a time
// after it allowed. None when it reads as no date.
std::optional<QDate> parsePlanDate(const QString &text);
// The values for a date text; an empty text gives none, one that does not parse gives `today`'s.
PlanDate planDate(const QString &text, const QDate &today);
// The date line of the lesson plan, and the week line of the weekly plan, before the coach.
QString lessonDateText(const PlanDate &date, const QString &dateText);
QString weekText(const PlanDate &date);

// The year of a yearly plan: the first four characters of the date, the current year for none.
QString planYear(const QString &date, const QDate &today);

// The coach as the four plans show him.
struct Coach {
    QString orgName, schoolName, sport, name;
    int staffType = 0;
    // "XX" stands for anyone who is no coach.
    QString shownName() const { return staffType == 23 ? name : QStringLiteral("XX"); }
    QString heading() const { return schoolName.isEmpty() ? orgName : schoolName; }
};
Coach coachFromRows(const QJsonArray *rows);

QString coachFields();
QString coachSql(const QString &orgId, const QString &staffId);
QString athleteFields();
QString athleteSql(const QString &orgId, const QString &staffId);

inline const QString kNoCoach = QStringLiteral("无此教练员数据 ");

// White, single black lines on one line between neighbours, padding 1.
ReportTableLook planLook();

} // namespace CoachPlans

namespace GunPlan {

QString unitFields();
QString unitSql(const QString &orgId, const QString &unitName);
// The count and sum statements, in the order the form reads them: professional and amateur
// athletes, usable and scrapped guns, imported and domestic guns, imported and domestic
// ammunition. Each answers one row with "Counts".
QStringList countSqls(const QString &orgId, const QString &unitName, const QString &year);

// An ordered quantity: guns without decimals, ammunition (ten thousand rounds) with two; a sum
// that is no number reads 0.
QString quantityText(const QString &sum, bool ammunition);
// The difference between the configured gun total and the usable guns; "0" when the total is no
// whole number.
QString differenceText(const QString &gunCounts, int usable);

inline const QString kNoUnit = QStringLiteral("读取单位信息失败！ ");

} // namespace GunPlan

namespace MedicalCard {

struct Section {
    const char *field;
    const char *label;
};
// The six text sections of a card in the order they are fetched and shown, rows 2 to 7.
inline constexpr Section kSections[] = {
    {"Described", "主诉"},          {"Checked", "检查"},
    {"Special", "特殊检查"},        {"Physiological", "生化检查"},
    {"Diagnose", "诊断及处理意见"}, {"Adviced", "对训练计划的建议"},
};

QString athleteFields();
QString athleteSql(const QString &orgId, const QString &athleteId);
// The path of one section's "APP_Get_Image" call: table, field, record condition and an empty
// last part. None when a value holds "/", which would add a part to the path.
std::optional<QString> sectionPath(const QString &field, const QString &orgId,
                                   const QString &athleteId, const QString &trainingDate);
// The lines of a section's stored text (Base64 of a text file); none for text that is no Base64.
QStringList sectionLines(const QString &base64);

inline const QString kNoAthlete = QStringLiteral("读取运动员数据失败！ ");
inline const QString kBadDate = QStringLiteral("训练日期不能包含“/”！ ");

} // namespace MedicalCard
