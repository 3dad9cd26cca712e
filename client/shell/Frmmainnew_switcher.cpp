// The main window's function list and its page switcher.
#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "FunctionGroup.h"
#include "FunctionGroupTable.h"
#include "Uform_athlete.h"
#include "Uform_building.h"
#include "Uform_entry.h"
#include "Uform_home.h"
#include "Uform_interfacetest.h"
#include "Uform_para.h"
#include "Uform_personal.h"
#include "Uform_result.h"
#include "Uform_schoolpara.h"
#include "Uform_staff.h"
#include "Uform_total.h"
#include "modules/Frmmain.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

using namespace shell;

void TNewMainForm::buildFunctionList() {
    VBFuncList = new QScrollArea(Splitter1);
    VBFuncList->setObjectName("VBFuncList");
    VBFuncList->setFixedWidth(136);
    VBFuncList->setWidgetResizable(true);
    VBFuncList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plMainFunc = new QWidget;
    plMainFunc->setObjectName("plMainFunc");
    auto *mainFunc = new QVBoxLayout(plMainFunc);
    mainFunc->setContentsMargins(0, 0, 0, 0);
    plFuncButtons = new QWidget(plMainFunc);
    plFuncButtons->setObjectName("plFuncButtons");
    plFuncButtons->installEventFilter(this);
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
        group->installEventFilter(this);
        group->Grid->installEventFilter(this);
        connect(group, &TFunctionGroup::headerClicked, this, &TNewMainForm::gbAthleteClick);
        Groups.insert(def.name, group);
        for (const FunctionButtonDef &b : def.buttons) {
            auto *button = new QPushButton(QString::fromUtf8(b.caption).simplified(), group->Grid);
            button->setObjectName(b.name);
            button->setProperty("Tag", b.tag);
            button->setMinimumHeight(40);
            button->installEventFilter(this);
            group->Grid->layout()->addWidget(button);
            connect(button, &QPushButton::clicked, this,
                    [this, button] { btnTestInterfaceClick(button); });
            Buttons.insert(b.name, button);
        }
    }
    btnOldInterface = Buttons.value("btnOldInterface");
    btnTestInterface = Buttons.value("btnTestInterface");
    btnOldInterface->hide();
    btnTestInterface->hide();

    shown->addStretch(1);
    plGameQRCode = new QWidget(plFuncButtons);
    plGameQRCode->setObjectName("plGameQRCode");
    auto *qr = new QVBoxLayout(plGameQRCode);
    lbGameQRCode1 = new QLabel(QStringLiteral("赛事信息发布二维码"), plGameQRCode);
    lbGameQRCode1->setObjectName("lbGameQRCode1");
    lbGameQRCode1->setWordWrap(true);
    imgGameQRCode1 = new QLabel(plGameQRCode);
    imgGameQRCode1->setObjectName("imgGameQRCode1");
    imgGameQRCode1->setFixedSize(116, 116);
    imgGameQRCode1->setScaledContents(true);
    imgGameQRCode1->setCursor(Qt::PointingHandCursor);
    imgGameQRCode1->installEventFilter(this);
    qr->addWidget(lbGameQRCode1);
    qr->addWidget(imgGameQRCode1);
    shown->addWidget(plGameQRCode);

    VBFuncList->setWidget(plMainFunc);
    Splitter1->addWidget(VBFuncList);
}

void TNewMainForm::ArrangeFunctionGroups() {
    for (const FunctionGroupDef &def : functionGroups()) {
        TFunctionGroup *group = Groups.value(def.name);
        plFuncButtons->layout()->removeWidget(group);
        group->setParent(plDisabledButtons);
        plDisabledButtons->layout()->addWidget(group);
        group->SetExpanded(false);
    }
    GroupSession s;
    if (DM) {
        s.kind = DM->UserFlag;
        s.power = DM->UserPower;
        s.coachEnroll = DM->EnableCoachEnroll != 0;
        s.judgeEnroll = DM->EnableJudgeEnroll != 0;
        s.schoolFunctions = DM->HasSchoolFunctions;
        s.secondaryPlatform = DM->SecondaryPlatform;
        s.schoolCoach = DM->IsSchoolCoach;
        s.imPower = DM->IsImPower;
    }
    auto *shown = static_cast<QVBoxLayout *>(plFuncButtons->layout());
    int shownCount = 0;
    for (const GroupAction &a : arrangeFunctionGroups(s)) {
        QPushButton *button = Buttons.value(a.target);
        TFunctionGroup *group = Groups.value(a.target);
        switch (a.op) {
        case GroupOp::ShowGroup:
            plDisabledButtons->layout()->removeWidget(group);
            group->setParent(plFuncButtons);
            shown->insertWidget(shownCount++, group);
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
            OpenGroup = group;
            break;
        }
    }
}

