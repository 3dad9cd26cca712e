// The judge tab: the judges of the chosen sport and judge game, one judge's details and duty,
// and the recording (a recommendation or an assignment, by the page's mode) or cancelling of it.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryRequests.h"
#include "EntryWidgets.h"
#include "TwoLineList.h"

#include <QLabel>
#include <QPushButton>

using namespace entrypage;

void TFrmEntry::LoadJudgeList(int, const QString &sportId) {
    if (JudgeGameID <= 0) {
        say(QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"));
        return;
    }
    loadPersonList({ListJudges, lbJudgeCounts, plJudgeEntryInfo, btnDeleteJudgeEntry}, JudgeGameID,
                   sportId, [](const auto &text) {
                       return judgeRowDetail(text("unit"), text("sport"), text("Gender"),
                                             text("judgeclass"));
                   });
}

void TFrmEntry::ListJudgesItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    EntryKindEditing = false;
    SelectedStaffID = item->DataValue(QStringLiteral("staffid"));
    const auto answer = callEntry(judgeInfoBody(session(), *this));
    if (const QString why = personRefusal(answer); !why.isEmpty())
        return dropPerson(ListJudges, why);
    // The boxes held the judge shown before: a duty picked now would be his, recorded for this one.
    if (!answer)
        return forgetJudgePerson();
    showPersonDetails(JudgeBoxes, answer);
    const int duty = m_dm.GetResultInt(answer, 0, QStringLiteral("dutyid"));
    if (duty == -1)
        cmbJudgeEntryType->setCurrentIndex(-1);
    else
        TDM::SelectComboByListValue(cmbJudgeEntryType, &JudgeDutyIDs, QString::number(duty));
    btnDeleteJudgeEntry->setVisible(duty != -1);
    cmbJudgeEntryType->setEnabled(EntryMode != 0);
}

void TFrmEntry::cmbJudgeEntryTypePopup() {
    EntryKindEditing = true;
}

void TFrmEntry::cmbJudgeEntryTypeClosePopup() {
    if (!EntryKindEditing || cmbJudgeEntryType->currentIndex() < 0 || SelectedStaffID.isEmpty())
        return;
    EntryKindEditing = false;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const auto answer =
        callEntry(entryJudgeBody(session(), *this, cmbJudgeEntryType->currentText()));
    if (!answer) {
        say(m_dm.GetLastErrorText());
        return;
    }
    setSelectedPersonStatus(ListJudges, m_dm.GetResultText(answer, 0, QStringLiteral("status")));
    btnDeleteJudgeEntry->show();
}

void TFrmEntry::btnDeleteJudgeEntryClick() {
    if (cmbJudgeEntryType->currentIndex() < 0)
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    if (!callEntry(entryJudgeBody(session(), *this, CancelDutyName))) {
        say(m_dm.GetLastErrorText());
        return;
    }
    setSelectedPersonStatus(ListJudges, QStringLiteral("已取消"));
    btnDeleteJudgeEntry->hide();
}
