// The athlete form's frame: the query bar, the list column, the coach column and the tabs.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "AthleteRequestViews.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

using namespace athleteform::build;

// Builds the form's fixed widget tree: a query bar on top and, under it, a row with the coach
// column, the athlete list and a tab control that takes the remaining width. The builders store
// their widgets in members of TFrmAthlete, and later builders use those members as parents, so a
// container has to be created before its contents. Many panels start hidden and wait for other
// code to show them. The form installs itself as event filter on several containers and viewports,
// so their events pass through it first.
void TFrmAthlete::buildForm() {
    plQuery = panel(LayoutForm, "plQuery");
    buildQueryBar(plQuery);
    PageBody->addWidget(plQuery);

    // Layout_Info has to exist before the two column builders run, since both create their panels
    // as its children.
    Layout_Info = panel(LayoutForm, "Layout_Info");
    auto *columns = new QHBoxLayout(Layout_Info);
    columns->setContentsMargins(4, 0, 4, 4);
    columns->setSpacing(4);
    // The builders only create the columns. The addWidget calls below fix their places from left
    // to right: coach column, athlete list, tabs.
    buildCoachColumn();
    buildLeftColumn();
    columns->addWidget(plLeft_Coach);
    columns->addWidget(plLeft);
    TabControl1 = new QTabWidget(Layout_Info);
    TabControl1->setObjectName("TabControl1");
    TabControl1->tabBar()->hide(); // the menus and buttons switch the tabs
    TabControl1->setDocumentMode(true);
    // Stretch 1 hands the tabs all the width that the two fixed columns leave. With both columns
    // shown, 200 + 270, two gaps of 4 and the side margins of 4 take 486, so a Layout_Info 1200
    // wide leaves 714 for the tabs.
    columns->addWidget(TabControl1, 1);
    PageBody->addWidget(Layout_Info, 1);
    Layout_Info->installEventFilter(this);

    // The order matters. buildDetailTab creates btnRequestApplying and plRequest2, and
    // buildEditMenus then moves that button into that panel. buildEditMenus also appends to
    // pmRequest_Enroll, so that menu must exist by then.
    buildDetailTab();
    buildRecordTabs();
    buildMenus();
    buildEditMenus();

    // plPhoto is a child of LayoutForm but joins no layout here, so it lies over the page at its
    // own size and displaces nothing when shown. Created after plQuery and Layout_Info, it is
    // stacked above them, and the filled background keeps them from showing through.
    plPhoto = panel(LayoutForm, "plPhoto");
    plPhoto->setAutoFillBackground(true);
    plPhoto->resize(800, 600);
    auto *photoLayout = new QVBoxLayout(plPhoto);
    frrmImage1 = new TfrrmImage(plPhoto);
    frrmImage1->setObjectName("frrmImage1");
    photoLayout->addWidget(frrmImage1);
    plPhoto->hide();
    LayoutForm->installEventFilter(this);
}

