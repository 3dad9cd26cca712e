// The staff tab: a unit enters the officials of its team for the chosen sport, or the members of
// its delegation, picks an entry kind, withdraws an entry and uploads a person's photo.
#include "Uform_entry.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "DropTarget.h"
#include "EntryModes.h"
#include "EntryRequests.h"
#include "EntryWidgets.h"
#include "TwoLineList.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

using namespace entrypage;

namespace {
const QString NoGameQuery =
    QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！");
// Stands where a sport row's id would be, so the staff list and its requests can run for the
// delegation without a sport.
const QString DelegationSportID = QStringLiteral("XXXX");
const QString DelegationSportName = QStringLiteral("团部人员");
} // namespace

void TFrmEntry::mStaffEntryGoClick() {
    TTwoLineListItem *sport = ListSports->SelectedRow();
    if (!sport)
        return;
    // The sport's id and names are set before LoadStaffList, because the request reads the page
    // state and the count line starts with SportName.
    openStaffPage(QStringLiteral("APP_Get_EntryStaffType_List"));
    SportID = sport->DataValue(QStringLiteral("sportid"));
    SportName = sport->DataValue(QStringLiteral("sportname"));
    SportEnroll = sport->DataValue(QStringLiteral("sportenroll"));
    lbFormTitle->setText(GameName + QStringLiteral("--工作人员参赛报名【") + SportName +
                         QStringLiteral("】"));
    LoadStaffList(GameID, SportID);
}

void TFrmEntry::mDelegationEntryGoClick() {
    // A selected sport is required although none of its values are used here; the id and names
    // come from the constants above.
    if (!ListSports->SelectedRow())
        return;
    openStaffPage(QStringLiteral("APP_Get_DelegationStaffType_List"));
    SportID = DelegationSportID;
    SportName = SportEnroll = DelegationSportName;
    lbFormTitle->setText(GameName + QStringLiteral("--团部人员参赛报名"));
    LoadStaffList(GameID, SportID);
}

// The tab and its kinds of entry, from the platform's list of the page.
void TFrmEntry::openStaffPage(const QString &kindsFunction) {
    Tab_Entry->setCurrentWidget(tabStaffEntry);
    cmbStaffEntryType->clear();
    StaffEntryTypeIDs.clear();
    if (const auto answer = m_dm.CallPlatformApp(kindsFunction, m_dm.OrgID))
        for (int i = 0; i < m_dm.GetResultCount(answer); ++i) {
            // The ids and the box are filled in step: the index picked in the box looks up the id
            // in cmbStaffEntryTypeClosePopup. Without an answer both stay empty, and no kind can
            // be picked.
            StaffEntryTypeIDs << m_dm.GetResultText(answer, i, QStringLiteral("id"));
            cmbStaffEntryType->addItem(m_dm.GetResultText(answer, i, QStringLiteral("stafftype")));
        }
    // Undoes the automatic choice of the first item, since a chosen kind would look like an entry.
    cmbStaffEntryType->setCurrentIndex(-1);
}

void TFrmEntry::LoadStaffList(int gameId, const QString &sportId) {
    if (gameId == 0) {
        say(NoGameQuery);
        return;
    }
    // The shared loader gets this tab's controls and a function for the second line of each row,
    // here made from unit, sport and gender.
    loadPersonList({ListStaffs, lbStaffCounts, plStaff_Entry_Info, btnDeleteStaffEntry}, gameId,
                   sportId, [](const auto &text) {
                       return staffRowDetail(text("unit"), text("sport"), text("Gender"));
                   });
}

