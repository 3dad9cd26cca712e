// The combined-event standings of a round in the grid, and the on-site prints through the
// report library.
#include "Uform_result.h"

#include "Datamodule.h"
#include "Frame_stringgrid.h"
#include "LivePrintRules.h"
#include "LiveSaveRules.h"
#include "shared/vrs/Vrs_function.h"

using namespace results;

void TFrmResult::mResultListAllroundClick() {
    if (NodeScheduleID == -1)
        return;
    // Columns, rows and the title's count all come from this one answer. Another read on the
    // client before the grid is loaded would replace its rows.
    TSQLServerFunc &c = *ArrangeClient;
    if (c.GetAllroundResultlist(NodeScheduleID, {}) != 0)
        return ShowClientError();
    // The answer's message names the combined event's events, "|"-separated.
    QStringList events;
    TDM::SplitText(c.LastNoticeText(), QStringLiteral("|"), events);
    const NodeViewLists lists = AllroundLists(events);
    const JsonValue *read = c.ResultArray();
    const JsonValue rows = read ? RowsAsShown(*read) : JsonValue::array();
    // Without a result array the grid gets null instead of the empty placeholder; otherwise the
    // pointer is to the local converted rows, which live until the call returns.
    ResultGrid_VRS->LoadRowsEx(read ? &rows : nullptr, lists.fields, lists.titles, lists.specs,
                               AllroundTitle(NodeEventClass, NodeRound, c.RecordCount()), 24,
                               NodeReadOnly != 0);
}

// The item's name is the lookup key: one that FindOnSitePrint does not know prints nothing and
// shows no message, as does a heat print on a node whose heat number is 0 or -1.
void TFrmResult::PrintOnSite(const char *item) {
    const OnSitePrint *print = FindOnSitePrint(QString::fromLatin1(item));
    if (!print || NodeScheduleID == -1 || (print->needsHeat && NodeHeatNo <= 0))
        return;
    m_dm.Standard_PDF_VRS(print->reportType, m_dm.OrgID, LiveGameID, LiveSportID, NodeScheduleID,
                          PrintHeatNo(*print, NodeHeatNo));
}

// The print handlers pass just their key; the round and heat checks stay in PrintOnSite.
void TFrmResult::mPrintStartListClick() {
    PrintOnSite("mPrintStartList");
}

void TFrmResult::mPrintStartListHeatClick() {
    PrintOnSite("mPrintStartListHeat");
}

void TFrmResult::mPrintCheckListClick() {
    PrintOnSite("mPrintCheckList");
}

void TFrmResult::mPrintResultListHeatClick() {
    PrintOnSite("mPrintResultListHeat");
}

void TFrmResult::mPrintResultListClick() {
    PrintOnSite("mPrintResultList");
}

void TFrmResult::mPrintResultAllroundClick() {
    PrintOnSite("mPrintResultAllround");
}
