#pragma once
// The gun register: the path parameters of the gun requests, the statements that read one gun
// and the holdings, and the list rows of guns and holdings.

#include "GameResults.h"

#include <QString>
#include <QStringList>

namespace athleteform {

// "APP_Gun_Get_List": user|staff / org / unit filter / (empty) / page title.
QString gunListParams(const QString &userId, const QString &staffId, const QString &orgId,
                      const QString &unitFilter, const QString &pageTitle);

// The fields of the gun panel that a save sends, in the panel's order.
struct GunFields {
    QString gunId, unit, gunType, madeIn, brand, model, price, buyDate, equipDate, licenceNo,
        licenceDate, remark;
};
// "APP_Gun_Save_GunInfo": org / staff|pass / gun number / twelve "|"-joined parts whose seventh
// is always empty (the scrap date is never sent).
QString gunSaveParams(const QString &orgId, const QString &staffId, const QString &functionPass,
                      const GunFields &g);
// A typed field holding "|" or "/" would shift the parts the server reads: the message that
// refuses the save, "" when there is none.
QString gunFieldsProblem(const GunFields &g);
// "APP_Gun_Delete_GunInfo": org / staff|pass / gun number.
QString gunDeleteParams(const QString &orgId, const QString &staffId, const QString &functionPass,
                        const QString &gunId);
// "APP_Gun_SetAthlete": org / staff|pass / athlete / gun / 1 to start a holding, -1 to end it.
QString gunHoldingParams(const QString &orgId, const QString &staffId, const QString &functionPass,
                         const QString &athlete, const QString &gun, int operation);

QString oneGunFields();
QString oneGunSql(const QString &orgId, const QString &gunId);
QString gunHoldingFields();
// The holdings of one gun, or with `byAthlete` of one athlete.
QString gunHoldingsSql(const QString &orgId, const QString &id, bool byAthlete);

// A row of the gun list answer: gunid, guntype, status / unit, enrollyear, madein.
RecordRow gunListRow(const RowColumn &column);
// A holding: athlete, gun type (number) / unit, dates, and "已解除" once ended.
RecordRow gunHoldingRow(const RowColumn &column);

} // namespace athleteform
