// The shell: page modes, the page buttons a user gets, page changes and their look-ups.

#include "Uform_para.h"

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "ParaShellRules.h"
#include "RuleTreeNavigation.h"
#include "Uform_para_regyears.h"
#include "UserKinds.h"
#include "shared/SqlText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <climits>

namespace {

constexpr int ButtonsPerRow = 5;

struct PowerRow {
    int from, to; // the powers the row is for
    bool newOrg, orgList;
    int adminOnly; // 1 enabled, 0 disabled, -1 unchanged
    bool serverAddress;
};

// The organisation page by the administrator's power; any other power: the last row.
const PowerRow kOrgPageByPower[] = {
    {199, INT_MAX, true, true, 1, true},
    {188, 188, true, true, 0, false},
    {99, 99, false, true, -1, false},
    {INT_MIN, INT_MAX, false, false, -1, false},
};

} // namespace

void TFrmPara::InitParaForm(QObject *) {
    EditEntered = false;
    EditDirty = false;
    Control_OrgInfo->setCurrentWidget(tabEnrollYear);
    CurrentGameID = 0;
    m_dm.RefreshFunctionPass();
    plNewGame->hide();
    SessionOrgType = 0;
    SessionOrgFuncType = 0;

    ParaShell::User user{m_dm.UserFlag, m_dm.UserPower, m_dm.OrgFuncType, false, false};
    if (ParaShell::ReadsOrgSwitches(ParaMode, user))
        readOrgSwitches(user.coachEnroll, user.judgeEnroll);
    const ParaShell::Offer offer = ParaShell::OfferPageButtons(ParaMode, user);
    placeButtons(offer.buttons);
    QStringList clicks = offer.clicks;
    // The gun-unit page opens before the mode's title is set, whatever the mode.
    if (!clicks.isEmpty() && clicks.first() == u"btnParaUnitGunClick") {
        btnParaUnitGunClick();
        clicks.removeFirst();
    }
    lbFormTitle->setText(ParaShell::ModeTitle(ParaMode, m_dm.OrgFuncType));
    plGame_Select->setVisible(ParaMode == ParaShell::RulesMode);
    plGridButtons->setVisible(offer.gridVisible);
    if (ParaMode == ParaShell::RegistrationMode)
        prepareRegistrationPages(offer.buttons.contains(QStringLiteral("btnParaOrgs")));
    btnGroupAgeInfo->setText(QStringLiteral("年\n龄\n组\n分\n段\n设\n置"));
    for (const QString &click : std::as_const(clicks)) // "btnDeclareTimeClick": its button
        openPageButton(pageButtonNamed(click.chopped(int(qstrlen("Click")))));
    if (ParaMode == ParaShell::RulesMode)
        prepareRulesPage();
}

void TFrmPara::placeButtons(const QStringList &offered) {
    auto *grid = static_cast<QGridLayout *>(plGridButtons->layout());
    for (const PageButton &row : std::as_const(PageButtonTable)) {
        grid->removeWidget(row.button);
        row.button->setParent(plGridButtons1);
    }
    int at = 0;
    for (const QString &name : offered) {
        QPushButton *button = pageButtonNamed(name);
        grid->addWidget(button, at / ButtonsPerRow, at % ButtonsPerRow);
        button->show();
        ++at;
    }
}

// The form's layout lives in the main window's page area, so its controls are found through
// the form's own tables, never as children of the form.
QPushButton *TFrmPara::pageButtonNamed(const QString &name) {
    for (const PageButton &row : std::as_const(PageButtonTable))
        if (row.button->objectName() == name)
            return row.button;
    Q_UNREACHABLE();
}

void TFrmPara::readOrgSwitches(bool &coachEnroll, bool &judgeEnroll) {
    const JsonValue *rows = m_dm.OpenSql(
        QStringLiteral("OrgID;EnableCoachEnroll;EnableJudgeEnroll;OrgType;OrgFuncType"),
        QStringLiteral("select OrgID,EnableCoachEnroll,EnableJudgeEnroll,OrgType,"
                       "OrgFuncType from Info_Org where OrgID=") +
            sqlText(m_dm.OrgID));
    if (!rows || !rows->isArray() || rows->size() == 0)
        return;
    coachEnroll = TDM::GetJsonArrayInt(rows, 0, QStringLiteral("EnableCoachEnroll")) != 0;
    judgeEnroll = TDM::GetJsonArrayInt(rows, 0, QStringLiteral("EnableJudgeEnroll")) != 0;
    SessionOrgType = TDM::GetJsonArrayInt(rows, 0, QStringLiteral("OrgType"));
    SessionOrgFuncType = TDM::GetJsonArrayInt(rows, 0, QStringLiteral("OrgFuncType"));
}

