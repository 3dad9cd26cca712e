// The athlete list query and the query bar's handlers.
#include "Uform_athlete.h"

#include "AthleteListQuery.h"
#include "AthleteLookupRules.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace athleteform;

namespace {

// isHidden tells whether the box itself was hidden, not whether it is on screen. A box on a hidden
// panel therefore still counts as visible here, and readQueryBar corrects that for the school
// boxes.
QueryPick pick(const QComboBox *box, const QString &value) {
    return {!box->isHidden(), box->currentIndex(), value};
}

// The chosen item's own text: an editable box may show a text typed over it.
QString pickedText(const QComboBox *box) {
    // itemText gives an empty string for index -1, so a box with nothing chosen yields no text.
    return box->itemText(box->currentIndex());
}

QueryCheck check(const QCheckBox *box) {
    return {!box->isHidden(), box->isChecked()};
}

// Looks up the ID that belongs to a box's index. Index -1, or an index past the end of a list
// shorter than the box, gives an empty string instead of an invalid access.
QString at(const QStringList &list, int index) {
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// Batch update of the list: the rows are replaced in one repaint.
class ListBatch {
public:
    // Painting is off from construction to the end of the enclosing scope, whichever way that
    // scope is left.
    explicit ListBatch(QWidget *list) : m_list(list) { m_list->setUpdatesEnabled(false); }
    ~ListBatch() { m_list->setUpdatesEnabled(true); }

private:
    // Borrowed, not owned: the widget must outlive the batch.
    QWidget *m_list;
};

} // namespace

// Copies the state of the query bar into plain values, so that listQuery decides on the query
// without touching a widget. Nothing is changed or checked here.
ListQueryBar TFrmAthlete::readQueryBar() const {
    ListQueryBar bar;
    bar.gamePanel = !plQueryGame->isHidden();
    bar.entryGameIndex = cmbEntryGame->currentIndex();
    bar.approvePanel = !plQuery_ApproveType->isHidden();
    bar.onlyToDo = check(chkOnlyToDo);
    bar.onlyFail = check(chkOnlyFail);
    bar.onlyOK = check(chkOnlyOK);
    bar.onlyAllInfo = check(chkOnlyAllInfo);
    bar.enrollTypePanel = !plQuery_EnrollType->isHidden();
    bar.onlyNew = rbOnlyNew->isChecked();
    bar.onlyConfirm = rbOnlyConfirm->isChecked();
    bar.unitDeclarePanel = !plQuery_Unit_Declare->isHidden();
    // Only a chosen item counts for this box, whereas the unit and sport further down are read
    // with currentText and so include typed text.
    bar.unitDeclare = pick(cmbUnitDeclare_Title, pickedText(cmbUnitDeclare_Title));
    bar.requestTypePanel = !plQuery_RequestType->isHidden();
    bar.requestTypeIndex = cmbQueryRequestType->currentIndex();
    bar.leaveSchool = chkLeaveSchool->isChecked();
    bar.fromCounty = pick(cmbFromCounty, pickedText(cmbFromCounty));
    bar.athleteFlag = pick(cmbAthlete_Flag, at(AthleteFlagIDs, cmbAthlete_Flag->currentIndex()));
    bar.classBox = pick(cmbClass, at(ClassIDs, cmbClass->currentIndex()));
    bar.coach = pick(cmbCoach, pickedText(cmbCoach));
    // The school boxes count as shown with their panel.
    for (QueryPick *p : {&bar.fromCounty, &bar.athleteFlag, &bar.classBox, &bar.coach})
        p->visible = p->visible && !plQuery_School_Athlete->isHidden();
    bar.unitVisible = !plQuery_Unit->isHidden();
    bar.sportVisible = !plQuery_Sport->isHidden();
    bar.unitText = cmbUnit->currentText();
    bar.sportText = cmbSport->currentText();
    bar.nameText = edtName_Search->text();
    bar.allCoachedAthletes = chkNotInDuty->isChecked();
    return bar;
}

// Runs in three steps: listQuery turns the bar, filters and login into a request, the request is
// sent, and fillAthleteList shows the rows. A stop from listQuery ends it before anything is
// cleared, so the old list and detail remain.
void TFrmAthlete::QueryAthleteList() {
    const ListQuery q = listQuery(*this, {CoachFilter, QuerySport}, readQueryBar(), login());
    if (q.stop) {
        if (q.showMessage)
            platform::Dialogs::instance().information(q.message);
        return;
    }
    // A filter query starts afresh: the current unit, athlete and sport are forgotten and the new
    // base filter is kept. Other modes leave these fields to stand.
    if (q.mode == ListQueryMode::Filter) {
        TestTypeSport.clear();
        CurUnit.clear();
        CurAthleteID.clear();
        CurSport.clear();
        BaseListFilter = q.baseListFilter;
    }
    UnitDeclareListUnit.clear();
    TestTypeSport.clear();
    ClearAthleteInfo();
    // Both busy cursors must be undone on every path: the failure branch below does it itself, and
    // fillAthleteList does it after an answer.
    ListAthletes->setCursor(Qt::BusyCursor);
    btnQuery->setCursor(Qt::BusyCursor);
    const auto answer = m_dm.CallInterfaceEx(QStringLiteral("Interface_Athlete_Info_Function"),
                                             QString(), &q.body, q.showProgress);
    {
        // The batch covers the clearing and the refilling, and ends with this block, before the
        // first row is made current.
        ListBatch batch(ListAthletes);
        ListAthletes->clear();
        if (!answer) {
            ListAthletes->unsetCursor();
            btnQuery->unsetCursor();
            lbAthleteCounts->clear();
            platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        } else {
            QString message;
            const JsonValue *rows = m_dm.DecodeAnswerEx(answer, message);
            // rows may be null, which fillAthleteList shows as no match. It must be called even
            // then, since it restores the cursors.
            fillAthleteList(rows);
        }
    }
    // Only marks the row; its record was already loaded at the end of fillAthleteList.
    if (ListAthletes->count() > 0)
        ListAthletes->setCurrentRow(0);
    edtName_Search->clear();
    // Codes 31 to 34 and 36 to 38 keep the tab that is open. Any other code, 35 among them, goes
    // to the detail tab.
    if (PageCode != 31 && !(PageCode >= 32 && PageCode <= 38 && PageCode != 35))
        setCurrentTab(tbEntry);
    ResultAddPending = false;
}

// Null rows give the "no match" text, while an empty but valid array gives a count of 0. In both
// cases no record is loaded. The caller must have emptied the list, as rows are only added here.
void TFrmAthlete::fillAthleteList(const JsonValue *rows) {
    if (!rows) {
        lbAthleteCounts->setText(QStringLiteral("没有符合条件的运动员"));
    } else {
        const Login l = login();
        const bool rowButton = ListAthletes->property("RowButton").toBool();
        const StatusTextFn status = &TDM::GetRegistrationStatusText;
        const JsonRowFields fields = listRowFields();
        const TTwoLineListFill fill(ListAthletes);
        for (int i = 0; i < rows->size(); ++i) {
            // One list of texts feeds both the two visible lines and the data stored with the row.
            // The keys and values handed to AddRow are matched by position, so they must stay in
            // the same order.
            const QStringList texts = fields.texts(rows->at(i));
            const ListItemText t = listItemText(texts, *this, l, status);
            TTwoLineListItem *item =
                ListAthletes->AddRow(t.text, t.detail, listRowDataKeys(), listRowDataValues(texts));
            if (rowButton)
                item->SetButtonText(QStringLiteral("操作"));
            // In edit mode new rows start unticked.
            if (ListAthletes->EditMode())
                item->SetChecked(false);
        }
        showAthleteCount();
    }
    ListAthletes->unsetCursor();
    btnQuery->unsetCursor();
    // At least one row was added, so Row(0) exists. Page 38 loads that athlete's game results in
    // place of the detail.
    if (rows && rows->size() > 0) {
        const QString first = ListAthletes->Row(0)->DataValue(QStringLiteral("athleteid"));
        if (PageCode == 38)
            ReloadGameResults(first);
        else
            ShowAthleteInfo(first);
    }
}

// The heading counts the rows, those the query gave and those added since.
void TFrmAthlete::showAthleteCount() {
    lbAthleteCounts->setText(QStringLiteral("共有：%1 人").arg(ListAthletes->count()));
}

// Page 31 is handed over before any check for unsaved data. On other pages a pending new record or
// an open edit refuses the query, because ClearAthleteInfo below would empty the detail. EditMode
// alone is enough here, even with nothing changed yet.
void TFrmAthlete::btnQueryClick(QObject *sender) {
    if (PageCode == 31) {
        ApplyPageMode(sender);
        return;
    }
    if (NewRecordPending) {
        platform::Dialogs::instance().information(QStringLiteral("未保存新添加的资料，请先保存！"));
        return;
    }
    if (EditMode) {
        platform::Dialogs::instance().information(
            QStringLiteral("未保存修改的资料，请先保存或主动放弃！"));
        return;
    }
    // QueryAthleteList passes CoachFilter on to listQuery, so it is emptied first and an earlier
    // coach filter doesn't narrow this query.
    CoachFilter.clear();
    for (const QList<QCheckBox *> *boxes : {&TestItemChecks, &OutlineItemChecks})
        for (QCheckBox *box : *boxes) {
            box->setChecked(false);
            box->hide();
        }
    ClearAthleteInfo();
    m_dm.RefreshFunctionPass();
    PageQueried = true;
    // Pages 41 and 43 have loaders of their own and skip the athlete query.
    switch (PageCode) {
    case 41:
        LoadGunList();
        break;
    case 43:
        LoadBuyPlanTotals();
        break;
    default:
        QueryAthleteList();
        // The follow-up comes after the query because QueryAthleteList may switch to the detail
        // tab and loads the first athlete. On pages 26 and 28, for example, it goes to the detail
        // tab before mInfo_CultureClick runs.
        if (PageCode == 26 || PageCode == 28)
            mInfo_CultureClick(sender);
        else if (PageCode == 38)
            mInfo_ResultGameClick(sender);
        else if (PageCode == 32)
            mInfo_ResultCultureClick(sender);
        else if (PageCode == 33)
            mInfo_ResultTestClick(sender);
        else if (PageCode == 34)
            mInfo_AthleteMedicalClick(sender);
        break;
    }
    lbCutureResult->clear();
    lbGameResult->clear();
}

// Both index and text are dropped, since readQueryBar sends this box's text whether it was chosen
// or typed.
void TFrmAthlete::cmbUnitDblClick(QObject *) {
    cmbUnit->setCurrentIndex(-1);
    cmbUnit->setEditText(QString());
}

void TFrmAthlete::cmbSportDblClick(QObject *) {
    cmbSport->setCurrentIndex(-1);
    cmbSport->setEditText(QString());
}

void TFrmAthlete::cmbUnitDeclare_TitleDblClick(QObject *) {
    cmbUnitDeclare_Title->setCurrentIndex(-1);
    cmbUnitDeclare_Title->setEditText(QString());
}

// With index -1 the lookup in ClassIDs gives an empty ID.
void TFrmAthlete::cmbClassDblClick(QObject *) {
    cmbClass->setCurrentIndex(-1);
}

void TFrmAthlete::cmbFromCountyDblClick(QObject *) {
    cmbFromCounty->setCurrentIndex(-1);
}

void TFrmAthlete::cmbCoachDblClick(QObject *) {
    cmbCoach->setCurrentIndex(-1);
}

void TFrmAthlete::cmbAthlete_FlagDblClick(QObject *) {
    cmbAthlete_Flag->setCurrentIndex(-1);
}

void TFrmAthlete::cmbQueryRequestTypeDblClick(QObject *) {
    cmbQueryRequestType->setCurrentIndex(-1);
}

void TFrmAthlete::edtName_SearchDblClick(QObject *) {
    edtName_Search->clear();
}

void TFrmAthlete::edtName_SearchKeyUp(QObject *sender, int key) {
    // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        btnQueryClick(sender);
}

namespace {
// A box just checked unchecks the other two; the completeness box follows the to-do box.
void exclusive(QCheckBox *checked, QCheckBox *a, QCheckBox *b, QCheckBox *allInfo,
               bool withAllInfo) {
    // Unticking a box changes nothing else, so all three may be off. It also ends the chain when
    // setChecked(false) below sets off the other box's own change handler.
    if (!checked->isChecked())
        return;
    a->setChecked(false);
    b->setChecked(false);
    // A hidden completeness box keeps its state.
    if (!allInfo->isHidden())
        allInfo->setChecked(withAllInfo);
}
} // namespace

// Example: with "only failed" ticked, ticking this box unticks that one and ticks the completeness
// box if it is shown. Ticking "only failed" again reverses both.
void TFrmAthlete::chkOnlyToDoChange(QObject *) {
    exclusive(chkOnlyToDo, chkOnlyFail, chkOnlyOK, chkOnlyAllInfo, true);
}

void TFrmAthlete::chkOnlyFailChange(QObject *) {
    exclusive(chkOnlyFail, chkOnlyToDo, chkOnlyOK, chkOnlyAllInfo, false);
}

void TFrmAthlete::chkOnlyOKChange(QObject *) {
    exclusive(chkOnlyOK, chkOnlyToDo, chkOnlyFail, chkOnlyAllInfo, false);
}

// Refills the titles for the chosen unit; with no unit chosen the list ends up empty.
// cmbEntryGameChange calls this as well, after it has replaced the units.
void TFrmAthlete::cmbUnitClosePopup(QObject *) {
    cmbUnitDeclare_Title->clear();
    if (cmbUnit->currentIndex() >= 0) {
        const auto answer = m_dm.CallApp(QStringLiteral("APP_Get_UnitDeclare_List"),
                                         QStringList{m_dm.OrgID, pickedText(cmbUnit)});
        // A failed call counts as no rows, so the box is left empty without a message.
        const int count = answer ? m_dm.GetResultCount(answer) : 0;
        for (int row = 0; row < count; ++row)
            cmbUnitDeclare_Title->addItem(m_dm.GetResultText(answer, row, "unitname"));
    }
    // Qt makes the first item current when an empty box is filled. Resetting the index keeps that
    // title from entering the query unchosen.
    cmbUnitDeclare_Title->setCurrentIndex(-1);
}

void TFrmAthlete::cmbQuerySchoolChange(QObject *) {
    const int index = cmbQuerySchool->currentIndex();
    if (index < 0)
        return;
    // SchoolID is shared with the line-up tab, whose query and save both use it. QuerySchoolID
    // follows it, and the lookup lists are then loaded for the new school.
    SchoolID = at(QuerySchoolIDs, index);
    SchoolName = cmbQuerySchool->currentText();
    QuerySchoolID = SchoolID;
    LoadSchoolLookupLists(SchoolID);
}

void TFrmAthlete::cmbEntryGameChange(QObject *) {
    const int index = cmbEntryGame->currentIndex();
    if (index < 0)
        return;
    // Both fields are set first because the sport and unit requests below are built from them. A
    // missing or non-numeric list entry becomes 0.
    EntryGameID = at(EntryGameIDs, index).toInt();
    AthleteType = at(EntryGameAthleteTypes, index).toInt();
    loadSportLists(entryGameSportParams(m_dm.OrgID, EntryGameID, m_dm.StaffID, AthleteType));
    cmbSport_Athlete->setCurrentIndex(-1);
    cmbSport_GameResult->setCurrentIndex(-1);

    cmbUnit->setCurrentIndex(-1);
    cmbUnit->clear();
    cmbUnit_Athlete->clear();
    const auto answer = m_dm.CallApp(
        QStringLiteral("APP_Get_Delegation_Enroll"),
        entryGameUnitParams(m_dm.OrgID, EntryGameID, m_dm.StaffID, PageCode, AthleteType));
    const int count = answer ? m_dm.GetResultCount(answer) : 0;
    QStringList units;
    for (int row = 0; row < count; ++row)
        units << m_dm.GetResultText(answer, row, QStringLiteral("delegationname"));
    // The query bar and the detail get the same units from a single call.
    cmbUnit->addItems(units);
    cmbUnit_Athlete->addItems(units);
    kit::chooseOnlyItem(cmbUnit);
    // This reads the choice in cmbUnit, so it has to follow chooseOnlyItem, which settles that
    // choice.
    cmbUnitClosePopup(nullptr);
    cmbUnit_Athlete->setCurrentIndex(-1);
}
