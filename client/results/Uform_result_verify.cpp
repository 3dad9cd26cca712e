// The identity-check page: its two openers, the game and sport of the entry check, the card
// reader's events, the search box, the lookup of the athlete ("verifyinfo") with the preferred
// confirmation road, and the photo area.
#include "Uform_result.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "Idcardfmx.h"
#include "platform/Dialogs.h"
#include "shared/JsonValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace results::verify;

namespace {

void tell(const QString &text) {
    platform::Dialogs::instance().information(text);
}

} // namespace

// Opening the page again while it is already in this mode returns early, so the athlete on view
// and the running reader are kept. Otherwise the mode, the sport and the athlete are reset before
// the reader starts.
void TFrmResult::OpenBoneAgeVerification() {
    TabControl1->setCurrentWidget(tabVerify);
    // Has to follow setCurrentWidget, because TabControl1Resize does nothing unless tabVerify is
    // in front.
    TabControl1Resize();
    if (PageKind == 4)
        return;
    // With 0 here LoadVerifyAthlete leaves gameid out of its request, so the lookup is not tied to
    // a game.
    EntryGameID = 0;
    plQueryGame->hide();
    PageKind = 4;
    lbTitleBoneageNo->show();
    chkDisableBoneageNo->show();
    chkDisableBoneageNo->setChecked(false);
    VerifyKind = BoneAgeKind;
    m_dm.RefreshFunctionPass();
    lbFormTitle->setText(m_dm.OrgName + QStringLiteral("-骨龄采集身份验证"));
    ClearVerifyAthlete();
    FingerFailCount = 0;
    // StartVerifyReader hands VerifySport to the reader, so a sport left from the entry check must
    // be gone before the last line of this method.
    VerifySport.clear();
    cmbSport_Athlete->clear();
    cmbSport_Athlete->setEnabled(false);
    rbFirstFinger->setChecked(true);
    SetUpVerifyFrames();
    StaffGroupNo = m_dm.GetStaffGroupNo();
    lbStaffGroupNo->setText(QStringLiteral("第%1组").arg(StaffGroupNo));
    lbStaffGroupNo->show();
    // No sport has to be chosen in this mode, so the reader starts at once; the entry check waits
    // until a sport is picked.
    StartVerifyReader();
}

// Prepares the entry check but leaves the reader stopped. Control then passes from the game
// chooser to ShowEntryVerification and from the sport box to StartVerifyReader.
void TFrmResult::OpenEntryVerification() {
    TabControl1->setCurrentWidget(tabVerify);
    TabControl1Resize();
    if (PageKind == 3)
        return;
    EntryGameID = 0;
    PageKind = 3;
    cmbSport_Athlete->clear();
    cmbSport_Athlete->setEnabled(false);
    lbTitleBoneageNo->hide();
    chkDisableBoneageNo->hide();
    lbStaffGroupNo->hide();
    VerifyKind = EntryKind;
    // The bone-age check's reader has no sport to check against here.
    myIDCardFrame->StopReading(1);
    m_dm.RefreshFunctionPass();
    lbFormTitle->setText(QStringLiteral("运动员参赛身份验证"));
    ClearVerifyAthlete();
    VerifySport.clear();
    plQueryGame->show();
    LoadGameChooser(QStringLiteral("verifygamelist"), QStringLiteral("7"));
    // When a single game is offered it is chosen for the user, and the handler is called directly
    // so that the page goes on as after a choice by hand.
    if (kit::chooseOnlyItem(cmbEntryGame))
        cmbEntryGameClosePopup();
}

void TFrmResult::ShowEntryVerification() {
    lbFormTitle->setText(EntryGameName + QStringLiteral("-运动员参赛身份验证"));
    ClearVerifyAthlete();
    FingerFailCount = 0;
    VerifySport.clear();
    // Another game clears the sport, and with it the reader that checked against it.
    myIDCardFrame->StopReading(1);
    cmbSport_Athlete->setEnabled(true);
    cmbSport_Athlete->clear();
    // A null answer skips the loop and leaves the sport box enabled but empty.
    if (const TDM::Answer answer = m_dm.GetAthleteSportList(-1, EntryGameID))
        for (int i = 0, n = m_dm.GetResultCount(answer); i < n; ++i)
            cmbSport_Athlete->addItem(m_dm.GetResultText(answer, i, QStringLiteral("sportname")));
    // Qt selects the first item added to an empty combo box. Without this line a sport would look
    // chosen while VerifySport is still empty, and each lookup would be refused.
    cmbSport_Athlete->setCurrentIndex(-1);
    rbFirstFinger->setChecked(true);
    SetUpVerifyFrames();
}

