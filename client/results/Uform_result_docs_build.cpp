// The result-document tab: the left column with the sport chooser and the catalogue, the drop
// boxes, the schedule editor with its buttons, the document and result-data lists, the menus,
// and the wiring of their handlers.
#include "OneAction.h"
#include "Uform_result.h"

#include "DropTarget.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "ResultFormKit.h"
#include "ResultRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace resultkit;

namespace {

// A drop box: the instruction on top, the title line below it.
TDropTarget *dropBox(QWidget *parent, const char *name, const QString &instruction, QLabel *&title,
                     const char *titleName) {
    // The title label goes back through the reference parameter, so the form holds a pointer to it
    // and can change the text later without searching the box; treeDocCatalogClick does this for
    // the second box. The instruction is also set as the accessible name of the whole box.
    auto *box = new TDropTarget(QString(), parent);
    box->setObjectName(QLatin1StringView(name));
    box->setAccessibleName(instruction);
    QLabel *caption = kit::label(box, "", instruction);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    title = kit::label(box, titleName);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #1f5fa8;"));
    auto *column = new QVBoxLayout(box);
    column->addWidget(caption);
    column->addWidget(title);
    box->setMinimumHeight(96);
    return box;
}

} // namespace

// Builds the whole page in dependency order. plResultInfo comes first because the column, editor
// and button panels take it as parent. BuildDocEditor and BuildResultDocLeft run in the middle of
// the layout code and fill their own fields as a side effect of returning a panel. The menus and
// the connections come last. Moving a step up means passing a pointer that is not set yet.
void TFrmResult::BuildResultDocTab() {
    tabResultDoc = panel(nullptr, "tabResultDoc");
    TabControl1->addTab(tabResultDoc, QStringLiteral("成绩文档"));
    sbResultInfo = new QScrollArea(tabResultDoc);
    sbResultInfo->setObjectName(QStringLiteral("sbResultInfo"));
    plResultInfo = panel(nullptr, "plResultInfo");
    // plResultInfo is created without a parent; setWidget makes it a child of the scroll area,
    // which from then on deletes it.
    sbResultInfo->setWidget(plResultInfo);
    (new QVBoxLayout(tabResultDoc))->addWidget(sbResultInfo);
    // layout() is the box layout that the statement above installed through its constructor, so
    // this line has to stay after it.
    tabResultDoc->layout()->setContentsMargins(0, 0, 0, 0);

    plDocFunc = panel(plResultInfo, "plDocFunc");
    dtResultDoc = dropBox(plDocFunc, "dtResultDoc",
                          QStringLiteral("按下鼠标左键，将按规则命名的成绩文档拖曳到此框内，"
                                         "松开鼠标后自动匹配上传"),
                          lbTarget2_Title, "lbTarget2_Title");
    // The numbers cross over here: dtResultDoc2 carries lbTarget1_Title, while dtResultDoc carries
    // lbTarget2_Title. Code that shows the chosen schedule item writes to lbTarget1_Title, which
    // is the label inside this second box.
    dtResultDoc2 =
        dropBox(plDocFunc, "dtResultDoc2",
                QStringLiteral("针对选定的日程项，将要上传的成绩文档(简单命名，区分类别)，"
                               "拖曳到此框内，松开鼠标后自动上传"),
                lbTarget1_Title, "lbTarget1_Title");
    chkAutoSchoolScore =
        kit::checkBox(plDocFunc, "chkAutoSchoolScore", QStringLiteral("自动同步学校组总分"));
    auto *func = new QHBoxLayout(plDocFunc);
    func->setContentsMargins(0, 0, 0, 0);
    // The two boxes share the width 3 to 2 and the check box takes just what it needs: with 500
    // pixels left for the boxes, about 300 go to the first and 200 to the second, unless a minimum
    // width gets in the way.
    func->addWidget(dtResultDoc, 3);
    func->addWidget(dtResultDoc2, 2);
    func->addWidget(chkAutoSchoolScore, 0, Qt::AlignTop);

    plResultArrange_Func = panel(plResultInfo, "plResultArrange_Func");
    // Panel1 is more than a holder for the buttons: its free area takes the double click that
    // opens pmFunc_Schedule, and its mouse moves supply the position for that menu. Both are
    // connected in ConnectResultDoc.
    Panel1 = panel(plResultArrange_Func, "Panel1");
    Panel1->setToolTip(QStringLiteral("双击打开日程项菜单"));
    btnAddSchedule = kit::button(Panel1, "btnAddSchedule", QStringLiteral("添加新的日程项"));
    btnSaveSchedule = kit::button(Panel1, "btnSaveSchedule", QStringLiteral("保存日程信息"));
    btnDeleteSchdule = kit::button(Panel1, "btnDeleteSchdule", QStringLiteral("删除该日程项"));
    btnChangeFunc = kit::button(Panel1, "btnChangeFunc", QStringLiteral("切换到导入模式"));
    auto *buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(btnAddSchedule);
    buttons->addWidget(btnSaveSchedule);
    buttons->addWidget(btnDeleteSchdule);
    // The stretch takes the spare width, which keeps the mode button at the right edge, away from
    // the three schedule buttons.
    buttons->addStretch(1);
    buttons->addWidget(btnChangeFunc);
    (new QVBoxLayout(plResultArrange_Func))->addWidget(Panel1);
    plResultArrange_Func->layout()->setContentsMargins(0, 0, 0, 0);

    plResultDoc_Right = panel(plResultInfo, "plResultDoc_Right");
    plDocs = panel(plResultDoc_Right, "plDocs");
    ListSchdules = twoLineList(plDocs, "ListSchdules", QStringLiteral("成绩文档"));
    (new QVBoxLayout(plDocs))->addWidget(ListSchdules);
    plListResults = panel(plResultDoc_Right, "plListResults");
    ListResults = twoLineList(plListResults, "ListResults", QStringLiteral("成绩数据"));
    (new QVBoxLayout(plListResults))->addWidget(ListResults);
    plRankImport = panel(plResultDoc_Right, "plRankImport");
    // The import panel starts hidden and shares its place with plListResults.
    // ListSchdulesItemClick switches back to the result list when RankImportMode is set, so the
    // panels' visibility and that flag have to change together.
    plRankImport->hide();
    BuildRankImport();
    auto *lists = new QHBoxLayout(plResultDoc_Right);
    lists->setContentsMargins(0, 0, 0, 0);
    // The documents' rows carry long detail lines; the result rows are short.
    lists->addWidget(plDocs, 3);
    // plListResults and plRankImport have the same stretch. A hidden widget takes no room in a box
    // layout, so with one of the two showing the split stays 3 to 2 and the document list keeps
    // its width when they are exchanged.
    lists->addWidget(plListResults, 2);
    lists->addWidget(plRankImport, 2);

    auto *right = new QVBoxLayout;
    right->addWidget(plDocFunc);
    right->addWidget(plResultArrange_Func);
    right->addWidget(BuildDocEditor());
    // Of the four rows in the right column this one alone has a stretch factor, so extra height
    // goes to the lists and not to the drop boxes, the buttons or the editor.
    right->addWidget(plResultDoc_Right, 1);
    auto *content = new QHBoxLayout(plResultInfo);
    // The left column is built after the right one but is added first, and the order of adding
    // decides the place on screen. Its width is fixed, so the right part with stretch 1 takes up a
    // change of the window's width.
    content->addWidget(BuildResultDocLeft());
    content->addLayout(right, 1);

    TimerSchoolScore = new QTimer(this);
    TimerSchoolScore->setObjectName(QStringLiteral("TimerSchoolScore"));
    // The interval is in milliseconds: 300000 is five minutes. The timer is only prepared here and
    // not started; its timeout is connected to TimerSchoolScoreTimer in ConnectResultDoc.
    TimerSchoolScore->setInterval(300000);
    BuildResultDocMenus();
    // QScrollArea leaves the size of its widget alone unless widgetResizable is switched on, which
    // this method does not do. A resize of the area is therefore passed on to sbResultInfoResize.
    bind::onEvent(sbResultInfo, QEvent::Resize, [this] { sbResultInfoResize(); });
    // The list is given the same two fields that the mouse-move handler of Panel1 writes. They
    // hold one position for both widgets, and Panel1DblClick reads it as a point inside Panel1.
    trackMouse(ListSchdules, LastMouseX, LastMouseY);
    // This has to be the last step: it connects the widgets, the timer and the menu actions made
    // above, and connecting through a pointer that is not yet set would fail.
    ConnectResultDoc();
}

