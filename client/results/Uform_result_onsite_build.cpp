// The on-site tab's panels: the left column with the sport chooser, the schedule tree, the QR
// code and the schedule workbook drop; on the right the schedule editor, the function panel with
// its button panels, the grid and the LED panel; and the tree's menu.
#include "Uform_result.h"

#include "Datamodule.h"
#include "DropTarget.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "Frame_ledpanel.h"
#include "Frame_stringgrid.h"
#include "NullableDateEdit.h"
#include "ResultFormKit.h"
#include "ResultRules.h"
#include "ScheduleTreeView.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using resultkit::addLabelled;
using resultkit::panel;

namespace {

struct MenuItem {
    QAction *TFrmResult::*member;
    const char *name;
    const char16_t *text;
};

// clang-format off
const MenuItem kMenuItems[] = {
    {&TFrmResult::mArrangeAuto,               "mArrangeAuto",               u"自动分组编排"},
    {&TFrmResult::mLaneExchange,              "mLaneExchange",              u"道次调整（交换）"},
    {&TFrmResult::mPublishStartList,          "mPublishStartList",          u"发布该项编排信息"},
    {&TFrmResult::mUnPublishStartList,        "mUnPublishStartList",        u"取消已发布的编排信息"},
    {&TFrmResult::mSaveCheckList,             "mSaveCheckList",             u"提交检录结果"},
    {&TFrmResult::mConfirmResultRound,        "mConfirmResultRound",        u"小项轮次成绩统计"},
    {&TFrmResult::mPublishResultHeat,         "mPublishResultHeat",         u"发布该项小组成绩"},
    {&TFrmResult::mUnPublishResultHeat,       "mUnPublishResultHeat",       u"取消已发布的小组成绩"},
    {&TFrmResult::mPublishResult,             "mPublishResult",             u"发布该项本轮成绩"},
    {&TFrmResult::mUnPublishResult,           "mUnPublishResult",           u"取消已发布的轮次成绩"},
    {&TFrmResult::mResultListAllround,        "mResultListAllround",        u"查看全能成绩明细"},
    {&TFrmResult::mPrintStartList,            "mPrintStartList",            u"打印本项秩序单"},
    {&TFrmResult::mPrintStartListHeat,        "mPrintStartListHeat",        u"打印本组秩序单"},
    {&TFrmResult::mPrintCheckList,            "mPrintCheckList",            u"打印本组检录结果"},
    {&TFrmResult::mPrintResultListHeat,       "mPrintResultListHeat",       u"打印本组成绩单"},
    {&TFrmResult::mPrintResultList,           "mPrintResultList",           u"打印本轮成绩公告"},
    {&TFrmResult::mPrintResultAllround,       "mPrintResultAllround",       u"打印全能成绩公告"},
    {&TFrmResult::mPrintRankList,             "mPrintRankList",             u"打印本项名次公告"},
    {&TFrmResult::mPublishReportStartlist,    "mPublishReportStartlist",    u"发布秩序单报表"},
    {&TFrmResult::mUnPublishReportStartlist,  "mUnPublishReportStartlist",  u"取消已发布的秩序单报表"},
    {&TFrmResult::mPublishReportResultlist,   "mPublishReportResultlist",   u"发布成绩公告报表"},
    {&TFrmResult::mUnPublishReportResultlist, "mUnPublishReportResultlist", u"取消已发布的成绩公告"},
    {&TFrmResult::mPublishReportResultlistA,  "mPublishReportResultlistA",  u"发布全能成绩公告报表"},
    {&TFrmResult::mUnPublishReportResultlistA, "mUnPublishReportResultlistA", u"取消已发布的全能成绩公告"},
    {&TFrmResult::mPublishReportRanklist,     "mPublishReportRanklist",     u"发布名次公告报表"},
    {&TFrmResult::mUnPublishReportRanklist,   "mUnPublishReportRanklist",   u"取消已发布的名次公告"},
    {&TFrmResult::mViewPublishedReport,       "mViewPublishedReport",       u"查看已发布报表"},
    {&TFrmResult::mPublishEventRank,          "mPublishEventRank",          u"发布本项名次信息"},
    {&TFrmResult::mUnPublishEventRank,        "mUnPublishEventRank",        u"取消已发布的名次信息"},
};

// A panel of the function panel with its one button.
struct ButtonPanel {
    QWidget *TFrmResult::*panel;
    const char *panelName;
    QPushButton *TFrmResult::*button;
    const char *buttonName;
    const char16_t *caption;
};

const ButtonPanel kButtonPanels[] = {
    {&TFrmResult::plSavePlanList,       "plSavePlanList",       &TFrmResult::btnSavePlanList,       "btnSavePlanList",       u"保存编排录取计划"},
    {&TFrmResult::plbtnStartList,       "plbtnStartList",       &TFrmResult::btnSaveStartList,      "btnSaveStartList",      u"保存编排调整"},
    {&TFrmResult::plCheckAll,           "plCheckAll",           &TFrmResult::btnCheckAll,           "btnCheckAll",           u"全部标记已检录"},
    {&TFrmResult::plBtnCheckList,       "plBtnCheckList",       &TFrmResult::btnSaveCheckList,      "btnSaveCheckList",      u"保存检录结果"},
    {&TFrmResult::plBtnLapResultNew,    "plBtnLapResultNew",    &TFrmResult::btnNextLapNo,          "btnNextLapNo",          u"读取下一分段"},
    {&TFrmResult::plBtnLapResult,       "plBtnLapResult",       &TFrmResult::btnSaveLapResult,      "btnSaveLapResult",      u"保存分段成绩"},
    {&TFrmResult::plBtnHeatResult,      "plBtnHeatResult",      &TFrmResult::btnSaveResultHeat,     "btnSaveResultHeat",     u"保存小组成绩"},
    {&TFrmResult::plSaveResultHeight,   "plSaveResultHeight",   &TFrmResult::btnSaveResultHeight,   "btnSaveResultHeight",   u"保存高度成绩"},
    {&TFrmResult::plSaveResultDistance, "plSaveResultDistance", &TFrmResult::btnSaveResultDistance, "btnSaveResultDistance", u"保存远度成绩"},
};
// clang-format on

} // namespace