// The order on screen comes from the loops near the end, which put the panels in their rows and
// hide them, not from the order of creation. plQuery_Left differs: it goes straight into the first
// row, ahead of the loops, and is not hidden here.
void TFrmAthlete::buildQueryBar(QWidget *parent) {
    // Three rows keep the bar within a laptop screen's width: the list's kind (approval,
    // registration, request filters) and the tools, the game or school the list is of, and the
    // picking boxes with the query button. A row whose panels are all hidden takes no room.
    auto *rows = new QVBoxLayout(parent);
    rows->setContentsMargins(8, 2, 8, 2);
    rows->setSpacing(2);
    auto *kinds = new QHBoxLayout;
    auto *choices = new QHBoxLayout;
    auto *bar = new QHBoxLayout;
    for (QHBoxLayout *row : {kinds, choices, bar}) {
        row->setSpacing(6);
        rows->addLayout(row);
    }
    plQuery_Left = panel(parent, "plQuery_Left");
    auto *left = new QHBoxLayout(plQuery_Left);
    left->setContentsMargins(0, 0, 0, 0);
    chkLeaveSchool = kit::checkBox(plQuery_Left, "chkLeaveSchool", QStringLiteral("包含已离校"));
    left->addWidget(chkLeaveSchool);
    kinds->addWidget(plQuery_Left);

    // The assignment inside the argument list stores the new box in its member before captioned
    // runs, so the panel and the box it wraps are both kept as members. The other captioned calls
    // with an inner assignment work the same way.
    plQueryGame = captioned(parent, "plQueryGame", "选择报名赛事",
                            cmbEntryGame = comboBox(parent, "cmbEntryGame", false));
    plQueryGame->setFixedWidth(280);
    plQuery_School = captioned(parent, "plQuery_School", "选择查询学校",
                               cmbQuerySchool = comboBox(parent, "cmbQuerySchool", false));
    plQuery_School->setFixedWidth(216); // a school's full name beside its caption

    plQuery_School_Athlete = panel(parent, "plQuery_School_Athlete");
    auto *schoolRow = new QHBoxLayout(plQuery_School_Athlete);
    schoolRow->setContentsMargins(0, 0, 0, 0);
    // The box is created before its label because buddyLabel takes the input that the label
    // belongs to. The label still enters the row first and so stands on the left.
    cmbClass = comboBox(plQuery_School_Athlete, "cmbClass", false);
    lbClass = buddyLabel(plQuery_School_Athlete, "lbClass", "所属班级", cmbClass);
    schoolRow->addWidget(lbClass);
    schoolRow->addWidget(cmbClass, 1);
    cmbFromCounty = labelledInto(schoolRow, plQuery_School_Athlete, "选送镇区",
                                 comboBox(plQuery_School_Athlete, "cmbFromCounty", false));
    cmbCoach = labelledInto(schoolRow, plQuery_School_Athlete, "带训教练",
                            comboBox(plQuery_School_Athlete, "cmbCoach", false));
    cmbAthlete_Flag = labelledInto(schoolRow, plQuery_School_Athlete, "运动员类别",
                                   comboBox(plQuery_School_Athlete, "cmbAthlete_Flag", false));

    plQuery_EnrollType = panel(parent, "plQuery_EnrollType");
    auto *enroll = new QHBoxLayout(plQuery_EnrollType);
    enroll->setContentsMargins(0, 0, 0, 0);
    rbAll = radio(plQuery_EnrollType, enroll, "rbAll", "全部运动员");
    rbOnlyConfirm = radio(plQuery_EnrollType, enroll, "rbOnlyConfirm", "仅年度确认运动员");
    rbOnlyNew = radio(plQuery_EnrollType, enroll, "rbOnlyNew", "仅首次注册运动员");
    // Radio buttons under one parent exclude each other, so after this initial choice one of the
    // three stays checked.
    rbAll->setChecked(true);

    plQuery_ApproveType = panel(parent, "plQuery_ApproveType");
    auto *approve = new QHBoxLayout(plQuery_ApproveType);
    approve->setContentsMargins(0, 0, 0, 0);
    // Nothing here makes these boxes exclude each other, unlike the radio buttons above, so code
    // that reads them has to cope with several ticked and with none.
    chkOnlyToDo = checkInto(plQuery_ApproveType, approve, "chkOnlyToDo", "仅包含待审核");
    chkOnlyFail = checkInto(plQuery_ApproveType, approve, "chkOnlyFail", "仅包含未通过");
    chkOnlyOK = checkInto(plQuery_ApproveType, approve, "chkOnlyOK", "仅包含已通过");
    chkOnlyAllInfo =
        checkInto(plQuery_ApproveType, approve, "chkOnlyAllInfo", "仅包含申报资料齐全者");

    // Position n of this list holds the name of change type n, counted from 0. Sorting the names
    // or leaving one out would break the match between position and type number.
    QStringList requestTypes;
    for (int type = 0; type < athleteform::changeTypeCount(); ++type)
        requestTypes << athleteform::changeTypeName(type);
    cmbQueryRequestType = comboBox(parent, "cmbQueryRequestType", false, requestTypes);
    plQuery_RequestType =
        captioned(parent, "plQuery_RequestType", "选择申请类别", cmbQueryRequestType);
    plQuery_Unit = captioned(parent, "plQuery_Unit", "注册单位(双击清除)",
                             cmbUnit = comboBox(parent, "cmbUnit", true));
    cmbUnit->setMinimumWidth(150);
    plQuery_Unit_Declare =
        captioned(parent, "plQuery_Unit_Declare", "二级申报单位",
                  cmbUnitDeclare_Title = comboBox(parent, "cmbUnitDeclare_Title", true));

    plQuery_Sport = panel(parent, "plQuery_Sport");
    auto *sport = new QHBoxLayout(plQuery_Sport);
    sport->setContentsMargins(0, 0, 0, 0);
    cmbSport = labelledInto(sport, plQuery_Sport, "注册项目(双击清除)",
                            comboBox(plQuery_Sport, "cmbSport", true));
    cmbSport->setMinimumWidth(120);
    edtName_Search =
        kit::edit(plQuery_Sport, "edtName_Search", QStringLiteral("请输入姓名或身份证号"));
    edtName_Search->setMinimumWidth(150);
    labelledInto(sport, plQuery_Sport, "姓名或身份证号", edtName_Search);

    plbtnQuery = panel(parent, "plbtnQuery");
    auto *query = new QHBoxLayout(plbtnQuery);
    query->setContentsMargins(0, 0, 0, 0);
    btnQuery = kit::button(plbtnQuery, "btnQuery", QStringLiteral("查  询"));
    btnQuery->setDefault(true);
    query->addWidget(btnQuery);

    // A hidden widget keeps its place in the layout but takes no width, so showing a panel later
    // brings it back at the same position in its row.
    for (QWidget *w : {plQuery_EnrollType, plQuery_ApproveType, plQuery_RequestType}) {
        kinds->addWidget(w);
        w->hide();
    }
    // This stretch stands between the filters and the tools added further down, which pushes
    // plQueryTools to the right end of the row. In the other two rows the stretch comes last and
    // keeps the panels on the left.
    kinds->addStretch(1);
    for (QWidget *w : {plQueryGame, plQuery_School, plQuery_School_Athlete}) {
        choices->addWidget(w);
        w->hide();
    }
    choices->addStretch(1);
    for (QWidget *w : {plQuery_Unit, plQuery_Unit_Declare, plQuery_Sport, plbtnQuery}) {
        bar->addWidget(w);
        w->hide();
    }
    bar->addStretch(1);
    plQueryTools = panel(parent, "plQueryTools");
    auto *tools = new QHBoxLayout(plQueryTools);
    tools->setContentsMargins(0, 0, 0, 0);
    btnAddAthlete = kit::button(plQueryTools, "btnAddAthlete", QStringLiteral("添加运动员"));
    plTeamButtons = panel(plQueryTools, "plTeamButtons");
    // The cast gives both entries the same type, which a braced list in a range-based for needs.
    for (QWidget *w : {static_cast<QWidget *>(btnAddAthlete), plTeamButtons}) {
        tools->addWidget(w);
        w->hide();
    }
    kinds->addWidget(plQueryTools);
}

