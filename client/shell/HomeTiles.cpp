#include "HomeTiles.h"

#include "UserKinds.h"
#include "shared/SqlText.h"

#include <initializer_list>

namespace shell {

namespace {

// How a tile's hint is set.
enum class HintRule {
    Unchanged,      // the button keeps the hint it had
    Fixed,          // the catalogue's text (empty text included)
    KeyText,        // the text of an answer key
    UserAddon,      // "addonuser": its text, for organisation users its integer value
    SchoolAthletes, // the school's own incomplete records, the school id as an SQL literal
};

// Caption parts: plain text, or a token: "#N" the counter, "#decl" / "#decl20" (kind 20
// only) / "#conf" / "#appr" the deadline notes, "#noticetotal" the notices in all, and
// "#kK:a|b" the text a for user kind K and b for every other kind.
struct TileDef {
    int tag;
    QList<const char *> parts;
    const char *counter;
    HintRule hintRule;
    const char *hint; // Fixed: the text; KeyText: the key
};

const TileDef kTiles[] = {
    /* T1 */ {11,
              {"本年度新登记资料", "#N", "人", "\r点击此处继续录入新资料或申报注册\r", "#decl20"},
              "enternewall",
              HintRule::Fixed,
              ""},
    /* T2 */
    {25,
     {"首次注册尚有", "#N", "人资料不全", "\r点击此处进入可补录缺失资料\r", "#decl"},
     "totakeall",
     HintRule::Fixed,
     ""},
    /* T3 */
    {19,
     {"尚有", "#N", "人首次注册可申报", "\r点击此处可进入申报\r", "#decl"},
     "todeclarenewall",
     HintRule::Fixed,
     ""},
    /* T4 */
    {20,
     {"尚有", "#N", "人年度确认可申报", "\r点击此处可进入申报\r", "#decl"},
     "todeclareconfirmall",
     HintRule::Fixed,
     ""},
    /* T5 */
    {20,
     {"尚有", "#N", "人年度确认可补申报", "\r点击此处可进入申报\r", "#conf"},
     "todeclareconfirmall",
     HintRule::Fixed,
     " a.fType=1 "},
    /* T6 */
    {24,
     {"已有备案运动员", "#N", "人", "\r点击此处查询名单，或添加备案\r"},
     "recordall",
     HintRule::Fixed,
     ""},
    /* T7 */
    {16,
     {"首次注册审核退回", "#N", "人", "\r点击此处修改和补充资料\r", "#appr"},
     "approvebacknew",
     HintRule::Fixed,
     ""},
    /* T8 */
    {72,
     {"尚有", "#N", "项赛事正在报名期", "\r点击此处可进入报名\r"},
     "toentrygames",
     HintRule::Fixed,
     ""},
    /* T9 */
    {71,
     {"尚有", "#N", "项赛事正在报名期", "\r点击此处可登记运动员资料\r"},
     "toentrygames",
     HintRule::Fixed,
     ""},
    /* T10 */
    {114,
     {"尚有", "#N", "项赛事正在报名期", "\r点击此处可查询报名情况\r"},
     "toentrygames",
     HintRule::Fixed,
     ""},
    /* T11 */
    {76,
     {"尚有", "#N", "项赛事正在报名测试期", "\r点击此处可测试报名\r"},
     "toentrytest",
     HintRule::Fixed,
     ""},
    /* T12 */
    {115,
     {"尚有", "#N", "#k20:项二级平台赛事正在比赛期|项赛事正在比赛期",
      "\r点击此处可进行现场身份验证"},
     "toverifygames",
     HintRule::Fixed,
     ""},
    /* T13 */
    {116,
     {"尚有", "#N", "#k20:项二级平台赛事正在比赛期|项赛事正在比赛期",
      "\r点击此处可进行成绩信息发布处理"},
     "toresultgames",
     HintRule::Fixed,
     ""},
    /* T14 */
    {26,
     {"本年度共提交", "#N", "项业务功能申请", "\r点击此处进入查看审批情况\r"},
     "allrequest",
     HintRule::KeyText,
     "addonrequest"},
    /* T15 */
    {121,
     {"尚有", "#N", "#k22:项用户或管理员申请待审核|项本单位用户申请待审核", "\r点击此处可进入审核"},
     "toapproveuser",
     HintRule::UserAddon,
     "addonuser"},
    /* T16 */
    {37,
     {"尚有", "#N", "项本校用户申请待审核", "\r点击此处可进入审核"},
     "toapproveuser",
     HintRule::KeyText,
     "addonuser"},
    /* T17 */
    {82,
     {"尚有", "#N", "项教练注册待审核", "\r点击此处可进入审核"},
     "toapprovecoach",
     HintRule::KeyText,
     "addoncoach"},
    /* T18 */
    {92,
     {"尚有", "#N", "项裁判注册待审核", "\r点击此处可进入审核"},
     "toapprovejudge",
     HintRule::KeyText,
     "addonjudge"},
    /* T19 */
    {127,
     {"尚有", "#N", "/", "#noticetotal", "项注册或竞赛通知待查看", "\r点击此处可进入通知查看"},
     "tonoticeread",
     HintRule::Unchanged,
     nullptr},
    /* T20 */
    {117,
     {"尚有", "#N", "项赛事信息已发布可查询", "\r点击此处可进入赛事信息查询"},
     "toinfogames",
     HintRule::Unchanged,
     nullptr},
    /* T21 */
    {51,
     {"本年度新登记资料", "#N", "人", "\r点击此处可查看已录入的资料"},
     "enternewall",
     HintRule::Fixed,
     " a.fType in (0,8) "},
    /* T22 */
    {59,
     {"首次注册尚有", "#N", "人待审核", "\r点击此处可进入审核"},
     "toapprovenew",
     HintRule::Fixed,
     ""},
    /* T23 */
    {61,
     {"首次注册资料不全", "#N", "人待审核", "\r点击此处可进入审核，批量退回",
      "\r【资料与图片均不合格，退回采集修改】"},
     "toapprovelack",
     HintRule::Fixed,
     ""},
    /* T24 */
    {60,
     {"年度确认尚有", "#N", "人待审核", "\r点击此处可进入审核"},
     "toapproveconfirm",
     HintRule::Fixed,
     ""},
    /* T25 */
    {62,
     {"年度确认身份证过期", "#N", "人待审核", "\r点击此处可进入审核，批量退回",
      "\r【二代身份证过期，退回采集更新】"},
     "toapproveexpired",
     HintRule::Fixed,
     " a.fType=1 "},
    /* T26 */
    {53,
     {"尚有", "#N", "项注册业务申请待审核", "\r点击此处可进入审核", "\r（转项、交流、双计分等）"},
     "toapproverequest",
     HintRule::Fixed,
     ""},
    /* T27 */
    {31,
     {"本年度新登记资料", "#N", "人", "\r点击此处继续录入新资料\r（支持刷身份证自动录入）"},
     "enternewall",
     HintRule::Fixed,
     " a.fType in (0,4) "},
    /* T28 */
    {25,
     {"首次注册尚有", "#N", "人资料不全",
      "\r点击此处补充采集或录入缺失资料\r（包括图片、指纹、身份证）"},
     "totakeall",
     HintRule::SchoolAthletes,
     nullptr},
    /* T29 */
    {33,
     {"尚有", "#N", "项体校业务申请待审核", "\r点击此处可进入审核",
      "\r（入校、转项、集训、输送等）"},
     "toapproverequest",
     HintRule::Fixed,
     ""},
};

using HS = const HomeSession &;

// Which users a sequence row is for.
enum class Who { Any, P7, NotP7, P2orAtLeast6 };
// The registration period that gates a row.
enum class Gate { None, Declare, ConfirmOnly, NeitherPeriod, Approve };
// What the tile itself needs: its counter above 0, and a power.
enum class Need { Always, Count, CountP6, CountP6Not7, CountP9 };

struct SequenceRow {
    int kind;
    Who who;
    Gate gate;
    int tile; // 1-based catalogue number
    Need need;
    const char *hintOverride = nullptr; // the sequence's own filter for this kind
};

constexpr const char *kUnitFilter = " a.fType in (0,8) ";
constexpr const char *kCountyFilter = " a.fType in (0,2,8) ";

const SequenceRow kSequence[] = {
    {UserKind::DeclaringUnit, Who::NotP7, Gate::Declare, 1, Need::Always, kUnitFilter},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::Declare, 2, Need::Count, kUnitFilter},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::Declare, 3, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::Declare, 4, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::ConfirmOnly, 5, Need::Always},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::NeitherPeriod, 6, Need::Always},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::Approve, 7, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 8, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 11, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 12, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 13, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 14, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 15, Need::CountP9},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 17, Need::CountP6Not7},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 18, Need::CountP6},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 19, Need::Count},
    {UserKind::DeclaringUnit, Who::NotP7, Gate::None, 20, Need::Count},

    {UserKind::CountyUnit, Who::NotP7, Gate::None, 1, Need::Always, kCountyFilter},
    {UserKind::CountyUnit, Who::NotP7, Gate::None, 2, Need::Count, kCountyFilter},
    {UserKind::CountyUnit, Who::NotP7, Gate::Declare, 3, Need::Count},
    {UserKind::CountyUnit, Who::NotP7, Gate::Declare, 4, Need::Count},
    {UserKind::CountyUnit, Who::NotP7, Gate::Approve, 7, Need::Count},
    {UserKind::CountyUnit, Who::NotP7, Gate::None, 8, Need::Count},
    {UserKind::CountyUnit, Who::NotP7, Gate::None, 14, Need::Count},
    {UserKind::CountyUnit, Who::NotP7, Gate::None, 15, Need::CountP9},
    {UserKind::CountyUnit, Who::NotP7, Gate::None, 19, Need::Count},

    {UserKind::DeclaringUnit, Who::P7, Gate::None, 18, Need::Count},
    {UserKind::DeclaringUnit, Who::P7, Gate::None, 19, Need::Count},
    {UserKind::DeclaringUnit, Who::P7, Gate::None, 20, Need::Count},

    {UserKind::OrgManager, Who::NotP7, Gate::None, 21, Need::Always},
    {UserKind::OrgManager, Who::NotP7, Gate::Approve, 22, Need::CountP6},
    {UserKind::OrgManager, Who::NotP7, Gate::Approve, 23, Need::CountP6},
    {UserKind::OrgManager, Who::NotP7, Gate::Approve, 24, Need::CountP6},
    {UserKind::OrgManager, Who::NotP7, Gate::Approve, 25, Need::CountP6},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 26, Need::CountP6},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 10, Need::Count},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 11, Need::Count},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 12, Need::Count},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 13, Need::Count},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 15, Need::CountP9},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 17, Need::CountP6},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 18, Need::CountP6},
    {UserKind::OrgManager, Who::NotP7, Gate::None, 20, Need::Count},

    {UserKind::OrgManager, Who::P7, Gate::None, 18, Need::Count},
    {UserKind::OrgManager, Who::P7, Gate::None, 20, Need::Count},

    {UserKind::SportsSchool, Who::P2orAtLeast6, Gate::None, 27, Need::Always},
    {UserKind::SportsSchool, Who::P2orAtLeast6, Gate::None, 28, Need::Count},
    {UserKind::SportsSchool, Who::Any, Gate::None, 29, Need::Count},
    {UserKind::SportsSchool, Who::Any, Gate::None, 16, Need::CountP9},
    {UserKind::SportsSchool, Who::Any, Gate::None, 8, Need::Count},
    {UserKind::SportsSchool, Who::Any, Gate::None, 11, Need::Count},
    {UserKind::SportsSchool, Who::Any, Gate::None, 19, Need::Count},
    {UserKind::SportsSchool, Who::Any, Gate::None, 20, Need::Count},

    {UserKind::CompetingUnit, Who::Any, Gate::None, 8, Need::Count},
    {UserKind::CompetingUnit, Who::Any, Gate::None, 9, Need::Count},
    {UserKind::CompetingUnit, Who::Any, Gate::None, 11, Need::Count},
    {UserKind::CompetingUnit, Who::Any, Gate::None, 15, Need::CountP9},
    {UserKind::CompetingUnit, Who::Any, Gate::None, 19, Need::Count},
};

