#pragma once
// The athlete list query as values: the guards, the mode (filter, group, coach), the request
// keys in their order with the "addon" condition, and the item text of an answer row. The form
// reads its query bar into ListQueryBar and sends what listQuery() returns.

#include "AthleteLogin.h"
#include "AthletePageState.h"

#include "shared/JsonRowFields.h"
#include "shared/JsonValue.h"

#include <QString>

#include <functional>

namespace athleteform {

// A picking box of the query bar: shown or not, its selected index and the text or id it gives.
struct QueryPick {
    bool visible = false;
    int index = -1;
    QString value;
    bool picked() const { return index >= 0; }
};

struct QueryCheck {
    bool visible = false;
    bool checked = false;
    bool on() const { return visible && checked; }
};

struct ListQueryBar {
    bool gamePanel = false;
    int entryGameIndex = -1;
    bool approvePanel = false;
    QueryCheck onlyToDo, onlyFail, onlyOK, onlyAllInfo;
    bool enrollTypePanel = false;
    bool onlyNew = false, onlyConfirm = false;
    bool unitDeclarePanel = false;
    QueryPick unitDeclare;
    bool requestTypePanel = false;
    int requestTypeIndex = -1;
    bool leaveSchool = false;
    QueryPick fromCounty, athleteFlag, classBox, coach;
    bool unitVisible = false, sportVisible = false;
    QString unitText, sportText, nameText;
    bool allCoachedAthletes = false; // chkNotInDuty
};

// The form's state the query reads besides the page state.
struct ListQueryContext {
    QString coachFilter; // staff id, "XX" for a group, empty for no tree choice
    QString querySport;
};

enum class ListQueryMode { Filter, Group, Coach };

struct ListQuery {
    bool stop = false;
    QString message; // the guard's text
    bool showMessage = false;
    ListQueryMode mode = ListQueryMode::Filter;
    JsonValue body = JsonValue::object();
    bool showProgress = true;
    QString baseListFilter; // the page's base condition after the query (filled when empty)
};

ListQuery listQuery(const TAthletePageState &page, const ListQueryContext &context,
                    const ListQueryBar &bar, const Login &login);

// The answer fields a list row is made of, in the order of listRowFields().
enum ListField {
    FName,
    FStatus,
    FIdCard,
    FNationality,
    FStatusInt,
    FEnrollType,
    FAthleteType,
    FSport,
    FGender,
    FBirthYear,
    FCoach,
    FSchoolTime,
    FTraining,
    FEnrollState,
    FUnit,
    FClassName,
    FAthleteId,
    FRequestId,
    ListFieldCount
};
// A reader of those fields for one fill of the list.
JsonRowFields listRowFields();

// The text and detail line of one answer row in the list.
struct ListItemText {
    QString text, detail;
};
using StatusTextFn = std::function<QString(int athleteType, int enrollType, int status)>;
// From the row's field texts, in ListField order.
ListItemText listItemText(const QStringList &fields, const TAthletePageState &page,
                          const Login &login, const StatusTextFn &statusText);
ListItemText listItemText(const JsonValue &row, const TAthletePageState &page, const Login &login,
                          const StatusTextFn &statusText);

// The data keys of a list row and the answer fields they copy.
struct RowDataKey {
    const char *key;
    ListField field;
};
extern const RowDataKey kListRowData[12];
// The data keys in table order, one list that every row of a fill shares.
const QStringList &listRowDataKeys();
// The row's data values in that order, from its field texts.
QStringList listRowDataValues(const QStringList &fields);

} // namespace athleteform
