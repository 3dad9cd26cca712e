#include "RegistrationStatus.h"

#include <array>

namespace {

// Texts of status 0 to 4; any other status gives the last entry.
using StatusRow = std::array<const char16_t *, 6>;

constexpr StatusRow ReviewedTypes = {u"未申报", u"未知状态", u"待审核",
                                     u"需修改", u"可参赛",   u"未知状态"};
// Other athlete types above 20 skip the review: a declared record can already compete.
constexpr StatusRow UnreviewedTypes = {u"未申报", u"未知状态", u"可参赛",
                                       u"需修改", u"可参赛",   u"未知状态"};

// Athlete types up to 20, one row per registration kind 0 to 9.
constexpr std::array<StatusRow, 10> ByEnrollKind = {{
    {u"注册未申报", u"注册被冻结", u"注册待审核", u"注册未通过", u"注册已审核", u"未知状态"},
    {u"确认待申报", u"确认被冻结", u"确认待审核", u"确认未通过", u"确认可参赛", u"未知状态"},
    {u"二级单位登记", u"二级单位登记", u"二级单位登记", u"二级单位登记", u"二级单位登记",
     u"二级单位登记"},
    {u"过期状态", u"过期状态", u"过期状态", u"过期状态", u"过期状态", u"过期状态"},
    {u"体校未申报", u"体校未申报", u"注册待审核", u"注册未通过", u"注册已审核", u"体校未申报"},
    {u"体校未申报", u"体校未申报", u"注册待审核", u"注册未通过", u"注册已审核", u"体校未申报"},
    {u"输送离校", u"输送离校", u"输送离校", u"输送离校", u"输送离校", u"输送离校"},
    {u"毕业离校", u"毕业离校", u"毕业离校", u"毕业离校", u"毕业离校", u"毕业离校"},
    {u"备案状态", u"备案状态", u"备案状态", u"备案状态", u"备案状态", u"备案状态"},
    {u"已退役", u"已退役", u"已退役", u"已退役", u"已退役", u"已退役"},
}};

QString pick(const StatusRow &row, int status) {
    return QString::fromUtf16(row[status >= 0 && status <= 4 ? status : 5]);
}

} // namespace

QString registrationStatusText(int athleteType, int enrollType, int status) {
    if (athleteType == 23 || athleteType == 26)
        return pick(ReviewedTypes, status);
    if (athleteType > 20)
        return pick(UnreviewedTypes, status);
    if (enrollType < 0 || enrollType >= int(ByEnrollKind.size()))
        return QStringLiteral("未知类别");
    return pick(ByEnrollKind[enrollType], status);
}
