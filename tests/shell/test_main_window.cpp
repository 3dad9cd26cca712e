/*
 * Tests the main window after login: its title and size, the switching between pages, the idle
 * timer, the QR picture and what happens to input while a request waits. The tests that need a
 * user log in through loginAs, press menu buttons and then look at the window, the page forms and
 * the requests recorded by org. Pages are separate forms whose LayoutForm is lent to the main
 * window, one at a time. Time is not waited for in the idle tests, where the timer's handler is
 * called once for each minute. The tests of waiting use a server that stays silent, with a
 * shortened timeout, so that the wait is real but brief.
 */
#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "LoopbackPorts.h"
#include "NullableDateEdit.h"
#include "ShellFixture.h"
#include "StandinAccess.h"
#include "Uform_athlete.h"
#include "Uform_building.h"
#include "Uform_home.h"
#include "Uform_interfacetest.h"
#include "Uform_para.h"
#include "Uform_personal.h"
#include "Uform_result.h"
#include "Uform_staff.h"
#include "Ulogin.h"
#include "ZbarReader.h"
#include "modules/InterfaceBench.h"
#include "platform/DesktopOpener.h"
#include "shared/GbkCodec.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace shelltest;

namespace {

class MainWindowTest : public ShellFixture {
protected:
    // Logs in with the given kind and power. The four keys set here overwrite any of the same name
    // in more, so a test can add keys but cannot change the status or the staff number this way.
    // The map is taken by value because it is completed here.
    void loginAs(int kind, int power, QMap<QString, QString> more = {}) {
        more["userflag"] = QString::number(kind);
        more["userpower"] = QString::number(power);
        more["statusint"] = "4";
        more["staffid"] = "S1";
        answerLogin(more);
        login();
    }
    // Gives a null pointer for a name that is not in the map. The menu depends on the user's kind,
    // so look a button up after the login.
    QPushButton *button(const char *name) { return NewMainForm->Buttons.value(name); }
    // Counts all requests to this interface since the record began, those of the login included.
    // Compare it with an earlier count instead of a fixed number.
    int homeRequests() { return int(requestsOf(org, "Interface_Athlete_Enroll_Function").size()); }
};

} // namespace

// Widths go in steps: 1380 on screens of 1600 and 1920, 1300 on 1440, 1200 on 1400, and the full
// width on 1024. The height is the screen's less 80, as in 900 - 80 = 820, except on the largest
// screen, where it is 960 and not 1000.
TEST(MainWindowRules, WindowSizeForTheScreen) {
    struct Case {
        QSize screen, window;
    };
    for (const Case &c : {Case{{1920, 1080}, {1380, 960}}, Case{{1600, 900}, {1380, 820}},
                          Case{{1440, 900}, {1300, 820}}, Case{{1400, 1050}, {1200, 970}},
                          Case{{1024, 768}, {1024, 688}}})
        EXPECT_EQ(TNewMainForm::WindowSizeFor(c.screen), c.window) << c.screen.width();
}

TEST(ProgramLocale, TheDatePickersCalendarSpeaksChineseOnAnyMachine) {
    // A default-constructed QLocale copies the current default, which is put back at the end of
    // the test.
    const QLocale machine;
    // Plays a machine that is not set to Chinese. The date edit is built only after
    // SetProgramLocale, because a widget takes its locale from the default when it is created.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SetProgramLocale();
    TNullableDateEdit date;
    date.show();
    // The calendar is looked up after the popup has been opened.
    date.ShowPopup();
    auto *calendar = date.findChild<QCalendarWidget *>();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->locale().monthName(3), QStringLiteral("三月"));
    // Qt numbers the days from 1 for Monday.
    EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("周一"));
    auto *drop = date.findChild<QToolButton *>();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->accessibleName(), QStringLiteral("选择日期"));
    QLocale::setDefault(machine);
}

