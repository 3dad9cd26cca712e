/*
 * Builds the frame of the parameter form, meaning the tool bar, the page buttons and the tab
 * pages, and holds the small helpers for sessions, messages and answers. Two constant tables drive
 * the frame: buildPageFrame walks them, creates the widgets and stores each one in the form's
 * member that the row points to. It also fills PageButtonTable, whose load actions are added later
 * through PageButtonOf. The constructor runs the builders in a fixed order and calls FormCreate
 * last, since that uses controls the builders create.
 */
#include "Uform_para.h"
#include "OneAction.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "ParaDateBoxes.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// Points to the form constructed last; null before the first one and after that form is destroyed.
TFrmPara *FrmPara = nullptr;

namespace {

// The rows hold pointers to members and not widgets, because the table exists before any form
// does; this->*row.button then reaches the member of the form being built. Members named in the
// table have to be public, as it stands outside the class. The texts are UTF-8 and are read with
// fromUtf8.
struct PageButtonRow {
    QPushButton *TFrmPara::*button;
    const char *name, *caption, *title;
    QWidget *TFrmPara::*page;
};

// The nine page buttons: caption, the title their page shows, their page.
const PageButtonRow kPageButtons[] = {
    {&TFrmPara::btnParaOrgs, "btnParaOrgs", "管理机构参数设置", "管理机构参数设置",
     &TFrmPara::tabOrgs},
    {&TFrmPara::btnDeclareTime, "btnDeclareTime", "运动员注册申报年度及时间设置",
     "运动员注册申报年度设置", &TFrmPara::tabEnrollYear},
    {&TFrmPara::btnParaSports, "btnParaSports", "注册申报项目设置", "注册申报项目设置",
     &TFrmPara::tabSports},
    {&TFrmPara::btnParaUnitGun, "btnParaUnitGun", "持枪单位信息设置", "持枪单位信息设置",
     &TFrmPara::tabUnitGun},
    {&TFrmPara::btnParaUnits, "btnParaUnits", "注册申报单位设置", "注册申报单位设置",
     &TFrmPara::tabUnits},
    {&TFrmPara::btnJudgeDuty, "btnJudgeDuty", "裁判岗位及计分规则设置", "执裁岗位及计分规则设置",
     &TFrmPara::tabJudgeDuty},
    {&TFrmPara::btnJudgeGames, "btnJudgeGames", "执裁赛事设置", "执裁赛事信息设置",
     &TFrmPara::tabJudgeGames},
    {&TFrmPara::btnDeclareTime_Coach, "btnDeclareTime_Coach", "教练员注册申报年度及时间设置",
     "教练员注册年度设置", &TFrmPara::tabEnrollYear_Coach},
    {&TFrmPara::btnDeclareTime_Judge, "btnDeclareTime_Judge", "裁判员注册申报年度及时间设置",
     "裁判员注册年度设置", &TFrmPara::tabEnrollYear_Judge},
};

struct PageRow {
    QWidget *TFrmPara::*page;
    const char *name, *caption;
};

// The order here is the order of the tab indexes. tabGames has no row in kPageButtons, so no page
// button leads to it.
const PageRow kPages[] = {
    {&TFrmPara::tabEnrollYear, "tabEnrollYear", "运动员注册年度"},
    {&TFrmPara::tabUnits, "tabUnits", "注册单位设置"},
    {&TFrmPara::tabSports, "tabSports", "注册项目设置"},
    {&TFrmPara::tabOrgs, "tabOrgs", "机构参数设置"},
    {&TFrmPara::tabUnitGun, "tabUnitGun", "持枪单位"},
    {&TFrmPara::tabJudgeDuty, "tabJudgeDuty", "裁判岗位"},
    {&TFrmPara::tabGames, "tabGames", "竞赛规程"},
    {&TFrmPara::tabJudgeGames, "tabJudgeGames", "执裁赛事"},
    {&TFrmPara::tabEnrollYear_Coach, "tabEnrollYear_Coach", "教练员注册年度"},
    {&TFrmPara::tabEnrollYear_Judge, "tabEnrollYear_Judge", "裁判员注册年度"},
};

} // namespace

