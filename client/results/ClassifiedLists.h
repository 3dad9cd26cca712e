#pragma once
// The classified lists of registered athletes: one table row per menu item of the statistics
// page's list menu, and the rule that turns an item and the page's conditions into a list
// request (kind, title, condition) or the message that stops it.

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace total {

// Which test of the unit and sport boxes an item makes first.
enum class UnitCheck {
    None,
    Always,
    Group0, // only when the item's group index is 0
};

// Computed terms an item adds after its fixed ones.
enum ComputedTerm : unsigned {
    NoComputed = 0,
    MissingData = 1,       // the identity card, fingerprint or a required photo kind is missing
    IdCardExpiry = 2,      // the card's validity ends by the year after the registration year
    CollectorScope = 4,    // managers of power 6, 4 and 3 see their own collections only
    Today = 8,             // collected on the local date
    NationalCategory = 16, // a national registration category is recorded
    NationalValidity = 32, // the national agreement runs at least to the registration year
};

struct ClassifiedItem {
    const char *name;    // the menu item's object name
    const char *caption; // the menu text
    const char *submenu; // the submenu's object name
    int groupIndex;
    UnitCheck check;
    bool pastYears;    // false: refused while a year is selected
    const char *set;   // the base term set ("D0", "Q", ...), or "" for none
    const char *terms; // fixed further terms, each introduced by " and "
    unsigned computed; // ComputedTerm flags
    const char *title;
    bool titleUnitSport; // the title ends in "_" unit and "_" sport when given
    int kind;            // the register-list layout
};

// The 33 items in menu order.
const std::vector<ClassifiedItem> &ClassifiedItems();
const ClassifiedItem *FindClassifiedItem(const QString &name);

// The submenus and their captions, in menu order.
struct ListSubmenu {
    const char *name, *caption;
};
const std::vector<ListSubmenu> &ListSubmenus();

// What a handler reads of the page and the session.
struct ListInputs {
    QString unitText, sportText; // as typed
    bool yearSelected = false;
    QString enrollYear; // the session's registration year
    int userFlag = 0, userPower = 0;
    QString userId;
    QDate today;
    QStringList photoFlagFields; // usable flag field names of the required photo kinds
};

struct ListRequest {
    QString message; // not empty: shown, and no list
    int kind = 0;
    QString title;
    QString condition;
};
ListRequest ClassifiedRequest(const ClassifiedItem &item, const ListInputs &in);

// The required photo kinds of athlete type 11 (fields "OrgID;athletetype;photoid;FlagFieldName").
QString PhotoTitlesSql(const QString &orgId);
inline constexpr char PhotoTitlesFields[] = "OrgID;athletetype;photoid;FlagFieldName";
// Flag field names that become column names: letters, digits and "_" only.
bool IsUsableFlagField(const QString &name);

} // namespace total
