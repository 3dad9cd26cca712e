// Registration card numbers from a spreadsheet list, one "Interface_Athlete_Flags_Function"
// request per row naming the athlete by management, identity or registration number.

#include "DmImports.h"
#include "DmImports_rows.h"
#include "ImportFrame.h"

using namespace imports;

namespace {

namespace card {
enum Slot { Name, Unit, Sport, IdCard, EnrollId, ManageId, CardNo, Slots };
}

const QStringList kCardKeys{"functype",     "orgid",    "athleteid",   "idcard",    "enrollid",
                            "cardno",       "schoolid", "athletename", "unit",      "sport",
                            "functionpass", "userid",   "mstaffid",    "importflag"};

} // namespace

int TDMImports::ImportRegistrationCardNumbers(const QString &file, const QString &orgId,
                                              const QString &schoolId,
                                              platform::ProgressText *progress) {
    SpreadsheetImportParams p;
    p.titleAliases = "=姓名|=单位|=从训单位|=注册单位|=NAME|项目|身份证|注册号|管理|代码|代号|"
                     "卡号|证号|IDCARD";
    p.noTitleMessage = noTitleMessage(QStringLiteral("姓名、单位、项目等"));
    p.slotCount = card::Slots;
    // In this order "注册证号" is a registration number and "身份证号" an identity number,
    // although both hold "证号".
    p.columns = {{card::Name, "=姓名|=NAME"},
                 {card::Unit, "=单位|=注册单位|=注册机构|=代表单位|=UNIT"},
                 {card::Sport, "项目|SPORT"},
                 {card::IdCard, "身份证|IDCARD"},
                 {card::EnrollId, "注册号|注册证号|ENROLLID"},
                 {card::ManageId, "管理|代码|代号"},
                 {card::CardNo, "卡号|证号"}};
    p.requiredColumns = [](const QList<int> &c) {
        return filled(c, card::ManageId) || filled(c, card::IdCard) || filled(c, card::EnrollId)
                   ? QString()
                   : QStringLiteral(
                         "缺少必要的数据列（管理号、身份证号、注册号必须有一项），无法导入！");
    };
    p.derive = [](RowValues &v, const QList<int> &) {
        v[card::Unit] = withoutSportsBureau(v[card::Unit]);
        return true;
    };
    // The identity number takes no part: a row that holds only one ends the list.
    p.isEnd = [](const RowValues &v) {
        return v[card::ManageId].isEmpty() && v[card::CardNo].isEmpty() &&
               v[card::EnrollId].isEmpty() && v[card::Name].isEmpty();
    };
    p.isSkip = [](const RowValues &v) {
        return v[card::Name].isEmpty() ||
               (v[card::ManageId].isEmpty() && v[card::CardNo].isEmpty() &&
                v[card::EnrollId].isEmpty());
    };
    p.send = [this, orgId, schoolId](int, const RowValues &v) {
        const JsonValue body = orderedBody(kCardKeys, {{"functype", "19"},
                                                       {"orgid", orgId},
                                                       {"athleteid", v[card::ManageId]},
                                                       {"idcard", v[card::IdCard]},
                                                       {"enrollid", v[card::EnrollId]},
                                                       {"cardno", v[card::CardNo]},
                                                       {"schoolid", schoolId},
                                                       {"athletename", v[card::Name]},
                                                       {"unit", v[card::Unit]},
                                                       {"sport", v[card::Sport]},
                                                       {"functionpass", FunctionPass},
                                                       {"userid", UserID},
                                                       {"mstaffid", StaffID},
                                                       {"importflag", "1"}});
        return CallInterfaceEx(QStringLiteral("Interface_Athlete_Flags_Function"), QString(), &body,
                               false) != nullptr;
    };
    p.failurePrompt = QStringLiteral("\r\r运动员注册卡号导入失败，是否终止导入进程？");
    return runSpreadsheetImport(p, file, progress);
}
