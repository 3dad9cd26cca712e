// The rights lists of the record shown: sport rights, the second-level declaring units of its
// unit and its own one, game rights and the functional group; each change goes to the server at
// once, and a row's "删除" button deletes it after a question. Writes carry the function
// password read again for the logged-in user.
#include "Uform_staff.h"

#include "Datamodule.h"
#include "StaffRequests.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include <functional>

using namespace staffpage;

namespace {

// Tells the shared delete menu which of the three lists it was opened for; deleteTarget turns the
// tag into what to ask and send.
enum DeleteTag { SportsTag = 11, UnitsTag = 12, GamesTag = 13 };

void information(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

// Empties the list before asking, so after a failed request it stays empty and does not show the
// previous person's sports. Updates are switched off while it is filled; a return added in between
// would have to switch them on again.
void TFrmStaff::LoadStaffSports(const QString &staffId) {
    ListSports->setUpdatesEnabled(false);
    ListSports->clear();
    const JsonValue body = recordActionBody(session(), staffId, {}, QStringLiteral("staffsports"));
    if (const auto answer = m_dm.CallInterfaceEx(StaffFunction, {}, &body, false)) {
        QString message;
        const int count = m_dm.GetResultCountEx(answer, message);
        for (int i = 0; i < count; ++i) {
            const QString sport = m_dm.GetResultText(answer, i, QStringLiteral("sportname"));
            TTwoLineListItem *row = ListSports->AddRow(sport);
            // Deleting reads the sport back under this name, so it must match the right side of
            // "sport=sportname" in deleteTarget.
            row->SetDataValue(QStringLiteral("sportname"), sport);
            row->SetButtonText(QStringLiteral("删除"));
        }
    }
    ListSports->setUpdatesEnabled(true);
}

void TFrmStaff::LoadUnitDeclareList(const QString &unitName) {
    ListResult->setUpdatesEnabled(false);
    ListResult->clear();
    const JsonValue *rows =
        m_dm.OpenSql(QLatin1String(UnitDeclareFields), unitDeclareSql(m_dm.OrgID, unitName));
    // A failed query may give no rows at all; the test comes before size() and leaves the list
    // empty.
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const QString unit = TDMRequests::GetJsonArrayText(rows, i, QStringLiteral("fUnitName"));
        const QString declare =
            TDMRequests::GetJsonArrayText(rows, i, QStringLiteral("fUnitName_Declare"));
        // The second-level unit is the main text and its parent unit the second line, while both
        // are stored as values because the server needs the pair to delete the row.
        TTwoLineListItem *row = ListResult->AddRow(declare, unit);
        row->SetDataValue(QStringLiteral("unitname"), unit);
        row->SetDataValue(QStringLiteral("unitdeclare"), declare);
        row->SetButtonText(QStringLiteral("删除"));
    }
    ListResult->setUpdatesEnabled(true);
}

void TFrmStaff::LoadStaffGames(const QString &staffId) {
    ListStaffGames->setUpdatesEnabled(false);
    ListStaffGames->clear();
    const JsonValue *rows =
        m_dm.OpenSql(QLatin1String(StaffGamesFields), staffGamesSql(m_dm.OrgID, staffId));
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        const auto text = [&](const char *field) {
            return TDMRequests::GetJsonArrayText(rows, i, QLatin1String(field));
        };
        // The second line holds number and year with a tab between them: game 12 of 2024 reads
        // "序号：12", tab, "2024年".
        TTwoLineListItem *row =
            ListStaffGames->AddRow(text("GameName"), QStringLiteral("序号：") + text("GameID") +
                                                         u'\t' + text("EnrollYear") + u'年');
        row->SetDataValue(QStringLiteral("gameid"), text("GameID"));
        row->SetDataValue(QStringLiteral("gamename"), text("GameName"));
        row->SetButtonText(QStringLiteral("删除"));
    }
    ListStaffGames->setUpdatesEnabled(true);
}

// Picking a sport adds it at once. The list is then read again from the server and not extended
// here, so it shows what was really stored; after a failure it stays as it was.
void TFrmStaff::cmbStaffSportsChange() {
    if (cmbStaffSports->currentIndex() < 0)
        return;
    if (CurStaffID.isEmpty()) {
        information(QStringLiteral("请先选择用户人员！"));
        return;
    }
    // Comes before the body is built, because the body takes its session data at that moment.
    m_dm.RefreshFunctionPass();
    const JsonValue body = recordActionBody(
        session(), CurStaffID, {{QStringLiteral("sport"), cmbStaffSports->currentText()}},
        QStringLiteral("sportnew"));
    if (sendShowingError(StaffFunction, body))
        LoadStaffSports(CurStaffID);
}