TEST_F(MainWindowTest, TheSymbolButtonsSayWhatTheyDo) {
    EXPECT_EQ(NewMainForm->btnClose->accessibleName(), QStringLiteral("关闭"));
    EXPECT_EQ(NewMainForm->btnClose->toolTip(), QStringLiteral("关闭"));
    // The size button says what a click on it does now, and changes with the window's state.
    QPushButton *size = NewMainForm->btnChangeState;
    // Derives the expected name from the symbol on the button, so the test need not know whether
    // the window starts maximised.
    const auto nameOf = [](const QString &symbol) {
        return symbol == u"□" ? QStringLiteral("最大化") : QStringLiteral("还原");
    };
    const QString before = size->accessibleName();
    EXPECT_EQ(before, nameOf(size->text()));
    NewMainForm->btnChangeStateClick();
    EXPECT_EQ(size->accessibleName(), nameOf(size->text()));
    EXPECT_NE(size->accessibleName(), before);
    EXPECT_EQ(size->toolTip(), size->accessibleName());
}

// The fields are set directly in DM and stay set from step to step, so each later title also shows
// which rule wins over the earlier ones.
TEST_F(MainWindowTest, TitleRules) {
    DM->OrgName = "市局";
    DM->SystemTitle = "平台云终端";
    DM->UserFlag = 24;
    DM->Unit = "U";
    DM->UnitDeclare = "D";
    EXPECT_EQ(TNewMainForm::TitleFor(*DM), "市局【U-D】-平台云终端");
    // Without a unit the whole bracket goes, although UnitDeclare still holds "D".
    DM->Unit.clear();
    EXPECT_EQ(TNewMainForm::TitleFor(*DM), "市局-平台云终端");
    DM->UserFlag = 20;
    // On a secondary platform the unit's full name takes the place of the organisation's, and the
    // bracket holds the declaration alone.
    DM->SecondaryPlatform = true;
    DM->UnitFullName = "全称";
    EXPECT_EQ(TNewMainForm::TitleFor(*DM), "全称【D】-平台云终端");
    // SecondaryPlatform and UnitFullName are still set here, so the school coach's rule comes
    // before theirs, and it has no bracket.
    DM->IsSchoolCoach = true;
    DM->SchoolName = "一校";
    EXPECT_EQ(TNewMainForm::TitleFor(*DM), "一校-平台云终端");
}

TEST_F(MainWindowTest, LoginShowsTheHomePageAndTheKindsGroups) {
    loginAs(34, 9);
    EXPECT_TRUE(NewMainForm->isVisible());
    EXPECT_EQ(NewMainForm->CurrentButton, NewMainForm->btnOldInterface);
    EXPECT_EQ(NewMainForm->CurrentPageLayout, FrmHome->LayoutForm);
    EXPECT_TRUE(NewMainForm->HomePageShown);
    EXPECT_TRUE(NewMainForm->InterfaceTimer->isActive());
    // One tick a minute; the counts of ticks in the idle test are therefore minutes.
    EXPECT_EQ(NewMainForm->InterfaceTimer->interval(), 60000);
    // The second-level unit's group is open; a click on another group closes it.
    TFunctionGroup *unit = NewMainForm->Groups.value("gbAthlete_Unit");
    TFunctionGroup *entry = NewMainForm->Groups.value("gbGameEntry");
    EXPECT_TRUE(unit->IsExpanded());
    // The same handler serves every group and learns which one is meant from its argument. Opening
    // one closes the one held in OpenGroup.
    NewMainForm->gbAthleteClick(entry);
    EXPECT_FALSE(unit->IsExpanded());
    EXPECT_TRUE(entry->IsExpanded());
    EXPECT_EQ(NewMainForm->OpenGroup, entry);
}

