#pragma once
// The statistics page's rules without widgets: who may use which menus and the side panel, and
// how one register list is composed (year, title, row terms, order, columns and statement).

#include "shared/AthleteRegisterList.h"
#include "shared/JsonValue.h"

#include <QString>

#include <optional>

namespace total {

// The logged-in user's values that the lists read.
struct Session {
    QString enrollYear, orgId, orgName, userId, staffId, functionPass;
    QString unit, unitDeclare, schoolId, schoolName;
    QString nonLocalTitle = QStringLiteral("外地户籍");
    int userFlag = 0, userPower = 0;
    bool sportsFlag = false;
};

// The lookup requests' body: the user keys and the operation.
JsonValue LookupBody(const Session &s, const QString &functitle);

// Which governed classified-list menus a user may open.
struct ListMenuRights {
    bool enroll = false, confirm = false, athlete = false, boneAge = false;
};
ListMenuRights ListRights(int userFlag, int userPower);

// Which report groups show: the system counts (organisation users) and the second-level unit
// lists (declaring and county units).
struct ReportGroups {
    bool systemTotals = false, unitDeclareLists = false;
};
ReportGroups ReportGroupsFor(int userFlag);

// The side panel opens for the organisation's full-power users only.
bool MayOpenFunctionPanel(int userFlag, int userPower);

// The second-level declaring unit box shows for declaring-unit users only.
bool ShowsUnitDeclare(int userFlag);

// The queried registration year: the selected year's text, else the session's; a whole number,
// or nullopt when the text is none (it becomes part of a table name).
std::optional<int> ListYear(const QString &selectedYear, const QString &enrollYear);

// The grid title: year, "年度", organisation, the list's title and the user's own unit or school.
QString ListTitle(int year, const Session &s, const QString &title);

// The row terms: organisation, the user's assigned sports (not for the bone-age list), the
// user's unit or school, then the caller's condition unchanged.
QString ListTerms(int kind, const Session &s, const QString &condition);

struct ListQuery {
    QString queryFields; // the kind's fields, without the row number
    registerlist::Columns grid;
    QString sql;
    QString title;
};
ListQuery BuildListQuery(int kind, int year, const Session &s, const QString &title,
                         const QString &condition);

} // namespace total
