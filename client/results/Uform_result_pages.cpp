// The top bar's game chooser and the tabs of the pages other than the on-site one: the controls
// that the form's shell and game chooser reach; each page builds its content on them.
#include "Uform_result.h"

#include "DropTarget.h"
#include "EventBinding.h"
#include "FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QWidget *panel(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1StringView(name));
    return w;
}

QWidget *tab(QTabWidget *tabs, const char *name, const QString &caption) {
    QWidget *w = panel(nullptr, name);
    tabs->addTab(w, caption);
    return w;
}

QListWidget *list(QWidget *parent, const char *name, const QString &caption) {
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1StringView(name));
    l->setAccessibleName(caption);
    l->viewport()->setMouseTracking(true);
    return l;
}

// The list's last mouse position, in its own coordinates, for its action menu.
void trackMouse(QListWidget *list, int &x, int &y) {
    bind::onEvent(list->viewport(), QEvent::MouseMove, [&x, &y](QEvent *e) {
        const QPoint at = static_cast<QMouseEvent *>(e)->position().toPoint();
        x = at.x();
        y = at.y();
    });
}

QMenu *menu(QWidget *parent, const char *name) {
    auto *m = new QMenu(parent);
    m->setObjectName(QLatin1StringView(name));
    return m;
}

// Until its page is built, a tab shows the placeholder text in place of its controls.
void showAsBuilding(QWidget *tab, QWidget *content) {
    auto *page = new QVBoxLayout(tab);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(content, 1);
    QLabel *building =
        kit::label(tab, "lbPageBuilding", QStringLiteral("该功能正在努力开发中，敬请期待！"));
    building->setAlignment(Qt::AlignCenter);
    building->setStyleSheet(QStringLiteral("color: darkgreen; font-size: 16pt;"));
    page->addWidget(building, 1);
    content->hide();
}

} // namespace

