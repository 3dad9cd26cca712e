#pragma once
// Documents that the server makes for the game and registration reports: the format offset of
// a report kind, the two request bodies, the answer's fields and where the document is saved.
// Pure rules, no widgets and no requests.

#include "shared/JsonValue.h"

#include <QString>

namespace ReportDocuments {

// A kind up to 1000 asks for PDF, 1001 to 2000 for a word-processor document, above 2000 for a
// spreadsheet; the server gets the kind without the offset and the format apart.
struct KindFormat {
    int reportType;
    int docType; // 0 PDF, 1 word processor, 2 spreadsheet
};
KindFormat SplitKind(int kind);

// Game reports that need a sport: kinds below 22, 24 and 27 (without the format offset).
bool GameKindNeedsSport(int kind);

// ".pdf", ".doc", ".xls", and ".xml" for any other document type of an answer.
QString ExtensionFor(int docType);

struct Identity {
    QString userId, staffId, functionPass;
};

JsonValue GameReportRequest(int kind, const QString &orgId, int gameId, const QString &sportId,
                            int testMode, const Identity &who);
// "unit" and "sport" are sent only when not empty.
JsonValue AthleteTotalRequest(int kind, const QString &orgId, const QString &enrollYear,
                              const QString &unit, const QString &sport, const QString &condition,
                              const Identity &who);

// The condition that keeps a statistics report to the sports of the logged-in staff member; it
// begins with " and " so that the report library can append it to its own.
QString StaffSportCondition(const QString &orgId, const QString &staffId);

// What the first answer row says; integers that are missing or not numbers read 0.
struct Answer {
    int returnDoc = 0;
    int docType = 0;
    QString content; // Base64 (MIME line breaks allowed)
    QString title;
    QString docUrl;
};

// The document's bytes; empty when the content is empty or not Base64.
QByteArray DecodeContent(const QString &content);

// <documents>/Tarveloc/Tarveloc_Arena_Desk/<title as a plain file name, "report" when empty><ext>
QString DocumentPath(const QString &documentsFolder, const QString &title, int docType);

} // namespace ReportDocuments
