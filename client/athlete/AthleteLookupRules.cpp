/*
 * Supplies the choices and request parameters for the lookup boxes: fixed game class names, tables
 * of code lists, and slash-joined parameter strings. The parameters are positional, so the order
 * of the parts and any empty part carry meaning. Most builders start with organisation, a game id
 * or "0", and staff, then append a last part that depends on the page code or athlete type.
 */
#include "AthleteLookupRules.h"

namespace athleteform {

QStringList utf8(std::initializer_list<const char *> texts) {
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

namespace {

QStringList commonClasses() {
    return utf8({"奥运会", "青年奥运会", "世界锦标(杯)赛", "世界青年锦标赛", "世界运动会", "亚运会",
                 "亚洲锦标(杯)赛", "亚洲青年锦标赛", "全运会", "全国比赛", "全国青年赛(含青运会)"});
}

QString joined(std::initializer_list<QString> parts) {
    return QStringList(parts).join(QLatin1Char('/'));
}

} // namespace

// Organisation type 6 loses the provincial and city games but keeps the rest: Result has 16
// entries for others and 12 for it, Training 18 and 14. LineUp is the reverse case, with 13
// entries for type 6 and an empty list for others.
QStringList gameClasses(GameClassBox box, int orgFuncType) {
    const bool team = orgFuncType == 6;
    const QStringList local = utf8({"省运会", "省级比赛", "市运会", "市级比赛"});
    const QStringList stations = utf8({"全国分站赛", "国际分站赛"});
    const QString other = QStringLiteral("其他比赛");
    switch (box) {
    case GameClassBox::Result:
        return commonClasses() + (team ? QStringList{} : local) + QStringList{other};
    case GameClassBox::Training:
        return commonClasses() + stations + (team ? QStringList{} : local) + QStringList{other};
    case GameClassBox::LineUp:
        return team ? commonClasses() + stations : QStringList{};
    }
    return {};
}

const CodeList kCodeLists[8] = {
    {"APP_Get_AthleteLevel_List", Road::Platform, false},
    {"APP_Get_AthleteFlag_List", Road::Platform, false},
    {"APP_Get_AthleteScoreType_List", Road::Platform, true},
    {"APP_Get_EnrollGrade_List", Road::Platform, false},
    {"APP_School_Get_ApproveStatusList", Road::Organisation, false},
    {"APP_School_Get_TrainTypeList", Road::Organisation, false},
    {"APP_School_Get_FeedTypeList", Road::Organisation, false},
    {"APP_Get_Nationality_List", Road::Platform, false},
};

// Only the first entry names a second box; the others hold nullptr there, so a reader must test it
// before use.
const SchoolParaList kSchoolParaLists[5] = {
    {1, "cmbCounty", "cmbFromCounty"},  {3, "cmbQuality", nullptr},
    {42, "cmbBoardFeelType", nullptr},  {41, "cmbBoardStandard", nullptr},
    {43, "cmbDormBuildingNo", nullptr},
};

QString delegationParams(const QString &orgId, const QString &staffId, int pageCode,
                         int athleteType) {
    QString params = joined({orgId, QStringLiteral("0"), staffId});
    // Page code 8 is tested first, so its trailing 1 replaces the athlete type. For organisation A
    // and staff 7, page 8 gives "A/0/7/1" and another page with type 12 gives "A/0/7/12"; a type
    // of 0 or less adds nothing.
    if (pageCode == 8)
        return params + QStringLiteral("/1");
    if (athleteType > 0)
        return params + QLatin1Char('/') + QString::number(athleteType);
    return params;
}

std::optional<QString> sportParams(const QString &orgId, const QString &staffId, int pageCode,
                                   int pageUserKind, int athleteType) {
    const QString base = joined({orgId, QStringLiteral("0"), staffId});
    // Goes before the user kind test, so kind 21 still gets parameters on page codes 26 to 29.
    // Elsewhere that kind gets nullopt, which a caller must keep apart from a string.
    if (pageCode >= 26 && pageCode <= 29)
        return base;
    if (pageUserKind == 21)
        return std::nullopt;
    if (athleteType > 0)
        return base + QLatin1Char('/') + QString::number(athleteType);
    return base;
}

QString schoolSportParams(const QString &orgId, const QString &staffId, int athleteType,
                          const QString &schoolId) {
    // The athlete type is written whatever its value, zero and negatives included, because the
    // school id after it must stay in fifth place.
    return joined({orgId, QStringLiteral("0"), staffId, QString::number(athleteType), schoolId});
}

QString trainingPlanParams(const QString &orgId, const QString &schoolId, const QString &staffId,
                           int year) {
    // The empty fourth part is kept by the join as two adjacent slashes: "A/S|7/2//2024" for
    // school S, staff 7 and year 2024. Dropping it would move the year into the wrong place.
    return joined({orgId, schoolId + QLatin1Char('|') + staffId, QStringLiteral("2"), QString(),
                   QString::number(year)});
}

QString entryGameSportParams(const QString &orgId, int gameId, const QString &staffId,
                             int athleteType) {
    QString params = joined({orgId, QString::number(gameId), staffId});
    if (athleteType > 0)
        params += QLatin1Char('/') + QString::number(athleteType);
    return params;
}

QString entryGameUnitParams(const QString &orgId, int gameId, const QString &staffId, int pageCode,
                            int athleteType) {
    // The game id stands where delegationParams has "0"; the ending follows the same precedence,
    // page code 8 before the athlete type.
    const QString params = joined({orgId, QString::number(gameId), staffId});
    if (pageCode == 8)
        return params + QStringLiteral("/1");
    if (athleteType > 0)
        return params + QLatin1Char('/') + QString::number(athleteType);
    return params;
}

} // namespace athleteform
