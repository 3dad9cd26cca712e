// The competition-rules page: the game choice, the rule tree and what a click on each level
// opens, the panel switch, the page's resize rule and the smart message.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "RuleTreeNavigation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

namespace Nav = RuleTreeNavigation;

constexpr int MinimumParaHeight = 840;
constexpr int SidePanelWidth = 400;

// One command of the tree's menu: which member of the form receives the action, and which method
// it runs. Pointers to members let buildRuleTreeMenu() create every command in one loop.
struct MenuCommand {
    QAction *TFrmPara::*member;
    const char *name, *text;
    void (TFrmPara::*handler)();
};

// The rows appear in the menu in this order. showLevelCommands() compares the names with those
// from Nav::CommandsAt(), so a name changed on one side only makes its command disappear from the
// menu.
const MenuCommand kTreeCommands[] = {
    {&TFrmPara::mImportmSportRuleXml, "mImportmSportRuleXml", "导入单项规程配置文件",
     &TFrmPara::mImportmSportRuleXmlClick},
    {&TFrmPara::mSportDelete, "mSportDelete", "删除当前大项", &TFrmPara::mSportDeleteClick},
    {&TFrmPara::mSportToInfo, "mSportToInfo", "本项报名信息导入信息发布系统",
     &TFrmPara::mSportToInfoClick},
    {&TFrmPara::mSportEntryTime, "mSportEntryTime", "设置所有项目报名时间为本项时间",
     &TFrmPara::mSportEntryTimeClick},
    {&TFrmPara::mSportJudgeTime, "mSportJudgeTime", "设置所有项目报名测试时间为本项时间",
     &TFrmPara::mSportJudgeTimeClick},
    {&TFrmPara::mClearEntryTime, "mClearEntryTime", "清除本项报名时间设置",
     &TFrmPara::mClearEntryTimeClick},
    {&TFrmPara::mExportSportRuleXml, "mExportSportRuleXml", "导出单项规程配置文件",
     &TFrmPara::mExportSportRuleXmlClick},
    {&TFrmPara::mGroupDelete, "mGroupDelete", "删除当前年龄组", &TFrmPara::mGroupDeleteClick},
    {&TFrmPara::mGroupDeleteEvent, "mGroupDeleteEvent", "删除该年龄组所有小项设置",
     &TFrmPara::mGroupDeleteEventClick},
    {&TFrmPara::mEventDelete, "mEventDelete", "删除当前小项", &TFrmPara::mEventDeleteClick},
    {&TFrmPara::mEventScoreType, "mEventScoreType", "本组小项全部设置为当前项计分模式",
     &TFrmPara::mEventScoreTypeClick},
    {&TFrmPara::mEventLimited, "mEventLimited", "本组小项全部设置为当前项限报人数",
     &TFrmPara::mEventLimitedClick},
    {&TFrmPara::mEventResultType, "mEventResultType", "本组小项全部设置为当前项报名成绩格式",
     &TFrmPara::mEventResultTypeClick},
    {&TFrmPara::mEventLimitedSport, "mEventLimitedSport", "该大项所有小项全部设置为当前项限报人数",
     &TFrmPara::mEventLimitedSportClick},
};

// The example lines of the two import memos.
const char *const kGroupExamples[] = {
    "【例如：甲组 男子女子2001-2003，限报3人，每人限报2项】",
    "【例如：乙组 男子2004-2005，女子2004以后，限报3人，每人限报2项】", " "};
const char *const kEventExamples[] = {"【单项名称 限报人数 替补人数】添加单项格式",
                                      "【全能名称 小项1 小项2 小项3 小项4 小项5】全能设置格式",
                                      " "};

QWidget *panel(QWidget *parent, const char *name) {
    auto *p = new QWidget(parent);
    p->setObjectName(name);
    return p;
}

} // namespace

// Below the minimum height the box scrolls; above it the panels take the box's height.
int TFrmPara::GameParaHeight(int boxHeight) {
    // A box 700 high gives 840, one 1000 high gives 1000.
    return boxHeight > MinimumParaHeight ? boxHeight : MinimumParaHeight;
}

