// Gun purchase plans: the totals by year and unit in the main list, the plans of one line in
// ListBuyPlan and one plan in its panel.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "ChosenRecord.h"
#include "Datamodule.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "GunRules.h"
#include "SaveWaits.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

// Lets the user list, add, edit and delete gun purchase plans. LoadBuyPlanTotals fills the main
// list and passes the year and unit of its first line to LoadBuyPlans, which fills ListBuyPlan; a
// click there reads that plan again and shows it in the panel. CurrentPlanID and NewRecordPending
// are the shared state: the first tells a save which plan to write, with -1 for none, the second
// whether the lists must be reloaded afterwards. ClearBuyPlanForm resets both, so a method that
// sets them has to call it first. The tab must be built before connectBuyPlanTab runs.
void TFrmAthlete::buildBuyPlanTab() {
    RecordTabParts t = recordTab(TabControl1, "tabGunBuyPlan", "购枪计划");
    tabGunBuyPlan = t.tab;
    btnAddBuyPlan = buttonInto(t.tab, t.top, "btnAddBuyPlan", "添加计划");
    btnSaveBuyPlan = buttonInto(t.tab, t.top, "btnSaveBuyPlan", "保存计划");
    t.top->addStretch(1);
    plBuyPlanInfo = panel(t.tab, "plBuyPlanInfo");
    cmbUnit_ByuPlan = comboBox(plBuyPlanInfo, "cmbUnit_ByuPlan", false);
    cmbBuyPlan_GunType = comboBox(plBuyPlanInfo, "cmbBuyPlan_GunType", true);
    edtButPlan_Madein = comboBox(plBuyPlanInfo, "edtButPlan_Madein", true,
                                 {QStringLiteral("国产"), QStringLiteral("进口")});
    edtBuyPlan_Model = kit::edit(plBuyPlanInfo, "edtBuyPlan_Model");
    edtBuyPlan_Brand = kit::edit(plBuyPlanInfo, "edtBuyPlan_Brand");
    edtBuyPlan_Producer = kit::edit(plBuyPlanInfo, "edtBuyPlan_Producer");
    edtBuyPlan_Counts = kit::edit(plBuyPlanInfo, "edtBuyPlan_Counts");
    edtBuyPlan_Price = kit::edit(plBuyPlanInfo, "edtBuyPlan_Price");
    edtBuyPlan_Remark = kit::edit(plBuyPlanInfo, "edtBuyPlan_Remark");
    lbPlanUnit = kit::label(plBuyPlanInfo, "lbPlanUnit", QStringLiteral("支"));
    // BuyPlanInputs goes in here and is later what ClearBuyPlanForm empties and connectBuyPlanTab
    // watches for changes.
    fieldGrid(plBuyPlanInfo,
              {{"持枪单位", cmbUnit_ByuPlan},
               {"购买枪支类型", cmbBuyPlan_GunType},
               {"国产/进口", edtButPlan_Madein},
               {"型号规格", edtBuyPlan_Model},
               {"品牌", edtBuyPlan_Brand},
               {"货号", edtBuyPlan_Producer},
               {"购买数量", edtBuyPlan_Counts},
               {"购买单价", edtBuyPlan_Price},
               {"备注", edtBuyPlan_Remark}},
              3, 3, BuyPlanInputs);
    // static_cast checks nothing at run time, so the panel's layout has to be a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(plBuyPlanInfo->layout());
    // Quantity and price are the seventh and eighth of nine fields, three to a row, hence row 2
    // counted from zero. The cells are fixed numbers: moving either field in the table means
    // moving its unit label too.
    grid->addWidget(lbPlanUnit, 2, 2);
    grid->addWidget(kit::label(plBuyPlanInfo, "lbPlanPriceUnit", QStringLiteral("元")), 2, 5);
    t.body->addWidget(plBuyPlanInfo);
    ListBuyPlan = recordList(t.tab, t.body, "ListBuyPlan", "购枪计划");
    // Not attached to the list as a context menu; ListBuyPlanButtonClick opens it for the row
    // whose button was pressed.
    pmDeleteBuyPlan = new QMenu(this);
    pmDeleteBuyPlan->setObjectName(QStringLiteral("pmDeleteBuyPlan"));
    mDeleteBuyPlan = pmDeleteBuyPlan->addAction(QStringLiteral("删除计划"));
    mDeleteBuyPlan->setObjectName(QStringLiteral("mDeleteBuyPlan"));
}