// The shown page's button is disabled, and click() on a disabled button does nothing, so a page
// cannot be opened over itself. Leaving the page enables the button again.
TEST_F(MainWindowTest, SwitcherHostsOnePageAndKeepsItsButtonDisabled) {
    // Every list of the athlete page comes back, so a second opening has nothing to ask again.
    for (const char *list :
         {"APP_Get_AthleteLevel_List", "APP_Get_AthleteFlag_List", "APP_Get_AthleteScoreType_List",
          "APP_Get_EnrollGrade_List", "APP_Get_Nationality_List"})
        platform.on(list, fake::Answer::rows("[]", 1));
    for (const char *list :
         {"APP_School_Get_ApproveStatusList", "APP_School_Get_TrainTypeList",
          "APP_School_Get_FeedTypeList", "APP_Get_Delegation_Enroll", "APP_Get_SportsList_Enroll"})
        org.on(list, fake::Answer::rows("[]", 1));
    loginAs(22, 9);
    QPushButton *manage = button("btnAthleteManage");
    manage->click();
    EXPECT_FALSE(manage->isEnabled());
    EXPECT_EQ(NewMainForm->CurrentPageLayout, FrmAthlete->LayoutForm);
    // The page's layout is moved under the main window's RectForm; the form that owns it is not
    // shown.
    EXPECT_EQ(FrmAthlete->LayoutForm->parentWidget(), NewMainForm->RectForm);
    EXPECT_TRUE(FrmHome->LayoutForm->isHidden());
    EXPECT_EQ(FrmAthlete->PageCode, 3);
    EXPECT_EQ(FrmAthlete->ReloadCount(), 1);
    EXPECT_FALSE(NewMainForm->HomePageShown);

    button("btnNoticeManage")->click();
    EXPECT_TRUE(manage->isEnabled());
    EXPECT_TRUE(FrmAthlete->LayoutForm->isHidden());
    EXPECT_EQ(FrmResult->PageKind, 7); // notices
    EXPECT_EQ(FrmResult->PageMode, 3); // manage

    // Back to the same page with the same arguments: nothing is reloaded.
    manage->click();
    EXPECT_EQ(FrmAthlete->ReloadCount(), 1);

    // The page's close button only rebuilds the title; the page stays.
    DM->OrgName = "改名局";
    FrmAthlete->RectBtClose->click();
    EXPECT_TRUE(NewMainForm->lbTitle->text().startsWith("改名局"));
    EXPECT_TRUE(FrmAthlete->LayoutForm->isVisibleTo(NewMainForm));
}

TEST_F(MainWindowTest, PlaceholderCountsAsHomeAndTagTenShowsNothing) {
    loginAs(30, 9);
    button("btnSchool_Total")->click();
    EXPECT_EQ(NewMainForm->CurrentPageLayout, FrmBuilding->LayoutForm);
    // The placeholder page keeps the home flag set, unlike the working pages, which clear it.
    EXPECT_TRUE(NewMainForm->HomePageShown);
    EXPECT_EQ(FrmBuilding->lbBuildingMsg->text(),
              "该功能正在努力开发中...\n\n将在升级版本中提供，\n\n敬请期待！");

    // The handler reads the page to open from the sender's Tag property, so a bare button with
    // that property is enough. Tag 10 hides the present page and puts none in its place.
    QPushButton none;
    none.setProperty("Tag", 10);
    NewMainForm->btnTestInterfaceClick(&none);
    EXPECT_TRUE(FrmBuilding->LayoutForm->isHidden());
    EXPECT_FALSE(NewMainForm->HomePageShown);
}

TEST_F(MainWindowTest, NarrowScreensGiveWorkingPagesTheWholeWidth) {
    loginAs(20, 9);
    // Replaces the real screen's size, so the result does not depend on the machine. At 1024
    // pixels a working page takes over the menu's space and the personal page gives it back; at
    // 1920 the menu stays.
    NewMainForm->SetScreenSize({1024, 768});
    button("btnAthleteInfo")->click();
    EXPECT_TRUE(NewMainForm->VBFuncList->isHidden());
    NewMainForm->btnPersonal->click();
    EXPECT_FALSE(NewMainForm->VBFuncList->isHidden());
    NewMainForm->SetScreenSize({1920, 1080});
    button("btnAthleteInfo")->click();
    EXPECT_FALSE(NewMainForm->VBFuncList->isHidden());
}

