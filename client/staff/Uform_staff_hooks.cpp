// The record menu and the way back to the entry tab, the coaching resume and the judge's
// officiating record with his points.
#include "Uform_staff_tabs.h"

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace staffpage;

namespace {

QString trimmedText(const QLineEdit *edit) {
    return edit->text().trimmed();
}

} // namespace

void TFrmStaff::btnFuncClick() {
    if (opensRecordMenu(FunctionCode))
        popupAt(pmFunc_Coach, btnFunc);
}

void TFrmStaff::pmFunc_CoachPopup() {
    const RecordMenuItems shown = recordMenuItems(CurUserKind);
    mResume->setVisible(shown.resume);
    mResume_Judge->setVisible(shown.judge);
    mTraining->setVisible(shown.training);
    mPublish->setVisible(shown.research);
}

void TFrmStaff::btnBackEntryClick() {
    // On the officiating-record page that tab is the page's own.
    if (FunctionCode == 23)
        return;
    if (TabStaffInfo->currentWidget() != tbEntry)
        TabStaffInfo->setCurrentWidget(tbEntry);
}

// ---- Coaching resume ----

void TFrmStaff::mResumeClick() {
    if (CurStaffID.isEmpty())
        return;
    TabStaffInfo->setCurrentWidget(tbResume);
    setTabTitle(*m_resumeTab, TitleState::Opening, 0);
    ResetCoachResumeEntry();
    LoadCoachResume(CurStaffID);
}

void TFrmStaff::LoadCoachResume(const QString &staffId) {
    if (staffId.isEmpty())
        return;
    ResumeCount = 0;
    const std::optional<int> count = loadTabList(*m_resumeTab, staffId);
    ResumeCount = count.value_or(0);
    setTabTitle(*m_resumeTab, count ? TitleState::Loaded : TitleState::Failed, ResumeCount);
}

void TFrmStaff::ResetCoachResumeEntry() {
    for (QPushButton *b : {btnSave_Resume, btnAdd_Resume, btnDelete_Resume})
        b->setVisible(RecordModifiable);
    btnAdd_Resume->setEnabled(RecordModifiable);
    btnSave_Resume->setEnabled(false);
    btnDelete_Resume->setEnabled(false);
    clearTabFields(*m_resumeTab);
    CurResumeID.clear();
    plResumeEntry->setEnabled(false);
}

void TFrmStaff::ListResumeItemClick(QListWidgetItem *item) {
    if (!item)
        return;
    ResetCoachResumeEntry();
    if (!btnDelete_Resume->isHidden())
        btnDelete_Resume->setEnabled(true);
    CurResumeID = static_cast<TTwoLineListItem *>(item)->DataValue(QStringLiteral("resumeid"));
    showTabItem(*m_resumeTab, item);
}

void TFrmStaff::btnAdd_ResumeClick() {
    for (QPushButton *b : {btnSave_Resume, btnDelete_Resume, btnAdd_Resume})
        b->setEnabled(false);
    clearTabFields(*m_resumeTab);
    CurResumeID.clear();
    plResumeEntry->setEnabled(true);
    m_resumeTab->field(QStringLiteral("startdate"))->setFocus();
    keepTabAtRest(*m_resumeTab);
}

void TFrmStaff::edtEnddate_ResumeExit() {
    const RecordTab &tab = *m_resumeTab;
    auto *years = static_cast<QLineEdit *>(tab.field(QStringLiteral("years")));
    const auto text = [&](const char *key) {
        return static_cast<TNullableDateEdit *>(tab.field(QLatin1String(key)))->Text();
    };
    if (const auto filled = resumeYears(text("startdate"), text("enddate"), years->text()))
        years->setText(*filled);
}

void TFrmStaff::edtUnit_ResumeExit() {
    const RecordTab &tab = *m_resumeTab;
    const auto text = [&](const char *key) {
        return trimmedText(static_cast<QLineEdit *>(tab.field(QLatin1String(key))));
    };
    if ((!text("bestresult").isEmpty() || !text("unit").isEmpty()) && !btnSave_Resume->isEnabled())
        btnSave_Resume->setEnabled(true);
}

void TFrmStaff::btnSave_ResumeClick() {
    if (!CurResumeID.isEmpty() || !tabFieldsComplete(*m_resumeTab))
        return;
    if (!saveTabRecord(*m_resumeTab, CurResumeID))
        return;
    btnSave_Resume->setEnabled(false);
    LoadCoachResume(CurStaffID);
}

void TFrmStaff::btnDelete_ResumeClick() {
    if (CurStaffID.isEmpty() || CurResumeID.isEmpty())
        return;
    if (!deleteTabRecord(*m_resumeTab, CurResumeID))
        return;
    if (removeTabLine(*m_resumeTab, CurResumeID))
        --ResumeCount;
    setTabTitle(*m_resumeTab, TitleState::Loaded, ResumeCount);
    ResetCoachResumeEntry(); // nothing may target the deleted entry any more
}

