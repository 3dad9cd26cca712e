// The demo's entry walk against the built devserver with the project's fixtures, as a new
// declaring-unit user (13800138020) does it with scripts/run.sh: game, sport, athlete, event,
// entry, the entry tree, and the withdrawal after the question.

#include "DemoSession.h"
#include "RecordingHost.h"
#include "TreeLines.h"
#include "Uform_entry.h"
#include "WalkLists.h"

#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using arena::test::treeShows;
using entrytest::rowNamed;

// Drives the real form against a demo server. GoogleTest builds a new fixture for each test, so
// each one starts the demo on a temporary folder of its own.
class DemoEntry : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here skips the test body but still runs TearDown, where resetting the empty
        // pointers does nothing.
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        // The declaring unit as its login leaves the session.
        arena::test::logInDemoUser(*dm, QStringLiteral("10020"), 20);
        dm->Unit = QStringLiteral("第一中学");
        dm->EnrollYear = QStringLiteral("2026");
        form = std::make_unique<TFrmEntry>(*dm);
        form->SetHost(&host);
    }
    void TearDown() override {
        // The form was built on *dm and has to go first.
        form.reset();
        dm.reset();
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the demo
    // session started on it.
    QTemporaryDir files;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    entrytest::RecordingHost host;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmEntry> form;
};

TEST_F(DemoEntry, ADeclaringUnitEntersAnAthleteSeesHimInTheTreeAndWithdrawsTheEntry) {
    form->OpenPage(20, "S10020", 0, {}, 1, 0);
    form->ApplyPageMode();
    ASSERT_EQ(form->cmbEntryGame->count(), 2);
    form->cmbEntryGame->setCurrentIndex(form->cmbEntryGame->findText("演示市第十届运动会"));
    // Setting the index only moves the selection, so the handler is called by hand. One QR code is
    // expected at the host by then.
    form->cmbEntryGameClosePopup();
    ASSERT_EQ(host.qrCodes.size(), 1);
    // Each record holds text, caption and file title; the size check guards the index 0 below.
    // Only the end of the text is compared, which leaves its beginning open.
    ASSERT_GT(host.qrCodes[0].size(), 0);
    EXPECT_TRUE(host.qrCodes[0][0].endsWith("orgid=DEV001&gameid=7"))
        << host.qrCodes[0][0].toStdString();
    ASSERT_EQ(form->ListSports->count(), 2);

    form->ListSportsItemClick(rowNamed(form->ListSports, "田径"));
    EXPECT_EQ(form->lbFormTitle->text(), "演示市第十届运动会--运动员参赛报名【田径】");
    EXPECT_EQ(form->lbAthleteCounts->text(), "田径 共有：8 人");
    TTwoLineListItem *athlete = rowNamed(form->ListAthletes, "李强");
    ASSERT_NE(athlete, nullptr);
    form->ListAthletes->setCurrentItem(athlete);
    form->ListAthletesItemClick(athlete);
    EXPECT_EQ(form->edtDelegation->text(), "第一中学");
    // The unit's own entries of the group: not the other school's.
    EXPECT_TRUE(treeShows(*form->treeEntryAthletes, "张小明"));
    EXPECT_TRUE(treeShows(*form->treeEntryAthletes, "李强"));
    EXPECT_FALSE(treeShows(*form->treeEntryAthletes, "孙浩"));

    // 王浩然 of 乙组 enters his first event.
    athlete = rowNamed(form->ListAthletes, "王浩然");
    ASSERT_NE(athlete, nullptr);
    form->ListAthletes->setCurrentItem(athlete);
    form->ListAthletesItemClick(athlete);
    // He must be missing before the save, or finding him in the tree afterwards would prove
    // nothing.
    EXPECT_FALSE(treeShows(*form->treeEntryAthletes, "王浩然"));
    TTwoLineListItem *event = rowNamed(form->ListEntry, "男子乙组60米");
    ASSERT_NE(event, nullptr);
    form->ListEntry->setCurrentItem(event);
    form->ListEntryItemClick(event);
    // isHidden reads the widget's own state; isVisible would also depend on its parents being
    // shown.
    ASSERT_FALSE(form->Layout_Entry->isHidden());
    EXPECT_EQ(form->lbResult[0]->text(), "报名成绩");
    form->edtResult[0]->setText("8.10");
    form->btnSaveEntryClick();
    // The row is fetched again instead of using event, so the check holds even if saving refills
    // the list. It expects the chosen event in row 0.
    ASSERT_GT(form->ListEntry->count(), 0);
    EXPECT_EQ(form->ListEntry->Row(0)->Detail(), "已报名");
    EXPECT_TRUE(treeShows(*form->treeEntryAthletes, "王浩然"));
    EXPECT_FALSE(form->Layout_EntryDelete->isHidden());
    // The rules page's fee of an individual event.
    EXPECT_EQ(form->lbFeeStatus->text(), "应缴报名费：50元，已缴报名费：0元");

    // The answer has to be queued before the click, because the question comes up while the
    // handler runs.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteEntryClick();
    EXPECT_FALSE(treeShows(*form->treeEntryAthletes, "王浩然"));
    ASSERT_GT(form->ListEntry->count(), 0);
    EXPECT_EQ(form->ListEntry->Row(0)->Detail(), "未报名");
    // The whole list is compared, so this question must be the only message of the test: the save
    // before it raised none.
    EXPECT_EQ(dialogs.messages(),
              QStringList{"继续操作将取消该报项，请谨慎操作！\r\r是否继续取消？"});
}

// The last argument of OpenPage is 1 here and 0 in the test above. This walk enters through a
// message instead of the result field and the save button.
TEST_F(DemoEntry, AMessageEntersATestEntryThatOnlyTheTestTreeShows) {
    form->OpenPage(20, "S10020", 0, {}, 1, 1);
    form->ApplyPageMode();
    form->cmbEntryGame->setCurrentIndex(form->cmbEntryGame->findText("演示市第十届运动会"));
    form->cmbEntryGameClosePopup();
    form->ListSportsItemClick(rowNamed(form->ListSports, "田径"));
    ASSERT_GT(form->ListSports->count(), 0);
    EXPECT_FALSE(form->ListSports->Row(0)->icon().isNull()) << "the sport's logo";
    TTwoLineListItem *athlete = rowNamed(form->ListAthletes, "刘雨欣");
    ASSERT_NE(athlete, nullptr);
    form->ListAthletes->setCurrentItem(athlete);
    form->ListAthletesItemClick(athlete);
    // The live entries of the group are not the test entries.
    EXPECT_FALSE(treeShows(*form->treeEntryAthletes, "陈静"));
    TTwoLineListItem *event = rowNamed(form->ListEntry, "女子甲组100米");
    ASSERT_NE(event, nullptr);
    form->ListEntry->setCurrentItem(event);
    form->ListEntryItemClick(event);
    // The two double-click handlers run before the text is checked. The expected message joins the
    // athlete 【刘雨欣】, the words 测试报名, the sport 田径 and the event 女子甲组100米.
    form->ListAthletesDblClick();
    form->ListEntryDblClick();
    EXPECT_EQ(form->edtMsg->text(), "【刘雨欣】测试报名田径女子甲组100米");
    form->btnSendMsgClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    EXPECT_TRUE(treeShows(*form->treeEntryAthletes, "刘雨欣"));
    // This reads through the pointer taken before sending, so it relies on btnSendMsgClick keeping
    // the row object and changing only its detail.
    EXPECT_EQ(event->Detail(), "已报名（消息报名）");
}

} // namespace