// Creates the empty panels first, then lets the builders fill them, and hides them last. The
// scroll area shows one record panel at a time in its main column, with room for the side panels
// at the right.
void TFrmPara::buildRulesPage() {
    auto *page = new QHBoxLayout(tabGames);
    page->setContentsMargins(0, 0, 0, 0);
    treeGameInfo = new QTreeWidget(tabGames);
    treeGameInfo->setObjectName("treeGameInfo");
    treeGameInfo->setAccessibleName(QStringLiteral("竞赛规程"));
    treeGameInfo->setHeaderHidden(true);
    // Leaves the game panel its least width beside it on a laptop screen.
    treeGameInfo->setFixedWidth(260);
    treeGameInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    page->addWidget(treeGameInfo);

    plVBGamePara = new QScrollArea(tabGames);
    plVBGamePara->setObjectName("plVBGamePara");
    // plVBGameParaResize() sets the size of the content itself; with a resizable widget Qt would
    // adjust it as well.
    plVBGamePara->setWidgetResizable(false);
    // Sideways only while a side panel leaves the record panel less than its least width.
    plVBGamePara->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Has no parent at first; setWidget() below hands it to the scroll area, which then owns it.
    plGamePara = panel(nullptr, "plGamePara");
    auto *para = new QHBoxLayout(plGamePara);
    para->setContentsMargins(4, 0, 4, 0);
    auto *main = new QVBoxLayout;
    para->addLayout(main, 1);
    plGameInfo = panel(plGamePara, "plGameInfo");
    plSportInfo = panel(plGamePara, "plSportInfo");
    plGroupInfo = panel(plGamePara, "plGroupInfo");
    plEventInfo = panel(plGamePara, "plEventInfo");
    for (QWidget *w : {plGameInfo, plSportInfo, plGroupInfo, plEventInfo})
        main->addWidget(w);
    // What a page without a game says, until the first panel shows.
    lbRulesHint =
        kit::label(plGamePara, "lbRulesHint",
                   QStringLiteral("请在上方选择赛事，或输入新赛事名称后点击“添加新赛事”。"));
    lbRulesHint->setAlignment(Qt::AlignCenter);
    main->addSpacing(80);
    main->addWidget(lbRulesHint);
    main->addStretch(1);
    plGroupAgeInfo = panel(plGamePara, "plGroupAgeInfo");
    plDelegationInfo = panel(plGamePara, "plDelegationInfo");
    plRankScore = panel(plGamePara, "plRankScore");
    for (QWidget *w : {plGroupAgeInfo, plDelegationInfo, plRankScore}) {
        w->setFixedWidth(SidePanelWidth);
        para->addWidget(w);
    }
    plVBGamePara->setWidget(plGamePara);
    page->addWidget(plVBGamePara, 1);

    plMsg = panel(tabGames, "plMsg");
    auto *msg = new QHBoxLayout(plMsg);
    auto *msgLabel = kit::label(plMsg, "lbMsg", QStringLiteral("智能消息操作"));
    edtMsg = kit::edit(plMsg, "edtMsg");
    edtMsg->setAccessibleName(msgLabel->text());
    kit::setLabelFor(msgLabel, edtMsg);
    btnSendMsg = kit::button(plMsg, "btnSendMsg", QStringLiteral("发送消息"));
    msg->addWidget(msgLabel);
    msg->addWidget(edtMsg, 1);
    msg->addWidget(btnSendMsg);
    plMsg->hide(); // no page mode offers it

    // The game panel has to be filled before buildRulePanels(), which adds a section to it and
    // moves the last item of its layout to the top.
    buildGamePanel();
    buildSportPanel();
    buildRulePanels();
    buildRuleTreeMenu();
    buildDocumentMenus();
    // All panels start hidden, so only the hint is seen until showOnlyPanel() runs. The callers
    // test isHidden() to decide whether to switch.
    for (QWidget *w : {plGameInfo, plSportInfo, plGroupInfo, plEventInfo, plGroupAgeInfo,
                       plDelegationInfo, plRankScore})
        w->hide();

    connect(treeGameInfo, &QTreeWidget::itemClicked, this, [this] { treeGameInfoClick(); });
    // Makes the tree usable from the keyboard. Moving with the arrow keys only changes the current
    // node; Return or the keypad's Enter opens it, so passing over nodes sends no requests.
    bind::onEvent(treeGameInfo, QEvent::KeyPress, [this](QEvent *e) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            treeGameInfoClick();
    });
    bind::onEnter(treeGameInfo, [this] { treeGameInfoMouseEnter(); });
    // The viewport has its new size when it hears of it; the box itself hears first.
    bind::onEvent(plVBGamePara->viewport(), QEvent::Resize, [this] { plVBGameParaResize(); });
    kit::onAction(btnSendMsg, this, [this] { btnSendMsgClick(); });
}

