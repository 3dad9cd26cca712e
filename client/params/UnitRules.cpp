/*
 * Builds the query texts for units, their declaring units, gun units and sports, and turns answer
 * rows into the texts and switches a page shows. Nothing is kept between calls: the caller passes
 * in the session values and a function that reads a row's fields. The values put into the queries
 * go through sqlText or ContainsCondition. The keys listed by UnitItemData include the three texts
 * DetailOf needs, so a stored row is enough to work out its detail view.
 */
#include "UnitRules.h"

#include "FieldBinding.h"
#include "RuleRequests.h"
#include "UserKinds.h"
#include "shared/SqlText.h"

namespace UnitRules {
namespace {

int integer(const QString &text) {
    return FieldFill::integer(text);
}

} // namespace

QString UnitListSql(const QString &orgId, int userKind, const QString &unit,
                    const QString &search) {
    QString sql = QStringLiteral("select * from Info_Unit where OrgID=%1 and Type in (0,4,9)")
                      .arg(sqlText(orgId));
    const QString name = RuleRequests::ContainsCondition(QStringLiteral("fUnitName"), search);
    if (userKind == UserKind::DeclaringUnit) {
        // The brackets let the search narrow only the governed units. For unit A the condition
        // reads: name is A, or (AdminUnit is A and the name matches). The user's own unit
        // therefore stays listed whatever is searched.
        sql += QStringLiteral(" and (fUnitName=%1 or (AdminUnit=%1").arg(sqlText(unit));
        // Appended after arg() has run, so a percent sign in the search condition is not taken for
        // a placeholder.
        if (!search.isEmpty())
            sql += QStringLiteral(" and ") + name;
        sql += QStringLiteral("))");
    } else if (userKind == UserKind::CompetingUnit) {
        // The list is already down to one unit, so the search text is left out.
        sql += QStringLiteral(" and fUnitName=") + sqlText(unit);
    } else if (!search.isEmpty()) {
        sql += QStringLiteral(" and ") + name;
    }
    // Registration units in their display order, then participating and pending ones by name.
    return sql + QStringLiteral(" order by Type,case when Type=0 then fUnitID when Type=4 then 999 "
                                "else 9999 end,fUnitName");
}

QString TypeMark(int type) {
    switch (type) {
    case 0:
        return QStringLiteral("【注册单位】");
    case 4:
        return QStringLiteral("【参赛单位】");
    case 9:
        return QStringLiteral("【参赛单位，待审核】");
    default:
        return {};
    }
}

QString UnitItemText(const Field &row) {
    return row(QStringLiteral("fUnitName")) + TypeMark(integer(row(QStringLiteral("Type"))));
}

// Puts the parts together in a fixed order, leaving out the empty ones: number 12 with short name
// X, governing unit Y and a mobile gives 12-X【Y】（Tel:…）, with √ at the end if declaring is
// enabled.
QString UnitItemDetail(const Field &row) {
    QString detail = row(QStringLiteral("fUnitID")) + u'-' + row(QStringLiteral("fUnitShortName"));
    const QString adminUnit = row(QStringLiteral("AdminUnit"));
    // The governing unit is shown only for types from 1 up, so a registration unit (type 0) does
    // not show one even if the field is filled.
    if (integer(row(QStringLiteral("Type"))) >= 1 && !adminUnit.isEmpty())
        detail += QStringLiteral("【%1】").arg(adminUnit);
    const QString mobile = row(QStringLiteral("AdminMobile"));
    if (!mobile.isEmpty())
        detail += QStringLiteral("（Tel:%1）").arg(mobile);
    if (integer(row(QStringLiteral("EnableUnitDeclare"))) > 0)
        detail += QStringLiteral("√");
    return detail;
}

// The list is static, so the returned reference stays valid for the whole run.
const QList<DataKey> &UnitItemData() {
    static const QList<DataKey> keys = {
        {"orgid", "OrgID"},
        {"unitid", "fUnitID"},
        {"unitname", "fUnitName"},
        {"shortname", "fUnitShortName"},
        {"fullname", "fUnitFullName"},
        {"adminunit", "AdminUnit"},
        {"adminmobile", "AdminMobile"},
        {"subunitdeclare", "EnableSubunitDeclare"},
        {"enablesubunit", "EnableSubunit"},
        {"unittype", "Type"},
    };
    return keys;
}

UnitView DetailOf(const Session &s, const QString &unitType, const QString &enableSubunit,
                  const QString &subunitDeclare) {
    // Both the user kind and at least full power are needed; either one alone does not open the
    // administrator's controls.
    const bool orgAdmin = s.userKind == UserKind::OrgManager && s.power >= UserPower::Full;
    // Second-level management exists in organisations of type 1 with registration functions.
    const bool secondLevelOrg = s.orgType == 1 && s.orgFuncType >= 2 && s.orgFuncType <= 8;
    UnitView view;
    // The declare flag is read only once second-level units are enabled in a fitting organisation.
    // With enableSubunit empty or 0, both switches stay off even if subunitDeclare is 1.
    if (!enableSubunit.isEmpty() && integer(enableSubunit) > 0 && secondLevelOrg) {
        view.subunitChecked = true;
        view.unitDeclareChecked = integer(subunitDeclare) >= 1;
    }
    // A unit that is not a registration unit gets at most the governing unit panel. The two check
    // states set above are still returned with it.
    if (integer(unitType) != 0) {
        view.adminUnitPanel = orgAdmin;
        return view;
    }
    // The switch is for full administrators only, while the panel follows the stored state for
    // every user. A user without full power can thus see the panel without the switch.
    view.subunitSwitch = orgAdmin && secondLevelOrg;
    view.declarePanel = view.subunitChecked;
    return view;
}

QString UnitDeclareSql(const QString &orgId, const QString &unitName) {
    // Both values are handed to one arg() call, which fills the placeholders in a single pass, so
    // a %2 inside the first value is not replaced by the second.
    return QStringLiteral("select * from Info_Unit_Declare where OrgID=%1 and fUnitName=%2 order "
                          "by fUnitName_Declare")
        .arg(sqlText(orgId), sqlText(unitName));
}

QString UnitDeclareDetail(const QString &unitName, const QString &adminMobile) {
    return adminMobile.isEmpty() ? unitName : unitName + u'[' + adminMobile + u']';
}

QStringList BatchLines(const QStringList &memo) {
    QStringList lines;
    if (memo.size() < 2)
        return lines;
    // A line is dropped if it holds 【 or 例如 anywhere, not just at the start. From the prompt, a
    // line with 例如, A and a blank line, only A is left.
    for (const QString &line : memo)
        if (!line.contains(u'【') && !line.contains(QStringLiteral("例如")) &&
            !line.trimmed().isEmpty())
            lines << line;
    return lines;
}

// Only the declaring unit kind is limited to its own unit; other user kinds get all registration
// units of the organisation.
QString GunUnitsSql(const QString &orgId, int userKind, const QString &unit) {
    QString sql =
        QStringLiteral("select * from Info_Unit where OrgID=%1 and Type=0").arg(sqlText(orgId));
    if (userKind == UserKind::DeclaringUnit)
        sql += QStringLiteral(" and fUnitName=") + sqlText(unit);
    return sql + QStringLiteral(" order by fUnitName");
}

QString GunUnitSql(const QString &orgId, const QString &unitId) {
    return QStringLiteral("select * from Info_Gun_Unit where OrgID=%1 and UnitID=%2")
        .arg(sqlText(orgId), sqlText(unitId));
}

QString OrgSportsSql(const QString &orgId) {
    return QStringLiteral("select * from Info_Sports where OrgID=%1 and Type=0 order by fEventName")
        .arg(sqlText(orgId));
}

// The tab separates order and id, as in 3, tab, (17).
QString OrgSportDetail(const QString &order, const QString &sportId) {
    return order + u'\t' + u'(' + sportId + u')';
}

} // namespace UnitRules
