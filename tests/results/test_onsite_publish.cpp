// Published reports and rank information of the on-site nodes, the local rank-notice print and
// the links to the public arrangement page.

#include "ResultFormFixture.h"

#include "ScheduleTreeView.h"
#include "shared/DeploymentSettings.h"
#include "shared/vrs/Vrs_function.h"

#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>

namespace {

using namespace resultstest;

// Triggers the publish, withdraw, view, print and link actions of the on-site page and watches
// three outlets: the requests sent, the dialog messages and the addresses handed to the opener. A
// node is clicked first, because the actions take schedule item, heat and report kind from the
// current node. After a successful publication or withdrawal the state is read again and the node
// gets a new label; a refused withdrawal skips that step. The opener only records launches, so
// they can be compared as text and in order.
class OnSitePublish : public ResultFormFixture {
protected:
    void SetUp() override {
        ResultFormFixture::SetUp();
        openOnSite();
    }
    QStringList opened() const {
        QStringList urls;
        for (const QUrl &url : opener->launched)
            urls << url.toString();
        return urls;
    }
};

TEST_F(OnSitePublish, WithoutANodeNothingIsSentOrShown) {
    // No node was clicked in this test. Each handler has to stop before sending anything, and it
    // does so silently, without even an explaining message.
    for (QAction *item : {form->mPublishReportStartlist, form->mUnPublishReportResultlist,
                          form->mViewPublishedReport, form->mPrintRankList, form->mPublishEventRank,
                          form->mUnPublishEventRank})
        item->trigger();
    EXPECT_TRUE(server.received().empty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(OnSitePublish, PublishingTheStartListReportOpensItAndRetitlesTheNode) {
    ScheduleTreeNode *startList = node({"第一单元", "09:00", "秩序编排"});
    click(startList);
    answer("publish_game_report",
           fake::Answer::rows(R"([{"docurl":"http://127.0.0.1/reports/101-1.pdf"}])"));
    answer("get_schedule_status",
           fake::Answer::rows(R"([{"arrangepublished":"1","startlistpublished":"1"}])"));
    // Drops the reads made by the click, so that the counts below belong to the publication alone.
    clearRequests();
    form->mPublishReportStartlist->trigger();
    const auto sent = arranged("publish_game_report");
    ASSERT_EQ(sent.size(), 1u);
    // The report kind is not simply the node's document type: a start list node has type 5 and
    // sends 1, a heat result node has type 6 and sends 2, while the ranking node has 9 for both.
    EXPECT_EQ(sent[0].at("functype"), "1");
    EXPECT_EQ(sent[0].at("scheduleid"), "101");
    // A report for the whole round goes out with -1; only a heat node puts its own number here.
    EXPECT_EQ(sent[0].at("heatno"), "-1");
    EXPECT_EQ(opened(), QStringList({"http://127.0.0.1/reports/101-1.pdf"}));
    // Two flags make up the mark: arrangepublished gives 编排信息 and startlistpublished gives 报表,
    // joined by a plus sign when both are set.
    EXPECT_EQ(startList->text(0), "秩序编排（已编排）【已发布：编排信息+报表】");

    // An address the service sends that is no web address is not opened.
    answer("publish_game_report", fake::Answer::rows(R"([{"docurl":"file:///etc/passwd"}])"));
    form->mPublishReportStartlist->trigger();
    EXPECT_EQ(dialogs->messages(), QStringList({"报表地址无效，不能打开：file:///etc/passwd"}));
    // The single launch is the one from the first publication; the second publication succeeded at
    // the service but added none.
    EXPECT_EQ(opener->launched.size(), 1);
}

TEST_F(OnSitePublish, AHeatsResultNoticeGoesOutAsKindTwoOfItsHeat) {
    // Scripted before the click because a heat node reads its publication state while being
    // chosen.
    answer("get_schedule_status", fake::Answer::rows(R"([{"resultpublished":"0"}])"));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第3组"}));
    clearRequests();
    // Whichever report item is chosen, the node's own kind decides.
    form->mPublishReportRanklist->trigger();
    const auto sent = arranged("publish_game_report");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("functype"), "2");
    EXPECT_EQ(sent[0].at("heatno"), "3");
    EXPECT_TRUE(opener->launched.isEmpty()) << "an answer without an address opens nothing";

    // Withdrawing opens nothing; a refusal shows the service's text and keeps the node.
    answer("publish_undo_game_report", fake::Answer::error(-2, "报表尚未发布！"));
    clearRequests();
    form->mUnPublishReportResultlist->trigger();
    EXPECT_EQ(arranged("publish_undo_game_report").size(), 1u);
    // After a refusal nothing has changed at the service, so the state is not read again.
    EXPECT_TRUE(arranged("get_schedule_status").empty());
    EXPECT_EQ(dialogs->messages(), QStringList({"报表尚未发布！"}));
}

TEST_F(OnSitePublish, ViewingAndRefusedKindsAndRankInformation) {
    click(node({"第一单元", "09:00", "编排及录取计划"}));
    clearRequests();
    // The handlers are called directly to reach their own check of the kind: a plan node has no
    // report, and this is decided in the form before any request is sent.
    form->mViewPublishedReportClick();
    form->mPublishReportStartlistClick();
    EXPECT_EQ(dialogs->messages(), QStringList({"不支持的发布类别！", "不支持的发布类别！"}));
    EXPECT_TRUE(server.received().empty());

    ScheduleTreeNode *ranks = node({"第一单元", "09:30", "小项名次"});
    click(ranks);
    answer("get_published_report", fake::Answer::error(-2, "该报表尚未发布！"));
    form->mViewPublishedReport->trigger();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "该报表尚未发布！");
    answer("get_published_report",
           fake::Answer::rows(R"([{"docurl":"https://127.0.0.1/reports/102-9.pdf"}])"));
    form->mViewPublishedReport->trigger();
    EXPECT_EQ(opened(), QStringList({"https://127.0.0.1/reports/102-9.pdf"}));
    ASSERT_FALSE(arranged("get_published_report").empty());
    // The refused and the successful view are both on record; back() picks the later one.
    EXPECT_EQ(arranged("get_published_report").back().at("functype"), "9");

    // Withdrawing the rank information leaves the notice out: rankpublished 0 and
    // ranklistpublished 1 give a label that still names 名次公告.
    answer("get_schedule_status",
           fake::Answer::rows(R"([{"rankpublished":"0","ranklistpublished":"1"}])"));
    clearRequests();
    form->mUnPublishEventRank->trigger();
    ASSERT_EQ(arranged("publish_undo_ranklist").size(), 1u);
    EXPECT_EQ(arranged("publish_undo_ranklist")[0].at("scheduleid"), "102");
    EXPECT_EQ(ranks->text(0), "小项名次【已发布：名次公告】");

    // The local print needs the report library, which this test does not have.
    form->mPrintRankList->trigger();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "报表模块未找到或未正常加载！");
}

TEST_F(OnSitePublish, TheLinksOpenTheArrangementPageOrThePublicHome) {
    form->lbGameName_VRSClick();
    // The orgid and gameid in the address are those of the game open in the arrangement client.
    EXPECT_EQ(opened(), QStringList({"http://127.0.0.1/info/mainArrange?orgid=G01&gameid=7"}));

    // Without an open game the public site's home page.
    DeploymentSettings::setOverrideForTests("PublicSiteHomeAddress", "http://127.0.0.1/public");
    // Opening the session again while the game cannot be found leaves the client without a game,
    // which sends the link to the configured home page.
    world.gameFound = false;
    form->ArrangeClient->OpenGameSessionById("G01", "7", "01");
    form->imgQRCodeClick();
    ASSERT_FALSE(opened().isEmpty());
    // The first link is still recorded, so only the last launch belongs to this click.
    EXPECT_EQ(opened().last(), "http://127.0.0.1/public");

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent() delivers before it returns, so the cursor can be checked at once and no real
    // mouse is needed.
    QCoreApplication::sendEvent(form->lbGameName_VRS, &enter);
    EXPECT_EQ(form->lbGameName_VRS->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->lbGameName_VRS, &leave);
    EXPECT_EQ(form->lbGameName_VRS->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
