// The units page: the unit list with its search on the left, and on the right the panels that
// edit the selected unit (the shell shows the ones the user's kind allows).

#include "OneAction.h"
#include "Uform_para.h"

#include "EventBinding.h"
#include "FormKit.h"
#include "ParaPanelRows.h"
#include "TwoLineList.h"
#include "UnitRules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using panelrows::row;

// A titled panel of the unit editors: the panel is the group box itself, so that the shell
// shows and hides it whole.
QVBoxLayout *editor(QWidget *parent, QWidget *&panel, const char *name, const char *title) {
    QVBoxLayout *box = panelrows::section(parent, name, QString::fromUtf8(title));
    panel = box->parentWidget();
    return box;
}

QLineEdit *shown(QWidget *parent, const char *name) {
    QLineEdit *edit = kit::edit(parent, name);
    edit->setReadOnly(true);
    return edit;
}

void limit(QLineEdit *edit, int length, const char *pattern) {
    edit->setMaxLength(length);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

} // namespace

void TFrmPara::buildUnitsPage() {
    auto *page = new QHBoxLayout(tabUnits);
    QVBoxLayout *list = panelrows::section(tabUnits, "plUnitList", QStringLiteral("注册单位"));
    page->addWidget(list->parentWidget(), 1);
    edtSearchName = kit::edit(list->parentWidget(), "edtSearchName",
                              QStringLiteral("此处输入单位名称（全名称或名称关键字），回车查询"));
    edtSearchName->setAccessibleName(QStringLiteral("查询单位"));
    list->addWidget(edtSearchName);
    ListOrgUnits = new TTwoLineList(list->parentWidget());
    ListOrgUnits->setObjectName("ListOrgUnits");
    ListOrgUnits->setAccessibleName(QStringLiteral("注册单位"));
    SetUpItemList(ListOrgUnits);
    list->addWidget(ListOrgUnits, 1);

    auto *scroll = new QScrollArea(tabUnits);
    scroll->setObjectName("sbInfo_Unit");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedWidth(560);
    plInfo_Unit = new QWidget(scroll);
    plInfo_Unit->setObjectName("plInfo_Unit");
    auto *stack = new QVBoxLayout(plInfo_Unit);
    stack->setContentsMargins(0, 0, 8, 0);
    buildUnitEditors(plInfo_Unit);
    scroll->setWidget(plInfo_Unit);
    page->addWidget(scroll);

    connect(edtSearchName, &QLineEdit::returnPressed, this, [this] { edtSearchNameValidate(); });
    connect(ListOrgUnits, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListOrgUnitsItemClick(dynamic_cast<TTwoLineListItem *>(item));
    });
    connect(ListOrgUnits, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListOrgUnitsButtonClick(item); });
    PageButtonOf(btnParaUnits).before = [this] {
        cmbUnitType->setCurrentIndex(-1);
        for (QLineEdit *edit : {edtOrgUnitName, edtShortName, edtOldUnitName, edtNewUnitName,
                                edtNewShortName, edtSearchName})
            edit->clear();
    };
    PageButtonOf(btnParaUnits).load = [this] {
        LoadOrgUnits(ListOrgUnits);
        edtUnitDeclareListDblClick();
    };
}

