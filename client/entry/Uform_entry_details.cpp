// The chosen athlete: details for the game and sport, the delegation choice, the athlete's
// events with their entry state, and the refresh of one event row after an entry change.
#include "Uform_entry.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "EntryModes.h"
#include "EntryRequests.h"
#include "EntryTexts.h"
#include "EntryWidgets.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace entrypage;

namespace {
const QString NoGameQuery =
    QStringLiteral("赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！");
const QString NoAthleteQuery =
    QStringLiteral("运动员信息不明确，不能查询！\r\r请从有效的功能入口进入！");
constexpr int LabelLeft = 4, LabelWidth = 70, FieldLeft = 78, FieldWidth = 176, RowHeight = 24;
} // namespace

void TFrmEntry::ListAthletesItemClick(TTwoLineListItem *row) {
    if (!row)
        return;
    Layout_Entry->hide();
    Layout_Result->hide();
    InfoEditArmed = InfoEditDirty = false;
    closeBigImage();
    imgShowSchoolCard->clear();
    clearPictures();
    SchoolCardPhotoType = AthletePhotoType = -1;
    AthleteID = row->DataValue(QStringLiteral("athleteid"));
    AthleteName = row->DataValue(QStringLiteral("name"));
    ListAthletes->setCursor(Qt::BusyCursor);
    const auto answer = callEntry(athleteInfoBody(session(), *this));
    if (const QString why =
            kit::readFailure(m_dm, answer, {{QStringLiteral("athleteid"), AthleteID}});
        why.isEmpty())
        showAthleteInfo();
    else
        dropAthlete(why);
    hideEntryMenu();
    InfoComboArmed = false;
    ListAthletes->unsetCursor();
}

// Entered, or saved detail by detail, another athlete's delegation and details would go to this
// one.
void TFrmEntry::dropAthlete(const QString &why) {
    kit::TChosenRecord({{plAthleteInfo},
                        {},
                        {btnSave_Athlete},
                        [this] {
                            ListEntry->clear();
                            lbEntryCounts->clear();
                            AthleteID.clear();
                            AthleteName.clear();
                            DelegationID.clear();
                            AthleteGroupID.clear();
                            Layout_AthleteInfo->hide();
                            btnSave_Athlete->hide();
                            kit::chooseNoRow(ListAthletes);
                        }})
        .Drop(why);
}

void TFrmEntry::showAthleteInfo() {
    const auto text = [this](const char *key) {
        return m_dm.GetResultText(nullptr, 0, QLatin1String(key));
    };
    DelegationID = text("delegationid");
    AthleteGroupID = text("groupid");
    edtName->setText(text("name"));
    edtGender->setText(text("gender"));
    edtDelegation->setText(text("unit") == QLatin1String("XX") ? text("unitenroll") : text("unit"));
    edtBirthYear->setText(text("birthyear"));
    placeDetailRows(m_dm.GetResultInt(nullptr, 0, QStringLiteral("enableunit2")) != 0);
    showPictureButtons();
    lbFeeStatus->setText(SportFeeFlag > 0 && m_dm.GetResultFloat(nullptr, 0, "feerequired") > 0
                             ? feeLine(text("feerequired"), text("feepaid"))
                             : QString());
    showDelegationChoice();
    Layout_AthleteInfo_Result->show();
    Layout_AthleteInfo->show();
    buildAthleteTree();
    LoadAthleteEvents(GameID, SportID, AthleteID);
}

void TFrmEntry::placeDetailRows(bool enableUnit2) {
    const QList<DetailRow> rows = detailRows(*this, enableUnit2);
    for (const DetailRow row :
         {DetailRow::Unit2, DetailRow::SchoolGrade, DetailRow::School, DetailRow::Height,
          DetailRow::Weight, DetailRow::ShirtNo, DetailRow::BoatNo, DetailRow::Position,
          DetailRow::GoalKeeper, DetailRow::LeftRight, DetailRow::HandleType})
        fillDetailRow(row, int(rows.indexOf(row)));
    const int buttonRow = int(rows.size());
    btnSave_Athlete->setGeometry(FieldLeft, detailRowTop(buttonRow), FieldWidth, RowHeight + 2);
    btnSave_Athlete->setEnabled(false);
    btnSave_Athlete->show();
    plPhotoButtons->setGeometry(LabelLeft, detailRowTop(buttonRow + 1), 252, 62);
    plAthleteInfo->setFixedHeight(detailAreaHeight(buttonRow));
    Layout_AthleteInfo->setFixedHeight(detailAreaHeight(buttonRow));
}

