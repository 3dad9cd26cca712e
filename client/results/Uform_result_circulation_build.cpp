// The notice and coach-plan tabs: their upload panels and drop boxes, the lists and menus, the
// coach tree with its options, the plan-kind box and the three review-remark areas, and the
// wiring of their handlers.
#include "Uform_result.h"

#include "CirculationRules.h"
#include "DropTarget.h"
#include "FormKit.h"
#include "ResultFormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace resultkit;

// The page is created without a parent, and addTab hands it to the tab control, so from then on it
// is deleted along with it. ConnectNotices is called last, once all the widgets, the menu and its
// two actions have been created; a widget added to this tab should be created above that call.
void TFrmResult::BuildNoticeTab() {
    tabNotice = panel(nullptr, "tabNotice");
    TabControl1->addTab(tabNotice, QStringLiteral("通知及文档模版"));
    plFunc_Notice = panel(tabNotice, "plFunc_Notice");
    btnOpen_Notice =
        kit::button(plFunc_Notice, "btnOpen_Notice", QStringLiteral("查找通知文件并上传"));
    DropTarget1 = new TDropTarget(
        QStringLiteral("按下鼠标左键，将要上传的通知文件拖曳到此框内，松开鼠标后自动上传"),
        plFunc_Notice);
    DropTarget1->setObjectName(QStringLiteral("DropTarget1"));
    // Constructing a layout on a widget also installs it there. The drop box is the one item with
    // a stretch factor, so it takes the spare width while the button keeps its own.
    auto *func = new QHBoxLayout(plFunc_Notice);
    func->addWidget(btnOpen_Notice);
    func->addWidget(DropTarget1, 1);
    plNoticeList = panel(tabNotice, "plNoticeList");
    chkAllNotices = kit::checkBox(plNoticeList, "chkAllNotices",
                                  QStringLiteral("显示所有已阅读和未阅读的通知"));
    lbNoticeCounts = kit::label(plNoticeList, "lbNoticeCounts");
    ListNotices = twoLineList(plNoticeList, "ListNotices", QStringLiteral("通知及文档"));
    // This layout has no widget of its own; adding it to the list layout below gives it an owner
    // and places its two widgets in plNoticeList.
    auto *head = new QHBoxLayout;
    head->addWidget(lbNoticeCounts, 1);
    head->addWidget(chkAllNotices);
    auto *list = new QVBoxLayout(plNoticeList);
    list->addLayout(head);
    list->addWidget(ListNotices, 1);
    auto *page = new QVBoxLayout(tabNotice);
    page->addWidget(plFunc_Notice);
    page->addWidget(plNoticeList, 1);
    pmFunc_Notice = menu(this, "pmFunc_Notice");
    mNotice_Download = action(pmFunc_Notice, "mNotice_Download", QStringLiteral("下载该通知文档"));
    mNotice_Delete = action(pmFunc_Notice, "mNotice_Delete", QStringLiteral("删除该通知文档"));
    // ListCoachPlans is later given the same two members, so both lists share one stored mouse
    // position and do not keep one each.
    trackMouse(ListNotices, LastMouseX, LastMouseY);
    ConnectNotices();
}

