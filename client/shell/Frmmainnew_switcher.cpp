// The main window's function list: its groups and buttons by the user's kind and power.
#include "Datamodule.h"
#include "EventBinding.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "FunctionGroupTable.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

using namespace shell;

// Creates widgets for the whole function table whatever the user, and leaves every group in
// plDisabledButtons, so that ArrangeFunctionGroups only has to move existing widgets and change
// their state. It must run before the other methods here, because they look groups and buttons up
// in the Groups and Buttons maps filled below.
void TNewMainForm::buildFunctionList() {
    VBFuncList = new QScrollArea(Splitter1);
    VBFuncList->setObjectName("VBFuncList");
    VBFuncList->setWidgetResizable(true);
    VBFuncList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plMainFunc = new QWidget;
    plMainFunc->setObjectName("plMainFunc");
    auto *mainFunc = new QVBoxLayout(plMainFunc);
    mainFunc->setContentsMargins(0, 0, 0, 0);
    plFuncButtons = new QWidget(plMainFunc);
    plFuncButtons->setObjectName("plFuncButtons");
    bindNarrowList(plFuncButtons);
    auto *shown = new QVBoxLayout(plFuncButtons);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(2);
    plDisabledButtons = new QWidget(plMainFunc);
    plDisabledButtons->setObjectName("plDisabledButtons");
    new QVBoxLayout(plDisabledButtons);
    mainFunc->addWidget(plFuncButtons);
    mainFunc->addWidget(plDisabledButtons);

    for (const FunctionGroupDef &def : functionGroups()) {
        auto *group =
            new TFunctionGroup(def.name, QString::fromUtf8(def.caption), plDisabledButtons);
        plDisabledButtons->layout()->addWidget(group);
        bindNarrowList(group);
        bindNarrowList(group->Grid);
        connect(group, &TFunctionGroup::headerClicked, this, &TNewMainForm::gbAthleteClick);
        Groups.insert(def.name, group);
        for (const FunctionButtonDef &b : def.buttons) {
            // A run of spaces in a caption is where its line breaks in the narrow list.
            const QString caption =
                QString::fromUtf8(b.caption)
                    .replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("\n"))
                    .trimmed();
            auto *button = new QPushButton(caption, group->Grid);
            // A caption such as "身体机能素质            测试成绩管理" is drawn on two lines; the accessible
            // name joins them again with a single space.
            button->setAccessibleName(QString(caption).replace(u'\n', u' '));
            // The list keeps its width; a caption longer than a line never widens it.
            button->setSizePolicy(QSizePolicy::Ignored, button->sizePolicy().verticalPolicy());
            button->setObjectName(b.name);
            button->setProperty("Tag", b.tag);
            button->setMinimumHeight(40);
            bindNarrowList(button);
            bind::onLeave(button, [this] { narrowListLeave(); });
            group->Grid->layout()->addWidget(button);
            // The lambda captures the button because clicked delivers only a checked flag, not the
            // sender.
            connect(button, &QPushButton::clicked, this,
                    [this, button] { btnTestInterfaceClick(button); });
            Buttons.insert(b.name, button);
        }
    }
    // value() gives null for an absent key and both pointers are used unchecked just below, so
    // these two names must stay in the table.
    btnOldInterface = Buttons.value("btnOldInterface");
    btnTestInterface = Buttons.value("btnTestInterface");
    btnOldInterface->hide();
    btnTestInterface->hide();

    // The stretch starts as item 0. ArrangeFunctionGroups inserts groups by index from 0, so they
    // land above it and the QR code panel stays at the bottom.
    shown->addStretch(1);
    plGameQRCode = new QWidget(plFuncButtons);
    plGameQRCode->setObjectName("plGameQRCode");
    auto *qr = new QVBoxLayout(plGameQRCode);
    // The 116-wide code with the layout's default margins would be wider than the list.
    qr->setContentsMargins(0, 4, 0, 4);
    lbGameQRCode1 = new QLabel(QStringLiteral("赛事信息发布二维码"), plGameQRCode);
    lbGameQRCode1->setObjectName("lbGameQRCode1");
    lbGameQRCode1->setWordWrap(true);
    imgGameQRCode1 = new QLabel(plGameQRCode);
    imgGameQRCode1->setObjectName("imgGameQRCode1");
    imgGameQRCode1->setFixedSize(116, 116);
    imgGameQRCode1->setScaledContents(true);
    imgGameQRCode1->setCursor(Qt::PointingHandCursor);
    bindNarrowList(imgGameQRCode1);
    bind::onDoubleClick(imgGameQRCode1, [this] { imgGameQRCode1DblClick(); });
    qr->addWidget(lbGameQRCode1);
    qr->addWidget(imgGameQRCode1);
    shown->addWidget(plGameQRCode);

    // The scroll area takes ownership of plMainFunc, which was created without a parent. Qt
    // requires the widget's layout to be set before this call.
    VBFuncList->setWidget(plMainFunc);
    Splitter1->addWidget(VBFuncList);
}

