// Saving the record: the checks, the registration of a new athlete and the modification of a
// shown one, built from a snapshot of the fields; linking a self-registering user to his new
// athlete; and the identity-number check that runs when a new record's number is left.
#include "Uform_athlete.h"

#include "AthleteDateBoxes.h"
#include "AthleteEditRules.h"
#include "AthleteIdCheck.h"
#include "Datamodule.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace athleteform;

namespace {

// Object names of the controls that make up a record. btnSave_AthleteClick looks each one up and
// stores its state under the same name, so a new input reaches the checks and the request bodies
// only when it is listed here. A name the page does not have is skipped and leaves no field in the
// snapshot.
const char *const kRecordControls[] = {
    "cmbUnit_Athlete",
    "cmbSport_Athlete",
    "edtName_Athlete",
    "edtIDCard_Athlete",
    "edtAddress_Athlete",
    "edtSchool_Athlete",
    "edtSchoolReg",
    "edtSchool_Time",
    "edtTrainingTime",
    "edtCoach_Athlete",
    "edtSchoolNum_Athlete",
    "cmbGrade_Athlete",
    "edtPolice_Athlete",
    "edtNativePlace_Athlete",
    "edtHousehold_Athlete",
    "edtParantAddress_Athlete",
    "edtParantName_Athlete",
    "edtParantUnit_Athlete",
    "edtParantTele_Athlete",
    "cmbClassID",
    "cmbAthleteFlag_Athlete",
    "cmbCounty",
    "cmbQuality",
    "cmbBoardFeelType",
    "cmbBoardStandard",
    "cmbDormBuildingNo",
    "edtDormRoomNo",
    "edtBedNo",
    "edtTrainingStart",
    "edtTrainingEnd",
    "edtAddon",
    "edtAthleteRemark",
    "cmbNationality",
    "edtNationEnrollNo",
    "edtNationTime",
    "edtNationTime2",
};

// Takes a copy of what one control holds, so that the checks and bodies work without widgets. For
// a combo box, text is what it shows and selectedText what is picked: typed text with no picked
// item gives selected = -1 and an empty selectedText.
FieldState stateOf(const QWidget *w, const QWidget *panel) {
    FieldState f;
    f.enabled = w->isEnabled();
    // Visibility is asked relative to the panel, so a field counts as shown even while the panel
    // itself is not on screen.
    f.visible = w->isVisibleTo(panel);
    if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        f.text = edit->text();
    } else if (auto *box = qobject_cast<const QComboBox *>(w)) {
        f.text = box->currentText();
        f.selected = box->currentIndex();
        f.selectedText = f.selected >= 0 ? box->itemText(f.selected) : QString();
    }
    return f;
}

// Typed text without a picked item gives an empty string, unlike currentText().
QString selectedText(const QComboBox *box) {
    return box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString();
}

} // namespace

