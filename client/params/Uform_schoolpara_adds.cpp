// Adding parameters to the chosen school: teams, school stages, grades, classes, categories,
// source counties, sub-units, coach and training groups, departments and awards. Each add checks
// its inputs, asks, sends one path call and reloads the lists of its kind.

#include "Uform_schoolpara.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "NullableDateEdit.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

// The chosen entry of a combo box, "" when none is chosen.
QString chosen(const QComboBox *combo) {
    return combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

} // namespace

// ----- Steps every add shares

QStringList TFrmSchoolPara::sessionFields() const {
    return {m_dm.OrgID, schoolpara::staffPassField(m_dm.StaffID, m_dm.FunctionPass)};
}

// A text of blanks only counts as empty.
bool TFrmSchoolPara::requireTexts(
    std::initializer_list<std::pair<QLineEdit *, const char *>> checks) {
    for (const auto &[box, message] : checks) {
        if (box->text().trimmed().isEmpty()) {
            inform(QString::fromUtf8(message));
            return false;
        }
    }
    return true;
}

bool TFrmSchoolPara::confirmed(const QString &question) {
    return m_dm.ConfirmYesNo(question) == platform::Dialogs::Yes;
}

bool TFrmSchoolPara::callSchool(const QString &function, const QStringList &fields) {
    if (m_dm.CallApp(function, fields))
        return true;
    showError();
    return false;
}

void TFrmSchoolPara::showError() {
    const QString text = m_dm.GetLastErrorText();
    inform(text.isEmpty() ? QStringLiteral("服务器未完成操作！") : text);
}

// The school's parameter of one kind under this name: the same record when added again.
QList<kit::AddedRecord> TFrmSchoolPara::schoolParameter(int kind, const QString &name) const {
    return {{QStringLiteral("体校参数"), CurSchoolID + u'/' + QString::number(kind), name}};
}

void TFrmSchoolPara::addPara(int kind, const QString &confirmation, const QString &first,
                             const QString &second, const QString &third) {
    if (!confirmed(confirmation))
        return;
    const QList<kit::AddedRecord> added = schoolParameter(kind, first);
    if (!TakenAdds.MayAdd(added))
        return;
    const QStringList fields = schoolpara::setParaFields(m_dm.OrgID, sessionFields().at(1),
                                                         CurSchoolID, kind, first, second, third);
    if (!callSchool(QStringLiteral("APP_School_Set_Para"), fields))
        return;
    TakenAdds.Taken(added, reloadAfterAdd(schoolpara::reloadsAfterAdd(kind)));
}

// ----- Second tab: teams, stages, grades, classes

void TFrmSchoolPara::btnAddSportClick(QObject *) {
    if (!schoolChosen() || cmbTeam_Base->currentIndex() < 0)
        return;
    const QString team = cmbTeam_Base->currentText();
    if (!confirmed(schoolpara::addConfirmation(team)))
        return;
    const QList<kit::AddedRecord> added = schoolParameter(9, team);
    if (!TakenAdds.MayAdd(added))
        return;
    if (callSchool(QStringLiteral("APP_School_Add_Sport"), sessionFields() << CurSchoolID << team))
        TakenAdds.Taken(added, reloadAfterAdd({9}));
}

void TFrmSchoolPara::btnAddGrade1Click(QObject *sender) {
    const auto *button = qobject_cast<const QPushButton *>(sender);
    if (!schoolChosen() || !button)
        return;
    if (!confirmed(schoolpara::stageConfirmation(button->text())))
        return;
    const QString stage = QString::number(button->property("Tag").toInt());
    const QList<kit::AddedRecord> added = schoolParameter(5, button->text());
    if (!TakenAdds.MayAdd(added))
        return;
    if (!callSchool(QStringLiteral("APP_School_Add_Grade_Class"), sessionFields()
                                                                      << CurSchoolID << stage))
        return;
    TakenAdds.Taken(added, reloadAfterAdd({5, 7}));
}

void TFrmSchoolPara::btnAddGradeClick(QObject *) {
    if (!schoolChosen())
        return;
    if (cmbGrade_Base->currentIndex() < 0)
        return inform(QStringLiteral("请选择年级！"));
    const QString grade = cmbGrade_Base->currentText();
    addPara(5, schoolpara::addConfirmation(grade), grade);
}

