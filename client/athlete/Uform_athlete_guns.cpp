// The gun register: the guns in the main list, one gun's record in the panel, and the athletes
// who hold or held it; on the athlete's side (page 42) the athlete's guns in the coach-history
// list.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "ChosenRecord.h"
#include "Datamodule.h"
#include "DateBoxes.h"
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

// Keeps one gun at a time in the panel, with CurGunID naming it and NewRecordPending marking a gun
// not yet saved. LoadGunList fills the main list and shows its first gun, and ShowGunInfo then
// fills the panel and loads that gun's holders. Each edit re-evaluates the save button, and a
// successful delete or holder change reloads the list it affects. Holdings are changed from either
// side, by gun or by athlete, through one server function. The tab has to be built before
// connectGunTab, which hooks up the widgets created here.
void TFrmAthlete::buildGunTab() {
    RecordTabParts t = recordTab(TabControl1, "tabGuns", "枪支管理");
    tabGuns = t.tab;
    btnAddGun = buttonInto(t.tab, t.top, "btnAddGun", "添加枪支");
    btnSaveGun = buttonInto(t.tab, t.top, "btnSaveGun", "保存资料");
    btnDeleteGun = buttonInto(t.tab, t.top, "btnDeleteGun", "删除枪支");
    t.top->addStretch(1);
    plGunInfo = panel(t.tab, "plGunInfo");
    edtGunID_Gun = kit::edit(plGunInfo, "edtGunID_Gun");
    cmbUnit_Gun = comboBox(plGunInfo, "cmbUnit_Gun", false);
    cmbGameType_Gun = comboBox(plGunInfo, "cmbGameType_Gun", true);
    cmbMadein_Gun = comboBox(plGunInfo, "cmbMadein_Gun", true,
                             {QStringLiteral("国产"), QStringLiteral("进口")});
    edtBrand_Gun = kit::edit(plGunInfo, "edtBrand_Gun");
    edtModel_Gun = kit::edit(plGunInfo, "edtModel_Gun");
    edtPrice_Gun = kit::edit(plGunInfo, "edtPrice_Gun");
    edtBuyDate_Gun = kit::edit(plGunInfo, "edtBuyDate_Gun", QStringLiteral("yyyy-mm-dd"));
    edtEquipDate = kit::edit(plGunInfo, "edtEquipDate", QStringLiteral("yyyy-mm-dd"));
    edtScrapDate = kit::edit(plGunInfo, "edtScrapDate", QStringLiteral("yyyy-mm-dd"));
    // The scrap date is only displayed: ShowGunInfo fills it, but GunFields has no place for it,
    // so a save never sends it.
    edtScrapDate->setEnabled(false);
    edtLicenceNo = kit::edit(plGunInfo, "edtLicenceNo");
    edtLicenceDate = kit::edit(plGunInfo, "edtLicenceDate", QStringLiteral("yyyy-mm"));
    edtRemark_Gun = kit::edit(plGunInfo, "edtRemark_Gun");
    fieldGrid(plGunInfo,
              {{"枪号", edtGunID_Gun},
               {"持枪单位", cmbUnit_Gun},
               {"枪支类型", cmbGameType_Gun},
               {"国产/进口", cmbMadein_Gun},
               {"品牌", edtBrand_Gun},
               {"型号", edtModel_Gun},
               {"购买价格", edtPrice_Gun},
               {"购买时间", edtBuyDate_Gun},
               {"到货时间", edtEquipDate},
               {"报废时间", edtScrapDate},
               {"持枪证号", edtLicenceNo},
               {"持枪证时间", edtLicenceDate},
               {"备注", edtRemark_Gun}},
              3, 2, GunInputs);
    t.body->addWidget(plGunInfo);
    ListGun_Athletes = recordList(t.tab, t.body, "ListGun_Athletes", "持枪运动员");
    btnAddGun_Athlete =
        kit::button(plFunc_Gun_Athletes, "btnAddGun_Athlete", QStringLiteral("添加持枪运动员"));
    plFunc_Gun_Athletes->layout()->addWidget(btnAddGun_Athlete);
}