bool whoHolds(Who who, HS s) {
    switch (who) {
    case Who::Any:
        return true;
    case Who::P7:
        return s.power == UserPower::JudgeOffice;
    case Who::NotP7:
        return s.power != UserPower::JudgeOffice;
    case Who::P2orAtLeast6:
        return s.power == UserPower::Unit || s.power >= UserPower::Manager;
    }
    return false;
}

bool gateHolds(Gate gate, HS s) {
    switch (gate) {
    case Gate::None:
        return true;
    case Gate::Declare:
        return s.declareTime;
    case Gate::ConfirmOnly:
        return !s.declareTime && s.confirmTime;
    case Gate::NeitherPeriod:
        return !s.declareTime && !s.confirmTime;
    case Gate::Approve:
        return s.approveTime;
    }
    return false;
}

bool needHolds(Need need, int n, HS s) {
    switch (need) {
    case Need::Always:
        return true;
    case Need::Count:
        return n > 0;
    case Need::CountP6:
        return n > 0 && s.power >= UserPower::Manager;
    case Need::CountP6Not7:
        return n > 0 && s.power >= UserPower::Manager && s.power != UserPower::JudgeOffice;
    case Need::CountP9:
        return n > 0 && s.power >= UserPower::Full;
    }
    return false;
}

