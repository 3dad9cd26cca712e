// Black and white lists of a game sport from spreadsheets: one "Interface_Game_Para_Function"
// "newspeciallist" request per row, after a check of the file name against the list type.

#include "DmImports_eligibility.h"
#include "DmImports.h"
#include "DmImports_rows.h"
#include "ImportFrame.h"

#include "shared/SqlText.h"

using namespace imports;

namespace imports::eligibility {

namespace {

struct ListWords {
    int listKind;
    int typeCode;
    const char *words; // TitleTest pattern of words the path must hold
    const char *message;
};

const ListWords kListWords[] = {
    {0, 9, "参赛资格", "文件名中必须包含参赛资格字样!"},
    {0, 2, "体能", "文件名中必须包体能字样!"},
    {0, 3, "文化", "文件名中必须包含文化字样!"},
    {0, 10, "参赛单位", "文件名中必须包参赛单位字样!"},
    {1, 10, "参赛单位", "文件名中必须包含参赛单位字样!"},
    {1, 4, "公开组", "文件名中必须包含公开组字样!"},
    {1, 3, "不占+名额", "文件名中必须包含不占名额字样!"},
    {1, 2, "内+参赛次数", "文件名中必须包含省内及参赛次数字样!"},
    {1, 1, "外+参赛次数", "文件名中必须包含省外及参赛次数字样!"},
    {1, 5, "全国注册", "文件名中必须包全国注册字样!"},
};

const QStringList kRowKeys{"rowno",       "orgid",  "gameid", "listtype", "type",
                           "athletetype", "remark", "name",   "sportid",  "idcardno"};
const QStringList kTailKeys{"functionpass", "userid", "mstaffid", "functitle"};

} // namespace

QString fileNameMessage(const QString &path, int listKind, int typeCode) {
    if (listKind == 0 && !path.contains(u"黑名单"))
        return QStringLiteral("文件名中必须包含黑名单字样!");
    if (listKind != 0 && !path.contains(u"白名单"))
        return QStringLiteral("文件名中必须包含白名单字样!");
    const int kind = listKind == 0 ? 0 : 1;
    for (const ListWords &entry : kListWords)
        if (entry.listKind == kind && entry.typeCode == typeCode &&
            !TitleTest(entry.words).passes(path))
            return QString::fromUtf8(entry.message);
    return {};
}

QString groupCountSql(const QString &orgId, int gameId, const QString &sportId, bool atLeastOne) {
    return QStringLiteral("select count(*) as Counts from Info_Game_Sport_Groups where OrgID=") +
           sqlText(orgId) + QStringLiteral(" and GameID=") +
           *sqlValue(QString::number(gameId), SqlValueKind::Integer) +
           QStringLiteral(" and SportID=") + sqlText(sportId) +
           (atLeastOne ? QStringLiteral(" and EntrySourceType>=1")
                       : QStringLiteral(" and EntrySourceType<=1"));
}

QString athleteCondition(bool noListGroups, bool noOtherGroups) {
    if (noListGroups)
        return QStringLiteral("AND ((a.AthleteType in (11,13) and a.fType in (0,1)) or "
                              "(a.AthleteType=12 and a.fType=0 and a.Status>=2) or "
                              "(a.AthleteType=12 and a.fType=1))");
    if (noOtherGroups)
        return QStringLiteral("AND (a.AthleteType>20 and a.Status>=2)");
    return QStringLiteral("AND ((a.AthleteType in (11,13)) or "
                          "(a.AthleteType=12 and a.fType=0 and a.Status>=2) or "
                          "(a.AthleteType=12 and a.fType in (1,3)) or "
                          "(a.AthleteType=12 and a.fType=4) or "
                          "(a.AthleteType>20 and a.Status>=2))");
}

JsonValue rowBody(const RowValues &v, const RowContext &c) {
    JsonValue body = orderedBody(kRowKeys, {{"rowno", QString::number(c.row)},
                                            {"orgid", c.orgId},
                                            {"gameid", QString::number(c.gameId)},
                                            {"listtype", QString::number(c.listKind)},
                                            {"type", QString::number(c.typeCode)},
                                            {"athletetype", QString::number(c.athleteType)},
                                            {"remark", v[Remark]},
                                            {"name", v[Name]},
                                            {"sportid", c.sportId},
                                            {"idcardno", v[IdCard]}});
    // A participating-unit list names units: the server learns each row's unit.
    if (c.typeCode == 10)
        body.add(QStringLiteral("unit"), v[Unit]);
    if (c.athleteType == -1 && c.typeCode < 10)
        body.add(QStringLiteral("addon"), c.addon);
    const JsonValue tail = orderedBody(kTailKeys, {{"functionpass", c.functionPass},
                                                   {"userid", c.userId},
                                                   {"mstaffid", c.staffId},
                                                   {"functitle", "newspeciallist"}});
    for (int i = 0; i < tail.size(); ++i)
        body.add(tail.keyAt(i), tail.at(i));
    return body;
}

} // namespace imports::eligibility