void TFrmPara::buildRuleTreeMenu() {
    pmSportFunc = new QMenu(treeGameInfo);
    pmSportFunc->setObjectName("pmSportFunc");
    for (const MenuCommand &row : kTreeCommands) {
        QAction *action = pmSportFunc->addAction(QString::fromUtf8(row.text));
        action->setObjectName(row.name);
        // Fills the form's own pointer, such as mSportDelete, so other code can reach the action
        // without searching the menu.
        this->*row.member = action;
        connect(action, &QAction::triggered, this,
                [this, handler = row.handler] { (this->*handler)(); });
    }
    // A right click opens the node under the mouse, then offers that node's commands.
    connect(treeGameInfo, &QTreeWidget::customContextMenuRequested, this, [this](QPoint at) {
        QTreeWidgetItem *item = treeGameInfo->itemAt(at);
        if (!item)
            return;
        // treeGameInfoClick() works on the tree's current item, so the node under the mouse has to
        // become current first. The click also sets which commands are visible, which the test
        // below reads.
        treeGameInfo->setCurrentItem(item);
        treeGameInfoClick();
        // A level without commands leaves every action hidden; then no empty menu pops up.
        const bool any = std::any_of(pmSportFunc->actions().cbegin(), pmSportFunc->actions().cend(),
                                     [](const QAction *a) { return a->isVisible(); });
        if (any)
            pmSportFunc->popup(treeGameInfo->viewport()->mapToGlobal(at));
    });
}

void TFrmPara::showLevelCommands(int level) {
    const QStringList shown = Nav::CommandsAt(level);
    for (QAction *action : pmSportFunc->actions())
        action->setVisible(shown.contains(action->objectName()));
}

// Also closes the side panels, unless one of them is the panel asked for. The size is worked out
// last, because it depends on which panels are visible.
void TFrmPara::showOnlyPanel(QWidget *shown) {
    for (QWidget *w : {plGameInfo, plSportInfo, plGroupInfo, plEventInfo, plGroupAgeInfo,
                       plDelegationInfo, plRankScore})
        w->setVisible(w == shown);
    lbRulesHint->hide();
    plVBGamePara->verticalScrollBar()->setValue(0); // a panel opens at its top
    plVBGameParaResize();
}

void TFrmPara::cmbGamesChange() {
    if (cmbGames->currentIndex() >= 0)
        cmbGamesClosePopup();
}

void TFrmPara::cmbGamesClosePopup() {
    const int index = cmbGames->currentIndex();
    if (index < 0)
        return;
    // With the game panel already open nothing is switched, so the side panels beside it stay open
    // and openGame() refreshes them for the new game. isHidden() asks whether the panel itself was
    // hidden, so being on a tab in the background doesn't count.
    if (plGameInfo->isHidden())
        showOnlyPanel(plGameInfo);
    // GameIDList runs parallel to the entries of the box. An index beyond its end yields an empty
    // value and so game 0.
    openGame(GameIDList.value(index).toInt(), cmbGames->currentText());
    clearCurrentIds();
    putExampleLines();
}

// The game becomes the page's game: its tree, pictures and panel.
QString TFrmPara::openGame(int gameId, const QString &gameName) {
    // The name and number are set before anything is read, since the tree, the pictures and the
    // record are all fetched for the current game. RuleTreeState ends as 4 if the tree was loaded
    // and as 0 if not. The returned text concerns the tree only; a failure of the game record
    // isn't part of it.
    CurrentGameName = gameName;
    CurrentGameID = gameId;
    RuleTreeState = 0;
    CurrentRuleNode = nullptr;
    const QString unread = readRuleTree();
    if (CurrentRuleNode)
        RuleTreeState = 4;
    reloadGamePictures();
    if (LoadGameInfo(gameIdText()))
        refreshSidePanels();
    return unread;
}

QString TFrmPara::readRuleTree() {
    // Dropped before the reload, as a pointer to a node of the old tree must not be used once the
    // tree is filled again.
    ClickedNode = nullptr;
    CurrentRuleNode = m_dm.LoadRuleTree(treeGameInfo, m_dm.OrgID, CurrentGameID);
    return kit::unreadList(m_dm, CurrentRuleNode != nullptr);
}

// The three parent methods build on each other: organisation "A1", game 12, sport "S3" and group
// "G2" give "A1/12", "A1/12/S3" and "A1/12/S3/G2". An id that is still empty leaves a trailing
// slash, so the ids of the level must be set before the call.
QString TFrmPara::gameParent() const {
    return m_dm.OrgID + u'/' + gameIdText();
}

QString TFrmPara::sportParent() const {
    return gameParent() + u'/' + CurrentSportID;
}

QString TFrmPara::groupParent() const {
    return sportParent() + u'/' + CurrentGroupID;
}

// Clears what belongs to the levels below the game and leaves CurrentGameID and CurrentGameType
// alone.
void TFrmPara::clearCurrentIds() {
    for (QString *id : {&CurrentSportID, &CurrentGroupID, &CurrentEventID, &CurrentSportEnroll,
                        &CurrentGender, &CurrentGroupName})
        id->clear();
}