QString note(const char *prefix, const QString &date) {
    return date.isEmpty() ? QString() : QString::fromUtf8(prefix) + date + QStringLiteral("】");
}

QString captionPart(const QString &part, int kind, const AnswerText &answer, const QString &n) {
    if (!part.startsWith('#'))
        return part;
    if (part == "#N")
        return n;
    if (part == "#noticetotal")
        return answer(QStringLiteral("tonoticetotal"));
    const QString declareEnd = answer(QStringLiteral("declareend"));
    if (part == "#decl" || (part == "#decl20" && kind == UserKind::DeclaringUnit))
        return note("【申报截止日期:", declareEnd);
    if (part == "#decl20")
        return {};
    if (part == "#conf")
        return note("【申报截止日期:", answer(QStringLiteral("confirmend")));
    if (part == "#appr")
        return note("【审核截止日期:", answer(QStringLiteral("approveend")));
    // "#kK:a|b"
    const int colon = part.indexOf(':');
    const int bar = part.indexOf('|');
    const int forKind = part.mid(2, colon - 2).toInt();
    return kind == forKind ? part.mid(colon + 1, bar - colon - 1) : part.mid(bar + 1);
}

HomeTile buildTile(const TileDef &def, const SequenceRow &row, HS s, const AnswerText &answer) {
    HomeTile tile;
    tile.tag = def.tag;
    const QString n = answer(QString::fromLatin1(def.counter));
    for (const char *part : def.parts)
        tile.caption += captionPart(QString::fromUtf8(part), s.kind, answer, n);
    tile.setsHint = def.hintRule != HintRule::Unchanged;
    switch (def.hintRule) {
    case HintRule::Unchanged:
        break;
    case HintRule::Fixed:
        tile.hint = QString::fromUtf8(def.hint);
        break;
    case HintRule::KeyText:
        tile.hint = answer(QString::fromLatin1(def.hint));
        break;
    case HintRule::UserAddon:
        tile.hint = s.kind == UserKind::OrgManager
                        ? QString::number(answerInt(answer, QStringLiteral("addonuser")))
                        : answer(QStringLiteral("addonuser"));
        break;
    case HintRule::SchoolAthletes:
        tile.hint = " a.fType in (0,4) and a.SchoolID=" + sqlText(s.schoolId) + ' ';
        break;
    }
    if (row.hintOverride) {
        tile.setsHint = true;
        tile.hint = QString::fromUtf8(row.hintOverride);
    }
    return tile;
}

} // namespace