// Checks the snapshot, then either modifies the shown athlete or registers a new one, as
// NewRecordPending says. Local checks come before any call, so a refused record costs no request.
void TFrmAthlete::btnSave_AthleteClick(QObject *) {
    RecordSnapshot record;
    for (const char *name : kRecordControls)
        if (const QWidget *w = PageControl(QString::fromLatin1(name)))
            record.fields.insert(QString::fromLatin1(name), stateOf(w, plAthlete_Info));
    record.pageAthleteType = AthleteType;
    record.gameId = EntryGameID;
    record.systemKind = SystemKind;
    record.athleteId = CurAthleteID;
    record.classIds = ClassIDs;
    // An empty string means the record may be saved; otherwise it is the text to show.
    const QString refusal = saveCheckMessage(record);
    if (!refusal.isEmpty()) {
        platform::Dialogs::instance().information(refusal);
        return;
    }
    if (views::datesRefused(recordDatesToCheck()))
        return;
    const QString params = staffPathParameter(m_dm.StaffID);
    m_dm.RefreshFunctionPass();
    if (!NewRecordPending) {
        const JsonValue body = modificationBody(record, m_dm.OrgID);
        // On failure the fields, buttons and edit flags stay as they are, so the user can correct
        // the entry and save again.
        if (!m_dm.CallAppPost(QStringLiteral("APP_Athlete_Modify"), params, &body)) {
            platform::Dialogs::instance().information(m_dm.GetLastErrorText());
            return;
        }
        m_dm.PersonalReloadPending = true;
        LockAthleteInfo();
        btnSave_Athlete->hide();
        btnDeleteAthlete->hide();
        EditMode = InfoModified = false;
        ShowAthleteInfo(CurAthleteID);
        return;
    }
    // Stops an athlete already taken from being registered a second time. The key is built by
    // RegisteredAthlete here and again in ListRegisteredAthlete, so both sides compare the same
    // unit, sport and name.
    if (!TakenAdds.MayAdd(RegisteredAthlete(selectedText(cmbUnit_Athlete),
                                            selectedText(cmbSport_Athlete),
                                            edtName_Athlete->text().trimmed())))
        return;
    const JsonValue body = registrationBody(record, m_dm.OrgID);
    // A typed value that is in no list becomes an item. This happens before the call, so it stays
    // in the box even when the registration fails.
    if (AthleteType == 12)
        for (QComboBox *box :
             {cmbCounty, cmbQuality, cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo})
            if (box->currentIndex() < 0 && !box->currentText().isEmpty() &&
                box->findText(box->currentText(), Qt::MatchExactly) < 0)
                box->addItem(box->currentText()); // to be picked next time
    const auto answer = m_dm.CallAppPost(QStringLiteral("APP_Athlete_Registration"), params, &body);
    const QString registered = m_dm.NewRecordId(answer, QStringLiteral("athleteid"));
    // No new id means nothing was registered. NewRecordPending stays set, so the next save tries
    // the registration again.
    if (registered.isEmpty()) {
        platform::Dialogs::instance().information(m_dm.GetLastErrorText());
        return;
    }
    m_dm.PersonalReloadPending = true;
    QString message;
    // From here the record exists on the server, and a further save takes the modification branch.
    // CurAthleteID must be set before the switch, since both branches below pass it on.
    NewRecordPending = false;
    CurAthleteID = registered;
    const QString userFlag = m_dm.GetFirstResultTextEx(answer, QStringLiteral("userflag"), message);
    // The listed kinds get the athlete into their list, kind 0 is a user registering himself and
    // is linked to the new record, and any other kind needs nothing more.
    switch (PageUserKind) {
    case 20:
    case 22:
    case 23:
    case 24:
    case 29:
    case 30:
    case 34:
        ListRegisteredAthlete(CurAthleteID, edtName_Athlete->text().trimmed(),
                              selectedText(cmbUnit_Athlete), selectedText(cmbSport_Athlete));
        break;
    case 0: {
        // Joined as organisation/userflag/athlete id, with the flag taken from the registration's
        // answer.
        const QString params = QStringList{m_dm.OrgID, userFlag, CurAthleteID}.join('/');
        // The session works as the record the answer names; without one it keeps its own.
        const QString linked =
            m_dm.NewRecordId(m_dm.CallPlatformApp(QStringLiteral("APP_User_Athlete_Staff"), params),
                             QStringLiteral("id"));
        // The athlete stays registered when only the link fails; the session keeps its old flag
        // and ids.
        if (linked.isEmpty()) {
            platform::Dialogs::instance().information(
                QStringLiteral("登记的运动员资料与用户关联失败，请联系系统管理员！"));
            break;
        }
        bool ok = false;
        const int flag =
            m_dm.GetFirstResultTextEx(nullptr, QStringLiteral("userflag"), message).toInt(&ok);
        // A flag that is not a number becomes 0. Flag and ids are replaced before the two page
        // calls below, which lay the page out for the new identity.
        m_dm.UserFlag = ok ? flag : 0;
        m_dm.StaffID = m_dm.LoginStaffID = linked;
        m_dm.PersonalReloadPending = true;
        ResetPageAfterSave(m_dm.UserFlag, m_dm.StaffID);
        ApplyPageMode(this);
        break;
    }
    default:
        break;
    }
}

// The one place that forms the key for TakenAdds: unit A and sport B give "A/B" beside the name. A
// list is returned because TakenAdds takes lists, though it holds one athlete.
QList<kit::AddedRecord> TFrmAthlete::RegisteredAthlete(const QString &unit, const QString &sport,
                                                       const QString &name) {
    return {{QStringLiteral("运动员"), unit + u'/' + sport, name}};
}

void TFrmAthlete::ListRegisteredAthlete(const QString &athleteId, const QString &name,
                                        const QString &unit, const QString &sport) {
    const QString id = athleteId; // callers pass CurAthleteID, which the opening empties first
    const QList<kit::AddedRecord> athlete = RegisteredAthlete(unit, sport, name);
    // The loader's reading of the new row shows the athlete, or leaves him unread.
    const QString unread = TakenAdds.Reread([&] {
        RefreshAthleteListItem(id, name, unit, sport, AthleteType);
        // After the refresh CurAthleteID equals the saved id only if the athlete was opened again,
        // which is what tells a read row from an unread one.
        return kit::unreadList(m_dm, CurAthleteID == id);
    });
    TakenAdds.Taken(athlete, unread, QStringLiteral("其资料"));
}

// A record shown for change keeps what the server holds, such as a training time of two dates.
QList<QWidget *> TFrmAthlete::recordDatesToCheck() const {
    return views::recordDates(this, athleteDateBoxes(), "资料录入", plAthlete_Info,
                              NewRecordPending);
}