// Builds the page from top to bottom: the upload strip, then a body with the coach tree at the
// left and the plan list above the remark areas at the right. The handlers are connected at the
// very end, after BuildRemarkPanels has filled the remark members.
void TFrmResult::BuildCoachPlanTab() {
    tabCoachPlan = panel(nullptr, "tabCoachPlan");
    TabControl1->addTab(tabCoachPlan, QStringLiteral("训练计划"));
    plFunc_Plan = panel(tabCoachPlan, "plFunc_Plan");
    btnOpen_CoachPlan =
        kit::button(plFunc_Plan, "btnOpen_CoachPlan", QStringLiteral("查找计划或总结文件并上传"));
    dtPlans = new TDropTarget(QStringLiteral("按下鼠标左键，将要上传的计划或总结文件拖曳到此框内，"
                                             "松开鼠标后自动上传"),
                              plFunc_Plan);
    dtPlans->setObjectName(QStringLiteral("dtPlans"));
    plPlanFileAttach = panel(plFunc_Plan, "plPlanFileAttach");
    chkFormatFileName = kit::checkBox(plPlanFileAttach, "chkFormatFileName",
                                      QStringLiteral("文件名自动添加下列信息："));
    lbCoachSport = kit::label(plPlanFileAttach, "lbCoachSport", QStringLiteral("教练项目-"));
    cmbPlanType =
        kit::combo(plPlanFileAttach, "cmbPlanType", results::circulation::planKindNames());
    cmbPlanType->setAccessibleName(QStringLiteral("计划或总结类别"));
    // No kind is selected at the start, so currentIndex() is -1 until the user picks one, and code
    // that reads the box must allow for that.
    cmbPlanType->setCurrentIndex(-1);
    lbCoachName = kit::label(plPlanFileAttach, "lbCoachName", QStringLiteral("-教练姓名-"));
    auto *attach = new QHBoxLayout(plPlanFileAttach);
    attach->setContentsMargins(0, 0, 0, 0);
    // The casts give the braced list a single element type; without them the three different
    // widget classes could not be deduced into one range. The order matters to the reader as well:
    // sport, kind and coach name follow the personal naming rule shown in Text2.
    for (QWidget *w :
         {static_cast<QWidget *>(chkFormatFileName), static_cast<QWidget *>(lbCoachSport),
          static_cast<QWidget *>(cmbPlanType), static_cast<QWidget *>(lbCoachName)})
        attach->addWidget(w);
    attach->addStretch(1);
    QLabel *text1 =
        kit::label(plFunc_Plan, "Text1",
                   QStringLiteral("项目中心计划或总结命名规则：项目(中心/组)名称-计划或总结"
                                  "类别标识-年份或日期（支持Word及PDF格式）"));
    QLabel *text2 =
        kit::label(plFunc_Plan, "Text2",
                   QStringLiteral("教练个人计划或总结命名规则：项目(中心/组)名称-计划或总结"
                                  "类别标识-教练姓名-年份或日期（支持Word及PDF格式）"));
    auto *rules = new QVBoxLayout;
    rules->addWidget(text1);
    rules->addWidget(text2);
    rules->addWidget(plPlanFileAttach);
    auto *func = new QHBoxLayout(plFunc_Plan);
    func->addWidget(btnOpen_CoachPlan);
    func->addWidget(dtPlans, 1);
    // The factors 0, 1 and 2 leave the button at its preferred width and split the rest one to
    // two: of 300 spare pixels, about 100 go to the drop box and 200 to the naming rules.
    func->addLayout(rules, 2);

    QWidget *left = panel(tabCoachPlan, "plCoachTree");
    left->setFixedWidth(330);
    // The two radio buttons exclude each other because they share the parent widget; giving one of
    // them another parent would let both be checked at once. Neither is checked here.
    rdOrderCoach = new QRadioButton(QStringLiteral("按教练姓名汇总排序"), left);
    rdOrderCoach->setObjectName(QStringLiteral("rdOrderCoach"));
    raOrderYearMonth = new QRadioButton(QStringLiteral("按年度月份汇总排序"), left);
    raOrderYearMonth->setObjectName(QStringLiteral("raOrderYearMonth"));
    chkOnlyHave =
        kit::checkBox(left, "chkOnlyHave", QStringLiteral("仅显示已有计划的教练名单"), true);
    treeCoachs = textTree(left, "treeCoachs", QStringLiteral("教练计划目录"));
    auto *tree = new QVBoxLayout(left);
    tree->setContentsMargins(0, 0, 0, 0);
    tree->addWidget(rdOrderCoach);
    tree->addWidget(raOrderYearMonth);
    tree->addWidget(chkOnlyHave);
    tree->addWidget(treeCoachs, 1);

    plCoachPlan = panel(tabCoachPlan, "plCoachPlan");
    plPlanSport = panel(plCoachPlan, "plPlanSport");
    QLabel *kindCaption = kit::label(plPlanSport, "lbPlanSport", QStringLiteral("选择项目："));
    // The entries come from planKindNames(), as in cmbPlanType, so the two boxes offer the same
    // kinds. This one also starts with nothing selected.
    edtPlanSport = kit::combo(plPlanSport, "edtPlanSport", results::circulation::planKindNames());
    edtPlanSport->setCurrentIndex(-1);
    kit::setLabelFor(kindCaption, edtPlanSport);
    lbCoachPlanList = kit::label(plPlanSport, "lbCoachPlanList");
    auto *kinds = new QHBoxLayout(plPlanSport);
    kinds->setContentsMargins(0, 0, 0, 0);
    kinds->addWidget(kindCaption);
    kinds->addWidget(edtPlanSport);
    kinds->addWidget(lbCoachPlanList, 1);
    plPlanList = panel(plCoachPlan, "plPlanList");
    ListCoachPlans = twoLineList(plPlanList, "ListCoachPlans", QStringLiteral("训练计划或总结"));
    (new QVBoxLayout(plPlanList))->addWidget(ListCoachPlans);
    // The layout was created without a variable, but its constructor installed it on plPlanList,
    // so layout() finds it. Moved above that line, this call would go through a null pointer.
    plPlanList->layout()->setContentsMargins(0, 0, 0, 0);
    auto *right = new QVBoxLayout(plCoachPlan);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(plPlanSport);
    right->addWidget(plPlanList, 1);
    // Added without a stretch factor, so extra height goes to the plan list and not to the remark
    // areas.
    right->addWidget(BuildRemarkPanels(plCoachPlan));

    auto *body = new QHBoxLayout;
    body->addWidget(left);
    body->addWidget(plCoachPlan, 1);
    auto *page = new QVBoxLayout(tabCoachPlan);
    page->addWidget(plFunc_Plan);
    page->addLayout(body, 1);

    pmFunc_CoachPlan = menu(this, "pmFunc_CoachPlan");
    mCoachPlan_View =
        action(pmFunc_CoachPlan, "mCoachPlan_View", QStringLiteral("下载查看该计划文档"));
    mCoachPlan_Delete =
        action(pmFunc_CoachPlan, "mCoachPlan_Delete", QStringLiteral("删除该计划或总结文档"));
    mDeleteRemark =
        action(pmFunc_CoachPlan, "mDeleteRemark", QStringLiteral("清除本人已批注的工作意见"));
    // Nothing in this function shows the entry again; code that finds it applicable has to make it
    // visible.
    mDeleteRemark->setVisible(false);
    trackMouse(ListCoachPlans, LastMouseX, LastMouseY);
    ConnectCoachPlans();
}

