#pragma once
// The staff registration and data forms: who the person is, the form's title and subtitle, and
// the statements of the person, the photo and the history sections.

#include <QString>

class TRVE_Frame;

namespace StaffForm {

// What the form needs to know of the person to choose its variant.
struct Person {
    int staffType = 0; // 23 coach, 27 judge, 26 game staff, 31 to 33 school staff
    bool foreign = false;
    bool registered = false; // registration status 2 or more, in enrolment mode only
    bool schoolCoach = false;
    QString orgName, schoolName, unit, sport, coachCategory;
    bool judge() const { return staffType == 27; }
};

struct Title {
    QString title, subtitle;
};
// The title and subtitle of the form for the person.
Title title(const Person &person);
// The declaration page's title.
QString declarationTitle(const Person &person);

// The coach category of a category code; empty outside the known codes.
QString coachCategory(int code);

// "8" as "8年"; a text holding "年" stays as it is.
QString teachingYears(const QString &text);

// How a library builds the form: the report library takes the staff id before a "_" of its
// staff text, the print library the whole text.
struct Flavour {
    bool staffIdBeforeSuffix = true;

    static Flavour Docsmith() { return {}; }
    static Flavour Paperline() { return {false}; }
};
// Builds the form in the frame's document (of either library's window); `enrolment` gives a
// registered coach or judge the registration form with its declaration page.
void build(TRVE_Frame &frame, const QString &orgId, const QString &staffText, bool withPhoto,
           bool enrolment, const Flavour &flavour);

QString personFields();
QString personSql(const QString &orgId, const QString &staffId);
QString photoSql(const QString &orgId, const QString &staffId);
QString experienceSql(const QString &orgId, const QString &staffId, bool judge);
QString researchSql(const QString &orgId, const QString &staffId);
QString trainingSql(const QString &orgId, const QString &staffId);

} // namespace StaffForm