void TFrmPara::putExampleLines() {
    QStringList groups, events;
    for (const char *line : kGroupExamples)
        groups << QString::fromUtf8(line);
    for (const char *line : kEventExamples)
        events << QString::fromUtf8(line);
    // Replaces whatever the memos hold, so text typed for the previous game is lost when a game is
    // chosen.
    edtGroups->setPlainText(groups.join(u'\n'));
    edtEvents->setPlainText(events.join(u'\n'));
}

// Makes the current node the page's state: switches the panel, takes over the ids along its path
// and loads its record. On a game node only the panel and the ids change; the game's record is
// loaded by openGame().
void TFrmPara::treeGameInfoClick() {
    ClickedNode = treeGameInfo->currentItem();
    if (!ClickedNode)
        return;
    CurrentRuleNode = Nav::Open(CurrentRuleNode, ClickedNode);
    const int level = Nav::LevelOf(ClickedNode);
    // Indexed by level, with an unused entry for 0, so the game, sport, group and event levels
    // must be 1 to 4. The range test comes first in the condition and keeps other levels from
    // reading outside the array.
    QWidget *const panels[] = {nullptr, plGameInfo, plSportInfo, plGroupInfo, plEventInfo};
    if (level >= Nav::GameLevel && level <= Nav::EventLevel && panels[level]->isHidden())
        showOnlyPanel(panels[level]);
    const auto node = [this](const char *key) {
        return TDM::TreeNodeText(ClickedNode, QString::fromLatin1(key));
    };
    CurrentGameID = node("GameID").toInt();
    CurrentGameType = node("GameType").toInt();
    // Emptied before the levels below are filled in. Going from an event back to its sport then
    // leaves no group or event id behind for a later request.
    clearCurrentIds();
    showLevelCommands(level);
    // The tests add up: an event node passes this one, the group's and its own, so its sport,
    // group and event ids are all taken from the node itself.
    if (level >= Nav::SportLevel) {
        CurrentSportID = node("SportID");
        CurrentSportEnroll = node("SportEnroll");
    }
    if (level >= Nav::GroupLevel) {
        CurrentGroupID = node("GroupID");
        CurrentGender = node("Gender");
        CurrentGroupName = node("GroupName");
    }
    if (level == Nav::EventLevel)
        CurrentEventID = node("EventID");
    if (level == Nav::SportLevel) {
        m_dm.LoadSportLogo(m_dm.OrgID, gameIdText(), CurrentSportID, imgSportLogo);
        LoadSportInfo(gameIdText(), CurrentSportID);
    } else if (level == Nav::GroupLevel && LoadGroupInfo) {
        LoadGroupInfo(gameIdText(), CurrentSportID, CurrentGroupID);
    } else if (level == Nav::EventLevel && LoadEventInfo) {
        LoadEventInfo(gameIdText(), CurrentSportID, CurrentEventID);
    }
}

// Used to rebuild the tree and return to a node in it. The click at the end reads the tree's
// current item, so the panel and the ids follow whatever is selected after the reload. The
// returned text tells only whether the tree could be read.
QString TFrmPara::ReopenRuleNode(const QString &sportId, const QString &groupId) {
    const QString unread = readRuleTree();
    CurrentRuleNode = m_dm.SelectRuleTreeNode(treeGameInfo, gameIdText(), sportId, groupId);
    treeGameInfoClick();
    return unread;
}

// Moving the mouse into the tree closes the delegation and rank-score panels; the age-segment
// panel stays. The size is worked out again because the content now needs less width.
void TFrmPara::treeGameInfoMouseEnter() {
    plDelegationInfo->hide();
    plRankScore->hide();
    plVBGameParaResize();
}

// The content is never smaller than its panels need. A record panel of at least 760 beside a side
// panel of 400 needs more than 1160, so in a viewport 1000 wide it keeps that width and the box
// scrolls sideways.
void TFrmPara::plVBGameParaResize() {
    const int height = GameParaHeight(plVBGamePara->height());
    // Panels taller than the rule's height are reached by scrolling, never cut.
    plGamePara->resize(
        qMax(plVBGamePara->viewport()->width(), plGamePara->minimumSizeHint().width()),
        qMax(height, plGamePara->sizeHint().height()));
}

void TFrmPara::btnSendMsgClick() {
    const QString text = edtMsg->text().trimmed();
    if (text.isEmpty())
        return;
    QString message;
    const auto answer = m_dm.ParseFormattedMessage(text);
    // A missing answer and a non-zero result both end in the error message. On success the tree is
    // read again, and the node pointers are renewed because the old nodes can't be relied on.
    if (answer && TDM::ParseAnswerRet(answer, message) == 0) {
        ClickedNode = nullptr;
        CurrentRuleNode = m_dm.LoadRuleTree(treeGameInfo, m_dm.OrgID, CurrentGameID);
        return;
    }
    tellLastError();
}