void TFrmAthlete::connectGunTab() {
    views::onUserClick(btnAddGun, this, [this] { btnAddGunClick(btnAddGun); });
    views::onUserClick(btnSaveGun, this, [this] { btnSaveGunClick(btnSaveGun); });
    views::onUserClick(btnDeleteGun, this, [this] { btnDeleteGunClick(btnDeleteGun); });
    views::onUserClick(btnAddGun_Athlete, this,
                       [this] { btnAddGun_AthleteClick(btnAddGun_Athlete); });
    // The handler ignores its sender, so a null one is enough for every input.
    onInputsChanged(GunInputs, this, [this](QComboBox *) { cmbUnit_GunExit(nullptr); });
    // These four conditions have to match the ones in cmbUnit_GunExit, or the hint would name
    // other fields than those that keep the button disabled. The unit is in neither place;
    // btnSaveGunClick asks for it.
    views::tellWhatSaveWaitsFor(btnSaveGun, plGunInfo, [this] {
        return views::waitingFor({{edtGunID_Gun->text().isEmpty(), "枪号"},
                                  {cmbGameType_Gun->currentText().isEmpty(), "枪支类型"},
                                  {cmbMadein_Gun->currentText().isEmpty(), "国产/进口"},
                                  {edtBrand_Gun->text().isEmpty(), "品牌"}});
    });
    connect(edtGunID_Gun, &QLineEdit::returnPressed, this, [this] { cmbGameType_Gun->setFocus(); });
    connect(ListGun_Athletes, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListGun_AthletesButtonClick(item); });
    connect(mGunCancel, &QAction::triggered, this, [this] { mGunCancelClick(mGunCancel); });
    views::onUserPick(cmbAthlete_Guns, this,
                      [this](int) { cmbAthlete_GunsChange(cmbAthlete_Guns); });
}

// Returns true on success. On failure it has already shown the server's error text, so callers
// just return and leave the panel and lists as they were.
bool TFrmAthlete::gunCall(const QString &function, const PathValues &params) {
    if (m_dm.CallApp(function, params))
        return true;
    platform::Dialogs::instance().information(m_dm.GetLastErrorText());
    return false;
}

// Puts the panel in the state of having no gun: CurGunID is empty, so deleting and adding a holder
// do nothing, and no new record is pending. The gun number stays locked until btnAddGunClick opens
// it, which keeps the number of an existing gun from being typed over.
void TFrmAthlete::ClearGunForm() {
    plGunInfo->setEnabled(true);
    clearInputs(GunInputs);
    CurGunID.clear();
    NewRecordPending = false;
    edtGunID_Gun->setEnabled(false);
    btnAddGun->setEnabled(true);
    btnSaveGun->setEnabled(false);
}

