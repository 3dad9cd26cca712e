// The main window's page switcher: the page factories, hosting a page and the module's fitness
// results.
#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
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
#include "Ulogin.h"
#include "modules/Frmmain.h"
#include "update/ModuleCalls.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace shell;

namespace {

// Joins several lambdas into one callable for std::visit. The using declaration puts their call
// operators into one overload set; without it the call would be ambiguous. With no deduction
// guide, Overloaded{...} relies on C++20 aggregate deduction.
template <class... Fn> struct Overloaded : Fn... { using Fn::operator()...; };

// ApplyPageMode comes last so that it runs with the page arguments, the batch-edit flag and the
// system kind already set.
void openAthlete(const AthleteOpening &o) {
    FrmAthlete->OpenPage(o.userKind, o.staffId, o.athleteType, o.entryGameId, o.baseListFilter,
                         o.allowOpenQuery, o.canAddAthletes, o.declarePage, o.pageCode,
                         o.listScope);
    FrmAthlete->SetBatchEditAllowed(o.batchEditAllowed);
    FrmAthlete->SetSystemKind(o.systemKind);
    FrmAthlete->ApplyPageMode(nullptr);
}

void openEntry(const EntryOpening &o) {
    // Tests for presence, not value: a filled mode of 0 still goes through OpenPageEx, and only an
    // empty one uses OpenPage.
    if (o.gameListMode)
        FrmEntry->OpenPageEx(o.userKind, o.staffId, o.gameId, o.gameName, o.entryMode,
                             o.testFlag ? 1 : 0, *o.gameListMode);
    else
        FrmEntry->OpenPage(o.userKind, o.staffId, o.gameId, o.gameName, o.entryMode,
                           o.testFlag ? 1 : 0);
    FrmEntry->ApplyPageMode();
}

// The opening decides on which side of the open call the school is set: Before or After it, and
// with neither value SetSchool is not called. ApplyPageMode follows in each case, so it runs with
// the school in place.
void openStaff(const StaffOpening &o) {
    using Opener = StaffOpening::Opener;
    if (o.school == StaffOpening::School::Before)
        FrmStaff->SetSchool(o.schoolId, o.schoolName);
    switch (o.opener) {
    case Opener::Plain:
        FrmStaff->OpenPage(o.userKind, o.staffId, o.staffType, o.functionCode, o.listFilter);
        break;
    case Opener::WithFlags:
        FrmStaff->OpenPageWithFlags(o.userKind, o.staffId, o.staffType, o.functionCode,
                                    o.listFilter, o.editFlag, false);
        break;
    case Opener::Query:
        FrmStaff->OpenPageQuery(o.userKind, o.staffId, o.staffType, o.functionCode, o.listFilter,
                                o.editFlag, false, o.ownRecord, o.startMode);
        break;
    }
    if (o.school == StaffOpening::School::After)
        FrmStaff->SetSchool(o.schoolId, o.schoolName);
    FrmStaff->ApplyPageMode(nullptr);
}

void openResult(const ResultOpening &o) {
    using View = ResultOpening::View;
    // Set before the view opens; without a category in the opening, this call is skipped and
    // FrmResult is left as it was.
    if (o.noticeCategory)
        FrmResult->SetNoticeCategory(*o.noticeCategory);
    switch (o.view) {
    case View::NoticesManage:
        return FrmResult->OpenNoticesManage();
    case View::NoticesQuery:
        return FrmResult->OpenNoticesQuery();
    case View::ResultDocManage:
        return FrmResult->OpenResultDocManage();
    case View::ResultDocQuery:
        return FrmResult->OpenResultDocQuery();
    case View::LiveResults:
        return FrmResult->OpenLiveResults();
    case View::BoneAgeVerification:
        return FrmResult->OpenBoneAgeVerification();
    case View::EntryVerification:
        return FrmResult->OpenEntryVerification();
    }
}

} // namespace

