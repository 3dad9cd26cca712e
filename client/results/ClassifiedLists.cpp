/*
 * Holds the table of athlete lists and turns a chosen one, with the user's inputs, into an SQL
 * condition and a title. FindClassifiedItem gives the table row for a name; ClassifiedRequest then
 * either refuses it with a message or joins the condition from the base set, the item's fixed
 * terms, its computed terms, the unit and the sport. Each piece starts with " and ", so one can be
 * absent without breaking the text, and the whole has to follow an existing condition. Columns are
 * named by the aliases a and b, which the enclosing query must define.
 */
#include "ClassifiedLists.h"

#include "TextRules.h"
#include "UserKinds.h"
#include "shared/SqlText.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace total {

namespace {

using U = UnitCheck;

// The base term sets; every one covers the athlete types 11 to 13.
const std::map<QString, QString> &Sets() {
    // An item refers to a set by its key, and a key missing here makes the lookup in
    // ClassifiedRequest throw. D0 and D1 differ in ftype only, as do P0 and P1, so a change meant
    // for both has to be made twice.
    static const std::map<QString, QString> sets = {
        {"D0", " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0"},
        {"D1", " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=1"},
        {"P0", " and b.OP_Flag=11 and b.fDeclared=1 and b.ftype=0 and b.fOK<>0"},
        {"P1", " and b.OP_Flag=11 and b.fDeclared=1 and b.ftype=1 and b.fOK<>0"},
        {"C", " and b.OP_Flag>=1 and b.fDeclared=1 and b.ftype in (0,1) and b.fChangeDeclared>=2"},
        {"Q", " and a.fType in (0,1) and a.Status=4"},
        {"R", " and a.Status>=2 and a.ftype in (0,1)"},
        {"E", " and a.ftype in (0,1)"},
        {"B", " and b.OP_Flag>=1 and b.fDeclared=1 and b.BoneAgeNo>0"},
    };
    return sets;
}

// Added together with a base set only; items with an empty set are not limited to these types.
constexpr char AnyType[] = " and a.AthleteType in (11,12,13)";
// This name serves both an item and the submenu of the other national lists. The shared constant
// keeps the tables in step.
constexpr char Nation[] = "mListNationEnroll";

// Names must be unique, since the search stops at the first match, and a set must be empty or a
// key of Sets(). Some rows belong together: mAthleteList_Game and mAthelteList_NoGame split
// statuses 2 to 4 between them, so a condition changed in one needs its opposite changed in the
// other. MenuItem178 and MenuItem179 divide fChangeType 7 by whether fCSXMNew contains "项目示范".
const std::vector<ClassifiedItem> Items = {
    // First-registration declaration lists.
    {"mEnroll_List_New", "首次注册申报汇总名单", "mListEnroll", 0, U::None, true, "D0", "",
     NoComputed, "首次注册申报名单", true, 0},
    {"mEnroll_List_New_1", "首次注册申报资料不全清单", "mListEnroll", 0, U::Always, false, "D0", "",
     MissingData, "首次注册资料不全名单", false, 3},
    {"mEnroll_List_New_2", "首次注册审核退回清单", "mListEnroll", 0, U::Always, false, "D0",
     " and Approve_Back>0", NoComputed, "首次注册审核退回名单", false, 3},
    {"mEnroll_List_New_3", "首次注册审核结果清单", "mListEnroll", 0, U::Always, true, "D0", "",
     NoComputed, "首次注册审核结果清单", false, 1},
    {"MenuItem37", "首次注册审核通过清单", "mListEnroll", 0, U::Always, true, "P0", "", NoComputed,
     "首次注册审核通过清单", false, 1},
    {"MenuItem128", "首次注册外地户籍运动员名单", "mListEnroll", 0, U::None, true, "D0",
     " and a.fSFSWHJ>0", NoComputed, "首次注册省外户籍名单", false, 1},
    // Annual confirmation lists.
    {"mEnroll_List_Confirm", "年度确认申报汇总名单", "mListConfirm", 0, U::Always, true, "D1", "",
     NoComputed, "年度确认申报名单", true, 0},
    {"mEnroll_List_Confirm_1", "年度确认申报身份证过期名单", "mListConfirm", 0, U::None, false, "",
     " and a.Status>=2 and b.ftype=1", IdCardExpiry, "年度确认身份证即将到期名单", false, 0},
    {"mEnroll_List_Confirm_2", "年度确认审核结果清单", "mListConfirm", 0, U::Always, true, "D1", "",
     NoComputed, "年度确认审核结果清单", false, 1},
    {"MenuItem58", "年度确认审核通过清单", "mListConfirm", 0, U::Always, true, "P1", "", NoComputed,
     "年度确认审核通过清单", false, 1},
    // Classified lists of qualified athletes.
    {"MenuItem9", "无参赛年龄运动员汇总清单", "mListAthlete", 1, U::Group0, false, "Q",
     " and Have_BoneAge=0", NoComputed, "无参赛年龄运动员汇总名单", false, 2},
    {"MenuItem10", "外地户籍运动员汇总清单", "mListAthlete", 1, U::Group0, false, "Q",
     " and a.fSFSWHJ>0", NoComputed, "外地户籍运动员汇总名单", false, 2},
    {"MenuItem12", "优秀队运动员汇总清单", "mListAthlete", 1, U::Group0, false, "Q",
     " and a.fSFYXD>0", NoComputed, "优秀队运动员汇总名单", false, 2},
    {"MenuItem13", "已交流运动员汇总清单", "mListAthlete", 1, U::Group0, false, "Q",
     " and a.fSFJL>0", NoComputed, "已交流运动员汇总名单", false, 5},
    {"MenuItem14", "双计分运动员汇总清单", "mListAthlete", 1, U::Group0, false, "Q",
     " and a.ScoreType>0", NoComputed, "双计分运动员汇总名单", false, 6},
    {"MenuItem1", "身份证即将到期运动员清单", "mListAthlete", 1, U::Group0, false, "",
     " and a.Status>=2 and b.ftype in (0,1)", IdCardExpiry, "身份证即将到期运动员汇总名单", false,
     2},
    {Nation, "全国注册运动员汇总清单", "mListAthlete", 1, U::Group0, false, "R", "",
     NationalCategory, "全国注册运动员汇总名单", false, 11},
    {"mListNationAll", "历年注册过的全部名单", Nation, 1, U::Group0, false, "R", "",
     NationalCategory, "全国注册（历年注册）运动员汇总名单", false, 11},
    {"mListNationValid", "本年度有效注册名单（含备案有效）", Nation, 1, U::Group0, false, "R", "",
     NationalCategory | NationalValidity, "全国注册（有效期内）运动员汇总名单", false, 11},
    {"mListNationValid2", "本年度有效注册名单（不含备案）", Nation, 0, U::Group0, false, "R",
     " and (rtrim(a.fZJZCH) like '%注册' or a.fZJZCH like '%续签%' or rtrim(a.fZJZCH) like "
     "'%交流' or rtrim(a.fZJZCH) like '%确认')",
     NationalCategory | NationalValidity, "全国注册（有效期内）运动员汇总名单", false, 11},
    {"mListNationRecord", "本年度有效备案名单", Nation, 1, U::Group0, false, "R",
     " and rtrim(a.fZJZCH) like '%备案'", NationalCategory | NationalValidity,
     "全国注册备案运动员汇总名单", false, 11},
    {"mListFitnessOK", "年度体能测试成绩汇总名单", "mListAthlete", 1, U::Group0, true, "R",
     " and b.fitness_ok<>0", NoComputed, "年度体能测试成绩汇总名单", false, 12},
    {"mListCultureOK", "年度文化测试成绩汇总名单", "mListAthlete", 1, U::Group0, true, "R",
     " and b.Culture_OK<>0", NoComputed, "年度文化测试成绩汇总名单", false, 13},
    {"mListFitnessCulture1", "年度体能测试及文化考试汇总名单", "mListAthlete", 1, U::Group0, true,
     "R", " and (b.Culture_OK<>0 or b.fitness_ok<>0)", NoComputed, "年度体能测试及文化考试汇总名单",
     false, 14},
    {"mAthleteList_Game", "当年可参赛运动员汇总名单", "mListAthlete", 0, U::Group0, false, "E",
     " and a.status=4 and a.Have_BoneAge>0 and (a.Have_IDCard>0 or a.female>0)", NoComputed,
     "当年可参赛运动员汇总名单", true, 16},
    {"mAthelteList_NoGame", "当年不可参赛运动员汇总名单", "mListAthlete", 0, U::Group0, false, "E",
     " and (a.status in (2,3) or (a.status=4 and (a.Have_BoneAge=0 or (a.Have_IDCard=0 and "
     "a.female=0))))",
     NoComputed, "当年不可参赛运动员汇总名单", false, 1},
    // Annual change lists.
    {"MenuItem176", "年度转项名单", "mRequestList", 0, U::None, false, "C", " and b.fChangeType=0",
     NoComputed, "年度转项申请名单", false, 4},
    {"MenuItem177", "年度交流名单", "mRequestList", 0, U::None, false, "C", " and b.fChangeType=1",
     NoComputed, "年度交流申请名单", false, 5},
    {"MenuItem178", "年度协议计分（双计分）名单", "mRequestList", 0, U::None, false, "C",
     " and b.fChangeType=7 and b.fCSXMNew not like '%项目示范%'", NoComputed,
     "年度协议计分申请名单", false, 6},
    {"MenuItem179", "年度“示范基地”联合培养名单", "mRequestList", 0, U::None, false, "C",
     " and b.fChangeType=7 and b.fCSXMNew like '%项目示范%'", NoComputed,
     "年度项目示范基地申请名单", false, 7},
    // Bone-age collection lists.
    {"mListBoneageToTake", "待采集骨龄运动员名单", "mListBoneageTake", 1, U::Group0, true, "D0",
     " and a.fSFSWHJ>0", NoComputed, "待采集骨龄运动员名单", false, 1},
    {"mBonageList", "参赛年龄采集序号姓名对照表", "mListBoneageTake", 1, U::None, true, "B", "",
     CollectorScope, "骨龄采集序号对照表", false, 9},
    {"mBoneageList_Today", "当天参赛年龄采集序号姓名对照表", "mListBoneageTake", 1, U::None, true,
     "B", "", Today | CollectorScope, "骨龄采集序号对照表", false, 9},
};

// The first strings are the names that the rows of Items give as their third value, so renaming
// one means changing both tables.
const std::vector<ListSubmenu> Submenus = {
    {"mListEnroll", "首次注册申报名单"},    {"mListConfirm", "年度确认申报名单"},
    {"mListAthlete", "合格运动员分类名单"}, {Nation, "全国注册运动员汇总清单"},
    {"mRequestList", "年度注册变更名单"},   {"mListBoneageTake", "年度骨龄采集名单"},
};

// The year in which the identity card's validity ends, as text: "0000" without a validity.
constexpr char ExpiryYear[] =
    "(case when fyxqx is null then '0000' when charindex('-',fyxqx)=0 then left(fyxqx,4) "
    "else substring(fyxqx,charindex('-',fyxqx)+1,4) end)";

// Sets nothing but the message, so a caller has to look at the message before using the condition
// or title.
ListRequest refused(const QString &message) {
    ListRequest r;
    r.message = message;
    return r;
}

QString missingDataTerm(const QStringList &flagFields) {
    // These two alternatives are there whatever the flag fields are, so the brackets built below
    // are never empty.
    QStringList alternatives{QStringLiteral("a.Have_IDCARD=0"),
                             QStringLiteral("a.Have_FingerPrint=0")};
    // The field becomes a column name in the statement and cannot be passed as a quoted value,
    // hence the check; a name that fails it is left out silently. A field Have_X adds
    // "a.Have_X=0".
    for (const QString &field : flagFields)
        if (IsUsableFlagField(field))
            alternatives << QStringLiteral("a.") + field + QStringLiteral("=0");
    // The brackets are needed because the alternatives are joined by "or": without them each one
    // would bypass the conditions joined by "and" around it.
    return QStringLiteral(" and (") + alternatives.join(QStringLiteral(" or ")) +
           QStringLiteral(")");
}

// The flags are independent bits, and an item may combine several, such as NationalCategory with
// NationalValidity. Each bit adds its own term, and the order of the terms does not change the
// result.
QString computedTerms(unsigned computed, const ListInputs &in) {
    QString terms;
    // isnull turns a missing value into an empty one, so missing, blank and "无" are all shut out
    // by the same list.
    if (computed & NationalCategory)
        terms += QStringLiteral(" and rtrim(isnull(a.fzjzch,'')) not in ('','无')");
    // Compares the first four characters as text, which orders years correctly while both sides
    // have four digits. For enrolment year 2025 a value starting with 2026 passes; a missing one
    // becomes empty, sorts below and drops out.
    if (computed & NationalValidity)
        terms +=
            QStringLiteral(" and rtrim(left(isnull(a.fdwfz,''),4))>=") + sqlText(in.enrollYear);
    // The limit is the year after enrolment: for 2024, cards ending in 2025 or earlier are listed.
    // A validity of "2015.03.01-2025.03.01" yields 2025, the four characters after the first
    // hyphen. A missing validity yields "0000" and is therefore listed too.
    if (computed & IdCardExpiry)
        terms += QStringLiteral(" and ") + QLatin1String(ExpiryYear) + QStringLiteral("<=") +
                 sqlText(QString::number(in.enrollYear.toInt() + 1));
    if (computed & MissingData)
        terms += missingDataTerm(in.photoFlagFields);
    // The first ten characters of BoneAgeTime are compared with the date as text, so the column
    // has to begin in the form yyyy-MM-dd.
    if (computed & Today)
        terms += QStringLiteral(" and left(b.BoneAgeTime,10)=") +
                 sqlText(in.today.toString(QStringLiteral("yyyy-MM-dd")));
    const int p = in.userPower;
    // An OrgManager of power 3, 4 or 6 sees only the rows that carry the own user id. Other
    // powers, 5 among them, and other user kinds get no such limit.
    if ((computed & CollectorScope) && in.userFlag == UserKind::OrgManager &&
        (p == 6 || p == 4 || p == 3))
        terms += QStringLiteral(" and b.BoneAgeUser=") + sqlText(in.userId);
    return terms;
}

} // namespace

