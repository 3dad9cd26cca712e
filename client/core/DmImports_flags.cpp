// Athlete flags from spreadsheets: national-registration agreement dates, bone-age results and
// culture- and fitness-test verdicts, one "Interface_Athlete_Flags_Function" request per row
// naming the athlete by identity number.

#include "DmImports_flags.h"
#include "DmImports.h"
#include "DmImports_rows.h"
#include "ImportFrame.h"

using namespace imports;

namespace {

const QString kImportedRemark = QStringLiteral("【Excel导入】");

enum NationalSlot { NName, NSport, NIdCard, NFlag, NStart, NEnd, NSlots };
enum TestSlot { TName, TIdCard, TResult, TRemark, TDerived, TSlots };

const char kNameTitles[] = "=姓名|=NAME";
const char kIdCardTitles[] = "身份证|IDCARD";

const QStringList kNationalKeys{"functype",    "athletetype", "orgid",     "athleteid",
                                "idcardno",    "flagvalue",   "starttime", "endtime",
                                "athletename", "sport",       "remark",    "functionpass",
                                "userid",      "mstaffid",    "importflag"};
const QStringList kBoneAgeKeys{"functype",  "athletetype",  "orgid",     "userid",      "mstaffid",
                               "athleteid", "idcardno",     "flagvalue", "athletename", "workmode",
                               "remark",    "functionpass", "functitle"};
const QStringList kCultureKeys{"athletetype", "orgid",        "userid",    "mstaffid",
                               "athleteid",   "idcardno",     "flagvalue", "athletename",
                               "remark",      "functionpass", "functitle"};

// The request of one row: the session keys and the row's own values, in the key order given.
bool sendFlags(TDMImports &dm, const QStringList &keys, const QString &orgId,
               QHash<QString, QString> values) {
    values.insert(QStringLiteral("orgid"), orgId);
    values.insert(QStringLiteral("userid"), dm.UserID);
    values.insert(QStringLiteral("mstaffid"), dm.StaffID);
    values.insert(QStringLiteral("functionpass"), dm.FunctionPass);
    values.insert(QStringLiteral("athletetype"), QStringLiteral("-2"));
    const JsonValue body = orderedBody(keys, values);
    return dm.CallInterface(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &body) !=
           nullptr;
}

// Bone age, culture and fitness lists: two title cells find the title row.
SpreadsheetImportParams resultListParams(const char *resultTitles, const QString &prompt) {
    SpreadsheetImportParams p;
    p.titleCellsNeeded = 2;
    p.titleAliases =
        TitleTest(QStringLiteral("=序号|=NO|") + QString::fromUtf8(kNameTitles) + u'|' +
                  QString::fromUtf8(kIdCardTitles) + u'|' + QString::fromUtf8(resultTitles));
    p.noTitleMessage = noTitleMessage(QStringLiteral("姓名、身份证号、结果"));
    p.slotCount = TSlots;
    p.columns = {
        {TName, kNameTitles}, {TIdCard, kIdCardTitles}, {TResult, resultTitles}, {TRemark, "备注"}};
    p.failurePrompt = QStringLiteral("\r\r") + prompt;
    return p;
}

QString boneAgeResult(const RowValues &v, const QList<int> &columns, int mode) {
    if (mode == 1)
        return v[TIdCard].size() < 7 ? QString() : v[TIdCard].mid(6, 4);
    return filled(columns, TResult) ? flags::cleanBoneAge(v[TResult]) : QString();
}

int runTestImport(TDMImports &dm, const QString &file, const QString &orgId,
                  platform::ProgressText *progress, bool fitness) {
    SpreadsheetImportParams p = resultListParams(
        "结果|成绩", fitness
                         ? QStringLiteral("运动员体能测试结果信息导入失败，是否终止导入进程？")
                         : QStringLiteral("运动员文化测试结果信息导入失败，是否终止导入进程？"));
    const TitleTest nameRule(fitness ? "体能/素质+考试/测试" : "文化+考试/测试");
    p.fileNameRule = [nameRule](const QString &path) {
        return nameRule.passes(path) ? QString() : QStringLiteral("文件名称不符合规范!");
    };
    const int fallback = flags::defaultVerdict(file);
    p.requiredColumns = [fallback](const QList<int> &c) {
        if (!filled(c, TName) || !filled(c, TIdCard))
            return QStringLiteral("缺少必要的数据列（姓名、身份证号），无法导入！");
        if (fallback == 0 && !filled(c, TResult))
            return QStringLiteral("缺少必要的结果数据列，无法导入！");
        return QString();
    };
    p.derive = [fallback](RowValues &v, const QList<int> &columns) {
        v[TDerived] =
            QString::number(filled(columns, TResult) ? flags::verdictCode(v[TResult]) : fallback);
        return true;
    };
    p.isEnd = [](const RowValues &v) { return v[TIdCard].isEmpty() && v[TName].isEmpty(); };
    p.isSkip = [](const RowValues &v) { return v[TIdCard].isEmpty(); };
    QStringList keys = kCultureKeys;
    if (fitness)
        keys.prepend(QStringLiteral("functype"));
    p.send = [&dm, orgId, keys, fitness](int, const RowValues &v) {
        return sendFlags(dm, keys, orgId,
                         {{"functype", "17"},
                          {"athleteid", ""},
                          {"idcardno", v[TIdCard]},
                          {"flagvalue", v[TDerived]},
                          {"athletename", v[TName]},
                          {"remark", v[TRemark] + kImportedRemark},
                          {"functitle", fitness ? "resulttest" : "resultculture"}});
    };
    return dm.runSpreadsheetImport(p, file, progress);
}

} // namespace

