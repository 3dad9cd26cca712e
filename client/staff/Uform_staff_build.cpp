// The staff form's panels: the query bar in the title bar, the coach tree and the person list,
// the record tabs with the button row, the photo column and the floating picture panels.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "DownScrollBox.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "Idcardfmx.h"
#include "RotatedImage.h"
#include "StaffListQuery.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Makes one named panel of the query bar and hands back its row through `row`, for the caller to
// fill. The panel is not yet in the bar: buildQueryBar adds it at the end, from m_queryPanels.
QWidget *queryPanel(QWidget *parent, const char *name, QHBoxLayout **row) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    *row = new QHBoxLayout(panel);
    (*row)->setContentsMargins(2, 0, 2, 0);
    (*row)->setSpacing(4);
    return panel;
}

// Puts a label and then its control into `row`, so the caller must not add the control again. The
// control needs its object name first, because the label's name is derived from it: "cmbUnit"
// gives "cmbUnit_Caption". The text also becomes the control's accessible name.
QLabel *caption(QWidget *parent, QHBoxLayout *row, const QString &text, QWidget *buddy) {
    QLabel *label = kit::label(parent, "", text);
    label->setObjectName(buddy->objectName() + QStringLiteral("_Caption"));
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    row->addWidget(label);
    row->addWidget(buddy);
    return label;
}

} // namespace

// Builds the whole page and sets the members that the rest of the form works through. The order
// matters: the columns come first, then the floating panels, which must lie above them, and last
// the pass over the combo boxes, which reaches only boxes that already exist.
void TFrmStaff::buildPage() {
    // The query bar stands in its own row under the title, so that a page with many filters
    // still fits a laptop screen.
    PageBody->addWidget(buildQueryBar());

    auto *columns = new QWidget(LayoutForm);
    columns->setObjectName("plColumns");
    auto *row = new QHBoxLayout(columns);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(6);
    // buildLeftColumns returns the coach tree's panel but also creates plLeft, so it has to run
    // before plLeft is added on the next line.
    row->addWidget(buildLeftColumns());
    row->addWidget(plLeft);
    // Only the record tabs have a stretch factor, so they take the width the other columns leave,
    // for example when one of those is hidden.
    row->addWidget(buildRecordTabs(), 1);
    row->addWidget(buildPhotoColumn());
    PageBody->addWidget(columns, 1);
    // These panels are in no layout. Created after the columns under the same parent, they stack
    // above them when shown.
    buildFloatingPanels();
    // Long list items must not widen the page: boxes show what fits and pop up in full.
    for (QComboBox *box : LayoutForm->findChildren<QComboBox *>()) {
        // With this policy the minimum contents length decides a box's width hint, not its longest
        // item. The search is recursive, so it also reaches the boxes inside the record tabs.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Raises small values only: a box at 0 gets 4, while cmbQuerySchool keeps its 18 and
        // cmbUnit its 16.
        box->setMinimumContentsLength(std::max(4, box->minimumContentsLength()));
    }
}

