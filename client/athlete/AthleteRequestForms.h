#pragma once
// Filing the requests of a shown athlete: the sixteen business-request openers and the seven
// sports-school openers as tables (captions, hints, input filters, lengths, what each field
// shows), the one value text each business request carries, and the request bodies.

#include "shared/JsonValue.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace athleteform {

// What a field of the business-request panel shows when its opener runs.
enum class RequestSource {
    Hidden,
    Typed, // empty and editable
    Sport, // the athlete's values, read-only
    Unit,
    TrainingPlace,
    IDCard,
    CardNo,
    SchoolGrade,
    OldUnit,
    CoachEnroll,
    ScoreUnit,
    NonLocalOld, // "是省外户籍" / "非省外户籍"
    NonLocalNew, // "取消省外户籍" / "设置省外户籍"
};

enum class InputFilter { Any, Digits, DigitsAndHyphen };
// A field that takes a date or a month is held to it (DateBoxes.h).
enum class RequestDate { None, Day, Month };

struct RequestField {
    const char *caption = nullptr;
    RequestSource source = RequestSource::Hidden;
    const char *hint = nullptr;
    InputFilter filter = InputFilter::Any;
    int maxLength = 0; // 0: any length
    RequestDate date = RequestDate::None;
};

enum class RequestFocus { Old, New, Year, None };

struct BusinessOpener {
    int type;
    const char *menuCaption;
    const char *handler; // the menu item's object name ("mChangeEnrollSport", ...)
    const char *title;
    RequestField first, second, third;
    RequestFocus focus;
    bool datePeriod = false; // the second field starts a period, the third ends it
};

// The sixteen openers in type order (0 to 15).
const BusinessOpener *businessOpeners(int *count);
const BusinessOpener *businessOpener(int type);

// The athlete's values an opener shows.
struct RequestAthlete {
    QString sport, unit, trainingPlace, idCard, cardNo, schoolGrade, oldUnit, coachEnroll,
        scoreUnit;
    int nonLocalKind = 0;
};
QString sourceText(RequestSource source, const RequestAthlete &athlete);

// The fields of the panel as the user left them.
struct RequestInputs {
    QString oldText, newText, yearText;
    bool yearVisible = false;
    std::optional<QString> scoreType; // the selected score type of type 7
    int nonLocalKind = 0;
};

struct RequestValue {
    QString value;
    QString refusal; // not empty: show it and send nothing
};
// "requestvalue" of a business request of `type`.
RequestValue requestValue(int type, const RequestInputs &inputs);

struct RequestSession {
    QString orgId, functionPass;
};
// "APP_Athlete_Request_Func": functype "1" files, "9" withdraws (type and value then empty).
JsonValue AthleteRequestBody(const RequestSession &session, const QString &athleteId,
                             const QString &functype, const QString &requestType,
                             const QString &requestValue);
// "APP_ Athlete_Request_Approve" (the blank belongs to the name) and the registration approval.
JsonValue AthleteApproveBody(const RequestSession &session, const QString &athleteId,
                             const QString &functype, const QString &remark);
JsonValue AthleteDeclareBody(const RequestSession &session, const QString &athleteId,
                             const QString &functype);

// ---- Sports-school requests.

enum class SchoolTypeList { Hidden, Training, Feed };

struct SchoolOpener {
    int type;
    const char *menuCaption;
    const char *handler;
    const char *title;
    const char *startCaption; // null: hidden
    const char *endCaption;   // null: hidden; with a start, the end of its period
    SchoolTypeList typeList;
    const char *typeCaption;
    const char *remarkCaption;
};

const SchoolOpener *schoolOpeners(int *count);
const SchoolOpener *schoolOpener(int type);

struct SchoolRequestInputs {
    int type = 0;
    int vacationId = 0;
    bool typeListVisible = false;
    int typeIndex = -1;
    QStringList trainTypeIds, feedTypeIds;
    bool remarkVisible = false, teamVisible = false, startVisible = false, endVisible = false;
    QString remark, team, start, end;
};
// "requestflag", decided in the order: holiday, no type list, nothing chosen, transfer, training.
QString schoolRequestFlag(const SchoolRequestInputs &inputs);
JsonValue SchoolRequestBody(const RequestSession &session, const QString &athleteId,
                            const SchoolRequestInputs &inputs);
JsonValue SchoolApproveBody(const RequestSession &session, const QString &athleteId,
                            const QString &functype, int requestId);

} // namespace athleteform
