// The game: loading its record into the panel, its field setters, a new game, the token
// renewal, the QR pictures and the fee inputs.

#include "Uform_para.h"

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "ParaFileNames.h"
#include "RuleCodes.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>

namespace {

// Fills the game panel from one record and derives the rest from what was filled: QR pictures,
// file menus, fee edits, the delegation panel and the lists. LoadGameInfo is the centre of it, run
// again after a token renewal. The change handlers go through GameSetters, and reloadGameField
// rereads a single control. A new game takes its own path: it is created by an interface call, the
// ids of the old game are dropped, and the new game is opened.
const QString GameFunction = QStringLiteral("Interface_Game_Para_Function");

int integerOf(const FieldFill::Reader &read, const char *field) {
    return FieldFill::integer(read(QString::fromLatin1(field)));
}

} // namespace

// Returns false when the record does not open, before any control is filled. The steps after the
// fill loop depend on it, since they read ticks and texts back from the controls.
bool TFrmPara::LoadGameInfo(const QString &gameId) {
    if (!openRecord(RuleRequests::GameInfo(session(), gameId.toInt()), GameRecord))
        return false;
    const FieldFill::Reader read = answerReader();
    for (QWidget *control : std::as_const(GameFields))
        fillGameControl(control, read);
    edtGame_Web_Address->setPlainText(read(QStringLiteral("Info_Web_Address")));
    edtEntry_Web_Address->setPlainText(read(QStringLiteral("Entry_Web_Address")));
    // The staff address is the entry address with one more query parameter. Joining with "&"
    // presumes that the address already carries a query part.
    edtGame_Web_Staff->setPlainText(read(QStringLiteral("Entry_Web_Address")) +
                                    QStringLiteral("&flag=staff"));
    // Reads the three memos, so it must come after they are set.
    drawGameQRCodes();
    // Each tick tells whether there is a file to view or delete, so both menu items follow it.
    for (auto [menu, view, flag] : {std::tuple{mRuleDelete, mRuleView, chkRuleFlag},
                                    {mNoticeDelete, mNoticeView, chkNoticeFlag},
                                    {mGuideDelete, mGuideView, chkGuideFlag}}) {
        menu->setEnabled(flag->isChecked());
        view->setEnabled(flag->isChecked());
    }
    enableFees();
    chkEnableAutoAddDelegation->setEnabled(true);
    edtSportNameNew->clear();
    cmbSportEnroll->setCurrentIndex(-1);
    Loading = false;
    // Exactly one of the two adding panels is visible: 0 shows plAddDelegationEnroll, every other
    // value plAddDelegation.
    const bool freeDelegations = integerOf(read, "EntrySourceType") != 0;
    plAddDelegationEnroll->setVisible(!freeDelegations);
    plAddDelegation->setVisible(freeDelegations);
    // Queries by CurrentGameID and not by the gameId argument, so the two must agree by now.
    loadGameLists();
    return true;
}

// The order of the branches matters: controls with a rule of their own are tested before the cast
// to their general type. Behind the QCheckBox branch, for example, chkStatus would be filled like
// any other box and lose its inverted meaning.
void TFrmPara::fillGameControl(QWidget *control, const FieldFill::Reader &read) {
    // The game shown again (after an upload, a new token): a date typed wrong stays to be mended.
    if (FieldFill::keepsTyped(control, OpenedRecord))
        return;
    if (control == edtEntryFromGameID) {
        // 0 stands for no source game and is shown as an empty edit, not as "0".
        const bool none = integerOf(read, "EntryFromGameID") == 0;
        edtEntryFromGameID->setText(none ? QString() : read(QStringLiteral("EntryFromGameID")));
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        FieldFill::text(edit, read);
    } else if (auto *date = qobject_cast<TNullableDateEdit *>(control)) {
        FieldFill::date(date, read);
    } else if (control == chkStatus) {
        // Status 1 leaves the box empty; 0 or 2 ticks it.
        chkStatus->setChecked(integerOf(read, "Status") != 1); // ticked: the game is closed
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        FieldFill::check(box, read);
    } else if (control == cmbGameType) {
        // The record holds a code, which need not equal the item's position, so it is looked up in
        // the code list.
        FieldFill::code(cmbGameType, read,
                        [](int c) { return RuleCodes::GameTypeCodes().indexOfCode(c); });
    } else if (control == cmbEntrySourceType) {
        FieldFill::code(cmbEntrySourceType, read,
                        [](int c) { return RuleCodes::EntrySourceTypeCodes().indexOfCode(c); });
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        FieldFill::index(combo, read);
    }
}

