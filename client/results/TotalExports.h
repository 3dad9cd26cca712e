#pragma once
// The statistics page's exports and imports as data: the standard registration reports of its
// report menu (with the arguments an export hands on), and the routing of a dropped
// spreadsheet to its importer by words of its path.

#include <QString>

#include <vector>

namespace total {

struct ReportEntry {
    const char *name;
    int tag; // the report code
    const char *caption;
};
struct ReportGroup {
    const char *caption;
    const char *submenu; // the governed submenus only; null for the others
    bool school;         // the school-group reports: the unit goes into the extra condition
    std::vector<ReportEntry> entries;
};
// The groups in menu order (40 entries).
const std::vector<ReportGroup> &ReportGroups();

// What one export hands to the report wrapper.
struct ReportExport {
    int code = 0;
    QString unit, sport, year, condition;
    bool byServer = false;
    bool clearSwitches = false; // the spreadsheet form was asked for: both switches go off
};
ReportExport PlanReportExport(int tag, bool school, const QString &unitText,
                              const QString &sportText, const QString &selectedYear,
                              bool serverTicked, bool xlsTicked);

// Dropped files.
enum class DropImporter {
    None, // "暂不支持该文件导入！"
    RegistrationCardNumbers,
    NationalRegistrationDates,
    BoneAgeResults,
    CultureTestResults,
    FitnessTestResults,
};
bool IsSpreadsheet(const QString &path);
// The first row whose words the whole path holds.
DropImporter RouteDroppedFile(const QString &path);

} // namespace total