// Target, mode and option are set before reading starts, so the first card is handled under the
// current sport. Callers must set VerifySport beforehand.
void TFrmResult::StartVerifyReader() {
    myIDCardFrame->SetRegistrationTarget(-3, QString(), VerifySport, QString());
    myIDCardFrame->SetWorkMode(0);
    myIDCardFrame->SetWorkOption(0);
    myIDCardFrame->StartReading(true);
}

void TFrmResult::cmbSport_AthleteClosePopup() {
    const int i = cmbSport_Athlete->currentIndex();
    // No selection just drops the sport. The athlete is cleared and the reader started when a real
    // item is chosen, even if it is the same sport as before.
    if (i < 0) {
        VerifySport.clear();
        return;
    }
    ClearVerifyAthlete();
    FingerFailCount = 0;
    VerifySport = cmbSport_Athlete->itemText(i);
    StartVerifyReader();
}

// Takes back the choice of sport. The reader stops first, so it does not go on working for a sport
// that has been cleared.
void TFrmResult::cmbSport_AthleteDblClick() {
    myIDCardFrame->StopReading(1);
    cmbSport_Athlete->setCurrentIndex(-1);
    VerifySport.clear();
}

// Resumes with the target and mode set last; VerifyReaderStarted and VerifyReaderStopped keep this
// button disabled while the reader runs.
void TFrmResult::btnIDCardQueryClick() {
    myIDCardFrame->StartReading(true);
}

void TFrmResult::VerifyReaderStarted() {
    btnIDCardQuery->setEnabled(false);
}

void TFrmResult::VerifyReaderStopped() {
    btnIDCardQuery->setEnabled(true);
}

void TFrmResult::VerifyCardRead(const QString &idNumber) {
    // A card laid on the reader during a confirmation is ignored, since a lookup would replace the
    // athlete being confirmed.
    if (!ConfirmInProgress)
        LookupByCardNumber(idNumber);
}

void TFrmResult::VerifyCardAbsent() {
    // Taking the card away must not clear the page during a confirmation: ClearVerifyAthlete would
    // end that confirmation as well.
    if (!ConfirmInProgress)
        ClearVerifyAthlete();
}

void TFrmResult::LookupByCardNumber(const QString &idNumber) {
    LoadVerifyAthlete(idNumber, {}, {}, {}, {}, VerifySport, {});
}

void TFrmResult::edtSearchNoKeyUp() {
    SearchVerifyAthlete();
}

void TFrmResult::SearchVerifyAthlete() {
    const std::optional<SearchKey> key = SearchKeyOf(edtSearchNo->text());
    if (!key) {
        tell(QStringLiteral("请输入有效的卡号/身份证号"));
        return;
    }
    // SearchKeyOf names one field for the typed text, and this passes the value to that field
    // alone. For field "cardno" with value "123", the cardno argument is "123" and the id card,
    // enrolment and name arguments are empty.
    const auto valueOf = [&key](const char *field) {
        return key->field == QLatin1StringView(field) ? key->value : QString();
    };
    LoadVerifyAthlete(valueOf("idcardno"), valueOf("cardno"), valueOf("enrollid"), valueOf("name"),
                      {}, VerifySport, {});
}

