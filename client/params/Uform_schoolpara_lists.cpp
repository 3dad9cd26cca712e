// The one loader of the school's parameter lists, and the reloads after a change.

#include "Uform_schoolpara.h"

#include "Datamodule.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>

// Returns false when no school is chosen, leaving the list as it was, and also when the call gives
// no answer, in which case the list has already been emptied.
bool TFrmSchoolPara::LoadSchoolParaList(TTwoLineList *list, int code, const QString &condition) {
    if (!schoolChosen() || CurSchoolID.isEmpty())
        return false;
    // Code 9 is the team list, which also fills the four team selectors. They are emptied before
    // the request, so a failed load leaves no teams of an earlier one in them.
    if (code == 9)
        for (QComboBox *team : teamSelectors())
            team->clear();
    list->setUpdatesEnabled(false);
    list->clear();
    const auto *answer = m_dm.CallApp(QStringLiteral("APP_School_Get_ParaList"),
                                      {m_dm.OrgID, CurSchoolID, QString::number(code), condition});
    // The null test comes first in the loop condition, so without an answer no row is read and the
    // steps after the loop still run.
    for (int row = 0; answer && row < m_dm.GetResultCount(answer); ++row) {
        const schoolpara::ParaRow para = schoolpara::paraRowFrom(
            [&](const QString &field) { return m_dm.GetResultText(answer, row, field); });
        const schoolpara::ParaItem shown = schoolpara::paraItem(code, para, m_dm.OrgFuncType);
        TTwoLineListItem *item = list->AddRow(shown.text, shown.detail);
        // The values stored under these keys are what deleteItem later reads from the row to build
        // its statements.
        for (const auto &[key, value] : shown.values)
            item->SetDataValue(key, value);
        item->SetButtonText(QStringLiteral("删除"));
        if (code == 9)
            for (QComboBox *team : teamSelectors())
                team->addItem(para.paraname);
    }
    // Filtering is applied again to the new rows while updates are still off, so the unfiltered
    // list is not painted in between.
    refilter(list);
    list->setUpdatesEnabled(true);
    // A grade load clears the teams' choice too; a team load leaves fresh items unchosen.
    if (code == 5 || code == 9)
        for (QComboBox *team : teamSelectors())
            team->setCurrentIndex(-1);
    return answer != nullptr;
}

QList<QComboBox *> TFrmSchoolPara::teamSelectors() const {
    return {cmbTeam_CoachGroup, cmbTeam_TrainingGroup, cmbTeam_Outline, cmbTeam_Test};
}

// Goes from code to list name through the table of lists, so the names there must equal the object
// names of the widgets.
TTwoLineList *TFrmSchoolPara::listOfCode(int code) const {
    for (const schoolpara::ParaList &list : schoolpara::paraLists())
        if (list.code == code)
            // The layout, not the form: the main window takes the layout into its page area.
            return LayoutForm->findChild<TTwoLineList *>(QLatin1StringView(list.listName));
    return nullptr;
}

bool TFrmSchoolPara::reload(int code, const QString &condition) {
    return LoadSchoolParaList(listOfCode(code), code, condition);
}

bool TFrmSchoolPara::reloadDefault(int code) {
    return reload(code, schoolpara::defaultCondition(code));
}

// Reloads every code even after one has failed, and returns the first failure text, or an empty
// one when all lists were read.
QString TFrmSchoolPara::reloadAfterAdd(const QList<int> &codes) {
    QString unread;
    for (int code : codes) {
        const bool listed = reloadDefault(code);
        if (unread.isEmpty())
            unread = kit::unreadList(m_dm, listed);
    }
    return unread;
}

// The team counts only if asked for and chosen; otherwise the type alone filters, and without a
// type the condition is empty.
QString TFrmSchoolPara::testCondition(bool withTeam) const {
    const QString type = cmbTestType->currentIndex() >= 0 ? cmbTestType->currentText() : QString();
    if (withTeam && cmbTeam_Test->currentIndex() >= 0)
        return schoolpara::testTeamCondition(type, cmbTeam_Test->currentText());
    return type.isEmpty() ? QString() : schoolpara::typeCondition(type);
}

QString TFrmSchoolPara::outlineCondition() const {
    return cmbTeam_Outline->currentIndex() >= 0
               ? schoolpara::outlineTeamCondition(cmbTeam_Outline->currentText())
               : QString();
}
