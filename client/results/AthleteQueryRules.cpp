/*
 * Turns the choices of an athlete query into a title and SQL conditions, optionally widened by
 * athletes who placed in earlier games. PlanAthleteQuery checks the inputs first and gives either
 * a refusal message or the parts of the query. For an attached list, ReferenceGameSql then finds
 * the game to count from and RankListTerm builds the condition on its results. JoinAttached puts
 * that term together with the plan. The attached number ties the steps together: it selects both
 * the caption and the rule. The last functions take a birth year from an ID card number, check it
 * and build the request that stores it.
 */
#include "AthleteQueryRules.h"

#include "TextRules.h"
#include "shared/SqlText.h"

#include <array>

namespace total {

namespace {

// One attached list: its reference game and the result terms. {Y1}, {Y2} and {Y4} stand for
// the years Y-1, Y-2 and Y-4 as text literals, {R} for the place limit.
struct AttachedRule {
    // These terms filter Info_Games under the alias a. The result terms belong to another query,
    // where b is the rank list and d the games, so a rule that names d must also set joinsGames.
    const char *referenceTerms;
    // Decides which matching game comes first: the highest GameID for the first rule, the lowest
    // for the others, where two of them sort by GameType before that.
    const char *referenceOrder;
    bool sameGame; // only the reference game counts, not every game from it on
    bool joinsGames;
    bool groupA;
    const char *resultTerms;
};

// For the year 2024 and a limit of 3 this asks for games of 2023 with a place of at most 3.
constexpr char LastYearChampionships[] = " and d.GameType in (12,13) and d.EnrollYear={Y1} and "
                                         "b.Place<={R}";
constexpr char TwoYearsChampionships[] = " and d.GameType in (12,13) and d.EnrollYear={Y2} and "
                                         "b.Place<={R}";

// The order is fixed: list number n uses entry n-1 and must match caption n. In the first two
// rules the window runs from Y-4 to Y-1, so for 2024 the reference game lies in 2020 to 2023.
const std::array<AttachedRule, 7> Rules = {{
    {" and a.EnrollYear>={Y4} and a.EnrollYear<={Y1} and a.GameType=11", "GameID desc", true, false,
     false, " and b.Place<={R}"},
    {" and a.EnrollYear>={Y4} and a.EnrollYear<={Y1} and a.GameType in (11,12,13)",
     "GameType,GameID", false, true, false,
     " and d.GameType in (11,12,13) and d.EnrollYear<={Y1} and b.Place<={R}"},
    {" and a.EnrollYear={Y1} and a.GameType in (12,13)", "GameID", false, true, false,
     LastYearChampionships},
    {" and a.EnrollYear={Y1} and a.GameType in (11,12,13)", "GameType,GameID", false, true, false,
     " and d.EnrollYear<={Y1} and ((d.GameType=11 and b.Place<=8) or (d.GameType in (12,13) and "
     "b.Place<={R}))"},
    {" and a.EnrollYear={Y2} and a.GameType in (12,13)", "GameID", false, true, false,
     TwoYearsChampionships},
    {" and a.EnrollYear={Y1} and a.GameType in (12,13)", "GameID", false, true, true,
     LastYearChampionships},
    {" and a.EnrollYear={Y2} and a.GameType in (12,13)", "GameID", false, true, true,
     TwoYearsChampionships},
}};

// Starts from a fresh plan, so the title and the other parts built so far are dropped and only the
// message is set.
AthleteQueryPlan refused(const QString &message) {
    AthleteQueryPlan plan;
    plan.message = message;
    return plan;
}

// The number counts from 1, as 0 means no attached list. With seven rules, 0, 8 and negative
// numbers give null, and the callers then return an empty text.
const AttachedRule *ruleOf(int attached) {
    return attached >= 1 && attached <= int(Rules.size()) ? &Rules[attached - 1] : nullptr;
}

// The years go in as quoted texts, the place limit as a bare number. Placeholders a text does not
// contain are simply not replaced.
QString withYears(const char *text, int year, int rank) {
    const auto y = [year](int back) { return sqlText(QString::number(year - back)); };
    return QString::fromUtf8(text)
        .replace(QLatin1String("{Y1}"), y(1))
        .replace(QLatin1String("{Y2}"), y(2))
        .replace(QLatin1String("{Y4}"), y(4))
        .replace(QLatin1String("{R}"), QString::number(rank));
}

} // namespace

// The position is the attached number. The last two entries are blank and have no rule behind
// them.
const QStringList &AttachedListCaptions() {
    static const QStringList captions = {
        QStringLiteral("0-不附加"),
        QStringLiteral("上届省运会限定名次"),
        QStringLiteral("上届省运会及近三年锦标赛限定名次"),
        QStringLiteral("上年度锦标赛限定名次"),
        QStringLiteral("上届省运会前8名+上年度锦标赛限定名次"),
        QStringLiteral("隔年度（2年前）锦标赛限定名次"),
        QStringLiteral("上年度锦标赛甲组限定名次"),
        QStringLiteral("隔年度（2年前）锦标赛甲组限定名次"),
        QString(),
        QString(),
    };
    return captions;
}

AthleteQueryPlan PlanAthleteQuery(const AthleteQueryInputs &in) {
    AthleteQueryPlan p;
    const QString d = TextRules::trimControls(in.startDate);
    const QString sport = TextRules::trimControls(in.sportText);
    const QString unit = TextRules::trimControls(in.unitText);
    const QString rankText = TextRules::trimControls(in.rankText);
    // Any other index means both genders: neither the title nor the condition then mentions one.
    const bool gendered = in.genderIndex == 0 || in.genderIndex == 1;

    if (in.athleteNew)
        p.title += QStringLiteral("首次注册");
    if (in.noneBoneAge)
        p.title += QStringLiteral("无参赛年龄");
    if (gendered)
        p.title += in.genderText;
    p.title += QStringLiteral("运动员名单");
    if (!d.isEmpty())
        p.title += QStringLiteral("【") + d + QStringLiteral("以前出生】");

    // A box without a choice gives -1, which counts as no attached list.
    p.attached = qMax(in.attachedIndex, 0);
    // Text that is not a number becomes 0. It passes the check for an empty limit below, but
    // RankListTerm then gives no term and JoinAttached no condition.
    p.rank = rankText.isEmpty() ? 0 : rankText.toInt();
    if (p.attached > 0) {
        // The sport is optional for a plain query but needed here, because the rank list term
        // compares the enrolled sport with it.
        if (sport.isEmpty())
            return refused(QStringLiteral("请选择项目查询！"));
        if (rankText.isEmpty())
            return refused(QStringLiteral("请输入限定名次！"));
        // Birth date and attached list are alternatives in the title, just as JoinAttached links
        // them with "or" in the condition.
        if (!d.isEmpty())
            p.title += QStringLiteral("或");
        p.title +=
            QStringLiteral("【") + AttachedListCaptions().value(p.attached) + QStringLiteral("】");
    }
    p.showSetBoneAge = in.noneBoneAge && in.attachedIndex <= 0;

    // Each term begins with " and ", so that the condition can be appended to a where clause and
    // the terms below can follow in any number.
    p.condition = QStringLiteral(" and a.AthleteType in (11,12,13) and a.Have_IDCard>0 and "
                                 "rtrim(a.IDCardNo)<>''");
    if (!unit.isEmpty())
        p.condition += QStringLiteral(" and a.fDBDW=") + sqlText(unit);
    if (!sport.isEmpty())
        p.condition += QStringLiteral(" and a.fCSXM=") + sqlText(sport);
    p.condition +=
        in.athleteNew ? QStringLiteral(" and a.ftype=0") : QStringLiteral(" and a.ftype in (0,1)");
    if (in.noneBoneAge)
        p.condition += QStringLiteral(" and a.Have_BoneAge=0");
    p.condition +=
        in.approveOk ? QStringLiteral(" and a.Status=4") : QStringLiteral(" and a.Status>=2");
    // A missing fsfz is turned into an empty text, which sorts before '8', so such athletes still
    // count as local.
    if (in.isLocal)
        p.condition += QStringLiteral(" and fSFSWHJ=0 and left(isnull(a.fsfz,''),1)<'8'");
    if (gendered)
        p.condition += QStringLiteral(" and a.fxb=") +
                       sqlText(in.genderIndex == 0 ? QStringLiteral("男") : QStringLiteral("女"));
    // Kept apart from the condition because JoinAttached may have to join it with the rank list by
    // "or". The first seven characters of the field are compared as text, not as a date.
    if (!d.isEmpty())
        p.birthTerm = QStringLiteral("left(a.fcsly,7)<=") + sqlText(d);
    return p;
}

QString ReferenceGameSql(int attached, int year, const QString &orgId) {
    const AttachedRule *rule = ruleOf(attached);
    if (!rule)
        return {};
    // The limit is passed as 0 because the reference terms hold no {R}.
    return QStringLiteral("select a.GameID from Info_Games a where a.OrgID=") + sqlText(orgId) +
           withYears(rule->referenceTerms, year, 0) + QStringLiteral(" order by ") +
           QLatin1String(rule->referenceOrder);
}

QString RankListTerm(int attached, int gameId, int rank, int year, const QString &orgId,
                     const QString &sport) {
    const AttachedRule *rule = ruleOf(attached);
    // Without a rule, a reference game or a positive limit there is no term; the empty text tells
    // JoinAttached that the attached list cannot be applied.
    if (!rule || gameId <= 0 || rank <= 0)
        return {};
    // The alias a means the athlete table outside the brackets and the rank list athletes inside,
    // so only a.fGLID refers to the outer query.
    QString sql = QStringLiteral(
        "a.fGLID in (select distinct a.RegistrationID from IRS_Result_RankList_Athlete a "
        "left join IRS_Result_RankList b on a.OrgID=b.OrgID and a.GameID=b.GameID and "
        "a.SportID=b.SportID and a.Arrange_No=b.Arrange_No and a.RankNo=b.RankNo");
    if (rule->joinsGames)
        sql += QStringLiteral(" left join Info_Games d on a.OrgID=d.OrgID and a.GameID=d.GameID");
    // The bracket opened here stays open until the on clause further down, so that the group join
    // can be placed inside it.
    sql += QStringLiteral(" left join (Info_Game_Sport_Events c left join Info_Game_Sports f on "
                          "c.OrgID=f.OrgID and c.GameID=f.GameID and c.SportID=f.SportID");
    if (rule->groupA)
        sql += QStringLiteral(" left join Info_Game_Sport_Groups h on c.OrgID=h.OrgID and "
                              "c.GameID=h.GameID and c.SportID=h.SportID and c.GroupID=h.GroupID");
    // With game 57, the first rule asks for a.GameID=57 and the others for a.GameID>=57, which
    // takes in later games too and leaves the narrowing by year to the result terms.
    sql += QStringLiteral(") on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID and "
                          "a.EventID=c.EventID where a.GameID") +
           (rule->sameGame ? QStringLiteral("=") : QStringLiteral(">=")) + QString::number(gameId) +
           QStringLiteral(" and a.OrgID=") + sqlText(orgId) +
           withYears(rule->resultTerms, year, rank) +
           QStringLiteral(" and c.EventName not like '%接力%'");
    // The alias h exists only if the group join was added above, so both steps hang on the same
    // flag.
    if (rule->groupA)
        sql += QStringLiteral(" and h.GroupName like '%甲组%'");
    // Relay, team, collective and combined events are left out by name, so only the remaining
    // events count. The last bracket closes the subselect opened after "in".
    sql += QStringLiteral(" and c.EventName not like '%团体%' and c.EventName not like '%集体%' "
                          "and c.EventName not like '%组合%' and f.SportEnroll=") +
           sqlText(TextRules::trimControls(sport)) + QStringLiteral(")");
    return sql;
}

std::optional<QString> JoinAttached(const AthleteQueryPlan &plan, const QString &rankTerm) {
    // No value here means that the query must not be run. Going on without the term would silently
    // leave out the attached list the user asked for.
    if (plan.attached > 0 && rankTerm.isEmpty())
        return std::nullopt;
    QString c = plan.condition;
    // The brackets keep the "or" between birth date and rank list. Without them, an athlete from
    // the rank list would get in past the other conditions, such as unit or gender.
    if (!plan.birthTerm.isEmpty() && plan.attached > 0)
        c += QStringLiteral(" and (") + plan.birthTerm + QStringLiteral(" or ") + rankTerm +
             QStringLiteral(")");
    else if (!plan.birthTerm.isEmpty())
        c += QStringLiteral(" and ") + plan.birthTerm;
    else if (plan.attached > 0)
        c += QStringLiteral(" and ") + rankTerm;
    return c;
}

// Gives a year, not a number of years: in an 18-character ID number, characters 7 to 10 hold the
// year of birth. A shorter text gives fewer characters, which IsBirthYear refuses by length.
QString CompetitionAge(const QString &idCardNo) {
    return idCardNo.mid(6, 4);
}

bool IsBirthYear(const QString &age, int currentYear) {
    if (age.size() != 4)
        return false;
    // Checks for plain digits, since toInt alone would also accept a sign, as in +200.
    for (const QChar ch : age)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    const int year = age.toInt();
    // Both ends count: with 2024 as the current year, 1900 and 2024 pass, 1899 and 2025 do not.
    return year >= 1900 && year <= currentYear;
}

// Takes the age as given, without checking it; IsBirthYear is the test for that. The remark
// repeats the ID number, so the stored value shows what it was derived from.
JsonValue BoneAgeRequest(const BoneAgeIdentity &who, const QString &athleteId,
                         const QString &idCardNo, const QString &age) {
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), who.orgId)
        .add(QStringLiteral("athleteid"), athleteId)
        .add(QStringLiteral("idcardno"), idCardNo)
        .add(QStringLiteral("functype"), QStringLiteral("1"))
        .add(QStringLiteral("flagvalue"), age)
        .add(QStringLiteral("remark"),
             QStringLiteral("根据身份证【") + idCardNo + QStringLiteral("】设置"))
        .add(QStringLiteral("functionpass"), who.functionPass)
        .add(QStringLiteral("userid"), who.userId)
        .add(QStringLiteral("mstaffid"), who.staffId)
        .add(QStringLiteral("functitle"), QStringLiteral("boneage"));
    return body;
}

} // namespace total