// Every lookup, by card or by typed key, comes through here. It empties the page, sends one
// "verifyinfo" request and either shows the athlete or the reason for the failure. Checks that
// refuse do so before the request is built.
void TFrmResult::LoadVerifyAthlete(const QString &idCardNo, const QString &cardNo,
                                   const QString &enrollId, const QString &name,
                                   const QString &unit, const QString &sport,
                                   const QString &schoolId) {
    // Refused before anything is cleared, so the athlete stays on the page while the face window
    // works on that person's photo.
    if (frmFaceMatch->IsFaceMatchActive()) {
        tell(QStringLiteral("请先关闭人脸检测窗口！"));
        return;
    }
    ClearVerifyAthlete();
    FingerFailCount = 0;
    // The entry check is made against a sport and cannot start without one; the bone-age check
    // passes with an empty sport.
    if (VerifyKind == EntryKind && VerifySport.isEmpty()) {
        tell(QStringLiteral("请先选择验证项目！"));
        return;
    }
    // ClearVerifyAthlete does not touch these photos. Left in place, the last athlete's card photo
    // would enable the card face match for the next athlete whose record has no card.
    VerifyRegisteredPhoto.clear();
    VerifyIDCardPhoto.clear();
    FaceReference = -1;
    myIDCardFrame->ResetMissCount();

    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), m_dm.OrgID)
        .add(QStringLiteral("mode"), QString::number(VerifyKind));
    if (EntryGameID > 0)
        body.add(QStringLiteral("gameid"), QString::number(EntryGameID));
    const std::pair<const char *, QString> searches[] = {
        {"idcardno", idCardNo}, {"cardno", cardNo}, {"enrollid", enrollId}, {"name", name}};
    for (const auto &[key, value] : searches)
        if (!value.isEmpty()) {
            // The first filled key wins and the rest are not sent. With enrollid "55" and a name
            // both given, the body carries just enrollid, because it stands before name in the
            // list.
            body.add(QLatin1StringView(key), value);
            break;
        }
    // These filters narrow the search together, so every filled one is added. Empty ones are left
    // out entirely, not sent as empty text.
    for (const auto &[key, value] :
         {std::pair{"schoolid", schoolId}, std::pair{"unit", unit}, std::pair{"sport", sport}})
        if (!value.isEmpty())
            body.add(QLatin1StringView(key), value);
    body.add(QStringLiteral("functitle"), QStringLiteral("verifyinfo"))
        .add(QStringLiteral("userid"), m_dm.UserID)
        .add(QStringLiteral("mstaffid"), m_dm.StaffID)
        .add(QStringLiteral("functionpass"), m_dm.FunctionPass);
    const TDM::Answer answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_Athlete_Info_Function"), {}, &body, false);
    // An answer alone is not enough: the first row must carry an athleteid, since the later steps
    // identify the athlete by it.
    const bool found =
        answer && !m_dm.GetResultText(answer, 0, QStringLiteral("athleteid")).isEmpty();
    if (!found) {
        // A server that answers without a row has found nobody; it gives no text of its own.
        const QString error =
            answer ? QStringLiteral("未找到该运动员的验证信息！") : m_dm.GetLastErrorText();
        // Must come before ShowVerifyError, because clearing also empties and hides lbErrorMsg and
        // would wipe a message already shown.
        ClearVerifyAthlete();
        m_dm.PlaySoundFile(QStringLiteral("no1.wav"));
        ShowVerifyError(error);
        m_dm.PlaySoundFile(QStringLiteral("no1.wav"));
        return;
    }
    ShowVerifyAthlete(answer);
}

// Fills the page from the first row in an order the helpers rely on: the id, the registered photo,
// the card, the status text and finally the fingers, which may start a confirmation.
void TFrmResult::ShowVerifyAthlete(const JsonValue *answer) {
    const auto text = [&](const char *field) {
        return m_dm.GetResultText(answer, 0, QLatin1StringView(field));
    };
    VerifyAthleteID = text("athleteid");
    VerifyAthleteName = text("name");
    const std::pair<QLabel *, const char *> shown[] = {
        {lbAthlete_Name, "name"},           {lbAthlete_Gender, "gender"},
        {lbAthlete_BirthYear, "birthyear"}, {lbAthlete_Local, "nativeplace"},
        {lbAthlete_Sport, "sport"},         {lbAthlete_Unit, "unit"},
        {lbAthlete_EnrollID, "enrollid"},   {lbAthlete_Coach, "coach"},
        {lbAthlete_Remark, "remark"},       {lbAthlete_IDCardNo, "idcard"}};
    for (const auto &[label, field] : shown)
        label->setText(text(field));
    chkAthlete_NonLocal->setChecked(m_dm.GetResultInt(answer, 0, QStringLiteral("isnonlocal")) !=
                                    0);
    chkAthlete_Professional->setChecked(
        m_dm.GetResultInt(answer, 0, QStringLiteral("isprofessional")) != 0);
    // Kept apart from the picture on view, so that imgPhotoDblClick can bring the registered photo
    // back after a fingerprint picture has replaced it.
    VerifyRegisteredPhoto = text("photo");
    m_dm.LoadImageFromBase64(VerifyRegisteredPhoto, imgPhoto);
    ShowVerifyCard(m_dm.GetResultFieldObject(answer, 0, QStringLiteral("idcardinfo")));
    // ShowVerifyCard has just written the first half of this line, so the finger part is appended.
    // With a stored card the result reads "身份证√,指纹：" followed by the finger text.
    lbFinger->setText(lbFinger->text() + QStringLiteral("指纹：") + text("finger"));
    ShowVerifyFingers(answer);
}