void TFrmResult::BuildTopBar() {
    plQueryGame = panel(TopToolBar, "plQueryGame");
    QLabel *caption = kit::label(plQueryGame, "lbQueryGame", QStringLiteral("选择赛事"));
    cmbEntryGame = kit::combo(plQueryGame, "cmbEntryGame");
    cmbEntryGame->setMinimumWidth(280);
    cmbEntryGame->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kit::setLabelFor(caption, cmbEntryGame);
    ImageSport = kit::label(plQueryGame, "ImageSport");
    ImageSport->setFixedSize(32, 32);
    ImageSport->setToolTip(QStringLiteral("双击打开赛事规程"));
    auto *row = new QHBoxLayout(plQueryGame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(cmbEntryGame);
    row->addWidget(ImageSport);
    static_cast<QBoxLayout *>(TopToolBar->layout())->insertWidget(0, plQueryGame);
}

void TFrmResult::BuildResultDocTab() {
    tabResultDoc = tab(TabControl1, "tabResultDoc", QStringLiteral("成绩文档"));
    sbResultInfo = new QScrollArea(tabResultDoc);
    sbResultInfo->setObjectName(QStringLiteral("sbResultInfo"));
    plResultInfo = panel(nullptr, "plResultInfo");
    sbResultInfo->setWidget(plResultInfo);
    showAsBuilding(tabResultDoc, sbResultInfo);

    plDocFunc = panel(plResultInfo, "plDocFunc");
    QLabel *sportCaption = kit::label(plDocFunc, "lbGameSport", QStringLiteral("选择大项"));
    cmbGameSport = kit::combo(plDocFunc, "cmbGameSport");
    kit::setLabelFor(sportCaption, cmbGameSport);
    chkAutoSchoolScore =
        kit::checkBox(plDocFunc, "chkAutoSchoolScore", QStringLiteral("自动同步学校组总分"));
    auto *func = new QHBoxLayout(plDocFunc);
    func->addWidget(sportCaption);
    func->addWidget(cmbGameSport, 1);
    func->addWidget(chkAutoSchoolScore);

    plResultArrange_Func = panel(plResultInfo, "plResultArrange_Func");
    btnAddSchedule = kit::button(plResultArrange_Func, "btnAddSchedule", QStringLiteral("添加"));
    btnSaveSchedule = kit::button(plResultArrange_Func, "btnSaveSchedule", QStringLiteral("保存"));
    auto *arrange = new QHBoxLayout(plResultArrange_Func);
    arrange->addWidget(btnAddSchedule);
    arrange->addWidget(btnSaveSchedule);
    arrange->addStretch(1);
    plResultDoc_ArrangeInfo = panel(plResultInfo, "plResultDoc_ArrangeInfo");

    plResultDoc_Right = panel(plResultInfo, "plResultDoc_Right");
    plDocs = panel(plResultDoc_Right, "plDocs");
    ListSchdules = list(plDocs, "ListSchdules", QStringLiteral("日程项"));
    (new QVBoxLayout(plDocs))->addWidget(ListSchdules);
    plListResults = panel(plResultDoc_Right, "plListResults");
    ListResults = list(plListResults, "ListResults", QStringLiteral("成绩文档"));
    (new QVBoxLayout(plListResults))->addWidget(ListResults);
    plRankImport = panel(plResultDoc_Right, "plRankImport");
    plRankImport->hide();
    auto *lists = new QHBoxLayout(plResultDoc_Right);
    lists->addWidget(plDocs, 1);
    lists->addWidget(plListResults, 2);
    lists->addWidget(plRankImport, 2);

    dtResultDoc = new TDropTarget(QString(), plResultInfo);
    dtResultDoc->setObjectName(QStringLiteral("dtResultDoc"));
    lbTarget1_Title = kit::label(dtResultDoc, "lbTarget1_Title");
    (new QVBoxLayout(dtResultDoc))->addWidget(lbTarget1_Title, 0, Qt::AlignCenter);
    dtResultDoc2 = new TDropTarget(QString(), plResultInfo);
    dtResultDoc2->setObjectName(QStringLiteral("dtResultDoc2"));
    lbTarget2_Title = kit::label(dtResultDoc2, "lbTarget2_Title");
    lbTarget2_Title->setWordWrap(true);
    (new QVBoxLayout(dtResultDoc2))->addWidget(lbTarget2_Title, 0, Qt::AlignCenter);
    auto *targets = new QHBoxLayout;
    targets->addWidget(dtResultDoc, 1);
    targets->addWidget(dtResultDoc2, 2);

    auto *content = new QVBoxLayout(plResultInfo);
    content->addWidget(plDocFunc);
    content->addWidget(plResultArrange_Func);
    content->addWidget(plResultDoc_ArrangeInfo);
    content->addWidget(plResultDoc_Right, 1);
    content->addLayout(targets);

    TimerSchoolScore = new QTimer(this);
    TimerSchoolScore->setObjectName(QStringLiteral("TimerSchoolScore"));
    TimerSchoolScore->setInterval(300000);
    pmFunc_ResultDoc = menu(this, "pmFunc_ResultDoc");
    mTeamScoreSport = pmFunc_ResultDoc->addAction(QStringLiteral("重新统计本单项团体总分"));
    mTeamScoreSport->setObjectName(QStringLiteral("mTeamScoreSport"));
    mSchoolScore = pmFunc_ResultDoc->addAction(QStringLiteral("同步学校组团体总分"));
    mSchoolScore->setObjectName(QStringLiteral("mSchoolScore"));
    bind::onEvent(sbResultInfo, QEvent::Resize, [this] { sbResultInfoResize(); });
    trackMouse(ListSchdules, LastMouseX, LastMouseY);
}

void TFrmResult::BuildNoticeTab() {
    tabNotice = tab(TabControl1, "tabNotice", QStringLiteral("通知"));
    QWidget *content = panel(tabNotice, "plNoticePage");
    plFunc_Notice = panel(content, "plFunc_Notice");
    btnOpen_Notice =
        kit::button(plFunc_Notice, "btnOpen_Notice", QStringLiteral("查找通知文件并上传"));
    auto *func = new QHBoxLayout(plFunc_Notice);
    func->addWidget(btnOpen_Notice);
    func->addStretch(1);
    plNoticeList = panel(content, "plNoticeList");
    ListNotices = list(plNoticeList, "ListNotices", QStringLiteral("通知"));
    (new QVBoxLayout(plNoticeList))->addWidget(ListNotices);
    auto *page = new QVBoxLayout(content);
    page->addWidget(plFunc_Notice);
    page->addWidget(plNoticeList, 1);
    showAsBuilding(tabNotice, content);
    pmFunc_Notice = menu(this, "pmFunc_Notice");
    trackMouse(ListNotices, LastMouseX, LastMouseY);
}

void TFrmResult::BuildCoachPlanTab() {
    tabCoachPlan = tab(TabControl1, "tabCoachPlan", QStringLiteral("训练计划"));
    QWidget *content = panel(tabCoachPlan, "plCoachPlanPage");
    plFunc_Plan = panel(content, "plFunc_Plan");
    btnOpen_CoachPlan =
        kit::button(plFunc_Plan, "btnOpen_CoachPlan", QStringLiteral("查找计划或总结文件并上传"));
    rdOrderCoach = new QRadioButton(QStringLiteral("按教练姓名汇总排序"), plFunc_Plan);
    rdOrderCoach->setObjectName(QStringLiteral("rdOrderCoach"));
    raOrderYearMonth = new QRadioButton(QStringLiteral("按年度月份汇总排序"), plFunc_Plan);
    raOrderYearMonth->setObjectName(QStringLiteral("raOrderYearMonth"));
    auto *func = new QHBoxLayout(plFunc_Plan);
    func->addWidget(btnOpen_CoachPlan);
    func->addWidget(rdOrderCoach);
    func->addWidget(raOrderYearMonth);
    func->addStretch(1);
    plCoachPlan = panel(content, "plCoachPlan");
    plPlanList = panel(plCoachPlan, "plPlanList");
    ListCoachPlans = list(plPlanList, "ListCoachPlans", QStringLiteral("训练计划"));
    (new QVBoxLayout(plPlanList))->addWidget(ListCoachPlans);
    (new QVBoxLayout(plCoachPlan))->addWidget(plPlanList);
    auto *page = new QVBoxLayout(content);
    page->addWidget(plFunc_Plan);
    page->addWidget(plCoachPlan, 1);
    showAsBuilding(tabCoachPlan, content);
    pmFunc_CoachPlan = menu(this, "pmFunc_CoachPlan");
    trackMouse(ListCoachPlans, LastMouseX, LastMouseY);
}

void TFrmResult::BuildCommonDocTab() {
    tabCommonDoc = tab(TabControl1, "tabCommonDoc", QStringLiteral("公用文档"));
    showAsBuilding(tabCommonDoc, panel(tabCommonDoc, "plCommonDocPage"));
}