void TNewMainForm::UpdateFunctionButtons() {
    if (!DM)
        return;
    GroupSession s;
    s.kind = DM->UserFlag;
    s.power = DM->UserPower;
    s.imPower = DM->IsImPower;
    s.declareTime = DM->IsDeclareTime;
    s.approveTime = DM->IsApproveTime;
    s.publicTime = DM->IsPublicTime;
    s.boneAgeTime = DM->IsBoneAgeTime;
    for (const PeriodButtonState &state : periodButtonStates(s)) {
        QPushButton *button = Buttons.value(state.button);
        if (state.visibleProperty)
            button->setVisible(state.value);
        else
            button->setEnabled(state.value);
    }
}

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

THostedForm *TNewMainForm::formFor(PageId page) const {
    switch (page) {
    case PageId::None:
        return nullptr;
    case PageId::Building:
        return FrmBuilding;
    case PageId::Home:
        return FrmHome;
    case PageId::InterfaceTest:
        return FrmInterfaceTest;
    case PageId::Personal:
        return FrmPersonal;
    case PageId::Athlete:
        return FrmAthlete;
    case PageId::Entry:
        return FrmEntry;
    case PageId::Staff:
        return FrmStaff;
    case PageId::Para:
        return FrmPara;
    case PageId::Total:
        return FrmTotal;
    case PageId::SchoolPara:
        return FrmSchoolPara;
    case PageId::Result:
        return FrmResult;
    }
    return nullptr;
}

void TNewMainForm::hostPage(THostedForm *form) {
    CurrentPageLayout = form ? form->LayoutForm : nullptr;
    if (!form)
        return;
    form->SetCloseHandler([this] { HostedPageCloseClick(); });
    if (!CurrentPageLayout)
        return;
    if (CurrentPageLayout->parentWidget() != RectForm) {
        CurrentPageLayout->setParent(RectForm);
        RectForm->layout()->addWidget(CurrentPageLayout);
    }
    CurrentPageLayout->show();
}

void TNewMainForm::btnTestInterfaceClick(QWidget *pressed) {
    if (CurrentPageLayout)
        CurrentPageLayout->hide();
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    CurrentButton = pressed;
    if (pressed)
        pressed->setEnabled(false);
    ClearGameQRCode();
    SwitchContext c;
    c.tag = pressed ? pressed->property("Tag").toInt() : 0;
    c.hint = pressed ? pressed->property("Hint").toString() : QString();
    if (DM) {
        c.kind = DM->UserFlag;
        c.power = DM->UserPower;
        c.staffId = DM->StaffID;
        c.schoolId = DM->SchoolID;
        c.schoolName = DM->SchoolName;
    }
    HomePageShown = false;
    if (ScreenSize.width() < 1200)
        VBFuncList->setVisible(functionListVisibleOnNarrowScreen(c.tag));
    const PageOpening opening = pageOpeningFor(c);
    if (opening.page == PageId::None)
        return;
    hostPage(formFor(opening.page));
    for (const PageCall &call : opening.calls)
        runPageCall(call, pressed);
    HomePageShown = opening.homeShown;
}