void TFrmResult::BuildOnSiteTab() {
    tabResultVRS = panel(nullptr, "tabResultVRS");
    TabControl1->addTab(tabResultVRS, QStringLiteral("现场成绩"));
    auto *right = new QVBoxLayout;
    right->addWidget(BuildScheduleEditor());
    right->addWidget(BuildFunctionPanel());
    ResultGrid_VRS = new TfrmStringGrid(tabResultVRS);
    ResultGrid_VRS->setObjectName(QStringLiteral("ResultGrid_VRS"));
    right->addWidget(ResultGrid_VRS, 1);
    BuildLedPanel();
    right->addWidget(plLED);
    auto *page = new QHBoxLayout(tabResultVRS);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(BuildOnSiteLeft());
    page->addLayout(right, 1);
    BuildOnSiteMenu();
}

QWidget *TFrmResult::BuildOnSiteLeft() {
    plResultVRS_Left = panel(tabResultVRS, "plResultVRS_Left");
    plResultVRS_Left->setFixedWidth(330);
    Panel13 = panel(plResultVRS_Left, "Panel13");
    cmbGameSport_VRS = resultkit::captionedCombo(Panel13, "lbGameSport_VRS",
                                                 QStringLiteral("竞赛大项"), "cmbGameSport_VRS");

    lbGameName_VRS = resultkit::gameHeading(plResultVRS_Left, "lbGameName_VRS");
    lbGameName_VRS->setToolTip(QStringLiteral("打开赛事编排信息网页"));

    treeSchedlues = new ScheduleTreeView(plResultVRS_Left);
    treeSchedlues->setObjectName(QStringLiteral("treeSchedlues"));
    treeSchedlues->setAccessibleName(QStringLiteral("竞赛日程"));
    treeSchedlues->setContextMenuPolicy(Qt::CustomContextMenu);

    imgQRCode = kit::label(plResultVRS_Left, "imgQRCode");
    imgQRCode->setFixedSize(120, 120);
    imgQRCode->setScaledContents(true);
    imgQRCode->setToolTip(QStringLiteral("赛事编排信息网页二维码"));
    dtScheduleList =
        new TDropTarget(QStringLiteral("拖入日程Excel文件，自动导入"), plResultVRS_Left);
    dtScheduleList->setObjectName(QStringLiteral("dtScheduleList"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(imgQRCode);
    bottom->addWidget(dtScheduleList, 1);

    auto *column = new QVBoxLayout(plResultVRS_Left);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Panel13);
    column->addWidget(lbGameName_VRS);
    column->addWidget(treeSchedlues, 1);
    column->addLayout(bottom);
    return plResultVRS_Left;
}

QWidget *TFrmResult::BuildScheduleEditor() {
    auto *editor = panel(tabResultVRS, "plScheduleEditor");
    plResultVRS_ArrangeInfo = panel(editor, "plResultVRS_ArrangeInfo");
    QWidget *p = plResultVRS_ArrangeInfo;
    edtScheduleGender_VRS =
        kit::combo(p, "edtScheduleGender_VRS",
                   {QStringLiteral("男子"), QStringLiteral("女子"), QStringLiteral("混合")}, true);
    edtScheduleGroup_VRS = kit::combo(p, "edtScheduleGroup_VRS", {}, true);
    edtScheduleEvent_VRS = kit::combo(p, "edtScheduleEvent_VRS", {}, true);
    edtScheduleRound_VRS = kit::combo(p, "edtScheduleRound_VRS", results::RoundNames(), true);
    edtScheduleDate_VRS = new TNullableDateEdit(p);
    edtScheduleDate_VRS->setObjectName(QStringLiteral("edtScheduleDate_VRS"));
    edtScheduleTime_VRS = kit::edit(p, "edtScheduleTime_VRS", QStringLiteral("09:00"));
    edtScheduleMatch_VRS = kit::edit(p, "edtScheduleMatch_VRS");
    edtScheduleVenue_VRS = kit::edit(p, "edtScheduleVenue_VRS");
    auto *grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    addLabelled(grid, 0, 0, QStringLiteral("性别"), edtScheduleGender_VRS);
    addLabelled(grid, 0, 1, QStringLiteral("年龄组别"), edtScheduleGroup_VRS);
    addLabelled(grid, 0, 2, QStringLiteral("比赛小项"), edtScheduleEvent_VRS);
    addLabelled(grid, 0, 3, QStringLiteral("赛程"), edtScheduleRound_VRS);
    addLabelled(grid, 2, 0, QStringLiteral("比赛日期"), edtScheduleDate_VRS);
    addLabelled(grid, 2, 1, QStringLiteral("开始时间"), edtScheduleTime_VRS);
    addLabelled(grid, 2, 2, QStringLiteral("赛程级别、场次或全能名称"), edtScheduleMatch_VRS);
    addLabelled(grid, 2, 3, QStringLiteral("比赛场馆"), edtScheduleVenue_VRS);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);

    const TImageList &icons = m_dm.ImageList1;
    btnAddSchedule_VRS =
        kit::button(editor, "btnAddSchedule_VRS", QStringLiteral("添加新的日程项"));
    btnAddSchedule_VRS->setIcon(icons.Icon(QStringLiteral("add")));
    btnSaveSchedule_VRS =
        kit::button(editor, "btnSaveSchedule_VRS", QStringLiteral("保存日程信息"));
    btnSaveSchedule_VRS->setIcon(icons.Icon(QStringLiteral("save")));
    btnDeleteSchdule_VRS =
        kit::button(editor, "btnDeleteSchdule_VRS", QStringLiteral("删除该日程项"));
    btnDeleteSchdule_VRS->setIcon(icons.Icon(QStringLiteral("delete")));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnAddSchedule_VRS);
    buttons->addWidget(btnSaveSchedule_VRS);
    buttons->addWidget(btnDeleteSchdule_VRS);
    auto *row = new QHBoxLayout(editor);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(plResultVRS_ArrangeInfo, 1);
    row->addLayout(buttons);
    return editor;
}

