// The on-site node state: its reset, the node click that records a node and loads its view, and
// the double click that re-reads a node's publication state.
#include "Uform_result.h"

#include "Datamodule.h"
#include "Frame_ledpanel.h"
#include "Frame_stringgrid.h"
#include "LiveSaveRules.h"
#include "NullableDateEdit.h"
#include "PublishedReadRules.h"
#include "ResultRules.h"
#include "ScheduleTreeView.h"
#include "platform/Dialogs.h"
#include "shared/vrs/Vrs_function.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace results;

namespace {

// Every menu item and panel that depends on the node; each click hides them all first.
const char *const kNodeItems[] = {
    "mArrangeAuto",
    "mLaneExchange",
    "mPublishStartList",
    "mUnPublishStartList",
    "mSaveCheckList",
    "mConfirmResultRound",
    "mPublishResultHeat",
    "mUnPublishResultHeat",
    "mPublishResult",
    "mUnPublishResult",
    "mResultListAllround",
    "mPrintStartList",
    "mPrintCheckList",
    "mPrintResultListHeat",
    "mPrintResultList",
    "mPrintResultAllround",
    "mPrintStartListHeat",
    "mPrintRankList",
    "mPublishReportStartlist",
    "mUnPublishReportStartlist",
    "mPublishReportResultlist",
    "mUnPublishReportResultlist",
    "mPublishReportResultlistA",
    "mUnPublishReportResultlistA",
    "mPublishReportRanklist",
    "mUnPublishReportRanklist",
    "mViewPublishedReport",
    "mPublishEventRank",
    "mUnPublishEventRank",
    "plBtnCheckList",
    "plCheckAll",
    "plBtnLapResult",
    "plBtnHeatResult",
    "plBtnLapResultNew",
    "plSavePlanList",
    "plResultHeight",
    "plSaveResultHeight",
    "plSaveResultDistance",
    "plResultDistance",
    "plResultWind",
    "plbtnStartList",
};

// The node data's values, read as the node click reads them.
class NodeData {
public:
    explicit NodeData(const ScheduleTreeNode *node) : m_data(node->data()) {}
    QString text(const char *key) const {
        return TDM::GetJsonObjectText(&m_data, QString::fromLatin1(key));
    }
    int lenient(const char *key) const {
        return TDM::GetJsonObjectInt(&m_data, QString::fromLatin1(key));
    }
    // Ids come from the tree's own data and are whole numbers there; -1 otherwise.
    int strict(const char *key) const {
        bool ok = false;
        const int value = text(key).trimmed().toInt(&ok);
        return ok ? value : -1;
    }

private:
    JsonValue m_data;
};

bool viewAtLevel4(int docType) {
    return docType == 1 || docType == 2 || docType == 3 || docType == 5 || docType == 8 ||
           docType == 9 || docType == 10 || docType == 11;
}

bool viewAtLevel5(int docType) {
    return docType == 6 || docType == 7 || docType == 11 || docType == 12 || docType == 13;
}

bool ledKind(int docType) {
    return docType == 6 || docType == 7 || docType == 12 || docType == 13;
}

// The texts of a schedule item and of the document and heat nodes under it.
void readItemTexts(TOnSiteNodeState &s, const NodeData &d) {
    s.NodeMatchName = d.text("matchname");
    s.NodeEventID = d.text("eventid");
    s.NodeSportID = d.text("sportid");
    s.NodeEventClass = d.text("eventclass");
    s.NodeEventTitle = d.text("eventtitle");
    s.NodeRound = d.text("round");
}

// The root (level 1), a match (2) or a schedule item (3).
void readUpperNode(TOnSiteNodeState &s, const NodeData &d, int level) {
    if (level == 2) {
        s.NodeMatchID = d.strict("matchid");
        s.NodeGameDate = d.text("gamedate");
        s.NodeMatchName = d.text("matchname");
    } else if (level == 3) {
        s.NodeMatchID = d.strict("matchid");
        s.NodeScheduleID = d.strict("scheduleid");
        readItemTexts(s, d);
        s.NodeGameDate = d.text("gamedate");
        s.NodeRoundNo = d.lenient("roundno");
    }
}

// A document node (level 4) or a heat node (5); the heat's numbers are strict, the document
// node's flags lenient.
void readDocumentNode(TOnSiteNodeState &s, const NodeData &d, int level) {
    s.NodeMatchID = d.strict("matchid");
    s.NodeScheduleID = d.strict("scheduleid");
    readItemTexts(s, d);
    if (level == 5) {
        s.NodeRoundNo = d.strict("roundno");
        s.NodeDocType = d.strict("doctype");
        s.NodeHeatNo = d.strict("heatno");
        s.NodeReadOnly = d.strict("enablemodify") != 1;
        return;
    }
    s.NodeRoundNo = d.lenient("roundno");
    s.NodeDocType = d.lenient("doctype");
    s.NodeReadOnly = d.lenient("enablemodify") != 1;
    s.NodeIsAllround = d.lenient("isallround");
    s.NodeNeedLap = d.lenient("needlap");
    s.NodeIsHeight = d.lenient("isheight");
    s.NodeIsDistance = d.lenient("isdistance");
    if (s.NodeDocType == 11) // the roll call of a one-heat round
        s.NodeHeatNo = d.strict("heatno");
}

} // namespace

