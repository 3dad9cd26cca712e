// What the athlete list's events do: choosing a row loads the record of the active tab, a
// double-click copies the athlete into the entry memo of a result tab, the check box ticks all
// rows, the row button opens the menu of the user's kind, and the back buttons return to the
// detail tab.
#include "Uform_athlete.h"

#include "Datamodule.h"
#include "RowChoice.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// Every choice of a row goes through here, including the one made by btnToEntryClick. The open tab
// decides what is loaded: the detail tab shows the athlete, and other tabs pass the row to
// openRecordTabForRow. Unsaved data stops it before anything is loaded.
void TFrmAthlete::ListAthletesItemClick(QObject *, TTwoLineListItem *item) {
    if (NewRecordPending) {
        platform::Dialogs::instance().information(QStringLiteral("未保存新添加的资料，请先保存！"));
        return;
    }
    // An edit that has changed nothing doesn't block the choice; only EditMode together with
    // InfoModified does.
    if (EditMode && InfoModified) {
        platform::Dialogs::instance().information(
            QStringLiteral("未保存修改的资料，请先保存或主动放弃！"));
        return;
    }
    QWidget *tab = TabControl1->currentWidget();
    if (tab == tbEntry) {
        if (item)
            ShowAthleteInfo(item->DataValue(QStringLiteral("athleteid")));
        else
            ClearAthleteInfo();
        return;
    }
    if (!item) {
        // With no row chosen, these record tabs stay open as they are. Any other tab gives way to
        // the detail tab.
        const bool recordTab = tab == tabGameResult || tab == tabCultrueResult ||
                               tab == tabCultureResult_Enroll || tab == tabTestResult ||
                               tab == tabOutlineResult || tab == tabLevel || tab == tabFamily ||
                               tab == tabResume || tab == tabMedical || tab == tabGuns ||
                               tab == tabGunBuyPlan;
        if (!recordTab)
            setCurrentTab(tbEntry);
        return;
    }
    openRecordTabForRow(item);
}

void TFrmAthlete::openRecordTabForRow(TTwoLineListItem *item) {
    QWidget *tab = TabControl1->currentWidget();
    // Makes the row's athlete the current one before a loader runs. The ID number is taken only
    // for the game result tab and the two culture result tabs.
    auto take = [this, item](bool idCard) {
        CurAthleteID = item->DataValue(QStringLiteral("athleteid"));
        CurAthleteName = item->DataValue(QStringLiteral("name"));
        if (idCard)
            CurIDNumber = item->DataValue(QStringLiteral("idcard"));
    };
    if (tab == tabGameResult) {
        take(true);
        ReloadGameResults(CurAthleteID);
        const int type = m_dm.OrgFuncType;
        // Needs take(true) first, as it tests the ID number just read. The button shows for types
        // 2, 3, 4, 5, 7 and 8, and only if that number is not empty.
        btnReadResultByID->setVisible(!CurIDNumber.isEmpty() && type > 1 && type < 9 && type != 6);
    } else if (tab == tabCultrueResult) {
        take(true);
        LoadCultureResults(CurAthleteID);
    } else if (tab == tabCultureResult_Enroll) {
        take(true);
        LoadEnrollCultureResults(CurAthleteID);
    } else if (tab == tabTestResult) {
        take(false);
        LoadTestResults(CurAthleteID);
    } else if (tab == tabOutlineResult) {
        take(false);
        LoadOutlineResults(CurAthleteID);
    } else if (tab == tabLevel) {
        take(false);
        LoadLevelList(CurAthleteID);
    } else if (tab == tabFamily) {
        take(false);
        LoadFamilyList(CurAthleteID);
    } else if (tab == tabResume) {
        take(false);
        LoadResumeList(CurAthleteID);
    } else if (tab == tabMedical) {
        take(false);
        LoadMedicalList(CurAthleteID);
    } else if (tab == tabGuns) {
        // Rows are read as guns on this tab, so the gun ID is taken and the current athlete is
        // left alone. The purchase plan tab likewise goes by year and unit.
        CurGunID = item->DataValue(QStringLiteral("gunid"));
        ShowGunInfo(CurGunID);
    } else if (tab == tabGunBuyPlan) {
        LoadBuyPlans(item->DataValue(QStringLiteral("enrollyear")),
                     item->DataValue(QStringLiteral("unitname")));
    } else {
        setCurrentTab(tbEntry); // other tabs only return; the detail keeps its athlete
    }
}

// appendPlainText starts a new paragraph, so each athlete gets a line of their own. The line
// "Li|17" is stored with a tab after it, which separates it from whatever is typed next.
void TFrmAthlete::appendEntryLine(QPlainTextEdit *memo, const QString &line) {
    memo->appendPlainText(line + QLatin1Char('\t'));
}