// Builds the filters as separate panels, so that each can be shown or hidden as a unit with its
// caption. `row` is pointed at a new panel's layout by each queryPanel call, so a panel's controls
// must be added before the next panel is begun.
QWidget *TFrmStaff::buildQueryBar() {
    auto *holder = new QWidget(LayoutForm);
    holder->setObjectName("plQueryBar");
    m_queryBar = new QHBoxLayout(holder);
    m_queryBar->setContentsMargins(4, 2, 4, 2);
    m_queryBar->setSpacing(4);
    QHBoxLayout *row = nullptr;

    plQuery_School = queryPanel(holder, "plQuery_School", &row);
    cmbQuerySchool = kit::combo(plQuery_School, "cmbQuerySchool");
    cmbQuerySchool->setMinimumContentsLength(18); // a school's name of nine characters
    caption(plQuery_School, row, QStringLiteral("选择查询学校"), cmbQuerySchool);

    plQuery_ApproveType = queryPanel(holder, "plQuery_ApproveType", &row);
    chkOnlyToDo = kit::checkBox(plQuery_ApproveType, "chkOnlyToDo", QStringLiteral("仅包含待审核"));
    chkOnlyFail = kit::checkBox(plQuery_ApproveType, "chkOnlyFail", QStringLiteral("仅包含未通过"));
    chkOnlyOK = kit::checkBox(plQuery_ApproveType, "chkOnlyOK", QStringLiteral("仅包含已通过"));
    for (QCheckBox *box : {chkOnlyToDo, chkOnlyFail, chkOnlyOK})
        row->addWidget(box);

    plUserType = queryPanel(holder, "plUserType", &row);
    cmbUserType = kit::combo(plUserType, "cmbUserType");
    caption(plUserType, row, QStringLiteral("用户类别"), cmbUserType);

    plQuery_Other = queryPanel(holder, "plQuery_Other", &row);
    // This list is filled here from powerFilterItems; the other combo boxes of the bar are created
    // without items.
    cmbUserPower = kit::combo(plQuery_Other, "cmbUserPower", staffpage::powerFilterItems());
    caption(plQuery_Other, row, QStringLiteral("权限类别"), cmbUserPower);

    plQuery_Unit = queryPanel(holder, "plQuery_Unit", &row);
    cmbUnit = kit::combo(plQuery_Unit, "cmbUnit", {}, true);
    cmbUnit->setMinimumWidth(90);
    // Unit names such as "演示一区代表团" show whole, in the box and in its list.
    cmbUnit->setMinimumContentsLength(16); // Latin letters: about eight Chinese characters
    cmbUnit->view()->setTextElideMode(Qt::ElideNone);
    caption(plQuery_Unit, row, QStringLiteral("注册单位"), cmbUnit);

    plQuery_Sport = queryPanel(holder, "plQuery_Sport", &row);
    cmbSport = kit::combo(plQuery_Sport, "cmbSport", {}, true);
    lbSport = caption(plQuery_Sport, row, QStringLiteral("注册项目"), cmbSport);
    // Replaces the name "cmbSport_Caption" that caption() has just given; this label is also kept
    // as a member.
    lbSport->setObjectName("lbSport");
    // The name search shares the sport panel, so hiding plQuery_Sport hides the search box too. It
    // has no caption label, which is why its accessible name is set by hand.
    edtName_Search = kit::edit(plQuery_Sport, "edtName_Search", QStringLiteral("姓名或身份证号"));
    edtName_Search->setAccessibleName(QStringLiteral("姓名或身份证号"));
    edtName_Search->setMinimumWidth(110);
    row->addWidget(edtName_Search);

    plbtnQuery = queryPanel(holder, "plbtnQuery", &row);
    btnQuery = kit::button(plbtnQuery, "btnQuery", QStringLiteral("查  询"));
    row->addWidget(btnQuery);

    plBtnRepoort = queryPanel(holder, "plBtnRepoort", &row);
    btnReportTotal = kit::button(plBtnRepoort, "btnReportTotal", QString());
    row->addWidget(btnReportTotal);

    // The order here is the order on screen from left to right. A panel left out of the list would
    // get no place in the bar's layout and would lie over the others at the holder's corner.
    m_queryPanels = {plQuery_School, plQuery_ApproveType, plUserType, plQuery_Other,
                     plQuery_Unit,   plQuery_Sport,       plbtnQuery, plBtnRepoort};
    for (QWidget *panel : m_queryPanels)
        m_queryBar->addWidget(panel);
    // The stretch takes the spare width, so the visible panels stay together at the left; a hidden
    // panel leaves no gap.
    m_queryBar->addStretch(1);
    return holder;
}

