// Athlete lists from spreadsheets: registration lists go to "Interface_Athlete_Info_Function"
// ("athletereg"), lists of athletes leaving a training squad set their flag through
// "Interface_Athlete_Flags_Function".

#include "DmImports_athletes.h"
#include "DmImports.h"
#include "DmImports_rows.h"
#include "ImportFrame.h"

using namespace imports;

namespace imports::athletes {

// Tested in this order: "出生地" is a birthplace, not a birth date, "家长姓名" a guardian and
// not the name, a title with 项目 and 类别 the sport.
const QList<AthleteColumn> &columnTable() {
    static const QList<AthleteColumn> table{
        {Name, "=姓名|=NAME", "name"},
        {Unit, "=单位|=注册单位|=注册机构|=代表单位|=UNIT", "unit"},
        {Gender, "性别|GENDER", "gender"},
        {Birth, "生日|出生+日期/年月/年份|BIRTH", "birth"},
        {Sport, "项目|SPORT", "sport"},
        {IdCard, "身份证|IDCARD", "idcard"},
        {EnrollId, "注册号|注册证号|ENROLLID", "enrollid"},
        {Birthplace, "出生地|LOCAL", "adress"},
        {SendingSchool, "=选送学校|=输送学校", "school"},
        {School, "=就读学校|=训练单位|=从训单位|=学校|=体校", "school"},
        {Coach, "=教练|=带训教练", "coach"},
        {TrainingTime, "=从训时间|=从训", "trainingtime"},
        {SchoolTime, "=入校时间", "schooltime"},
        {Grade, "年级", "schoolgrade"},
        {PoliceStation, "派出所|发证机关", "policestation"},
        {Household, "户口本", "householdno"},
        {Native, "=籍贯", "native"},
        {Nation, "民族", "nation"},
        {SchoolEnrollId, "=学籍档案号|=学籍号", "schoolenrollid"},
        {TrainingStart, "集训开始|集训起始", "trainingstart"},
        {TrainingEnd, "集训截止|集训结束", "trainingend"},
        {FromCounty, "=选送地区|=选送乡镇|=输送单位|=输出单位", "fromcounty"},
        {Quality, "类别|分类|阶段", "quality"},
        {ParentName, "=家长姓名|=监护人", "parentname"},
        {ParentUnit, "=家长单位|=监护人单位", "parentunit"},
        {ParentTele, "=家长电话|=家长手机|=监护人电话|=监护人手机|=联系电话|=联系方式",
         "parenttele"},
        {FamilyAddress, "=家庭住址", "familyaddress"},
        {AgreementUnit, "联合|协议|AGREE", "agreementunit"},
        {DoubleUnit, "=双计|DOUBLE", "doubleunit"},
        {AgreementRatio, "比列|RATIO", "agreementratio"},
        {County, "县区|区县|县、区|区、县|二级|COUNTY", "unit2"},
        {NonLocal, "外地|省外|属性|新+人", "nonlocalflag"},
        {Result, "成绩|RESULT", "result"},
        {Partner, "配对|标识|替补|PARTNER", "partner"},
        {Remark, "=说明|=备注|REMARK", "remark"},
    };
    return table;
}

ListMode listMode(const QString &path) {
    if (path.contains(u"集训"))
        return path.contains(u"新") ? ListMode::NewTraining : ListMode::Plain;
    return path.contains(u"退训") || path.contains(u"退役") ? ListMode::Leaving : ListMode::Plain;
}

QString genderText(const QString &text) {
    if (text.isEmpty())
        return {};
    return text.contains(u"男") ? QStringLiteral("男") : QStringLiteral("女");
}

JsonValue registrationBody(const RowValues &v, const Session &s) {
    auto value = [&v](Slot slot) { return v[slot]; };
    JsonValue body = JsonValue::object();
    body.add("orgid", s.orgId).add("userid", s.userId).add("mstaffid", s.staffId);
    body.add("functionpass", s.functionPass).add("functype", "11").add("sourcemode", "EXCEL");
    body.add("type", QString::number(s.athleteType));
    body.add("unit", value(Unit)).add("sport", value(Sport)).add("unit2", value(County));
    body.add("name", value(Name)).add("idcard", value(IdCard));
    if (v[IdCard].isEmpty())
        body.add("birth", value(Birth)).add("gender", value(Gender));
    body.add("adress", value(Birthplace));
    if (s.athleteType == 12)
        body.add("school", value(SendingSchool)).add("schoolreg", value(School));
    else
        body.add("school", value(School));
    for (const Slot slot :
         {SchoolEnrollId, SchoolTime,    TrainingTime,   Coach,       Grade,      PoliceStation,
          Native,         Household,     FamilyAddress,  ParentName,  ParentUnit, ParentTele,
          FromCounty,     Quality,       TrainingStart,  TrainingEnd, Remark,     Nation,
          DoubleUnit,     AgreementUnit, AgreementRatio, EnrollId,    NonLocal,   Result})
        body.add(columnTable()[slot].key, value(slot));
    body.add("rankno", "").add("partner", value(Partner));
    if (s.mode == ListMode::NewTraining && s.orgFuncType == 6)
        body.add("athleteflag", "1");
    body.add("functitle", "athletereg");
    return body;
}

JsonValue leavingBody(const RowValues &v, const Session &s) {
    JsonValue body = JsonValue::object();
    body.add("orgid", s.orgId).add("userid", s.userId).add("mstaffid", s.staffId);
    body.add("functionpass", s.functionPass).add("functype", "10");
    body.add("name", v[Name]).add("idcard", v[IdCard]).add("sport", v[Sport]);
    body.add("unit", v[Unit]).add("remark", v[Remark]);
    if (s.orgFuncType == 6 && !s.schoolId.isEmpty())
        body.add("schoolid", s.schoolId);
    body.add("athleteflag", "9");
    return body;
}

} // namespace imports::athletes