void TFrmSchoolPara::btnAddClassClick(QObject *) {
    if (!schoolChosen())
        return;
    if (cmbGrade->currentIndex() < 0)
        return inform(QStringLiteral("请选择年级！"));
    if (!requireTexts({{edtClassName, "请输入班级名称！"}}))
        return;
    addPara(7, schoolpara::addConfirmation(edtClassName->text()), edtClassName->text().trimmed(),
            cmbGrade->currentText());
}

// ----- Third tab: categories, source counties, sub-units

void TFrmSchoolPara::addTyped(int kind, QLineEdit *box, const char *emptyMessage) {
    if (!schoolChosen() || !requireTexts({{box, emptyMessage}}))
        return;
    addPara(kind, schoolpara::addConfirmation(box->text()), box->text().trimmed());
}

void TFrmSchoolPara::btnAddQualityClick(QObject *) {
    addTyped(3, edtQuality, "请输入要添加的学生类别名称！");
}

void TFrmSchoolPara::btnAddFromCountyClick(QObject *) {
    addTyped(1, edtFromCounty, "请输入要添加的下属行政区名称！");
}

void TFrmSchoolPara::btnAddSubUnitClick(QObject *) {
    addTyped(2, edtSubUnit, "请输入要添加的二级单位名称！");
}

// ----- Fourth tab: coach groups, training groups

void TFrmSchoolPara::btnAddCoachGroupClick(QObject *) {
    if (!schoolChosen() || !requireTexts({{edtCoachGroup, "请输入教练组名称！"}}))
        return;
    const QString team = chosen(cmbTeam_CoachGroup);
    const QString group = edtCoachGroup->text();
    addPara(4,
            team.isEmpty() ? schoolpara::addConfirmation(group)
                           : schoolpara::coachGroupConfirmation(team, group),
            group.trimmed(), team);
}

void TFrmSchoolPara::cmbTeam_CoachGroupDblClick(QObject *) {
    cmbTeam_CoachGroup->setCurrentIndex(-1);
}

void TFrmSchoolPara::ListCoachGroupDblClick(QObject *) {
    if (const TTwoLineListItem *item = ListCoachGroup->SelectedRow())
        edtCoachGroup->setText(item->DataValue(QStringLiteral("paraname")));
}

void TFrmSchoolPara::btnAddTrainingGroupClick(QObject *) {
    if (!schoolChosen())
        return;
    if (cmbTeam_TrainingGroup->currentIndex() < 0)
        return inform(QStringLiteral("请选择队伍！"));
    if (!requireTexts({{edtTrainingGroup, "请输入训练组别名称！"}}))
        return;
    addPara(31, schoolpara::addConfirmation(edtTrainingGroup->text()),
            edtTrainingGroup->text().trimmed(), cmbTeam_TrainingGroup->currentText());
}

// ----- Sixth tab: departments, awards

void TFrmSchoolPara::btnAddDeptmentClick(QObject *) {
    if (!schoolChosen() || !requireTexts({{edtName_Dept, "请输入部门名称！"},
                                          {edtLeader_Dept, "请输入部门负责人姓名！"},
                                          {edtTele_Dept, "请输入部门负责人电话！"}}))
        return;
    addPara(37, schoolpara::addConfirmation(edtName_Dept->text()), edtName_Dept->text().trimmed(),
            edtLeader_Dept->text().trimmed(), edtTele_Dept->text().trimmed());
}

void TFrmSchoolPara::btnAddAwardClick(QObject *) {
    if (!schoolChosen() || !requireTexts({{edtAwardContent, "请输入获奖内容！"},
                                          {edtAwardOrg, "请输入颁奖单位！"},
                                          {edtAwardDate->edit(), "请输入获奖时间！"}}))
        return;
    if (views::datesRefused({edtAwardDate}))
        return;
    addPara(38, schoolpara::addConfirmation(edtAwardContent->text()),
            edtAwardContent->text().trimmed(), edtAwardOrg->text().trimmed(), edtAwardDate->Text());
}