// Builds two columns but returns only the coach tree's panel; the person list's column is handed
// over through plLeft. Both are created under LayoutForm and move to the columns widget when
// buildPage adds them to its row.
QWidget *TFrmStaff::buildLeftColumns() {
    QVBoxLayout *column = nullptr;
    plLeft_Coach = staffui::titledPanel(
        LayoutForm, "plLeft_Coach", QStringLiteral(" 双击各类条目查询对应的教练员名单"), &column);
    plLeft_Coach->setFixedWidth(260);
    treeCoachs = new QTreeWidget(plLeft_Coach);
    treeCoachs->setObjectName("treeCoachs");
    treeCoachs->setAccessibleName(QStringLiteral("教练员统计"));
    treeCoachs->header()->hide();
    column->addWidget(treeCoachs, 1);

    plLeft = new staffui::GivingColumn(LayoutForm);
    plLeft->setObjectName("plLeft");
    plLeft->setWidth(260);
    auto *list = new QVBoxLayout(plLeft);
    list->setContentsMargins(0, 0, 0, 0);
    btnAddStaff = kit::button(plLeft, "btnAddStaff", QStringLiteral("添加人员资料"));
    list->addWidget(btnAddStaff);
    ListAthletes = new TTwoLineList(plLeft);
    ListAthletes->setObjectName("ListAthletes");
    ListAthletes->setAccessibleName(QStringLiteral("人员名单"));
    list->addWidget(ListAthletes, 1);
    lbAthleteCounts = kit::label(plLeft, "lbAthleteCounts");
    list->addWidget(lbAthleteCounts);
    // The menu is created empty and belongs to the form, not to the column, so it does not depend
    // on where it is opened.
    pmReport_Judge = new QMenu(this);
    pmReport_Judge->setObjectName("pmReport_Judge");
    return plLeft_Coach;
}

// Builds the column at the right: the picture, its kind, its status line and the button for taking
// a new one, packed at the top by the closing stretch.
QWidget *TFrmStaff::buildPhotoColumn() {
    plImage = new staffui::GivingColumn(LayoutForm);
    plImage->setObjectName("plImage");
    plImage->setWidth(240);
    auto *column = new QVBoxLayout(plImage);
    column->setContentsMargins(4, 0, 4, 0);
    // Shows a stored picture whole, however large; pixmap() keeps it at full size.
    imgPhoto = new TRotatedImage(plImage);
    imgPhoto->setObjectName("imgPhoto");
    imgPhoto->setAccessibleName(QStringLiteral("照片"));
    imgPhoto->setFixedSize(180, 236);
    imgPhoto->setFrameShape(QFrame::Box);
    column->addWidget(imgPhoto, 0, Qt::AlignHCenter);
    // This layout has no parent until addLayout below, so caption() is given plImage explicitly as
    // the parent of the label.
    auto *kinds = new QHBoxLayout;
    cmbPhotoTitles = kit::combo(plImage, "cmbPhotoTitles");
    caption(plImage, kinds, QStringLiteral("图片类别"), cmbPhotoTitles);
    column->addLayout(kinds);
    lbPhotoStatus = kit::label(plImage, "lbPhotoStatus");
    // A long status text grows downwards instead of asking for a wider column.
    lbPhotoStatus->setWordWrap(true);
    column->addWidget(lbPhotoStatus);
    btnPhotoTake = kit::button(plImage, "btnPhotoTake", QStringLiteral("照片登记"));
    column->addWidget(btnPhotoTake);
    // Hidden and in no layout, so the frame takes no space in the column.
    myIDCardFrame = new TIDCard_Frame(plImage);
    myIDCardFrame->setObjectName("myIDCardFrame");
    myIDCardFrame->hide();
    column->addStretch(1);
    return plImage;
}