// The card the server keeps for the athlete, and the start of the status line.
void TFrmResult::ShowVerifyCard(const JsonValue *card) {
    // The last athlete's card leaves the view either way: a stored card may lack its photo.
    myIDCardFrame->ClearCardView();
    // Without a card object VerifyIDCardPhoto stays empty from the lookup, and ShowVerifyFingers
    // then leaves the card face button off.
    if (!card || !card->isObject()) {
        lbFinger->setText(QStringLiteral("无身份证,"));
        m_dm.PlaySoundFile(QStringLiteral("no1.wav"));
        return;
    }
    const auto field = [card](const char *key) {
        return TDM::GetJsonObjectText(card, QLatin1StringView(key));
    };
    VerifyIDCardPhoto = field("photo");
    myIDCardFrame->ShowCardData(field("name"), field("gender"), field("nation"), field("birthday"),
                                field("address"), field("idcard"), field("org"), field("term"),
                                VerifyIDCardPhoto);
    lbFinger->setText(QStringLiteral("身份证√,"));
}

// needfinger decides the road: when set, the finger match is enabled and the plain confirm button
// hidden; otherwise the confirm button is shown and the finger match is off.
void TFrmResult::ShowVerifyFingers(const JsonValue *answer) {
    cmbFingers->clear();
    const bool needFinger = m_dm.GetResultInt(answer, 0, QStringLiteral("needfinger")) != 0;
    if (needFinger) {
        QStringList fingers;
        const JsonValue *list = m_dm.GetResultFieldArray(answer, 0, QStringLiteral("fingerlist"));
        for (int i = 0; list && list->isArray() && i < list->size(); ++i)
            fingers << TDM::GetJsonArrayText(list, i, QStringLiteral("fingername"));
        // Rows without a fingername arrive as empty text and are removed, so "A", "", "B" shows as
        // "A/B" and a list of nothing but blanks counts as no registered finger.
        fingers.removeAll(QString());
        lbFinger2->setText(fingers.isEmpty() ? QStringLiteral("未登记指纹") : fingers.join(u'/'));
        cmbFingers->addItems(fingers);
        if (fingers.isEmpty())
            m_dm.PlaySoundFile(QStringLiteral("no1.wav"));
        btnVerifyOK->hide();
    } else {
        lbFinger2->setText(QStringLiteral("标记无指纹⊙"));
        btnVerifyOK->show();
    }
    btnMatchFinger->setEnabled(needFinger);
    btnMatchFace->setEnabled(true);
    // Depends on ShowVerifyCard having run, since that is where the card photo is filled in.
    btnMatchFace1->setEnabled(!VerifyIDCardPhoto.isEmpty());
    // Adding items may select the first finger by itself; -1 leaves the choice to the user.
    cmbFingers->setCurrentIndex(-1);
    // Stays last because it calls the button handlers directly, and those should find the page
    // fully set up.
    StartPreferredRoad(needFinger);
}

// The preferred face road starts even when its button is off: without a photo it says so.
void TFrmResult::StartPreferredRoad(bool fingerFirst) {
    // The card photo is asked first, then the registered photo. The finger road is taken when
    // neither is preferred and the athlete needs a finger; otherwise nothing starts by itself.
    if (rbFirstPhotoIDCard->isChecked())
        btnMatchFace1Click();
    else if (rbFirstPhoto->isChecked())
        btnMatchFaceClick();
    else if (fingerFirst)
        btnMatchFingerClick();
}

