// The result form's shell: a fresh form, title and mode, the game chooser's dispatch, the rules
// shortcut, hiding and the result-document layout.

#include "ResultFormFixture.h"

#include "DropTarget.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

namespace {

using namespace resultstest;

// Drives the fixture's form by setting its fields and calling its handlers directly, then reads
// the result from the widgets, from dm, from the calls recorded in host and from the requests the
// server received. A game choice runs from the chooser's index through the close handler into the
// form's EntryGame fields and dm->CurrentGameID, and for some page kinds on to a QR code.
// offerGames() has to run before choose(), because the index is looked up in the lists it fills.
class ResultShell : public ResultFormFixture {
protected:
    // Two games in the chooser, as a game page opener leaves them.
    void offerGames() {
        // The chooser and the three lists run in parallel, so they need the same length and order:
        // index 1 stands for 锦标赛, 8, G02 and the address ending in /m/8.
        form->cmbEntryGame->addItems({"运动会", "锦标赛"});
        form->GameIDs = {"7", "8"};
        form->GameOrgIDs = {"G01", "G02"};
        form->GameWebAddresses = {"http://127.0.0.1/m/7", "http://127.0.0.1/m/8"};
    }
    void choose(int index) {
        form->cmbEntryGame->setCurrentIndex(index);
        // No popup is opened here, so the close handler is called by hand, after the index it
        // reads has been set.
        form->cmbEntryGameClosePopup();
    }
};

TEST_F(ResultShell, AFreshFormShowsResultDocumentsWithoutAnyRequest) {
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabResultDoc);
    EXPECT_EQ(form->lbTarget2_Title->text(),
              "成绩文档命名规则：\r赛事项目(大项性别年龄组小项)及文档类别(秩序单成绩公告名次公告)-"
              "赛程或场次标识(预赛决赛)-比赛日期-比赛时间.PDF");
    EXPECT_EQ(form->lbTarget1_Title->text(), "未选定日程项");
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() is also false for
    // a child whose window is not shown.
    EXPECT_TRUE(form->plQueryGame->isHidden());
    EXPECT_TRUE(form->plFaceMatch->isHidden());
    EXPECT_TRUE(form->chkAutoSchoolScore->isHidden());
    EXPECT_FALSE(form->dtResultDoc2->isEnabled());
    EXPECT_FALSE(form->TimerSchoolScore->isActive());
    // In milliseconds, so five minutes; the interval is already set while the timer is still
    // stopped.
    EXPECT_EQ(form->TimerSchoolScore->interval(), 300000);
    EXPECT_EQ(form->PageKind, 0);
    EXPECT_EQ(form->PageMode, 4);
    // No game is chosen yet; -1 cannot be mistaken for an id from the chooser.
    EXPECT_EQ(form->EntryGameID, -1);
    EXPECT_FALSE(form->RectBtClose->icon().isNull());
    // The node panels wait hidden: the page fits a 1280 wide screen beside the function list.
    EXPECT_LT(form->LayoutForm->minimumSizeHint().width(), 1100);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(ResultShell, TitleAndModeFollowTheActiveTab) {
    // Mode 4 is the query mode and 3 the manage mode; the title's ending and the function panels
    // both follow it.
    form->SetManageMode(4);
    EXPECT_EQ(form->lbFormTitle->text(), "竞赛成绩文档查询");
    EXPECT_EQ(form->lbFormTitle->palette().color(QPalette::WindowText), QColor(0x5F9EA0));
    EXPECT_EQ(form->lbFormTitle->font().pointSize(), 16);
    for (QWidget *w : {form->plDocFunc, form->plResultArrange_Func})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(form->mTeamScoreSport->isVisible());
    EXPECT_FALSE(form->mSchoolScore->isVisible());

    form->UpdateTitle("上传中");
    EXPECT_EQ(form->lbFormTitle->text(), "竞赛成绩文档查询--上传中");
    EXPECT_EQ(form->lbFormTitle->palette().color(QPalette::WindowText), QColor(0xA52A2A));
    EXPECT_EQ(form->lbFormTitle->font().pointSize(), 14);

    // Setting the mode builds the title anew from tab and mode, which also drops the suffix set
    // above.
    form->SetManageMode(3);
    EXPECT_EQ(form->lbFormTitle->text(), "竞赛成绩文档管理");
    EXPECT_FALSE(form->plDocFunc->isHidden());
    EXPECT_TRUE(form->mSchoolScore->isVisible());

    // The notices of a training base.
    dm->OrgFuncType = 6;
    // The tab is switched before the category is set, so the new title is built for the notices.
    // Mode 3 still holds from above, hence 发布管理.
    form->TabControl1->setCurrentWidget(form->tabNotice);
    form->SetNoticeCategory(2);
    EXPECT_EQ(form->lbFormTitle->text(), "基地内部通知发布管理");
    form->SetManageMode(4);
    EXPECT_EQ(form->lbFormTitle->text(), "基地内部通知下载查询");
    EXPECT_TRUE(form->plFunc_Notice->isHidden());

    // A tab without a title row.
    form->TabControl1->setCurrentWidget(form->tabResultVRS);
    form->UpdateTitle("下载中");
    EXPECT_EQ(form->lbFormTitle->text(), "--下载中");
}

TEST_F(ResultShell, ChoosingAGameStoresItAndContinuesThePageOfItsKind) {
    offerGames();
    // A leftover entry, so that the count of 0 below proves the choice emptied the list.
    form->ListSchdules->addItem("旧日程");
    form->btnAddSchedule->setEnabled(true);
    form->PageKind = 1;
    form->PageMode = 3;
    choose(1);
    EXPECT_EQ(form->EntryGameID, 8);
    EXPECT_EQ(form->EntryGameName, "锦标赛");
    EXPECT_EQ(dm->CurrentGameID, "G02");
    EXPECT_EQ(form->ListSchdules->count(), 0);
    // The manage loader ran: its only sport chosen, the catalogue built, the editor browsing.
    EXPECT_TRUE(form->btnAddSchedule->isEnabled());
    EXPECT_EQ(form->ScheduleLeafLevel, 4);
    ASSERT_EQ(host.qrCodes.size(), 1);
    EXPECT_EQ(host.qrCodes[0],
              QStringList({"http://127.0.0.1/m/8", "微信扫码查询", "锦标赛-手机信息查询-二维码"}));

    // The entry identity check has no QR code; other pages only store the choice.
    for (int kind : {3, 7, 0}) {
        // Game 8 is stored when the loop starts, so the first pass has to replace both ids, 8 with
        // 7 and G02 with G01.
        form->PageKind = kind;
        choose(0);
        EXPECT_EQ(form->EntryGameID, 7) << kind;
        EXPECT_EQ(dm->CurrentGameID, "G01") << kind;
    }
    EXPECT_EQ(host.qrCodes.size(), 1);
    clearRequests(); // the entry check's loader asked for the game's sports

    // Clearing the chooser keeps the stored game; closing it without a choice changes nothing.
    form->cmbEntryGameDblClick();
    EXPECT_EQ(form->cmbEntryGame->currentIndex(), -1);
    // Kind 1 adds a QR code on a real choice, so an unchanged count shows that the handler stopped
    // at index -1, which has no entry in the parallel lists.
    form->PageKind = 1;
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(form->EntryGameID, 7);
    EXPECT_EQ(host.qrCodes.size(), 1);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(ResultShell, TheSportImageOpensTheRulesOnlyForFullPowerManagersWithAGame) {
    struct Case {
        int kind, power, gameId;
        bool opens;
    };
    // All three conditions must hold: kind 22, a power of 9 or more (99 passes, 8 does not) and a
    // game id other than 0.
    const Case cases[] = {
        {22, 9, 7, true},  {22, 99, 7, true}, {22, 8, 7, false},
        {23, 9, 7, false}, {22, 9, 0, false},
    };
    for (const Case &c : cases) {
        // The host keeps adding to this list, so without clearing it an earlier case's id would
        // break the exact comparison below.
        host.rulesOpened.clear();
        dm->UserFlag = c.kind;
        dm->UserPower = c.power;
        form->EntryGameID = c.gameId;
        form->ImageSportDblClick();
        EXPECT_EQ(host.rulesOpened, c.opens ? QList<int>{c.gameId} : QList<int>{})
            << c.kind << "/" << c.power << "/" << c.gameId;
    }
}

TEST_F(ResultShell, HidingThePageStopsTheSchoolScoreTimer) {
    form->chkAutoSchoolScore->setChecked(true);
    EXPECT_TRUE(form->TimerSchoolScore->isActive()) << "the box starts the timer";
    // Stopping the timer directly leaves the box ticked, which separates the two states:
    // FormHide() looks at the timer, not at the box.
    form->TimerSchoolScore->stop();
    form->FormHide(); // timer off: nothing changes
    EXPECT_TRUE(form->chkAutoSchoolScore->isChecked());
    form->TimerSchoolScore->start();
    // With the timer running, hiding stops it and also unticks the box, so the two agree again.
    form->FormHide();
    EXPECT_FALSE(form->TimerSchoolScore->isActive());
    EXPECT_FALSE(form->chkAutoSchoolScore->isChecked());
}

TEST_F(ResultShell, ResultDocumentsKeepTheirMinimumSizeInsideTheScrollBox) {
    form->sbResultInfo->resize(1200, 600);
    // Qt holds back resize events for widgets that are not shown, so the handler is called
    // directly. Width is 1200 - 16 = 1184; height 600 is raised to the minimum of 680.
    form->sbResultInfoResize();
    EXPECT_EQ(form->plResultInfo->size(), QSize(1184, 680));
}

TEST_F(ResultShell, EntriesSetTheirPageKindModeAndTitle) {
    // The notice title depends on the category, so it is fixed before the page opens.
    form->SetNoticeCategory(0);
    form->OpenNoticesManage();
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabNotice);
    EXPECT_EQ(form->PageKind, 7);
    EXPECT_EQ(form->PageMode, 3);
    EXPECT_EQ(form->lbFormTitle->text(), "注册及竞赛通知发布管理");
    form->OpenResultDocQuery();
    EXPECT_EQ(form->PageKind, 1);
    // choose() is not called here, so the entry itself has to take the game and put its name in
    // front of the title.
    EXPECT_EQ(form->lbFormTitle->text(), "运动会-综合成绩及赛事信息发布查询") << "its only game";
}

} // namespace