// Fills the fields of the left column and returns its panel for the caller to place. plResultInfo
// must exist already, as it becomes the parent.
QWidget *TFrmResult::BuildResultDocLeft() {
    plResult_Left = panel(plResultInfo, "plResult_Left");
    plResult_Left->setFixedWidth(330);
    Layout8 = panel(plResult_Left, "Layout8");
    Layout8->setToolTip(QStringLiteral("查询时双击显示全部项目"));
    cmbGameSport =
        captionedCombo(Layout8, "lbGameSport", QStringLiteral("选择赛事项目"), "cmbGameSport");
    lbGameName = gameHeading(plResult_Left, "lbGameName");
    treeDocCatalog = textTree(plResult_Left, "treeDocCatalog", QStringLiteral("赛事日程目录"));
    // Without this policy the tree does not emit customContextMenuRequested, and ShowCatalogMenu,
    // which opens the print menu, would not be reached by a right click.
    treeDocCatalog->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *column = new QVBoxLayout(plResult_Left);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Layout8);
    column->addWidget(lbGameName);
    column->addWidget(treeDocCatalog, 1);
    return plResult_Left;
}

// Builds the input fields for one schedule item and returns their panel. The combo boxes must be
// editable, because RefreshScheduleEditor and ClearDocEditor write to them with setEditText, which
// has no effect on a box that is not. The panel's enabled state serves as the switch between
// showing and editing; see SetDocEditorState.
QWidget *TFrmResult::BuildDocEditor() {
    plResultDoc_ArrangeInfo = panel(plResultInfo, "plResultDoc_ArrangeInfo");
    QWidget *p = plResultDoc_ArrangeInfo;
    edtScheduleGender =
        kit::combo(p, "edtScheduleGender",
                   {QStringLiteral("男子"), QStringLiteral("女子"), QStringLiteral("混合")}, true);
    // The group and event boxes start without entries. RefreshScheduleEditor calls
    // LoadEditorPickLists when a clicked schedule item belongs to another sport than the one in
    // EditorSportID.
    edtScheduleGroup = kit::combo(p, "edtScheduleGroup", {}, true);
    edtScheduleEvent = kit::combo(p, "edtScheduleEvent", {}, true);
    edtScheduleRound = kit::combo(p, "edtScheduleRound", results::RoundNames(), true);
    edtScheduleMatch = kit::edit(p, "edtScheduleMatch");
    edtScheduleVenue = kit::edit(p, "edtScheduleVenue");
    edtScheduleDate = new TNullableDateEdit(p);
    edtScheduleDate->setObjectName(QStringLiteral("edtScheduleDate"));
    edtScheduleTime = kit::edit(p, "edtScheduleTime", QStringLiteral("格式hh:mm"));
    chkScheduleIsFinal = kit::checkBox(p, "chkScheduleIsFinal", QStringLiteral("是否决赛项"));
    // A QComboBox that gets its first entries makes the first of them current. Index -1 takes that
    // back, so that 男子, for instance, is not preset as the gender before an item is shown or
    // typed.
    for (QComboBox *box : {edtScheduleGender, edtScheduleGroup, edtScheduleEvent, edtScheduleRound})
        box->setCurrentIndex(-1);
    auto *grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    addLabelled(grid, 0, 0, QStringLiteral("性别"), edtScheduleGender);
    addLabelled(grid, 0, 1, QStringLiteral("年龄组"), edtScheduleGroup);
    addLabelled(grid, 0, 2, QStringLiteral("小项"), edtScheduleEvent);
    addLabelled(grid, 0, 3, QStringLiteral("赛次"), edtScheduleRound);
    addLabelled(grid, 0, 4, QStringLiteral("场次或全能"), edtScheduleMatch);
    addLabelled(grid, 2, 0, QStringLiteral("比赛日期"), edtScheduleDate);
    addLabelled(grid, 2, 1, QStringLiteral("开始时间"), edtScheduleTime);
    addLabelled(grid, 2, 2, QStringLiteral("比赛场馆"), edtScheduleVenue);
    grid->addWidget(chkScheduleIsFinal, 3, 3);
    return p;
}