// The candidates of a staff or judge list, each row keeping its values; the count, or an
// empty count and a disabled detail panel when the list could not be had.
void TFrmEntry::loadPersonList(const PersonListControls &c, int gameId, const QString &sportId,
                               const RowDetail &detail) {
    // No kind is being picked while the list changes, so a closing box must not enter anyone.
    EntryKindEditing = false;
    const auto answer = callEntry(staffListBody(session(), *this, gameId, sportId));
    // Painting is held back while the rows are replaced. There is no return before updates are
    // turned on again; a new early exit would have to do that too, or the list would stay frozen.
    c.list->setUpdatesEnabled(false);
    c.list->clear();
    if (answer) {
        int count = 0;
        const JsonValue *rows = answerRows(answer, count);
        for (int i = 0; i < count; ++i) {
            // The reader refers to the loop's i and rows, so it is only good within this turn of
            // the loop and must not be stored.
            const std::function<QString(const QString &)> text = [&](const QString &key) {
                return TDMRequests::GetJsonArrayText(rows, i, key);
            };
            TTwoLineListItem *row =
                c.list->AddRow(personRowText(text("name"), text("status")), detail(text));
            // These stored values serve the later clicks, which read the person's id and type from
            // the row instead of asking for the list again.
            for (const QString &key : personRowKeys())
                row->SetDataValue(key, text(key));
        }
        c.counts->setText(SportName + QStringLiteral(" 共有：%1 人").arg(count));
        c.details->setEnabled(true);
    } else {
        c.counts->clear();
        c.details->setEnabled(false);
    }
    c.list->setUpdatesEnabled(true);
    // No person is chosen in a fresh list, so there is no entry to withdraw.
    c.withdraw->hide();
}

// Takes the delegation from the answer along with the boxes, replacing that of the person shown
// before. An answer without one leaves it empty, which makes ListStaffsItemClick offer a choice.
void TFrmEntry::showPersonDetails(PersonBoxes &boxes, const JsonValue *answer) {
    PersonDelegationID = m_dm.GetResultText(answer, 0, QStringLiteral("delegationid"));
    const QList<QPair<QLineEdit *, const char *>> fields = {
        {boxes.name, "name"},           {boxes.gender, "gender"},   {boxes.unit, "unit"},
        {boxes.birthday, "birthday"},   {boxes.idCard, "idcard"},   {boxes.duty, "duty"},
        {boxes.telephone, "telephone"}, {boxes.address, "address"}, {boxes.postCode, "postcode"}};
    for (const auto &[box, key] : fields)
        box->setText(m_dm.GetResultText(answer, 0, QLatin1String(key)));
}

void TFrmEntry::clearPersonBoxes(PersonBoxes &boxes) {
    for (QLineEdit *box : {boxes.name, boxes.gender, boxes.unit, boxes.birthday, boxes.idCard,
                           boxes.duty, boxes.telephone, boxes.address, boxes.postCode})
        box->clear();
}

// The delegation names, their ids and the chosen id are cleared together, so an index cannot point
// at a former person's delegation. The kinds stay in the box, as they belong to the page and not
// to the person; the box is only unset and disabled.
void TFrmEntry::forgetStaffPerson() {
    clearPersonBoxes(StaffBoxes);
    cmbDelegation_Staff->clear();
    StaffDelegationIDs.clear();
    PersonDelegationID.clear();
    plStaff_Delegation->hide();
    cmbStaffEntryType->setCurrentIndex(-1);
    cmbStaffEntryType->setEnabled(false);
    btnDeleteStaffEntry->hide();
}

// The duties stay loaded because they belong to the sport; chooseJudgeSport replaces them.
void TFrmEntry::forgetJudgePerson() {
    clearPersonBoxes(JudgeBoxes);
    cmbJudgeEntryType->setCurrentIndex(-1);
    cmbJudgeEntryType->setEnabled(false);
    btnDeleteJudgeEntry->hide();
}

void TFrmEntry::forgetPersonDetails() {
    forgetStaffPerson();
    forgetJudgePerson();
    imgPhoto->clear();
    PersonHasPhoto = 0;
    for (QLabel *counts : {lbStaffCounts, lbJudgeCounts})
        counts->clear();
}