// Builds the camera panel and the enlarged view, both hidden. No layout sizes them, so each gets
// its size from resize(): 720 by 560 and 640 by 700. The local QFrame pointers are there because
// the members are plain QWidget pointers, which have no frame style.
void TFrmStaff::buildFloatingPanels() {
    auto *photoFrame = new QFrame(LayoutForm);
    photoFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    photoFrame->setLineWidth(2);
    plPhoto = photoFrame;
    plPhoto->setObjectName("plPhoto");
    // A child widget does not paint its own background by default; without this the page below
    // would show through the panel. The same holds for plBigImage.
    plPhoto->setAutoFillBackground(true);
    auto *photo = new QVBoxLayout(plPhoto);
    photo->addWidget(kit::label(plPhoto, "lbPhotoTitle", QStringLiteral("照片登记")));
    frrmImage1 = new TfrrmImage(plPhoto);
    frrmImage1->setObjectName("frrmImage1");
    photo->addWidget(frrmImage1, 1);
    plPhoto->resize(720, 560);
    plPhoto->hide();

    auto *bigFrame = new QFrame(LayoutForm);
    bigFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bigFrame->setLineWidth(2);
    plBigImage = bigFrame;
    plBigImage->setObjectName("plBigImage");
    plBigImage->setAutoFillBackground(true);
    auto *big = new QVBoxLayout(plBigImage);
    auto *buttons = new QHBoxLayout;
    btnTurnLeft = kit::button(plBigImage, "btnTurnLeft", QStringLiteral("向左旋转"));
    btnTurnRight = kit::button(plBigImage, "btnTurnRight", QStringLiteral("向右旋转"));
    btnCloseBigImage = kit::button(plBigImage, "btnCloseBigImage", QStringLiteral("关闭"));
    buttons->addWidget(btnTurnLeft);
    buttons->addWidget(btnTurnRight);
    buttons->addStretch(1);
    buttons->addWidget(btnCloseBigImage);
    big->addLayout(buttons);
    ImageBig = new TRotatedImage(plBigImage);
    ImageBig->setObjectName("ImageBig");
    ImageBig->setAccessibleName(QStringLiteral("放大的图片"));
    // The picture's own size must not size the panel.
    ImageBig->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    big->addWidget(ImageBig, 1);
    plBigImage->resize(640, 700);
    plBigImage->hide();
}

QWidget *TFrmStaff::buildRecordTabs() {
    plInfo = new QWidget(LayoutForm);
    plInfo->setObjectName("plInfo");
    auto *column = new QVBoxLayout(plInfo);
    column->setContentsMargins(0, 0, 0, 0);
    TabStaffInfo = new QTabWidget(plInfo);
    TabStaffInfo->setObjectName("TabStaffInfo");
    TabStaffInfo->tabBar()->hide(); // only code changes the tab
    column->addWidget(TabStaffInfo);

    // Created without a parent; addTab below gives it one. It must exist before buildButtonRow,
    // which uses it as the parent of the row.
    tbEntry = new QWidget;
    tbEntry->setObjectName("tbEntry");
    auto *entry = new QVBoxLayout(tbEntry);
    entry->setContentsMargins(0, 0, 0, 0);
    entry->addWidget(buildButtonRow());
    // The record panel scrolls down only: the list and photo columns give it the width it needs.
    Layout_Info = new TDownScrollBox(tbEntry);
    Layout_Info->setObjectName("Layout_Info");
    Layout_Info->setFrameShape(QFrame::NoFrame);
    Layout_Info->setContent(buildRecordPanel());
    entry->addWidget(Layout_Info, 1);
    // Added before addRecordTabs, so the entry page has index 0 and, as the first tab added, is
    // the current one at the start.
    TabStaffInfo->addTab(tbEntry, QStringLiteral("资料录入"));
    addRecordTabs();
    return plInfo;
}