QWidget *TFrmResult::BuildFunctionPanel() {
    plResultFuntion = panel(tabResultVRS, "plResultFuntion");
    plResultFuntion->setMinimumHeight(40);
    plResultFuntion->setToolTip(QStringLiteral("双击空白区域放弃未保存的修改"));
    auto *row = new QHBoxLayout(plResultFuntion);
    row->setContentsMargins(0, 2, 0, 2);
    for (const ButtonPanel &b : kButtonPanels) {
        QWidget *p = panel(plResultFuntion, b.panelName);
        QPushButton *button = kit::button(p, b.buttonName, QString::fromUtf16(b.caption));
        auto *inner = new QHBoxLayout(p);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(button);
        this->*b.panel = p;
        this->*b.button = button;
        row->addWidget(p);
    }
    plResultWind = panel(plResultFuntion, "plResultWind");
    edtResultWind = kit::edit(plResultWind, "edtResultWind");
    edtResultWind->setFixedWidth(70);
    btnSaveResultWind =
        kit::button(plResultWind, "btnSaveResultWind", QStringLiteral("保存本组风速"));
    auto *wind = new QHBoxLayout(plResultWind);
    wind->setContentsMargins(0, 0, 0, 0);
    auto *windLabel = new QLabel(QStringLiteral("本组风速"), plResultWind);
    kit::setLabelFor(windLabel, edtResultWind);
    wind->addWidget(windLabel);
    wind->addWidget(edtResultWind);
    wind->addWidget(btnSaveResultWind);
    row->addWidget(plResultWind);

    plResultHeight = panel(plResultFuntion, "plResultHeight");
    edtNewHeight = kit::edit(plResultHeight, "edtNewHeight", QStringLiteral("新高度"));
    edtNewHeight->setAccessibleName(QStringLiteral("新高度"));
    edtNewHeight->setFixedWidth(70);
    btnHeightNew = kit::button(plResultHeight, "btnHeightNew", QStringLiteral("添加新高度轮次"));
    btnLastHeightNo =
        kit::button(plResultHeight, "btnLastHeightNo", QStringLiteral("上一高度轮次"));
    btnNextHeightNo =
        kit::button(plResultHeight, "btnNextHeightNo", QStringLiteral("下一高度轮次"));
    auto *height = new QHBoxLayout(plResultHeight);
    height->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w :
         {static_cast<QWidget *>(edtNewHeight), static_cast<QWidget *>(btnHeightNew),
          static_cast<QWidget *>(btnLastHeightNo), static_cast<QWidget *>(btnNextHeightNo)})
        height->addWidget(w);
    row->addWidget(plResultHeight);

    plResultDistance = panel(plResultFuntion, "plResultDistance");
    btnSumDistance =
        kit::button(plResultDistance, "btnSumDistance", QStringLiteral("当前轮次统计"));
    btnDistanceNext =
        kit::button(plResultDistance, "btnDistanceNext", QStringLiteral("进入下一轮次"));
    auto *distance = new QHBoxLayout(plResultDistance);
    distance->setContentsMargins(0, 0, 0, 0);
    distance->addWidget(btnSumDistance);
    distance->addWidget(btnDistanceNext);
    row->addWidget(plResultDistance);
    row->addStretch(1);
    // Every panel here belongs to a kind of node and shows only while one is chosen.
    for (QWidget *p : plResultFuntion->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        p->hide();
    return plResultFuntion;
}