// Gives each page kind a function that finds its form and one that opens it. The form functions
// read the global pointers when called: this runs in the main window's constructor, before the
// page forms exist, so pointers copied here would stay null.
void TNewMainForm::installPageFactories() {
    factoryOf<BuildingOpening>(PageFactories) = {[] { return FrmBuilding; },
                                                 [](const BuildingOpening &, QWidget *) {}};
    factoryOf<HomeOpening>(PageFactories) = {[] { return FrmHome; },
                                             [this](const HomeOpening &o, QWidget *pressed) {
                                                 // The home page is refreshed before the fitness
                                                 // results open, so it is ready when the module
                                                 // cannot be loaded.
                                                 FrmHome->RefreshHome(pressed);
                                                 if (o.updateFunctionButtons)
                                                     UpdateFunctionButtons();
                                                 if (o.fitness)
                                                     openFitnessResults(*o.fitness);
                                             }};
    factoryOf<InterfaceTestOpening>(PageFactories) = {
        [] { return FrmInterfaceTest; },
        [this](const InterfaceTestOpening &, QWidget *) {
            // The test page drives the same waiting panel as the data module. Its callbacks are in
            // place before the panel is shown.
            FrmInterfaceTest->SetWorkStartCallback([this] { OnWorkStart(); });
            FrmInterfaceTest->SetWorkEndCallback([this] { OnWorkEnd(); });
            FrmInterfaceTest->ShowInterfacePanel();
        }};
    factoryOf<PersonalOpening>(PageFactories) = {
        [] { return FrmPersonal; },
        [](const PersonalOpening &, QWidget *pressed) { FrmPersonal->InitPersonalPage(pressed); }};
    factoryOf<AthleteOpening>(PageFactories) = {
        [] { return FrmAthlete; }, [](const AthleteOpening &o, QWidget *) { openAthlete(o); }};
    factoryOf<EntryOpening>(PageFactories) = {
        [] { return FrmEntry; }, [](const EntryOpening &o, QWidget *) { openEntry(o); }};
    factoryOf<StaffOpening>(PageFactories) = {
        [] { return FrmStaff; }, [](const StaffOpening &o, QWidget *) { openStaff(o); }};
    factoryOf<ParaOpening>(PageFactories) = {[] { return FrmPara; },
                                             [this](const ParaOpening &o, QWidget *) {
                                                 // No game is preselected from the menu.
                                                 if (o.resetPendingRulesGame)
                                                     m_dm.PendingRulesGameID = 0;
                                                 FrmPara->SetParaMode(o.mode);
                                                 FrmPara->InitParaForm(nullptr);
                                             }};
    factoryOf<TotalOpening>(PageFactories) = {
        [] { return FrmTotal; },
        [](const TotalOpening &, QWidget *) { FrmTotal->OpenAthleteStatistics(); }};
    factoryOf<SchoolParaOpening>(PageFactories) = {
        [] { return FrmSchoolPara; },
        [](const SchoolParaOpening &, QWidget *) { FrmSchoolPara->InitSchoolPara(nullptr); }};
    factoryOf<ResultOpening>(PageFactories) = {
        [] { return FrmResult; }, [](const ResultOpening &o, QWidget *) { openResult(o); }};
}

// Makes the form's layout the current page. CurrentPageLayout becomes null for a missing form or
// one without a layout, and the steps that later hide or enable the current page then skip it.
void TNewMainForm::hostPage(THostedForm *form) {
    CurrentPageLayout = form ? form->LayoutForm : nullptr;
    if (!form)
        return;
    form->SetCloseHandler([this] { HostedPageCloseClick(); });
    form->SetHost(this);
    if (!CurrentPageLayout)
        return;
    // Needed on the first hosting only; later openings find the layout in RectForm, which owns it
    // from then on. setParent also hides the widget, so the show() below is required.
    if (CurrentPageLayout->parentWidget() != RectForm) {
        CurrentPageLayout->setParent(RectForm);
        RectForm->layout()->addWidget(CurrentPageLayout);
    }
    CurrentPageLayout->show();
}

void TNewMainForm::openPage(const PageOpening &opening, QWidget *pressed) {
    // The type held by the opening picks the factory: an AthleteOpening leads to FrmAthlete and
    // openAthlete. NoPage matches the first lambda exactly, which wins over the generic one, so
    // nothing is hosted and CurrentPageLayout keeps pointing at the page hidden before.
    std::visit(Overloaded{[](const NoPage &) {},
                          [this, pressed](const auto &arguments) {
                              auto &factory =
                                  factoryOf<std::decay_t<decltype(arguments)>>(PageFactories);
                              // Hosted first: the waiting panel then disables the new page
                              // while its opening requests run.
                              hostPage(factory.form());
                              factory.open(arguments, pressed);
                          }},
               opening);
}