// Adds a second-level unit to the unit of the record shown. An empty text or a record without a
// unit is passed over silently.
void TFrmStaff::btnAddUnitDeclareClick() {
    const QString unitDeclare = edtUnitDeclare->text().trimmed();
    if (unitDeclare.isEmpty() || CurUnit.isEmpty())
        return;
    m_dm.RefreshFunctionPass();
    const JsonValue body = recordActionBody(
        session(), CurStaffID,
        {{QStringLiteral("unitname"), CurUnit}, {QStringLiteral("unitdeclare"), unitDeclare}},
        QStringLiteral("newsubunit"));
    if (!sendShowingError(OrgParaFunction, body))
        return;
    // Without this the record load below would find the unit unchanged and keep the old choices,
    // lacking the new one.
    LoadedUnit.clear();
    // Called directly because LoadStaffRecord skips the list when it already belongs to this unit.
    LoadUnitDeclareList(CurUnit);
    LoadStaffRecord(CurStaffID);
    edtUnitDeclare->clear();
}

// Marks that the user has gone into the box. Only then does a change count as the user's;
// selections made while a record loads are ignored.
void TFrmStaff::cmbUnitDeclareEnter() {
    UnitDeclareEntered = true;
}

void TFrmStaff::cmbUnitDeclareChange() {
    if (!UnitDeclareEntered)
        return;
    m_dm.RefreshFunctionPass();
    // Reset before the question and before any reload, so that the selection LoadStaffRecord makes
    // does not come back here as a new change. Another change needs the box to be entered again.
    UnitDeclareEntered = false;
    const bool clearing = cmbUnitDeclare->currentIndex() < 0;
    // Picking the unit the record already has sends nothing.
    if (!clearing && cmbUnitDeclare->currentText() == CurUnitDeclare)
        return;
    const QString question =
        clearing ? QStringLiteral("继续操作会清除该操作用户的二级申报单位设置！\r\r是否继续操作？")
                 : QStringLiteral("继续操作会重新设置该操作用户的二级申报单位！\r\r是否继续操作？");
    // Any answer but 6 counts as a refusal.
    if (m_dm.ConfirmYesNo(question) != 6) {
        LoadStaffRecord(CurStaffID); // puts the record's unit back
        return;
    }
    // An empty text stands for clearing the unit.
    sendUnitDeclare(clearing ? QString() : cmbUnitDeclare->currentText());
}

void TFrmStaff::sendUnitDeclare(const QString &unitDeclare) {
    const JsonValue body =
        recordActionBody(session(), CurStaffID, {{QStringLiteral("unitdeclare"), unitDeclare}},
                         QStringLiteral("unitdeclare"));
    // Kept, so that picking the earlier unit again is sent as the change it is.
    if (sendShowingError(StaffFunction, body))
        CurUnitDeclare = unitDeclare;
}

// Double-clicking clears the unit. The direct call is needed when nothing was selected before, as
// Qt then reports no index change; if the handler has already run for this change,
// UnitDeclareEntered is false and the call returns without asking twice.
void TFrmStaff::cmbUnitDeclareDblClick() {
    cmbUnitDeclare->setCurrentIndex(-1);
    cmbUnitDeclareChange();
}

// Works like the sports box: index below 0 is ignored, a person must be chosen, and the list is
// read again after success. Here the error is shown by the method itself.
void TFrmStaff::cmbStaffGameChange() {
    if (cmbStaffGame->currentIndex() < 0)
        return;
    if (CurStaffID.isEmpty()) {
        information(QStringLiteral("请先选择用户人员！"));
        return;
    }
    m_dm.RefreshFunctionPass();
    const JsonValue body = gameRightBody(session(), CurStaffID, cmbStaffGame->currentText());
    if (m_dm.CallInterfaceEx(StaffFunction, {}, &body, false))
        LoadStaffGames(CurStaffID);
    else
        information(m_dm.GetLastErrorText());
}