void TFrmEntry::fillDetailRow(DetailRow row, int position) {
    struct RowControls {
        QLabel *label;
        QWidget *control;
    };
    const RowControls controls[] = {
        {lbUnit2, cmbUnit2},         {lbSchoolGrade, cmbSchoolGrade}, {lbSchool, edtSchool},
        {lbHeight, edtHeight},       {lbWeight, edtWeight},           {lbShirtNo, edtShirtNo},
        {lbBoatNo, edtBoatNo},       {lbPosition, edtPosition},       {nullptr, chkGoalKeeper},
        {lbLeftRight, cmbLeftRight}, {lbHandleType, cmbHandleType}};
    const RowControls &c = controls[int(row)];
    const bool shown = position >= 0;
    if (c.label) {
        c.label->setGeometry(LabelLeft, detailRowTop(position), LabelWidth, RowHeight);
        c.label->setVisible(shown);
    }
    c.control->setGeometry(FieldLeft, detailRowTop(position), FieldWidth, RowHeight);
    c.control->setVisible(shown);
    const auto text = [this, shown](const char *key) {
        return shown ? m_dm.GetResultText(nullptr, 0, QLatin1String(key)) : QString();
    };
    const auto choose = [&](QComboBox *combo, const char *key) {
        const int index = shown ? TDMViews::FindComboItem(combo, text(key)) : -1;
        combo->setCurrentIndex(index);
        combo->setProperty("entryChoice", index); // a fill is no pick of the user's
    };
    switch (row) {
    case DetailRow::Unit2:
        TDMViews::LoadComboEditFromRows(
            cmbUnit2, QStringLiteral("unit2"),
            shown ? m_dm.GetResultFieldArray(nullptr, 0, QStringLiteral("unit2list")) : nullptr,
            false);
        cmbUnit2->setEditText(text("unit2"));
        break;
    case DetailRow::SchoolGrade:
        return choose(cmbSchoolGrade, "schoolgrade");
    case DetailRow::School:
        return edtSchool->setText(text("school"));
    case DetailRow::Height:
        return edtHeight->setText(text("height"));
    case DetailRow::Weight:
        return edtWeight->setText(text("weight"));
    case DetailRow::ShirtNo:
        return edtShirtNo->setText(text("shirtno"));
    case DetailRow::BoatNo:
        return edtBoatNo->setText(text("boatno"));
    case DetailRow::Position:
        lbPosition->setText(GameType == 48 ? QStringLiteral("申报考点")
                                           : QStringLiteral("场上位置"));
        return edtPosition->setText(text("position"));
    case DetailRow::GoalKeeper:
        return chkGoalKeeper->setChecked(shown && text("isgoalkeeper") != QLatin1String("0"));
    case DetailRow::LeftRight:
        return choose(cmbLeftRight, "leftright");
    case DetailRow::HandleType:
        return choose(cmbHandleType, "handletype");
    }
}

void TFrmEntry::showPictureButtons() {
    const auto flag = [this](const char *key) {
        return m_dm.GetResultInt(nullptr, 0, QLatin1String(key));
    };
    if (flag("needschoolcertificate") != 0) {
        btnUploadSchoolCard->setVisible(EntryMode == 1);
        btnQuerySchoolCard->show();
        SchoolCardPhotoType = flag("phototype");
    }
    if (flag("needathletephoto") != 0) {
        btnUploadPhoto->setVisible(EntryMode == 1);
        btnQueryPhoto->show();
        AthletePhotoType = flag("athletephototype");
    }
}

void TFrmEntry::showDelegationChoice() {
    if (DelegationID != QLatin1String("XX")) {
        Layout_Delegation->hide();
        return;
    }
    cmbDelegation->clear();
    DelegationIDs.clear();
    const JsonValue *rows = m_dm.GetResultFieldArray(nullptr, 0, QStringLiteral("delegations"));
    for (int i = 0; rows && rows->isArray() && i < rows->size(); ++i) {
        cmbDelegation->addItem(TDMRequests::GetJsonArrayText(rows, i, "delegationname"));
        DelegationIDs << TDMRequests::GetJsonArrayText(rows, i, "delegationid");
    }
    cmbDelegation->setCurrentIndex(-1);
    Layout_Delegation->show();
}

