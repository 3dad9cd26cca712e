// The fifth tab: test items filtered by type and team, outline items by team with the team's
// training groups, and culture courses; each with its add.

#include "Uform_schoolpara.h"

#include "Datamodule.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The one test type whose items are kept per team: the fifth of the list.
constexpr int TeamBoundType = 4;

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

// Loads the items of the chosen type for all teams, then drops the team choice. Setting the team
// index to -1 starts no second load, because cmbTeam_TestChange ignores a negative index.
void TFrmSchoolPara::cmbTestTypeChange(QObject *) {
    if (cmbTestType->currentIndex() < 0)
        return;
    reload(35, testCondition(false));
    cmbTeam_Test->setCurrentIndex(-1);
    cmbTeam_Test->setEnabled(cmbTestType->currentIndex() == TeamBoundType);
}

// An index of -1 also comes from code, when the type changes or the team list is reloaded, and
// must not filter the list.
void TFrmSchoolPara::cmbTeam_TestChange(QObject *) {
    if (cmbTeam_Test->currentIndex() >= 0)
        reload(35, testCondition(true));
}

void TFrmSchoolPara::cmbTeam_OutlineChange(QObject *) {
    if (cmbTeam_Outline->currentIndex() < 0)
        return;
    // The chosen team drives both loads: the outline items and the training groups offered for a
    // new item.
    reload(36, outlineCondition());
    m_dm.LoadComboFromSql(
        cmbTrainingGroup, QStringLiteral("GroupName"),
        schoolpara::trainingGroupsSql(CurSchoolID, cmbTeam_Outline->currentText()), false);
    // Leaves the group unchosen, so that an item is added without a group unless the user picks
    // one.
    cmbTrainingGroup->setCurrentIndex(-1);
}

void TFrmSchoolPara::btnAddTestClick(QObject *) {
    if (!schoolChosen())
        return;
    if (cmbTestType->currentIndex() < 0)
        return inform(QStringLiteral("请选择测试类别！"));
    // Only the type at index 4 demands a team; for the other types the add goes on without one.
    const bool teamBound = cmbTestType->currentIndex() == TeamBoundType;
    if (teamBound && cmbTeam_Test->currentIndex() < 0)
        return inform(QStringLiteral("请选择测试队伍！"));
    if (!requireTexts({{edtName_Test, "请输入测试项名称！"}}) ||
        !confirmed(schoolpara::addConfirmation(edtName_Test->text())))
        return;
    // An empty text stands for no team, which keeps the number and order of the fields the same
    // for every type.
    const QString team =
        cmbTeam_Test->currentIndex() >= 0 ? cmbTeam_Test->currentText() : QString();
    if (!callSchool(QStringLiteral("APP_School_Add_TestItem"),
                    sessionFields()
                        << CurSchoolID << team << cmbTestType->currentText()
                        << edtName_Test->text().trimmed() << edtUnit_Test->text().trimmed()))
        return;
    // With a team-bound type the list is narrowed to the team just used, otherwise to the type
    // alone. The inputs are emptied only after a successful call, so a failed add keeps what was
    // typed.
    reload(35, testCondition(teamBound));
    edtName_Test->clear();
    edtUnit_Test->clear();
}

void TFrmSchoolPara::btnAddOutlineClick(QObject *) {
    if (!schoolChosen())
        return;
    if (cmbTeam_Outline->currentIndex() < 0)
        return inform(QStringLiteral("请选择测试队伍！"));
    if (!requireTexts({{edtName_Outline, "请输入测试项名称！"}}) ||
        !confirmed(schoolpara::addConfirmation(edtName_Outline->text())))
        return;
    // The group is optional, unlike the team checked above; without one an empty text takes its
    // place in the field order.
    const QString group =
        cmbTrainingGroup->currentIndex() >= 0 ? cmbTrainingGroup->currentText() : QString();
    if (!callSchool(QStringLiteral("APP_School_Add_OutlineItem"),
                    sessionFields()
                        << CurSchoolID << cmbTeam_Outline->currentText() << group
                        << edtName_Outline->text().trimmed() << edtUnit_Outline->text().trimmed()))
        return;
    // The team is still chosen here, so the reload shows that team's items. It stays chosen for
    // the next item, while the group has to be picked again.
    reload(36, outlineCondition());
    edtName_Outline->clear();
    edtUnit_Outline->clear();
    cmbTrainingGroup->setCurrentIndex(-1);
}

void TFrmSchoolPara::btnAddCourseClick(QObject *) {
    if (!schoolChosen() || !requireTexts({{edtCourse, "请输入课程名称！"}}) ||
        !confirmed(schoolpara::addConfirmation(edtCourse->text())))
        return;
    if (!callSchool(QStringLiteral("APP_School_Add_Course"),
                    sessionFields() << CurSchoolID << edtCourse->text().trimmed()))
        return;
    // Courses have no selector to filter by, hence the empty condition.
    reload(6, QString());
    edtCourse->clear();
}
