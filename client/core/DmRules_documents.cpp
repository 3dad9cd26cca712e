// The published documents of a game and its sports.

#include "DmRules.h"

#include "shared/vrs/Vrs_steps.h"

namespace {
constexpr int Refused = -999; // a missing id: nothing was sent
} // namespace

int TDMRules::OpenRuleDocument(int gameId, const QString &sportId, int reportType) {
    RefreshFunctionPass();
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("reporttype"), QString::number(reportType))
        .add(QStringLiteral("doctype"), "0")
        .add(QStringLiteral("orgid"), OrgID)
        .add(QStringLiteral("gameid"), QString::number(gameId))
        .add(QStringLiteral("sportid"), sportId)
        .add(QStringLiteral("userid"), UserID)
        .add(QStringLiteral("mstaffid"), StaffID)
        .add(QStringLiteral("staffid"), StaffID)
        .add(QStringLiteral("functionpass"), FunctionPass)
        .add(QStringLiteral("returndoc"), "0")
        .add(QStringLiteral("testmode"), "0");
    const Answer answer =
        CallInterfaceEx(QStringLiteral("Interface_Report_Function"), QString(), &body, true);
    if (!answer) {
        showMessage(GetLastErrorText());
        return GetLastErrorCode();
    }
    ReceiveServerDocument(answer); // tells itself when the document cannot be saved or opened
    return 0;
}

int TDMRules::UploadRuleDocument(int docType, const QString &path, const QString &orgId,
                                 const QString &gameId, const QString &sportId) {
    RefreshFunctionPass();
    if (orgId.isEmpty()) {
        showMessage(QStringLiteral("赛事机构代码不能为空！"));
        return Refused;
    }
    bool ok = false;
    if (gameId.trimmed().toInt(&ok) <= 0 || !ok) {
        showMessage(QStringLiteral("赛事代码不能为空！"));
        return Refused;
    }
    return runVrsSessionOperation(
        uploadContext(), true, gameId.trimmed(), QString(),
        [&](TSQLServerFunc &client) { return client.UploadResultFile(path, docType, sportId); });
}

int TDMRules::UploadGameRuleDocument(int docType, const QString &path, const QString &orgId,
                                     const QString &gameId) {
    return UploadRuleDocument(docType, path, orgId, gameId, QStringLiteral("XX"));
}
