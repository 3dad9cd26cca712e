// The athlete lists of a registration year: approval lists, summaries, the organisation's
// current-year summaries and the second-level unit lists, all over the register-list columns.
#include "AthleteLists.h"

#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/AthleteRegisterList.h"
#include "shared/SqlText.h"

#include <QJsonArray>

namespace AthleteLists {

namespace {

using L = List;
using Y = YearRule;
using S = Scope;

// clang-format off
const Definition kDefinitions[] = {
    {L::DoubleScoringRequests,
     {"青少年运动员申请双计分名单", "青少年运动员首次注册申请双计分名单",
      "青少年运动员年度确认申请双计分名单", "青少年运动员申请双计分名单"},
     Y::Settings, false, S::All},
    {L::ExchangeRequests,
     {"青少年运动员申请交流名单", "青少年运动员首次注册申请交流名单",
      "青少年运动员年度确认申请交流名单", "青少年运动员申请交流名单"},
     Y::Settings, false, S::All},
    {L::SportChangeRequests,
     {"青少年运动员申请转项名单", "青少年运动员申请转项名单", "青少年运动员申请转项名单",
      "青少年运动员申请转项名单"},
     Y::Settings, false, S::All},
    {L::SchoolApprovalResults,
     {"中学锦标赛运动员注册审核结果清单", "中学锦标赛运动员首次注册审核结果清单",
      "中学锦标赛运动员年度确认审核结果清单", "中学锦标赛运动员年度注册合格名单"},
     Y::Settings, true, S::All},
    {L::SchoolApprovedList,
     {"中学锦标赛运动员注册审核通过名单", "中学锦标赛运动员首次注册审核通过名单",
      "中学锦标赛运动员年度确认审核通过名单", "中学锦标赛运动员年度注册合格名单"},
     Y::Settings, true, S::All},
    {L::SchoolDeclaredSummary,
     {"中学锦标赛运动员注册申报汇总表", "中学锦标赛运动员首次注册申报汇总表",
      "中学锦标赛运动员年度确认申报汇总表", "中学锦标赛运动员年度确认申报汇总表"},
     Y::Settings, true, S::Operator},
    {L::SchoolIncompleteList,
     {"中学锦标赛运动员注册资料不全名单", "中学锦标赛运动员首次注册资料不全名单",
      "中学锦标赛运动员年度确认资料不全名单", "中学锦标赛运动员年度确认资料不全名单"},
     Y::CurrentOnly, false, S::All},
    {L::SchoolNonLocalList,
     {"中学锦标赛运动员注册省外户籍名单", "中学锦标赛运动员首次注册省外户籍名单",
      "中学锦标赛运动员年度确认省外户籍名单", "中学锦标赛运动员年度注册省外户籍名单"},
     Y::Settings, true, S::All},
    {L::SchoolPendingList,
     {"中学锦标赛运动员注册待审核名单", "中学锦标赛运动员首次注册待审核名单",
      "中学锦标赛运动员年度确认待审核名单", "中学锦标赛运动员年度确认待审核名单"},
     Y::CurrentOnly, true, S::All},
    {L::SchoolReturnedList,
     {"中学锦标赛运动员注册审核退回名单", "中学锦标赛运动员首次注册审核退回名单",
      "中学锦标赛运动员年度确认审核退回名单", "中学锦标赛运动员年度确认审核退回名单"},
     Y::CurrentOnly, true, S::All},
    {L::YouthApprovalResults,
     {"青少年运动员年度注册合格名单", "青少年运动员首次注册审核结果清单",
      "青少年运动员年度确认审核结果清单", "青少年运动员年度注册合格名单"},
     Y::Settings, true, S::All},
    {L::YouthApprovedList,
     {"青少年运动员年度注册合格名单", "青少年运动员首次注册审核通过名单",
      "青少年运动员年度确认审核通过名单", "青少年运动员年度注册合格名单"},
     Y::Settings, true, S::All},
    {L::YouthDeclaredSummary,
     {nullptr, "青少年运动员首次注册申报汇总表", "青少年运动员年度确认申报汇总表", nullptr},
     Y::Settings, true, S::Operator},
    {L::YouthIncompleteList,
     {"青少年运动员年度确认资料不全名单", "青少年运动员首次注册资料不全名单",
      "青少年运动员年度确认资料不全名单", "青少年运动员年度确认资料不全名单"},
     Y::CurrentOnly, false, S::All},
    {L::YouthPendingList,
     {"青少年运动员年度确认待审核名单", "青少年运动员首次注册待审核名单",
      "青少年运动员年度确认待审核名单", "青少年运动员年度确认待审核名单"},
     Y::CurrentOnly, true, S::All},
    {L::YouthReturnedList,
     {"青少年运动员年度确认审核退回名单", "青少年运动员首次注册审核退回名单",
      "青少年运动员年度确认审核退回名单", "青少年运动员年度确认审核退回名单"},
     Y::CurrentOnly, true, S::All},
    {L::SubUnitDeclaredSummary,
     {"二级单位运动员注册汇总表", "二级单位运动员注册汇总表", "二级单位运动员注册汇总表",
      "二级单位运动员注册汇总表"},
     Y::Settings, true, S::SubUnit},
    {L::SubUnitIncompleteList,
     {"二级单位运动员资料不全名单", "二级单位运动员资料不全名单", "二级单位运动员资料不全名单",
      "二级单位运动员资料不全名单"},
     Y::Settings, true, S::SubUnit},
    {L::SubUnitEligibleList,
     {"二级单位可参赛运动员名单", "二级单位可参赛运动员名单", "二级单位可参赛运动员名单",
      "二级单位可参赛运动员名单"},
     Y::Settings, true, S::SubUnit},
    {L::SubUnitNonLocalList,
     {"二级单位省外户籍运动员名单", "二级单位省外户籍运动员名单", "二级单位省外户籍运动员名单",
      "二级单位省外户籍运动员名单"},
     Y::Settings, true, S::SubUnit},
};

// Kinds 1 to 14 of the current year's summaries: heading, register-list columns.
struct NonLocalList {
    // The position in kNonLocalLists is the kind less one, so a row inserted in the middle would
    // shift the kinds after it away from the row terms in nonLocalTerms.
    const char *heading;
    // A register-list layout number of the same series that layoutKind returns; nonLocalLayout
    // hands it out unchanged.
    int layout;
};
constexpr NonLocalList kNonLocalLists[] = {
    {"青少年运动员省外户籍汇总名单", 1},
    {"青少年运动员优秀队员汇总名单", 2},
    {"青少年运动员已交流汇总名单", 5},
    {"青少年运动员双计分汇总名单", 6},
    {"青少年运动员身份证即将到期汇总名单", 2},
    {"青少年运动员参赛年龄与出生年份不符汇总名单", 2},
    {"首次注册青少年运动员省外户籍汇总名单", 1},
    {"青少年运动员全国注册(有效)汇总名单", 11},
    {"青少年运动员省外户籍未全国注册名单", 2},
    {"青少年运动员省外户籍已全国注册名单", 11},
    {"首次注册青少年运动员省外户籍有参赛年龄名单", 1},
    {"首次注册青少年运动员省外户籍无参赛年龄名单", 1},
    {"首次注册青少年运动员省外户籍有参赛年龄名单（含未申报）", 2},
    {"首次注册青少年运动员参赛年龄导入名单", 1},
};
// clang-format on

// First registrations (0), annual confirmations (1), or both (any other kind).
QString typeTerm(int kind) {
    // Any kind but 0 and 1 falls to the pair: -1 and 2 both give "b.ftype in (0,1)". Callers use
    // -1 on purpose to ask for both types.
    return (kind == 0 || kind == 1) ? QStringLiteral(" and b.ftype=%1").arg(kind)
                                    : QStringLiteral(" and b.ftype in (0,1)");
}

// Takes every declaration whose OP_Flag has reached 1, whatever happened to it afterwards. Lists
// that want one exact state either add a narrower OP_Flag term behind this one or write their own.
QString declared(int kind) {
    return QStringLiteral(" and b.OP_Flag>=1 and b.fDeclared=1") + typeTerm(kind);
}

// Unlike declared, this asks for OP_Flag exactly 11 and for a nonzero fOK as well; the approval
// results take flag 11 without looking at fOK, so they can hold more rows than the approved list.
QString passed(int kind) {
    return QStringLiteral(" and b.OP_Flag=11 and b.fDeclared=1") + typeTerm(kind) +
           QStringLiteral(" and b.fOK<>0");
}

// Reads the athlete row (a) and no declaration column, so an athlete can qualify without a term on
// b being met.
const QString kQualified = QStringLiteral(" and a.fType in (0,1) and a.Status=4");
const QString kNonLocal = QStringLiteral(" and a.fSFSWHJ>0");
// One zero among the three is enough to list the athlete. The parentheses are needed because the
// text is appended to other "and" terms; without them the "or" would let rows past all the terms
// before it.
const QString kMissing =
    QStringLiteral(" and (a.Have_IDCARD=0 or a.Have_FingerPrint=0 or a.Have_Photo=0)");
// Null, blanks and the word 无 all count as having no number. Kind 9 of nonLocalTerms spells out
// the exact opposite of this test, so the two have to change together.
const QString kNational = QStringLiteral(" and rtrim(isnull(a.fzjzch,'')) not in ('','无')");

// Builds on declared, so a change request also needs a declaration of the wanted type; the change
// itself must have reached fChangeDeclared 2.
QString changeRequests(int kind, int changeType) {
    return declared(kind) +
           QStringLiteral(" and b.fChangeDeclared>=2 and b.fChangeType=%1").arg(changeType);
}

// A kind that lists declarations of the year: the youth lists know 0 and 1, the middle-school
// lists also a negative kind (both together); every other kind lists the qualified athletes.
bool yearKind(List list, int kind) {
    // These three school lists are the ones for which a negative kind still means declarations.
    // For the youth approval lists -1 falls through to the qualified athletes.
    const bool school = list == L::SchoolApprovalResults || list == L::SchoolApprovedList ||
                        list == L::SchoolNonLocalList;
    // Examples: SchoolApprovedList with -1 is true, YouthApprovedList with -1 is false, and either
    // of them with 2 is false. rowTerms and layoutKind both ask here, which keeps the columns in
    // step with the rows.
    return kind == 0 || kind == 1 || (school && kind < 0);
}

// The youth lists that know kind 0 and read every other kind as the annual confirmation.
int firstOrConfirm(List list, int kind) {
    const bool youth = list == L::YouthIncompleteList || list == L::YouthPendingList ||
                       list == L::YouthReturnedList;
    // For the three youth lists -1, 1 and 2 all become 1, which agrees with their headings: the
    // texts for negative kinds and for 2 or more repeat the annual confirmation's. Other lists
    // keep their kind as given.
    return youth ? (kind == 0 ? 0 : 1) : kind;
}

} // namespace

const Definition &definition(List list) {
    // The row is found by its list value and not by its position, so the table may be reordered as
    // long as the first row stays a sensible fallback.
    for (const Definition &d : kDefinitions)
        if (d.list == list)
            return d;
    // The function returns a reference and has to return some row; a value outside the table gets
    // the first one.
    return kDefinitions[0];
}

std::optional<QString> heading(List list, int kind) {
    // Maps a kind to its heading slot: -1 gives 0, 0 gives 1, 1 gives 2, and 2 or 7 both give 3.
    // The clamp to 2 keeps large kinds inside the four entries.
    const char *text = definition(list).headings[kind < 0 ? 0 : qMin(kind, 2) + 1];
    // The null entries belong to YouthDeclaredSummary, which has headings for kinds 0 and 1 alone.
    // rowTerms does not refuse the other kinds, so a caller learns of an undefined kind from this
    // empty result.
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

// The year is left unnamed because no term here depends on it; the terms count on the caller's
// query to bind b to the declaration of the right year.
QString rowTerms(List list, int kind, const QString &) {
    // Has to come before the switch, since the pending, incomplete and returned cases pass the
    // kind straight on to typeTerm.
    kind = firstOrConfirm(list, kind);
    switch (list) {
    case L::DoubleScoringRequests:
        return changeRequests(kind, 7);
    case L::ExchangeRequests:
        return changeRequests(kind, 1);
    case L::SportChangeRequests:
        return changeRequests(kind, 0);
    case L::SchoolApprovalResults:
    case L::YouthApprovalResults:
        // With kind 0 this gives OP_Flag>=1, fDeclared=1, ftype=0 and then OP_Flag=11, so the last
        // term decides the state. With kind 2 it is the qualified athletes, with no term on b.
        return yearKind(list, kind) ? declared(kind) + QStringLiteral(" and b.OP_Flag=11")
                                    : kQualified;
    case L::SchoolApprovedList:
    case L::YouthApprovedList:
        return yearKind(list, kind) ? passed(kind) : kQualified;
    case L::SchoolDeclaredSummary:
    case L::YouthDeclaredSummary:
        return declared(kind);
    case L::SchoolIncompleteList:
    case L::YouthIncompleteList:
        return declared(kind) + kMissing;
    case L::SchoolNonLocalList:
        // The two sources are put in parentheses so that the fSFSWHJ term follows whichever is
        // chosen. The declarations are taken in any state from OP_Flag 1 up, not just the approved
        // ones.
        return (yearKind(list, kind) ? declared(kind) : kQualified) + kNonLocal;
    case L::SchoolPendingList:
    case L::YouthPendingList:
        // Written out instead of built on declared because a pending declaration is at OP_Flag 1
        // exactly; once the flag moves on, the row leaves this list.
        return QStringLiteral(" and b.OP_Flag=1 and b.fDeclared=1") + typeTerm(kind);
    case L::SchoolReturnedList:
    case L::YouthReturnedList:
        return declared(kind) + QStringLiteral(" and b.Approve_Back>0");
    case L::SubUnitDeclaredSummary:
        // The sub-unit lists ignore the caller's kind: -1 stands for first registrations and
        // annual confirmations together.
        return declared(-1);
    case L::SubUnitIncompleteList:
        return declared(-1) + kMissing;
    case L::SubUnitEligibleList:
        // The last pair is an alternative: a row with female above 0 is taken even when
        // Have_IDCard is 0. The parentheses keep that "or" from cancelling the status and bone age
        // terms.
        return QStringLiteral(" and a.ftype in (0,1) and a.status=4 and a.Have_BoneAge>0 and "
                              "(a.Have_IDCard>0 or a.female>0)");
    case L::SubUnitNonLocalList:
        return kQualified + kNonLocal;
    }
    // Every enumerator returns inside the switch, which has no default; this line answers just for
    // a value outside the enum, with no extra term.
    return {};
}

int layoutKind(List list, int kind) {
    switch (list) {
    case L::DoubleScoringRequests:
        return 6;
    case L::ExchangeRequests:
        return 5;
    case L::SportChangeRequests:
        return 4;
    case L::SchoolApprovalResults:
    case L::YouthApprovalResults:
    case L::SchoolApprovedList:
    case L::YouthApprovedList:
    case L::SchoolNonLocalList:
        // The same test that picks the row source in rowTerms: rows taken from declarations get
        // layout 1, rows of qualified athletes get layout 2.
        return yearKind(list, kind) ? 1 : 2;
    case L::SchoolDeclaredSummary:
    case L::YouthDeclaredSummary:
    case L::SubUnitDeclaredSummary:
        return 1; // the review state fits a printed page; the family columns do not
    case L::SchoolIncompleteList:
    case L::YouthIncompleteList:
    case L::SubUnitIncompleteList:
    case L::SchoolReturnedList:
    case L::YouthReturnedList:
        return 3;
    case L::SchoolPendingList:
    case L::YouthPendingList:
        return 1;
    case L::SubUnitEligibleList:
        return 16;
    case L::SubUnitNonLocalList:
        return 2;
    }
    return 2;
}

std::optional<QString> nonLocalHeading(int kind) {
    if (kind < 1 || kind > 14)
        return std::nullopt;
    // The range check above must come first, as kind 1 reads entry 0 and kind 14 reads entry 13.
    return QString::fromUtf8(kNonLocalLists[kind - 1].heading);
}

int nonLocalLayout(int kind) {
    // Unlike nonLocalHeading, an unknown kind is not reported here; it gets layout 2. Callers
    // recognise an unknown kind by its empty heading.
    return (kind < 1 || kind > 14) ? 2 : kNonLocalLists[kind - 1].layout;
}

QString nonLocalTerms(int kind, const QString &year) {
    const QString firstRegistration = declared(0);
    switch (kind) {
    case 1:
        return kQualified + kNonLocal;
    case 2:
        return kQualified + QStringLiteral(" and a.fSFYXD>0");
    case 3:
        return kQualified + QStringLiteral(" and a.fSFJL>0");
    case 4:
        return kQualified + QStringLiteral(" and a.ScoreType>0");
    case 5: // the identity card ends before the end of next year
        // Takes the end year from fyxqx: the four characters after the first hyphen, or the first
        // four when there is no hyphen. With year 2024, "20150301-20250301" yields 2025, which is
        // not above 2025, so the athlete is listed. A null is read as 0000 and is therefore listed
        // too. The comparison is between four-character texts.
        return QStringLiteral(" and a.Status>=2 and b.ftype in (0,1) and (case when fyxqx is null "
                              "then '0000' when charindex('-',fyxqx)=0 then left(fyxqx,4) else "
                              "substring(fyxqx,charindex('-',fyxqx)+1,4) end)<=%1")
            .arg(sqlText(QString::number(year.toInt() + 1)));
    case 6:
        // Compares just the first four characters, so 2008 against 2009 is listed whatever
        // follows. An empty or null fgl is left out; a null fcsly is read as empty text and counts
        // as different.
        return kQualified + QStringLiteral(" and isnull(a.fgl,'')<>'' and "
                                           "left(a.fgl,4)<>left(isnull(a.fcsly,''),4)");
    case 7:
        return firstRegistration + kNonLocal;
    case 8:
        // Compared as text: a null fdwfz becomes an empty text, which sorts before any year and
        // drops the row. The status bound is 2 here, wider than the exact 4 of kQualified.
        return QStringLiteral(" and a.Status>=2 and a.ftype in (0,1)") + kNational +
               QStringLiteral(" and left(rtrim(isnull(a.fdwfz,'')),4)>=") + sqlText(year);
    case 9:
        // Together with kind 10 this splits the athletes of kind 1 in two, with nobody in both
        // lists and nobody left out.
        return kQualified + kNonLocal +
               QStringLiteral(" and rtrim(isnull(a.fzjzch,'')) in ('','无')");
    case 10:
        return kQualified + kNonLocal + kNational;
    case 11:
        return firstRegistration + kNonLocal + QStringLiteral(" and a.Have_BoneAge>0");
    case 12:
        // Kinds 11 and 12 divide kind 7 by Have_BoneAge; a null there would match neither of them.
        return firstRegistration + kNonLocal + QStringLiteral(" and a.Have_BoneAge=0");
    case 13:
        // Uses no term on b, so an athlete of type 0 is listed whether or not a declaration
        // exists, unlike kind 11, which starts from the declared first registrations.
        return QStringLiteral(" and a.fType=0") + kNonLocal +
               QStringLiteral(" and a.Have_BoneAge>0");
    case 14:
        return firstRegistration + QStringLiteral(" and a.Have_BoneAge>0");
    default:
        return {};
    }
}

QString youthTypes() {
    return QStringLiteral(" and a.AthleteType in (11,12,13)");
}

QString schoolTypes() {
    return QStringLiteral(" and a.AthleteType=16");
}

} // namespace AthleteLists