// Creates the three menus but opens none. pmFunc_ResultDoc is popped up from the document list,
// pmFunc_Schedule by a double click on Panel1, and pmReport from the catalogue tree.
void TFrmResult::BuildResultDocMenus() {
    pmFunc_ResultDoc = menu(this, "pmFunc_ResultDoc");
    QMenu *m = pmFunc_ResultDoc;
    mResultDoc_Download = action(m, "mResultDoc_Download", QStringLiteral("下载查看该成绩文档"));
    mResultDoc_Confirm = action(m, "mResultDoc_Confirm", QStringLiteral("确认发布该项成绩文档"));
    mResultDoc_Cancel = action(m, "mResultDoc_Cancel", QStringLiteral("取消发布该项成绩文档"));
    mRankList_Confirm = action(m, "mRankList_Confirm", QStringLiteral("确认发布该项成绩信息"));
    mRankList_Cancel = action(m, "mRankList_Cancel", QStringLiteral("取消发布该项成绩信息"));
    // The document click decides when the temporary-list and extraction entries show.
    mRankList_Temp = action(m, "mRankList_Temp", QStringLiteral("清除该项临时名次数据"));
    mRecordList_Temp = action(m, "mRecordList_Temp", QStringLiteral("清除该项临时破纪录数据"));
    // This separator and mBreaker2 are kept in fields because the document click shows or hides
    // them along with the groups of entries they divide.
    mBreaker1 = separator(m, "mBreaker1");
    mShowAwardSport = action(m, "mShowAwardSport", QStringLiteral("查看本单项参赛分"));
    mDeleteAwardSport = action(m, "mDeleteAwardSport", QStringLiteral("清除本单项参赛分"));
    mBreaker2 = separator(m, "mBreaker2");
    mRankListFromResult =
        action(m, "mRankListFromResult", QStringLiteral("从该项即时成绩提取名次信息"));
    mRecordListFromResult =
        action(m, "mRecordListFromResult", QStringLiteral("从该项即时成绩提取破纪录信息"));
    // No field holds this separator, so ListSchdulesItemClick cannot switch it; the loop at the
    // end of this block hides it with the rest.
    m->addSeparator();
    mTeamScoreSport = action(m, "mTeamScoreSport", QStringLiteral("重新统计本单项团体总分"));
    mSchoolScore = action(m, "mSchoolScore", QStringLiteral("同步学校组团体总分"));
    // Must follow the last entry added to this menu, since it walks over the actions present at
    // that moment, separators included. Just the download entry stays visible; a document click
    // then sets the others by the row's kind and status. mTeamScoreSport and mSchoolScore are not
    // in that click's table, so it leaves them as they are.
    for (QAction *a : m->actions())
        a->setVisible(a == mResultDoc_Download);

    pmFunc_Schedule = menu(this, "pmFunc_Schedule");
    mScheduleDelete =
        action(pmFunc_Schedule, "mScheduleDelete", QStringLiteral("删除该项日程记录"));
    mSchduleModify = action(pmFunc_Schedule, "mSchduleModify", QStringLiteral("修改该项日程信息"));

    pmReport = menu(this, "pmReport");
    mScoreTableGeneral =
        action(pmReport, "mScoreTableGeneral", QStringLiteral("打印综合团体总分榜"));
    mScoreTableSport = action(pmReport, "mScoreTableSport", QStringLiteral("打印本单项团体总分榜"));
    mListAwardScore = action(pmReport, "mListAwardScore", QStringLiteral("打印加牌加分明细表"));
    mListContribution = action(pmReport, "mListContribution", QStringLiteral("打印贡献奖明细表"));
    mDocTotalDate =
        action(pmReport, "mDocTotalDate", QStringLiteral("打印单项或当日成绩文档统计表"));
    mDocDetailsDate =
        action(pmReport, "mDocDetailsDate", QStringLiteral("打印单项或当日成绩文档明细表"));
    mRankList = action(pmReport, "mRankList", QStringLiteral("打印本单项名次汇总表"));
    mRankListAll = action(pmReport, "mRankListAll", QStringLiteral("打印全部单项名次汇总表"));
    pmReport->addSeparator();
    mScoreDetailsSport =
        action(pmReport, "mScoreDetailsSport", QStringLiteral("打印本单项计牌计分明细"));
    mScoreDetailsDateSport =
        action(pmReport, "mScoreDetailsDateSport", QStringLiteral("打印本单项当日计牌计分明细"));
    mScoreDetailsDate =
        action(pmReport, "mScoreDetailsDate", QStringLiteral("打印当日所有计牌计分明细"));
    mScoreDetailsEvent =
        action(pmReport, "mScoreDetailsEvent", QStringLiteral("打印小项计牌计分明细"));
    // It has nothing to print: the entry stays hidden.
    mRecordDetailsSport =
        action(pmReport, "mRecordDetailsSport", QStringLiteral("打印单项破纪录汇总"));
    mRecordDetailsSport->setVisible(false);
    pmReport->addSeparator();
    mSumScoreCounty = action(pmReport, "mSumScoreCounty", QStringLiteral("统计本单项县区团体分"));
    mPrnScoreCounty = action(pmReport, "mPrnScoreCounty", QStringLiteral("打印本单项县区团体分"));
    mPrnGeneralScoreCounty =
        action(pmReport, "mPrnGeneralScoreCounty", QStringLiteral("打印县区综合团体分表"));
    for (QAction *a : {mSumScoreCounty, mPrnScoreCounty, mPrnGeneralScoreCounty})
        a->setVisible(false); // until a game that ranks its counties is loaded
    pmReport->addSeparator();
    mResultDocPDF = action(pmReport, "mResultDocPDF", QStringLiteral("导出本单项所有PDF成绩报表"));
    pmReport->addSeparator();
    mResultTotal_Sport =
        action(pmReport, "mResultTotal_Sport", QStringLiteral("打印本单项成绩处理统计表"));
    mResultTotal =
        action(pmReport, "mResultTotal", QStringLiteral("打印全部单项成绩处理汇总统计表"));
    mResultAthleteList_Sport =
        action(pmReport, "mResultAthleteList_Sport", QStringLiteral("打印本单项前8名运动员清单"));
    mResultAthleteList =
        action(pmReport, "mResultAthleteList", QStringLiteral("打印全部单项前8名运动员清单"));
}