// The person's id is stored first, since the request and the check of the answer both use it. The
// details then fill the boxes, the entered kind is shown, and the kind box opens only once a
// delegation is known.
void TFrmEntry::ListStaffsItemClick(TTwoLineListItem *item) {
    if (!item)
        return;
    EntryKindEditing = false;
    SelectedStaffID = item->DataValue(QStringLiteral("staffid"));
    PersonStaffType = item->DataValue(QStringLiteral("stafftype")).toInt();
    PersonHasPhoto = 0;
    const auto answer = callEntry(staffInfoBody(session(), *this));
    // An answer about somebody else drops the person altogether; a call that merely failed gives
    // no reason here and ends in the last branch below.
    if (const QString why = personRefusal(answer); !why.isEmpty())
        return dropPerson(ListStaffs, why);
    if (answer) {
        showPersonDetails(StaffBoxes, answer);
        // Kind 0 means the person has no entry: no kind is selected and the withdraw button stays
        // hidden. Any other kind is selected through the list of ids, so with the ids 4 and 7 a
        // kind of 7 selects the second item.
        const int kind = m_dm.GetResultInt(answer, 0, QStringLiteral("stafftype"));
        if (kind != 0)
            TDM::SelectComboByListValue(cmbStaffEntryType, &StaffEntryTypeIDs,
                                        QString::number(kind));
        else
            cmbStaffEntryType->setCurrentIndex(-1);
        btnDeleteStaffEntry->setVisible(kind != 0);
        // Without a delegation the answer's own offers fill the box, names and ids in step, and
        // the user has to pick one. With a delegation the box is not needed and its panel is
        // hidden.
        if (!delegationChosen(PersonDelegationID.trimmed())) {
            QString message;
            const JsonValue *offered =
                m_dm.GetResultFieldArrayEx(answer, 0, QStringLiteral("delegations"), message);
            if (offered && offered->isArray()) {
                cmbDelegation_Staff->clear();
                StaffDelegationIDs.clear();
                for (int i = 0; i < offered->size(); ++i) {
                    cmbDelegation_Staff->addItem(
                        TDMRequests::GetJsonArrayText(offered, i, "delegationname"));
                    StaffDelegationIDs << TDMRequests::GetJsonArrayText(offered, i, "delegationid");
                }
            }
            cmbDelegation_Staff->setCurrentIndex(-1);
            plStaff_Delegation->show();
        } else {
            plStaff_Delegation->hide();
        }
        // Must follow the branches above, since it reads whether they left the delegation panel
        // hidden. While a delegation is still to be picked the kind box stays disabled, and
        // cmbDelegation_StaffClosePopup enables it afterwards.
        cmbStaffEntryType->setEnabled(EntryMode != 0 && plStaff_Delegation->isHidden());
    } else {
        // The panel held the person shown before: a kind picked now would enter this one with
        // that person's delegation.
        forgetStaffPerson();
    }
    ShowStaffPhoto(SelectedStaffID, PersonHasPhoto);
    dtStaffphoto->setVisible(!(PersonHasPhoto == 1 && EntryMode != 0));
}

// A missing answer gives an empty reason, which leaves failed calls to the caller. Otherwise the
// answer must name the staff id that was clicked.
QString TFrmEntry::personRefusal(const JsonValue *answer) const {
    return answer ? kit::readFailure(m_dm, answer, {{QStringLiteral("staffid"), SelectedStaffID}})
                  : QString();
}

// Clears both the staff and the judge boxes, so either list can be passed in. The emptied
// SelectedStaffID also makes dtStaffphotoDragDrop ignore pictures until a person is chosen again.
void TFrmEntry::dropPerson(TTwoLineList *list, const QString &why) {
    forgetStaffPerson();
    forgetJudgePerson();
    imgPhoto->clear();
    PersonHasPhoto = 0;
    SelectedStaffID.clear();
    kit::chooseNoRow(list);
    say(why);
}

// The result goes back through shown: it is 0 from the start and becomes 1 only when a picture has
// really loaded, so each early return reports no photo. An empty id returns before the present
// picture is cleared.
void TFrmEntry::ShowStaffPhoto(const QString &staffId, int &shown) {
    shown = 0;
    if (staffId.isEmpty())
        return;
    imgPhoto->clear();
    const JsonValue body = staffPhotoBody(session(), staffId);
    const auto answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_Coach_Function"), QString(), &body, false);
    if (!answer)
        return;
    // A photo that comes with another staff id is reported and not shown, and shown stays 0.
    if (const QString why =
            kit::listFailure(m_dm, m_dm.GetResultRows(), {{QStringLiteral("staffid"), staffId}});
        !why.isEmpty())
        return say(why);
    const QString photo = m_dm.GetResultText(answer, 0, QStringLiteral("photo"));
    if (!photo.isEmpty() && m_dm.LoadImageFromBase64(photo, imgPhoto) == 0)
        shown = 1;
}

// The index is checked against the ids, so closing the box without a choice (-1) changes nothing.
// A valid pick becomes the person's delegation and opens the kind box, unless the mode is 0 or a
// judge mode.
void TFrmEntry::cmbDelegation_StaffClosePopup() {
    const int picked = cmbDelegation_Staff->currentIndex();
    if (picked < 0 || picked >= StaffDelegationIDs.size())
        return;
    PersonDelegationID = StaffDelegationIDs.at(picked);
    plStaff_Delegation->hide();
    cmbStaffEntryType->setEnabled(EntryMode != 0 && !isJudgeMode(EntryMode));
}

