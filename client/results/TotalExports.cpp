/*
 * Supplies the report menu as a constant table, turns a chosen report and the page's inputs into
 * export arguments, and picks an importer for a dropped file from words in its path. Nothing here
 * runs an export, opens a file or keeps state between calls. The spreadsheet check and the routing
 * are independent: routing ignores the suffix, so a caller that wants spreadsheets only must ask
 * for both.
 */
#include "TotalExports.h"

#include "TextRules.h"
#include "shared/SqlText.h"

#include <QFileInfo>
#include <QStringList>

namespace total {

namespace {

// The codes are unique and all lie below 2000 (102 to 193), so the 2000 that PlanReportExport adds
// for the spreadsheet form cannot turn one entry's code into another's. Keep both properties when
// adding a row.
const std::vector<ReportGroup> Groups = {
    {"运动员注册分类名单",
     nullptr,
     false,
     {{"mListApproveOK", 120, "年度注册合格名单"},
      {"MenuItem130", 121, "外地户籍运动员名单"},
      {"mListNonLocalNew", 115, "外地户籍运动员名单（仅首次注册）"},
      {"MenuItem71", 122, "优秀队运动员名单"},
      {"MenuItem72", 123, "交流运动员名单"},
      {"MenuItem121", 124, "双计分运动员名单"},
      {"MenuItem122", 125, "身份证即将过期运动员名单"},
      {"MenuItem62", 126, "参赛年龄与出生年份不符汇总名单"},
      {"MenuItem135", 127, "全国注册有效运动员名单"},
      {"MenuItem136", 128, "外地户籍未全国注册名单"},
      {"MenuItem137", 129, "外地户籍已全国注册名单"},
      {"MenuItem138", 116, "首次注册外地户籍有参赛年龄名单"},
      {"MenuItem139", 117, "首次注册外地户籍无参赛年龄名单"}}},
    {"申报汇总表",
     nullptr,
     false,
     {{"MenuItem182", 102, "首次注册申报汇总表"}, {"MenuItem126", 103, "年度确认申报汇总表"}}},
    {"年度注册统计表",
     nullptr,
     false,
     {{"MenuItem183", 142, "年度注册申报统计表（按单位）"},
      {"MenuItem61", 152, "年度注册申报统计表（按项目）"},
      {"MenuItem26", 145, "年度注册合格统计表（按单位）"},
      {"MenuItem29", 155, "年度注册合格统计表（按项目）"},
      {"MenuItem123", 135, "年度注册合格运动员统计表"},
      {"MenuItem155", 149, "年度报名参赛运动员统计表"}}},
    {"注册变更办理名单",
     nullptr,
     false,
     {{"MenuItem180", 156, "年度转项办理名单"},
      {"mListChangeUnit", 157, "年度交流办理名单"},
      {"mListDoubleScore", 158, "年度协议计分办理名单"},
      {"mListTrainingBase", 159, "年度“示范基地”联合培养名单"}}},
    {"系统数据统计表",
     "mListEnrollTotal",
     false,
     {{"MenuItem184", 136, "既有注册登记人数统计表"},
      {"MenuItem132", 137, "注册已过期人数统计表"},
      {"MenuItem133", 138, "注册备案人数统计表"},
      {"MenuItem134", 139, "注册退役人数统计表"}}},
    {"学校组注册汇总表",
     nullptr,
     true,
     {{"MenuItem6", 182, "学校组注册申报汇总表"},
      {"MenuItem8", 183, "学校组注册资料不全名单"},
      {"MenuItem15", 184, "学校组注册待审核名单"},
      {"MenuItem16", 185, "学校组注册审核退回名单"},
      {"MenuItem17", 186, "学校组注册审核通过名单"},
      {"MenuItem18", 187, "学校组注册审核结果清单"},
      {"mNonLocalSchool", 188, "学校组省外户籍名单"}}},
    {"二级单位资料清单",
     "mAthleteList_UnitDeclare",
     false,
     {{"MenuItem19", 190, "二级单位申报名单"},
      {"MenuItem20", 191, "二级单位资料不全名单"},
      {"MenuItem21", 192, "二级单位可参赛名单"},
      {"MenuItem23", 193, "二级单位省外户籍名单"}}},
};

// A route: every word group must be found in the path; a group is found when any of its
// words is.
struct DropRoute {
    // A route with no groups would match every path, while an empty group inside a route would
    // stop it from ever matching.
    std::vector<QStringList> groups;
    DropImporter importer;
};

const std::vector<DropRoute> &Routes() {
    static const QStringList list = {QStringLiteral("名单"), QStringLiteral("清单"),
                                     QStringLiteral("表")};
    // Order decides when a path fits several rows. "全国注册证卡号名单.xls" fits the first two and goes to
    // RegistrationCardNumbers; a path with 文化, 测试, 体能 and 表 goes to CultureTestResults, not
    // FitnessTestResults.
    static const std::vector<DropRoute> routes = {
        {{{QStringLiteral("制证"), QStringLiteral("注册证")}, {QStringLiteral("卡号")}},
         DropImporter::RegistrationCardNumbers},
        {{{QStringLiteral("全国")}, {QStringLiteral("注册")}, {QStringLiteral("名单")}},
         DropImporter::NationalRegistrationDates},
        {{{QStringLiteral("骨龄")}, {QStringLiteral("结果"), QStringLiteral("检测")}, list},
         DropImporter::BoneAgeResults},
        {{{QStringLiteral("文化")}, {QStringLiteral("测试"), QStringLiteral("考试")}, list},
         DropImporter::CultureTestResults},
        {{{QStringLiteral("测试")}, {QStringLiteral("体能"), QStringLiteral("素质")}, list},
         DropImporter::FitnessTestResults},
    };
    return routes;
}

bool holdsAny(const QString &path, const QStringList &words) {
    for (const QString &w : words)
        if (path.contains(w))
            return true;
    return false;
}

} // namespace

const std::vector<ReportGroup> &ReportGroups() {
    return Groups;
}

ReportExport PlanReportExport(int tag, bool school, const QString &unitText,
                              const QString &sportText, const QString &selectedYear,
                              bool serverTicked, bool xlsTicked) {
    ReportExport e;
    // With the spreadsheet form ticked, report 120 is sent as 2120.
    e.code = xlsTicked ? tag + 2000 : tag;
    e.byServer = serverTicked;
    e.clearSwitches = xlsTicked;
    const QString unit = TextRules::trimControls(unitText);
    e.sport = TextRules::trimControls(sportText);
    e.year = selectedYear;
    if (!school)
        e.unit = unit;
    else if (!unit.isEmpty())
        e.condition = QStringLiteral(" and h.AdminUnit=") + sqlText(unit);
    return e;
}

bool IsSpreadsheet(const QString &path) {
    // suffix() takes only what follows the last dot, so "a.b.xlsx" passes, and upper-casing
    // accepts any letter case. The file itself is not read.
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == QLatin1String("XLS") || suffix == QLatin1String("XLSX");
}

DropImporter RouteDroppedFile(const QString &path) {
    for (const DropRoute &route : Routes()) {
        bool all = true;
        // The words are sought in folder names too, so the folder a file lies in can change its
        // importer.
        for (const QStringList &group : route.groups)
            all = all && holdsAny(path, group);
        if (all)
            return route.importer;
    }
    return DropImporter::None;
}

} // namespace total
