// The identity-card frame: asking the server about a read card and acting on its answer.

#include "Idcardfmx.h"

#include "Datamodule.h"
#include "platform/Dialogs.h"

// The card processing's server operations and the host's callbacks, over the data module and
// the frame; the server operations work on a copy of the card.
class FrameCardActions final : public idcard::CardActions {
public:
    // Clearing StatusText touches only m_card, so a text the frame holds in its own Card stays as
    // it was.
    FrameCardActions(TIDCard_Frame &frame, TDM &dm) : m_frame(frame), m_dm(dm), m_card(frame.Card) {
        m_card.StatusText.clear();
    }

    int registerFromCard(QString &newAthleteId) override {
        return m_dm.RegisterAthleteFromCard(m_card, m_frame.AthleteType, m_frame.Unit,
                                            m_frame.Sport, newAthleteId);
    }
    int storeCard(const QString &athleteId) override {
        return m_dm.SaveIDCardInfo(m_card, m_frame.AthleteType, athleteId, 0);
    }
    int declare(const QString &athleteId) override {
        return m_dm.DeclareNewRegistration(athleteId);
    }
    QString lastErrorText() override { return m_dm.GetLastErrorText(); }
    void recordAdded(const QString &athleteId, const QString &name, const QString &unit,
                     const QString &sport) override {
        // Calling an empty std::function throws std::bad_function_call, so a host that installed
        // no callback is passed over here.
        if (m_frame.m_recordAdded)
            m_frame.m_recordAdded(athleteId, name, unit, sport);
    }
    void cardLinked(const QString &athleteId) override { call(m_frame.m_cardLinked, athleteId); }
    void declared(const QString &athleteId) override { call(m_frame.m_declared, athleteId); }
    void cardFound(const QString &athleteId) override { call(m_frame.m_cardFound, athleteId); }
    void showMessage(const QString &text) override {
        platform::Dialogs::instance().information(text);
    }

private:
    static void call(const TIDCardTextCallback &callback, const QString &athleteId) {
        if (callback)
            callback(athleteId);
    }

    // Both references must outlive this object. ProcessReadCard meets that by keeping it as a
    // local for a single processCardStatus call.
    TIDCard_Frame &m_frame;
    TDM &m_dm;
    IDCardDataStru m_card;
};

// Gathers the card's texts, the registration target and the signed-in user's data into one value.
// DM is read without a test, so call this only once DM is known to be set, as ProcessReadCard
// does.
idcard::CardContext TIDCard_Frame::cardContext() const {
    idcard::CardContext context;
    context.workMode = WorkMode;
    context.cardName = Card.Name;
    context.cardValidity = Card.Validity;
    context.cardIssuingOffice = Card.IssuingOffice;
    context.athleteType = AthleteType;
    context.unit = Unit;
    context.sport = Sport;
    context.schoolId = SchoolID;
    context.userFlag = DM->UserFlag;
    context.userUnit = DM->Unit;
    context.userSchoolId = DM->SchoolID;
    return context;
}

void TIDCard_Frame::ProcessReadCard(const QString &idNumber, const QString &) {
    // The step must move on even without a data module. Left at CardShown, each timer tick would
    // come back here with the same card.
    if (!DM) {
        Work.WorkStep = CardHandled;
        return;
    }
    // The request identifies the card by idNumber alone; the name argument is not used.
    // AthleteType and WorkMode are sent as decimal text.
    JsonValue body = JsonValue::object();
    body.add("orgid", DM->OrgID)
        .add("userid", DM->UserID)
        .add("mstaffid", DM->StaffID)
        .add("idcardno", idNumber)
        .add("unit", Unit)
        .add("sport", Sport)
        .add("athletetype", QString::number(AthleteType))
        .add("schoolid", SchoolID)
        .add("workmode", QString::number(WorkMode))
        .add("functionpass", DM->FunctionPass)
        .add("functitle", "idcardstatus");
    const JsonValue *answer =
        DM->CallInterface(QStringLiteral("Interface_Athlete_Info_Function"), {}, &body);
    // Set before the rows are acted on. A host callback that stops reading puts the step at
    // Stopped, and an assignment after processCardStatus would overwrite that.
    Work.WorkStep = CardHandled;
    if (!answer) {
        // The reader's line shows why the card was not handled.
        Card.StatusText = DM->GetLastErrorText();
        lbError->setText(Card.StatusText);
        return;
    }
    // The answer's rows are read before any further request replaces them.
    QList<idcard::StatusRow> rows;
    // An answer with no rows skips the loop, and processCardStatus then receives an empty list.
    for (int row = 0, count = DM->GetResultCount(answer); row < count; ++row) {
        const auto text = [&](const char *field) {
            return DM->GetResultText(answer, row, QString::fromLatin1(field));
        };
        // The values fill StatusRow by position, so their order must follow its members. The two
        // status fields and approveback go through statusNumber; the others stay text.
        rows.append({text("athleteid"), idcard::statusNumber(text("idcardstatus")),
                     idcard::statusNumber(text("status")),
                     idcard::statusNumber(text("approveback")), text("validity"), text("idcardorg"),
                     text("unit"), text("sport"), text("schoolid"), text("schoolname")});
    }
    FrameCardActions actions(*this, *DM);
    idcard::processCardStatus(cardContext(), rows, actions);
}
