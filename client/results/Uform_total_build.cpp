// The statistics page's controls: the top bar's conditions and buttons, the grid, the side
// panel and the two popup menus built from their tables.

#include "OneAction.h"
#include "Uform_total.h"

#include "AthleteQueryRules.h"
#include "ClassifiedLists.h"
#include "DropTarget.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "Frame_stringgrid.h"
#include "NullableDateEdit.h"
#include "TotalExports.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Pixels. The side panel is fixed at this width and the grid takes the rest.
constexpr int PanelWidth = 300;

// The parent owns the panel, and the panel owns its row layout. Callers add their controls through
// panel->layout(), so that layout must be set here.
QWidget *barPanel(QWidget *parent, const char *name) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1StringView(name));
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    return panel;
}

// A captioned box on the bar: the caption is the box's buddy.
QComboBox *barCombo(QWidget *panel, const char *name, const char *labelName, const QString &caption,
                    bool editable, int width) {
    QComboBox *box = kit::combo(panel, name, {}, editable);
    box->setMinimumWidth(width);
    QLabel *label = kit::labelFor(panel, labelName, caption, box);
    panel->layout()->addWidget(label);
    panel->layout()->addWidget(box);
    return box;
}

} // namespace

// Must run before buildSheet: both append to PageBody, and the order of these calls puts the
// conditions above the grid.
void TFrmTotal::buildToolBar() {
    // The conditions stand in a second row of the top bar, so that the page fits a laptop
    // screen beside the main window's menu; a double-click on either row opens the side panel.
    plQueryBar = new QWidget(LayoutForm);
    plQueryBar->setObjectName("plQueryBar");
    auto *bar = new QHBoxLayout(plQueryBar);
    bar->setContentsMargins(12, 2, 12, 2);
    bar->setSpacing(4);
    PageBody->addWidget(plQueryBar);

    plEnrollYear = barPanel(plQueryBar, "plEnrollYear");
    cmbEnrollYear = barCombo(plEnrollYear, "cmbEnrollYear", "lbEnrollYear",
                             QStringLiteral("选择注册年份"), false, 72);
    // Visible while no year is selected, the state LoadLookups leaves the box in.
    cmbEnrollYear->setPlaceholderText(QStringLiteral("当前年度"));
    plQuery_Unit = barPanel(plQueryBar, "plQuery_Unit");
    cmbUnit = barCombo(plQuery_Unit, "cmbUnit", "lbUnit", QStringLiteral("注册单位(双击清除)"),
                       true, 130);
    plQuery_Unit_Declare = barPanel(plQueryBar, "plQuery_Unit_Declare");
    cmbUnitDeclare_Title =
        barCombo(plQuery_Unit_Declare, "cmbUnitDeclare_Title", "lbUnitDeclare_Title",
                 QStringLiteral("二级申报单位"), true, 110);
    // barCombo returns only the box, so the caption is fetched by its object name, which must be
    // the one passed just above.
    lbUnitDeclare_Title = plQuery_Unit_Declare->findChild<QLabel *>("lbUnitDeclare_Title");
    // Stays hidden until SetPageMode decides by the user flag whether to show it.
    plQuery_Unit_Declare->hide();
    plQuery_Sport = barPanel(plQueryBar, "plQuery_Sport");
    cmbSport = barCombo(plQuery_Sport, "cmbSport", "lbSport", QStringLiteral("注册项目(双击清除)"),
                        true, 100);
    plBtnQuery = barPanel(plQueryBar, "plBtnQuery");
    btnListQuery = kit::button(plBtnQuery, "btnListQuery", QStringLiteral("分类名单查询"));
    plBtnQuery->layout()->addWidget(btnListQuery);
    plBtnRepoort = barPanel(plQueryBar, "plBtnRepoort");
    btnReport = kit::button(plBtnRepoort, "btnReport", QStringLiteral("统计报表导出"));
    plBtnRepoort->layout()->addWidget(btnReport);
    // The order in this list is the order from left to right. A hidden panel takes no room, so the
    // second-level unit box can come and go without moving the others out of order.
    for (QWidget *w : {plEnrollYear, plQuery_Unit, plQuery_Unit_Declare, plQuery_Sport, plBtnQuery,
                       plBtnRepoort})
        bar->addWidget(w);
    // Takes up the spare width, keeping the panels together at the left.
    bar->addStretch(1);

    plReportType = barPanel(TopToolBar, "plReportType");
    chkReportXls =
        kit::checkBox(plReportType, "chkReportXls", QStringLiteral("报表导出EXcel/Word表"));
    chkReportServer =
        kit::checkBox(plReportType, "chkReportServer", QStringLiteral("导出平台端标准报表"));
    plReportType->layout()->addWidget(chkReportXls);
    plReportType->layout()->addWidget(chkReportServer);
    // The cast is unchecked, so TopToolBar's layout has to be a QHBoxLayout. The panel goes in at
    // the close button's index and so lands just before it: with the button at 3, the panel
    // becomes 3 and the button 4.
    auto *top = static_cast<QHBoxLayout *>(TopToolBar->layout());
    top->insertWidget(top->indexOf(RectBtClose), plReportType);
}

