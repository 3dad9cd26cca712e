// Deleting one parameter from any of the thirteen lists through the "删除" button of its row.

#include "Uform_schoolpara.h"

#include "Datamodule.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

// Finds the rule by the list's object name, so a button handler only has to pass its own list. A
// null item or a list without a rule ends the call silently.
void TFrmSchoolPara::deleteItem(TTwoLineList *list, TTwoLineListItem *item) {
    const schoolpara::DeleteRule *rule = schoolpara::deleteRuleFor(list->objectName());
    if (!item || !rule)
        return;
    const QString name = item->DataValue(QStringLiteral("paraname"));
    QString bad;
    // The statements are built from the row's data before the user is asked, so a row with an
    // unusable number gets the message and no confirmation. The lambda lets the rule fetch the row
    // values it needs by key, and `bad` receives the text quoted in the message.
    const auto statements = schoolpara::deleteStatements(
        *rule, [item](const QString &key) { return item->DataValue(key); }, &bad);
    if (!statements)
        return platform::Dialogs::instance().information(
            QStringLiteral("【") + name + QStringLiteral("】的编号“") + bad +
            QStringLiteral("”不是有效的数字，无法删除！"));
    if (!confirmed(schoolpara::deleteConfirmation(name)))
        return;
    // A later statement runs only after the one before it went through.
    for (const QString &sql : *statements) {
        // A negative result means failure. The break leaves only the loop: the reload below still
        // runs, because earlier statements may already have changed what the list should show.
        if (m_dm.ExecSql(sql) < 0) {
            showError();
            break;
        }
    }
    // Codes 35 and 36 are lists filtered by selectors on their tab. The test list comes back
    // filtered by type alone, the outline list by the chosen team, and the other lists by the
    // default condition of their code.
    const int code = rule->reloadCode;
    if (code == 35)
        reload(code, testCondition(false));
    else if (code == 36)
        reload(code, outlineCondition());
    else
        reloadDefault(code);
}

void TFrmSchoolPara::ListQualityButtonClick(TTwoLineListItem *item) {
    deleteItem(ListQuality, item);
}

void TFrmSchoolPara::ListCountyButtonClick(TTwoLineListItem *item) {
    deleteItem(ListCounty, item);
}

void TFrmSchoolPara::ListUnit2ButtonClick(TTwoLineListItem *item) {
    deleteItem(ListUnit2, item);
}

void TFrmSchoolPara::ListTeamsButtonClick(TTwoLineListItem *item) {
    deleteItem(ListTeams, item);
}

void TFrmSchoolPara::ListGradesButtonClick(TTwoLineListItem *item) {
    deleteItem(ListGrades, item);
}

void TFrmSchoolPara::ListClassesButtonClick(TTwoLineListItem *item) {
    deleteItem(ListClasses, item);
}

void TFrmSchoolPara::ListCoachGroupButtonClick(TTwoLineListItem *item) {
    deleteItem(ListCoachGroup, item);
}

void TFrmSchoolPara::ListTrainingGroupButtonClick(TTwoLineListItem *item) {
    deleteItem(ListTrainingGroup, item);
}

void TFrmSchoolPara::ListTestButtonClick(TTwoLineListItem *item) {
    deleteItem(ListTest, item);
}

void TFrmSchoolPara::ListOutLineButtonClick(TTwoLineListItem *item) {
    deleteItem(ListOutLine, item);
}

void TFrmSchoolPara::ListCourseButtonClick(TTwoLineListItem *item) {
    deleteItem(ListCourse, item);
}

void TFrmSchoolPara::ListDeptmentButtonClick(TTwoLineListItem *item) {
    deleteItem(ListDeptment, item);
}

void TFrmSchoolPara::ListAwardButtonClick(TTwoLineListItem *item) {
    deleteItem(ListAward, item);
}