void TFrmAthlete::LoadGunList() {
    ClearGunForm();
    // Only a user with flag 22 who has picked a unit narrows the list by it; in other cases an
    // empty unit is passed.
    const QString unit =
        m_dm.UserFlag == 22 && cmbUnit->currentIndex() >= 0 ? cmbUnit->currentText() : QString();
    ListAthletes->setCursor(Qt::BusyCursor);
    const auto answer = m_dm.CallAppBare(
        QStringLiteral("APP_Gun_Get_List"),
        gunListParams(m_dm.UserID, m_dm.StaffID, m_dm.OrgID, unit, lbFormTitle->text()));
    // The holders go too, since they belonged to the gun that ClearGunForm has just taken out of
    // the panel.
    ListGun_Athletes->clear();
    ListAthletes->clear();
    ListAthletes->unsetCursor();
    // A failed call blanks the count instead of showing zero, so that an error is not taken for an
    // empty register.
    if (!answer) {
        lbAthleteCounts->clear();
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    QString message;
    const JsonValue *rows = m_dm.DecodeAnswerEx(answer, message);
    // An answer without an array of rows counts as a register with no guns, and the panel stays
    // cleared.
    if (!rows || !rows->isArray()) {
        lbAthleteCounts->setText(QStringLiteral("没有登记枪支"));
        return;
    }
    lbAthleteCounts->setText(QStringLiteral("共有：%1 支枪").arg(rows->size()));
    // Painting is held back while the rows go in, so a long list is drawn once and not per row.
    ListAthletes->setUpdatesEnabled(false);
    for (int i = 0; i < rows->size(); ++i)
        addRecordRow(ListAthletes, gunListRow([rows, i](const QString &c) {
                         return TDM::GetJsonArrayText(rows, i, c);
                     }));
    ListAthletes->setUpdatesEnabled(true);
    if (ListAthletes->count() > 0) {
        // The first gun is loaded by an explicit call, so the panel and CurGunID match the
        // highlighted row.
        ListAthletes->setCurrentRow(0);
        ShowGunInfo(ListAthletes->Row(0)->DataValue(QStringLiteral("gunid")));
    }
}

// Clears first and fills afterwards, so a gun that returns no row leaves an empty panel and an
// empty CurGunID. The number is set only from a row that passed the check below.
void TFrmAthlete::ShowGunInfo(const QString &chosen) {
    const QString gunId = chosen; // callers pass CurGunID, which the clearing empties
    ClearGunForm();
    const JsonValue *rows = m_dm.OpenSql(oneGunFields(), oneGunSql(m_dm.OrgID, gunId));
    if (!rows || rows->size() == 0)
        return;
    // Another gun's row would fill the id box, so its holders and a save would go to that gun.
    if (const QString why = kit::rowsFailure(m_dm, rows, {{QStringLiteral("GunID"), gunId}});
        !why.isEmpty())
        return kit::TChosenRecord({{plGunInfo},
                                   {},
                                   {plGunInfo, btnSaveGun},
                                   [this] {
                                       ListGun_Athletes->clear();
                                       kit::chooseNoRow(ListAthletes);
                                   }})
            .Drop(why);
    const auto field = [rows](const char *name) {
        return TDM::GetJsonArrayText(rows, 0, QString::fromLatin1(name));
    };
    cmbUnit_Gun->setCurrentIndex(TDM::FindComboItem(cmbUnit_Gun, field("UnitName")));
    edtGunID_Gun->setText(field("GunID"));
    // Type and origin are set as edit text, so a stored value missing from the drop-down entries
    // still shows and is saved back unchanged. The unit above must be one of its entries.
    cmbGameType_Gun->setEditText(field("GunType"));
    cmbMadein_Gun->setEditText(field("Madein"));
    edtBrand_Gun->setText(field("Brand"));
    edtModel_Gun->setText(field("Model"));
    edtBuyDate_Gun->setText(field("BuyDate"));
    edtPrice_Gun->setText(field("Price"));
    edtRemark_Gun->setText(field("Remark"));
    // From here on deleting, adding holders and reloading the holders refer to this gun.
    CurGunID = field("GunID");
    edtEquipDate->setText(field("EquipDate"));
    edtScrapDate->setText(field("ScrapDate"));
    edtLicenceNo->setText(field("LicenceNo"));
    edtLicenceDate->setText(field("LicenceDate"));
    LoadGunHolders(CurGunID);
}

// The last argument of gunHoldingsSql picks the side: false looks holdings up by gun number, true
// by athlete number, as LoadAthleteGuns does. Fields and row layout are the same for both.
void TFrmAthlete::LoadGunHolders(const QString &gunId) {
    loadRecordList(ListGun_Athletes, gunHoldingFields(), gunHoldingsSql(m_dm.OrgID, gunId, false),
                   gunHoldingRow);
}

// Fills the history list that other record kinds share; HistoryListKind is set to 1 before loading
// to mark that it now holds guns.
void TFrmAthlete::LoadAthleteGuns(const QString &athleteId) {
    HistoryListKind = 1;
    loadRecordList(ListCoachHistory, gunHoldingFields(),
                   gunHoldingsSql(m_dm.OrgID, athleteId, true), gunHoldingRow,
                   rowsNaming(QStringLiteral("AthleteID"), athleteId));
}

void TFrmAthlete::btnAddGunClick(QObject *) {
    // Clearing has to come first, because it resets NewRecordPending and locks the number box,
    // both of which are set the other way just below.
    ClearGunForm();
    NewRecordPending = true;
    edtGunID_Gun->setEnabled(true);
    cmbUnit_Gun->setFocus();
    btnAddGun->setEnabled(false);
    btnSaveGun->setEnabled(false);
}

// Runs on each change of an input. Add is disabled so that a started edit is not wiped by a new
// record; a save or ClearGunForm enables it again. Save needs number, type, origin and brand, so a
// gun with the first three but no brand keeps it disabled.
void TFrmAthlete::cmbUnit_GunExit(QObject *) {
    btnAddGun->setEnabled(false);
    btnSaveGun->setEnabled(
        !edtGunID_Gun->text().isEmpty() && !cmbGameType_Gun->currentText().isEmpty() &&
        !cmbMadein_Gun->currentText().isEmpty() && !edtBrand_Gun->text().isEmpty());
}

void TFrmAthlete::btnSaveGunClick(QObject *) {
    // The unit is not part of the save button's condition, so it is checked here before anything
    // is sent.
    if (cmbUnit_Gun->currentIndex() < 0) {
        platform::Dialogs::instance().information(QStringLiteral("请先选择单位！"));
        return;
    }
    if (views::datesRefused({edtBuyDate_Gun, edtEquipDate, edtLicenceDate}))
        return;
    // The values are matched to the fields of GunFields by position, so the order here must follow
    // the struct; two swapped texts would still compile.
    const GunFields g{
        edtGunID_Gun->text(),         cmbUnit_Gun->currentText(), cmbGameType_Gun->currentText(),
        cmbMadein_Gun->currentText(), edtBrand_Gun->text(),       edtModel_Gun->text(),
        edtPrice_Gun->text(),         edtBuyDate_Gun->text(),     edtEquipDate->text(),
        edtLicenceNo->text(),         edtLicenceDate->text(),     edtRemark_Gun->text()};
    if (const QString problem = gunFieldsProblem(g); !problem.isEmpty()) {
        platform::Dialogs::instance().information(problem);
        return;
    }
    if (!gunCall(QStringLiteral("APP_Gun_Save_GunInfo"),
                 gunSaveParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass, g)))
        return;
    btnSaveGun->setEnabled(false);
    btnAddGun->setEnabled(true);
    // A new gun is not in the main list yet, so the list is reloaded, which then shows its first
    // gun, not necessarily the one just saved. After an edit the list is left alone and the gun
    // stays in the panel.
    if (NewRecordPending)
        LoadGunList();
    NewRecordPending = false;
}

