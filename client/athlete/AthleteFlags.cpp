/*
 * Builds the body that writes a single athlete fact and takes its title from a constant code
 * table, so the caller passes only the code and the values.
 */
#include "AthleteFlags.h"

#include <iterator>

namespace athleteform {

namespace {

constexpr AthleteFlagCode kCodes[] = {
    {"1", "boneage", "参赛年龄"},
    {"2", "nonlocal", "是否外地户籍"},
    {"3", "firstclass", "是否优秀队"},
    {"4", "atschool", "学籍在选送学校"},
    {"5", "nofinger", "无法采集指纹"},
    {"6", "coach", "带训教练"},
    {"7", "unitdeclare", "所属二级单位"},
    {"9", "nationenroll", "全国注册号"},
    {"10", "", "运动员类别标识"},
    {"13", "resultschool", "入校文化成绩"},
    {"17", "resulttest", "体能测试成绩"},
    {"", "resultculture", "文化测试成绩"},
    {"19", "", "注册证号"},
    {"31", "verifyok", "身份验证通过"},
    {"32", "verifyfail", "身份验证未通过"},
    {"41", "", "身份证姓名"},
    {"42", "", "身份证性别"},
};

} // namespace

// `count` must point to an int, as it is written without a test. The table is static, so the
// caller must not free it.
const AthleteFlagCode *athleteFlagCodes(int *count) {
    *count = int(std::size(kCodes));
    return kCodes;
}

QString flagTitle(const QString &functype) {
    // An empty code matches the row without one and gives "resultculture". Code "10" gives the
    // same empty title as an unknown code.
    for (const AthleteFlagCode &c : kCodes)
        if (functype == QLatin1String(c.functype))
            return QString::fromLatin1(c.functitle);
    return {};
}

JsonValue AthleteFlagsBody(const FlagSession &s, const FlagWrite &w) {
    JsonValue b = JsonValue::object();
    b.add("orgid", s.orgId).add("athleteid", w.athleteId).add("idcardno", QString());
    b.add("functype", w.functype).add("flagvalue", w.flagValue);
    // Code "6" therefore sends both "dutyflag" and the title "coach", while "10" sends neither
    // key.
    if (w.functype == QLatin1String("6"))
        b.add("dutyflag", w.dutyFlag);
    b.add("remark", w.remark).add("functionpass", s.functionPass);
    b.add("userid", s.userId).add("mstaffid", s.staffId);
    const QString title = flagTitle(w.functype);
    if (!title.isEmpty())
        b.add("functitle", title);
    return b;
}

} // namespace athleteform
