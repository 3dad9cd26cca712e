/*
 * Turns the entry page's modes and the user's rights into what the page shows and asks for:
 * request codes, titles, captions, row keys and filter visibility. applyOpening writes the staff,
 * the game and the modes into EntryPageState and readSportRules writes its sport switches; the
 * code and title functions read that state back, so they have to run after those writes. The
 * remaining functions compute from their arguments or hand out constant tables.
 */
#include "EntryModes.h"

namespace entrypage {

namespace {

void forgetGame(EntryPageState &s) {
    s.NeedsReload = true;
    s.GameID = 0;
    s.GameName.clear();
}

} // namespace

// The game is taken before the modes are compared, so a mode change wins over a game passed in the
// same opening: with game 12 kept, gameId 15 and a new entryMode, GameID first becomes 15 and is
// then cleared to 0.
void applyOpening(EntryPageState &s, const PageOpeningArgs &a) {
    // The user kind is taken only together with a new staff id.
    s.NeedsReload = s.PageStaffID.isEmpty() || s.PageStaffID != a.staffId;
    if (s.NeedsReload) {
        s.PageStaffID = a.staffId;
        s.PageUserKind = a.userKind;
    }
    // With no game kept, whatever gameId came is taken, 0 included, and the page reloads; with one
    // kept, a gameId of 0 or less leaves it alone.
    if (s.GameID == 0 || (a.gameId > 0 && a.gameId != s.GameID)) {
        s.GameID = a.gameId;
        s.GameName = a.gameName;
        s.NeedsReload = true;
    }
    if (s.EntryMode != a.entryMode) {
        s.EntryMode = a.entryMode;
        forgetGame(s);
    }
    if (s.TestMode != a.testMode) {
        s.TestMode = a.testMode;
        forgetGame(s);
    }
    if (s.ListMode != a.listMode) {
        s.ListMode = a.listMode;
        forgetGame(s);
    }
}

// The tests run from strongest to weakest: list mode 1 gives "5" even on a refresh, a refresh
// otherwise gives "1" in every entry mode, and TestMode counts only at a reset in an entry mode
// other than 0.
QString gameListMode(const EntryPageState &s, bool refresh) {
    if (s.ListMode == 1)
        return QStringLiteral("5");
    if (refresh)
        return QStringLiteral("1");
    if (s.EntryMode == 0)
        return QStringLiteral("9");
    return s.TestMode == 1 ? QStringLiteral("10") : QStringLiteral("1");
}

QString gameQueryMode(const EntryPageState &s) {
    return queryFlagOfMode(s.EntryMode);
}

// Entry modes 2 and 3 have codes of their own that override the test mode; elsewhere test mode 1
// becomes "6" and other values go as they are, so 0 gives "0".
QString sportListTestMode(const EntryPageState &s) {
    if (s.EntryMode == 2)
        return QStringLiteral("10");
    if (s.EntryMode == 3)
        return QStringLiteral("11");
    return s.TestMode == 1 ? QStringLiteral("6") : QString::number(s.TestMode);
}

// Mode 0 gives "1" and the other modes "0". The sport, athlete and staff list requests use this
// flag as well, so a change here reaches them too.
QString queryFlagOfMode(int entryMode) {
    return entryMode == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

QString pageTitle(const EntryPageState &s) {
    const QString page = s.EntryMode == 2   ? QStringLiteral("裁判员推荐")
                         : s.EntryMode == 3 ? QStringLiteral("裁判员指派")
                         : s.TestMode == 1  ? QStringLiteral("【参赛报名测试】")
                                            : QStringLiteral("参赛报名");
    // Until a game is chosen the title names the page alone, without a dangling "--".
    return s.GameName.isEmpty() ? page : s.GameName + QStringLiteral("--") + page;
}

QString sportTitle(const EntryPageState &s) {
    // Closes the bracket that each case below opens: game G and sport S in mode 3 give
    // "G--裁判员指派【S】".
    const QString sport = s.SportName + QStringLiteral("】");
    switch (s.EntryMode) {
    case 2:
        return s.GameName + QStringLiteral("--裁判员推荐【") + sport;
    case 3:
        return s.GameName + QStringLiteral("--裁判员指派【") + sport;
    case 5:
        return s.GameName + QStringLiteral("--工作人员参赛报名【") + sport;
    default:
        return s.GameName + QStringLiteral("--运动员参赛报名【") + sport +
               (s.TestMode == 1 ? QStringLiteral("--测试") : QString());
    }
}

const QList<ListKind> &entryListKinds() {
    static const QList<ListKind> kinds = {
        {u"不符合参赛资格黑名单", 9},         {u"体能测试不合格黑名单", 2},
        {u"文化考试不合格黑名单", 3},         {u"体能测试抽查不合格黑名单", 1},
        {u"不可报名参赛单位黑名单", 10},      {u"可报名参赛单位白名单", 110},
        {u"可报名公开组运动员白名单", 104},   {u"不占单位报名名额白名单", 103},
        {u"省内户籍参赛次数限制白名单", 102}, {u"外省户籍参赛次数限制白名单", 101},
        {u"不需全国注册可报名的白名单", 105},
    };
    return kinds;
}

QStringList gripKinds() {
    return {QStringLiteral("横拍"), QStringLiteral("直拍"), QStringLiteral("颗粒"),
            QStringLiteral("其他")};
}

// Each row ties a key to an int field through a member pointer, so one more row is enough for
// readSportRules to handle a new rule. The keys here also stand in sportRowKeys.
const QList<SportRule> &sportRules() {
    using S = EntryPageState;
    static const QList<SportRule> rules = {
        {"inentrytime", &S::SportInEntryTime},
        {"teams", &S::SportTeams},
        {"enablenonquota", &S::SportEnableNonQuota},
        {"enablespecial", &S::SportEnableSpecial},
        {"enableprepare", &S::SportEnablePrepare},
        {"needschoolgrade", &S::SportNeedSchoolGrade},
        {"needschool", &S::SportNeedSchool},
        {"needshirtno", &S::SportNeedShirtNo},
        {"needboatno", &S::SportNeedBoatNo},
        {"needweight", &S::SportNeedWeight},
        {"needgoalkeeper", &S::SportNeedGoalKeeper},
        {"needgeneralno", &S::SportNeedGeneralNo},
        {"needrank", &S::SportNeedRank},
        {"enablenationalrank", &S::SportEnableNationalRank},
        {"needbibid", &S::SportNeedBibID},
        {"needresult", &S::SportNeedResult},
        {"needposition", &S::SportNeedPosition},
        {"needleftright", &S::SportNeedLeftRight},
        {"needhandletype", &S::SportNeedHandleType},
        {"feeflag", &S::SportFeeFlag},
    };
    return rules;
}

void readSportRules(EntryPageState &s, const std::function<QString(const QString &)> &value) {
    // Clearing first keeps a switch of the previously chosen sport from living on when the new row
    // has no value for it.
    for (const SportRule &rule : sportRules())
        s.*rule.field = 0;
    for (const SportRule &rule : sportRules()) {
        const QString text = value(QLatin1String(rule.key));
        if (!text.isEmpty())
            s.*rule.field = text.toInt();
    }
}

namespace {

// The word 名额 is added only when the title lacks it: 自费 gives 自费名额报名 and 自费名额, while 特增名额 gives
// 特增名额报名 and 特增名额.
QuotaCaptions quotaCaptions(const QString &title, const QuotaCaptions &whenEmpty) {
    if (title.isEmpty())
        return whenEmpty;
    const QString place = QStringLiteral("名额");
    if (title.contains(place))
        return {title + QStringLiteral("报名"), title};
    return {title + place + QStringLiteral("报名"), title + place};
}

} // namespace

QuotaCaptions nonQuotaCaptions(const QString &title) {
    return quotaCaptions(title,
                         {QStringLiteral("自费或预留名额报名"), QStringLiteral("自费或预留名额")});
}

QuotaCaptions specialCaptions(const QString &title) {
    return quotaCaptions(title, {QStringLiteral("特增名额报名"), QStringLiteral("特增名额")});
}

const QStringList &sportRowKeys() {
    static const QStringList keys = {
        "gameid",         "sportid",         "gameclassid",       "sportname",    "sportenroll",
        "enablenonquota", "nonquotatitle",   "enablespecial",     "specialtitle", "enableprepare",
        "teams",          "needschoolgrade", "needschool",        "needshirtno",  "needboatno",
        "needweight",     "needgoalkeeper",  "needgeneralno",     "needrank",     "needbibid",
        "needresult",     "needposition",    "needleftright",     "needhitno",    "needhandletype",
        "feeflag",        "inentrytime",     "enablenationalrank"};
    return keys;
}

// AthleteRowField holds positions in this list, such as RowIdCard = 5 for "idcard", so a key
// inserted or moved here needs the same change in the enum.
const QStringList &athleteRowKeys() {
    static const QStringList keys = {"athleteid", "name",      "athletetype", "unit",
                                     "sport",     "idcard",    "birthyear",   "gender",
                                     "coach",     "statusint", "groupid",     "delegationid"};
    return keys;
}

JsonRowFields athleteRowFields() {
    return JsonRowFields(athleteRowKeys() + QStringList{QStringLiteral("groupname")});
}

const QStringList &eventRowKeys() {
    static const QStringList keys = {
        "athleteid",   "eventid",    "groupid",        "eventtitle",    "eventtype",
        "resulttype",  "teamflag",   "enablenonquota", "enableprepare", "specialflag",
        "reserveflag", "unitedflag", "substituteflag", "entryflag",     "entryid",
        "entryno",     "isreserved", "isnonquota",     "isteammember",  "impowerflag"};
    return keys;
}

const QStringList &eventInfoKeys() {
    static const QStringList keys = {
        "athleteid",      "eventid",     "groupid",     "eventtype",      "resulttype", "teamflag",
        "enablenonquota", "specialflag", "reserveflag", "substituteflag", "entryflag",  "entryid",
        "entryno",        "isreserved",  "isnonquota",  "isteammember",   "impowerflag"};
    return keys;
}

QString athleteRowText(const QString &name, const QString &groupName, const QString &idCard) {
    QString text = name;
    if (!groupName.isEmpty())
        text += QStringLiteral("【") + groupName + QStringLiteral("】");
    if (!idCard.isEmpty())
        text += u' ' + idCard;
    return text;
}

QString athleteRowDetail(const QString &unit, const QString &sport, const QString &birthYear,
                         const QString &gender) {
    // The join keeps empty parts, so the line has its three tabs and the columns stay in place
    // when a value is missing.
    return QStringList{unit, sport, birthYear, gender}.join(u'\t');
}

// The two words need not stand together, so a name with 传统项目学校 matches as well.
bool isTraditionalSchoolGame(int gameType, const QString &gameName) {
    return gameType == 30 ||
           (gameName.contains(QStringLiteral("传统")) && gameName.contains(QStringLiteral("校")));
}

QString mobileEntryAddress(const QString &baseAddress, const QString &orgId, int gameId) {
    return baseAddress + QStringLiteral("/VerifyServlet/MappingServlet.do?listmode=1&orgid=") +
           orgId + QStringLiteral("&gameid=") + QString::number(gameId);
}

FilterVisibility resetFilters(int userFlag, int userPower) {
    return {userFlag == 22 && userPower > 5, userFlag == 20 || userFlag == 34 || userFlag == 24};
}

// Class 1 gives the name filter to user flag 20 instead of 22 and takes the groups filter from 20:
// a user 20 of power 6 sees the name filter in class 1 but the groups filter in other classes, and
// one of power 5 sees neither in class 1.
FilterVisibility gameFilters(int gameClass, int userFlag, int userPower) {
    if (gameClass != 1)
        return resetFilters(userFlag, userPower);
    return {userFlag == 20 && userPower > 5, userFlag == 34 || userFlag == 24};
}

bool kindHasSportMenu(int kind) {
    return QList<int>{22, 20, 34, 27, 23, 24, 30}.contains(kind);
}

} // namespace entrypage