void TFrmAthlete::btnDeleteGunClick(QObject *) {
    // Empty while a new gun is being entered, so there is nothing on the server to delete yet.
    if (CurGunID.isEmpty())
        return;
    if (m_dm.ConfirmYesNo(QStringLiteral("是否确实要删除枪支“%1”？").arg(CurGunID)) !=
        platform::Dialogs::Yes)
        return;
    if (gunCall(QStringLiteral("APP_Gun_Delete_GunInfo"),
                gunDeleteParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass, CurGunID)))
        LoadGunList();
}

void TFrmAthlete::btnAddGun_AthleteClick(QObject *) {
    if (cmbGun_Athletes->currentIndex() < 0 || CurGunID.isEmpty())
        return;
    // The last argument tells the two uses of APP_Gun_SetAthlete apart: 1 gives the gun to the
    // athlete, -1 in mGunCancelClick ends the holding. The box's text goes in as the athlete.
    if (!gunCall(QStringLiteral("APP_Gun_SetAthlete"),
                 gunHoldingParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass,
                                  cmbGun_Athletes->currentText(), CurGunID, 1)))
        return;
    LoadGunHolders(CurGunID);
    // With no entry chosen, a second click stops at the index check above and does not send the
    // same athlete again.
    cmbGun_Athletes->setCurrentIndex(-1);
}

void TFrmAthlete::ListGun_AthletesButtonClick(TTwoLineListItem *item) {
    // A holding already ended has nothing to cancel. A missing or non-numeric value also converts
    // to 0 and is treated as ended.
    if (!item || item->DataValue(QStringLiteral("isinduty")).toInt() == 0)
        return;
    // The cancel menu is offered only with page access 3 and to a user with flag 20.
    if (PageAccess != 3 || m_dm.UserFlag != 20)
        return;
    // The row must become the current one before the menu opens, because mGunCancelClick works on
    // the list's selected row and is not given this item.
    ListGun_Athletes->setCurrentItem(item);
    LastPopupMenu = pmGunCancel;
    popupMenu(pmGunCancel, ListGun_Athletes->viewport(), ListMouseX, ListMouseY);
}

// One menu action serves both lists: on page 42 the selected row comes from the athlete's history,
// elsewhere from the gun's holders. Athlete and gun numbers are read from the row itself, so the
// same call fits both sides.
void TFrmAthlete::mGunCancelClick(QObject *) {
    TTwoLineList *list = PageCode == 42 ? ListCoachHistory : ListGun_Athletes;
    TTwoLineListItem *item = list->SelectedRow();
    if (!item || item->DataValue(QStringLiteral("isinduty")).toInt() == 0)
        return;
    if (!gunCall(QStringLiteral("APP_Gun_SetAthlete"),
                 gunHoldingParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass,
                                  item->DataValue(QStringLiteral("athleteid")),
                                  item->DataValue(QStringLiteral("gunid")), -1)))
        return;
    // Reloads the list the row came from, by athlete or by gun, so the ended holding shows its new
    // state.
    if (PageCode == 42)
        LoadAthleteGuns(CurAthleteID);
    else
        LoadGunHolders(CurGunID);
}

// Picking a gun assigns it to the current athlete at once, with no button to confirm. Without a
// current athlete the pick is ignored.
void TFrmAthlete::cmbAthlete_GunsChange(QObject *) {
    if (cmbAthlete_Guns->currentIndex() < 0 || CurAthleteID.isEmpty())
        return;
    if (!gunCall(QStringLiteral("APP_Gun_SetAthlete"),
                 gunHoldingParams(m_dm.OrgID, m_dm.StaffID, m_dm.FunctionPass, CurAthleteID,
                                  cmbAthlete_Guns->currentText(), 1)))
        return;
    LoadAthleteGuns(CurAthleteID);
    // The pick is cleared so the box is ready for another gun; should the reset itself arrive
    // here, the index check returns.
    cmbAthlete_Guns->setCurrentIndex(-1);
}