TEST_F(MainWindowTest, RulesPageForAGame) {
    loginAs(22, 9);
    NewMainForm->OpenGameRules(42);
    EXPECT_EQ(FrmPara->ParaMode, 3);
    EXPECT_EQ(FrmPara->CurrentGameID, 42);
    // The game number is used up by the opening. Otherwise the later visit through the menu would
    // show game 42 again instead of 0.
    EXPECT_EQ(DM->PendingRulesGameID, 0);
    EXPECT_FALSE(button("btnGame_Rules")->isEnabled());
    // Another page has to come between, because the rules button is disabled while its page shows
    // and would ignore the click.
    button("btnUser_Query")->click();
    button("btnGame_Rules")->click();
    EXPECT_EQ(FrmPara->CurrentGameID, 0);
}

TEST_F(MainWindowTest, StaffPagesRunTheirQueryWhenAsked) {
    loginAs(22, 9, {{"enablecoachenroll", "1"}});
    // A single coach sport is picked at once, so an organisation manager may list coaches.
    org.on("Interface_Coach_Function", "sportlist",
           fake::Answer::rows(R"([{"sportname":"田径"}])"));
    // Counts the list queries only, since other requests go to the same interface under a
    // different functitle.
    const auto staffLists = [this] {
        int lists = 0;
        for (const auto &r : requestsOf(org, "Interface_Staff_Function"))
            lists += r.functitle == "stafflist";
        return lists;
    };
    button("btnCoach_Approve")->click();
    EXPECT_EQ(staffLists(), 1);
    button("btnCoach_Info")->click();
    // The count stays at 1: the approval page asks for its list on opening, the information page
    // does not. The function code checked next shows that the page did change.
    EXPECT_EQ(staffLists(), 1);
    EXPECT_EQ(FrmStaff->FunctionCode, 1);
}

TEST_F(MainWindowTest, IdleTimerReturnsHomeAndRefreshesIt) {
    loginAs(22, 9);
    // The login has already asked for the home page, so the later checks count from here.
    const int afterLogin = homeRequests();
    button("btnNoticeManage")->click();
    // The handler is called directly; the real timer, at one tick a minute, would take half an
    // hour. Thirty ticks leave the page alone and only the next one goes home.
    for (int tick = 1; tick <= 30; ++tick)
        NewMainForm->InterfaceTimerTimer();
    EXPECT_EQ(NewMainForm->CurrentButton, button("btnNoticeManage"));
    EXPECT_EQ(homeRequests(), afterLogin);
    NewMainForm->InterfaceTimerTimer(); // the 31st idle minute
    EXPECT_EQ(NewMainForm->CurrentButton, NewMainForm->btnOldInterface);
    EXPECT_EQ(homeRequests(), afterLogin + 1);
    EXPECT_EQ(DM->IdleCounter, 0);

    // While home shows it is refreshed again: the return tick already counts as the first of
    // sixteen, and from a timed refresh on every sixteenth tick refreshes.
    for (int tick = 1; tick <= 14; ++tick)
        NewMainForm->InterfaceTimerTimer();
    EXPECT_EQ(homeRequests(), afterLogin + 1);
    NewMainForm->InterfaceTimerTimer();
    EXPECT_EQ(homeRequests(), afterLogin + 2);
    for (int tick = 1; tick <= 15; ++tick)
        NewMainForm->InterfaceTimerTimer();
    EXPECT_EQ(homeRequests(), afterLogin + 2);
    NewMainForm->InterfaceTimerTimer();
    EXPECT_EQ(homeRequests(), afterLogin + 3);

    // A request restarts the idle count.
    DM->IdleCounter = 29;
    DM->CallInterface("Interface_Athlete_Enroll_Function", {}, nullptr);
    EXPECT_EQ(DM->IdleCounter, 0);
}