// Sets up the area below the bars: the grid at the left and an empty side panel at the right.
// plFunction is only created here; buildFunctionPanel gives it a layout and controls.
void TFrmTotal::buildSheet() {
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(2);
    PageBody->addLayout(body, 1);
    plSheet = new QWidget(LayoutForm);
    plSheet->setObjectName("plSheet");
    auto *sheet = new QVBoxLayout(plSheet);
    sheet->setContentsMargins(0, 0, 0, 0);
    frmTotalSheet = new TfrmStringGrid(plSheet);
    frmTotalSheet->setObjectName("frmTotalSheet");
    // Starts hidden, as SetPageMode also leaves it.
    frmTotalSheet->hide();
    sheet->addWidget(frmTotalSheet);
    // Only the sheet has a stretch factor, so it widens when the side panel is hidden and narrows
    // when the panel opens.
    body->addWidget(plSheet, 1);
    plFunction = new QWidget(LayoutForm);
    plFunction->setObjectName("plFunction");
    plFunction->setFixedWidth(PanelWidth);
    plFunction->hide();
    body->addWidget(plFunction);
}

void TFrmTotal::buildFunctionPanel() {
    auto *column = new QVBoxLayout(plFunction);
    column->setContentsMargins(6, 6, 6, 6);
    auto *form = new QFormLayout;
    // Adds one captioned line to the form and ties the caption to its input. It captures local
    // variables by reference and is meant for use within this function only.
    const auto row = [&](const char *labelName, const QString &caption, QWidget *input) {
        form->addRow(kit::labelFor(plFunction, labelName, caption, input), input);
    };
    // The item order gives the indexes 0, 1 and 2; index -1, set when the conditions are cleared,
    // means that none of the three is chosen.
    cmbGender =
        kit::combo(plFunction, "cmbGender",
                   {QStringLiteral("男子"), QStringLiteral("女子"), QStringLiteral("全部")});
    row("lbGender", QStringLiteral("运动员性别"), cmbGender);
    edtStartDate = new TNullableDateEdit(plFunction, TNullableDateEdit::Format::Month);
    edtStartDate->setObjectName("edtStartDate");
    row("lbStartDate", QStringLiteral("此年月以前出生"), edtStartDate);
    column->addLayout(form);

    chkAthleteNew =
        kit::checkBox(plFunction, "chkAthleteNew", QStringLiteral("仅查询新注册运动员"));
    chkNoneBoneage =
        kit::checkBox(plFunction, "chkNoneBoneage", QStringLiteral("仅查询无参赛年龄者"));
    // resetConditions checks this box and the next one and unchecks the two above, so a changed
    // default has to be changed there as well.
    chkApproveOK =
        kit::checkBox(plFunction, "chkApproveOK", QStringLiteral("仅查询审核通过运动员"), true);
    chkIsLocal =
        kit::checkBox(plFunction, "chkIsLocal", QStringLiteral("仅查询省内户籍运动员"), true);
    for (QCheckBox *box : {chkAthleteNew, chkNoneBoneage, chkApproveOK, chkIsLocal})
        column->addWidget(box);

    // A second form, because the check boxes stand between it and the first one in the column.
    auto *attached = new QFormLayout;
    cmbNationalEnrollType =
        kit::combo(plFunction, "cmbNationalEnrollType", total::AttachedListCaptions());
    attached->addRow(kit::labelFor(plFunction, "lbNationalEnrollType",
                                   QStringLiteral("附加下列名单"), cmbNationalEnrollType),
                     cmbNationalEnrollType);
    auto *rankRow = new QHBoxLayout;
    edtGameEventRank = kit::edit(plFunction, "edtGameEventRank");
    // The length limit and the validator both hold the rank to two characters. The pattern takes
    // an empty text, "8" or "16", and also "0" and "00", so code that reads the box must expect an
    // empty or zero rank.
    edtGameEventRank->setMaxLength(2);
    edtGameEventRank->setFixedWidth(48);
    edtGameEventRank->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this));
    rankRow->addWidget(edtGameEventRank);
    rankRow->addWidget(kit::label(plFunction, "lbRankTail", QStringLiteral("名")));
    rankRow->addStretch(1);
    attached->addRow(kit::labelFor(plFunction, "lbGameEventRank", QStringLiteral("限定名次为前"),
                                   edtGameEventRank),
                     rankRow);
    column->addLayout(attached);

    btnAthleteQuery = kit::button(plFunction, "btnAthleteQuery", QStringLiteral("查询设置名单"));
    btnSetBonage =
        kit::button(plFunction, "btnSetBonage", QStringLiteral("根据身份证设置参赛年龄"));
    // Hidden from the start; resetConditions, ForgetRecords and each opening of the panel hide it
    // again.
    btnSetBonage->hide();
    ProgressBar1 = new QProgressBar(plFunction);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setAccessibleName(QStringLiteral("设置进度"));
    // TopToolBarDblClick sets the range to 0 to 1000 and the value to 0 whenever it opens the
    // panel.
    ProgressBar1->hide();
    lbCounts = kit::label(plFunction, "lbCounts");
    lbCounts->setAccessibleName(QStringLiteral("记录行数"));
    // The panel's width is fixed, so a longer text has to wrap.
    lbCounts->setWordWrap(true);
    lbCounts->hide();
    // Does nothing with dropped files by itself; bindEvents connects its two callbacks to the
    // page's handlers.
    dtResultDoc2 = new TDropTarget(
        QStringLiteral("将要导入的EXCEL名单（注册名单、制证卡号清单、骨龄结果清单、文化测试结果）"
                       "文件拖入此框中放开"),
        plFunction);
    dtResultDoc2->setObjectName("dtResultDoc2");
    dtResultDoc2->setMinimumHeight(120);
    btnFuncClose = kit::button(plFunction, "btnFuncClose", QStringLiteral("关闭"));
    // The element type is spelled out because the list mixes pointers to different widget classes,
    // from which the compiler can't deduce one type.
    for (QWidget *w : std::initializer_list<QWidget *>{btnAthleteQuery, btnSetBonage, ProgressBar1,
                                                       lbCounts, dtResultDoc2})
        column->addWidget(w);
    // Pushes the close button to the bottom edge of the panel.
    column->addStretch(1);
    column->addWidget(btnFuncClose);
}