void TFrmResult::ResetNodeState() {
    ResetNodeValues();
    HideLedPanel();
    for (const char *name : kNodeItems)
        SetNodeItemShown(QString::fromLatin1(name), false);
}

void TFrmResult::SetNodeItemShown(const QString &name, bool shown) {
    if (auto *action = pmVRS->findChild<QAction *>(name, Qt::FindDirectChildrenOnly))
        action->setVisible(shown);
    else if (auto *panel = plResultFuntion->findChild<QWidget *>(name))
        panel->setVisible(shown);
}

// The selected node, unless there is none or grid edits wait to be saved or dropped; then the
// selection goes back to the node whose view the grid shows.
ScheduleTreeNode *TFrmResult::AcceptedNode() {
    ScheduleTreeNode *node = treeSchedlues->currentItem();
    if (node && ResultGrid_VRS->IsModified()) {
        platform::Dialogs::instance().information(QString::fromUtf16(kUnsavedEdits));
        if (ClickedNode)
            treeSchedlues->setCurrentItem(ClickedNode);
        return nullptr;
    }
    return node;
}

// The menu belongs to the node under the mouse: a node not clicked yet is clicked first.
void TFrmResult::ShowNodeMenu(const QPoint &at) {
    ScheduleTreeNode *item = treeSchedlues->itemAt(at);
    if (!item)
        return;
    if (item != ClickedNode) {
        treeSchedlues->setCurrentItem(item);
        treeSchedluesClick();
        if (item != ClickedNode)
            return;
    }
    pmVRS->popup(treeSchedlues->viewport()->mapToGlobal(at));
}

void TFrmResult::treeSchedluesClick() {
    ScheduleTreeNode *node = AcceptedNode();
    if (!node)
        return;
    NodeNeedLap = NodeIsHeight = NodeIsDistance = 0;
    NodeReadOnly = 1;
    ResetNodeState();
    ApplyNodeData(node, NodeLevel(node));
    ClickedNode = node;
}

void TFrmResult::ApplyNodeData(ScheduleTreeNode *node, int level) {
    const NodeData d(node);
    if (level < 4) {
        readUpperNode(*this, d, level);
        ClearEditorFields();
        if (level == 3)
            FillEditorFromItem(node->data());
        SetEditorState(false, true, false);
        btnDeleteSchdule_VRS->setEnabled(level == 3);
        ResultGrid_VRS->ClearGrid();
        return;
    }
    ClearEditorFields();
    readDocumentNode(*this, d, level);
    if (level == 5 && (NodeDocType == 6 || NodeDocType == 7))
        RefreshHeatNode(node);
    const bool hasView = level == 4 ? viewAtLevel4(NodeDocType) : viewAtLevel5(NodeDocType);
    if (!hasView) {
        ResultGrid_VRS->ClearGrid();
        return;
    }
    if (ledKind(NodeDocType))
        ShowLedPanel();
    // Each node opens on the first lap, the current height and the first trial group.
    if (NodeDocType == 7)
        NodeLapNo = 0;
    else if (NodeDocType == 12)
        NodeTrialNo = -1;
    else if (NodeDocType == 13)
        NodeTrialNo = 1;
    LoadNodeView();
    if (NodeScheduleID != -1) // an answer for another node leaves no node current
        ShowNodeItems(node, level);
}

