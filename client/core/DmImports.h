#pragma once
// The data module's importers: spreadsheet lists sent to the server one row at a time through
// the import frame (ImportFrame.h), and picture files uploaded one file at a time.
//
// The spreadsheet imports return -1 when they could not start and 0 otherwise; every failure
// has been shown to the user, and the caller's progress text holds the summary. One import
// runs at a time: while it runs the caller's controls wait (ProgressText::setBusy) and a
// second import is refused.

#include "DmServices.h"

#include "platform/OfficeConverter.h"

#include <functional>

namespace platform {
class ProgressText;
}
namespace imports {
struct SpreadsheetImportParams;
}

class TDMImports : public virtual TDMServices {
public:
    // Athlete flags by identity number (functions of "Interface_Athlete_Flags_Function").
    // The third text of the first two is not read; the forms pass it empty.
    int ImportNationalRegistrationDates(const QString &file, const QString &orgId,
                                        const QString &unused, platform::ProgressText *progress);
    int ImportBoneAgeResults(const QString &file, const QString &orgId, const QString &unused,
                             platform::ProgressText *progress);
    int ImportCultureTestResults(const QString &file, const QString &orgId,
                                 platform::ProgressText *progress);
    int ImportFitnessTestResults(const QString &file, const QString &orgId,
                                 platform::ProgressText *progress);

    // A game sport's record-breaking list; its schedule documents are confirmed afterwards and
    // the sport's team totals recounted when a confirmation asks for it.
    void ImportRecordListWorkbook(const QString &file, const QString &orgId, const QString &gameId,
                                  const QString &sportId, platform::ProgressText *progress);

    int ImportRegistrationCardNumbers(const QString &file, const QString &orgId,
                                      const QString &schoolId, platform::ProgressText *progress);
    // listKind 0 black list, 1 white list; typeCode as the list type gives it.
    int ImportEligibilityListWorkbook(const QString &file, const QString &orgId, int gameId,
                                      const QString &sportId, int athleteType, int listKind,
                                      int typeCode, platform::ProgressText *progress);
    int ImportAthleteListWorkbook(const QString &file, const QString &orgId,
                                  const QString &schoolId, int athleteType,
                                  platform::ProgressText *progress);

    // Pictures: 0 accepted, -92 the file could not be read (or is no JPEG or PNG picture within
    // the size limit), else the request's error code; the message has been shown.
    int ImportStaffPhotoFiles(const QString &file, const QString &orgId, const QString &schoolId,
                              const QString &personId, int staffKind);
    // The entry form's order of the same arguments.
    int ImportStaffPhotoFiles(const QString &file, const QString &orgId, int staffKind,
                              const QString &personId, const QString &schoolId);
    int ImportGamePhotoFiles(const QString &file, const QString &orgId, const QString &gameId);
    int ImportAthletePhotoFiles(const QString &file, const QString &orgId, const QString &schoolId,
                                int athleteKind);

    // The recount of a sport's team totals (organisation, game, sport ids): TDM binds it to
    // SumSportScore of the shared views; tests put their own. Unbound, the recount is skipped.
    std::function<int(const QString &, const QString &, const QString &)> SumSportScoreHook;
    // The office program that writes marks into .xls workbooks.
    platform::OfficeSettings ImportOfficeSettings;
    // The largest picture an upload accepts.
    qint64 MaxPhotoBytes = 10LL * 1024 * 1024;

    bool IsImportRunning() const { return m_importRunning; }
    // Runs the import frame with an importer's parameters, one import at a time.
    int runSpreadsheetImport(const imports::SpreadsheetImportParams &params, const QString &file,
                             platform::ProgressText *progress);

private:
    int uploadPhoto(const QString &file, const JsonValue &request);
    bool m_importRunning = false;
};