void TFrmStaff::cmbStaff_GroupNoClosePopup() {
    // The index is the group number itself, matching the way fillRecordChoices selects it.
    const int group = cmbStaff_GroupNo->currentIndex();
    if (group < 0)
        return;
    const JsonValue body = recordActionBody(session(), CurStaffID,
                                            {{QStringLiteral("groupno"), QString::number(group)}},
                                            QStringLiteral("setgroupno"));
    sendShowingError(StaffFunction, body);
}

void TFrmStaff::ListSportsButtonClick(TTwoLineListItem *item) {
    // The row whose button was clicked has to become the current one first, as the delete item
    // acts on the selected row and is not told which button opened the menu.
    ListSports->setCurrentItem(item);
    popupDeleteMenu(SportsTag);
}

void TFrmStaff::ListResultButtonClick(TTwoLineListItem *item) {
    ListResult->setCurrentItem(item);
    popupDeleteMenu(UnitsTag);
}

void TFrmStaff::ListStaffGamesButtonClick(TTwoLineListItem *item) {
    ListStaffGames->setCurrentItem(item);
    popupDeleteMenu(GamesTag);
}

void TFrmStaff::ListResultMouseMove(QWidget *, const QPoint &position) {
    MouseX = position.x();
    MouseY = position.y();
}

// One menu serves all three lists. The tag is kept in m_deleteListTag because the menu's click
// arrives later, after this method has returned.
void TFrmStaff::popupDeleteMenu(int tag) {
    m_deleteListTag = tag;
    mDeleteListItem->setData(tag);
    pmDeleteList->popup(QCursor::pos());
}

// What deleting a row of each rights list asks, sends and reloads.
struct TFrmStaff::DeleteTarget {
    TTwoLineList *list;
    const char16_t *what;
    QString function, functitle;
    QStringList sent; // body key = row value name, in order
    // Run only after the server has accepted the deletion.
    std::function<void()> reload;
};

// Describes the deletion for one list, so that mDeleteListItemClick needs no cases of its own. A
// further list needs a tag, a case here and a button handler that passes the tag.
TFrmStaff::DeleteTarget TFrmStaff::deleteTarget(int tag) {
    switch (tag) {
    case UnitsTag:
        return {ListResult,
                u"该二级申报单位记录！",
                OrgParaFunction,
                QStringLiteral("deletesubunit"),
                {QStringLiteral("unitname=unitname"), QStringLiteral("unitdeclare=unitdeclare")},
                [this] {
                    LoadUnitDeclareList(CurUnit);
                    LoadedUnit.clear(); // the next record load refills the unit choices
                }};
    case SportsTag:
        return {ListSports,
                u"该用户设置的项目记录！",
                StaffFunction,
                QStringLiteral("sportdelete"),
                {QStringLiteral("sport=sportname")},
                [this] { LoadStaffSports(CurStaffID); }};
    case GamesTag:
        return {ListStaffGames,
                u"该用户设置的赛事权限记录！",
                StaffFunction,
                QStringLiteral("gamedelete"),
                {QStringLiteral("gameid=gameid"), QStringLiteral("gamename=gamename")},
                [this] { LoadStaffGames(CurStaffID); }};
    default:
        // An unknown tag gives a target without a list, which makes the click return before any
        // question is asked.
        return {nullptr, nullptr, {}, {}, {}, {}};
    }
}

// Asks, sends and reloads according to the target. Without a selected row nothing happens, and the
// list changes only through the reload, so a refused deletion leaves the row in place.
void TFrmStaff::mDeleteListItemClick() {
    const DeleteTarget target = deleteTarget(m_deleteListTag);
    TTwoLineListItem *row = target.list ? target.list->SelectedRow() : nullptr;
    if (!row)
        return;
    const QString question = QStringLiteral("继续操作将删除") + QString::fromUtf16(target.what) +
                             QStringLiteral("\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？");
    if (m_dm.ConfirmYesNo(question) != 6)
        return;
    m_dm.RefreshFunctionPass();
    Keys keys;
    // Each pair is split at "=": "sport=sportname" sends the key sport with the row's value
    // sportname. The values are copied out before sending, since the reload empties the list and
    // row must not be used after it.
    for (const QString &pair : target.sent)
        keys.append({pair.section(u'=', 0, 0), row->DataValue(pair.section(u'=', 1))});
    if (sendShowingError(target.function,
                         recordActionBody(session(), CurStaffID, keys, target.functitle)))
        target.reload();
}