void TFrmResult::ShowNodeItems(ScheduleTreeNode *node, int level) {
    NodeShowContext context;
    context.readOnly = NodeReadOnly != 0;
    context.publishedInfo = PublishedAsInformation(node->text(0));
    context.allroundWithClass = NodeIsAllround != 0 && !NodeEventClass.isEmpty();
    context.singleHeatRollCall = level == 4 && NodeDocType == 11;
    for (const QString &name : NodeShownItems(NodeDocType, context))
        SetNodeItemShown(name, true);
}

void TFrmResult::ClearEditorFields() {
    for (QComboBox *combo : {edtScheduleGender_VRS, edtScheduleGroup_VRS, edtScheduleEvent_VRS,
                             edtScheduleRound_VRS}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    edtScheduleDate_VRS->SetText(QString());
    for (QLineEdit *edit : {edtScheduleTime_VRS, edtScheduleMatch_VRS, edtScheduleVenue_VRS})
        edit->clear();
}

void TFrmResult::FillEditorFromItem(const JsonValue &data) {
    auto text = [&data](const char *key) {
        return TDM::GetJsonObjectText(&data, QString::fromLatin1(key));
    };
    edtScheduleGender_VRS->setEditText(GenderText(text("gender")));
    edtScheduleGroup_VRS->setEditText(text("groupname"));
    edtScheduleEvent_VRS->setEditText(text("eventname"));
    edtScheduleRound_VRS->setEditText(text("round"));
    edtScheduleDate_VRS->SetText(text("gamedate"));
    edtScheduleTime_VRS->setText(text("starttime"));
    edtScheduleMatch_VRS->setText(text("eventclass"));
    edtScheduleVenue_VRS->setText(text("venue"));
}

bool TFrmResult::RetitleFromStatus(ScheduleTreeNode *node, int docType, int scheduleId,
                                   int heatNo) {
    if (ArrangeClient->GetScheduleStatus(scheduleId, heatNo) != 0)
        return false;
    ArrangeClient->First();
    const auto [a, b] = StatusFields(docType);
    node->setText(0,
                  NodeData(node).text("title") + StatusSuffix(docType, ArrangeClient->FieldAsInt(a),
                                                              ArrangeClient->FieldAsInt(b)));
    return true;
}

// A heat's publication state is read afresh before its view, so that its menu follows it.
void TFrmResult::RefreshHeatNode(ScheduleTreeNode *node) {
    if (!RetitleFromStatus(node, NodeDocType, NodeScheduleID, NodeHeatNo))
        return;
    const TSQLFieldFunc *distance = ArrangeClient->FieldByName(QStringLiteral("eventdistance"));
    if (!distance || !HeatTakesWind(ArrangeClient->GetSportEnroll(), distance->AsFloat()))
        return;
    const TSQLFieldFunc *wind = ArrangeClient->FieldByName(QStringLiteral("wind"));
    plResultWind->show();
    edtResultWind->setText(wind ? wind->AsString() : QString());
    btnSaveResultWind->setEnabled(false);
}

void TFrmResult::treeSchedluesDblClick() {
    if (ScheduleTreeNode *node = AcceptedNode())
        RetitleNode(node);
}

// After a publication or a withdrawal: the node's title follows the state the service now
// holds, whatever the grid still has pending.
void TFrmResult::RetitleCurrentNode() {
    if (ScheduleTreeNode *node = treeSchedlues->currentItem())
        RetitleNode(node);
}

void TFrmResult::RetitleNode(ScheduleTreeNode *node) {
    const int level = NodeLevel(node);
    if (level != 4 && level != 5)
        return;
    const NodeData d(node);
    const int docType = d.lenient("doctype");
    int heat = level == 5 ? d.strict("heatno") : -1;
    if (docType == 5 || docType == 8 || docType == 9)
        heat = -1;
    else if (docType != 6 && docType != 7)
        return;
    RetitleFromStatus(node, docType, d.strict("scheduleid"), heat);
}