void TNewMainForm::runPageCall(const PageCall &call, QWidget *pressed) {
    const QVariantList &a = call.args;
    auto i = [&a](int n) { return a.at(n).toInt(); };
    auto s = [&a](int n) { return a.at(n).toString(); };
    auto b = [&a](int n) { return a.at(n).toBool(); };
    switch (call.op) {
    case PageOp::RefreshHome:
        FrmHome->RefreshHome(pressed);
        break;
    case PageOp::UpdateFunctionButtons:
        UpdateFunctionButtons();
        break;
    case PageOp::FitnessModule:
        // The registration-control module shows its own window; without it the home page stays.
        if (FrmMainForm && !FrmMainForm->EnrollModule.IsLoaded())
            FrmMainForm->LoadEnrollModule();
        break;
    case PageOp::InterfaceSetWorkStartCallback:
        FrmInterfaceTest->SetWorkStartCallback([this] { OnWorkStart(); });
        break;
    case PageOp::InterfaceSetWorkEndCallback:
        FrmInterfaceTest->SetWorkEndCallback([this] { OnWorkEnd(); });
        break;
    case PageOp::InterfaceShowPanel:
        FrmInterfaceTest->ShowInterfacePanel();
        break;
    case PageOp::PersonalInit:
        FrmPersonal->InitPersonalPage(pressed);
        break;
    case PageOp::AthleteOpenPage:
        FrmAthlete->OpenPage(i(0), s(1), i(2), i(3), s(4), b(5), b(6), b(7), i(8), i(9));
        break;
    case PageOp::AthleteSetBatchEditAllowed:
        FrmAthlete->SetBatchEditAllowed(b(0));
        break;
    case PageOp::AthleteSetSystemKind:
        FrmAthlete->SetSystemKind(i(0));
        break;
    case PageOp::AthleteApplyPageMode:
        FrmAthlete->ApplyPageMode(nullptr);
        break;
    case PageOp::EntryOpenPage:
        FrmEntry->OpenPage(i(0), s(1), i(2), s(3), i(4), b(5));
        break;
    case PageOp::EntryOpenPageEx:
        FrmEntry->OpenPageEx(i(0), s(1), i(2), s(3), i(4), b(5), i(6));
        break;
    case PageOp::EntryApplyPageMode:
        FrmEntry->ApplyPageMode();
        break;
    case PageOp::StaffOpenPage:
        FrmStaff->OpenPage(i(0), s(1), i(2), i(3), s(4));
        break;
    case PageOp::StaffOpenPageWithFlags:
        FrmStaff->OpenPageWithFlags(i(0), s(1), i(2), i(3), s(4), b(5));
        break;
    case PageOp::StaffOpenPageQuery:
        FrmStaff->OpenPageQuery(i(0), s(1), i(2), i(3), s(4), b(5), b(6), i(7));
        break;
    case PageOp::StaffSetSchool:
        FrmStaff->SetSchool(s(0), s(1));
        break;
    case PageOp::StaffApplyPageMode:
        FrmStaff->ApplyPageMode(nullptr);
        break;
    case PageOp::ResetPendingRulesGame:
        if (DM)
            DM->PendingRulesGameID = 0;
        break;
    case PageOp::ParaSetParaMode:
        FrmPara->SetParaMode(i(0));
        break;
    case PageOp::ParaInitParaForm:
        FrmPara->InitParaForm(nullptr);
        break;
    case PageOp::TotalOpenAthleteStatistics:
        FrmTotal->OpenAthleteStatistics();
        break;
    case PageOp::SchoolParaInit:
        FrmSchoolPara->InitSchoolPara(nullptr);
        break;
    case PageOp::ResultSetNoticeCategory:
        FrmResult->SetNoticeCategory(i(0));
        break;
    case PageOp::ResultOpenNoticesManage:
        FrmResult->OpenNoticesManage();
        break;
    case PageOp::ResultOpenNoticesQuery:
        FrmResult->OpenNoticesQuery();
        break;
    case PageOp::ResultOpenResultDocManage:
        FrmResult->OpenResultDocManage();
        break;
    case PageOp::ResultOpenResultDocQuery:
        FrmResult->OpenResultDocQuery();
        break;
    case PageOp::ResultOpenLiveResults:
        FrmResult->OpenLiveResults();
        break;
    case PageOp::ResultOpenBoneAgeVerification:
        FrmResult->OpenBoneAgeVerification();
        break;
    case PageOp::ResultOpenEntryVerification:
        FrmResult->OpenEntryVerification();
        break;
    }
}

void TNewMainForm::HideAllPages() {
    for (THostedForm *form : std::initializer_list<THostedForm *>{
             FrmAthlete, FrmEntry, FrmResult, FrmPara, FrmPersonal, FrmStaff, FrmSchoolPara,
             FrmInterfaceTest, FrmHome, FrmTotal})
        if (form && form->LayoutForm)
            form->LayoutForm->hide();
}

void TNewMainForm::OpenGameRules(int gameId) {
    if (CurrentPageLayout)
        CurrentPageLayout->hide();
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    CurrentButton = Buttons.value("btnGame_Rules");
    CurrentButton->setEnabled(false);
    if (DM)
        DM->PendingRulesGameID = gameId;
    hostPage(FrmPara);
    FrmPara->SetParaMode(3);
    FrmPara->InitParaForm(nullptr);
}