const std::vector<ClassifiedItem> &ClassifiedItems() {
    return Items;
}

// Returns null for an unknown name. Otherwise the pointer goes into the constant table, so it
// stays valid and must not be deleted.
const ClassifiedItem *FindClassifiedItem(const QString &name) {
    const auto it = std::find_if(Items.begin(), Items.end(), [&](const ClassifiedItem &i) {
        return name == QLatin1String(i.name);
    });
    return it == Items.end() ? nullptr : &*it;
}

const std::vector<ListSubmenu> &ListSubmenus() {
    return Submenus;
}

ListRequest ClassifiedRequest(const ClassifiedItem &item, const ListInputs &in) {
    // Group0 asks for a unit or sport only when the item's group index is 0, while Always asks
    // regardless of it. One of the two inputs is enough.
    const bool checks =
        item.check == U::Always || (item.check == U::Group0 && item.groupIndex == 0);
    if (checks && in.unitText.isEmpty() && in.sportText.isEmpty())
        return refused(QStringLiteral("请至少选择一个查询条件，注册单位或注册项目！"));
    // Comes second, so a request that breaks both rules reports the missing unit or sport first.
    if (!item.pastYears && in.yearSelected)
        return refused(QStringLiteral("该功能不支持往年数据查询！"));

    const QString unit = TextRules::trimControls(in.unitText);
    const QString sport = TextRules::trimControls(in.sportText);
    ListRequest r;
    r.kind = item.kind;
    const QString set = QLatin1String(item.set);
    // An empty set skips the athlete types as well. Such items bring their own status and ftype
    // conditions in their terms.
    if (!set.isEmpty())
        r.condition = QLatin1String(AnyType) + Sets().at(set);
    // The terms are decoded as UTF-8 because some hold Chinese "like" patterns, whereas the set
    // keys are plain ASCII. For mListNationValid the condition runs: athlete types, set R, then
    // the computed terms on fzjzch and fdwfz.
    r.condition += QString::fromUtf8(item.terms) + computedTerms(item.computed, in);
    // Unit and sport are exact matches on the trimmed text; an empty one adds no term and so does
    // not restrict the list.
    if (!unit.isEmpty())
        r.condition += QStringLiteral(" and a.fDBDW=") + sqlText(unit);
    if (!sport.isEmpty())
        r.condition += QStringLiteral(" and a.fCSXM=") + sqlText(sport);

    r.title = QString::fromUtf8(item.title);
    // The title shows the same date that computedTerms filters by, since both take it from
    // in.today.
    if (item.computed & Today)
        r.title += QStringLiteral("【") + in.today.toString(QStringLiteral("yyyy-MM-dd")) +
                   QStringLiteral("】");
    // Only some items name the unit and sport in the title, though the condition uses both for
    // every item. For mEnroll_List_New with unit A and sport B the title is "首次注册申报名单_A_B";
    // without a unit it is "首次注册申报名单_B".
    if (item.titleUnitSport) {
        if (!unit.isEmpty())
            r.title += QStringLiteral("_") + unit;
        if (!sport.isEmpty())
            r.title += QStringLiteral("_") + sport;
    }
    return r;
}

// Asks for the required rows of athlete type 11 only, although the base sets cover 11 to 13.
QString PhotoTitlesSql(const QString &orgId) {
    return QStringLiteral("select * from Info_Athlete_Photo_Titles where OrgID=") + sqlText(orgId) +
           QStringLiteral(" and athletetype=11 and IsRequired<>0 order by photoid");
}

// The expression needs at least one character, so an empty name fails, as does one with a blank or
// a bracket inside. It is static and thus built once.
bool IsUsableFlagField(const QString &name) {
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]+$"));
    return word.match(name).hasMatch();
}

} // namespace total