void TFrmPara::prepareRegistrationPages(bool orgAdmin) {
    if (orgAdmin)
        prepareOrgPageByPower();
    plEnrollYear->setEnabled(orgAdmin);
    plAddUnit->setVisible(orgAdmin);
    for (QWidget *panel : {plUnitOther, plSetUnitID, plUnitRename, plUnitMobile})
        panel->show();
    plAddUnitDeclare->hide();
    if (m_dm.UserPower < UserPower::Full)
        return;
    if (m_dm.UserFlag == UserKind::DeclaringUnit) {
        for (QWidget *panel : {plSetUnitID, plAddUnit, plUnitOther, plUnitRename})
            panel->hide();
        plAddUnitDeclare->show();
    } else if (m_dm.UserFlag == UserKind::CompetingUnit) {
        for (QWidget *panel : {plSetUnitID, plAddUnit, plUnitOther})
            panel->hide();
    }
}

void TFrmPara::prepareOrgPageByPower() {
    const int power = m_dm.UserPower;
    const PowerRow *row =
        std::find_if(std::begin(kOrgPageByPower), std::end(kOrgPageByPower),
                     [power](const PowerRow &r) { return power >= r.from && power <= r.to; });
    plOrgNew->setVisible(row->newOrg);
    plOrgs->setVisible(row->orgList);
    plOrgPara_Admin->setEnabled(false); // until the page's unlock gesture
    plOrgPara->setEnabled(false);
    if (row->adminOnly >= 0)
        for (QWidget *control : std::as_const(AdminOnlyControls))
            control->setEnabled(row->adminOnly == 1);
    edtServerAddress->setEnabled(row->serverAddress);
}

void TFrmPara::prepareRulesPage() {
    for (QWidget *panel : {plGameInfo, plSportInfo, plGroupInfo, plEventInfo, plGroupAgeInfo,
                           plDelegationInfo, plRankScore})
        panel->hide();
    lbRulesHint->show();
    treeGameInfo->clear();
    CurrentRuleNode = nullptr;
    ClickedNode = nullptr;
    CurrentGameID = qMax(0, m_dm.PendingRulesGameID);
    m_dm.PendingRulesGameID = 0;
    plNewGame->setVisible(CurrentGameID <= 0);
    showLevelCommands(RuleTreeNavigation::None);
    if (Control_OrgInfo->currentWidget() == tabGames)
        Control_OrgInfoChange();
    else
        Control_OrgInfo->setCurrentWidget(tabGames); // runs the page change
}

void TFrmPara::openPageButton(QPushButton *button) {
    PageButton &row = PageButtonOf(button);
    if (row.before)
        row.before();
    lbFormTitle->setText(row.title);
    Control_OrgInfo->setCurrentWidget(row.page);
    if (row.load)
        row.load();
}

void TFrmPara::btnParaUnitGunClick() {
    openPageButton(btnParaUnitGun);
}

void TFrmPara::btnParaOrgsClick() {
    openPageButton(btnParaOrgs);
}

void TFrmPara::btnDeclareTimeClick() {
    openPageButton(btnDeclareTime);
}

void TFrmPara::btnParaUnitsClick() {
    openPageButton(btnParaUnits);
}

void TFrmPara::btnParaSportsClick() {
    openPageButton(btnParaSports);
}

void TFrmPara::btnJudgeDutyClick() {
    openPageButton(btnJudgeDuty);
}

void TFrmPara::btnJudgeGamesClick() {
    openPageButton(btnJudgeGames);
}

void TFrmPara::btnDeclareTime_CoachClick() {
    openPageButton(btnDeclareTime_Coach);
}

void TFrmPara::btnDeclareTime_JudgeClick() {
    openPageButton(btnDeclareTime_Judge);
}

