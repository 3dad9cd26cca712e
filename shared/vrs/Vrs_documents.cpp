/*
 * Sends result files to the service, either under a type the caller gives or under the one the
 * service derives from the file name. In the second case the answer decides the path: four types
 * go to the workbook uploads, and the others that are accepted travel whole as Base64 beside the
 * request body. ReadWholeFile is the common gate for whole files and enforces the size limit.
 */
#include "shared/vrs/Vrs_function.h"

#include "shared/vrs/Vrs_private.h"

#include <QFileInfo>

// Result documents: the file-name preparation by the naming rule, the whole-file uploads and the
// file-name check that rank lists use.

namespace {
// Whole files travel as one Base64 text in memory; beyond this they are refused with a message.
constexpr qint64 kMaxUploadBytes = 100LL * 1024 * 1024;

// Document types the service names for a rule-named file.
constexpr int kDocEntries = 2;
constexpr int kDocSchedule = 6;
constexpr int kDocRecords = 8;
constexpr int kDocStartList = 10;
constexpr int kDocResultList = 15;
constexpr int kDocRankList = 16;
// Inclusive lower bound: 21 and above are sent as whole files.
constexpr int kDocFilesFrom = 21;

QString key(const char *latin1) {
    return QString::fromLatin1(latin1);
}
} // namespace

// Checks existence and size before reading, so an oversized file is never loaded. Exactly 100 MiB
// still passes. A return of 0 does not promise any content, which is why PrepareResultFilename
// tests for an empty text afterwards.
int TSQLServerFunc::ReadWholeFile(const QString &filePath, QString &base64) {
    base64.clear();
    const QFileInfo info(filePath);
    if (!info.isFile())
        return Refuse(VrsCodes::FileUnreadable, vrsText(VrsTexts::FileMissing));
    if (info.size() > kMaxUploadBytes)
        return Refuse(VrsCodes::FileUnreadable,
                      vrsText(VrsTexts::FileTooLarge).arg(kMaxUploadBytes / (1024 * 1024)));
    base64 = EncodeFileBase64(filePath);
    return 0;
}

int TSQLServerFunc::PrepareResultFilename(const QString &filePath, int scheduleId) {
    if (ServerAddress.isEmpty())
        return Refuse(VrsCodes::Refused, vrsText(VrsTexts::NoServer));
    if (const int refused = RefuseUnlessGame())
        return refused;
    if (!QFileInfo(filePath).isFile())
        return Refuse(VrsCodes::FileUnreadable, vrsText(VrsTexts::FileMissing));
    ScheduleID = scheduleId;
    const QString fileName = QFileInfo(filePath).fileName();
    const int code = Run("prepare_result_filename",
                         {{key("filename"), fileName}, {key("scheduleid"), vrsNumber(scheduleId)}});
    if (code != 0)
        return code;

    // The answer is copied into locals now because the uploads below can replace the engine's
    // rows.
    const int docType = Engine->GetRowInt(0, key("doctype"));
    const QString uploadSport = Engine->GetRowText(0, key("sportid"));
    // The file's sport is adopted only when the session has none; the upload below still sends the
    // answer's sport.
    if (SportID.isEmpty() && !uploadSport.isEmpty())
        SportID = uploadSport;
    // The schedule found by the service replaces the caller's id, and the uploads below use it.
    ScheduleID = Engine->GetRowInt(0, key("scheduleid"));

    switch (docType) {
    case kDocEntries:
        return AddAthleteinfoData(filePath);
    case kDocSchedule:
        return AddScheduleDocument(filePath);
    case kDocStartList:
        return AddStartlistData(filePath, ScheduleID);
    case kDocResultList:
        return AddResultlistData(filePath, ScheduleID);
    default:
        break;
    }
    // Type 18, for example, is neither 8 nor 16 and lies below 21, so it is refused before the
    // file is read.
    if (docType != kDocRecords && docType != kDocRankList && docType < kDocFilesFrom)
        return Refuse(VrsCodes::DocTypeUnsupported, vrsText(VrsTexts::DocTypeUnsupported));

    QString base64;
    if (const int unreadable = ReadWholeFile(filePath, base64))
        return unreadable;
    if (base64.isEmpty())
        return Refuse(VrsCodes::FileUnreadable, vrsText(VrsTexts::FileEmpty));
    const VrsOperation &op = vrsOperation("upload_result_file#prepared");
    // Run has no place for the file text, so body and text are handed to Send directly.
    return Send(op.service,
                BuildBody(op, {{key("filename"), fileName},
                               {key("sportid"), uploadSport},
                               {key("doctype"), vrsNumber(docType)},
                               {key("scheduleid"), vrsNumber(ScheduleID)}}),
                base64);
}

// An empty path is allowed and sends the request without a file or a filename argument. Otherwise
// only the last part of the path is sent as the name.
int TSQLServerFunc::UploadResultFile(const QString &filePath, int docType, const QString &sportId) {
    Args args = {{key("sportid"), sportId},
                 {key("doctype"), vrsNumber(docType)},
                 {key("scheduleid"), QStringLiteral("1")}};
    QString base64;
    if (!filePath.isEmpty()) {
        if (const int unreadable = ReadWholeFile(filePath, base64))
            return unreadable;
        args.insert(key("filename"), QFileInfo(filePath).fileName());
    }
    const VrsOperation &op = vrsOperation("upload_result_file");
    return Send(op.service, BuildBody(op, args), base64);
}

int TSQLServerFunc::CheckResultFilename(const QString &filePath, int &scheduleId, int &docType,
                                        int &docStatus) {
    // The outputs get defined values before any early return. A result of 0 with scheduleId still
    // -1 means that the service answered without a row.
    scheduleId = -1;
    docType = 0;
    docStatus = 0;
    if (const int refused = RefuseUnlessGame())
        return refused;
    const int code =
        Run("check_result_filename", {{key("filename"), QFileInfo(filePath).fileName()}});
    if (code == 0 && Engine->RecordCount() > 0) {
        scheduleId = Engine->GetRowInt(0, key("scheduleid"));
        docType = Engine->GetRowInt(0, key("doctype"));
        docStatus = Engine->GetRowInt(0, key("docstatus"));
    }
    return code;
}