void TNewMainForm::btnTestInterfaceClick(QWidget *pressed) {
    if (CurrentPageLayout)
        CurrentPageLayout->hide();
    // The old button is enabled before the new one is disabled. They can be the same, as when
    // btnHomeClick runs on the home page, and the reverse order would leave it enabled.
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    CurrentButton = pressed;
    if (pressed)
        pressed->setEnabled(false);
    ClearGameQRCode();
    SwitchContext c;
    // A null button, or one without the property, gives tag 0 and an empty hint.
    c.tag = pressed ? pressed->property("Tag").toInt() : 0;
    c.hint = pressed ? pressed->property("Hint").toString() : QString();
    c.kind = m_dm.UserFlag;
    c.power = m_dm.UserPower;
    c.staffId = m_dm.StaffID;
    c.unit = m_dm.Unit;
    c.schoolId = m_dm.SchoolID;
    c.schoolName = m_dm.SchoolName;
    c.orgName = m_dm.OrgName;
    c.enrollYear = m_dm.EnrollYear;
    // Stays false until openPage returns. Requests made while opening can run the event loop
    // through OnWorkStart, and a timer tick in that time must not refresh a home page that is
    // being left.
    HomePageShown = false;
    // On screens under 1200 wide the tag decides whether the list makes room for the page;
    // showHiddenFunctionList brings it back when the pointer enters the title bar.
    if (ScreenSize.width() < 1200)
        VBFuncList->setVisible(functionListVisibleOnNarrowScreen(c.tag));
    const PageOpening opening = pageOpeningFor(c);
    openPage(opening, pressed);
    HomePageShown = countsAsHome(opening);
}

void TNewMainForm::openFitnessResults(const FitnessOpening &f) {
    // The module shows its own window over the main window; without it the home page stays.
    if (!FrmMainForm)
        return;
    if (!FrmMainForm->EnrollModule.IsLoaded())
        FrmMainForm->LoadEnrollModule();
    // Asked again because loading can fail; the method then returns without a message.
    if (!FrmMainForm->EnrollModule.IsLoaded())
        return;
    arena::update::FitnessRequest request;
    request.userText = f.staffText;
    request.level = f.powerCode;
    request.setGame = f.setGame;
    request.enrollYear = f.enrollYear;
    request.unitName = f.unitName;
    // The classic window mirrors this window's bounds; the module takes its left from here.
    const QRect classic = FrmMainForm->geometry();
    request.mainWindow = QRect(geometry().left(), classic.top(), classic.width(), classic.height());
    request.queryAddon = f.queryAddon;
    request.page =
        f.school ? arena::update::FitnessPage::SchoolResults : arena::update::FitnessPage::Results;
    request.mode = f.mode;
    arena::update::openFitnessResults(FrmMainForm->EnrollModule, m_dm.moduleSession(), request);
}

// Goes through the factories, skipping those without a form function, form or layout.
// CurrentButton is left alone, so the next page switch still enables it.
void TNewMainForm::HideAllPages() {
    forEachPageFactory(PageFactories, [](auto &factory) {
        if (THostedForm *form = factory.form ? factory.form() : nullptr)
            if (form->LayoutForm)
                form->LayoutForm->hide();
    });
}

// Does not ask for a LayoutForm as HideAllPages does: a form without one must forget its session
// too.
void TNewMainForm::ForgetAllPages() {
    forEachPageFactory(PageFactories, [](auto &factory) {
        if (THostedForm *form = factory.form ? factory.form() : nullptr)
            form->ForgetSession();
    });
}

void TNewMainForm::OpenGameRules(int gameId) {
    if (CurrentPageLayout)
        CurrentPageLayout->hide();
    if (CurrentButton)
        CurrentButton->setEnabled(true);
    CurrentButton = Buttons.value("btnGame_Rules");
    CurrentButton->setEnabled(false);
    // Set before openPage, which initialises the page. The opening's false keeps the factory from
    // setting the id back to 0, as it does for openings with resetPendingRulesGame.
    m_dm.PendingRulesGameID = gameId;
    openPage(ParaOpening{3, false}, CurrentButton);
}

void TNewMainForm::CloseReportWindows() {
    m_dm.CloseReportModule();
    if (FrmMainForm)
        FrmMainForm->QuitPrintWindow();
}

void TNewMainForm::ReturnToLogin() {
    // Hidden, not closed: closing would ask whether to exit and then quit the program. The next
    // show() runs FormShow, which renews the title and opens the home page for the new login.
    hide();
    // Nothing of this login stays on screen beside the login window.
    CloseReportWindows();
    if (LoginForm)
        LoginForm->show();
}