// Works in two passes: every group is first collapsed and returned to plDisabledButtons, then the
// actions from arrangeFunctionGroups are applied in order. Only groups are reset; a button keeps
// its enabled and visible state from an earlier call until an action sets it.
void TNewMainForm::ArrangeFunctionGroups() {
    for (const FunctionGroupDef &def : functionGroups()) {
        TFunctionGroup *group = Groups.value(def.name);
        plFuncButtons->layout()->removeWidget(group);
        group->setParent(plDisabledButtons);
        plDisabledButtons->layout()->addWidget(group);
        group->SetExpanded(false);
    }
    GroupSession s;
    s.kind = m_dm.UserFlag;
    s.power = m_dm.UserPower;
    s.coachEnroll = m_dm.EnableCoachEnroll != 0;
    s.judgeEnroll = m_dm.EnableJudgeEnroll != 0;
    s.schoolFunctions = m_dm.HasSchoolFunctions;
    s.secondaryPlatform = m_dm.SecondaryPlatform;
    s.schoolCoach = m_dm.IsSchoolCoach;
    s.imPower = m_dm.IsImPower;
    auto *shown = static_cast<QVBoxLayout *>(plFuncButtons->layout());
    int shownCount = 0;
    for (const GroupAction &a : arrangeFunctionGroups(s)) {
        // A target names either a group or a button, so one of these two pointers is null and the
        // operation decides which is used. A table row that paired a group operation with a button
        // name would dereference null.
        QPushButton *button = Buttons.value(a.target);
        TFunctionGroup *group = Groups.value(a.target);
        switch (a.op) {
        case GroupOp::ShowGroup:
            plDisabledButtons->layout()->removeWidget(group);
            group->setParent(plFuncButtons);
            shown->insertWidget(shownCount++, group);
            // Moving a widget to a new parent hides it, so it has to be shown again explicitly.
            group->show();
            break;
        case GroupOp::Enable:
            button->setEnabled(true);
            break;
        case GroupOp::Disable:
            button->setEnabled(false);
            break;
        case GroupOp::ShowButton:
            button->show();
            break;
        case GroupOp::HideButton:
            button->hide();
            break;
        case GroupOp::Expand:
            group->SetExpanded(true);
            // Remembered so that the next header click can collapse this group.
            OpenGroup = group;
            break;
        }
    }
}

// Applies the period states without moving any group. btnGame_Verify, btnGame_Result_IRS and
// btnGame_VRS are also set by ArrangeFunctionGroups, so whichever method ran last decides them.
void TNewMainForm::UpdateFunctionButtons() {
    GroupSession s;
    s.kind = m_dm.UserFlag;
    s.power = m_dm.UserPower;
    s.imPower = m_dm.IsImPower;
    s.declareTime = m_dm.IsDeclareTime;
    s.approveTime = m_dm.IsApproveTime;
    s.publicTime = m_dm.IsPublicTime;
    s.boneAgeTime = m_dm.IsBoneAgeTime;
    for (const PeriodButtonState &state : periodButtonStates(s)) {
        QPushButton *button = Buttons.value(state.button);
        if (state.visibleProperty)
            button->setVisible(state.value);
        else
            button->setEnabled(state.value);
    }
}

// With group A open, a click on the header of B collapses A through OpenGroup, expands B and
// stores B as the new OpenGroup.
void TNewMainForm::gbAthleteClick(TFunctionGroup *group) {
    if (OpenGroup)
        OpenGroup->SetExpanded(false);
    if (group->IsExpanded()) {
        group->SetExpanded(false);
        OpenGroup = nullptr;
    } else {
        group->SetExpanded(true);
        OpenGroup = group;
    }
}