bool homeAsksServer(int kind) {
    using namespace UserKind;
    return kind == OrgManager || kind == DeclaringUnit || kind == CountyUnit ||
           kind == CompetingUnit || kind == SportsSchool;
}

int answerInt(const AnswerText &answer, const QString &key) {
    bool ok = false;
    const int value = answer(key).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QList<HomeTile> homeTiles(const HomeSession &s, const AnswerText &answer) {
    QList<HomeTile> tiles;
    for (const SequenceRow &row : kSequence) {
        if (row.kind != s.kind || !whoHolds(row.who, s) || !gateHolds(row.gate, s))
            continue;
        const TileDef &def = kTiles[row.tile - 1];
        if (!needHolds(row.need, answerInt(answer, QString::fromLatin1(def.counter)), s))
            continue;
        if (tiles.size() == kMaxHomeTiles)
            break;
        tiles.append(buildTile(def, row, s, answer));
    }
    return tiles;
}

QString homeStatistics(int kind, const QString &enrollYear, const AnswerText &answer) {
    struct Line {
        const char *label;
        const char *otherKindsLabel; // null: the same for every kind
        const char *key;
    };
    static const Line lines[] = {
        {"\r\r首次注册已申报：", nullptr, "declarenewall"},
        {"\r\r相片图片未采集：", "\r\r相片图片待采集：", "totakephotoall"},
        {"\r\r指 纹 未 采 集：", "\r\r指 纹 待 采 集：", "totakefingerall"},
        {"\r\r身 份 证未采集：", "\r\r身 份 证待采集：", "totakeidcardall"},
        {"\r\r首次注册待审核：", nullptr, "toapprovenew"},
        {"\r\r首次注册审核退回：", nullptr, "approvebacknew"},
        {"\r\r首次注册审核通过：", nullptr, "approveoknew"},
        {"\r\r年度确认可申报：", nullptr, "todeclareconfirmall"},
        {"\r\r年度确认已申报：", nullptr, "declareconfirmall"},
        {"\r\r年度确认待审核：", nullptr, "toapproveconfirm"},
        {"\r\r年度确认审核退回：", nullptr, "approvebakconfirm"},
        {"\r\r年度确认审核通过：", nullptr, "approveokconfirm"},
        {"\r\r年度注册可参赛：", nullptr, "gameentry"},
    };
    QString text = enrollYear + QStringLiteral("年度注册统计数据：");
    for (const Line &line : lines) {
        const char *label = (kind != UserKind::OrgManager && line.otherKindsLabel)
                                ? line.otherKindsLabel
                                : line.label;
        text += QString::fromUtf8(label) + answer(QString::fromLatin1(line.key));
    }
    return text;
}

} // namespace shell
