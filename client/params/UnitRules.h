#pragma once
// The unit pages as rules: the queries of the unit list (by user kind and search text), of the
// gun units and of the registration sports; what a unit row shows; which switches and panels a
// unit's detail shows; the second-level declaring units and the lines of a batch. Pure rules, no
// widgets and no requests.

#include <QString>
#include <QStringList>

#include <functional>

namespace UnitRules {

// A field of one answer row, "" when missing.
using Field = std::function<QString(const QString &name)>;

inline constexpr char UnitListFields[] =
    "OrgID;fUnitID;fUnitName;fUnitShortName;Type;AdminUnit;AdminMobile;EnableSubunitDeclare;"
    "EnableSubunit;fUnitFullName";
// The units the user sees: registration (0), participating (4) and pending (9) units; a
// declaring unit sees its own and those it governs, a participating unit only its own. The
// search text matches literally.
QString UnitListSql(const QString &orgId, int userKind, const QString &unit, const QString &search);

// "【注册单位】", "【参赛单位】", "【参赛单位，待审核】", "" for other types.
QString TypeMark(int type);
QString UnitItemText(const Field &row);
QString UnitItemDetail(const Field &row);
// The item data keys and the row fields they take, in the order they are stored.
struct DataKey {
    const char *key, *field;
};
const QList<DataKey> &UnitItemData();

// What the detail of a unit shows: the two second-level switches and the panels.
struct UnitView {
    bool subunitChecked = false, unitDeclareChecked = false;
    bool adminUnitPanel = false, subunitSwitch = false, declarePanel = false;
    bool operator==(const UnitView &) const = default;
};
struct Session {
    int userKind = 0, power = 0, orgType = 0, orgFuncType = 0;
};
// From the item data "unittype", "enablesubunit" and "subunitdeclare".
UnitView DetailOf(const Session &s, const QString &unitType, const QString &enableSubunit,
                  const QString &subunitDeclare);

// Fields "fUnitName;fUnitName_Declare;AdminMobile".
QString UnitDeclareSql(const QString &orgId, const QString &unitName);
QString UnitDeclareDetail(const QString &unitName, const QString &adminMobile);
// The lines of a batch that are sent, untrimmed: prompt and sample lines and blank lines left
// out. A memo of fewer than two lines is no batch.
QStringList BatchLines(const QStringList &memo);
inline constexpr char BatchPrompt[] = "【批量添加二级单位名称】";

// Fields "OrgID;fUnitID;fUnitName": registration units; a declaring unit sees its own only.
QString GunUnitsSql(const QString &orgId, int userKind, const QString &unit);
inline constexpr char GunUnitFields[] =
    "OrgID;UnitID;UnitName;UnitFullName;Address;LegalPerson;Telephone;Manager;ManagerTele;"
    "Contact;ContactTele;GunCounts;AthleteCounts;AthleteCounts2;remark";
QString GunUnitSql(const QString &orgId, const QString &unitId);

// Fields "OrgID;fEventOrder;fEventName;fEventID": the organisation's registration sports.
QString OrgSportsSql(const QString &orgId);
QString OrgSportDetail(const QString &order, const QString &sportId);

} // namespace UnitRules