namespace {

// One row describes one remark area, and BuildRemarkPanels turns each row into widgets. The rows
// are filled by position, so a change in the order of these fields must be repeated in every row;
// several neighbours share a type, and a swap among them would still compile.
struct RemarkArea {
    // A pointer to member names a field of the form without needing a form object. The table
    // stands outside the class, so the four fields it names in each row must be accessible from
    // there.
    QWidget *TFrmResult::*panel;
    QPlainTextEdit *TFrmResult::*memo;
    QPushButton *TFrmResult::*save;
    QAction *TFrmResult::*clear;
    // These become object names. The memo's is read as Latin-1, so it must stay within that
    // character set.
    const char *panelName, *memoName, *saveName, *menuName, *clearName;
    // Kept as UTF-16 because the Chinese text would not fit the Latin-1 names above;
    // QString::fromUtf16 reads it up to its terminating zero.
    const char16_t *caption;
};

// clang-format off
const RemarkArea kRemarkAreas[] = {
    {&TFrmResult::plRemark_Manage, &TFrmResult::edtRemark_Manage, &TFrmResult::btnSave_Manage,
     &TFrmResult::mDeleteRemark_Manage, "plRemark_Manage", "edtRemark_Manage", "btnSave_Manage",
     "pmDeleteRemark_Manage", "mDeleteRemark_Manage", u"项目（队伍）意见："},
    {&TFrmResult::plRemark_Technical, &TFrmResult::edtRemark_Technical,
     &TFrmResult::btnSave_Technical, &TFrmResult::mDeleteRemark_Technical, "plRemark_Technical",
     "edtRemark_Technical", "btnSave_Technical", "pmDeleteRemark_Technical",
     "mDeleteRemark_Technical", u"科研工作意见："},
    {&TFrmResult::plRemark_Medical, &TFrmResult::edtRemark_Medical, &TFrmResult::btnSave_Medical,
     &TFrmResult::mDeleteRemark_Medical, "plRemark_Medical", "edtRemark_Medical",
     "btnSave_Medical", "pmDeleteRemark_Medical", "mDeleteRemark_Medical", u"医务工作意见："}};
// clang-format on

} // namespace

