/*
 * Translates stored rule codes to combo positions and back, and supplies the fixed captions of the
 * rules page. A code list keeps its items in display order, so a position found for a code fits a
 * combo filled from the same list's texts. The numbered lists need no lookup: there the position
 * is the value itself, so inserting or moving a caption changes what saved numbers mean.
 */
#include "RuleCodes.h"

namespace RuleCodes {

QStringList CodeList::texts() const {
    QStringList out;
    for (const CodeItem &item : m_items)
        out << QString::fromUtf8(item.text);
    return out;
}

int CodeList::indexOfCode(int code) const {
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].code == code)
            return i;
    return -1;
}

// The inverse of indexOfCode: in GameTypeCodes, code 21 sits at position 10 and position 10 gives
// 21 again. A miss cannot be 0, because 0 is a real code of EntrySourceTypeCodes.
int CodeList::codeAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index].code : -1;
}

const CodeList &GameTypeCodes() {
    // Built at the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const CodeList list(
        {{8, "8-全运会"},         {9, "9-全国锦标赛"},     {10, "10-其他全国赛事"},
         {11, "11-省运会"},       {12, "12-省级锦标赛"},   {13, "13-省级冠军赛"},
         {14, "14-省级分区赛"},   {15, "15-省级排名赛"},   {16, "16-省级联赛"},
         {19, "19-省级其他赛事"}, {21, "21-市运会"},       {22, "22-市级锦标赛"},
         {23, "23-市级冠军赛"},   {24, "24-市级排名赛 "}, // the blank is the item's own
         {25, "25-市级其他赛事"}, {30, "30-传统校锦标赛"}, {35, "35-俱乐部赛"},
         {36, "36-其他赛事"},     {48, "48-文化测试"},     {49, "49-体能测试"}});
    return list;
}

const CodeList &EntrySourceTypeCodes() {
    static const CodeList list({{0, "注册系统运动员资料模式"},
                                {28, "参赛单位非注册运动员资料模式"},
                                {1, "混合模式（注册单位用注册运动员，参赛单位用非注册运动员）"},
                                {2, "混合模式2（体育局注册运动员+中学锦标赛注册运动员）"},
                                {21, "非注册标准资料模式(不需审核)"},
                                {22, "非注册简单资料模式(不需审核)"},
                                {23, "非注册标准资料审核模式(需审核才可报名)"},
                                {24, "非注册精简资料模式(不需图片资料)"},
                                {16, "中学锦标赛注册运动员"}});
    return list;
}

QStringList GroupEntrySourceTypeItems() {
    QStringList texts = EntrySourceTypeCodes().texts();
    // texts is a copy, so the shared list keeps its own caption. Code 23 must stay in that list:
    // without it indexOfCode gives -1 and this subscript is out of range.
    texts[EntrySourceTypeCodes().indexOfCode(23)] =
        QStringLiteral("非注册标准资料模式(需审核才可报名)");
    return texts;
}

QStringList EntryTypeItems() {
    return {QStringLiteral("仅申报单位或参赛单位可报名"),
            QStringLiteral("运动员、家长及带训教练可报名"),
            QStringLiteral("申报单位、参赛单位及带训教练可报名"), QStringLiteral("混合模式")};
}

QStringList NationalEnrollTypeItems() {
    return {QStringLiteral("0-不需要全国注册"),
            QStringLiteral("1-仅省外户籍需要"),
            QStringLiteral("2-省外+省内超出年龄需要"),
            QStringLiteral("3-省外+省内上届省运会限定名次需要"),
            QStringLiteral("4-省外+省内上届省运会及周期内锦标赛限定名次需要"),
            QStringLiteral("5-省外+省内上年度锦标赛限定名次需要"),
            QStringLiteral("6-省外+省内超出年龄+上年度锦标赛限定名次"),
            QStringLiteral("7-省外+省内上届省运会前8名+上年度锦标赛限定名次"),
            QStringLiteral("8-省外+省内超出年龄+隔年度锦标赛限定名次"),
            QStringLiteral("9-省外+省内超出年龄+上年度锦标赛甲组限定名次"),
            QStringLiteral("10-省外+省内超出年龄+隔年度锦标赛甲组限定名次"),
            QString(),
            QString()};
}

QStringList DisableEntryTypeItems() {
    return {QStringLiteral("0-不开启下列报名限制"),
            QStringLiteral("1-符合下列条件的不允许报名"),
            QStringLiteral("2-仅允许符合下列条件的报名"),
            QStringLiteral("3-多站赛仅允许参加过前续站赛的报名"),
            QStringLiteral("4-仅允许白名单单位报名"),
            QStringLiteral("5-限制黑名单单位报名"),
            QStringLiteral("6-公开组单位需在白名单才可报名，注册单位不限"),
            QStringLiteral("7-公开组运动员需在白名单才能报名，竞技组不限")};
}

QStringList DisableGameTypeItems() {
    return {QString(), QStringLiteral("省运会"), QStringLiteral("省锦标赛"),
            QStringLiteral("省冠军赛"), QStringLiteral("省排名赛")};
}

// Of the captions, 2, 6, 8, 9 and 10 name an age limit; 7 names ranks alone and stays out.
bool NationalAgeEnabled(int index) {
    return index == 2 || index == 6 || index > 7;
}

// Caption 3 is the first to name a rank limit, so 2 enables the age alone, 3 the rank alone and 6
// both.
bool NationalRankEnabled(int index) {
    return index >= 3;
}

} // namespace RuleCodes