// Only the list has a vertical stretch, so it absorbs changes in height. Showing
// plFunc_Gun_Athletes shortens the list and leaves the head row and the progress bar as they are.
void TFrmAthlete::buildLeftColumn() {
    plLeft = panel(Layout_Info, "plLeft");
    plLeft->setFixedWidth(270);
    auto *column = new QVBoxLayout(plLeft);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *head = new QHBoxLayout;
    chkAllAthletes = kit::checkBox(plLeft, "chkAllAthletes", QStringLiteral("全选"));
    lbAthleteCounts = kit::label(plLeft, "lbAthleteCounts");
    lbInfoStatus = kit::label(plLeft, "lbInfoStatus");
    lbInfoStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(chkAllAthletes);
    head->addWidget(lbAthleteCounts, 1);
    head->addWidget(lbInfoStatus);
    column->addLayout(head);
    ListAthletes = new TTwoLineList(plLeft);
    ListAthletes->setObjectName("ListAthletes");
    ListAthletes->setAccessibleName(QStringLiteral("运动员名单"));
    ListAthletes->setAlternatingRowColors(true);
    // Tracking makes mouse moves arrive even when no button is pressed. An item view receives its
    // mouse events on the viewport, which is why the filter goes there and not on ListAthletes
    // itself.
    ListAthletes->setMouseTracking(true);
    ListAthletes->viewport()->installEventFilter(this);
    column->addWidget(ListAthletes, 1);
    plFunc_Gun_Athletes = panel(plLeft, "plFunc_Gun_Athletes");
    auto *gun = new QHBoxLayout(plFunc_Gun_Athletes);
    gun->setContentsMargins(0, 0, 0, 0);
    cmbGun_Athletes = labelledInto(gun, plFunc_Gun_Athletes, "持枪运动员",
                                   comboBox(plFunc_Gun_Athletes, "cmbGun_Athletes", false));
    plFunc_Gun_Athletes->hide();
    column->addWidget(plFunc_Gun_Athletes);
    ProgressBar1 = new QProgressBar(plLeft);
    ProgressBar1->setObjectName("ProgressBar1");
    column->addWidget(ProgressBar1);
}

// Needs Layout_Info. The column is hidden at the end, and while hidden it takes no room in the
// row, so the athlete list then stands at the left edge.
void TFrmAthlete::buildCoachColumn() {
    plLeft_Coach = panel(Layout_Info, "plLeft_Coach");
    plLeft_Coach->setFixedWidth(200);
    auto *column = new QVBoxLayout(plLeft_Coach);
    column->setContentsMargins(0, 0, 0, 0);
    lbLeft_Coach = kit::label(plLeft_Coach, "lbLeft_Coach",
                              QStringLiteral(" 双击教练员姓名查询该教练员带训的运动员名单"));
    lbLeft_Coach->setWordWrap(true);
    column->addWidget(lbLeft_Coach);
    treeCoachs = new QTreeWidget(plLeft_Coach);
    treeCoachs->setObjectName("treeCoachs");
    treeCoachs->setAccessibleName(QStringLiteral("教练员"));
    treeCoachs->setHeaderHidden(true);
    treeCoachs->setMouseTracking(true);
    // As with the athlete list, the tree's mouse events reach its viewport, so a filter on
    // treeCoachs alone would miss them.
    treeCoachs->viewport()->installEventFilter(this);
    column->addWidget(treeCoachs, 1);
    plLeft_Bottom = panel(plLeft_Coach, "plLeft_Bottom");
    auto *bottom = new QHBoxLayout(plLeft_Bottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    chkNotInDuty =
        kit::checkBox(plLeft_Bottom, "chkNotInDuty", QStringLiteral("包含所有曾经带训运动员"));
    bottom->addWidget(chkNotInDuty);
    column->addWidget(plLeft_Bottom);
    plLeft_Coach->hide();
}
