// Documents of the game and registration reports: made by the server and saved here, or made by
// the report library.

#include "DmReports.h"
#include "ReportDocuments.h"
#include "ReportExports.h"

#include "platform/DesktopOpener.h"
#include "shared/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace RX = ReportExports;
namespace RD = ReportDocuments;

// The library path hands over only the reportType part of kind and leaves the checks to the
// library, while the server path sends kind whole and checks sport and game here first.
void TDMReports::Standard_PDF_Game(int kind, const QString &orgId, int gameId,
                                   const QString &sportId, int testMode, bool byServer) {
    if (!byServer) {
        // The UTF-8 temporaries live until the end of this call statement, so the library gets
        // valid pointers only while fn runs.
        if (const auto fn = entry<RX::Standard_PDF_Game>("Standard_PDF_Game"))
            fn(RD::SplitKind(kind).reportType, orgId.toUtf8().constData(), gameId,
               sportId.toUtf8().constData(), testMode);
        return;
    }
    // Only some report types need a sport, so the test uses the split type. An empty sport passes
    // for the others.
    if (sportId.isEmpty() && RD::GameKindNeedsSport(RD::SplitKind(kind).reportType)) {
        showMessage(QStringLiteral("需明确赛事项目"));
        return;
    }
    if (gameId <= 0) {
        showMessage(QStringLiteral("需明确赛事"));
        return;
    }
    // The pass is refreshed before the body is built, because the body takes the value
    // FunctionPass has at that moment.
    RefreshFunctionPass();
    const JsonValue body = RD::GameReportRequest(kind, orgId, gameId, sportId, testMode,
                                                 {UserID, StaffID, FunctionPass});
    ReceiveServerDocument(
        CallInterfaceEx(QStringLiteral("Interface_Report_Function"), QString(), &body, true));
}

void TDMReports::Standard_PDF_Athlete_Total(int kind, const QString &orgId,
                                            const QString &enrollYear, const QString &unit,
                                            const QString &sport, const QString &condition,
                                            bool byServer) {
    if (!byServer) {
        const auto fn = entry<RX::Standard_PDF_Athlete_Total>("Standard_PDF_Athlete_Total");
        if (!fn)
            return;
        // The && binds tighter than the ?:, so the staff member's sport limit replaces the
        // condition only when that is empty and SportsFlag is set. A condition given by the caller
        // goes through unchanged.
        const QString limited =
            condition.isEmpty() && SportsFlag ? RD::StaffSportCondition(OrgID, StaffID) : condition;
        fn(kind, orgId.toUtf8().constData(), enrollYear.toUtf8().constData(),
           unit.toUtf8().constData(), sport.toUtf8().constData(), limited.toUtf8().constData());
        return;
    }
    RefreshFunctionPass();
    const JsonValue body = RD::AthleteTotalRequest(kind, orgId, enrollYear, unit, sport, condition,
                                                   {UserID, StaffID, FunctionPass});
    ReceiveServerDocument(
        CallInterfaceEx(QStringLiteral("Interface_Report_Function"), QString(), &body, true));
}

// Turns the server's answer into an opened document. The getters read the engine's current rows
// and not the answer argument, so no other request may run before the last field is read.
bool TDMReports::ReceiveServerDocument(Answer answer) {
    if (!answer) {
        showMessage(GetLastErrorText());
        return false;
    }
    const int returnDoc = GetResultInt(answer, 0, QStringLiteral("returndoc"));
    const int docType = GetResultInt(answer, 0, QStringLiteral("doctype"));
    // A returndoc of 0 means the row names a web address to open. With any other value the
    // document itself is in content.
    if (returnDoc == 0) {
        const QString address = GetResultText(answer, 0, QStringLiteral("docurl")).trimmed();
        if (!isWebAddress(address)) {
            showMessage(QStringLiteral("报表地址无效，不能打开：") + address);
            return false;
        }
        return platform::DesktopOpener::instance().open(QUrl(address));
    }
    return saveAndOpenDocument(GetResultText(answer, 0, QStringLiteral("title")),
                               GetResultText(answer, 0, QStringLiteral("content")), docType);
}

bool TDMReports::saveAndOpenDocument(const QString &title, const QString &content, int docType) {
    const QByteArray bytes = RD::DecodeContent(content);
    if (bytes.isEmpty()) {
        showMessage(QStringLiteral("文档内容为空！"));
        return false;
    }
    const QString path = RD::DocumentPath(DocumentsFolder, title, docType);
    QSaveFile file(path); // written under a temporary name, renamed when complete
    // The order counts: folder, open, write, then commit. A failure at any step stops the chain,
    // and without a commit QSaveFile leaves a file already at that path as it was.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        showMessage(QStringLiteral("保存文件失败：") + path);
        return false;
    }
    return platform::DesktopOpener::instance().openFile(path);
}
