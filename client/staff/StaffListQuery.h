#pragma once
// The staff list query: the power codes of the power filter, the guards before a query, the
// "stafflist" request with its list condition ("addon") and the list item of an answer row.
// Pure: the form reads its query bar into a ListQuery and sends what comes out.

#include "StaffSession.h"
#include "shared/JsonRowFields.h"
#include "shared/JsonValue.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

namespace staffpage {

// The power filter's items, in order; the first lists every power.
QStringList powerFilterItems();
// The code of a power text; -1 for "所有权限" and every text without a code.
int userPowerCode(const QString &text);

struct ListQuery {
    Session session;
    int functionCode = -1, staffType = 0, gameId = 0;
    int pageUserKind = 0;            // the logged-in user's kind as handed over at entry
    int userFlag = 0, userPower = 0; // the session's
    QString presetCondition, extraCondition;
    bool ownRecordOnly = false;
    QString ownStaffId;
    QString pickedUserKind; // the code of the picked user kind while that filter shows
    bool approveVisible = false, onlyToDo = false, onlyFail = false, onlyOK = false;
    int powerCode = -1; // the picked power on the user-account pages, -1 none
    bool unitVisible = false, unitPicked = false;
    QString unit;
    bool sportVisible = false, sportPicked = false;
    QString sport;
    QString name; // the name or identity number searched for
    QString schoolId;
};

enum class ListGuard { Run, Skip, UnclearKind, ChooseUnitOrSport };
ListGuard listGuard(const ListQuery &query);
// The message of a guard that stops the query; "" for Run and Skip.
QString guardMessage(ListGuard guard);

JsonValue staffListRequest(const ListQuery &query);

struct ListItem {
    QString text, detail;
    QList<QPair<QString, QString>> data;
};
// The answer fields a list item is made of, in the order of staffListFields().
enum StaffField {
    SName,
    SEnrollStatus,
    SStatus,
    SKind,          // "stafftype"
    SKindAsWritten, // "Stafftype"
    SUnit,
    SSport,
    SBirthday,
    SSchoolName,
    SStaffId,
    SIdCard,
    StaffFieldCount
};
// A reader of those fields for one fill of the list.
JsonRowFields staffListFields();
// The list item of a row from its field texts, in StaffField order.
ListItem staffListItem(const QStringList &fields, int functionCode);
// The list item of answer row `row`.
ListItem staffListItem(const JsonValue *rows, int row, int functionCode);
// A row's text from a person's fields (read by `text`): the name and the status of the page.
QString staffRowText(const std::function<QString(const char *)> &text, int functionCode);
// The item of a person just saved as new.
ListItem newStaffListItem(const QString &staffId, const QString &name, const QString &unit,
                          const QString &sport, int staffType);
// The kind label that user-account pages append to a row's text; "" for kinds without one.
QString kindLabel(int kind);

} // namespace staffpage