// Builds in three passes that depend on each other: the submenus, then the items that look up
// their submenu by name, then the move of the national submenu, which needs an item from the
// second pass.
void TFrmTotal::buildListMenu() {
    pmList_Athlete_Enroll = new QMenu(this);
    pmList_Athlete_Enroll->setObjectName("pmList_Athlete_Enroll");
    // mListAthlete has to come before mListNationEnroll in this table: the parent is looked up
    // among the menus already named, and a null parent would be dereferenced.
    for (const total::ListSubmenu &s : total::ListSubmenus()) {
        const QString name = QLatin1String(s.name);
        QMenu *parent = pmList_Athlete_Enroll;
        // The national lists hang below the qualified-athlete menu.
        if (name == QLatin1String("mListNationEnroll"))
            parent = submenu(QStringLiteral("mListAthlete"));
        QMenu *menu = parent->addMenu(QString::fromUtf8(s.caption));
        menu->setObjectName(name);
    }
    // The click handler keeps a reference to the item, not a copy, so the table behind
    // ClassifiedItems has to outlive the menu.
    for (const total::ClassifiedItem &item : total::ClassifiedItems()) {
        QAction *action = submenu(QLatin1String(item.submenu))
                              ->addAction(QString::fromUtf8(item.caption), this,
                                          [this, &item] { ClassifiedListClick(item); });
        action->setObjectName(QLatin1String(item.name));
    }
    // The national submenu stands where its own list item stands in the qualified lists.
    QMenu *athlete = submenu(QStringLiteral("mListAthlete"));
    QMenu *nation = submenu(QStringLiteral("mListNationEnroll"));
    // addMenu put the submenu at the head of the list, before the items were added. removeAction
    // only takes its entry out without deleting it, and insertMenu puts it back directly above
    // mListFitnessOK.
    athlete->removeAction(nation->menuAction());
    athlete->insertMenu(menuItem(QStringLiteral("mListFitnessOK")), nation);
    // The registration-card lists have no entries of their own yet.
    QMenu *cards = pmList_Athlete_Enroll->addMenu(QStringLiteral("注册证制证名单"));
    cards->setObjectName("mListAthleteCard");
    // Hides the entry in the parent menu; the submenu itself exists and can be found by its name.
    cards->menuAction()->setVisible(false);
}