namespace imports::flags {

int boneAgeMode(const QString &path) {
    if (TitleTest("根据身份证/按身份证+设置/修改/更新+参赛年龄/骨龄").passes(path))
        return 1;
    return TitleTest("变更+参赛年龄/骨龄").passes(path) ? 2 : 0;
}

QString cleanBoneAge(QString text) {
    if (text.contains(u"组") && !text.contains(u"原") && !text.contains(u"升"))
        text.remove(QStringLiteral("组"));
    return text.remove(QStringLiteral("年"));
}

int verdictCode(const QString &text) {
    const bool pass = text.contains(u"合格") || text.contains(u"及格");
    if (text.contains(u"未") && text.contains(u"测"))
        return 0;
    if (text.contains(u"抽") && text.contains(u"不"))
        return 3;
    if (text.contains(u"不") && pass)
        return 1;
    return pass ? 2 : -1;
}

int defaultVerdict(const QString &path) {
    if (TitleTest("不合格/不及格+名单+抽查").passes(path))
        return 3;
    if (TitleTest("不合格/不及格+名单").passes(path))
        return 1;
    return TitleTest("合格/及格+名单").passes(path) ? 2 : 0;
}

} // namespace imports::flags

int TDMImports::ImportNationalRegistrationDates(const QString &file, const QString &orgId,
                                                const QString &, platform::ProgressText *progress) {
    SpreadsheetImportParams p;
    p.titleAliases = "=姓名|=NAME|项目|身份证|IDCARD|注册号+全国|协议+起始+!双重|"
                     "协议+结束/截止+!双重|注册+类型";
    p.noTitleMessage =
        noTitleMessage(QStringLiteral("姓名、项目、身份证号、协议起始日期、协议结束日期"));
    p.slotCount = NSlots;
    // The registration type fills the same slot as the number: the right-hand one is sent.
    p.columns = {{NName, kNameTitles},        {NSport, "项目|SPORT"},
                 {NIdCard, kIdCardTitles},    {NFlag, "注册号+全国"},
                 {NStart, "协议+起始+!双重"}, {NEnd, "协议+结束/截止+!双重"},
                 {NFlag, "注册+类型"}};
    p.requiredColumns = [](const QList<int> &c) {
        return filled(c, NName) && filled(c, NIdCard) && filled(c, NStart) && filled(c, NEnd)
                   ? QString()
                   : QStringLiteral("缺少必要的数据列（姓名、身份证号、协议起始日期、协议结束日期）"
                                    "，无法导入！");
    };
    p.isEnd = [](const RowValues &v) {
        return v[NName].isEmpty() && v[NIdCard].isEmpty() && v[NStart].isEmpty() &&
               v[NEnd].isEmpty();
    };
    p.isSkip = [](const RowValues &v) {
        return v[NIdCard].isEmpty() || (v[NStart].isEmpty() && v[NEnd].isEmpty());
    };
    p.send = [this, orgId](int, const RowValues &v) {
        return sendFlags(*this, kNationalKeys, orgId,
                         {{"functype", "9"},
                          {"idcardno", v[NIdCard]},
                          {"flagvalue", v[NFlag]},
                          {"starttime", v[NStart]},
                          {"endtime", v[NEnd]},
                          {"athletename", v[NName]},
                          {"sport", v[NSport]},
                          {"remark", kImportedRemark},
                          {"importflag", "1"}});
    };
    p.failurePrompt = QStringLiteral("\r\r运动员全国注册信息导入失败，是否终止导入进程？");
    return runSpreadsheetImport(p, file, progress);
}

int TDMImports::ImportBoneAgeResults(const QString &file, const QString &orgId, const QString &,
                                     platform::ProgressText *progress) {
    SpreadsheetImportParams p = resultListParams(
        "结果|骨龄|参赛+年龄", QStringLiteral("运动员骨龄结果信息导入失败，是否终止导入进程？"));
    const int mode = flags::boneAgeMode(file);
    p.requiredColumns = [mode](const QList<int> &c) {
        return filled(c, TName) && filled(c, TIdCard) && (mode != 0 || filled(c, TResult))
                   ? QString()
                   : QStringLiteral("缺少必要的数据列（姓名、身份证号、骨龄结果），无法导入！");
    };
    p.derive = [mode](RowValues &v, const QList<int> &columns) {
        v[TDerived] = boneAgeResult(v, columns, mode);
        return true;
    };
    p.isEnd = [](const RowValues &v) { return v[TIdCard].isEmpty() && v[TDerived].isEmpty(); };
    p.isSkip = [](const RowValues &v) { return v[TIdCard].isEmpty() || v[TDerived].isEmpty(); };
    p.send = [this, orgId, mode](int, const RowValues &v) {
        return sendFlags(*this, kBoneAgeKeys, orgId,
                         {{"functype", "1"},
                          {"athleteid", ""},
                          {"idcardno", v[TIdCard]},
                          {"flagvalue", v[TDerived]},
                          {"athletename", v[TName]},
                          {"workmode", QString::number(mode)},
                          {"remark", v[TRemark] + kImportedRemark},
                          {"functitle", "boneage"}});
    };
    return runSpreadsheetImport(p, file, progress);
}

int TDMImports::ImportCultureTestResults(const QString &file, const QString &orgId,
                                         platform::ProgressText *progress) {
    return runTestImport(*this, file, orgId, progress, false);
}

int TDMImports::ImportFitnessTestResults(const QString &file, const QString &orgId,
                                         platform::ProgressText *progress) {
    return runTestImport(*this, file, orgId, progress, true);
}
