// The entry page's events: each user action to its handler. Only what the user does sends;
// fills by code never run a handler (client/views/FormEvents.h).
#include "Uform_entry.h"

#include "DropTarget.h"
#include "EntryWidgets.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "RowChoice.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

constexpr int EnterKey = 13;
// The item index a combo box showed before the user's last pick; a pick of the same item is
// no change.
const char *const ChoiceProperty = "entryChoice";

void popupAt(QMenu *menu, QWidget *over, const QPoint &pos) {
    const QList<QAction *> items = menu ? menu->actions() : QList<QAction *>();
    if (std::any_of(items.begin(), items.end(), [](QAction *a) { return a->isVisible(); }))
        menu->popup(over->mapToGlobal(pos));
}

} // namespace

void TFrmEntry::wireEvents() {
    using views::onUserClick;
    using views::onUserPick;
    bind::onEvent(LayoutForm, QEvent::Resize, [this] { LayoutFormResize(); });
    bind::onEvent(sbEntryInfo->viewport(), QEvent::Resize, [this] { sbEntryInfoResize(); });
    bind::onDoubleClick(TopToolBar, [this] { TopToolBarDblClick(); });
    bind::onDoubleClick(lbSelectGame, [this] { lbSelectGameDblClick(); });
    onUserPick(cmbEntryGame, this, [this](int) { cmbEntryGameClosePopup(); });
    bind::onDoubleClick(cmbEntryGame, [this] { cmbEntryGameDblClick(); });
    bind::onDoubleClick(ImageSport, [this] { ImageSportDblClick(); });
    bind::onEnter(ImageSport, [this] { ImageSport->setCursor(Qt::PointingHandCursor); });
    bind::onLeave(ImageSport, [this] { ImageSport->unsetCursor(); });
    lbFormTitle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lbFormTitle, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popupAt(TitleMenu, lbFormTitle, pos); });

    connect(ListSports, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListSportsItemClick(static_cast<TTwoLineListItem *>(item));
    });
    // A right click chooses its row first, as a click on it would: the press has made it the
    // list's current row already, but the page still shows the sport (or event) clicked before,
    // and the menu acts on the one shown.
    connect(ListSports, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        auto *row = static_cast<TTwoLineListItem *>(ListSports->itemAt(pos));
        if (row && !views::chooseRow(ListSports, row, [&] {
                return SportID == row->DataValue(QStringLiteral("sportid"));
            }))
            return;
        popupAt(SportListMenu, ListSports->viewport(), pos);
    });

    onUserPick(cmbEntryGroups, this, [this](int) { cmbEntryGroupsChange(); });
    onUserPick(cmbEntryDelegations, this, [this](int) { cmbEntryDelegationsClosePopup(); });
    connect(edtEntryDelegations, &QLineEdit::returnPressed, this,
            [this] { edtEntryDelegationsKeyUp(EnterKey); });
    connect(ListAthletes, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListAthletesItemClick(static_cast<TTwoLineListItem *>(item));
    });
    connect(ListAthletes, &QListWidget::itemDoubleClicked, this,
            [this] { ListAthletesDblClick(); });
    onUserPick(cmbDelegation, this, [this](int) { cmbDelegationChange(); });

    connect(ListEntry, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListEntryItemClick(static_cast<TTwoLineListItem *>(item));
    });
    connect(ListEntry, &QListWidget::itemDoubleClicked, this, [this] { ListEntryDblClick(); });
    connect(ListEntry, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        auto *row = static_cast<TTwoLineListItem *>(ListEntry->itemAt(pos));
        if (row && !views::chooseRow(ListEntry, row, [&] {
                return EventRowIndex == ListEntry->row(row) &&
                       EventID == row->DataValue(QStringLiteral("eventid"));
            }))
            return;
        if (ListEntry->currentItem())
            popupAt(pmEntry, ListEntry->viewport(), pos);
    });
    connect(treeEntryAthletes, &QTreeWidget::itemDoubleClicked, this,
            [this] { treeEntryAthletesDblClick(); });
    onUserClick(btnSendMsg, this, [this] { btnSendMsgClick(); });
    connect(edtMsg, &QLineEdit::returnPressed, this, [this] { btnSendMsgClick(); });

    const QList<QPair<QAction *, void (TFrmEntry::*)()>> menuHandlers = {
        {mEntryNew, &TFrmEntry::mEntryNewClick},
        {mEntryPair, &TFrmEntry::mEntryPairClick},
        {mEntryTeam, &TFrmEntry::mEntryTeamClick},
        {mEntryReserved, &TFrmEntry::mEntryReservedClick},
        {mEntryNonquota, &TFrmEntry::mEntryNonquotaClick},
        {mEntrySpecial, &TFrmEntry::mEntrySpecialClick},
        {mEntrySubstitute, &TFrmEntry::mEntrySubstituteClick},
        {mEntryDelete, &TFrmEntry::mEntryDeleteClick},
        {mEntryNationalRank, &TFrmEntry::mEntryNationalRankClick},
        {mPairingEntry, &TFrmEntry::mPairingEntryClick},
        {mPairingReserve, &TFrmEntry::mPairingReserveClick},
        {mEntryCancel, &TFrmEntry::mEntryCancelClick}};
    for (const auto &[action, handler] : menuHandlers)
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });

    bind::onEvent(ListPairing->viewport(), QEvent::MouseMove, [this](QEvent *event) {
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        ListPairingMouseMove(at.x(), at.y());
    });
    connect(ListPairing, &QListWidget::itemClicked, this, [this] { ListPairingItemClick(); });

    const QList<QPair<QPushButton *, void (TFrmEntry::*)()>> buttons = {
        {btnDeleteEntry, &TFrmEntry::btnDeleteEntryClick},
        {btnSaveEntry, &TFrmEntry::btnSaveEntryClick},
        {btnUploadSchoolCard, &TFrmEntry::btnUploadSchoolCardClick},
        {btnUploadPhoto, &TFrmEntry::btnUploadPhotoClick},
        {btnQuerySchoolCard, &TFrmEntry::btnQuerySchoolCardClick},
        {btnQueryPhoto, &TFrmEntry::btnQueryPhotoClick},
        {btnZoomSchoolCard, &TFrmEntry::btnZoomSchoolCardClick},
        {btnCloseBigImage, &TFrmEntry::btnCloseBigImageClick},
        {btnTurnLeft, &TFrmEntry::btnTurnLeftClick},
        {btnTurnRight, &TFrmEntry::btnTurnRightClick},
        {btnZoomUp, &TFrmEntry::btnZoomUpClick},
        {btnZoomDown, &TFrmEntry::btnZoomDownClick},
        {btnSaveImage, &TFrmEntry::btnSaveImageClick}};
    for (const auto &[button, handler] : buttons)
        onUserClick(button, this, [this, handler] { (this->*handler)(); });
    bind::onEvent(imgShowSchoolCard, QEvent::MouseButtonPress,
                  [this] { imgShowSchoolCardMouseDown(); });
    bind::onDoubleClick(imgShowSchoolCard, [this] { imgShowSchoolCardDblClick(); });

    wireStaffTabs();
    wireDetailFields();
}

