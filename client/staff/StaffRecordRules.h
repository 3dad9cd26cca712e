#pragma once
// Loading one staff record: the request, the rights flags of the answer, the function buttons
// they place on the button row, the rights panels of the user-account pages, the unit and sport
// boxes by record kind and the status lines. Pure rules over values.

#include "StaffSession.h"
#include "shared/JsonValue.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace staffpage {

JsonValue staffRecordRequest(const Session &session, const QString &staffId, int functionCode);

// A rights flag is granted when it is a number above 0.
bool flagGranted(const QString &flag);

struct RightsFlags {
    bool modify = false, take = false, declare = false, declareUndo = false, approve = false,
         approveUndo = false;
};
// The answer fields of the six flags, in the order above.
inline constexpr const char *RightsFlagFields[] = {"enablemodify",  "enabletake",
                                                   "enabledeclare", "declareundo",
                                                   "enableapprove", "enableapproveundo"};
RightsFlags rightsFlags(const QStringList &flagTexts); // texts in the order of the fields

struct ButtonContext {
    int functionCode = -1;
    int userFlag = 0, userPower = 0; // the logged-in user's
    int recordKind = 23;
    bool hasSchool = false; // the record names a school
    RightsFlags flags;
};

// The button row: each placed button at x = 10 + 90 n (the school unlink ten further right).
struct PlacedButton {
    QString name;
    int x = 0;
    bool operator==(const PlacedButton &) const = default;
};
struct ButtonPlan {
    QList<PlacedButton> placed;
    bool modifiable = false; // the record tabs may change the record
    bool photoTake = false;  // the photo button under the picture
};
ButtonPlan functionButtons(const ButtonContext &context);

// Sport and game rights panels of a record on the user-account pages.
struct AccountRights {
    bool sports = false, games = false;
    bool operator==(const AccountRights &) const = default;
};
AccountRights accountRecordRights(int recordKind, int recordPower, int orgFuncType);

// The record's unit and sport boxes by its kind; `known` false leaves both as they were.
struct RecordBoxes {
    bool known = false;
    bool setUnit = false, unitVisible = true;
    bool setSport = false, sportVisible = true;
};
RecordBoxes recordBoxes(int recordKind, int userPower, bool unitEmpty);

// The item of the coach-type box for the answer's "coachtypeint"; -1 picks nothing.
int coachTypeIndex(const QString &value);

// The record's status line by page, and the saved-user line with the photo state.
QString recordStatusLine(int functionCode, const QString &enrollStatus,
                         const QString &approveStatus, const QString &status);
QString savedUserLine(int functionCode, const QString &userIdPass, const QString &photoStatus);

} // namespace staffpage