void TFrmPara::Control_OrgInfoChange() {
    QWidget *page = Control_OrgInfo->currentWidget();
    if (page == tabSports) {
        fillBaseSports({cmbSportBase});
    } else if (page == tabOrgs) {
        edtServerAddress->setText(m_dm.UserPower == 188 ? m_dm.ServerIP : m_dm.PlatformHosts[0]);
    } else if (page == tabJudgeDuty || page == tabJudgeGames) {
        const bool duty = page == tabJudgeDuty;
        QList<QComboBox *> sports = duty ? QList<QComboBox *>{cmbSports_Duty, cmbSports_Duty2}
                                         : QList<QComboBox *>{cmbSports_Judge};
        QComboBox *gameClass = duty ? cmbDutyGameClass : cmbJudgeGameClass;
        for (QComboBox *combo : sports) {
            m_dm.GetAthleteSportList(0, -1);
            TDM::LoadComboEditFromRows(combo, QStringLiteral("sportname"), m_dm.GetResultRows(),
                                       false);
        }
        m_dm.GetPortalList(QStringLiteral("judgegameclasses"));
        TDM::LoadComboEditFromRows(gameClass, QStringLiteral("gameclass"), m_dm.GetResultRows(),
                                   false);
        for (QComboBox *combo : sports + QList<QComboBox *>{gameClass})
            combo->setCurrentIndex(combo->count() == 1 ? 0 : -1);
    } else if (page == tabGames) {
        loadRulesLookups();
    }
}

void TFrmPara::fillBaseSports(const QList<QComboBox *> &combos) {
    const bool listed = m_dm.GetPortalList(QStringLiteral("basesports")) != nullptr;
    for (QComboBox *combo : combos) {
        combo->clear();
        if (listed)
            TDM::LoadComboEditFromRows(combo, QStringLiteral("sportname"), m_dm.GetResultRows(),
                                       false);
        combo->setCurrentIndex(-1);
    }
}

void TFrmPara::loadRulesLookups() {
    fillBaseSports({cmbSportEnroll, edtNewGame_Sport});
    edtNewGame_Sport->setEditText(QString());
    const int year = m_dm.GetServerTimeText(QStringLiteral("yyyy")).toInt();
    const QString sql = ParaShell::GameListSql(m_dm.OrgID, CurrentGameID, year, m_dm.UserFlag,
                                               m_dm.UserPower, m_dm.Unit);
    m_dm.LoadComboAndListFromSql(cmbGames, QStringLiteral("GameName"), sql, false,
                                 QStringLiteral("GameID"), &GameIDList);
    if (cmbGames->count() == 1) {
        cmbGames->setCurrentIndex(0);
        cmbGamesChange();
    }
}

void TFrmPara::ForgetRecords() {
    CurrentGameID = 0;
    CurrentGameType = 0;
    CurrentScoreTypeNo = -1;
    CurrentRuleNode = ClickedNode = nullptr;
    for (QString *text : {&CurrentGameName, &CurrentSportID, &CurrentGroupID, &CurrentEventID,
                          &CurrentDelegationID, &CurrentSportEnroll, &CurrentGender,
                          &CurrentGroupName, &SelectedUnitID, &SelectedUnitName})
        text->clear();
    GameIDList.clear();
    {
        const QSignalBlocker quiet(cmbGames);
        cmbGames->clear();
    }
    // The record panels show nothing, and an edit there has no record to be sent for.
    for (const QList<QWidget *> *fields : {&JudgeGameFields, &GameFields, &SportFields})
        for (QWidget *field : *fields) {
            const QSignalBlocker quiet(field);
            if (auto *edit = qobject_cast<QLineEdit *>(field))
                edit->clear();
            else if (auto *date = qobject_cast<TNullableDateEdit *>(field))
                date->SetText(QString());
        }
    lbJudgeNameSelected->setText(QStringLiteral("当前赛事名称"));
    clearUnitInputs();
    edtUnitDeclareListDblClick(); // names typed for the last login's unit go
    Loading = true;               // emptied, not edited: nothing is sent for them
    for (TEnrollYearPage *year : {AthleteYear, CoachYear, JudgeYear})
        if (year)
            year->ClearYear();
    Loading = false;
    {
        const QSignalBlocker quiet(edtJudgeGameID);
        edtJudgeGameID->clear();
    }
    plJudgeGameInfo->setEnabled(false);
    EditEntered = EditDirty = false;
}