void TFrmEntry::wireStaffTabs() {
    using views::onUserClick;
    // The close buttons of the staff and judge tabs reload the list of the chosen sport.
    for (QPushButton *close : {SpeedButton1, SpeedButton2})
        onUserClick(close, this, [this] { SpeedButton1Click(); });
    connect(ListStaffs, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListStaffsItemClick(static_cast<TTwoLineListItem *>(item));
    });
    connect(ListJudges, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        ListJudgesItemClick(static_cast<TTwoLineListItem *>(item));
    });
    bind::onFocusIn(cmbStaffEntryType, [this] { cmbStaffEntryTypeEnter(); });
    bind::onFocusIn(cmbJudgeEntryType, [this] { cmbStaffEntryTypeEnter(); });
    connect(cmbStaffEntryType, &entrypage::TPopupCombo::popupOpened, this,
            [this] { cmbStaffEntryTypePopup(); });
    // The list closes before the pick is taken: the handlers run after it.
    connect(
        cmbStaffEntryType, &entrypage::TPopupCombo::popupClosed, this,
        [this] { cmbStaffEntryTypeClosePopup(); }, Qt::QueuedConnection);
    connect(cmbJudgeEntryType, &entrypage::TPopupCombo::popupOpened, this,
            [this] { cmbJudgeEntryTypePopup(); });
    connect(
        cmbJudgeEntryType, &entrypage::TPopupCombo::popupClosed, this,
        [this] { cmbJudgeEntryTypeClosePopup(); }, Qt::QueuedConnection);
    connect(
        cmbDelegation_Staff, &entrypage::TPopupCombo::popupClosed, this,
        [this] { cmbDelegation_StaffClosePopup(); }, Qt::QueuedConnection);
    // The athlete list offers the game reports as the title does.
    ListAthletes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListAthletes, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popupAt(pmReport_Game, ListAthletes->viewport(), pos); });
    onUserClick(btnDeleteStaffEntry, this, [this] { btnDeleteStaffEntryClick(); });
    onUserClick(btnDeleteJudgeEntry, this, [this] { btnDeleteJudgeEntryClick(); });
    dtStaffphoto->OnDragOver = [this](const QStringList &files, Qt::DropAction &operation) {
        dtStaffphotoDragOver(files, operation);
    };
    dtStaffphoto->OnDragDrop = [this](const QStringList &files) { dtStaffphotoDragDrop(files); };
    dtResultDoc2->OnDragOver = [this](const QStringList &files, Qt::DropAction &operation) {
        dtResultDoc2DragOver(files, operation);
    };
    dtResultDoc2->OnDragDrop = [this](const QStringList &files) { dtResultDoc2DragDrop(files); };
    views::onUserPick(cmbListType, this, [this](int) { cmbListTypeChange(); });
}

