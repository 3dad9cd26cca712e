#include "AppForms.h"

#include "Datamodule.h"
#include "Frmmain.h"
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

#include <QCoreApplication>
#include <QEventLoop>
#include <vector>

namespace {
std::vector<QWidget *> &createdForms()
{
    static std::vector<QWidget *> forms;
    return forms;
}
} // namespace

void CreateApplicationForms()
{
    CreateDataModule();
    // While a request blocks, windows repaint but take no input: no handler re-enters the engine.
    DM->Func->SetEventPump(
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    auto &forms = createdForms();
    forms = {new TLoginForm,   new TNewMainForm, new TFrmHome,     new TFrmAthlete,
             new TFrmBuilding, new TFrmEntry,    new TFrmPara,     new TFrmTotal,
             new TFrmStaff,    new TFrmPersonal, new TFrmResult,   new TFrmSchoolPara,
             new TFrmMainForm, new TFrmInterfaceTest};
}

void DestroyApplicationForms()
{
    auto &forms = createdForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        delete *it;
    forms.clear();
    LoginForm = nullptr;
    NewMainForm = nullptr;
    FrmHome = nullptr;
    FrmAthlete = nullptr;
    FrmBuilding = nullptr;
    FrmEntry = nullptr;
    FrmPara = nullptr;
    FrmTotal = nullptr;
    FrmStaff = nullptr;
    FrmPersonal = nullptr;
    FrmResult = nullptr;
    FrmSchoolPara = nullptr;
    FrmMainForm = nullptr;
    FrmInterfaceTest = nullptr;
    DestroyDataModule();
}
