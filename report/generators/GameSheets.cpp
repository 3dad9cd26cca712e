#include "GameSheets.h"

#include "GeneratorKit.h"

#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>

using namespace GameReport;
using ReportGen::strictInt;

namespace GameSheets {

namespace {

bool scopedKind(int kind) {
    return kind == 20 || kind == 22 || kind == 24 || kind == 27 || kind == 30 || kind == 34;
}

QString relatedAthletes(const OperatorRow &op, const QString &orgId, const QString &staffId) {
    return QStringLiteral("select AthleteID from Info_Athlete_Staff where OrgID=%1 and StaffID=%2 "
                          "and IsInDuty<>0 and RelationType=%3")
        .arg(sqlText(orgId), sqlText(staffId))
        .arg(op.staffType);
}

} // namespace

QString relationTerms(const OperatorRow &op, const QString &orgId, const QString &athleteColumn) {
    if (scopedKind(op.staffType))
        return {};
    if (op.staffType == 23 || op.staffType == 29)
        return QStringLiteral(" and %1 in (%2)")
            .arg(athleteColumn, relatedAthletes(op, orgId, op.staffId));
    return QStringLiteral(" and 1=0");
}

std::optional<QString> unitShown(const OperatorRow &op, int gameClass, const Scope &scope,
                                 bool staffForm) {
    const int k = op.staffType;
    if (staffForm) // the staff forms name the unit for 20, 24 and 30 in games of every class
        return (k == 20 || k == 24 || k == 30) ? std::optional<QString>(scope.unit) : std::nullopt;
    if (k == 30)
        return op.schoolName;
    if (gameClass == 1)
        return (k == 34 || k == 24) ? std::optional<QString>(scope.unit) : std::nullopt;
    return (k == 20 || k == 24) ? std::optional<QString>(scope.unit) : std::nullopt;
}

QString staffRoleColumns(StaffForm form) {
    if (form == StaffForm::Delegation)
        return QStringLiteral(
            "(case a.StaffType when 11 then '团长' when 12 then '副团长' when 13 then '团部官员' "
            "when 14 then '其他人员' when 15 then '超编人员' when 16 then '联络员' else '' end) as "
            "Type,(case a.StaffType when 11 then 1 when 12 then 2 when 13 then 3 when 15 then 4 "
            "else 9 end) as TypeOrder");
    return QStringLiteral(
        "(case a.StaffType when 1 then '领队' when 2 then '教练' when 3 then '医生' when 4 then "
        "'联系人' when 5 then '男队领队' when 6 then '女队领队' when 7 then '男队教练' when 8 then "
        "'女队教练' when 9 then '工作人员' when 10 then '男女队教练' when 11 then '领队兼教练' "
        "when 12 "
        "then '副团长' when 13 then '团部官员' when 14 then '机械员' when 15 then '超编人员' else "
        "'其他人员' end) as Type,(case when a.StaffType in (1,5,6,11) then 3 when a.StaffType=3 "
        "then 5 when a.StaffType=4 then 9 else 4 end) as TypeOrder");
}

RosterColumns rosterColumns(const RosterSettings &s, const QString &t) {
    struct Set {
        const char *name, *fields, *captions, *captionsAfter, *specs;
    };
    // clang-format off
    static const Set sets[] = {
        {"E1", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;家长姓名;家长电话;马匹1;马匹2", nullptr,
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;80C;80C"},
        {"E2", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;所属县区;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;马匹1;马匹2",
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;80C;80C"},
        {"E3", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;就读学校;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;马匹1;马匹2",
         "60KC;60QKC;60C;32C;40C;80C;60C;100C;120C;40C;40C;40BC;60C;60C;80C;60C"},
        {"E4", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;Horse1;Horse2",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;马匹1;马匹2",
         "60KC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;80C;80C"},
        {"B1", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;IsNonLocal;fJZXM;fJZSJ;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;家长姓名;家长电话;备注", nullptr,
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;80C"},
        {"B2", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;N_Status;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;所属县区;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;全国注册;备注",
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;80C"},
        {"B3", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;N_Status;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;就读学校;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;全国注册;备注",
         "60QKC;60QKC;60C;32C;40C;80C;40C;120C;120C;40C;40C;40BC;60C;60C;60C;60C"},
        {"B4", "DelegationName;GroupName1;Name1;AthleteGender;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;N_Status;Remark",
         "代表单位;参赛组别;姓名;性别;比赛号;学籍年级;参赛年龄;注册号;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;全国注册;备注",
         "60QKC;60QKC;60C;32C;40C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;80C"},
        {"N1", "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;FeeRequired;FeePaid;IsNonLocal;fJZXM;fJZSJ;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;应缴费\r（元）;已缴费\r（元）;外地\r户籍;家长姓名;家长电话;备注", nullptr,
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;50C2;50C2;40BC;60C;60C;80C"},
        {"N2", "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;Unit2;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;N_Status;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;所属县区;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;全国注册;备注",
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;80C"},
        {"N3", "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;School;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;N_Status;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;就读学校;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;全国注册;备注",
         "60QKC;60QKC;60C;32C;80C;40C;120C;120C;40C;40C;40BC;60C;60C;60C;60C"},
        {"N4", "DelegationName;GroupName1;Name1;AthleteGender;SchoolGrade;Bone;EnrollID;IDCardNo;IsFirstClass;IsNonQuota;IsNonLocal;fJZXM;fJZSJ;N_Status;Remark",
         "代表单位;参赛组别;姓名;性别;学籍年级;参赛年龄;注册号;身份证号;优秀队;", ";外地\r户籍;家长姓名;家长电话;全国注册;备注",
         "60QKC;60QKC;60C;32C;80C;60C;80C;120C;40C;40C;40BC;60C;60C;60C;80C"},
    };
    // clang-format on
    const int group = s.equestrian ? 0 : s.bib ? 4 : 8;
    const int column = s.fees ? 0 : s.county ? 1 : s.school ? 2 : 3;
    const Set &set = sets[group + column];
    QString captions = QString::fromUtf8(set.captions);
    if (set.captionsAfter)
        captions += t + QString::fromUtf8(set.captionsAfter);
    return {QString::fromLatin1(set.name), QString::fromUtf8(set.fields), captions,
            QString::fromUtf8(set.specs)};
}

} // namespace GameSheets

using namespace GameSheets;

namespace {

const QString kGroupName1 = QStringLiteral(
    "(case when f.gender='M' then '男子' when f.gender='F' then '女子' else '混合' end)+"
    "isnull(f.GroupName,'') as GroupName1");

QString subtitlePart(const std::optional<QString> &unit) {
    return unit ? QStringLiteral("单位：") + *unit + QLatin1Char(' ') : QString();
}

void staffForm(TReportForm &w, StaffForm form, const QString &orgId, int gameId,
               const QString &sportId, int selector) {
    TRVE_Frame &frame = *w.myRVE;
    if (form == StaffForm::Sport && sportId.isEmpty())
        return;
    const std::optional<OperatorRow> op = readOperator(frame, orgId);
    if (!op)
        return;
    const QJsonArray *game =
        form == StaffForm::Delegation
            ? frame.OpenSql(
                  QStringLiteral("GameName;EntrySourceType;GameClass;GameUnit"),
                  QStringLiteral("select GameName,EntrySourceType,GameClass,GameUnit from "
                                 "Info_Games where OrgID=%1 and GameID=%2")
                      .arg(sqlText(orgId))
                      .arg(gameId))
            : frame.OpenSql(
                  QStringLiteral("GameName;EntrySourceType;SportName;NeedResult;SportEnroll;"
                                 "EntryListType;NeedBibID;GameClass;GameUnit"),
                  QStringLiteral("select c.GameName,c.EntrySourceType,SportName,NeedResult,"
                                 "SportEnroll,EntryListType,NeedBibID,c.GameClass,c.GameUnit from "
                                 "Info_Game_Sports a left outer join Info_Games c on "
                                 "a.OrgID=c.OrgID and a.GameID=c.GameID where a.OrgID=%1 and "
                                 "a.GameID=%2 and a.SportID=%3")
                      .arg(sqlText(orgId))
                      .arg(gameId)
                      .arg(sqlText(sportId)));
    if (!game)
        return;
    const QString gameName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("GameName"));
    const QString sportName = TRVE_Frame::GetRowText(game, 0, QStringLiteral("SportName"));
    const int sourceType = TRVE_Frame::GetRowInt(game, 0, QStringLiteral("EntrySourceType"));
    const int gameClass = strictInt(TRVE_Frame::GetRowText(game, 0, QStringLiteral("GameClass")));
    const Scope scope = canonicalScope({*op, gameClass, sourceType, selector});
    const bool delegation = form == StaffForm::Delegation;
    const QString title = gameName + (delegation ? QStringLiteral("团部人员报名表")
                                                 : QStringLiteral("工作人员报名表"));
    const QString subtitle =
        (delegation ? QString() : QStringLiteral("项目：") + sportName + QLatin1Char(' ')) +
        subtitlePart(unitShown(*op, gameClass, scope, true));
    QString terms = QStringLiteral(" where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
                        .arg(sqlText(orgId))
                        .arg(gameId)
                        .arg(sqlText(delegation ? QStringLiteral("XXXX") : sportId)) +
                    (delegation ? QStringLiteral(" and a.StaffType in (11,12,13,14,15,16)")
                                : QStringLiteral(" and a.StaffType<18"));
    if (!scope.unit.isEmpty()) {
        terms += QStringLiteral(" and e.DelegationEnroll=") + sqlText(scope.unit);
        if (!scope.declaringUnit.isEmpty())
            terms += QStringLiteral(" and b.UnitDeclare=") + sqlText(scope.declaringUnit);
    } else if (op->staffType == 30) {
        terms += QStringLiteral(" and b.OrgSchoolID=") + sqlText(op->schoolId);
    }
    // Coaches and parents see the staff of the delegations their athletes are entered for.
    const QString related = relationTerms(*op, orgId, QStringLiteral("x.AthleteID"));
    if (!related.isEmpty())
        terms += related == QStringLiteral(" and 1=0")
                     ? related
                     : QStringLiteral(" and a.DelegationID in (select x.DelegationID from "
                                      "Entry_Game_Event_Athletes x where x.OrgID=%1 and "
                                      "x.GameID=%2%3)")
                           .arg(sqlText(orgId))
                           .arg(gameId)
                           .arg(related);
    const QString sql =
        QStringLiteral("select a.*,(case when isnull(e.ShortName,'')<>'' then e.ShortName else "
                       "e.DelegationName end) as DelegationName,") +
        staffRoleColumns(form) +
        QStringLiteral(
            ",(case when upper(isnull(a.Gender,'')) in ('F','女') then '女子' else '男子' "
            "end) as Gender1 from Entry_Game_Staff a left outer join Info_Staff b on "
            "a.OrgID=b.OrgID and a.StaffID=b.StaffID left outer join "
            "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
            "a.DelegationID=e.DelegationID") +
        terms +
        (delegation ? QStringLiteral(" order by e.ShowOrder,a.DelegationID,TypeOrder,a.SavedTime")
                    : QStringLiteral(" order by e.ShowOrder,a.DelegationID,TypeOrder,a.Name"));
    w.StandardCommonTableNarrow(
        sql,
        QStringLiteral("DelegationName;Type;Name;Gender1;StaffIDCardNo;Duty;telephone;Address"),
        QStringLiteral("单位;类别;姓名;性别;身份证号;单位职务;电话;住址"),
        QStringLiteral("60C;60C;60C;40C;120C;80C;80C;120L"), QString(), title, subtitle, QString(),
        0, 1);
}

struct SheetTexts {
    const char *fields, *captions, *horseCaptions, *specs, *suffix, *order;
};

// clang-format off
const SheetTexts kSubEventSheet{
    "GroupName1;eventName;partner;Result;DelegationName;Name1;AthleteGender;BibID;IDCardNo;SchoolGrade;EnrollID;bone;Remark",
    "参赛组别;参赛小项;标识;报名成绩;代表单位;姓名;性别;比赛号;身份证号;学籍年级;注册号;参赛年龄;备注",
    "参赛组别;参赛小项;标识;马匹;代表单位;姓名;性别;比赛号;身份证号;学籍年级;注册号;参赛年龄;备注",
    "100KQC;100KQC;32C;80C;80C;70C;32C;40C;120C;80C;100C;60C;60C", "项目各小项报名清单",
    "f.GroupShowOrder,a.GroupID,a.EventID,e.ShowOrder,a.DelegationID,a.EntryID,a.EntryNo"};
const SheetTexts kTeamSheet{
    "DelegationName;GroupName1;eventName;partner;Result;Name1;AthleteGender;BibID;IDCardNo;SchoolGrade;EnrollID;bone;Remark",
    "代表单位;参赛组别;参赛小项;标识;报名成绩;姓名;性别;比赛号;身份证号;学籍年级;注册号;参赛年龄;备注",
    "代表单位;参赛组别;参赛小项;标识;马匹;姓名;性别;比赛号;身份证号;学籍年级;注册号;参赛年龄;备注",
    "60QKC;80QKC;100C;32C;100C;60KC;32C;40C;120C;80C;80C;40C;60C", "项目各代表队报名清单",
    "e.ShowOrder,a.DelegationID,f.GroupShowOrder,f.GroupID,a.EventID,a.EntryID,b.Gender,b.Name"};
// clang-format on

const QString kNameMarks = QStringLiteral(
    "isnull(b.Name,'')+(case b.IsFirstClass when 1 then '☆' when 2 then '★' when 3 then '◎' else "
    "'' end)+(case when b.IsNonLocal=1 then '*' else '' end)+(case when b.IsNonQuota=2 then '※' "
    "when b.IsNonQuota=6 then '□' when isnull(b.IsFetchin,0)<>0 then 'Θ' else '' end)+(case when "
    "h.ScoreType=2 then '#' when h.ScoreType in (5,7) then '&' else '' end) as Name1");

struct GameRow {
    QString gameName, sportName, sportEnroll;
    int gameType = 0, gameClass = 0, sourceType = 0;
};

std::optional<GameRow> readGame(TRVE_Frame &frame, const QString &orgId, int gameId,
                                const QString &sportId, const QString &fields,
                                const QString &columns) {
    const QJsonArray *rows = frame.OpenSql(
        fields, QStringLiteral("select %1 from Info_Game_Sports a left outer join Info_Games c on "
                               "a.OrgID=c.OrgID and a.GameID=c.GameID where a.OrgID=%2 and "
                               "a.GameID=%3 and a.SportID=%4")
                    .arg(columns, sqlText(orgId))
                    .arg(gameId)
                    .arg(sqlText(sportId)));
    if (!rows)
        return std::nullopt;
    GameRow g;
    g.gameName = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("GameName"));
    g.sportName = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("SportName"));
    g.sportEnroll = TRVE_Frame::GetRowText(rows, 0, QStringLiteral("SportEnroll")).trimmed();
    g.gameType = strictInt(TRVE_Frame::GetRowText(rows, 0, QStringLiteral("GameType")));
    g.gameClass = strictInt(TRVE_Frame::GetRowText(rows, 0, QStringLiteral("GameClass")));
    g.sourceType = TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("EntrySourceType"));
    return g;
}

QString athleteScope(const Scope &scope, const OperatorRow &op, const QString &orgId,
                     const QString &unit2, const QString &school, const QString &athlete) {
    return GameReport::scopeTerms(scope, op, unit2, school) + relationTerms(op, orgId, athlete);
}

void entrySheet(TReportForm &w, const SheetTexts &texts, const QString &orgId, int gameId,
                const QString &sportId, int selector) {
    TRVE_Frame &frame = *w.myRVE;
    if (sportId.isEmpty())
        return;
    const std::optional<OperatorRow> op = readOperator(frame, orgId);
    if (!op)
        return;
    const std::optional<GameRow> g = readGame(
        frame, orgId, gameId, sportId,
        QStringLiteral("GameName;GameType;EntrySourceType;SportName;NeedResult;SportEnroll;"
                       "EntryListType;NeedBibID;GameClass;GameUnit"),
        QStringLiteral("c.GameName,c.GameType,c.EntrySourceType,SportName,NeedResult,SportEnroll,"
                       "EntryListType,NeedBibID,c.GameClass,c.GameUnit"));
    if (!g)
        return;
    const bool equestrian = g->sportEnroll == QStringLiteral("马术");
    const Scope scope = canonicalScope({*op, g->gameClass, g->sourceType, selector});
    const EntrySourceTables &t = entrySourceTables(selector);
    const QString result =
        equestrian
            ? QStringLiteral("isnull(b.HorseName,'')+(case when isnull(b.HorsePassport,'')<>'' "
                             "then '【'+b.HorsePassport+'】' else '' end)+(case when "
                             "isnull(b.HorseName2,'')<>'' then '~^~'+b.HorseName2+(case when "
                             "isnull(b.HorsePassport2,'')<>'' then '【'+b.HorsePassport2+'】' else "
                             "'' end) else '' end) as Result")
            : QStringLiteral(
                  "(case when isnull(c.ResultTitle,'')<>'' and c.ResultTitle<>'报名成绩' "
                  "then c.ResultTitle+isnull(c.Result,'') else isnull(c.Result,'') "
                  "end)+(case when isnull(c.Result2,'')<>'' then "
                  "'~^~'+isnull(c.ResultTitle2,'')+c.Result2 else '' end)+(case when "
                  "isnull(c.Result3,'')<>'' then '~^~'+isnull(c.ResultTitle3,'')+c.Result3 "
                  "else '' end)+(case when isnull(c.Result4,'')<>'' then "
                  "'~^~'+isnull(c.ResultTitle4,'')+c.Result4 else '' end)+(case when "
                  "isnull(c.Result5,'')<>'' then '~^~'+isnull(c.ResultTitle5,'')+c.Result5 "
                  "else '' end) as Result");
    const QString sql =
        QStringLiteral("select ") + kGroupName1 +
        QStringLiteral(
            ",d.eventName,(case when d.EventTypeNo=2 or (d.EventTypeNo in (3,4,5) and "
            "d.EntriesLimited<>1) then '['+left(isnull(c.EntryName,''),1)+']' else '' end)+(case "
            "when isnull(a.IsReserved,0)<>0 then '(R)' else '' end)+(case when "
            "isnull(a.IsTeamMember,0)<>0 then '(T)' else '' end) as partner,") +
        result + QStringLiteral(",e.DelegationName,") + kNameMarks +
        QStringLiteral(
            ",b.Gender as AthleteGender,b.BibID,b.IDCardNo,b.SchoolGrade,b.EnrollID,b.Bone as bone,"
            "rtrim(isnull(b.ShirtNo,''))+rtrim(isnull(b.Position,''))+rtrim(isnull(b.LeftRight,''))"
            "+"
            "rtrim(isnull(b.HandleType,''))+(case when isnull(c.RankNo,0)<>0 then ' 排位:'+"
            "convert(varchar(10),c.RankNo) else ' ' end)+(case when rtrim(isnull(b.HitNo,''))<>'' "
            "then '击球顺序:'+b.HitNo else ' ' end)+(case when isnull(b.IsGoalKeeper,0)=0 then ' ' "
            "else '(守门员)' end) as Remark from %1 a left outer join %2 b on a.OrgID=b.OrgID and "
            "a.GameID=b.GameID and a.AthleteID=b.AthleteID and a.SportID=b.SportID left outer join "
            "Info_Game_Sport_Events d on a.OrgID=d.OrgID and a.GameID=d.GameID and "
            "a.SportID=d.SportID and a.EventID=d.EventID left outer join %3 c on a.OrgID=c.OrgID "
            "and a.GameID=c.GameID and a.SportID=c.SportID and a.EventID=c.EventID and "
            "a.EntryID=c.EntryID left outer join Info_Game_Delegations e on a.OrgID=e.OrgID and "
            "a.GameID=e.GameID and a.DelegationID=e.DelegationID left outer join "
            "Info_Game_Sport_Groups f on a.OrgID=f.OrgID and a.GameID=f.GameID and "
            "a.SportID=f.SportID and a.GroupID=f.GroupID left outer join tbAthlete_Info h on "
            "a.OrgID=h.OrgID and h.fglid=a.AthleteID where a.OrgID=%4 and a.GameID=%5 and "
            "a.SportID=%6 and d.OnlyResultFlag=0")
            .arg(QLatin1String(t.eventAthletes), QLatin1String(t.athleteInfo),
                 QLatin1String(t.eventEntries), sqlText(orgId))
            .arg(gameId)
            .arg(sqlText(sportId)) +
        athleteScope(scope, *op, orgId, QStringLiteral("a.Unit2"), QStringLiteral("a.SchoolID"),
                     QStringLiteral("a.AthleteID")) +
        QStringLiteral(" order by ") + QString::fromLatin1(texts.order);
    w.StandardCommonTableNarrow(
        sql, QString::fromUtf8(texts.fields),
        QString::fromUtf8(equestrian ? texts.horseCaptions : texts.captions),
        QString::fromUtf8(texts.specs), QString(),
        g->gameName + g->sportName + QString::fromUtf8(texts.suffix),
        subtitlePart(unitShown(*op, g->gameClass, scope, false)), QString(), 0, 1);
}

} // namespace

void TReportForm::BuildDelegationStaffForm(const QString &orgId, int gameId, int entrySource) {
    staffForm(*this, StaffForm::Delegation, orgId, gameId, QString(), entrySource);
}

void TReportForm::BuildStaffEntryForm(const QString &orgId, int gameId, const QString &sportId,
                                      int entrySource) {
    staffForm(*this, StaffForm::Sport, orgId, gameId, sportId, entrySource);
}

void TReportForm::BuildSubEventEntrySheet(const QString &orgId, int gameId, const QString &sportId,
                                          int entrySource) {
    entrySheet(*this, kSubEventSheet, orgId, gameId, sportId, entrySource);
}

void TReportForm::BuildTeamEntrySheet(const QString &orgId, int gameId, const QString &sportId,
                                      int entrySource) {
    entrySheet(*this, kTeamSheet, orgId, gameId, sportId, entrySource);
}

void TReportForm::BuildEventAthleteRoster(const QString &orgId, int gameId, const QString &sportId,
                                          int entrySource) {
    TRVE_Frame &frame = *myRVE;
    if (sportId.isEmpty())
        return;
    const std::optional<OperatorRow> op = readOperator(frame, orgId);
    if (!op)
        return;
    const QJsonArray *rows = frame.OpenSql(
        QStringLiteral("GameName;GameType;GameClass;GameUnit;EnrollYear;NonQuotaLimited;"
                       "NonQuotaTitle;EntrySourceType;NeedSchoolGrade;NeedCountyScore;SportName;"
                       "SportEnroll;NeedResult;EntryListType;NeedBibID;FeeFlag;DisableFeeFlag"),
        QStringLiteral("select c.GameName,c.GameType,c.GameClass,c.GameUnit,c.EnrollYear,"
                       "a.NonQuotaLimited,a.NonQuotaTitle,c.EntrySourceType,c.NeedSchoolGrade,"
                       "c.NeedCountyScore,a.SportName,a.SportEnroll,a.NeedResult,a.EntryListType,"
                       "a.NeedBibID,c.FeeFlag,a.DisableFeeFlag from Info_Game_Sports a left outer "
                       "join Info_Games c on a.OrgID=c.OrgID and a.GameID=c.GameID where "
                       "a.OrgID=%1 and a.GameID=%2 and a.SportID=%3")
            .arg(sqlText(orgId))
            .arg(gameId)
            .arg(sqlText(sportId)));
    if (!rows)
        return;
    auto text = [rows](const char *f) {
        return TRVE_Frame::GetRowText(rows, 0, QString::fromLatin1(f));
    };
    auto set = [rows](const char *f) {
        return TRVE_Frame::HasRowText(rows, 0, QString::fromLatin1(f));
    };
    auto number = [rows](const char *f) {
        return TRVE_Frame::GetRowInt(rows, 0, QString::fromLatin1(f));
    };
    const QString gameName = text("GameName"), sportName = text("SportName"),
                  enrollYear = text("EnrollYear");
    const int gameType = strictInt(text("GameType"));
    const int gameClass = strictInt(text("GameClass"));
    const int sourceType = number("EntrySourceType");
    QString nonQuota = QStringLiteral("自费名额");
    if (number("NonQuotaLimited") > 0 && !text("NonQuotaTitle").isEmpty())
        nonQuota = text("NonQuotaTitle");
    RosterSettings s;
    s.equestrian = text("SportEnroll").trimmed() == QStringLiteral("马术");
    s.bib = set("NeedBibID");
    s.fees = entrySource == 0 && number("DisableFeeFlag") == 0 && number("FeeFlag") != 0;
    s.county = set("NeedCountyScore");
    s.school = set("NeedSchoolGrade");
    const RosterColumns columns = rosterColumns(s, nonQuota);
    const Scope scope = canonicalScope({*op, gameClass, sourceType, entrySource});
    const EntrySourceTables &t = entrySourceTables(entrySource);
    const QString horses =
        s.equestrian
            ? QStringLiteral(
                  ",isnull(a.HorseName,'')+(case when isnull(a.HorsePassport,'')<>'' then "
                  "'【'+a.HorsePassport+'】' else '' end) as Horse1,isnull(a.HorseName2,'')+"
                  "(case when isnull(a.HorsePassport2,'')<>'' then '【'+a.HorsePassport2+"
                  "'】' else '' end) as Horse2")
            : QString();
    const QString sql =
        QStringLiteral("select distinct e.ShowOrder,a.DelegationID,a.GroupID,e.DelegationName,") +
        kGroupName1 +
        QStringLiteral(
            ",isnull(a.Name,'')+(case a.IsFirstClass when 1 then '☆' when 2 then '★' when 3 then "
            "'◎' else '' end)+(case when a.IsNonLocal=1 then '*' else '' end)+(case when "
            "a.IsNonQuota=6 then '□' when isnull(a.IsFetchin,0)<>0 then 'Θ' else '' end)+(case "
            "when h.ScoreType=2 then '#' when h.ScoreType in (5,7) then '&' else '' end) as Name1,"
            "a.Name,a.Gender as AthleteGender,a.BibID,a.SchoolGrade,a.Bone,a.EnrollID,a.Unit2,"
            "a.School,(case when rtrim(isnull(h.IDCardNo,''))='' then h.fSFZ else h.IDCardNo end) "
            "as IDCardNo,convert(decimal(12,2),a.FeeRequired) as FeeRequired,"
            "convert(decimal(12,2),a.Feepaid) as FeePaid,(case when a.IsFirstClass in (1,2,3) "
            "then '√' else '' end) as IsFirstClass,(case when a.IsNonQuota in (2,7) then '√' else "
            "'' end) as IsNonQuota,a.IsNonLocal,h.fJZXM,(case when isnull(h.fJZSJ,'')='' then "
            "h.fJZDH else h.fJZSJ end) as fJZSJ,(case when rtrim(isnull(h.fzjzch,'')) not in "
            "('','无') and left(rtrim(isnull(h.fdwfz,'')),4)>=%1 then '有效' else '无效' end) as "
            "N_Status,(case when rtrim(isnull(a.ShirtNo,''))<>'' then '号码:'+a.ShirtNo else ' ' "
            "end)+rtrim(isnull(a.Position,''))+rtrim(isnull(a.LeftRight,''))+"
            "rtrim(isnull(a.HandleType,''))+(case when rtrim(isnull(a.HitNo,''))<>'' then "
            "'击球顺序:'+a.HitNo else ' ' end)+(case when isnull(a.IsGoalKeeper,0)=0 then ' ' else "
            "'(守门员)' end) as Remark")
            .arg(sqlText(enrollYear)) +
        horses +
        QStringLiteral(" from %1 b left outer join %2 a on a.OrgID=b.OrgID and a.GameID=b.GameID "
                       "and a.AthleteID=b.AthleteID and a.SportID=b.SportID left outer join "
                       "Info_Game_Delegations e on a.OrgID=e.OrgID and a.GameID=e.GameID and "
                       "a.DelegationID=e.DelegationID left outer join Info_Game_Sport_Groups f on "
                       "a.OrgID=f.OrgID and a.GameID=f.GameID and a.SportID=f.SportID and "
                       "a.GroupID=f.GroupID left outer join Info_Games g on a.OrgID=g.OrgID and "
                       "a.GameID=g.GameID left outer join tbAthlete_Info h on h.OrgID=a.OrgID and "
                       "h.fglid=a.AthleteID where b.OrgID=%3 and b.GameID=%4 and b.SportID=%5")
            .arg(QLatin1String(t.eventAthletes), QLatin1String(t.athleteInfo), sqlText(orgId))
            .arg(gameId)
            .arg(sqlText(sportId)) +
        athleteScope(scope, *op, orgId, QStringLiteral("a.Unit2"), QStringLiteral("a.SchoolID"),
                     QStringLiteral("b.AthleteID")) +
        QStringLiteral(" order by e.ShowOrder,a.DelegationID,%1,a.Name")
            .arg(gameType == 48 ? QStringLiteral("a.SchoolGrade") : QStringLiteral("a.GroupID"));
    StandardCommonTableNarrow(sql, columns.fields, columns.captions, columns.specs, QString(),
                              gameName + sportName + QStringLiteral("项目参赛运动员名单"),
                              subtitlePart(unitShown(*op, gameClass, scope, false)), QString(), 0,
                              1);
}