void TFrmAthlete::connectBuyPlanTab() {
    views::onUserClick(btnAddBuyPlan, this, [this] { btnAddBuyPlanClick(btnAddBuyPlan); });
    views::onUserClick(btnSaveBuyPlan, this, [this] { btnSaveBuyPlanClick(btnSaveBuyPlan); });
    // A change of gun type first updates the unit label, then goes on like any other change to the
    // check that sets the save button.
    onInputsChanged(BuyPlanInputs, this, [this](QComboBox *picked) {
        if (picked == cmbBuyPlan_GunType)
            cmbBuyPlan_GunTypeChange(picked);
        edtButPlan_MadeinExit(nullptr);
    });
    // These four conditions mirror the ones in edtButPlan_MadeinExit. Change both together, or the
    // explanation will not fit the state of the button.
    views::tellWhatSaveWaitsFor(btnSaveBuyPlan, plBuyPlanInfo, [this] {
        return views::waitingFor({{cmbBuyPlan_GunType->currentText().isEmpty(), "购买枪支类型"},
                                  {edtButPlan_Madein->currentText().isEmpty(), "国产/进口"},
                                  {edtBuyPlan_Model->text().isEmpty(), "型号规格"},
                                  {edtBuyPlan_Brand->text().isEmpty(), "品牌"}});
    });
    connect(ListBuyPlan, &QListWidget::itemClicked, this,
            [this] { ListBuyPlanClick(ListBuyPlan); });
    connect(ListBuyPlan, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListBuyPlanButtonClick(item); });
    connect(mDeleteBuyPlan, &QAction::triggered, this,
            [this] { mDeleteBuyPlanClick(mDeleteBuyPlan); });
}

// Leaves the panel empty and disabled with no plan chosen. The buttons are set after the inputs
// are cleared, so they end with adding on and saving off even if the clearing sets off a change
// handler.
void TFrmAthlete::ClearBuyPlanForm() {
    plBuyPlanInfo->setEnabled(false);
    clearInputs(BuyPlanInputs);
    CurrentPlanID = -1;
    NewRecordPending = false;
    btnAddBuyPlan->setEnabled(true);
    btnSaveBuyPlan->setEnabled(false);
}

void TFrmAthlete::LoadBuyPlanTotals() {
    CurrentPlanID = -1;
    ClearBuyPlanForm();
    ListAthletes->clear();
    // chosenUnit starts as nullopt and is filled only when cmbUnit has a selection. The year comes
    // from the server's clock, not the local one; a text that is not a number would give 0.
    BuyPlanScope scope{m_dm.UserFlag, m_dm.Unit, std::nullopt,
                       m_dm.GetServerTimeText(QStringLiteral("yyyy")).toInt()};
    if (cmbUnit->currentIndex() >= 0)
        scope.chosenUnit = cmbUnit->currentText();
    loadRecordList(ListAthletes, buyPlanTotalFields(), buyPlanTotalsSql(m_dm.OrgID, scope),
                   buyPlanTotalsRow);
    // The code below needs a first row, so an empty result ends here.
    if (ListAthletes->count() == 0)
        return;
    lbAthleteCounts->setText(QStringLiteral("共有：%1 项").arg(ListAthletes->count()));
    ListAthletes->setCurrentRow(0);
    TTwoLineListItem *first = ListAthletes->Row(0);
    // setCurrentRow emits no itemClicked, so the plans of the first line are loaded explicitly.
    LoadBuyPlans(first->DataValue(QStringLiteral("enrollyear")),
                 first->DataValue(QStringLiteral("unitname")));
}

// Clears the form first, so after every reload no plan is chosen and a save cannot reach the one
// shown before.
void TFrmAthlete::LoadBuyPlans(const QString &enrollYear, const QString &unitName) {
    ClearBuyPlanForm();
    loadRecordList(ListBuyPlan, buyPlanFields(), buyPlansSql(m_dm.OrgID, enrollYear, unitName),
                   buyPlanRow);
}

