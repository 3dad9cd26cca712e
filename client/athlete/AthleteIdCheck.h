#pragma once
// The identity-number check of a new record, as decisions over values: what leaving the field
// does before any request, the ten path parameters of the status query, and what its answer
// means for the save button.

#include <QString>

namespace athleteform {

// What leaving the identity field does before asking the server.
enum class IdPrecheck {
    Nothing,    // stop; the save keeps its state
    EnableSave, // enable the save
    Refuse,     // show "身份证号码不规范！"; the save keeps its state
    Query,      // ask the server for the number's status
};

// `text` is the field's text as typed: its untrimmed length decides.
IdPrecheck precheckIdNumber(const QString &text, int pageAthleteType, bool nameEmpty);

struct IdQueryContext {
    QString userId, staffId, orgId, schoolId;
    int pageAthleteType = 0;
};
// "APP_Get_IDCardNo_Status": the ten "/"-joined parameters of the bare road.
QString idStatusParameters(const QString &idNumber, const IdQueryContext &context);

// The first row of the status answer.
struct IdStatusAnswer {
    int status = 0;
    QString athleteId, name, unit, sport, schoolName, schoolId;
    int athleteType = 0, enrollType = 0, schoolStatus = 0;
};

struct IdCheckContext {
    int pageAthleteType = 0;
    QString formUnit;     // the selected item of cmbUnit_Athlete
    QString pageSchoolId; // the school of the page
    int userFlag = 0;
    bool isSchoolCoach = false;
    QString loginSchoolId;
};

struct IdDecision {
    enum class Kind {
        EnableSave,    // no obstacle
        Refuse,        // show the message; the save stays disabled
        AskThenEnable, // ask; Yes enables the save
        OfferTransfer, // ask; Yes takes the athlete over, then the save is enabled either way
    };
    Kind kind = Kind::EnableSave;
    QString message;
};

IdDecision decideIdStatus(const IdStatusAnswer &answer, const IdCheckContext &context);

} // namespace athleteform