void TFrmPara::buildUnitEditors(QWidget *panel) {
    QVBoxLayout *add = editor(panel, plAddUnit, "plAddUnit", "添加新的单位");
    edtOrgUnitName = kit::edit(plAddUnit, "edtOrgUnitName");
    edtShortName = kit::edit(plAddUnit, "edtShortName");
    cmbUnitType = kit::combo(plAddUnit, "cmbUnitType",
                             {QStringLiteral("注册单位"), QStringLiteral("参赛单位")});
    btnAddUnit = kit::button(plAddUnit, "btnAddUnit", QStringLiteral("添加新的注册单位"));
    row(add, {{"单位名称"}, {edtOrgUnitName, 1}});
    row(add, {{"单位简称"}, {edtShortName, 1}, {"单位类别"}, {cmbUnitType}});
    row(add, {{btnAddUnit}});

    QVBoxLayout *rename = editor(panel, plUnitRename, "plUnitRename", "单位名称及简称");
    edtOldUnitName = shown(plUnitRename, "edtOldUnitName");
    edtNewUnitName = kit::edit(plUnitRename, "edtNewUnitName");
    edtNewShortName = kit::edit(plUnitRename, "edtNewShortName");
    btnRenameUnit =
        kit::button(plUnitRename, "btnRenameUnit", QStringLiteral("变更单位名称或简称"));
    edtFullName = kit::edit(plUnitRename, "edtFullName");
    btnSaveFullName =
        kit::button(plUnitRename, "btnSaveFullName", QStringLiteral("设置二级平台单位名称"));
    row(rename, {{"当前单位"}, {edtOldUnitName, 1}});
    row(rename, {{"新的名称"}, {edtNewUnitName, 1}, {"新的简称"}, {edtNewShortName}});
    row(rename, {{btnRenameUnit}});
    row(rename, {{"二级平台单位名称"}, {edtFullName, 1}, {btnSaveFullName}});

    QVBoxLayout *mobile = editor(panel, plUnitMobile, "plUnitMobile",
                                 "设置单位管理员手机号（用于发送用户审核通知短信）");
    edtOldAdminMobile = shown(plUnitMobile, "edtOldAdminMobile");
    edtNewAdminMobile = kit::edit(plUnitMobile, "edtNewAdminMobile");
    limit(edtNewAdminMobile, 11, "[0-9-]*");
    btnSaveAdminMobile =
        kit::button(plUnitMobile, "btnSaveAdminMobile", QStringLiteral("设置管理员手机号"));
    chkEnableSubunit = kit::checkBox(plUnitMobile, "chkEnableSubunit",
                                     QStringLiteral("开通市局二级注册及赛事管理功能"));
    chkEnableUnitDeclare = kit::checkBox(plUnitMobile, "chkEnableUnitDeclare",
                                         QStringLiteral("允许县区申报用户直接申报省局注册"));
    row(mobile, {{"当前手机号"}, {edtOldAdminMobile}, {"新的手机号"}, {edtNewAdminMobile}});
    row(mobile, {{btnSaveAdminMobile}});
    row(mobile, {{chkEnableSubunit}, {chkEnableUnitDeclare}});

    buildDeclarePanel();

    QVBoxLayout *order = editor(panel, plSetUnitID, "plSetUnitID", "显示顺序");
    edtOldUnitID = shown(plSetUnitID, "edtOldUnitID");
    edtNewUnitID = kit::edit(plSetUnitID, "edtNewUnitID");
    for (QLineEdit *edit : {edtOldUnitID, edtNewUnitID}) {
        limit(edit, 4, "\\d*");
        edit->setMaximumWidth(90);
    }
    btnSaveUnitID = kit::button(plSetUnitID, "btnSaveUnitID", QStringLiteral("改变显示顺序号"));
    row(order, {{"当前顺序号"}, {edtOldUnitID}, {"新的顺序号"}, {edtNewUnitID}, {btnSaveUnitID}});

    QVBoxLayout *other = editor(panel, plUnitOther, "plUnitOther", "其他设置");
    edtOldAdminUnit = shown(plUnitOther, "edtOldAdminUnit");
    edtNewAdminUnit = kit::edit(plUnitOther, "edtNewAdminUnit");
    btnSaveAdminUnit = kit::button(plUnitOther, "btnSaveAdminUnit", QStringLiteral("变更管辖单位"));
    btnSetAdminUNit =
        kit::button(plUnitOther, "btnSetAdminUNit", QStringLiteral("自动设置所有管辖单位"));
    row(other, {{"当前管辖单位"}, {edtOldAdminUnit, 1}});
    row(other, {{"新的管辖单位"}, {edtNewAdminUnit, 1}, {btnSaveAdminUnit}});
    row(other, {{btnSetAdminUNit}});
    // The declaring units take the height they are given; without them the panels stay on top.
    auto *stack = static_cast<QVBoxLayout *>(panel->layout());
    stack->setStretchFactor(plAddUnitDeclare, 100);
    stack->addStretch(1);

    for (auto [button, handler] : {std::pair{btnAddUnit, &TFrmPara::btnAddUnitClick},
                                   {btnRenameUnit, &TFrmPara::btnRenameUnitClick},
                                   {btnSaveFullName, &TFrmPara::btnSaveFullNameClick},
                                   {btnSaveAdminMobile, &TFrmPara::btnSaveAdminMobileClick},
                                   {btnSaveUnitID, &TFrmPara::btnSaveUnitIDClick},
                                   {btnSaveAdminUnit, &TFrmPara::btnSaveAdminUnitClick},
                                   {btnSetAdminUNit, &TFrmPara::btnSetAdminUNitClick}})
        kit::onAction(button, this, [this, handler] { (this->*handler)(); });
    // A user's click arms the switch, whose change handler then sends; fills by code send
    // nothing.
    connect(chkEnableSubunit, &QCheckBox::clicked, this, [this] {
        chkEnableSubunitClick();
        chkEnableSubunitChange();
    });
    connect(chkEnableUnitDeclare, &QCheckBox::clicked, this, [this] {
        chkEnableSubunitClick();
        chkEnableUnitDeclareChange();
    });
}

