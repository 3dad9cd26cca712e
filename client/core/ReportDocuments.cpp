/*
 * Builds the request bodies for server-made reports and turns the answer's content and title into
 * bytes and a file path. Both request builders pass the caller's kind through SplitKind(), so
 * callers hand over the kind with its format offset still on. After the answer, DecodeContent()
 * gives the bytes and DocumentPath() the place for them, using ExtensionFor() on the document
 * type.
 */
#include "ReportDocuments.h"

#include "shared/FileNames.h"
#include "shared/SqlText.h"

#include <QDir>

namespace ReportDocuments {

// The larger offset is tested first, since a kind above 2000 is above 1000 too. The limits belong
// to the lower range: 1000 gives {1000, 0}, 1001 gives {1, 1}, 2000 gives {1000, 1} and 2001 gives
// {1, 2}.
KindFormat SplitKind(int kind) {
    if (kind > 2000)
        return {kind - 2000, 2};
    if (kind > 1000)
        return {kind - 1000, 1};
    return {kind, 0};
}

// Takes the kind after SplitKind(): 1005 would answer false here, while its report type 5 answers
// true.
bool GameKindNeedsSport(int kind) {
    return kind < 22 || kind == 24 || kind == 27;
}

QString ExtensionFor(int docType) {
    switch (docType) {
    case 0:
        return QStringLiteral(".pdf");
    case 1:
        return QStringLiteral(".doc");
    case 2:
        return QStringLiteral(".xls");
    default:
        return QStringLiteral(".xml");
    }
}

// Numbers travel as strings, and the one staff id is sent under both "mstaffid" and "staffid".
JsonValue GameReportRequest(int kind, const QString &orgId, int gameId, const QString &sportId,
                            int testMode, const Identity &who) {
    const KindFormat f = SplitKind(kind);
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("reporttype"), QString::number(f.reportType))
        .add(QStringLiteral("doctype"), QString::number(f.docType))
        .add(QStringLiteral("returndoc"), "1")
        .add(QStringLiteral("portable"), "0")
        .add(QStringLiteral("orgid"), orgId)
        .add(QStringLiteral("userid"), who.userId)
        .add(QStringLiteral("mstaffid"), who.staffId)
        .add(QStringLiteral("gameid"), QString::number(gameId))
        .add(QStringLiteral("sportid"), sportId)
        .add(QStringLiteral("staffid"), who.staffId)
        .add(QStringLiteral("functionpass"), who.functionPass)
        .add(QStringLiteral("testmode"), QString::number(testMode));
    return body;
}

JsonValue AthleteTotalRequest(int kind, const QString &orgId, const QString &enrollYear,
                              const QString &unit, const QString &sport, const QString &condition,
                              const Identity &who) {
    const KindFormat f = SplitKind(kind);
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("reporttype"), QString::number(f.reportType))
        .add(QStringLiteral("doctype"), QString::number(f.docType))
        .add(QStringLiteral("orgid"), orgId);
    // An empty filter is left out altogether, so the server sees no member instead of an empty
    // one.
    if (!unit.isEmpty())
        body.add(QStringLiteral("unit"), unit);
    if (!sport.isEmpty())
        body.add(QStringLiteral("sport"), sport);
    body.add(QStringLiteral("enrollyear"), enrollYear)
        .add(QStringLiteral("addon"), condition)
        .add(QStringLiteral("functionpass"), who.functionPass)
        .add(QStringLiteral("returndoc"), "1")
        .add(QStringLiteral("userid"), who.userId)
        .add(QStringLiteral("mstaffid"), who.staffId);
    return body;
}

QString StaffSportCondition(const QString &orgId, const QString &staffId) {
    return QStringLiteral(" and a.fCSXM in (select SportName from Info_Staff_Sports where OrgID=") +
           sqlText(orgId) + QStringLiteral(" and StaffID=") + sqlText(staffId) +
           QStringLiteral(")");
}

QByteArray DecodeContent(const QString &content) {
    QByteArray base64 = content.toLatin1();
    // The strict decoding below gives up at the first character outside the Base64 alphabet, so
    // line breaks and spaces have to go first. A tab is not removed and makes the whole content
    // count as undecodable.
    base64.replace("\r", "").replace("\n", "").replace(" ", "");
    if (base64.isEmpty())
        return {};
    const auto decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

// Only puts the path together; it creates no folder. An empty title with type 2 ends in
// "report.xls", and equal titles of the same type give the same path.
QString DocumentPath(const QString &documentsFolder, const QString &title, int docType) {
    QString name = plainFileName(title);
    if (name.isEmpty())
        name = QStringLiteral("report");
    return QDir(documentsFolder)
        .filePath(QStringLiteral("Tarveloc/Tarveloc_Arena_Desk/") + name + ExtensionFor(docType));
}

} // namespace ReportDocuments
