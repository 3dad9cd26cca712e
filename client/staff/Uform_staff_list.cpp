// The person list: the staff list query from the query bar (StaffListQuery), the item of a
// person saved as new, the list click that loads a record, and the coach tree's query.
#include "Uform_staff.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "StaffListQuery.h"
#include "StaffRequests.h"
#include "StaffWidgets.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

using namespace staffpage;

namespace {

void showMessage(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

void TFrmStaff::btnQueryClick(QObject *) {
    RunQuery();
}

// The text returned is empty, or says why the query did not run or what could not be read. With
// quiet set no message is shown, and the caller has only this text to go by.
QString TFrmStaff::RunQuery(bool quiet) {
    return QueryStaffList(QString(), quiet);
}

// Takes a snapshot of the page's state and its query bar and sends nothing. Whether a filter is
// offered and whether something is picked in it are passed separately.
staffpage::ListQuery TFrmStaff::listQuery(const QString &extraCondition) const {
    ListQuery q;
    q.session = session();
    q.functionCode = FunctionCode;
    q.staffType = StaffType;
    q.gameId = GameID;
    q.pageUserKind = UserKind;
    q.userFlag = m_dm.UserFlag;
    q.userPower = m_dm.UserPower;
    q.presetCondition = PresetCondition;
    q.extraCondition = extraCondition;
    q.ownRecordOnly = OwnRecordOnly;
    q.ownStaffId = OwnStaffID;
    const int kind = cmbUserType->currentIndex();
    // The picked kind is set only when the chooser is offered and its index has an entry in
    // UserKindList; otherwise the field keeps its initial value.
    if (!plUserType->isHidden() && kind >= 0 && kind < UserKindList.size())
        q.pickedUserKind = UserKindList[kind];
    // isHidden looks at the widget's own state, whereas isVisible would also be false while a
    // parent is not shown. A filter therefore counts as offered even before the page itself is on
    // screen.
    q.approveVisible = !plQuery_ApproveType->isHidden();
    q.onlyToDo = chkOnlyToDo->isChecked();
    q.onlyFail = chkOnlyFail->isChecked();
    q.onlyOK = chkOnlyOK->isChecked();
    if (cmbUserPower->currentIndex() >= 0)
        q.powerCode = userPowerCode(cmbUserPower->currentText());
    q.unitVisible = !plQuery_Unit->isHidden() && !cmbUnit->isHidden();
    q.unitPicked = cmbUnit->currentIndex() >= 0;
    q.unit = cmbUnit->currentText();
    q.sportVisible = !plQuery_Sport->isHidden() && !cmbSport->isHidden();
    q.sportPicked = cmbSport->currentIndex() >= 0;
    q.sport = cmbSport->currentText();
    q.name = edtName_Search->text();
    q.schoolId = SchoolID;
    return q;
}

QString TFrmStaff::QueryStaffList(const QString &extraCondition, bool quiet) {
    ListQuery query = listQuery(extraCondition);
    // The guard is asked before anything is cleared, so a skipped or refused query leaves the list
    // and the loaded record as they were.
    const ListGuard guard = listGuard(query);
    if (guard == ListGuard::Skip)
        return {};
    if (guard != ListGuard::Run) {
        if (!quiet)
            showMessage(guardMessage(guard));
        return guardMessage(guard);
    }
    // listQuery copied the session earlier, so the renewed pass must be put into that copy before
    // staffListRequest builds the body from it.
    query.session.functionPass = m_dm.RefreshFunctionPass();
    ListAthletes->clear();
    const JsonValue body = staffListRequest(query);
    CurUnit.clear();
    LoadedUnit.clear();
    UnitDeclareListUnit.clear();
    // No real kind equals -1, so on an account page the next row clicked gets its power choices
    // filled afresh.
    CurUserKind = -1;
    const auto answer = m_dm.CallInterfaceEx(StaffFunction, {}, &body, false);
    const QString unread = kit::unreadList(m_dm, answer != nullptr);
    // Painting is off while the rows change. Both branches below must turn it on again, or the
    // list would stop repainting.
    ListAthletes->setUpdatesEnabled(false);
    ListAthletes->clear();
    if (!answer) {
        lbAthleteCounts->clear();
        ListAthletes->setUpdatesEnabled(true);
        if (!quiet)
            showMessage(m_dm.GetLastErrorText());
    } else {
        QString message;
        const JsonValue *rows = m_dm.DecodeAnswerEx(answer, message);
        // Rows that are missing or not an array count as 0, so the label shows no persons and the
        // loop does not run.
        const int count = rows && rows->isArray() ? rows->size() : 0;
        lbAthleteCounts->setText(QStringLiteral("共有：") + QString::number(count) +
                                 QStringLiteral(" 人"));
        {
            // The inner braces end the life of fill before the list starts painting again.
            const JsonRowFields fields = staffListFields();
            const TTwoLineListFill fill(ListAthletes);
            for (int i = 0; i < count; ++i)
                staffui::addListItem(ListAthletes,
                                     staffListItem(fields.texts(rows->at(i)), FunctionCode));
        }
        // A failed call does not come here, so the name typed is still there for another try.
        edtName_Search->clear(); // a search applies to one query only
        ListAthletes->setUpdatesEnabled(true);
    }
    if (ListAthletes->count() > 0) {
        ListAthletes->setCurrentRow(0);
        // Choosing a row from code is not a click and emits no itemClicked, so the handler is
        // called directly to load the first person.
        ListAthletesItemClick(ListAthletes->item(0));
    }
    PhotoTitlesKind = -1;
    return unread;
}

// The new row goes through the same path as a click, so Adding must be false by now; otherwise
// ListAthletesItemClick would refuse to load the person just saved.
void TFrmStaff::AddNewListItem(const QString &staffId, const QString &name, const QString &unit,
                               const QString &sport) {
    TTwoLineListItem *row =
        staffui::addListItem(ListAthletes, newStaffListItem(staffId, name, unit, sport, StaffType));
    ListAthletes->setCurrentItem(row);
    ListAthletesItemClick(row);
}

void TFrmStaff::ListAthletesItemClick(QListWidgetItem *item) {
    if (Adding) {
        showMessage(QStringLiteral("未保存新添加的资料，请先保存！"));
        return;
    }
    auto *row = static_cast<TTwoLineListItem *>(item);
    if (!row)
        return;
    // A click, Enter or a menu's row choice alike; kept, the row of the record shown is chosen
    // again.
    if (!views::mayDropUnsaved(unsavedForAnotherPerson())) {
        // Signals are blocked so that moving the choice back to the shown person does not set off
        // the list's own handlers. If no row has CurStaffID, the choice stays where it is.
        const QSignalBlocker quiet(ListAthletes);
        for (int i = 0; i < ListAthletes->count(); ++i)
            if (ListAthletes->Row(i)->DataValue(QStringLiteral("staffid")) == CurStaffID)
                ListAthletes->setCurrentRow(i);
        return;
    }
    const QString staffId = row->DataValue(QStringLiteral("staffid"));
    const int kind = row->DataValue(QStringLiteral("stafftype")).toInt();
    // The choices are refilled before the record is loaded, and only when the kind differs from
    // the current one, which saves a request for each further person of the same kind.
    if (isUserAccountPage(FunctionCode) && kind != CurUserKind)
        refillUserPowers(kind);
    if (!LoadStaffRecord(staffId)) {
        // No row stays chosen for a person the page does not show; his records stay closed.
        kit::chooseNoRow(ListAthletes);
        if (FunctionCode == 23)
            noJudgeChosen();
        return;
    }
    if (FunctionCode == 23) {
        // The duty and game lists depend on the sport alone. JudgeDutySport remembers which sport
        // they were fetched for, so judges of one sport clicked in turn share one fetch.
        if (CurSport != JudgeDutySport) {
            JudgeDutySport = CurSport;
            reloadJudgeLists();
        }
        LoadJudgeResume(staffId);
        // A newly chosen judge starts with the entry panel and saving off; adding and deleting are
        // turned on only in page mode 3.
        plResumeEntry_Judge->setEnabled(false);
        btnSave_Judge->setEnabled(false);
        if (PageMode == 3) {
            btnAdd_Judge->setEnabled(true);
            btnDelete_Judge->setEnabled(true);
        }
    } else if (TabStaffInfo->currentWidget() != tbEntry) {
        // A click in the list also leads back from another tab, such as the import tab, to the
        // record.
        TabStaffInfo->setCurrentWidget(tbEntry);
    }
}

// The record's power choices follow its kind: a school's own list, else the kind's list.
void TFrmStaff::refillUserPowers(int kind) {
    cmbUserPower_Staff->clear();
    // Kind 30 without a SchoolID falls through to the list of kind 30. For a kind of 0 or less
    // nothing is asked and the box stays empty.
    TDMRequests::Answer powers = nullptr;
    if (kind == 30 && !SchoolID.isEmpty())
        powers = m_dm.GetSchoolPowerList(SchoolID);
    else if (kind > 0)
        powers = m_dm.GetUserPowers(kind);
    if (powers) {
        QString message;
        const int count = m_dm.GetResultCountEx(powers, message);
        for (int i = 0; i < count; ++i)
            cmbUserPower_Staff->addItem(m_dm.GetResultText(powers, i, QStringLiteral("userpower")));
    }
    // A combo box picks its first item when it is filled from empty, so the choice is taken back;
    // otherwise a power nobody chose would be shown.
    cmbUserPower_Staff->setCurrentIndex(-1);
}

// The judge duties and games of the judge's sport on the officiating-record page.
void TFrmStaff::reloadJudgeLists() {
    // The two requests are independent: if one fails, its box stays empty and the other is still
    // filled.
    const JsonValue duties =
        judgeSportListBody(session(), CurSport, QStringLiteral("judgedutylist"));
    cmbJudgeDuty->clear();
    JudgeDutyIDs.clear();
    if (const auto answer =
            m_dm.CallInterfaceEx(QStringLiteral("Interface_Entry_Function"), {}, &duties, false)) {
        QString message;
        const int count = m_dm.GetResultCountEx(answer, message);
        for (int i = 0; i < count; ++i) {
            // JudgeDutyIDs gets its entry in the same pass as the combo item, so the index of a
            // duty in the box also finds its id.
            JudgeDutyIDs << m_dm.GetResultText(answer, i, QStringLiteral("dutyid"));
            cmbJudgeDuty->addItem(m_dm.GetResultText(answer, i, QStringLiteral("dutyname")));
        }
    }
    cmbJudgeDuty->setCurrentIndex(-1);
    const JsonValue games = judgeSportListBody(session(), CurSport, QStringLiteral("gamelist"));
    edtGameName_Judge->clear();
    if (const auto answer = m_dm.CallInterfaceEx(CoachFunction, {}, &games, false)) {
        QString message;
        const int count = m_dm.GetResultCountEx(answer, message);
        for (int i = 0; i < count; ++i)
            edtGameName_Judge->addItem(m_dm.GetResultText(answer, i, QStringLiteral("gamename")));
    }
    edtGameName_Judge->setCurrentIndex(-1);
}

void TFrmStaff::treeCoachsDblClick() {
    QTreeWidgetItem *node = treeCoachs->currentItem();
    if (!node)
        return;
    // The root counts as level 1, so a node with two ancestors is at level 3. Only nodes at
    // CoachTreeLeafLevel start a query; a double-click on a higher one does nothing here.
    int level = 1;
    for (QTreeWidgetItem *up = node->parent(); up; up = up->parent())
        ++level;
    if (level != CoachTreeLeafLevel)
        return;
    const JsonValue tag = TDMViews::TreeNodeData(node);
    QString message;
    // The node carries its own condition under constr, which goes along as the extra condition
    // beside the filters of the query bar.
    QueryStaffList(TDMRequests::GetJsonObjectTextChecked(&tag, QStringLiteral("constr"), message));
}
