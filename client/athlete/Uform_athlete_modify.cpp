// Opening the shown athlete for modification: both modify buttons unlock the record, then the
// first matching row of their permission table decides which field groups stay changeable.
#include "Uform_athlete.h"

#include "AthletePermissions.h"
#include "Datamodule.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace athleteform;

namespace {

// The order matters: everything is unlocked first, then the permissions narrow it down, so a group
// in state Keep stays as UnlockAthleteInfo left it.
void openForModification(TFrmAthlete *f, TDM &dm, ModifyButton button) {
    f->UnlockAthleteInfo();
    f->btnSave_Athlete->show();
    f->btnClose->show();
    f->NewRecordPending = false;
    f->EditMode = true;
    f->CoachChangeArmed = f->InfoModified = f->UnitDeclareArmed = false;
    // Collects the login's rights and the shown record's state in one value, so fieldPermissions
    // gets its inputs without reaching into the form.
    PermissionInputs in;
    in.userFlag = dm.UserFlag;
    in.userPower = dm.UserPower;
    in.schoolCoach = dm.IsSchoolCoach;
    in.schoolAdminMode = dm.SchoolAdminMode;
    in.orgFuncType = dm.OrgFuncType;
    in.athleteType = f->CurAthleteType;
    in.enrollType = f->CurEnrollType;
    in.status = f->CurStatus;
    in.schoolStatus = f->CurSchoolStatus;
    in.modifyRight = f->ModifyMode;
    in.enableFlag = f->CurEnableFlag;
    in.pageScope = f->PageAccess;
    in.systemKind = f->SystemKind;
    const Permissions p = fieldPermissions(button, in);
    for (int g = 0; g < kFieldGroupCount; ++g) {
        const GroupState state = p.groups[size_t(g)];
        if (state == GroupState::Keep)
            continue;
        // Sets two fixed check boxes and does not go through the group's control list.
        if (state == GroupState::ProfessionalOnly) {
            f->chkProfessional->setEnabled(true);
            f->chkAtSchool->setEnabled(false);
            continue;
        }
        for (const QString &name : groupControls(FieldGroup(g))) {
            QWidget *w = f->PageControl(name);
            if (!w)
                continue;
            // Show and Hide change visibility alone; the remaining states change just whether the
            // control is enabled.
            if (state == GroupState::Show || state == GroupState::Hide)
                w->setVisible(state == GroupState::Show);
            else
                w->setEnabled(state == GroupState::Enable);
        }
        // Runs after the group's own controls, so chkAtSchool ends up disabled even if Fl was
        // enabled. A Fl group in state Keep does not get this far.
        if (FieldGroup(g) == FieldGroup::Fl)
            f->chkAtSchool->setEnabled(false);
    }
    // Placed after the loop so that no group can enable these two again.
    f->edtGender_Athlete->setEnabled(false);
    f->btnSave_Athlete->setEnabled(false);
    // Must follow the loop too, since a group may have shown or hidden the number field.
    if (!f->edtNationEnrollNo->isHidden() && f->edtNationEnrollNo->text().isEmpty())
        f->lbNationFlag->show();
    f->edtName_Athlete->setFocus();
}

} // namespace

void TFrmAthlete::btnModify_AthleteClick(QObject *) {
    openForModification(this, m_dm, ModifyButton::Ordinary);
}

void TFrmAthlete::btnAthleteModifyClick(QObject *) {
    openForModification(this, m_dm, ModifyButton::Administrator);
}