void TFrmEntry::cmbStaffEntryTypeEnter() {
    // Records that the user has gone into the box. The close handler enters nobody without this
    // mark, which loading a list or choosing a person takes away.
    EntryKindEditing = true;
}

void TFrmEntry::cmbStaffEntryTypePopup() {
    EntryKindEditing = true;
}

// Tells the user itself, so callers just return on true. The id is trimmed first, so one made of
// blanks is judged as an empty text.
bool TFrmEntry::refusedWithoutDelegation() {
    if (delegationChosen(PersonDelegationID.trimmed()))
        return false;
    say(QStringLiteral("请先选择报名队伍！"));
    return true;
}

// Rewrites only the visible text of the selected row from its stored name and the new status,
// which saves reloading the list. The values stored in the row are not changed.
void TFrmEntry::setSelectedPersonStatus(TTwoLineList *list, const QString &status) {
    if (TTwoLineListItem *row = list->SelectedRow())
        row->setText(personRowText(row->DataValue(QStringLiteral("name")), status));
}

// Picking a kind enters the person at once; there is no separate save button. The index must fall
// within the ids, and the delegation is checked before anything is sent.
void TFrmEntry::cmbStaffEntryTypeClosePopup() {
    const int kind = cmbStaffEntryType->currentIndex();
    if (!EntryKindEditing || kind < 0 || kind >= StaffEntryTypeIDs.size())
        return;
    if (refusedWithoutDelegation())
        return;
    // The pass is fetched anew before the request is built, as it also is for a withdrawal.
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const auto answer = callEntry(entryStaffBody(session(), *this, StaffEntryTypeIDs.at(kind)));
    if (!answer) {
        say(m_dm.GetLastErrorText());
        return;
    }
    // The row shows the status the answer gives, and the withdraw button appears because there is
    // now an entry to take back.
    setSelectedPersonStatus(ListStaffs, m_dm.GetResultText(answer, 0, QStringLiteral("status")));
    btnDeleteStaffEntry->show();
}

void TFrmEntry::btnDeleteStaffEntryClick() {
    // Withdrawing needs a kind in the box and a delegation. The index is tested first, so without
    // a kind no message about the delegation appears.
    if (cmbStaffEntryType->currentIndex() < 0 || refusedWithoutDelegation())
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const auto answer = callEntry(entryStaffUndoBody(session(), *this));
    if (!answer) {
        say(m_dm.GetLastErrorText());
        return;
    }
    setSelectedPersonStatus(ListStaffs, m_dm.GetResultText(answer, 0, QStringLiteral("status")));
    btnDeleteStaffEntry->hide();
}

// Runs the whole sport choice again on the selected row, which reloads its list; with no row
// selected nothing happens.
void TFrmEntry::SpeedButton1Click() {
    ListSportsItemClick(ListSports->SelectedRow());
}

void TFrmEntry::dtStaffphotoDragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    // The test ignores case and uses the last suffix only: "me.jpg" becomes ".JPG" and is
    // accepted, while "me.jpeg" becomes ".JPEG" and is ignored. Only the first file is looked at;
    // a drop of several is refused in dtStaffphotoDragDrop.
    const QString extension = QStringLiteral(".") + QFileInfo(files.first()).suffix().toUpper();
    operation = extension == QLatin1String(".JPG") || extension == QLatin1String(".PNG")
                    ? Qt::CopyAction
                    : Qt::IgnoreAction;
}

void TFrmEntry::dtStaffphotoDragDrop(const QStringList &files) {
    if (files.isEmpty() || SelectedStaffID.isEmpty())
        return;
    if (files.size() > 1) {
        say(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    // The upload checks the picture and tells its own outcome.
    m_dm.ImportStaffPhotoFiles(files.first(), m_dm.OrgID, PersonStaffType, SelectedStaffID,
                               QString());
    // Lets pending events such as repaints run but holds back clicks and keys, so the user cannot
    // choose another person before the photo is read back below.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Reads the stored photo back instead of showing the dropped file, so the picture and
    // PersonHasPhoto reflect what was actually kept.
    ShowStaffPhoto(SelectedStaffID, PersonHasPhoto);
}
