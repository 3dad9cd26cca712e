#include "GunRules.h"

#include "shared/SqlText.h"

namespace athleteform {

QString gunListParams(const QString &userId, const QString &staffId, const QString &orgId,
                      const QString &unitFilter, const QString &pageTitle) {
    return QStringList{userId + u'|' + staffId, orgId, unitFilter, QString(), pageTitle}.join(u'/');
}

QString gunSaveParams(const QString &orgId, const QString &staffId, const QString &functionPass,
                      const GunFields &g) {
    const QStringList parts{g.unit,
                            g.gunType.trimmed(),
                            g.madeIn.trimmed(),
                            g.brand.trimmed(),
                            g.model.trimmed(),
                            g.price.trimmed(),
                            QString(),
                            g.buyDate.trimmed(),
                            g.equipDate.trimmed(),
                            g.licenceNo.trimmed(),
                            g.licenceDate.trimmed(),
                            g.remark.trimmed()};
    return QStringList{orgId, staffId + u'|' + functionPass, g.gunId.trimmed(), parts.join(u'|')}
        .join(u'/');
}

QString gunFieldsProblem(const GunFields &g) {
    for (const QString &f : {g.gunId, g.unit, g.gunType, g.madeIn, g.brand, g.model, g.price,
                             g.buyDate, g.equipDate, g.licenceNo, g.licenceDate, g.remark})
        if (f.contains(u'|') || f.contains(u'/'))
            return QStringLiteral("枪支资料中不能含有“|”或“/”，请修改后再保存！");
    return {};
}

QString gunDeleteParams(const QString &orgId, const QString &staffId, const QString &functionPass,
                        const QString &gunId) {
    return QStringList{orgId, staffId + u'|' + functionPass, gunId}.join(u'/');
}

QString gunHoldingParams(const QString &orgId, const QString &staffId, const QString &functionPass,
                         const QString &athlete, const QString &gun, int operation) {
    return QStringList{orgId, staffId + u'|' + functionPass, athlete, gun,
                       QString::number(operation)}
        .join(u'/');
}

QString oneGunFields() {
    return QStringLiteral("GunID;EnrollYear;GunType;UnitName;Madein;Brand;Model;Price;Producer;"
                          "BuyDate;Remark;EquipDate;ScrapDate;LicenceNo;LicenceDate;"
                          "LicenceStatus;status");
}

QString oneGunSql(const QString &orgId, const QString &gunId) {
    return QStringLiteral("select * from Info_Guns where OrgID=%1 and GunID=%2")
        .arg(sqlText(orgId), sqlText(gunId));
}

QString gunHoldingFields() {
    return QStringLiteral("GunID;AthleteID;AthleteName;Unit;StartDate;EndDate;IsInDuty;GunType");
}

QString gunHoldingsSql(const QString &orgId, const QString &id, bool byAthlete) {
    return QStringLiteral(
               "select h.*,a.fXM as AthleteName,a.fDBDW as Unit,g.GunType from Info_Athlete_Gun h "
               "left outer join tbAthlete_Info a on a.OrgID=h.OrgID and a.fGlid=h.AthleteID "
               "left outer join Info_Guns g on g.OrgID=h.OrgID and g.GunID=h.GunID "
               "where h.OrgID=%1 and h.%2=%3")
        .arg(sqlText(orgId), byAthlete ? QStringLiteral("AthleteID") : QStringLiteral("GunID"),
             sqlText(id));
}

RecordRow gunListRow(const RowColumn &column) {
    RecordRow row;
    row.text = column("gunid") + u'\t' + column("guntype") + u'\t' + column("status");
    row.detail = column("unit") + u'\t' + column("enrollyear") + u'\t' + column("madein");
    row.data = {{QStringLiteral("gunid"), column("gunid")}};
    return row;
}

RecordRow gunHoldingRow(const RowColumn &column) {
    const bool active = !column("IsInDuty").trimmed().isEmpty();
    RecordRow row;
    row.text = column("AthleteName") + u'\t' + column("GunType") + u'(' + column("GunID") + u')';
    row.detail = column("Unit") + QStringLiteral("\t起始时间：") + column("StartDate") +
                 QStringLiteral("\t截止时间：") + column("EndDate") +
                 (active ? QString() : QStringLiteral("\t已解除"));
    row.button = QStringLiteral("操作");
    row.data = {{QStringLiteral("gunid"), column("GunID")},
                {QStringLiteral("athleteid"), column("AthleteID")},
                {QStringLiteral("startdate"), column("StartDate")},
                {QStringLiteral("enddate"), column("EndDate")},
                {QStringLiteral("isinduty"), active ? QStringLiteral("1") : QStringLiteral("0")}};
    return row;
}

} // namespace athleteform