void TFrmPara::buildDeclarePanel() {
    QVBoxLayout *box =
        editor(plInfo_Unit, plAddUnitDeclare, "plAddUnitDeclare", "县区二级申报单位设置");
    edtUnitDeclare = kit::edit(plAddUnitDeclare, "edtUnitDeclare",
                               QStringLiteral("此处输入二级申报单位回车添加"));
    edtUnitDeclare->setAccessibleName(QStringLiteral("二级申报单位"));
    btnAddUnitDeclare =
        kit::button(plAddUnitDeclare, "btnAddUnitDeclare", QStringLiteral("添加新的二级单位"));
    row(box, {{edtUnitDeclare, 1}, {btnAddUnitDeclare}});
    edtUnitDeclareList = new QPlainTextEdit(plAddUnitDeclare);
    edtUnitDeclareList->setObjectName("edtUnitDeclareList");
    edtUnitDeclareList->setAccessibleName(QStringLiteral("批量添加二级单位名称"));
    edtUnitDeclareList->setToolTip(QStringLiteral("每行一个二级单位名称；双击恢复提示行"));
    edtUnitDeclareList->setPlainText(QStringLiteral("【逐条加入二级单位名称】"));
    edtUnitDeclareList->setFixedHeight(90);
    box->addWidget(edtUnitDeclareList);
    edtOldUnitName2 = shown(plAddUnitDeclare, "edtOldUnitName2");
    edtNewUnitName2 = kit::edit(plAddUnitDeclare, "edtNewUnitName2");
    btnRenameUnit2 =
        kit::button(plAddUnitDeclare, "btnRenameUnit2", QStringLiteral("变更二级单位名称"));
    row(box, {{"二级单位"}, {edtOldUnitName2, 1}, {"新名称"}, {edtNewUnitName2, 1}});
    row(box, {{btnRenameUnit2}});
    ListUnitDeclare = new TTwoLineList(plAddUnitDeclare);
    ListUnitDeclare->setObjectName("ListUnitDeclare");
    ListUnitDeclare->setAccessibleName(QStringLiteral("县区二级申报单位"));
    ListUnitDeclare->setMinimumHeight(160);
    SetUpItemList(ListUnitDeclare);
    box->addWidget(ListUnitDeclare, 1);
    pmDeleteList = new QMenu(this);
    pmDeleteList->setObjectName("pmDeleteList");
    mDeleteListItem = pmDeleteList->addAction(QStringLiteral("删除本条记录"));
    mDeleteListItem->setObjectName("mDeleteListItem");

    kit::onAction(btnAddUnitDeclare, this, [this] { btnAddUnitDeclareClick(); });
    connect(edtUnitDeclare, &QLineEdit::returnPressed, this,
            [this] { edtUnitDeclareKeyUp(Qt::Key_Return); });
    bind::onDoubleClick(edtUnitDeclareList->viewport(), [this] { edtUnitDeclareListDblClick(); });
    connect(ListUnitDeclare, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListUnitDeclareItemClick(dynamic_cast<TTwoLineListItem *>(item));
    });
    kit::onAction(btnRenameUnit2, this, [this] { btnRenameUnit2Click(); });
    bind::onEvent(ListUnitDeclare->viewport(), QEvent::MouseMove, [this](QEvent *event) {
        ListUnitDeclareMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
    });
    connect(ListUnitDeclare, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListUnitDeclareButtonClick(item); });
    connect(mDeleteListItem, &QAction::triggered, this, [this] { mDeleteListItemClick(); });
}