void TFrmEntry::wireDetailFields() {
    for (QLineEdit *field : {edtHeight, edtWeight, edtShirtNo, edtBoatNo, edtPosition, edtSchool}) {
        bind::onFocusIn(field, [this] { edtHeightEnter(); });
        views::onUserEdit(field, this, [this](const QString &) { edtHeightChangeTracking(); });
        views::onEditDone(field, this, [this, field] { edtTextValidate(field); });
    }
    bind::onDoubleClick(edtPosition, [this] { edtPositionDblClick(); });
    for (QComboBox *list : {cmbSchoolGrade, cmbLeftRight, cmbHandleType}) {
        list->setProperty(ChoiceProperty, -1);
        bind::onFocusIn(list, [this] { cmbSchoolGradeEnter(); });
        views::onUserPick(list, this, [this, list](int index) {
            if (index == list->property(ChoiceProperty).toInt())
                return;
            list->setProperty(ChoiceProperty, index);
            cmbListChange(list);
        });
    }
    connect(cmbUnit2, &entrypage::TPopupCombo::popupOpened, this, [this] { cmbUnit2Popup(); });
    connect(cmbUnit2, &entrypage::TPopupCombo::popupClosed, this, [this] { cmbUnit2ClosePopup(); });
    views::onUserClick(chkGoalKeeper, this, [this] { chkGoalKeeperChange(); });
    for (int i = 0; i < 5; ++i)
        views::onEditDone(edtResult[i], this, [this, i] {
            QString text = edtResult[i]->text();
            edtResultValidating(i + 1, text);
            if (text != edtResult[i]->text())
                edtResult[i]->setText(text);
            edtResultValidate(i + 1);
        });
}
