#pragma once
// The athlete-list importer's tables and request bodies, apart so that their rules can be
// tested without a workbook.

#include "ImportFrame.h"

#include "shared/JsonValue.h"

namespace imports::athletes {

// Slots in the order of the column table.
enum Slot {
    Name,
    Unit,
    Gender,
    Birth,
    Sport,
    IdCard,
    EnrollId,
    Birthplace,
    SendingSchool,
    School,
    Coach,
    TrainingTime,
    SchoolTime,
    Grade,
    PoliceStation,
    Household,
    Native,
    Nation,
    SchoolEnrollId,
    TrainingStart,
    TrainingEnd,
    FromCounty,
    Quality,
    ParentName,
    ParentUnit,
    ParentTele,
    FamilyAddress,
    AgreementUnit,
    DoubleUnit,
    AgreementRatio,
    County,
    NonLocal,
    Result,
    Partner,
    Remark,
    Slots
};

struct AthleteColumn {
    Slot slot;
    const char *titles; // TitleTest pattern
    const char *key;    // the request key of the slot's value
};

const QList<AthleteColumn> &columnTable();

// From words of the full path, folder names included.
enum class ListMode { Plain, NewTraining, Leaving };
ListMode listMode(const QString &path);

// "男" for a text holding 男, "" for an empty one, "女" for any other.
QString genderText(const QString &text);

struct Session {
    QString orgId, userId, staffId, functionPass, schoolId;
    int orgFuncType = -1;
    int athleteType = 0;
    ListMode mode = ListMode::Plain;
};

// The request of one row; `values` after the unit and gender rules.
JsonValue registrationBody(const RowValues &values, const Session &session);
JsonValue leavingBody(const RowValues &values, const Session &session);

} // namespace imports::athletes