TFrmPara::TFrmPara(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmPara", QStringLiteral("系统管理"), parent) {
    // Set before the builders run, so code they call can already reach the form through the global
    // pointer, though its controls are still null until built.
    FrmPara = this;
    buildToolBar();
    buildPageFrame();
    buildRegistrationPages();
    buildOrgPage();
    buildRulesPage();
    buildChosenRecords();
    views::holdDates(this, paraform::paraDateBoxes());
    // Has to come after all builders: it sets icons on btnCopySport, btnGameLoadFile and
    // btnSendMsg, which neither buildToolBar nor buildPageFrame creates.
    FormCreate();
}

// A form constructed later has taken over the global pointer, and destroying this one must not
// clear it then.
TFrmPara::~TFrmPara() {
    if (FrmPara == this)
        FrmPara = nullptr;
}

void TFrmPara::buildToolBar() {
    // The cast gives null for any other kind of layout, and the insertWidget calls at the end of
    // this method rely on it being a QHBoxLayout.
    auto *bar = qobject_cast<QHBoxLayout *>(TopToolBar->layout());
    plGame_Select = new QWidget(TopToolBar);
    plGame_Select->setObjectName("plGame_Select");
    auto *select = new QHBoxLayout(plGame_Select);
    select->setContentsMargins(0, 0, 0, 0);
    auto *gamesLabel = kit::label(plGame_Select, "lbGame_Select", QStringLiteral("选择赛事"));
    cmbGames = kit::combo(plGame_Select, "cmbGames");
    cmbGames->setMinimumWidth(200);
    cmbGames->setPlaceholderText(QStringLiteral("请选择赛事"));
    cmbGames->setAccessibleName(gamesLabel->text());
    kit::setLabelFor(gamesLabel, cmbGames);
    select->addWidget(gamesLabel);
    select->addWidget(cmbGames);

    plNewGame = new QWidget(TopToolBar);
    plNewGame->setObjectName("plNewGame");
    auto *newGame = new QHBoxLayout(plNewGame);
    newGame->setContentsMargins(12, 0, 0, 0);
    edtNewGameName = kit::edit(plNewGame, "edtNewGameName", QStringLiteral("输入新赛事名称"));
    edtNewGameName->setAccessibleName(QStringLiteral("新赛事名称"));
    edtNewGameName->setMinimumWidth(160);
    plNewGame_Sport = new QWidget(plNewGame);
    plNewGame_Sport->setObjectName("plNewGame_Sport");
    auto *sport = new QHBoxLayout(plNewGame_Sport);
    sport->setContentsMargins(0, 0, 0, 0);
    auto *sportLabel =
        kit::label(plNewGame_Sport, "lbNewGame_Sport", QStringLiteral("单项赛事选择项目"));
    edtNewGame_Sport = kit::combo(plNewGame_Sport, "edtNewGame_Sport", {}, true);
    edtNewGame_Sport->setAccessibleName(sportLabel->text());
    edtNewGame_Sport->setMinimumWidth(110);
    kit::setLabelFor(sportLabel, edtNewGame_Sport);
    sport->addWidget(sportLabel);
    sport->addWidget(edtNewGame_Sport);
    btnNewGame = kit::button(plNewGame, "btnNewGame", QStringLiteral("添加新赛事"));
    newGame->addWidget(edtNewGameName);
    newGame->addWidget(plNewGame_Sport);
    newGame->addWidget(btnNewGame);

    // Positions 1 and 2 keep the bar's first item in front and place the game choice before the
    // new-game inputs.
    bar->insertWidget(1, plGame_Select);
    bar->insertWidget(2, plNewGame);
    // activated is emitted for a user's choice only, also when the same game is picked again, so
    // filling the combo from code does not open a game.
    connect(cmbGames, &QComboBox::activated, this, [this] { cmbGamesClosePopup(); });
    kit::onAction(btnNewGame, this, [this] { btnNewGameClick(); });
    connect(edtNewGameName, &QLineEdit::returnPressed, this, [this] { btnNewGameClick(); });
}