void TFrmAthlete::ListAthletesDblClick(QObject *) {
    TTwoLineListItem *item = ListAthletes->SelectedRow();
    if (!item)
        return;
    const QString entry = item->DataValue(QStringLiteral("name")) + QLatin1Char('|') +
                          item->DataValue(QStringLiteral("athleteid"));
    QWidget *tab = TabControl1->currentWidget();
    if (tab == tabGameResult) {
        // While the entry panel is hidden the athlete goes into the memo. Otherwise the name field
        // is filled, but only if it is empty and its panel is enabled, so a name already there is
        // not overwritten.
        if (plGameResultEntry->isHidden())
            appendEntryLine(edtResults, entry);
        else if (edtResult_AthleteName->text().isEmpty() && plGameResultInfo->isEnabled())
            edtResult_AthleteName->setText(entry);
    } else if (tab == tabCultrueResult) {
        appendEntryLine(edtCulture, entry);
    } else if (tab == tabCultureResult_Enroll) {
        appendEntryLine(edtCulture_Enroll, entry);
    } else if (tab == tabTestResult) {
        appendEntryLine(edtTestResult, entry);
    } else if (tab == tabOutlineResult) {
        appendEntryLine(edtOutlineResult, entry);
    }
}

// Only rows whose tick differs are set: with three rows and one already ticked, ticking the box
// changes two. The list is disabled and not repainted during the loop, and both are restored after
// it.
void TFrmAthlete::chkAllAthletesChange(QObject *) {
    const bool ticked = chkAllAthletes->isChecked();
    if (ListAthletes->count() == 0)
        return;
    ListAthletes->setEnabled(false);
    ListAthletes->setUpdatesEnabled(false);
    for (int i = 0; i < ListAthletes->count(); ++i)
        if (ListAthletes->Row(i)->IsChecked() != ticked)
            ListAthletes->Row(i)->SetChecked(ticked);
    ListAthletes->setUpdatesEnabled(true);
    ListAthletes->setEnabled(true);
}

void TFrmAthlete::ListAthletesDeletingItem(QObject *, int, bool &canDelete) {
    canDelete = false; // athletes are deleted through the form's commands only
}

void TFrmAthlete::ListAthletesButtonClick(QObject *, TTwoLineListItem *item) {
    if (!item || !ListAthletes->property("RowButton").toBool())
        return;
    // The menu's commands act on the athlete shown: the pressed row is chosen first, as a click
    // on it would choose it. Where the click shows no other athlete (unsaved changes), no menu.
    const QString athleteId = item->DataValue(QStringLiteral("athleteid"));
    // The condition is tested by athlete ID, so the menu opens only once CurAthleteID is that of
    // the pressed row.
    if (!views::chooseRow(ListAthletes, item, [&] { return CurAthleteID == athleteId; }))
        return;
    const int power = m_dm.UserPower;
    const int flag = m_dm.UserFlag;
    QMenu *menu;
    // The first matching branch wins, so the order counts. For type 6 on a page other than 35,
    // flag 23 gets pmTeamManage from power 3 up and pmInfoEntry_School below that. Flag 30 gets
    // pmTeamManage from 6 up, pmInfoEntry_School at 0 or 1, and pmReport_Training for 2 to 5.
    if (m_dm.OrgFuncType != 6)
        menu = pmReport_School;
    else if (PageCode == 35 || (flag == 30 && power >= 6) || (flag == 23 && power >= 3))
        menu = pmTeamManage;
    else if ((flag == 30 && (power == 0 || power == 1)) || flag == 23)
        menu = pmInfoEntry_School;
    else
        menu = pmReport_Training;
    // Recorded before the platform test, so the chosen menu is known even where none pops up.
    LastRowMenu = menu;
    // Uses the last position stored by ListAthletesMouseMove, taken as viewport coordinates, and
    // opens the menu 10 pixels below it.
    const QPoint at = ListAthletes->viewport()->mapToGlobal(QPoint(LastMouseX, LastMouseY + 10));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        menu->popup(at);
}

void TFrmAthlete::ListAthletesMouseMove(QObject *, double x, double y) {
    LastMouseX = int(x); // truncated toward zero
    LastMouseY = int(y);
}

void TFrmAthlete::btnToEntryClick(QObject *) {
    QWidget *tab = TabControl1->currentWidget();
    if (tab == tabOutlineResult || tab == tabTestResult) {
        // Leaving a tab in template pick mode also ends the ticking of rows and returns the list
        // to single selection.
        if (TemplatePickMode && ListAthletes->EditMode()) {
            ListAthletes->SetEditMode(false);
            ListAthletes->setSelectionMode(QAbstractItemView::SingleSelection);
        }
        TemplatePickMode = false;
    }
    // The tab must change first, because ListAthletesItemClick goes by the tab that is open. On
    // the detail tab it then shows the selected athlete, or clears the detail if no row is
    // selected.
    setCurrentTab(tbEntry);
    ListAthletesItemClick(nullptr, ListAthletes->SelectedRow());
}
