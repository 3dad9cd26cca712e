// Published reports of the on-site nodes (start list, result notice, rank notice), the rank
// information, the local rank-notice print, and the two links to the public arrangement page.
#include "Uform_result.h"

#include "Datamodule.h"
#include "PublishedReadRules.h"
#include "ResultRules.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"
#include "shared/vrs/Vrs_function.h"

using namespace results;

namespace {

// Called wherever ReportKindOfNode answers 0, before the arrangement client is asked for anything,
// so an unknown node type never reaches the server.
void unsupportedKind() {
    platform::Dialogs::instance().information(QStringLiteral("不支持的发布类别！"));
}

} // namespace

// Runs in a fixed order: the kind is settled, the guards may refuse, the client publishes, and the
// answer's first row then supplies the page to open. A non-zero code from PublishGameReport ends
// it with the client's error text, so no page opens and the title stays as it was.
void TFrmResult::PublishNodeReport(int docType, int scheduleId, int heatNo) {
    const int kind = ReportKindOfNode(docType);
    if (kind == 0)
        return unsupportedKind();
    // The editing check comes first; when it refuses, RefusedReportRead is not called at all, so
    // one click does not run both refusals.
    if (RefusedWhileEditing() || RefusedReportRead(kind, heatNo))
        return;
    if (ArrangeClient->PublishGameReport(kind, scheduleId, heatNo, {}, {}, {}) != 0)
        return ShowClientError();
    // docurl is read from the current row, so the cursor has to stand on the first row of the
    // publish answer before FieldByName is used.
    ArrangeClient->First();
    const TSQLFieldFunc *url = ArrangeClient->FieldByName(QStringLiteral("docurl"));
    // A missing docurl field gives a null pointer, which becomes an empty address here instead of
    // being dereferenced.
    ArrangeClient->OpenWebAddress(url ? url->AsString().trimmed() : QString());
    RetitleCurrentNode();
}

void TFrmResult::UnpublishNodeReport(int docType, int scheduleId, int heatNo) {
    const int kind = ReportKindOfNode(docType);
    if (kind == 0)
        return unsupportedKind();
    // A withdrawal takes nothing from the grid, so pending edits do not hold it.
    if (ArrangeClient->PublishUndoGameReport(kind, scheduleId, heatNo, {}, {}, {}) != 0)
        return ShowClientError();
    RetitleCurrentNode();
}

// The report items follow the node's own kind, whichever of them is chosen.
void TFrmResult::mPublishReportStartlistClick() {
    if (NodeScheduleID != -1)
        PublishNodeReport(NodeDocType, NodeScheduleID, NodeHeatNo);
}

void TFrmResult::mUnPublishReportStartlistClick() {
    if (NodeScheduleID != -1)
        UnpublishNodeReport(NodeDocType, NodeScheduleID, NodeHeatNo);
}

// The result-list and rank-list items all pass through the start-list handler, which takes the
// kind from NodeDocType. Changing that handler therefore changes every publish item of this menu.
void TFrmResult::mPublishReportResultlistClick() {
    mPublishReportStartlistClick();
}

void TFrmResult::mUnPublishReportResultlistClick() {
    mUnPublishReportStartlistClick();
}

void TFrmResult::mPublishReportResultlistAClick() {
    mPublishReportStartlistClick();
}

void TFrmResult::mUnPublishReportResultlistAClick() {
    mUnPublishReportStartlistClick();
}

void TFrmResult::mPublishReportRanklistClick() {
    mPublishReportStartlistClick();
}

void TFrmResult::mUnPublishReportRanklistClick() {
    mUnPublishReportStartlistClick();
}

void TFrmResult::mViewPublishedReportClick() {
    if (NodeScheduleID == -1)
        return;
    const int kind = ReportKindOfNode(NodeDocType);
    if (kind == 0)
        return unsupportedKind();
    // This call reports failure by an empty return text, unlike the publish calls, which return a
    // code where 0 means success.
    if (ArrangeClient->OpenPublishedReport(kind, NodeScheduleID, NodeHeatNo, true).isEmpty())
        ShowClientError();
}

void TFrmResult::mPrintRankListClick() {
    PrintOnSite("mPrintRankList");
}

void TFrmResult::mPublishEventRankClick() {
    // A rank list belongs to the whole schedule item, not to a heat, so the read check gets 0 as
    // its heat number.
    if (NodeScheduleID == -1 || RefusedPublishedRead(PublishedList::RankList, 0))
        return;
    if (ArrangeClient->PublishEventRanklist(NodeScheduleID, {}, {}) != 0)
        return ShowClientError();
    RetitleCurrentNode();
}

void TFrmResult::mUnPublishEventRankClick() {
    if (NodeScheduleID == -1)
        return;
    if (ArrangeClient->PublishUndoRanklist(NodeScheduleID, {}, {}) != 0)
        return ShowClientError();
    RetitleCurrentNode();
}

// ArrangePageAddress has precedence; the deployment setting is read just when that address is
// empty. The game label and the QR code both end here.
void TFrmResult::OpenPublicArrangePage() {
    QString address = ArrangePageAddress();
    if (address.isEmpty())
        address = DeploymentSettings::instance().value(QStringLiteral("PublicSiteHomeAddress"));
    ArrangeClient->OpenWebAddress(address);
}

void TFrmResult::lbGameName_VRSClick() {
    OpenPublicArrangePage();
}

void TFrmResult::imgQRCodeClick() {
    OpenPublicArrangePage();
}