int TDMImports::ImportAthleteListWorkbook(const QString &file, const QString &, const QString &,
                                          int athleteType, platform::ProgressText *progress) {
    using namespace imports::athletes;
    const ListMode mode = listMode(file);
    SpreadsheetImportParams p;
    p.titleAliases = "=姓名|=单位|=从训单位|=注册单位|=NAME|项目|性别|生日|出生日期|出生年月|"
                     "出生地|身份证|注册号|注册证号|学校|教练|家长|户口|年级|联合|协议|双计|县区|"
                     "区县|县、区|区、县|二级|GENDER|BIRTH|IDCARD|AGREE|DOUBLE|COUNTY";
    p.noTitleMessage = noTitleMessage(QStringLiteral("姓名、单位、项目等"));
    p.slotCount = athletes::Slots;
    for (const AthleteColumn &column : columnTable())
        p.columns.append({column.slot, TitleTest(QString::fromUtf8(column.titles))});
    p.requiredColumns = [athleteType](const QList<int> &c) {
        if (athleteType == 12)
            return filled(c, athletes::Name) && filled(c, athletes::Sport)
                       ? QString()
                       : QStringLiteral("缺少必要的数据列（姓名、项目等），无法导入！");
        return filled(c, athletes::Name) && filled(c, athletes::Unit) && filled(c, athletes::Sport)
                   ? QString()
                   : QStringLiteral("缺少必要的数据列（姓名、单位、项目等），无法导入！");
    };
    // The requests carry the password as the second refresh, after the confirmation, left it.
    p.afterConfirm = [this] { RefreshFunctionPass(); };
    p.derive = [](RowValues &v, const QList<int> &) {
        v[athletes::Unit] = withoutSportsBureau(v[athletes::Unit]);
        v[athletes::Gender] = genderText(v[athletes::Gender]);
        return true;
    };
    p.isEnd = [](const RowValues &v) {
        return v[athletes::Name].isEmpty() && v[athletes::Sport].isEmpty() &&
               v[athletes::IdCard].isEmpty();
    };
    p.isSkip = [](const RowValues &v) {
        return v[athletes::Name].isEmpty() && v[athletes::IdCard].isEmpty();
    };
    p.send = [this, athleteType, mode](int, const RowValues &v) {
        const Session session{OrgID,    UserID,      StaffID,     FunctionPass,
                              SchoolID, OrgFuncType, athleteType, mode};
        if (mode == ListMode::Leaving) {
            const JsonValue body = leavingBody(v, session);
            return CallInterface(QStringLiteral("Interface_Athlete_Flags_Function"), QString(),
                                 &body) != nullptr;
        }
        const JsonValue body = registrationBody(v, session);
        return CallInterface(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &body) !=
               nullptr;
    };
    p.failurePrompt = QStringLiteral("\r\r运动员信息添加失败，是否终止导入进程？");
    p.laterFailureText = QStringLiteral("第%1行导入失败，%2");
    return runSpreadsheetImport(p, file, progress);
}
