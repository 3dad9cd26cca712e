#include "EventCodes.h"

namespace RuleCodes {

const CodeList &EventTypeCodes() {
    static const CodeList list({{0, "单人项目"},
                                {1, "个人全能项目"},
                                {2, "双人项目"},
                                {3, "三人项目"},
                                {4, "接力项目"},
                                {5, "集体项目"},
                                {8, "团体项目"},
                                {9, "不需报名的计分全能项"},
                                {10, "不需报名的团体项"}});
    return list;
}

const CodeList &EventClassCodes() {
    static const CodeList list({{0, "不输入报名成绩"},
                                {1, "短距计时(ss.xx)小于1分钟"},
                                {6, "中长距计时(m:ss.xx)小于10分钟"},
                                {2, "长距计时(mm:ss.xx)可大于10分钟"},
                                {3, "特长距计时(hh:mm:ss)精确到秒"},
                                {4, "田赛测距成绩(yy.xx)"},
                                {7, "田赛短测距成绩(y.xx)"},
                                {5, "记重量成绩(3位整数）"},
                                {8, "记重量成绩(3位整数+1位小数）"},
                                {16, "联合组队名称"},
                                {19, "无格式控制"}});
    return list;
}

QStringList HaveToEntryItems() {
    return {QStringLiteral("0-无必赛项设置"), QStringLiteral("1-本项需先报必赛项后才能报名"),
            QStringLiteral("2-本项设置为必赛项")};
}

QStringList TiedScoreTypeItems() {
    return {QStringLiteral("后续名次平均分"), QStringLiteral("全部计本名次分")};
}

QStringList AgreementScoreTypeItems() {
    return {QStringLiteral("按运动员信息中的协议比例"), QStringLiteral("按本处设定的固定比列")};
}

QStringList DoubleScoreTypeItems() {
    return {QStringLiteral("按参赛人数平均"), QStringLiteral("每项固定比列计分"),
            QStringLiteral("每人固定比例")};
}

QStringList MedalTypeItems() {
    return {QStringLiteral("默认方式"), QStringLiteral("计金牌"), QStringLiteral("计银牌"),
            QStringLiteral("计铜牌")};
}

QStringList GroupAgeGenderItems() {
    return {QStringLiteral("男子"), QStringLiteral("女子"), QStringLiteral("混合")};
}

// Pairs and trios count pairs; relays, collectives and teams count teams and name their
// members, mixed ones by gender; single events count persons and have no reserves.
EventKindLayout EventKindLayoutOf(int kind, const QString &gender) {
    const bool mixed = gender.trimmed().toUpper() == u"X";
    const bool reserves = kind > 1;
    if (kind <= 1)
        return {QStringLiteral("每单位限报人数"), false, false, reserves};
    if (kind <= 3)
        return {QStringLiteral("每单位限报对数"), false, false, reserves};
    if (kind == 4 || kind == 5 || kind == 8)
        return {QStringLiteral("每单位限报队数"), true, mixed, reserves};
    return {QStringLiteral("每单位限报数"), true, mixed, reserves};
}

EventKindLayout EventKindLayoutAfterSave(int kind, const QString &gender) {
    static constexpr struct {
        int kind;
        const char16_t *caption;
        bool limits;
    } kSaved[] = {
        {0, u"每单位限报人数", false}, {1, u"每单位限报人数", false}, {2, u"每单位限报对数", false},
        {3, u"每单位限报对数", false}, {4, u"每单位限报队数", false}, {5, u"每单位限报队数", true},
        {8, u"每单位限报队数", true},  {9, u"每单位限报数", true},    {10, u"每单位限报数", true},
    };
    EventKindLayout look = EventKindLayoutOf(kind, gender);
    for (const auto &row : kSaved)
        if (row.kind == kind) {
            look.caption = QString::fromUtf16(row.caption);
            look.memberLimits = look.genderLimits = row.limits;
        }
    return look;
}

} // namespace RuleCodes
