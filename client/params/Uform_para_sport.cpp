// The sport: loading its record into the panel, its field setters, the Delete key of its dates
// and its token.

#include "Uform_para.h"

#include "Datamodule.h"
#include "NullableDateEdit.h"
#include "RuleCodes.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The Delete key of a date box clears that box's own date, after a question naming it.
struct DateClearing {
    TNullableDateEdit *TFrmPara::*control;
    const char *question;
};

const DateClearing kDateClearings[] = {
    {&TFrmPara::edtEntryStartDate, "继续操作将清除报名开始时间设置！\r\r是否真的清除？"},
    {&TFrmPara::edtEntryEndDate, "继续操作将清除报名截止时间设置！\r\r是否真的清除？"},
    {&TFrmPara::edtTestStartDate, "继续操作将清除报名测试开始时间设置！\r\r是否真的清除？"},
    {&TFrmPara::edtTestEndDate, "继续操作将清除报名测试截止时间设置！\r\r是否真的清除？"},
    {&TFrmPara::edtEntryModifyDate, "继续操作将清除延长调整截止日期设置！\r\r是否真的清除？"},
    {&TFrmPara::edtNationalEndDate, "继续操作将清除需全国注册的出生日期设置！\r\r是否真的清除？"},
};

} // namespace

void TFrmPara::LoadSportInfo(const QString &gameId, const QString &sportId) {
    if (!openRecord(RuleRequests::SportInfo(session(), gameId.toInt(), sportId), SportRecord))
        return;
    const FieldFill::Reader read = answerReader();
    chkNeedPosition->setText(CurrentGameType == RuleCodes::CultureTestGameType
                                 ? QStringLiteral("需要报考试地点")
                                 : QStringLiteral("需要报场上位置"));
    for (QWidget *control : std::as_const(SportFields))
        fillSportControl(control, read);
    // Open-team limits only in the mixed athlete-data mode.
    const bool openTeams = FieldFill::integer(read(QStringLiteral("EntrySourceType"))) == 1;
    for (QLineEdit *edit :
         {edtEntryAthletesLimited_G, edtEntryAthletesLimited_G_M, edtEntryAthletesLimited_G_F}) {
        if (!openTeams)
            edit->clear();
        edit->setEnabled(openTeams);
    }
    enableNationalInputs();
    for (auto [remove, view, flag] :
         {std::tuple{mSportRuleDelete, mSportRuleView, chkSportRuleFlag},
          {mSportNoticeDelete, mSportNoticeView, chkSportNoticeFlag}}) {
        remove->setEnabled(flag->isChecked());
        view->setEnabled(flag->isChecked());
    }
    enableResultTitles();
    enableDisableEntry();
    for (QCheckBox *gender : {chkMale, chkFemale, chkMix})
        gender->setChecked(false);
    Loading = false;
}

void TFrmPara::fillSportControl(QWidget *control, const FieldFill::Reader &read) {
    auto *combo = qobject_cast<QComboBox *>(control);
    if (combo && combo->isEditable()) // a pick list that takes typed text too
        combo->setEditText(read(HintOf(combo)));
    else
        fillItemControl(control, read);
}

// After a refused change the control shows again what the server holds.
void TFrmPara::reloadSportField(QWidget *control) {
    readFieldBack(control, RuleRequests::SportInfo(session(), CurrentGameID, CurrentSportID),
                  &TFrmPara::fillSportControl);
    enableNationalInputs();
}

void TFrmPara::reloadCurrentSport() {
    LoadSportInfo(gameIdText(), CurrentSportID);
}

void TFrmPara::enableNationalInputs() {
    const int index = cmbNationalEnrollType->currentIndex();
    edtNationalEnrollAge->setEnabled(RuleCodes::NationalAgeEnabled(index));
    edtGameEventRank->setEnabled(RuleCodes::NationalRankEnabled(index));
}

void TFrmPara::enableResultTitles() {
    for (auto [box, title] : {std::pair{chkNeedResult, edtResultTitle},
                              {chkNeedResult2, edtResultTitle2},
                              {chkNeedResult3, edtResultTitle3},
                              {chkNeedResult4, edtResultTitle4}})
        title->setEnabled(box->isChecked());
}

// The restriction inputs show their stored values only while a restriction is on.
void TFrmPara::enableDisableEntry() {
    const bool on = chkDisableEntryFlag->isChecked() || cmbDisableEntryType->currentIndex() >= 1;
    plDisableEntry->setEnabled(on);
    if (on)
        return;
    for (QLineEdit *edit : {edtDisableGameYear, edtDisableIndivEventGroup, edtDisableIndivEventRank,
                            edtDisableTeamEventGroup, edtDisableTeamEventRank})
        edit->clear();
    edtDisableGameType->setEditText(QString());
}

bool TFrmPara::sendSportField(const THintField &field, const QString &value, bool venue) {
    using Op = RuleRequests::SportOperation;
    const JsonValue body = RuleRequests::SetSport(freshSession(), CurrentGameID, CurrentSportID,
                                                  venue ? Op::SetVenue : Op::SetField,
                                                  {field.name, field.title, value});
    return sendRules(body, false);
}

void TFrmPara::edtSportNameValidate(QWidget *sender) {
    SportSetters->Commit(sender);
}

void TFrmPara::edtDelegationTeamsExit(QWidget *sender) {
    SportSetters->Commit(sender);
}

void TFrmPara::edtVenueNameValidate() {
    SportSetters->Commit(edtVenueName);
}

void TFrmPara::edtVenueNameExit() {
    SportSetters->Commit(edtVenueName);
}

void TFrmPara::edtEntryStartDateClosePicker(QWidget *sender) {
    SportSetters->Commit(sender);
}

void TFrmPara::chkNeedResultChange(QWidget *sender) {
    SportSetters->Commit(sender);
}

void TFrmPara::cmbNationalEnrollTypeClosePopup(QWidget *sender) {
    SportSetters->Commit(sender);
}

void TFrmPara::edtDisableGameTypeClosePopup() {
    SportSetters->Commit(edtDisableGameType);
}

void TFrmPara::edtEntryStartDateKeyUp(TNullableDateEdit *sender, int key) {
    const auto row =
        std::find_if(std::begin(kDateClearings), std::end(kDateClearings),
                     [&](const DateClearing &r) { return this->*r.control == sender; });
    if (key != Qt::Key_Delete || row == std::end(kDateClearings) || CurrentSportID.isEmpty())
        return;
    if (ask(QString::fromUtf8(row->question)) != platform::Dialogs::Yes)
        return;
    sender->SetText(QString());
    if (!sendSportField({HintOf(sender), QString()}, QString())) {
        tellLastError();
        reloadSportField(sender);
    }
}

void TFrmPara::edtSportTokenDblClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (sendSportField({QStringLiteral("SportToken"), QString()}, QString()))
        reloadCurrentSport(); // the token the server holds now
    else
        tellLastError();
}