// Gives a list three ways in with one rule: the item click handler runs before anything that acts
// on the row. It copies the row's ids into the Selected fields, and the button and menu handlers
// work from those. Passing the handlers as member pointers lets the same wiring serve any list of
// this type.
void TFrmResult::WireListMenu(TTwoLineList *list, QMenu *menu, void (TFrmResult::*itemClick)(),
                              void (TFrmResult::*buttonClick)()) {
    connect(list, &QListWidget::itemClicked, this, itemClick);
    // The lambda outlives this call, so it copies the list and the member pointers; capturing the
    // parameters by reference would leave it with dangling ones.
    connect(list, &TTwoLineList::buttonClicked, this, [=, this](TTwoLineListItem *item) {
        // The row must be current before the click handler runs, because ListSchdulesItemClick
        // asks the list for its selected row. setCurrentItem does not emit itemClicked, hence the
        // explicit call after it.
        list->setCurrentItem(item);
        (this->*itemClick)();
        (this->*buttonClick)();
    });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [=, this](const QPoint &at) {
        // itemAt gives null on the free space below the rows. No menu opens there, so its entries
        // cannot act on a document from an earlier click.
        if (QListWidgetItem *item = list->itemAt(at)) {
            list->setCurrentItem(item);
            (this->*itemClick)();
            // For a scrolling view the requested position is relative to the viewport, not to the
            // outer widget, so the viewport has to do the conversion. popup returns at once; the
            // chosen entry arrives later through its triggered signal.
            menu->popup(list->viewport()->mapToGlobal(at));
        }
    });
}