TEST_F(MainWindowTest, IdleTickDuringARequestIsSkipped) {
    loginAs(22, 9);
    DM->IdleCounter = 0;
    // Starts at -1 so that a callback that never ran cannot pass for a counter of 0.
    int idleSeenInside = -1;
    // The callback runs when the request starts, so the tick inside it falls while the engine is
    // busy and must not count. After the request the same call counts again.
    DM->SetWorkStartCallback([&] {
        NewMainForm->InterfaceTimerTimer();
        idleSeenInside = DM->IdleCounter;
    });
    DM->CallInterfaceEx("Interface_Athlete_Enroll_Function", {}, nullptr, true);
    EXPECT_EQ(idleSeenInside, 0);
    NewMainForm->InterfaceTimerTimer();
    EXPECT_EQ(DM->IdleCounter, 1);
}

TEST_F(MainWindowTest, InterfaceTestPageOnlyForFullOrganisationAdministrators) {
    loginAs(22, 8);
    NewMainForm->EllipseShadowMenuDblClick();
    EXPECT_EQ(NewMainForm->CurrentButton, NewMainForm->btnOldInterface);
    // Changed without a new login: the handler looks at the power when it is called. Power 8
    // leaves the home page in place, 9 opens the test page.
    DM->UserPower = 9;
    NewMainForm->EllipseShadowMenuDblClick();
    EXPECT_EQ(NewMainForm->CurrentButton, NewMainForm->btnTestInterface);
}

TEST_F(MainWindowTest, InterfaceTestPageCarriesTheBenchUnderOneTitleBar) {
    loginAs(22, 9);
    QPushButton open;
    open.setProperty("Tag", 9);
    NewMainForm->btnTestInterfaceClick(&open);
    arena::modules::TInterfaceBench *bench = FrmInterfaceTest->Bench;
    EXPECT_EQ(NewMainForm->CurrentPageLayout, FrmInterfaceTest->LayoutForm);
    // The bench's own layout sits inside the page's layout. Its tool bar is hidden there, which
    // leaves the page's as the only title bar.
    EXPECT_EQ(bench->LayoutForm->parentWidget(), FrmInterfaceTest->LayoutForm);
    EXPECT_TRUE(bench->plTest_Interface->isVisibleTo(NewMainForm));
    EXPECT_FALSE(bench->plTest_DLL->isVisibleTo(NewMainForm));
    EXPECT_FALSE(bench->TopToolBar->isVisibleTo(NewMainForm));
    EXPECT_TRUE(FrmInterfaceTest->TopToolBar->isVisibleTo(NewMainForm));

    button("btnAthleteManage")->click();
    // isVisibleTo looks at the parents up to the main window, so hiding the page is enough to hide
    // the bench in it.
    EXPECT_FALSE(bench->plTest_Interface->isVisibleTo(NewMainForm));
}

TEST_F(MainWindowTest, WaitingPanelAroundRequests) {
    loginAs(22, 9);
    button("btnAthleteManage")->click();
    // The three hooks are called by hand in the order of a request: start, progress, end. From
    // start to end the page is disabled, and the end must enable it again.
    NewMainForm->OnWorkStart();
    EXPECT_TRUE(NewMainForm->plWaitingMsg->isVisibleTo(NewMainForm));
    EXPECT_FALSE(FrmAthlete->LayoutForm->isEnabled());
    NewMainForm->OnWorkProgress(17);
    EXPECT_EQ(NewMainForm->lbWaitingSeconds->text(), "17");
    NewMainForm->OnWorkEnd();
    EXPECT_TRUE(NewMainForm->plWaitingMsg->isHidden());
    EXPECT_TRUE(FrmAthlete->LayoutForm->isEnabled());
}

