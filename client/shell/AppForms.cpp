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

#include "modules/DataModuleWiring.h"
#include "modules/Frmmain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <vector>

arena::modules::TFrmMainForm *FrmMainForm = nullptr;

namespace {
std::vector<QWidget *> &createdForms() {
    static std::vector<QWidget *> forms;
    return forms;
}
} // namespace

void CreateApplicationForms() {
    CreateApplicationForms(QString());
}

void CreateApplicationForms(const QString &moduleFolder) {
    TDM &dm = *CreateDataModule();
    // While a request blocks, windows repaint but take no input: no handler re-enters the engine.
    dm.Func->SetEventPump(
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    auto &forms = createdForms();
    forms = {new TLoginForm(dm), new TNewMainForm(dm)};
    LoginForm->SetUpdateController(newUpdateController(dm, LoginForm));
    forms.insert(forms.end(),
                 {new TFrmHome(dm), new TFrmAthlete(dm), new TFrmBuilding(dm), new TFrmEntry(dm),
                  new TFrmPara(dm), new TFrmTotal(dm), new TFrmStaff(dm), new TFrmPersonal(dm),
                  new TFrmResult(dm), new TFrmSchoolPara(dm)});
    FrmMainForm = new arena::modules::TFrmMainForm(
        arena::modules::classicHostContextOf(dm, LoginForm->Updater), moduleFolder);
    forms.push_back(FrmMainForm);
    // The athlete form has prints taken from fingerprint pictures by the classic window's module.
    FrmAthlete->FingerPictureModule = &FrmMainForm->FingerModule;
    FrmAthlete->LoadFingerPictureModule = [] { FrmMainForm->LoadFingerModule(); };
    forms.push_back(
        new TFrmInterfaceTest(dm, arena::modules::interfaceTestContextOf(dm), moduleFolder));
}

arena::modules::TUpdateController *newUpdateController(TDM &dm, QWidget *loginForm) {
    using namespace arena::modules;
    auto hooks = updateVersionHooksOf(dm);
    hooks.quit = [] { QCoreApplication::quit(); };
    // Module downloads run over the login form, where the upgrade panel shows their progress.
    hooks.showLoginForDownload = [] {
        if (NewMainForm)
            NewMainForm->hide();
        if (LoginForm)
            LoginForm->show();
    };
    hooks.restoreAfterDownload = [] {
        if (LoginForm)
            LoginForm->hide();
        if (NewMainForm)
            NewMainForm->show();
    };
    return new TUpdateController(updateServerOf(dm), hooks, UpdateSettings::fromDeployment(),
                                 loginForm);
}

void DestroyApplicationForms() {
    auto &forms = createdForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        delete *it;
    // Each form clears its own global pointer; the classic window is no hosted form.
    forms.clear();
    FrmMainForm = nullptr;
    DestroyDataModule();
}

void SetProgramLocale() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}