// ClearBuyPlanForm has to come first: it disables the panel, resets NewRecordPending and enables
// the add button, all of which is then set the other way. CurrentPlanID stays at -1 for the new
// plan.
void TFrmAthlete::btnAddBuyPlanClick(QObject *) {
    ClearBuyPlanForm();
    plBuyPlanInfo->setEnabled(true);
    NewRecordPending = true;
    // A disabled widget cannot take the focus, so the panel is enabled before this.
    cmbUnit_ByuPlan->setFocus();
    btnAddBuyPlan->setEnabled(false);
    btnSaveBuyPlan->setEnabled(false);
}

// Runs on each input change, not just for this box. Adding is blocked until the edit is saved or
// the form cleared. Saving needs all four texts: with type, origin and model filled but no brand
// it stays off, and typing a brand turns it on. The unit is not part of this test;
// btnSaveBuyPlanClick asks for it.
void TFrmAthlete::edtButPlan_MadeinExit(QObject *) {
    btnAddBuyPlan->setEnabled(false);
    btnSaveBuyPlan->setEnabled(!edtButPlan_Madein->currentText().isEmpty() &&
                               !cmbBuyPlan_GunType->currentText().isEmpty() &&
                               !edtBuyPlan_Model->text().isEmpty() &&
                               !edtBuyPlan_Brand->text().isEmpty());
}

void TFrmAthlete::cmbBuyPlan_GunTypeChange(QObject *) {
    lbPlanUnit->setText(planCountUnit(cmbBuyPlan_GunType->currentIndex()));
}

// Reads the plan again by its id instead of trusting the list row, and checks the answer before
// touching the inputs. CurrentPlanID changes only after those checks, so it always names the plan
// whose values are shown.
void TFrmAthlete::ListBuyPlanClick(QObject *) {
    TTwoLineListItem *item = ListBuyPlan->SelectedRow();
    if (!item)
        return;
    const int planId = item->DataValue(QStringLiteral("planid")).toInt();
    const JsonValue *rows = m_dm.OpenSql(oneBuyPlanFields(), oneBuyPlanSql(m_dm.OrgID, planId));
    // A plan that could not be read leaves the form, and the plan it saves to, as they were:
    // the shown values must never be saved over another plan.
    if (!rows || rows->size() == 0)
        return;
    // Another plan's row, saved, would write its values over the plan chosen.
    if (const QString why =
            kit::rowsFailure(m_dm, rows, {{QStringLiteral("PlanID"), QString::number(planId)}});
        !why.isEmpty()) {
        // Empties the form and sets CurrentPlanID to -1 before the message, so the rejected row
        // leaves nothing that could be saved.
        ClearBuyPlanForm();
        return kit::TChosenRecord(
                   {{}, {}, {btnSaveBuyPlan}, [this] { kit::chooseNoRow(ListBuyPlan); }})
            .Drop(why);
    }
    CurrentPlanID = planId;
    const auto field = [rows](const char *name) {
        return TDM::GetJsonArrayText(rows, 0, QString::fromLatin1(name));
    };
    cmbUnit_ByuPlan->setCurrentIndex(TDM::FindComboItem(cmbUnit_ByuPlan, field("UnitName")));
    edtButPlan_Madein->setEditText(field("Madein"));
    // The index selects a known type and drives the unit label below. The edit text is then set
    // separately, so a stored type that is not in the list still appears as it was saved.
    cmbBuyPlan_GunType->setCurrentIndex(TDM::FindComboItem(cmbBuyPlan_GunType, field("GunType")));
    cmbBuyPlan_GunType->setEditText(field("GunType"));
    lbPlanUnit->setText(planCountUnit(cmbBuyPlan_GunType->currentIndex()));
    edtBuyPlan_Model->setText(field("Model"));
    edtBuyPlan_Brand->setText(field("Brand"));
    edtBuyPlan_Producer->setText(field("Producer"));
    edtBuyPlan_Counts->setText(field("Counts"));
    edtBuyPlan_Price->setText(planPriceText(field("Price")));
    edtBuyPlan_Remark->setText(field("Remark"));
    plBuyPlanInfo->setEnabled(true);
    // Choosing an existing plan ends an add in progress, so the next save updates this plan and
    // skips the reload.
    NewRecordPending = false;
}