// After a refused change the control shows again what the server holds.
void TFrmPara::reloadGameField(QWidget *control) {
    readFieldBack(control, RuleRequests::GameInfo(session(), CurrentGameID),
                  &TFrmPara::fillGameControl);
    // Reading the box back can change its tick, and the fee edits have to follow.
    if (control == chkFeeFlag)
        enableFees();
}

void TFrmPara::drawGameQRCodes() {
    for (auto [memo, image] : {std::pair{edtGame_Web_Address, imgQRCode},
                               {edtEntry_Web_Address, imgQRCode2},
                               {edtGame_Web_Staff, imgQRCode3}}) {
        // Cleared first, so that no picture of the game shown before can remain; saveQRPicture
        // saves nothing for an empty picture.
        image->clear();
        m_dm.DrawQRCode(memo->toPlainText(), image);
    }
}

void TFrmPara::loadGameLists() {
    // "不计分" (no points) first, then the game's types.
    cmbScoreTypeNo->clear();
    cmbScoreTypeNo->addItem(QStringLiteral("不计分"));
    // Restarted together with the combo, because a score type is later looked up by the combo's
    // index. Item 0 matches "0", and the first type loaded must be 1 in both.
    ScoreTypeList = QStringList{QStringLiteral("0")};
    m_dm.LoadComboAndListFromSql(cmbScoreTypeNo, QStringLiteral("ScoreTypeName"),
                                 RuleRequests::ScoreTypesSql(m_dm.OrgID, CurrentGameID), true,
                                 QStringLiteral("ScoreTypeNo"), &ScoreTypeList);
    m_dm.LoadComboFromSql(cmbDelegationEnroll, QStringLiteral("fUnitName"),
                          RuleRequests::RegistrationUnitsSql(m_dm.OrgID), false);
}

bool TFrmPara::sendGameField(const THintField &field, const QString &value) {
    const JsonValue body =
        RuleRequests::SetGame(freshSession(), CurrentGameID, {field.name, field.title, value});
    return sendRules(body, false);
}

void TFrmPara::edtGameIDExit(QWidget *sender) {
    GameSetters->Commit(sender);
}

void TFrmPara::edtStartDateClosePicker(QWidget *sender) {
    GameSetters->Commit(sender);
}

void TFrmPara::chkInfoStatusChange(QWidget *sender) {
    GameSetters->Commit(sender);
}

void TFrmPara::chkNeedXMLApproveChange(QWidget *sender) {
    GameSetters->Commit(sender);
}

void TFrmPara::chkStatusChange(QWidget *sender) {
    GameSetters->Commit(sender);
}

void TFrmPara::cmbGameTypeClosePopup() {
    GameSetters->Commit(cmbGameType);
}

void TFrmPara::cmbEntrySourceTypeClosePopup() {
    GameSetters->Commit(cmbEntrySourceType);
}

void TFrmPara::cmbEntryTypeClosePopup() {
    GameSetters->Commit(cmbEntryType);
}

// Sends nothing; it only brings the fee edits in line with the tick.
void TFrmPara::chkFeeFlagExit() {
    enableFees();
}

void TFrmPara::enableFees() {
    for (QLineEdit *fee : {edtFeeSolo, edtFeeDuet, edtFeeMulti})
        fee->setEnabled(chkFeeFlag->isChecked());
}