// Ties signals and events to the form's handlers. The lambdas drop arguments the handlers do not
// take, such as the checked flag of triggered. Where this is given as context object, Qt ends the
// connection when the form is destroyed.
void TFrmResult::ConnectResultDoc() {
    // activated is emitted when the user picks an entry, even the one already shown, and not when
    // code changes the index. Filling or resetting the box from code therefore does not run this
    // handler.
    connect(cmbGameSport, QOverload<int>::of(&QComboBox::activated), this,
            [this] { cmbGameSportClosePopup(); });
    bind::onEvent(cmbGameSport, QEvent::MouseButtonDblClick, [this] { cmbGameSportDblClick(); });
    bind::onEvent(Layout8, QEvent::MouseButtonDblClick, [this] { Layout8DblClick(); });
    connect(treeDocCatalog, &QTreeWidget::itemClicked, this, [this] { treeDocCatalogClick(); });
    // The catalogue does not go through WireListMenu, because its menu is also to open on the free
    // space below the nodes, where a list shows none.
    connect(treeDocCatalog, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { ShowCatalogMenu(at); });
    WireListMenu(ListSchdules, pmFunc_ResultDoc, &TFrmResult::ListSchdulesItemClick,
                 &TFrmResult::ListSchdulesButtonClick);
    // aboutToShow comes from popup, so this handler runs after the item click handler has already
    // set which entries are visible.
    connect(pmFunc_ResultDoc, &QMenu::aboutToShow, this, [this] { pmFunc_ResultDocPopup(); });
    connect(mResultDoc_Download, &QAction::triggered, this, [this] { mResultDoc_DownloadClick(); });
    connect(mResultDoc_Confirm, &QAction::triggered, this, [this] { mResultDoc_ConfirmClick(); });
    connect(mResultDoc_Cancel, &QAction::triggered, this, [this] { mResultDoc_CancelClick(); });
    connect(mRankList_Confirm, &QAction::triggered, this, [this] { mRankList_ConfirmClick(); });
    connect(mRankList_Cancel, &QAction::triggered, this, [this] { mRankList_CancelClick(); });
    connect(mScoreTableGeneral, &QAction::triggered, this, [this] { mScoreTableGeneralClick(); });
    connect(mScoreTableSport, &QAction::triggered, this, [this] { mScoreTableSportClick(); });
    connect(mScoreDetailsSport, &QAction::triggered, this, [this] { mScoreDetailsSportClick(); });
    connect(mScoreDetailsDateSport, &QAction::triggered, this,
            [this] { mScoreDetailsDateSportClick(); });
    connect(mScoreDetailsDate, &QAction::triggered, this, [this] { mScoreDetailsDateClick(); });
    connect(mScoreDetailsEvent, &QAction::triggered, this, [this] { mScoreDetailsEventClick(); });
    connect(mSumScoreCounty, &QAction::triggered, this, [this] { mSumScoreCountyClick(); });
    connect(mPrnScoreCounty, &QAction::triggered, this, [this] { mPrnScoreCountyClick(); });
    connect(mPrnGeneralScoreCounty, &QAction::triggered, this,
            [this] { mPrnGeneralScoreCountyClick(); });
    connect(mShowAwardSport, &QAction::triggered, this, [this] { mShowAwardSportClick(); });
    connect(mDeleteAwardSport, &QAction::triggered, this, [this] { mDeleteAwardSportClick(); });
    connect(mListAwardScore, &QAction::triggered, this, [this] { mListAwardScoreClick(); });
    connect(mListContribution, &QAction::triggered, this, [this] { mListContributionClick(); });
    connect(mDocTotalDate, &QAction::triggered, this, [this] { mDocTotalDateClick(); });
    connect(mDocDetailsDate, &QAction::triggered, this, [this] { mDocDetailsDateClick(); });
    connect(mResultTotal_Sport, &QAction::triggered, this, [this] { mResultTotal_SportClick(); });
    connect(mResultTotal, &QAction::triggered, this, [this] { mResultTotalClick(); });
    connect(mResultAthleteList_Sport, &QAction::triggered, this,
            [this] { mResultAthleteList_SportClick(); });
    connect(mResultAthleteList, &QAction::triggered, this, [this] { mResultAthleteListClick(); });
    connect(mRankList, &QAction::triggered, this, [this] { mRankListClick(); });
    connect(mRankListAll, &QAction::triggered, this, [this] { mRankListAllClick(); });
    connect(mTeamScoreSport, &QAction::triggered, this, [this] { mTeamScoreSportClick(); });
    connect(mSchoolScore, &QAction::triggered, this, [this] { mSchoolScoreClick(); });
    // toggled is also emitted when code changes the check mark with setChecked, not just on a
    // mouse click, so chkAutoSchoolScoreChange runs in both cases.
    connect(chkAutoSchoolScore, &QCheckBox::toggled, this, [this] { chkAutoSchoolScoreChange(); });
    connect(TimerSchoolScore, &QTimer::timeout, this, [this] { TimerSchoolScoreTimer(); });
    connect(mRankList_Temp, &QAction::triggered, this, [this] { mRankList_TempClick(); });
    connect(mRecordList_Temp, &QAction::triggered, this, [this] { mRecordList_TempClick(); });
    connect(mRankListFromResult, &QAction::triggered, this, [this] { mRankListFromResultClick(); });
    connect(mRecordListFromResult, &QAction::triggered, this,
            [this] { mRecordListFromResultClick(); });
    kit::onAction(btnAddSchedule, this, [this] { btnAddScheduleClick(); });
    kit::onAction(btnSaveSchedule, this, [this] { btnSaveScheduleClick(); });
    connect(btnDeleteSchdule, &QPushButton::clicked, this, [this] { btnDeleteSchduleClick(); });
    connect(btnChangeFunc, &QPushButton::clicked, this, [this] { btnChangeFuncClick(); });
    bind::onEvent(Panel1, QEvent::MouseButtonDblClick, [this] { Panel1DblClick(); });
    // The cast holds because this handler is registered for MouseMove alone, an event that arrives
    // as QMouseEvent. The position is relative to Panel1 and is rounded to whole pixels: 12.6
    // becomes 13. Panel1DblClick turns it into a screen position later.
    bind::onEvent(Panel1, QEvent::MouseMove, [this](QEvent *e) {
        const QPoint at = static_cast<QMouseEvent *>(e)->position().toPoint();
        LastMouseX = at.x();
        LastMouseY = at.y();
    });
    connect(mScheduleDelete, &QAction::triggered, this, [this] { mScheduleDeleteClick(); });
    connect(mSchduleModify, &QAction::triggered, this, [this] { mSchduleModifyClick(); });
    connect(mResultDocPDF, &QAction::triggered, this, [this] { mResultDocPDFClick(); });
    // The drop targets use assigned callbacks instead of signals, so a second assignment replaces
    // the first handler and does not add one. op is a non-const reference, which lets the handler
    // hand a drop action back to the drop target.
    dtResultDoc->OnDragOver = [this](const QStringList &f, Qt::DropAction &op) {
        dtResultDocDragOver(f, op);
    };
    dtResultDoc->OnDragDrop = [this](const QStringList &f) { dtResultDocDragDrop(f); };
    // The second box has its own pair of handlers because its files belong to the selected
    // schedule item. treeDocCatalogClick enables the box on a schedule leaf and disables it on
    // other nodes.
    dtResultDoc2->OnDragOver = [this](const QStringList &f, Qt::DropAction &op) {
        dtResultDoc2DragOver(f, op);
    };
    dtResultDoc2->OnDragDrop = [this](const QStringList &f) { dtResultDoc2DragDrop(f); };
}