// Builds the row above the record. The function buttons are positioned by geometry inside
// plFuncButtons, while save, delete and close stand in the layout to its right and take no part in
// the wrapping.
QWidget *TFrmStaff::buildButtonRow() {
    plFunc_Athlete = new QWidget(tbEntry);
    plFunc_Athlete->setObjectName("plFunc_Athlete");
    auto *row = new QHBoxLayout(plFunc_Athlete);
    row->setContentsMargins(0, 2, 4, 2);
    row->setAlignment(Qt::AlignTop);
    // The function buttons stand where the record load places them; a row narrower than they
    // need wraps onto further lines, so that every button stays in sight.
    plFuncButtons = new staffui::ResizeNotifier([this] { wrapFunctionButtons(); }, plFunc_Athlete);
    plFuncButtons->setObjectName("plFuncButtons");
    // Ignored lets the layout choose the width whatever the buttons would need, which is what
    // makes wrapping possible. The height is fixed, so it changes only when the number of lines is
    // set.
    plFuncButtons->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // 86 + 20 = 106 pixels: one button of the standard width with 10 on either side.
    plFuncButtons->setMinimumWidth(FunctionButtonWidth + 20);
    setFunctionButtonLines(1);
    // Each button made here is also recorded in m_functionButtons, in the order of creation. All
    // start at the same spot, one over another, until they are placed for a record. At 30 high in
    // a line of 34, a button leaves 4 pixels to the next line.
    const auto make = [this](const char *name, const QString &text) {
        QPushButton *b = kit::button(plFuncButtons, name, text);
        b->setGeometry(10, 4, FunctionButtonWidth, 30);
        m_functionButtons.append(b);
        return b;
    };
    btnModify_Staff = make("btnModify_Staff", QStringLiteral("修改资料"));
    btnJudgeResume = make("btnJudgeResume", QStringLiteral("执裁简历"));
    btnFunc = make("btnFunc", QStringLiteral("关联资料"));
    btnDeclare = make("btnDeclare", QStringLiteral("注册申报"));
    btnDeclareCancel = make("btnDeclareCancel", QStringLiteral("取消申报"));
    btnApproveOK = make("btnApproveOK", QStringLiteral("审核通过"));
    btnApproveFail = make("btnApproveFail", QStringLiteral("审核否决"));
    btnApproveUndo = make("btnApproveUndo", QStringLiteral("取消审核"));
    btnReport = make("btnReport", QStringLiteral("注册报表"));
    btnInitPassword = make("btnInitPassword", QStringLiteral("重置密码"));
    btnSchoolCancel = make("btnSchoolCancel", QStringLiteral("解除体校关联"));
    // Six characters of text need more than the standard 86 pixels. resize() changes only the size
    // and keeps the position set by make.
    btnSchoolCancel->resize(124, 30);
    row->addWidget(plFuncButtons, 1);
    btnSave_Coach = kit::button(plFunc_Athlete, "btnSave_Coach", QStringLiteral("保存资料"));
    btnDelete_Coach = kit::button(plFunc_Athlete, "btnDelete_Coach", QStringLiteral("删除资料"));
    btnClose = kit::button(plFunc_Athlete, "btnClose", QStringLiteral("放弃编辑"));
    btnClose->setToolTip(QStringLiteral("放弃未保存的新录入或修改"));
    // Aligned to the top, these stay level with the first line of function buttons when the row
    // grows to several lines.
    for (QPushButton *b : {btnSave_Coach, btnDelete_Coach, btnClose})
        row->addWidget(b, 0, Qt::AlignTop);
    return plFunc_Athlete;
}

// Sets the icons by role name from the shared image list. Every button in the table is
// dereferenced, so this may run only after the panels are built, including the rights panels and
// record tabs that create some of the buttons.
void TFrmStaff::giveButtonsTheirPictures() {
    // A role may serve several buttons: "undo" is used for turning left and for taking back an
    // approval. A button without an entry gets no icon here.
    const struct {
        QPushButton *button;
        const char *role;
    } pictures[] = {
        {RectBtClose, "close"},       {btnClose, "close"},       {btnCloseBigImage, "close"},
        {btnTurnLeft, "undo"},        {btnTurnRight, "rotate"},  {btnAddUnitDeclare, "add"},
        {btnBackJudgeResume, "back"}, {btnSave_Coach, "save"},   {btnDelete_Coach, "delete"},
        {btnAddStaff, "add"},         {btnModify_Staff, "edit"}, {btnApproveOK, "approve"},
        {btnApproveFail, "refuse"},   {btnApproveUndo, "undo"},  {btnReport, "print"},
        {btnFunc, "folder"},          {btnJudgeResume, "info"},  {btnSchoolCancel, "clear"},
        {btnInitPassword, "refresh"}, {btnDeclare, "request"},   {btnDeclareCancel, "cancel"},
        {btnQuery, "search"},         {btnPhotoTake, "photo"},
    };
    for (const auto &p : pictures)
        p.button->setIcon(m_dm.ImageList1.Icon(QLatin1String(p.role)));
}
