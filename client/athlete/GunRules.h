#pragma once
// The gun register: the path parameters of the gun requests, the statements that read one gun
// and the holdings, and the list rows of guns and holdings.

#include "GameResults.h"
#include "shared/PathValues.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace athleteform {

// "APP_Gun_Get_List": user|staff / org / unit filter / (empty) / page title.
PathValues gunListParams(const QString &userId, const QString &staffId, const QString &orgId,
                         const QString &unitFilter, const QString &pageTitle);

// The fields of the gun panel that a save sends, in the panel's order.
struct GunFields {
    QString gunId, unit, gunType, madeIn, brand, model, price, buyDate, equipDate, licenceNo,
        licenceDate, remark;
};
// "APP_Gun_Save_GunInfo": org / staff|pass / gun number / twelve "|"-joined parts whose seventh
// is always empty (the scrap date is never sent).
PathValues gunSaveParams(const QString &orgId, const QString &staffId, const QString &functionPass,
                         const GunFields &g);
// A typed field holding "|" or "/" would shift the parts the server reads: the message that
// refuses the save, "" when there is none.
QString gunFieldsProblem(const GunFields &g);
// "APP_Gun_Delete_GunInfo": org / staff|pass / gun number.
PathValues gunDeleteParams(const QString &orgId, const QString &staffId,
                           const QString &functionPass, const QString &gunId);
// "APP_Gun_SetAthlete": org / staff|pass / athlete / gun / 1 to start a holding, -1 to end it.
PathValues gunHoldingParams(const QString &orgId, const QString &staffId,
                            const QString &functionPass, const QString &athlete, const QString &gun,
                            int operation);

QString oneGunFields();
QString oneGunSql(const QString &orgId, const QString &gunId);
QString gunHoldingFields();
// The holdings of one gun, or with `byAthlete` of one athlete.
QString gunHoldingsSql(const QString &orgId, const QString &id, bool byAthlete);

// A row of the gun list answer: gunid, guntype, status / unit, enrollyear, madein.
RecordRow gunListRow(const RowColumn &column);
// A holding: athlete, gun type (number) / unit, dates, and "已解除" once ended.
RecordRow gunHoldingRow(const RowColumn &column);

// ---- Purchase plans.

// Whose totals a user sees: a declaring unit (kind 20) its own unit, an organisation manager
// (kind 22) the unit chosen in the query bar, anyone else every unit from three years before
// the server's year on (the year compared as text).
struct BuyPlanScope {
    int userFlag = 0;
    QString userUnit;
    std::optional<QString> chosenUnit;
    int serverYear = 0;
};
QString buyPlanTotalFields();
QString buyPlanTotalsSql(const QString &orgId, const BuyPlanScope &scope);
QString buyPlanFields();
QString buyPlansSql(const QString &orgId, const QString &year, const QString &unit);
QString oneBuyPlanFields();
QString oneBuyPlanSql(const QString &orgId, int planId);

// The plan panel's fields in the order a save sends them.
struct BuyPlanFields {
    QString unit, gunType, madeIn, brand, model, producer, counts, price, remark;
};
// "APP_Gun_Save_BuyPlan": org / staff|pass / plan id (-1 new) / nine "|"-joined parts.
PathValues buyPlanSaveParams(const QString &orgId, const QString &staffId,
                             const QString &functionPass, int planId, const BuyPlanFields &p);
QString buyPlanFieldsProblem(const BuyPlanFields &p);
// "APP_Gun_Delete_BuyPlan": org / staff|pass / plan id.
PathValues buyPlanDeleteParams(const QString &orgId, const QString &staffId,
                               const QString &functionPass, const QString &planId);

// A price with two decimals; a text that is no number is shown as stored.
QString planPriceText(const QString &price);
// The quantity's unit: "万发" for the first gun type item (bullets), else "支".
QString planCountUnit(int gunTypeIndex);
RecordRow buyPlanTotalsRow(const RowColumn &column);
RecordRow buyPlanRow(const RowColumn &column);

} // namespace athleteform