int TDMImports::ImportEligibilityListWorkbook(const QString &file, const QString &orgId, int gameId,
                                              const QString &sportId, int athleteType, int listKind,
                                              int typeCode, platform::ProgressText *progress) {
    using namespace imports::eligibility;
    SpreadsheetImportParams p;
    p.fileNameRule = [listKind, typeCode](const QString &path) {
        return fileNameMessage(path, listKind, typeCode);
    };
    // A count that answers 0 says the sport has no such groups; a failed count says nothing.
    QString addon = athleteCondition(false, false);
    p.beforeOpen = [&] {
        if (sportId.isEmpty())
            return;
        auto none = [&](bool atLeastOne) {
            const JsonValue *rows = OpenSql(QStringLiteral("Counts"),
                                            groupCountSql(orgId, gameId, sportId, atLeastOne));
            return rows && rows->isArray() && rows->size() > 0 &&
                   GetJsonArrayInt(rows, 0, QStringLiteral("Counts")) == 0;
        };
        const bool noListGroups = none(true);
        const bool noOtherGroups = none(false);
        addon = athleteCondition(noListGroups, noOtherGroups);
    };
    p.titleAliases = "=姓名|=单位|=从训单位|=注册单位|=注册机构|=NAME|选手|项目|性别|身份证|注册号|"
                     "注册证号|县区|区县|县、区|区、县|二级|GENDER|IDCARD|COUNTY";
    p.noTitleMessage = noTitleMessage(QStringLiteral("姓名、项目、身份证"));
    p.slotCount = eligibility::Slots;
    // A title holding 性别 and 备注 fills the gender slot, whose values are never sent.
    p.columns = {{eligibility::Unit, "=单位|=注册单位|=注册机构|=代表单位|=UNIT"},
                 {eligibility::Name, "=姓名|=NAME|选手|运动员"},
                 {eligibility::Gender, "性别|GENDER"},
                 {eligibility::Remark, "备注|说明"},
                 {eligibility::IdCard, "身份证|IDCARD"}};
    p.requiredColumns = [typeCode](const QList<int> &c) {
        if (typeCode == 10 && !filled(c, eligibility::Unit))
            return QStringLiteral("缺少必要的数据列（单位），无法导入！");
        if (typeCode < 10 && (!filled(c, eligibility::Name) ||
                              (!filled(c, eligibility::Unit) && !filled(c, eligibility::IdCard))))
            return QStringLiteral("缺少必要的数据列（姓名、单位、身份证号等），无法导入！");
        return QString();
    };
    p.derive = [](RowValues &v, const QList<int> &) {
        v[eligibility::Unit] = withoutSportsBureau(v[eligibility::Unit]);
        return true;
    };
    p.isEnd = [](const RowValues &v) {
        return v[eligibility::Name].isEmpty() && v[eligibility::Unit].isEmpty();
    };
    p.isSkip = [typeCode](const RowValues &v) {
        return typeCode < 10 && v[eligibility::Name].isEmpty() && v[eligibility::IdCard].isEmpty();
    };
    p.send = [&, gameId, athleteType, listKind, typeCode](int row, const RowValues &v) {
        const RowContext context{row,     OrgID, gameId,       listKind, typeCode, athleteType,
                                 sportId, addon, FunctionPass, UserID,   StaffID};
        const JsonValue body = rowBody(v, context);
        return CallInterfaceEx(QStringLiteral("Interface_Game_Para_Function"), QString(), &body,
                               false) != nullptr;
    };
    p.successText = QStringLiteral("正在导入第%1行");
    p.laterFailureText = QStringLiteral("第%1行导入失败，%2");
    p.failureQuestion = [](int row, const QString &error) {
        return QStringLiteral("第%1行,\r").arg(row) + error +
               QStringLiteral("\r\r报名运动员黑白名单添加失败，是否终止导入进程？");
    };
    p.finalTextCountsFailures = false;
    return runSpreadsheetImport(p, file, progress);
}