// Makes one pass per table row and stores the widgets in the form's members, which must not be
// used before this has run. A fourth area needs a new row and four new members, with no change to
// the loop. The caller places the returned container in its layout.
QWidget *TFrmResult::BuildRemarkPanels(QWidget *parent) {
    QWidget *remarks = panel(parent, "plRemarks");
    auto *row = new QHBoxLayout(remarks);
    row->setContentsMargins(0, 0, 0, 0);
    for (const RemarkArea &a : kRemarkAreas) {
        QWidget *area = panel(remarks, a.panelName);
        QLabel *caption = kit::label(area, "", QString::fromUtf16(a.caption));
        auto *memo = new QPlainTextEdit(area);
        memo->setObjectName(QLatin1StringView(a.memoName));
        memo->setFixedHeight(90);
        kit::setLabelFor(caption, memo);
        memo->setAccessibleName(QString::fromUtf16(a.caption));
        QPushButton *save = kit::button(area, a.saveName, QStringLiteral("提交保存"));
        auto *grid = new QGridLayout(area);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(caption, 0, 0);
        grid->addWidget(save, 0, 1, Qt::AlignRight);
        // The memo spans both columns, below the caption at the left and the save button at the
        // right.
        grid->addWidget(memo, 1, 0, 1, 2);
        QMenu *clearMenu = menu(area, a.menuName);
        QAction *clear = action(clearMenu, a.clearName, QStringLiteral("清除已做批注"));
        // With this policy Qt emits customContextMenuRequested for the widget. On the memo it also
        // replaces the built-in edit menu, which would otherwise open there.
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        // The memo needs a connection of its own, since a right click on it is not passed on to
        // the panel behind it. The lambda copies both pointers because they are loop variables
        // that are gone by the time a menu is requested.
        for (QWidget *w : {area, static_cast<QWidget *>(memo)})
            connect(w, &QWidget::customContextMenuRequested, this,
                    [clearMenu, w](const QPoint &at) { clearMenu->popup(w->mapToGlobal(at)); });
        // The table decides which members are written: the first pass fills plRemark_Manage,
        // edtRemark_Manage, btnSave_Manage and mDeleteRemark_Manage.
        this->*a.panel = area;
        this->*a.memo = memo;
        this->*a.save = save;
        this->*a.clear = clear;
        clear->setVisible(false); // shown to a remark's writer only
        // Every area starts hidden, and a hidden widget takes no room in the row. Areas shown
        // later share the width by equal factors, so two visible ones get about half each.
        area->hide();
        row->addWidget(area, 1);
    }
    return remarks;
}