// Decides whether a new record's Save may be used, in two stages: the form of the number locally,
// then its status on the server. Leaving the field does nothing for a shown record or an untouched
// number.
void TFrmAthlete::edtIDCard_AthleteExit(QObject *) {
    if (!NewRecordPending || !IDCardTyped)
        return;
    // Cleared before the check, so that leaving the field again without typing does not repeat the
    // question or the message.
    IDCardTyped = false;
    const QString number = edtIDCard_Athlete->text();
    if (number.trimmed().isEmpty())
        return;
    // The unit is part of the context handed to decideIdStatus, so no question is sent while a
    // usable unit box has no pick.
    if (cmbUnit_Athlete->isVisibleTo(plAthlete_Info) && cmbUnit_Athlete->isEnabled() &&
        cmbUnit_Athlete->currentIndex() < 0)
        return;
    auto enableSave = [this] { btnSave_Athlete->setEnabled(true); };
    // Only Query goes on to the server; the other three outcomes end the check here.
    switch (precheckIdNumber(number, AthleteType, edtName_Athlete->text().isEmpty())) {
    case IdPrecheck::Nothing:
        return;
    case IdPrecheck::EnableSave:
        enableSave();
        return;
    case IdPrecheck::Refuse:
        IDCardRefused = true;
        platform::Dialogs::instance().information(QStringLiteral("身份证号码不规范！"));
        return;
    case IdPrecheck::Query:
        break;
    }
    const IdQueryContext query{m_dm.UserID, m_dm.StaffID, m_dm.OrgID, m_dm.SchoolID, AthleteType};
    const auto answer = m_dm.CallAppBare(QStringLiteral("APP_Get_IDCardNo_Status"),
                                         idStatusParameters(number, query));
    if (!answer) {
        enableSave(); // the registration's own checks decide then
        return;
    }
    QString message;
    auto text = [&](const char *key) {
        return m_dm.GetResultTextEx(answer, 0, QString::fromLatin1(key), message);
    };
    auto number0 = [&](const char *key) {
        return m_dm.GetResultIntEx(answer, 0, QString::fromLatin1(key), message);
    };
    // All fields come from row 0 of the answer. decideIdStatus gets them as plain values and
    // touches no widget, so each outcome is acted on in the switch below.
    IdStatusAnswer a;
    a.status = number0("idcardstatus");
    a.athleteId = text("athleteid");
    a.name = text("name");
    a.unit = text("unit");
    a.sport = text("sport");
    a.schoolName = text("schoolname");
    a.schoolId = text("schoolid");
    a.athleteType = number0("athletetype");
    a.enrollType = number0("enrolltype");
    a.schoolStatus = number0("schoolstatus");
    // Filled by position. SchoolID is the page's school and m_dm.SchoolID the session's; both are
    // strings, so exchanging them would compile.
    const IdCheckContext context{AthleteType,        selectedText(cmbUnit_Athlete),
                                 SchoolID,           m_dm.UserFlag,
                                 m_dm.IsSchoolCoach, m_dm.SchoolID};
    const IdDecision decision = decideIdStatus(a, context);
    switch (decision.kind) {
    case IdDecision::Kind::EnableSave:
        enableSave();
        return;
    case IdDecision::Kind::Refuse:
        IDCardRefused = true;
        btnSave_Athlete->setEnabled(false);
        platform::Dialogs::instance().information(decision.message);
        return;
    case IdDecision::Kind::AskThenEnable:
        // Any answer but Yes leaves the button as it was.
        if (m_dm.ConfirmYesNo(decision.message) == platform::Dialogs::Yes)
            enableSave();
        return;
    case IdDecision::Kind::OfferTransfer:
        break;
    }
    // Offers to move the existing athlete to the session's school instead of registering him anew.
    // A completed move refreshes his list row and returns without enabling Save; declining, or a
    // call that gives no answer, falls through to enableSave.
    if (m_dm.ConfirmYesNo(decision.message) == platform::Dialogs::Yes) {
        // The pass travels inside the parameters as staff id|pass, so it is fetched before they
        // are put together.
        m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
        const QStringList params = {m_dm.OrgID, m_dm.StaffID + '|' + m_dm.FunctionPass, a.athleteId,
                                    m_dm.SchoolID};
        if (const auto moved = m_dm.CallApp(QStringLiteral("APP_Set_Athlete_School"), params)) {
            auto field = [&](const char *key) {
                return m_dm.GetResultText(moved, 0, QString::fromLatin1(key));
            };
            RefreshAthleteListItem(field("athleteid"), field("name"), field("unit"), field("sport"),
                                   AthleteType);
            return;
        }
    }
    enableSave();
}
