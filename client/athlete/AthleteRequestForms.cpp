/*
 * Describes the request panels as constant tables and turns what the user entered into request
 * bodies. For a business request, the opener row says what its three fields show, sourceText
 * supplies the athlete's values, requestValue packs the inputs into one text or refuses them, and
 * AthleteRequestBody wraps that text. School requests skip the packing step: SchoolRequestBody
 * sends the inputs under separate keys and uses schoolRequestFlag for the chosen type or holiday.
 * The type numbers link the tables to the branches in these functions, so a changed row may need a
 * changed branch.
 */
#include "AthleteRequestForms.h"

#include <iterator>

namespace athleteform {

namespace {

using S = RequestSource;
using F = InputFilter;

// The defaults mean no caption, source Hidden and no limits, which marks a field slot as unused.
constexpr RequestField kHidden{};
// The slot decides where the reason ends up: as second field it is read from newText, as third
// field from yearText.
constexpr RequestField kReason{"原因说明", S::Typed, "输入原因", F::Any, 0};

// The three fields correspond to oldText, newText and yearText of RequestInputs. That is why types
// 10 and 11, whose reason is the third field, have their own case in requestValue. Members left
// out of a row take their defaults: no hint, any characters, any length, no date check and no
// period.
const BusinessOpener kBusiness[] = {
    {0,
     "申请转项",
     "mChangeEnrollSport",
     "运动员转项申请",
     {"原训项目", S::Sport},
     {"转训项目", S::Typed, "输入项目名称"},
     kHidden,
     RequestFocus::New},
    {1,
     "申请交流",
     "mExchange",
     "运动员交流申请",
     {"原单位", S::Unit},
     {"交流单位", S::Typed, "输入交流单位"},
     {"截止年份", S::Typed, "4位数字的年份(永久交流为2099)", F::Digits, 4},
     RequestFocus::New},
    {2,
     "申请变更注册单位",
     "mUnitModify",
     "运动员变更注册单位申请",
     {"原单位", S::Unit},
     {"新单位", S::Typed, "输入单位名称"},
     kHidden,
     RequestFocus::New},
    {3,
     "申报训练地点",
     "mTrainingPlace",
     "运动员训练地点申报",
     {"原训练地点", S::TrainingPlace},
     {"新训练地点", S::Typed, "输入地点"},
     {"截止日期", S::Typed, "日期格式yyyy-mm-dd", F::DigitsAndHyphen, 10, RequestDate::Day},
     RequestFocus::New},
    {4,
     "无身份证注册申请",
     "mDeclareNoIDCard",
     "无身份证注册申请",
     {"身份证号", S::IDCard},
     kReason,
     kHidden,
     RequestFocus::New},
    {5,
     "注册证补办申请",
     "mCardLost",
     "注册证挂失补办申请",
     {"原注册证号", S::CardNo},
     kReason,
     kHidden,
     RequestFocus::New},
    {6,
     "全国注册号登记",
     "mNationEnroll",
     "全国注册登记",
     {"全国注册号", S::Typed, "双击鼠标自动赋值"},
     {"协议起始时间", S::Typed, "年份-月份yyyy-mm", F::DigitsAndHyphen, 7, RequestDate::Month},
     {"截止时间", S::Typed, "年份-月份yyyy-mm", F::DigitsAndHyphen, 7, RequestDate::Month},
     RequestFocus::Old,
     true},
    {7,
     "双记分及协议计分申请",
     "mScoreType",
     "双记分及协议计分申请",
     {"双计单位", S::Typed},
     {"计分比例%", S::Typed, "1-3位数字的百分比，不要%", F::Digits, 3},
     {"截止年份", S::Typed, "4位数字的年份yyyy", F::Digits, 4},
     RequestFocus::Old},
    {8,
     "变更省外户籍标志申请",
     "mChangeNonLocal",
     "变更省外户籍申请",
     {"原标志", S::NonLocalOld},
     {"新标志", S::NonLocalNew},
     kHidden,
     RequestFocus::None},
    {9,
     "修改学籍年级",
     "mChangeSchoolGrade",
     "修改学籍年级",
     {"原学籍年级", S::SchoolGrade},
     {"新学籍年级", S::Typed, "输入规范的学籍年级"},
     kHidden,
     RequestFocus::New},
    {10,
     "交流终止或到期返回申请",
     "mExchangeCancel",
     "交流终止或到期返回",
     {"原单位", S::OldUnit},
     {"现单位", S::Unit},
     kReason,
     RequestFocus::Year},
    {11, "双计分终止或到期取消申请", "mScoreCancel", "双计分或协议计分终止或到期取消", kHidden,
     kHidden, kReason, RequestFocus::Year},
    {12,
     "申请退役",
     "mRetire",
     "退役申请",
     {"身份证号", S::IDCard},
     kReason,
     kHidden,
     RequestFocus::New},
    {13,
     "申请变更带训教练",
     "mChangeCoach",
     "运动员变更带训教练申请",
     {"原教练", S::CoachEnroll},
     {"新教练", S::Typed, "输入教练姓名"},
     kHidden,
     RequestFocus::New},
    {14,
     "申请放弃注册资格",
     "mCancelEnroll",
     "放弃注册资格申请",
     {"身份证号", S::IDCard},
     kReason,
     kHidden,
     RequestFocus::New},
    {15,
     "申请转换代表单位与协议计分单位",
     "mInterchange",
     "代表单位与协议计分单位转换",
     {"原代表单位", S::Unit},
     {"原协议单位", S::ScoreUnit, "无协议单位"},
     kHidden,
     RequestFocus::None},
};

// There is no type 6, so a row's index is not its type and rows must be found through
// schoolOpener. Type 8 has neither a start nor an end date. The remark field carries the main
// detail of several rows, such as the receiving unit of type 5 or the new sport of type 8.
const SchoolOpener kSchool[] = {
    {1, "离校申请", "mLeaveSchool", "离校申请", "离校时间", nullptr, SchoolTypeList::Hidden,
     nullptr, "离校原因"},
    {2, "集训申请", "mTrainning", "集训申请", "集训时间", "截止时间", SchoolTypeList::Training,
     "集训类别", "集训单位/地点"},
    {3, "集训返校申请", "mTrainingBack", "集训返校申请", "返校时间", nullptr,
     SchoolTypeList::Training, "集训类别", "集训单位/地点"},
    {4, "集训转正申请", "mTrainFormal", "集训转正申请", "转正时间", nullptr,
     SchoolTypeList::Training, "集训类别", "集训单位/地点"},
    {5, "输送申请", "mFeed", "输送申请", "输送时间", nullptr, SchoolTypeList::Feed, "输送类别",
     "输送单位"},
    {7, "假期留校申请", "mStaySchool", "假期留校申请", "起始时间", "截止时间",
     SchoolTypeList::Hidden, nullptr, "假期名称"},
    {8, "转项申请", "mChangeSport", "运动员转项申请", nullptr, nullptr, SchoolTypeList::Hidden,
     nullptr, "转训项目"},
};

// Separates the parts of a packed request value, so no part may contain it.
const QChar kBar = QLatin1Char('|');

QString joined(const QStringList &parts) {
    return parts.join(kBar);
}

// A bar inside a part would look like an extra part, so the whole value is refused and left empty.
// Empty parts keep their place: "A", "" and "C" give "A||C".
RequestValue checked(const QStringList &parts) {
    for (const QString &part : parts)
        if (part.contains(kBar))
            return {{}, QStringLiteral("申请内容中不能包含字符“|”，请修改后再提交！")};
    return {joined(parts), {}};
}

} // namespace

// The count pointer must not be null. The returned table is static, so callers neither free it nor
// copy it to keep it.
const BusinessOpener *businessOpeners(int *count) {
    *count = int(std::size(kBusiness));
    return kBusiness;
}

// Returns null for a type outside the table, so the result needs a check before use.
const BusinessOpener *businessOpener(int type) {
    for (const BusinessOpener &o : kBusiness)
        if (o.type == type)
            return &o;
    return nullptr;
}

// Typed and hidden fields start empty; the other sources show the athlete's value, or for the two
// non-local ones a wording chosen by nonLocalKind.
QString sourceText(RequestSource source, const RequestAthlete &a) {
    switch (source) {
    case S::Hidden:
    case S::Typed:
        return {};
    case S::Sport:
        return a.sport;
    case S::Unit:
        return a.unit;
    case S::TrainingPlace:
        return a.trainingPlace;
    case S::IDCard:
        return a.idCard;
    case S::CardNo:
        return a.cardNo;
    case S::SchoolGrade:
        return a.schoolGrade;
    case S::OldUnit:
        return a.oldUnit;
    case S::CoachEnroll:
        return a.coachEnroll;
    case S::ScoreUnit:
        return a.scoreUnit;
    case S::NonLocalOld:
        return a.nonLocalKind != 0 ? QStringLiteral("是省外户籍") : QStringLiteral("非省外户籍");
    case S::NonLocalNew:
        return a.nonLocalKind != 0 ? QStringLiteral("取消省外户籍")
                                   : QStringLiteral("设置省外户籍");
    }
    // The switch has no default, so a source added to the enum but not to the switch ends here and
    // shows an empty field.
    return {};
}

// Types without a case of their own, unknown ones included, use the default branch. Callers must
// look at refusal before sending value.
RequestValue requestValue(int type, const RequestInputs &in) {
    switch (type) {
    case 7: {
        // Tests whether a score type was selected at all, not whether its text is empty.
        if (!in.scoreType)
            return {{}, QStringLiteral("请选择要申请的计分类别！")};
        QString ratio = in.newText.trimmed();
        ratio.remove(QLatin1Char('%'));
        // The order sent is unit, year, ratio, unlike the panel, where the ratio comes before the
        // year. Score type "1", unit "A", ratio "50%" and year "2025" give "1|A|2025|50".
        RequestValue v = checked({in.oldText.trimmed(), in.yearText.trimmed(), ratio});
        // The score type goes in front only after the check has passed, so a refused request keeps
        // an empty value.
        if (v.refusal.isEmpty())
            v.value = *in.scoreType + kBar + v.value;
        return v;
    }
    case 8:
        // Sends the state wanted, the opposite of the present one: a non-zero kind, shown as 是省外户籍
        // with 取消省外户籍, sends "0", and 0 sends "1".
        return {in.nonLocalKind != 0 ? QStringLiteral("0") : QStringLiteral("1"), {}};
    case 10:
    case 11:
        // The reason is sent alone, so there is nothing to split and a bar in it is allowed.
        return {in.yearText.trimmed(), {}};
    case 6:
        // Sends three parts whatever yearVisible says: the registration number, then the start and
        // end months, as in "N1|2024-01|2025-12".
        return checked({in.oldText.trimmed(), in.newText.trimmed(), in.yearText.trimmed()});
    default:
        // With the third field hidden, newText is sent as typed, bars and outer spaces included.
        // With it visible, as for types 1 and 3, the two are joined, so "A" and "2099" give
        // "A|2099".
        if (!in.yearVisible)
            return {in.newText, {}};
        return checked({in.newText, in.yearText});
    }
}

// The remark key is sent with an empty text. A withdrawal uses the same keys, with type and value
// empty.
JsonValue AthleteRequestBody(const RequestSession &s, const QString &athleteId,
                             const QString &functype, const QString &requestType,
                             const QString &value) {
    JsonValue b = JsonValue::object();
    b.add("orgid", s.orgId).add("athleteid", athleteId).add("functype", functype);
    b.add("requesttype", requestType).add("requestvalue", value).add("remark", QString());
    b.add("functionpass", s.functionPass);
    return b;
}

// Names the athlete and functype but no request type or value; unlike the filing body, it carries
// a real remark.
JsonValue AthleteApproveBody(const RequestSession &s, const QString &athleteId,
                             const QString &functype, const QString &remark) {
    JsonValue b = JsonValue::object();
    b.add("orgid", s.orgId).add("athleteid", athleteId).add("functype", functype);
    b.add("remark", remark).add("functionpass", s.functionPass);
    return b;
}

JsonValue AthleteDeclareBody(const RequestSession &s, const QString &athleteId,
                             const QString &functype) {
    JsonValue b = JsonValue::object();
    b.add("orgid", s.orgId).add("athleteid", athleteId).add("functype", functype);
    b.add("functionpass", s.functionPass);
    return b;
}

const SchoolOpener *schoolOpeners(int *count) {
    *count = int(std::size(kSchool));
    return kSchool;
}

// Returns null for a type without a row, such as 6.
const SchoolOpener *schoolOpener(int type) {
    for (const SchoolOpener &o : kSchool)
        if (o.type == type)
            return &o;
    return nullptr;
}

// The holiday test must come first: the opener of type 7 hides the type list, so the next test
// would turn its holiday id into "0".
QString schoolRequestFlag(const SchoolRequestInputs &in) {
    if (in.type == 7)
        return QString::number(in.vacationId);
    if (!in.typeListVisible || in.typeIndex < 0)
        return QStringLiteral("0");
    // Only type 5 reads the feed ids. value() gives an empty string for an index past the end
    // instead of failing. For type 2 with training ids "3" and "7", index 1 sends "7".
    return (in.type == 5 ? in.feedTypeIds : in.trainTypeIds).value(in.typeIndex);
}

JsonValue SchoolRequestBody(const RequestSession &s, const QString &athleteId,
                            const SchoolRequestInputs &in) {
    // Text left in a hidden field must not reach the server, so it is sent as empty while its key
    // stays in the body.
    auto shown = [](bool visible, const QString &text) {
        return visible ? text.trimmed() : QString();
    };
    JsonValue b = JsonValue::object();
    b.add("orgid", s.orgId).add("athleteid", athleteId).add("functype", "1");
    b.add("requesttype", QString::number(in.type));
    // These two stay empty even for the transfer and change-of-sport requests, whose unit or sport
    // travels in requestremark.
    b.add("requestunit", QString()).add("requestsport", QString());
    b.add("requestflag", schoolRequestFlag(in));
    b.add("requestremark", shown(in.remarkVisible, in.remark));
    // The remark key carries the team, not the user's remark, and is left out entirely when the
    // team is hidden or blank.
    if (in.teamVisible && !in.team.trimmed().isEmpty())
        b.add("remark", in.team.trimmed());
    b.add("starttime", shown(in.startVisible, in.start));
    b.add("endtime", shown(in.endVisible, in.end));
    b.add("functionpass", s.functionPass);
    return b;
}

// Picks out one request by its id, sent as text like requesttype above, whereas AthleteApproveBody
// has no request id.
JsonValue SchoolApproveBody(const RequestSession &s, const QString &athleteId,
                            const QString &functype, int requestId) {
    JsonValue b = JsonValue::object();
    b.add("orgid", s.orgId).add("athleteid", athleteId).add("functype", functype);
    b.add("requestid", QString::number(requestId)).add("remark", QString());
    b.add("functionpass", s.functionPass);
    return b;
}

} // namespace athleteform