void TFrmPara::buildPageFrame() {
    Layout_Info = new QWidget(LayoutForm);
    Layout_Info->setObjectName("Layout_Info");
    auto *info = new QVBoxLayout(Layout_Info);
    info->setContentsMargins(8, 4, 8, 8);
    plGridButtons1 = new QWidget(Layout_Info);
    plGridButtons1->setObjectName("plGridButtons1");
    plGridButtons1->setLayout(new QHBoxLayout);
    plGridButtons = new QWidget(Layout_Info);
    plGridButtons->setObjectName("plGridButtons");
    new QGridLayout(plGridButtons);
    // All buttons start as children of plGridButtons1, which FormCreate hides, so none of them
    // shows until it is moved to another parent.
    for (const PageButtonRow &row : kPageButtons) {
        QPushButton *button = kit::button(plGridButtons1, row.name, QString::fromUtf8(row.caption));
        button->setMinimumHeight(34);
        this->*row.button = button;
        // The button is captured by value because the loop variable is gone by the time of a
        // click.
        kit::onAction(button, this, [this, button] { openPageButton(button); });
    }
    Control_OrgInfo = new QTabWidget(Layout_Info);
    Control_OrgInfo->setObjectName("Control_OrgInfo");
    Control_OrgInfo->tabBar()->hide(); // the page buttons choose the page
    Control_OrgInfo->setDocumentMode(true);
    // Adding the first page makes it current and emits currentChanged. The signal is connected
    // only after this loop, so no look-ups are loaded while the pages are still empty.
    for (const PageRow &row : kPages) {
        // Created without a parent; addTab takes ownership.
        auto *page = new QWidget;
        page->setObjectName(row.name);
        this->*row.page = page;
        Control_OrgInfo->addTab(page, QString::fromUtf8(row.caption));
    }
    // A second pass over the buttons, because the page members are null until the loop above has
    // run. The two null entries are the before and load actions, which the pages' builders set
    // later.
    for (const PageButtonRow &row : kPageButtons)
        PageButtonTable.append(
            {this->*row.button, QString::fromUtf8(row.title), this->*row.page, nullptr, nullptr});
    info->addWidget(plGridButtons1);
    info->addWidget(plGridButtons);
    info->addWidget(Control_OrgInfo, 1);
    PageBody->addWidget(Layout_Info, 1);
    // A page change loads its look-ups, also when the program chooses the page.
    connect(Control_OrgInfo, &QTabWidget::currentChanged, this,
            [this] { Control_OrgInfoChange(); });
}

void TFrmPara::FormCreate() {
    plGridButtons1->hide();
    RectBtClose->setIcon(m_dm.ImageList1.Icon(QStringLiteral("close")));
    for (QPushButton *button :
         {btnDeclareTime, btnParaUnits, btnParaSports, btnParaOrgs, btnParaUnitGun})
        button->setIcon(m_dm.ImageList1.Icon(QStringLiteral("edit")));
    btnNewGame->setIcon(m_dm.ImageList1.Icon(QStringLiteral("add")));
    btnCopySport->setIcon(m_dm.ImageList1.Icon(QStringLiteral("add")));
    btnGameLoadFile->setIcon(m_dm.ImageList1.Icon(QStringLiteral("export")));
    btnSendMsg->setIcon(m_dm.ImageList1.Icon(QStringLiteral("request")));
    // This is the first row of kPages and thus already current unless a builder changed the page;
    // in that case the call emits no currentChanged and loads nothing.
    Control_OrgInfo->setCurrentWidget(tabEnrollYear);
}

// The result refers into PageButtonTable, so it must not be kept across a change of that list. It
// works only after buildPageFrame has filled the table.
TFrmPara::PageButton &TFrmPara::PageButtonOf(QPushButton *button) {
    for (PageButton &row : PageButtonTable)
        if (row.button == button)
            return row;
    // Reaching this point is undefined behaviour, so callers may pass only buttons that have a row
    // in kPageButtons.
    Q_UNREACHABLE();
}

RuleRequests::Session TFrmPara::session() const {
    return {m_dm.OrgID, m_dm.UserID, m_dm.StaffID, m_dm.FunctionPass};
}

// The refresh has to come first, since session() copies the password as it is at that moment.
RuleRequests::Session TFrmPara::freshSession() {
    m_dm.RefreshFunctionPass();
    return session();
}

void TFrmPara::tellLastError() {
    tell(m_dm.GetLastErrorText());
}

void TFrmPara::tell(const QString &text) {
    platform::Dialogs::instance().information(text);
}

int TFrmPara::ask(const QString &question) {
    return m_dm.ConfirmYesNo(question);
}

// The reader takes no copy of the answer: each call reads row 0 of whatever the engine holds then.
// Use it before the next request replaces the answer, and not after the form is gone.
FieldFill::Reader TFrmPara::answerReader() const {
    return [this](const QString &field) { return m_dm.GetResultText(nullptr, 0, field); };
}