// Each group of the table becomes a submenu, and each of its entries an action that passes its tag
// to one of two handlers.
void TFrmTotal::buildReportMenu() {
    pmReport_Athlete_Enroll = new QMenu(this);
    pmReport_Athlete_Enroll->setObjectName("pmReport_Athlete_Enroll");
    int group = 0;
    for (const total::ReportGroup &g : total::ReportGroups()) {
        // The counter is tested before it is raised: the first group sees 0 and gets no separator,
        // the second sees 1 and gets one. From here on it holds the group's position counted from
        // 1.
        if (group++ > 0)
            pmReport_Athlete_Enroll->addSeparator();
        QMenu *menu = pmReport_Athlete_Enroll->addMenu(QString::fromUtf8(g.caption));
        // A group without a name of its own is named by position, named groups included: if the
        // third group is the first unnamed one, it becomes mReportGroup3.
        menu->setObjectName(g.submenu ? QLatin1String(g.submenu)
                                      : QStringLiteral("mReportGroup%1").arg(group));
        for (const total::ReportEntry &e : g.entries) {
            // The tag and the school mark are copied into the handler, so a click doesn't depend
            // on the table entry.
            const int tag = e.tag;
            const bool school = g.school;
            QAction *action =
                menu->addAction(QString::fromUtf8(e.caption), this, [this, tag, school] {
                    // The group, not the entry, picks the handler: entries of a school group go to
                    // MenuItem6Click, the rest to mListApproveOKClick.
                    school ? MenuItem6Click(tag) : mListApproveOKClick(tag);
                });
            action->setObjectName(QLatin1String(e.name));
            // Keeps the tag readable on the action too; the click itself uses the captured copy.
            action->setData(tag);
        }
    }
}

void TFrmTotal::bindEvents() {
    // Both rows of the top bar get the same handler, since the query bar is a separate widget and
    // not a child of TopToolBar.
    bind::onDoubleClick(TopToolBar, [this] { TopToolBarDblClick(); });
    bind::onDoubleClick(plQueryBar, [this] { TopToolBarDblClick(); });
    bind::onDoubleClick(plFunction, [this] { plFunctionDblClick(); });
    bind::onDoubleClick(cmbEnrollYear, [this] { cmbEnrollYearDblClick(); });
    bind::onDoubleClick(cmbGender, [this] { cmbEnrollYearDblClick(); });
    // In an editable combo the mouse events reach the inner line edit, so the double-click is
    // bound there. This box and the two below must stay editable, because lineEdit() is null
    // otherwise.
    bind::onDoubleClick(cmbUnit->lineEdit(), [this] { cmbUnitDblClick(); });
    bind::onDoubleClick(cmbSport->lineEdit(), [this] { cmbSportDblClick(); });
    bind::onDoubleClick(cmbUnitDeclare_Title->lineEdit(),
                        [this] { cmbUnitDeclare_TitleDblClick(); });
    // When the unit list closes: after the combo box has taken the chosen item.
    bind::onEvent(cmbUnit->view()->window(), QEvent::Hide, [this] {
        // The call waits in the event queue until the hide event is done, and Qt drops it if the
        // page is destroyed first.
        QMetaObject::invokeMethod(this, &TFrmTotal::cmbUnitClosePopup, Qt::QueuedConnection);
    });
    connect(btnFuncClose, &QPushButton::clicked, this, &TFrmTotal::btnFuncCloseClick);
    connect(btnListQuery, &QPushButton::clicked, this, &TFrmTotal::btnListQueryClick);
    connect(btnReport, &QPushButton::clicked, this, &TFrmTotal::btnReportClick);
    // aboutToShow comes before the menu is drawn, so the user never sees entries in the state of
    // an earlier opening.
    connect(pmList_Athlete_Enroll, &QMenu::aboutToShow, this,
            &TFrmTotal::pmList_Athlete_EnrollPopup);
    connect(pmReport_Athlete_Enroll, &QMenu::aboutToShow, this,
            &TFrmTotal::pmReport_Athlete_EnrollPopup);
    connect(btnAthleteQuery, &QPushButton::clicked, this, &TFrmTotal::btnAthleteQueryClick);
    kit::onAction(btnSetBonage, this, [this] { btnSetBonageClick(); });
    // The operation is passed on by reference, which lets the page's handler tell the drop target
    // what to do with the files being dragged.
    dtResultDoc2->OnDragOver = [this](const QStringList &files, Qt::DropAction &operation) {
        dtResultDoc2DragOver(files, operation);
    };
    dtResultDoc2->OnDragDrop = [this](const QStringList &files) { dtResultDoc2DragDrop(files); };
}
