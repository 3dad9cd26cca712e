#pragma once
// The athlete form's lookup lists as data: the fixed game classes, the code lists the server
// keeps (in their order, with road and keys), and the path parameters of the page's unit,
// sport and training-plan lists.

#include <QString>
#include <QStringList>

#include <optional>

namespace athleteform {

// UTF-8 literals as a list of texts.
QStringList utf8(std::initializer_list<const char *> texts);

enum class GameClassBox { Result, Training, LineUp };
QStringList gameClasses(GameClassBox box, int orgFuncType);

enum class Road { Organisation, Platform };

// One code list of the once-per-form step.
struct CodeList {
    const char *function;
    Road road;
    bool orgParameter; // the organisation id is its one path parameter
};
extern const CodeList kCodeLists[8];

// "APP_Get_Delegation_Enroll" of a page: organisation, "0", staff id, then "1" on page 8 or the
// athlete type when above 0.
QString delegationParams(const QString &orgId, const QString &staffId, int pageCode,
                         int athleteType);
// "APP_Get_SportsList_Enroll" of a page; none for an athlete user outside the culture pages.
std::optional<QString> sportParams(const QString &orgId, const QString &staffId, int pageCode,
                                   int pageUserKind, int athleteType);
// The sports of a school: organisation, "0", staff, athlete type (also 0 or below), school.
QString schoolSportParams(const QString &orgId, const QString &staffId, int athleteType,
                          const QString &schoolId);
// The annual game plans of a school: O1/X1|S1/2//2022.
QString trainingPlanParams(const QString &orgId, const QString &schoolId, const QString &staffId,
                           int year);
// An entry game's sports and units: organisation, game, staff, then the athlete type when above
// 0; units on page 8 end with "1" instead.
QString entryGameSportParams(const QString &orgId, int gameId, const QString &staffId,
                             int athleteType);
QString entryGameUnitParams(const QString &orgId, int gameId, const QString &staffId, int pageCode,
                            int athleteType);

// School parameter lists: type and the boxes they fill, in order.
struct SchoolParaList {
    int type;
    const char *box;
    const char *alsoBox; // null when none
};
extern const SchoolParaList kSchoolParaLists[5];

inline constexpr int kCourseBoxes = 20;

} // namespace athleteform
