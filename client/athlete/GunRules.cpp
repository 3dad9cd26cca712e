#include "GunRules.h"

#include "shared/SqlText.h"

namespace athleteform {

PathValues gunListParams(const QString &userId, const QString &staffId, const QString &orgId,
                         const QString &unitFilter, const QString &pageTitle) {
    return QStringList{userId + u'|' + staffId, orgId, unitFilter, QString(), pageTitle};
}

PathValues gunSaveParams(const QString &orgId, const QString &staffId, const QString &functionPass,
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
    return QStringList{orgId, staffId + u'|' + functionPass, g.gunId.trimmed(), parts.join(u'|')};
}

namespace {

// A "|" inside a part would shift the parts the server reads; a "/" travels inside its segment.
QString pathPartsProblem(const QStringList &parts) {
    for (const QString &f : parts)
        if (f.contains(u'|'))
            return QStringLiteral("资料中不能含有“|”，请修改后再保存！");
    return {};
}

} // namespace

QString gunFieldsProblem(const GunFields &g) {
    return pathPartsProblem({g.gunId, g.unit, g.gunType, g.madeIn, g.brand, g.model, g.price,
                             g.buyDate, g.equipDate, g.licenceNo, g.licenceDate, g.remark});
}

PathValues gunDeleteParams(const QString &orgId, const QString &staffId,
                           const QString &functionPass, const QString &gunId) {
    return QStringList{orgId, staffId + u'|' + functionPass, gunId};
}

PathValues gunHoldingParams(const QString &orgId, const QString &staffId,
                            const QString &functionPass, const QString &athlete, const QString &gun,
                            int operation) {
    return QStringList{orgId, staffId + u'|' + functionPass, athlete, gun,
                       QString::number(operation)};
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

QString buyPlanTotalFields() {
    return QStringLiteral("EnrollYear;UnitName;Total");
}

QString buyPlanTotalsSql(const QString &orgId, const BuyPlanScope &scope) {
    QString condition;
    if (scope.userFlag == 20)
        condition = QStringLiteral("UnitName=") + sqlText(scope.userUnit);
    else if (scope.userFlag == 22 && scope.chosenUnit)
        condition = QStringLiteral("UnitName=") + sqlText(*scope.chosenUnit);
    else
        condition = QStringLiteral("EnrollYear>=") + sqlText(QString::number(scope.serverYear - 3));
    return QStringLiteral("select EnrollYear,UnitName,sum(Total) as Total from Info_Gun_BuyPlan "
                          "where OrgID=%1 and %2 group by EnrollYear,UnitName "
                          "order by EnrollYear desc,UnitName")
        .arg(sqlText(orgId), condition);
}

QString buyPlanFields() {
    return QStringLiteral(
        "EnrollYear;UnitName;PlanType;GunType;Madein;Brand;Model;Price;Counts;Producer;Status;"
        "GunUnit;PlanID");
}

QString buyPlansSql(const QString &orgId, const QString &year, const QString &unit) {
    return QStringLiteral("select * from Info_Gun_BuyPlan where OrgID=%1 and EnrollYear=%2 and "
                          "UnitName=%3 order by PlanType,GunType")
        .arg(sqlText(orgId), sqlText(year), sqlText(unit));
}

QString oneBuyPlanFields() {
    return buyPlanFields() + QStringLiteral(";Remark");
}

QString oneBuyPlanSql(const QString &orgId, int planId) {
    return QStringLiteral("select * from Info_Gun_BuyPlan where OrgID=%1 and PlanID=%2")
        .arg(sqlText(orgId), QString::number(planId));
}

PathValues buyPlanSaveParams(const QString &orgId, const QString &staffId,
                             const QString &functionPass, int planId, const BuyPlanFields &p) {
    const QStringList parts{p.unit,
                            p.gunType.trimmed(),
                            p.madeIn.trimmed(),
                            p.brand.trimmed(),
                            p.model.trimmed(),
                            p.producer.trimmed(),
                            p.counts.trimmed(),
                            p.price.trimmed(),
                            p.remark.trimmed()};
    return QStringList{orgId, staffId + u'|' + functionPass, QString::number(planId),
                       parts.join(u'|')};
}

QString buyPlanFieldsProblem(const BuyPlanFields &p) {
    return pathPartsProblem(
        {p.unit, p.gunType, p.madeIn, p.brand, p.model, p.producer, p.counts, p.price, p.remark});
}

PathValues buyPlanDeleteParams(const QString &orgId, const QString &staffId,
                               const QString &functionPass, const QString &planId) {
    return QStringList{orgId, staffId + u'|' + functionPass, planId};
}

QString planPriceText(const QString &price) {
    const std::optional<double> value = parseFiniteNumber(price);
    return value ? QString::asprintf("%.2f", *value) : price;
}

QString planCountUnit(int gunTypeIndex) {
    return gunTypeIndex == 0 ? QStringLiteral("万发") : QStringLiteral("支");
}

RecordRow buyPlanTotalsRow(const RowColumn &column) {
    RecordRow row;
    row.text = column("EnrollYear") + u'\t' + column("UnitName");
    row.detail = QStringLiteral("总采购金额：") + column("Total") + QStringLiteral(" 元");
    row.data = {{QStringLiteral("enrollyear"), column("EnrollYear")},
                {QStringLiteral("unitname"), column("UnitName")}};
    return row;
}

RecordRow buyPlanRow(const RowColumn &column) {
    RecordRow row;
    row.text = column("EnrollYear") + u'\t' + column("UnitName") + u'\t' + column("GunType") +
               u'(' + column("Madein") + u')';
    row.detail = column("Brand") + u'\t' + column("Model") + QStringLiteral("\t\t数量：") +
                 column("Counts") + column("GunUnit") + QStringLiteral("\t单价：") +
                 planPriceText(column("Price")) + QStringLiteral("元");
    row.button = QStringLiteral("操作");
    row.data = {{QStringLiteral("planid"), column("PlanID")},
                {QStringLiteral("status"), column("Status")},
                {QStringLiteral("enrollyear"), column("EnrollYear")},
                {QStringLiteral("unitname"), column("UnitName")}};
    return row;
}

} // namespace athleteform
