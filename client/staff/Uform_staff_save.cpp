// Saving the record panel: a new person or the changes of the record shown (StaffSaveRequest),
// then the list or the record reloaded, and on the own-record pages the account linked to the
// new record.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "StaffDateBoxes.h"
#include "StaffSaveRequest.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace staffpage;

namespace {

// A control shows unless it was hidden itself; its group's own visibility is asked apart.
bool shows(const QWidget *w) {
    return !w->isHidden();
}

Box box(const QLineEdit *e) {
    return {e->text(), shows(e)};
}

void information(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

staffpage::SaveForm TFrmStaff::saveForm() const {
    SaveForm f;
    f.adding = Adding;
    f.functionCode = FunctionCode;
    f.staffType = StaffType;
    f.curStaffId = CurStaffID;
    f.curUserPower = CurUserPower;
    f.unit = cmbUnit_Staff->currentText();
    f.sport = cmbSport_Staff->currentText();
    f.name = edtName_Staff->text();
    f.idCard = edtIDCard_Staff->text();
    f.address = edtAddress_Staff->text();
    f.department = edtDept_Staff->text();
    f.duty = edtDuty_Staff->text();
    f.mobile = edtTele_Staff->text();
    f.postCode = edtPostcode_Staff->text();
    f.power = {cmbUserPower_Staff->currentIndex(), cmbUserPower_Staff->currentText(),
               cmbUserPower_Staff->count(), shows(cmbUserPower_Staff)};
    f.coachTypeIndex = cmbCoachType->currentIndex();
    f.foreignEditable = shows(chkIsForeign) && chkIsForeign->isEnabled();
    f.foreign = chkIsForeign->isChecked();
    f.gender = {edtGender->text(), edtGender->isEnabled()};
    f.birthday = {edtBirthday->text(), edtBirthday->isEnabled()};
    f.unitTime = edtUnitTime->Text();
    f.dutyTime = edtDutyTime->Text();
    f.dutyType = cmbDutyType->currentText();
    f.dutyLevel = cmbDutyLevel->currentText();
    f.coachClass = {cmbCoachClass->currentText(), shows(Layout_CoachClass)};
    f.periodStart = edtStartTime_Impower->text();
    f.periodEnd = edtEndTime_Impower->text();
    f.coachPanel = shows(Layout_Coach);
    f.judgePanel = shows(Layout_Judge);
    f.judgeCardNo = edtJudgeCardNo->text();
    f.judgeCardDate = edtJudgeCardDate->text();
    f.judgeOrg = edtJudgeOrg->text();
    f.height = edtHeight->text();
    f.weight = edtWeight->text();
    f.shirtSize = edtShirtSize->text();
    f.pantsSize = edtPantsSize->text();
    f.shoeSize = edtShoeSize->text();
    f.nation2 = {cmbNation2->currentText(), shows(cmbNation2)};
    f.politics = cmbPolitical->currentText();
    f.nation = cmbNation->currentText();
    f.native = edtLocal->text();
    f.graduateSchool = edtGraduateSchool->text();
    f.major = edtMajor->text();
    f.education = cmbEducation->currentText();
    f.degree = edtDegree->currentText();
    f.graduateTime = box(edtGraduateTime);
    f.teacherAge = box(edtTeacherAge);
    f.professional = {cmbProfessional->currentText(), shows(cmbProfessional)};
    f.professionalTime = {edtProfessionalTime->Text(), shows(edtProfessionalTime)};
    f.professionalPicked =
        TDMViews::FindComboItem(cmbProfessional, cmbProfessional->currentText().trimmed()) >= 0;
    f.email = box(edtEmail);
    f.email2 = box(edtEmail2);
    f.remark = box(edtRemark);
    f.remark2 = box(edtRemark2);
    return f;
}

QList<QWidget *> TFrmStaff::recordDatesToCheck() const {
    return views::recordDates(this, staffDateBoxes(), "人员资料", tbEntry, Adding);
}

void TFrmStaff::btnSave_CoachClick() {
    SaveForm form = saveForm();
    if (const QString refused = saveCheck(form); !refused.isEmpty()) {
        information(refused);
        return;
    }
    if (views::datesRefused(recordDatesToCheck()))
        return;
    form = saveForm(); // with the dates as typed into their boxes
    // A new person is the same one again by his name in the unit and sport of his kind.
    const QList<kit::AddedRecord> person{
        {QStringLiteral("人员"),
         QString::number(StaffType) + u'/' + form.unit.trimmed() + u'/' + form.sport.trimmed(),
         form.name.trimmed()}};
    if (Adding && !TakenAdds.MayAdd(person))
        return;
    m_dm.RefreshFunctionPass();
    const SaveRequest request = staffSaveRequest(form, session());
    const auto answer = m_dm.CallInterface(request.function, {}, &request.body);
    const QString registered =
        Adding ? m_dm.NewRecordId(answer, QStringLiteral("staffid")) : QString();
    if (!answer || (Adding && registered.isEmpty())) {
        information(m_dm.GetLastErrorText());
        return;
    }
    if (Adding) {
        CurStaffID = registered;
        if (FunctionCode == 21 || FunctionCode == 22)
            OwnStaffID = CurStaffID;
    } else {
        btnSave_Coach->hide();
        LockRecordFields();
        if (m_dm.GetResultInt(answer, 0, QStringLiteral("needrefresh")) > 0)
            btnQueryClick();
        else
            LoadStaffRecord(CurStaffID);
    }
    Modifying = false;
    if (!Adding)
        return;
    Adding = false;
    // Loading the new item may fail and clear the record shown; the new id stays known here.
    const QString newStaffId = CurStaffID;
    const QString unit = form.unit.trimmed(), sport = form.sport.trimmed();
    const QString unread = TakenAdds.Reread([&] {
        AddNewListItem(newStaffId, form.name.trimmed(),
                       unit.isEmpty() ? QStringLiteral("所有单位") : unit,
                       sport.isEmpty() ? QStringLiteral("所有项目") : sport);
        return kit::unreadList(m_dm, CurStaffID == newStaffId);
    });
    TakenAdds.Taken(person, unread, QStringLiteral("其资料"));
    if ((FunctionCode == 21 || FunctionCode == 22) &&
        (m_dm.StaffID.isEmpty() || m_dm.StaffID == QStringLiteral("__")))
        linkAccountToRecord(newStaffId);
}

// The account that registered its own record works as that record from now on.
void TFrmStaff::linkAccountToRecord(const QString &staffId) {
    const QString params = m_dm.OrgID + u'/' + QString::number(StaffType) + u'/' + staffId;
    const auto answer = m_dm.CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff"), params);
    // The session works as the record the answer names from now on: without one it keeps its
    // own, rather than sending every later request for no one.
    const QString linked = m_dm.NewRecordId(answer, QStringLiteral("id"));
    if (linked.isEmpty()) {
        // The record is saved and listed; only the account still lacks the link.
        information(m_dm.GetLastErrorText());
        return;
    }
    m_dm.UserFlag = m_dm.GetFirstResultText(answer, QStringLiteral("userflag")).toInt();
    m_dm.AccountUserFlag = m_dm.UserFlag;
    m_dm.StaffID = linked;
    m_dm.LoginStaffID = m_dm.StaffID;
    m_dm.PersonalReloadPending = true;
}