// Empties the view and the athlete's id and name, and ends a running confirmation. It also clears
// the search box, so a caller must have read the typed text before. Sport, mode and failure count
// are left to the callers.
void TFrmResult::ClearVerifyAthlete() {
    for (QLabel *label :
         {lbAthlete_Name, lbAthlete_Gender, lbAthlete_BirthYear, lbAthlete_Local, lbAthlete_Sport,
          lbAthlete_Unit, lbAthlete_EnrollID, lbAthlete_Coach, lbAthlete_Remark, lbAthlete_IDCardNo,
          lbFinger, lbFinger2, lbBoneageNo, lbErrorMsg})
        label->clear();
    lbErrorMsg->hide();
    edtSearchNo->clear();
    VerifyAthleteID.clear();
    VerifyAthleteName.clear();
    btnVerifyOK->hide();
    chkAthlete_NonLocal->setChecked(false);
    chkAthlete_Professional->setChecked(false);
    imgPhoto->clear();
    for (QPushButton *b : {btnMatchFinger, btnMatchFace, btnMatchFace1})
        b->setEnabled(false);
    // A fingerprint match left waiting gives the reader back with its athlete.
    if (ConfirmInProgress)
        EndConfirmation();
    // repaint draws at once instead of waiting for the event loop, so the emptied panel is visible
    // while LoadVerifyAthlete goes on to wait for its answer.
    plVerify_info->repaint();
}

void TFrmResult::cmbFingersClosePopup() {
    const int i = cmbFingers->currentIndex();
    // Ignores a closed popup without a choice, and a choice made when no athlete is loaded, since
    // the request needs both the finger name and the athlete's id.
    if (i < 0 || VerifyAthleteID.isEmpty())
        return;
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), m_dm.OrgID)
        .add(QStringLiteral("userid"), m_dm.UserID)
        .add(QStringLiteral("mstaffid"), m_dm.StaffID)
        .add(QStringLiteral("functionpass"), m_dm.FunctionPass)
        .add(QStringLiteral("athleteid"), VerifyAthleteID)
        .add(QStringLiteral("fingername"), cmbFingers->itemText(i))
        .add(QStringLiteral("functitle"), QStringLiteral("fingerpic"));
    const TDM::Answer answer =
        m_dm.CallInterfaceEx(QStringLiteral("Interface_Athlete_Info_Function"), {}, &body, false);
    if (!answer) {
        tell(m_dm.GetLastErrorText());
        return;
    }
    // Another athlete's fingerprint would pass for this one's at the check.
    if (const QString why = kit::listFailure(m_dm, m_dm.GetResultRows(),
                                             {{QStringLiteral("athleteid"), VerifyAthleteID}});
        !why.isEmpty())
        return tell(why);
    const QString picture = m_dm.GetResultText(answer, 0, QStringLiteral("photo"));
    // Just the picture on view is replaced; VerifyRegisteredPhoto keeps the registered photo. An
    // answer without a picture leaves the current one standing.
    if (!picture.isEmpty())
        m_dm.LoadImageFromBase64(picture, imgPhoto);
}

// Returns from a fingerprint picture to the registered photo. The box is emptied first, so an
// athlete without a photo is not left with the fingerprint on view.
void TFrmResult::imgPhotoDblClick() {
    cmbFingers->setCurrentIndex(-1);
    imgPhoto->clear();
    m_dm.LoadImageFromBase64(VerifyRegisteredPhoto, imgPhoto);
}

void TFrmResult::plVerify_PhotoDblClick() {
    imgPhotoDblClick();
}

// The face frame is opened without preview standby, so these change nothing today; they keep
// the camera's preview with the preferred road should standby be switched on.
void TFrmResult::rbFirstFingerChange() {
    if (frmFaceMatch->IsPreviewing())
        frmFaceMatch->StopPreview();
}

void TFrmResult::rbFirstPhotoIDCardChange() {
    if (!frmFaceMatch->IsPreviewing())
        frmFaceMatch->StartPreview();
}

void TFrmResult::rbFirstPhotoChange() {
    rbFirstPhotoIDCardChange();
}
