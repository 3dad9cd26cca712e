// The side panel's athlete query by conditions, and the competition ages it lets the page set
// from the identity numbers of the listed athletes.

#include "Uform_total.h"

#include "AthleteQueryRules.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "Frame_stringgrid.h"
#include "NullableDateEdit.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

void tell(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

// Runs in three stages: the inputs become a plan, an attached rank list may need a reference game
// looked up, and the joined condition fills the grid through ShowAthleteList. A refused date, a
// plan message or a missing reference game ends it before the grid is touched, so the former list
// stays on view.
void TFrmTotal::btnAthleteQueryClick() {
    if (views::datesRefused({edtStartDate}))
        return;
    total::AthleteQueryInputs in;
    in.genderIndex = cmbGender->currentIndex();
    in.genderText = cmbGender->currentText();
    in.startDate = edtStartDate->Text();
    in.athleteNew = chkAthleteNew->isChecked();
    in.noneBoneAge = chkNoneBoneage->isChecked();
    in.approveOk = chkApproveOK->isChecked();
    in.isLocal = chkIsLocal->isChecked();
    in.attachedIndex = cmbNationalEnrollType->currentIndex();
    in.rankText = edtGameEventRank->text();
    in.unitText = cmbUnit->currentText();
    in.sportText = cmbSport->currentText();
    in.year = platform::Clock::instance().now().date().year();
    in.orgId = m_dm.OrgID;

    const total::AthleteQueryPlan plan = total::PlanAthleteQuery(in);
    if (!plan.message.isEmpty()) {
        tell(plan.message);
        return;
    }
    btnSetBonage->setVisible(plan.showSetBoneAge);

    QString rankTerm;
    // Only a plan with an attached rank list needs a game. When there is no SQL to run, or the
    // query gives no rows, gameId stays 0 and RankListTerm is still called with it, leaving the
    // outcome to JoinAttached.
    if (plan.attached > 0) {
        const QString sql = total::ReferenceGameSql(plan.attached, in.year, m_dm.OrgID);
        const JsonValue *rows =
            sql.isEmpty() ? nullptr : m_dm.OpenSql(QStringLiteral("GameID"), sql);
        const int gameId = rows ? TDM::GetJsonArrayInt(rows, 0, QStringLiteral("GameID")) : 0;
        rankTerm = total::RankListTerm(plan.attached, gameId, plan.rank, in.year, m_dm.OrgID,
                                       in.sportText);
    }
    // An absent value means that the attached rank list could not be resolved. It is kept apart
    // from a condition that is merely empty, which would still go on to the list.
    const std::optional<QString> condition = total::JoinAttached(plan, rankTerm);
    if (!condition) {
        tell(QString::fromUtf8(total::NoReferenceGame));
        return;
    }

    ProgressBar1->hide();
    lbCounts->clear();
    lbCounts->show();
    ShowAthleteList(15, plan.title, *condition);
    btnFuncClose->hide();
    // Opens the gate that btnSetBonageClick checks. It is set even when the list came back empty,
    // because that handler also tests the rows it finds.
    AthleteQueryDone = true;
    if (frmTotalSheet->GetRowCount() > 0)
        lbCounts->setText(QStringLiteral("共") + QString::number(frmTotalSheet->GetRowCount()) +
                          QStringLiteral("行"));
}

// The flag and the four disabled panels belong together: the loop in btnSetBonageClick processes
// events between rows, so the page stays alive while the run is unfinished. Each call with true
// needs its call with false, or the page remains disabled.
void TFrmTotal::setAgesRunning(bool running) {
    m_agesRunning = running;
    plSheet->setEnabled(!running);
    TopToolBar->setEnabled(!running);
    plQueryBar->setEnabled(!running);
    plFunction->setEnabled(!running);
}

// Sends one request per listed athlete, with the age worked out from the identity number. It needs
// a finished query and a grid with rows, and does nothing while a run is under way.
void TFrmTotal::btnSetBonageClick() {
    if (!AthleteQueryDone || m_agesRunning)
        return;
    // Must come before `who` is built, so that every request of the run carries FunctionPass as it
    // stands after the refresh.
    m_dm.RefreshFunctionPass();
    const JsonValue *kept = frmTotalSheet->GetRows();
    if (!kept || kept->size() == 0)
        return;
    // The grid's rows change with the next list; the loop works on its own copy.
    const JsonValue rows = *kept;
    const int count = rows.size();
    const int thisYear = platform::Clock::instance().now().date().year();
    const total::BoneAgeIdentity who{m_dm.OrgID, m_dm.FunctionPass, m_dm.UserID, m_dm.StaffID};

    setAgesRunning(true);
    ProgressBar1->setRange(0, count);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    if (m_dm.WorkStartCallback)
        m_dm.WorkStartCallback();
    int sent = 0, failed = 0, skipped = 0;
    for (int i = 0; i < count; ++i) {
        const QString athleteId = TDM::GetJsonArrayText(&rows, i, QStringLiteral("fglid"));
        const QString idCard = TDM::GetJsonArrayText(&rows, i, QStringLiteral("idcardno"));
        const QString age = total::CompetitionAge(idCard);
        // A row without an ID, or whose number yields no plausible birth year, is counted and
        // passed over, with no request sent for it.
        if (athleteId.isEmpty() || !total::IsBirthYear(age, thisYear)) {
            ++skipped;
            continue;
        }
        const JsonValue body = total::BoneAgeRequest(who, athleteId, idCard, age);
        if (m_dm.CallInterface(QStringLiteral("Interface_Athlete_Flags_Function"), QString(),
                               &body)) {
            ++sent;
            // The label shows the row's position, not the number sent: the fifth of 8 rows reads
            // "5/8" even if two before it were skipped.
            lbCounts->setText(QString::number(i + 1) + QStringLiteral("/") +
                              QString::number(count));
        } else {
            // A refused row does not stop the run. Its error text stays in the label until a later
            // row writes there.
            ++failed;
            lbCounts->setText(m_dm.GetLastErrorText());
        }
        ProgressBar1->setValue(i + 1);
        // Lets the bar and label repaint between requests. User input is held back rather than
        // discarded, so it can still arrive once the run is over.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_dm.WorkEndCallback)
        m_dm.WorkEndCallback();
    // One query allows one run: a further click returns at once until btnAthleteQueryClick sets
    // the flag again.
    AthleteQueryDone = false;
    btnFuncClose->show();
    setAgesRunning(false);
    // The three counts add up to the number of rows, for example 10 rows as 7 sent, 1 failed and 2
    // skipped. The last two are mentioned only when above zero.
    QString summary = QStringLiteral("参赛年龄设置完成：%1行已设置").arg(sent);
    if (failed > 0)
        summary += QStringLiteral("，%1行设置失败").arg(failed);
    if (skipped > 0)
        summary +=
            QStringLiteral("，%1行没有管理号或身份证号中没有有效的出生年份，未设置").arg(skipped);
    tell(summary + QStringLiteral("。"));
}