void TFrmEntry::buildAthleteTree() {
    if (!athleteClickBuildsTree(m_dm.UserFlag) || AthleteGroupID.isEmpty() ||
        AthleteGroupID == TreeGroupKey)
        return;
    TreeGroupKey = AthleteGroupID;
    const EntrySession s = session();
    const bool school = schoolTreeCase(s, *this);
    loadTree(school ? EventGroupID : AthleteGroupID, QString(), groupTreeDelegation(s, *this));
}

void TFrmEntry::hideEntryMenu() {
    for (QAction *item : {mEntryDelete, mEntryNew, mEntryPair, mEntryTeam, mEntryReserved,
                          mEntryNonquota, mEntrySpecial, mEntrySubstitute})
        item->setVisible(false);
    Layout_EntryDelete->hide();
}

void TFrmEntry::cmbDelegationChange() {
    const int chosen = cmbDelegation->currentIndex();
    if (chosen >= 0 && chosen < DelegationIDs.size())
        DelegationID = DelegationIDs[chosen];
}

void TFrmEntry::LoadAthleteEvents(int gameId, const QString &sportId, const QString &athleteId) {
    EnteredEventCount = 0;
    if (gameId == 0)
        return say(NoGameQuery);
    if (athleteId.isEmpty())
        return say(NoAthleteQuery);
    Layout_Result->hide();
    Layout_Entry->hide();
    Layout_EntryDelete->hide();
    const EventListAccess access =
        eventListAccess(session(), *this, !edtEntryDelegations->text().trimmed().isEmpty());
    AthleteEntryRight = access.entryRight;
    const auto answer =
        callEntry(eventListBody(session(), *this, gameId, sportId, athleteId, access.queryFlag));
    ListEntry->setUpdatesEnabled(false);
    ListEntry->clear();
    if (answer) {
        int count = 0;
        const JsonValue *rows = answerRows(answer, count);
        const QString firstImpower = TDMRequests::GetJsonArrayText(rows, 0, "impowerflag");
        const TTwoLineListFill fill(ListEntry);
        for (int i = 0; i < count; ++i)
            if (addEventRow(rows, i, firstImpower)->DataValue("entryflag") == QLatin1String("1"))
                ++EnteredEventCount;
        showEnteredCount();
        enableAthleteInfo(athleteInfoEditable(session(), *this));
    } else {
        lbEntryCounts->clear();
        enableAthleteInfo(false);
    }
    ListEntry->setUpdatesEnabled(true);
    closeBigImage();
}

void TFrmEntry::showEnteredCount() {
    lbEntryCounts->setText(
        AthleteName +
        QStringLiteral(" 共有：%1 项/已报：%2 项").arg(ListEntry->count()).arg(EnteredEventCount));
}

TTwoLineListItem *TFrmEntry::addEventRow(const JsonValue *rows, int row,
                                         const QString &firstImpower) {
    const auto text = [rows, row](const QString &key) {
        return TDMRequests::GetJsonArrayText(rows, row, key);
    };
    QVariantMap values;
    for (const QString &key : eventRowKeys())
        values.insert(key, text(key));
    // The flag is read per event; a row without one takes the list's first value.
    if (text("impowerflag").isEmpty())
        values.insert(QStringLiteral("impowerflag"), firstImpower);
    return ListEntry->AddRow(text("eventtitle"), text("statustitle"), values);
}

void TFrmEntry::LoadEventEntryInfo(TTwoLineListItem *row) {
    if (!row)
        return;
    const auto answer = callEntry(eventInfoBody(session(), *this));
    // Another event's row would give this row that event's entry, which a withdrawal or a
    // result then addresses.
    const QString why = kit::readFailure(
        m_dm, answer,
        {{QStringLiteral("athleteid"), AthleteID}, {QStringLiteral("eventid"), EventID}});
    ListEntry->setUpdatesEnabled(false);
    if (why.isEmpty()) {
        const auto text = [this](const QString &key) {
            return m_dm.GetResultText(nullptr, 0, key);
        };
        row->setText(text("eventtitle"));
        row->SetDetail(text("statustitle"));
        QVariantMap values;
        for (const QString &key : eventInfoKeys())
            values.insert(key, text(key));
        row->SetDataValues(values);
        enableAthleteInfo(EnteredEventCount >= 1);
        ListEntry->setCurrentItem(row);
    } else {
        lbEntryCounts->clear();
        enableAthleteInfo(false);
        if (answer) // a failed read is silent; an answer that is not the row's is refused
            dropEvent(why);
    }
    ListEntry->setUpdatesEnabled(true);
    closeBigImage();
}