TEST_F(MainWindowTest, TheFingerprintWindowDisablesThePageWhileItShows) {
    loginAs(22, 9);
    button("btnAthleteManage")->click();
    DM->FingerModuleFolder = QStringLiteral(ARENA_TEST_MODULES "/full");
    DM->StartFingerTake("A1", "Li", 0);
    // Set after the take has started, so the 0 found below comes from the window showing and not
    // from the start.
    DM->IdleCounter = 12;
    arena::test::standinCall<void (*)()>(arena::test::standinFile("libTouchprint.so"),
                                         "StandinShowWindow");
    EXPECT_FALSE(FrmAthlete->LayoutForm->isEnabled());
    EXPECT_EQ(DM->IdleCounter, 0);
    NewMainForm->OnFingerFormHide();
    EXPECT_TRUE(FrmAthlete->LayoutForm->isEnabled());
}

// Moving or resizing the main window copies its bounds to the four report fields in DM.
TEST_F(MainWindowTest, TheWindowsBoundsGoToTheReportWindow) {
    loginAs(22, 9);
    NewMainForm->setGeometry(40, 30, 1100, 700);
    // Read back instead of using the numbers above, because size limits or the platform may alter
    // what was asked for.
    const QRect bounds = NewMainForm->geometry();
    EXPECT_EQ(QRect(DM->ReportLeft, DM->ReportTop, DM->ReportWidth, DM->ReportHeight), bounds);
}

TEST_F(MainWindowTest, GameQRCodeIsDrawnAndSavedUnderAPlainName) {
    loginAs(22, 9);
    DM->DocumentsFolder = home;
    const QString address = "https://127.0.0.1/game/7?名=赛事七";
    // The last argument is the name for the saved file. Its folder part is dropped, so "../赛事七" is
    // saved as 赛事七.PNG in the documents folder.
    NewMainForm->ShowGameQRCode(address, "赛事七", "../赛事七");
    EXPECT_EQ(NewMainForm->lbGameQRCode1->text(), "赛事七");
    ASSERT_FALSE(NewMainForm->imgGameQRCode1->pixmap().isNull());
    // 3-pixel modules and a 4-pixel border on each side.
    EXPECT_EQ((NewMainForm->imgGameQRCode1->pixmap().width() - 8) % 3, 0);
    NewMainForm->imgGameQRCode1DblClick();
    // A QImage built from a path is null when the file is missing or unreadable, so the next check
    // covers both.
    const QImage saved(QDir(home).filePath("赛事七.PNG"));
    ASSERT_FALSE(saved.isNull());
    // The symbol carries the text's GBK bytes.
    EXPECT_EQ(ReadQr(saved, true), toGbk(address));
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(opener.launched, QList<QUrl>{QUrl::fromLocalFile(QDir(home).filePath("赛事七.PNG"))});
    NewMainForm->ClearGameQRCode();
    EXPECT_TRUE(NewMainForm->imgGameQRCode1->pixmap().isNull());
}