void TFrmAthlete::btnSaveBuyPlanClick(QObject *) {
    // This box is not editable, so an index below 0 means that no unit is picked.
    if (cmbUnit_ByuPlan->currentIndex() < 0) {
        platform::Dialogs::instance().information(QStringLiteral("请先选择单位！"));
        return;
    }
    // The values are matched by position, and brand comes before model here, unlike in the panel.
    // All are strings, so a swapped pair would compile without complaint.
    const BuyPlanFields p{cmbUnit_ByuPlan->currentText(),   cmbBuyPlan_GunType->currentText(),
                          edtButPlan_Madein->currentText(), edtBuyPlan_Brand->text(),
                          edtBuyPlan_Model->text(),         edtBuyPlan_Producer->text(),
                          edtBuyPlan_Counts->text(),        edtBuyPlan_Price->text(),
                          edtBuyPlan_Remark->text()};
    if (const QString problem = buyPlanFieldsProblem(p); !problem.isEmpty()) {
        platform::Dialogs::instance().information(problem);
        return;
    }
    // CurrentPlanID is -1 after an add and the id of the chosen plan after a click in ListBuyPlan.
    const auto answer = m_dm.CallApp(
        QStringLiteral("APP_Gun_Save_BuyPlan"),
        buyPlanSaveParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass, CurrentPlanID, p));
    // A failed call leaves inputs, buttons and CurrentPlanID unchanged, so the user can try again
    // without retyping.
    if (!answer) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    // Year and unit come from the server's answer rather than the inputs, and decide which plans
    // are listed next.
    const QString year = m_dm.GetResultText(answer, 0, QStringLiteral("enrollyear"));
    const QString unit = m_dm.GetResultText(answer, 0, QStringLiteral("unitname"));
    const int planId = m_dm.GetResultInt(answer, 0, QStringLiteral("planid"));
    btnSaveBuyPlan->setEnabled(false);
    btnAddBuyPlan->setEnabled(true);
    // Only a new plan reloads the list. After an edit the panel keeps its values and
    // CurrentPlanID, so further changes go to the same plan.
    if (NewRecordPending) {
        if (planId == 1)
            LoadBuyPlanTotals();
        // Has to follow LoadBuyPlanTotals, which ends by listing the plans of its first line; this
        // call replaces them with those of the saved plan's year and unit.
        LoadBuyPlans(year, unit);
    }
    NewRecordPending = false;
}

// Opens the delete menu only when both access values match; any other user gets no reaction.
void TFrmAthlete::ListBuyPlanButtonClick(TTwoLineListItem *item) {
    if (!item || PageAccess != 3 || m_dm.UserFlag != 20)
        return;
    // mDeleteBuyPlanClick works on the selected row, so the row whose button was pressed must be
    // selected before the menu opens.
    ListBuyPlan->setCurrentItem(item);
    LastPopupMenu = pmDeleteBuyPlan;
    popupMenu(pmDeleteBuyPlan, ListBuyPlan->viewport(), ListMouseX, ListMouseY);
}

void TFrmAthlete::mDeleteBuyPlanClick(QObject *) {
    TTwoLineListItem *item = ListBuyPlan->SelectedRow();
    if (!item)
        return;
    // Year and unit are taken from the row before the deletion, since the reload needs them
    // afterwards and refills the list that the row belongs to.
    const QString year = item->DataValue(QStringLiteral("enrollyear"));
    const QString unit = item->DataValue(QStringLiteral("unitname"));
    if (m_dm.ConfirmYesNo(QStringLiteral("是否确实要删除该购枪计划？")) != platform::Dialogs::Yes)
        return;
    // When the call fails, the list and the form stay as they are.
    if (!gunCall(QStringLiteral("APP_Gun_Delete_BuyPlan"),
                 buyPlanDeleteParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass,
                                     item->DataValue(QStringLiteral("planid")))))
        return;
    LoadBuyPlans(year, unit);
}
