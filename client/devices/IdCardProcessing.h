#pragma once
// What a read identity card leads to, by the card frame's work mode: registering a new athlete
// from it, storing it with a registered record and declaring the registration, or looking it
// up. Pure logic over the rows of the server's card-status answer; the server calls, the
// host's callbacks and the message boxes go through CardActions.

#include <QList>
#include <QString>

namespace idcard {

// Work modes of the card frame.
enum WorkMode { LookUp = 0, StoreCard = 2, RegisterNew = 3, StoreAndDeclare = 4, Verify = 5 };

// One record the server matched to the card's identity number.
struct StatusRow {
    QString athleteId;
    int cardStatus = 0;  // "idcardstatus": 1 card stored with the record, 2 record without card
    int status = 0;      // "status": 0 free to declare, 1 frozen, other declared
    int approveBack = 0; // "approveback": 32 store the card again, 8 a found record may be linked
    QString validity;    // the validity the server holds
    QString issuingOffice;
    QString unit, sport, schoolId, schoolName;
};

// A status number of the answer; empty or not a number reads as 0.
int statusNumber(const QString &text);

// The year the card expires: the four characters after the first "-" of its validity, or its
// first four characters when it has none.
QString expiryText(const QString &cardValidity);

// The card data on the server is out of date: its validity ends before the card's, or (with no
// validity on the server) its issuing office differs.
bool cardUpdateNeeded(const StatusRow &first, const QString &cardValidity,
                      const QString &cardIssuingOffice);

struct CardContext {
    int workMode = LookUp;
    QString cardName, cardValidity, cardIssuingOffice;
    // The registration target of the frame.
    int athleteType = 0;
    QString unit, sport, schoolId;
    // The logged-in user.
    int userFlag = 0;
    QString userUnit, userSchoolId;
};

class CardActions {
public:
    virtual ~CardActions() = default;
    // Server operations: 0 done, otherwise the request's code (they show their own error).
    virtual int registerFromCard(QString &newAthleteId) = 0;
    virtual int storeCard(const QString &athleteId) = 0;
    virtual int declare(const QString &athleteId) = 0;
    virtual QString lastErrorText() = 0;
    // The host's callbacks.
    virtual void recordAdded(const QString &athleteId, const QString &name, const QString &unit,
                             const QString &sport) = 0;
    virtual void cardLinked(const QString &athleteId) = 0;
    virtual void declared(const QString &athleteId) = 0;
    virtual void cardFound(const QString &athleteId) = 0;
    virtual void showMessage(const QString &text) = 0;
};

// Handles the answer's rows; only mode 4 looks past the first row, and its messages for all
// rows go into one box.
void processCardStatus(const CardContext &context, const QList<StatusRow> &rows,
                       CardActions &actions);

} // namespace idcard
