#pragma once
// Saving a staff, coach or judge record: the checks before sending and the request, whose
// keys follow the panels the page shows. Pure: the form reads its record panel into a
// SaveForm.

#include "StaffSession.h"
#include "shared/JsonValue.h"

namespace staffpage {

// A text box as the save reads it: its text and whether it shows (and takes input).
struct Box {
    QString text;
    bool visible = true;
};

// A choice box: the picked item (-1 none), its text and the number of items.
struct Choice {
    int index = -1;
    QString text;
    int count = 0;
    bool visible = true;
};

struct SaveForm {
    bool adding = false;
    int functionCode = -1, staffType = 0;
    QString curStaffId;
    int curUserPower = 0;

    QString unit, sport, name, idCard, address, department, duty, mobile, postCode;
    Choice power;
    int coachTypeIndex = -1;
    bool foreignEditable = false; // the foreign box shows and is enabled
    bool foreign = false;
    Box gender, birthday; // visible = enabled here
    QString unitTime, dutyTime, dutyType, dutyLevel;
    Box coachClass; // visible: its row shows; the text goes as shown
    QString periodStart, periodEnd;

    bool coachPanel = false, judgePanel = false;
    QString judgeCardNo, judgeCardDate, judgeOrg, height, weight, shirtSize, pantsSize, shoeSize;
    Box nation2;
    QString politics, nation, native, graduateSchool, major, education, degree;
    Box graduateTime, teacherAge;
    Box professional, professionalTime;
    bool professionalPicked = false; // the typed title is one of the list's items
    Box email, email2, remark, remark2;
};

// The message of the first check that fails; "" when the record may be sent.
QString saveCheck(const SaveForm &form);

struct SaveRequest {
    QString function;
    JsonValue body;
};
SaveRequest staffSaveRequest(const SaveForm &form, const Session &session);

} // namespace staffpage