// ---- Officiating record ----

void TFrmStaff::btnJudgeResumeClick() {
    mResume_JudgeClick();
}

void TFrmStaff::mResume_JudgeClick() {
    if (CurStaffID.isEmpty())
        return;
    TabStaffInfo->setCurrentWidget(tbResume_Judge);
    setTabTitle(*m_judgeTab, TitleState::Opening, 0);
    ClearJudgeResumeForm();
    if (FunctionCode != 23) {
        // The officiating-record page sets its buttons and lists itself; elsewhere they follow
        // the record's change right, and the choosers take the judge's sport.
        for (QPushButton *b : {btnAdd_Judge, btnSave_Judge, btnDelete_Judge})
            b->setVisible(RecordModifiable);
        btnAdd_Judge->setEnabled(RecordModifiable);
        if (CurSport != JudgeDutySport) {
            JudgeDutySport = CurSport;
            reloadJudgeLists();
        }
    }
    LoadJudgeResume(CurStaffID);
}

void TFrmStaff::ClearJudgeResumeForm() {
    btnSave_Judge->setEnabled(false);
    btnDelete_Judge->setEnabled(false);
    clearTabFields(*m_judgeTab);
    CurResumeID.clear();
    plResumeEntry_Judge->setEnabled(false);
}

void TFrmStaff::LoadJudgeResume(const QString &staffId) {
    if (staffId.isEmpty())
        return;
    ClearJudgeResumeForm();
    // On the officiating-record page too, only a record the user may change takes records.
    if (FunctionCode == 23)
        for (QPushButton *b : {btnAdd_Judge, btnSave_Judge, btnDelete_Judge})
            b->setVisible(RecordModifiable && PageMode == 3);
    const JsonValue body = personBody(session(), staffId, {}, QStringLiteral("judgescore"));
    if (const auto answer = m_dm.CallInterfaceEx(CoachFunction, {}, &body, false)) {
        JudgeScoreThisYear = m_dm.GetResultText(answer, 0, QStringLiteral("judgescore1"));
        JudgeScoreTotal = m_dm.GetResultText(answer, 0, QStringLiteral("judgescore"));
        JudgeScoreLastYear = m_dm.GetResultText(answer, 0, QStringLiteral("judgescore2"));
    } else {
        JudgeScoreThisYear = JudgeScoreTotal = JudgeScoreLastYear = QStringLiteral("0");
    }
    ResumeCount = 0;
    const std::optional<int> count = loadTabList(*m_judgeTab, staffId);
    ResumeCount = count.value_or(0);
    if (count)
        lbTitle_Judge->setText(judgeLoadedTitle(
            CurStaffName, ResumeCount, {JudgeScoreThisYear, JudgeScoreLastYear, JudgeScoreTotal}));
    else
        setTabTitle(*m_judgeTab, TitleState::Failed, 0);
}

void TFrmStaff::noJudgeChosen() {
    ClearJudgeResumeForm();
    m_judgeTab->list->clear();
    m_judgeTab->title->clear();
    ResumeCount = 0;
    btnAdd_Judge->setEnabled(false);
}

void TFrmStaff::ListResume_JudgeItemClick(QListWidgetItem *item) {
    if (!item)
        return;
    ClearJudgeResumeForm();
    if (!btnDelete_Judge->isHidden() && PageMode == 3)
        btnDelete_Judge->setEnabled(true);
    CurResumeID = static_cast<TTwoLineListItem *>(item)->DataValue(QStringLiteral("resumeid"));
    showTabItem(*m_judgeTab, item);
}

void TFrmStaff::btnAdd_JudgeClick() {
    if (CurSport.isEmpty())
        return;
    ClearJudgeResumeForm();
    edtSport_Judge->setText(CurSport);
    plResumeEntry_Judge->setEnabled(true);
    btnAdd_Judge->setEnabled(false);
    edtStardate_Judge->edit()->setFocus();
    keepTabAtRest(*m_judgeTab); // the sport filled in is the page's, not typed
}

void TFrmStaff::edtGameName_JudgeExit() {
    const bool named = !edtGameName_Judge->currentText().trimmed().isEmpty() ||
                       !trimmedText(edtSport_Judge).isEmpty();
    if (named && !btnSave_Judge->isEnabled())
        btnSave_Judge->setEnabled(true);
}

void TFrmStaff::btnSave_JudgeClick() {
    if (!tabFieldsComplete(*m_judgeTab) || !saveTabRecord(*m_judgeTab, CurResumeID))
        return;
    btnSave_Judge->setEnabled(false);
    btnAdd_Judge->setEnabled(true);
    LoadJudgeResume(CurStaffID);
}

void TFrmStaff::btnDelete_JudgeClick() {
    if (CurStaffID.isEmpty() || CurResumeID.isEmpty())
        return;
    if (deleteTabRecord(*m_judgeTab, CurResumeID))
        LoadJudgeResume(CurStaffID);
}