// An empty text is no error: the picture turns white and no message appears. Drawing over an
// existing picture keeps its size, while ShowGameQRCode makes one as large as the label.
TEST_F(MainWindowTest, AnEmptyTextClearsTheQRPictureToOpaqueWhite) {
    loginAs(22, 9);
    QLabel *image = NewMainForm->imgGameQRCode1;
    DM->DrawQRCode("https://127.0.0.1/game/8", image);
    const QSize drawn = image->pixmap().size();
    DM->DrawQRCode("", image);
    EXPECT_EQ(image->pixmap().size(), drawn) << "the picture keeps its size";
    NewMainForm->ShowGameQRCode("", "赛事八", "赛事八");
    EXPECT_EQ(image->pixmap().size(), image->size()) << "a new picture fills the image";
    for (const QImage &picture : {image->pixmap().toImage()}) {
        // All pixels feed one result, so a wrong picture gives one failure and not one for each
        // pixel. The comparison includes the alpha value, so transparent white does not pass.
        bool white = true;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                white = white && picture.pixel(x, y) == qRgba(255, 255, 255, 255);
        EXPECT_TRUE(white);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(MainWindowTest, ClosingAsksFirst) {
    loginAs(22, 9);
    // The answer has to be set before the question is asked. FormClose returns false when the user
    // says no.
    dialogs->nextAnswer(platform::Dialogs::No);
    EXPECT_FALSE(NewMainForm->FormClose());
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "是否真的退出系统？");
    EXPECT_TRUE(NewMainForm->isVisible());
}

// Logging out starts from the personal page, yet the home page must be hidden too. The idle timer
// keeps running.
TEST_F(MainWindowTest, LogOutHidesEverythingAndShowsTheLogin) {
    loginAs(22, 9);
    NewMainForm->btnPersonal->click();
    FrmPersonal->btnLogOutClick();
    EXPECT_FALSE(NewMainForm->isVisible());
    EXPECT_TRUE(FrmHome->LayoutForm->isHidden());
    EXPECT_TRUE(LoginForm->isVisible());
    EXPECT_TRUE(NewMainForm->InterfaceTimer->isActive());
}

// A message that a handler shows while a request waits is answered: its dialog takes the click.
// (Were its input dropped like the page's, nobody could ever close it.)
TEST_F(MainWindowTest, AMessageOpenedDuringAWaitTakesItsClick) {
    loginAs(22, 9);
    const arena::test::SilentServer silent;
    QPushButton page(QStringLiteral("页面按钮"));
    page.show();
    int pageClicks = 0;
    QObject::connect(&page, &QPushButton::clicked, [&] { ++pageClicks; });
    // 0 is not the value of the Ok button, so a message that never opened cannot pass.
    int answer = 0;
    // This fires inside CallAppBare below, whose wait runs the event loop. The message opens after
    // 100 ms and is clicked 100 ms later, well within the 1500 ms of the wait.
    QTimer::singleShot(100, [&] {
        QTest::mouseClick(&page, Qt::LeftButton); // the page: dropped
        QMessageBox box(QMessageBox::Information, QStringLiteral("提示"),
                        QStringLiteral("上一个请求尚未完成，请稍候再试！"), QMessageBox::Ok);
        // With the box as context, the timers end together with it and cannot touch it after it is
        // gone.
        QTimer::singleShot(100, &box,
                           [&] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
        QTimer::singleShot(3000, &box, [&] { box.done(-1); }); // a dropped click: end the test
        answer = box.exec();
    });
    const TimeoutBound bound(*DM->Func, 1500);
    EXPECT_EQ(DM->Func->CallAppBare(0, "127.0.0.1", QString::number(silent.port()), "APP_Wait",
                                    QString(), nullptr, false),
              nullptr);
    EXPECT_EQ(answer, QMessageBox::Ok) << "the message's own button closed it";
    EXPECT_EQ(pageClicks, 0) << "the page's input during the wait stays dropped";
}

// A click whose press sets off a wait (the box it leaves saves, the press itself asks the
// server, a row chosen on the press is read) is no click once the wait is over: its release,
// however late, clicks neither the widget pressed nor the one now under the mouse. The next
// click is an ordinary one.
TEST_F(MainWindowTest, APressThatSetsOffAWaitMakesNoClickAfterIt) {
    loginAs(22, 9);
    const arena::test::SilentServer silent;
    // A request that is never answered and gives up after 600 ms; it stands for whatever a press
    // may set off.
    const auto wait = [&] {
        const TimeoutBound bound(*DM->Func, 600);
        DM->Func->CallAppBare(0, "127.0.0.1", QString::number(silent.port()), "APP_Wait", QString(),
                              nullptr, false);
    };
    QWidget page;
    auto *box = new QVBoxLayout(&page);
    auto *edit = new QLineEdit(&page);
    auto *button = new QPushButton(QStringLiteral("保存"), &page);
    auto *list = new QListWidget(&page);
    list->addItems({QStringLiteral("张伟"), QStringLiteral("王磊")});
    for (QWidget *w : std::initializer_list<QWidget *>{edit, button, list})
        box->addWidget(w);
    int clicks = 0, rowClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(list, &QListWidget::itemClicked, [&] { ++rowClicks; });
    page.show();
    // The first case relies on the edit losing the focus, and focus changes need an active window.
    QApplication::setActiveWindow(&page);
    // Taken after the page is shown, when the list has its layout. It is the second row, so a
    // press on it changes the current row from 0 to 1.
    const QPoint row = list->visualItemRect(list->item(1)).center();
    const struct {
        const char *name;
        std::function<void()> arm; // what sets the press's wait off
        QWidget *pressed;
        QPoint at;
        // A reference to the counter, not a copy, so the checks see the clicks made after the
        // table was built.
        const int &clicked;
    } cases[] = {
        {"the box left saves",
         [&] {
             edit->setFocus();
             // Typed before the signal is connected, so only leaving the box starts the wait. The
             // single-shot connection is used up by the press, which leaves the second click
             // without one.
             QTest::keyClicks(edit, QStringLiteral("1")); // left with a change, it saves
             QObject::connect(edit, &QLineEdit::editingFinished, &page, wait,
                              Qt::SingleShotConnection);
         },
         button, button->rect().center(), clicks},
        {"the press asks the server",
         [&] {
             QObject::connect(button, &QPushButton::pressed, &page, wait, Qt::SingleShotConnection);
         },
         button, button->rect().center(), clicks},
        {"the row chosen on the press is read",
         [&] {
             // Chosen before the connection is made, so that setting the first row does not start
             // the wait itself.
             list->setCurrentRow(0);
             QObject::connect(list, &QListWidget::currentRowChanged, &page, wait,
                              Qt::SingleShotConnection);
         },
         list->viewport(), row, rowClicks},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clicks = rowClicks = 0;
        c.arm();
        // The wait runs inside this call, so the release on the next line comes only after it is
        // over.
        QTest::mousePress(c.pressed, Qt::LeftButton, Qt::NoModifier, c.at);
        QTest::mouseRelease(c.pressed, Qt::LeftButton, Qt::NoModifier, c.at);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.clicked, 0) << "the release after the wait clicked";
        // The dropped release must not leave the button looking pressed.
        EXPECT_FALSE(button->isDown());
        QTest::mouseClick(c.pressed, Qt::LeftButton, Qt::NoModifier, c.at, 300);
        EXPECT_EQ(c.clicked, 1) << "the next click is one";
    }
}

TEST_F(MainWindowTest, InputGivenWhileARequestWaitsIsDroppedAndTheWaitShowsThePanel) {
    loginAs(22, 9);
    const arena::test::SilentServer silent;
    QLineEdit typed;
    typed.show();
    typed.setFocus();
    // Posted events stay in the queue until an event loop runs, which first happens inside the
    // wait. They are made with new because Qt takes ownership of them.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::postEvent(
            &typed, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    bool panelShown = false;
    // Looks at the panel from within the wait, at 900 of its 1500 ms, since it is hidden again
    // once the call returns.
    QTimer::singleShot(900, [&] { panelShown = NewMainForm->plWaitingMsg->isVisible(); });
    const TimeoutBound bound(*DM->Func, 1500);
    EXPECT_EQ(DM->Func->CallAppBare(0, "127.0.0.1", QString::number(silent.port()), "APP_Wait",
                                    QString(), nullptr, false),
              nullptr);
    // Lets any key event still in the queue arrive first; input that was merely postponed would
    // then show up in the text.
    QCoreApplication::processEvents();
    EXPECT_EQ(typed.text(), "") << "typed during the wait, so never applied";
    EXPECT_TRUE(panelShown) << "a request that waits shows the waiting panel";
    EXPECT_FALSE(NewMainForm->plWaitingMsg->isVisible());
    EXPECT_TRUE(DM->Func->GetLastErrorText().startsWith("无法连接服务器："));
}
