// A result document's temporary rank and record-breaking rows: clearing them before the document
// is confirmed, and deriving them from the live results of a confirmed document.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DocCatalog.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

using namespace results;

// Filled by position: organisation, game, sport, schedule item, type. The clear and derive
// requests all build their bodies from it, so the order here decides which document they touch.
docs::DocKeys TFrmResult::SelectedDocKeys() const {
    return {SelectedDocOrgID, SelectedDocGameID, SelectedDocSportID, SelectedDocScheduleID,
            SelectedDocType};
}

void TFrmResult::mRankList_TempClick() {
    ClearTempList(
        QStringLiteral("继续操作将清除该项临时名次数据。\r请谨慎操作！\r是否要继续操作？"), true);
}

void TFrmResult::mRecordList_TempClick() {
    ClearTempList(
        QStringLiteral("继续操作将清除该项临时破纪录数据。\r请谨慎操作！\r是否要继续操作？"),
        false);
}

// Serves both clears. The question is asked before any request is built, and the list is reloaded
// once the server has accepted the deletion.
void TFrmResult::ClearTempList(const QString &question, bool rankRows) {
    // Both an empty id and the text "-1" stand for no schedule item. The id is kept as text, so
    // the comparison is with a string.
    if (SelectedDocScheduleID.isEmpty() || SelectedDocScheduleID == u"-1")
        return;
    if (m_dm.ConfirmYesNo(question) != platform::Dialogs::Yes)
        return;
    TDM::Answer answer = nullptr;
    // Rank rows go through the interface call with the login data, record rows through the posted
    // delete with the function pass. Both leave their result in answer, so the error check below
    // serves either road.
    if (rankRows) {
        const JsonValue body = docs::rankTempClearBody(m_dm.OrgID, SelectedDocKeys(), DocLogin());
        answer = m_dm.CallInterfaceEx(QStringLiteral("Interface_VRS_Info_Func"), QString(), &body,
                                      false);
    } else {
        const JsonValue body =
            docs::recordTempClearBody(SelectedDocKeys(), m_dm.RefreshFunctionPass());
        answer = m_dm.CallAppPost(QStringLiteral("APP_Delete_VRS_Temp"),
                                  SelectedDocOrgID + u'/' + m_dm.StaffID, &body);
    }
    if (!answer) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    // The type is held as text and converted for this call; toInt gives 0 when the text is not a
    // number.
    LoadResultDataList(m_dm, ListResults, SelectedDocOrgID, SelectedDocGameID, SelectedDocSportID,
                       SelectedDocScheduleID, SelectedDocType.toInt());
}

void TFrmResult::mRankListFromResultClick() {
    DeriveFromResults(QStringLiteral("APP_Add_VRS_RankList"));
}

void TFrmResult::mRecordListFromResultClick() {
    DeriveFromResults(QStringLiteral("APP_Add_VRS_RecordList"));
}

// The server derives the rows itself; a derivation needs a clicked document, as a clear does.
void TFrmResult::DeriveFromResults(const QString &function) {
    if (SelectedDocScheduleID.isEmpty() || SelectedDocScheduleID == u"-1")
        return;
    const JsonValue body = docs::deriveFromResultsBody(SelectedDocKeys(), m_dm.FunctionPass);
    if (!m_dm.CallAppPost(function, DocNodeOrgID + u'/' + m_dm.StaffID, &body)) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    // Deriving rows reloads the processing-document list in ListSchdules, while a clear reloads
    // ListResults.
    LoadProcessingDocList(m_dm, ListSchdules, DocNodeOrgID, DocNodeGameID, DocNodeSportID,
                          DocNodeScheduleID, 3);
}