void TFrmResult::BuildOnSiteMenu() {
    pmVRS = new QMenu(treeSchedlues);
    pmVRS->setObjectName(QStringLiteral("pmVRS"));
    for (const MenuItem &item : kMenuItems) {
        QAction *action = pmVRS->addAction(QString::fromUtf16(item.text));
        action->setObjectName(QLatin1StringView(item.name));
        this->*item.member = action;
    }
}

void TFrmResult::ConnectOnSite() {
    views::onUserPick(cmbEntryGame, this, [this](int) { cmbEntryGameClosePopup(); });
    bind::onDoubleClick(cmbEntryGame, [this] { cmbEntryGameDblClick(); });
    bind::onDoubleClick(ImageSport, [this] { ImageSportDblClick(); });
    views::onUserPick(cmbGameSport_VRS, this, [this](int) { cmbGameSport_VRSChange(); });
    connect(treeSchedlues, &QAbstractItemView::clicked, this, [this] { treeSchedluesClick(); });
    connect(treeSchedlues, &QAbstractItemView::doubleClicked, this,
            [this] { treeSchedluesDblClick(); });
    connect(treeSchedlues, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { ShowNodeMenu(at); });
    views::onUserClick(btnAddSchedule_VRS, this, [this] { btnAddSchedule_VRSClick(); });
    views::onUserClick(btnSaveSchedule_VRS, this, [this] { btnSaveSchedule_VRSClick(); });
    views::onUserClick(btnDeleteSchdule_VRS, this, [this] { btnDeleteSchdule_VRSClick(); });
    dtScheduleList->OnDragOver = [this](const QStringList &files, Qt::DropAction &operation) {
        dtScheduleListDragOver(files, operation);
    };
    dtScheduleList->OnDragDrop = [this](const QStringList &files) {
        dtScheduleListDragDrop(files);
    };
    connect(ResultGrid_VRS, &TfrmStringGrid::EditingDone, this,
            &TFrmResult::ResultGrid_VRSmyStringGridEditingDone);
    bind::onDoubleClick(plResultFuntion, [this] { plResultFuntionDblClick(); });

    const std::pair<QAction *, void (TFrmResult::*)()> handlers[] = {
        {mPublishReportStartlist, &TFrmResult::mPublishReportStartlistClick},
        {mUnPublishReportStartlist, &TFrmResult::mUnPublishReportStartlistClick},
        {mPublishReportResultlist, &TFrmResult::mPublishReportResultlistClick},
        {mUnPublishReportResultlist, &TFrmResult::mUnPublishReportResultlistClick},
        {mPublishReportResultlistA, &TFrmResult::mPublishReportResultlistAClick},
        {mUnPublishReportResultlistA, &TFrmResult::mUnPublishReportResultlistAClick},
        {mPublishReportRanklist, &TFrmResult::mPublishReportRanklistClick},
        {mUnPublishReportRanklist, &TFrmResult::mUnPublishReportRanklistClick},
        {mViewPublishedReport, &TFrmResult::mViewPublishedReportClick},
        {mPrintRankList, &TFrmResult::mPrintRankListClick},
        {mPublishEventRank, &TFrmResult::mPublishEventRankClick},
        {mUnPublishEventRank, &TFrmResult::mUnPublishEventRankClick},
    };
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);

    for (QLabel *link : {lbGameName_VRS, imgQRCode}) {
        bind::onEnter(link, [link] { link->setCursor(Qt::PointingHandCursor); });
        bind::onLeave(link, [link] { link->setCursor(Qt::ArrowCursor); });
    }
    bind::onClick(lbGameName_VRS, [this] { lbGameName_VRSClick(); });
    bind::onClick(imgQRCode, [this] { imgQRCodeClick(); });
}