void TFrmPara::btnNewGameClick() {
    const QString name = edtNewGameName->text().trimmed();
    if (name.isEmpty())
        return;
    // The organisation is the parent here, so the name is checked among the games added to it.
    const QList<kit::AddedRecord> game{{QStringLiteral("赛事"), m_dm.OrgID, name}};
    if (!TakenAdds.MayAdd(game))
        return;
    const JsonValue *org =
        m_dm.OpenSql(QStringLiteral("OrgName;OrgType"), RuleRequests::OrgTypeSql(m_dm.OrgID));
    if (!org || !org->isArray())
        return; // as the server refuses the organisation, it would refuse the game
    const int orgType = TDM::GetJsonArrayInt(org, 0, QStringLiteral("OrgType"));
    const QString year = QString::number(platform::Clock::instance().now().date().year());
    const JsonValue body = RuleRequests::NewGame(freshSession(), year, name, orgType,
                                                 edtNewGame_Sport->currentText().trimmed());
    const auto answer = m_dm.CallInterfaceEx(GameFunction, QString(), &body, false);
    const QString created =
        m_dm.NewRecordId(answer, QStringLiteral("gameid"), TDM::RecordIdKind::Number);
    // No id in the answer counts as a failure. Returning here leaves the typed name and sport in
    // place for another try.
    if (created.isEmpty()) {
        tellLastError();
        return;
    }
    const int gameId = created.toInt();
    const QString gameName = m_dm.GetResultText(answer, 0, QStringLiteral("gamename"));
    // The panel of another game's sport must not stay open under the new game's id.
    showOnlyPanel(plGameInfo);
    clearCurrentIds();
    // The result of opening is kept until the inputs are empty and then handed to Taken: the game
    // exists on the server even if it could not be opened.
    const QString unread = TakenAdds.Reread([&] { return openGame(gameId, gameName); });
    // The combo is editable, so dropping the selection is not enough; text typed by hand is
    // cleared separately.
    edtNewGame_Sport->setCurrentIndex(-1);
    edtNewGame_Sport->setEditText(QString());
    edtNewGameName->clear();
    TakenAdds.Taken(game, unread);
}

void TFrmPara::edtGameTokenDblClick() {
    if (CurrentGameID <= 0)
        return;
    // The token is sent empty, so the form proposes none. The reload below runs whether or not the
    // request was accepted.
    const JsonValue body = RuleRequests::SetGame(
        freshSession(), CurrentGameID, {QStringLiteral("GameToken"), QString(), QString()});
    sendRules(body, true);
    LoadGameInfo(gameIdText()); // the token the server holds now
}

void TFrmPara::imgQRCodeDblClick(QLabel *sender) {
    // Shared by two pictures, so the sender decides the suffix: imgQRCode3 gets the staff one, the
    // other the one for published information.
    saveQRPicture(sender, sender == imgQRCode3 ? QStringLiteral("-参会人员信息收集-二维码.PNG")
                                               : QStringLiteral("-信息发布-二维码.PNG"));
}

void TFrmPara::imgQRCode2DblClick() {
    saveQRPicture(imgQRCode2, QStringLiteral("-微信报名-二维码.PNG"));
}

void TFrmPara::saveQRPicture(QLabel *image, const QString &suffix) {
    const QPixmap picture = image->pixmap();
    if (picture.isNull())
        return;
    // Creates missing parent folders too, and an existing folder is no error.
    QDir().mkpath(m_dm.DocumentsFolder);
    const QString path =
        QDir(m_dm.DocumentsFolder).filePath(FileNamePart(edtGameName->text()) + suffix);
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // save leaves an earlier picture as it was. The chain below stops at the first step that
    // fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        tell(QStringLiteral("保存文件失败：") + path);
        return;
    }
    platform::DesktopOpener::instance().openFile(path);
}
