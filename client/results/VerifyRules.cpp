/*
 * Turns the identity check's inputs into plain values: search keys, outcome lines and report SQL,
 * without touching widgets or the database. Outcomes take their texts and log mode from one table
 * with a row per confirmation road, so a success, its failure and its log entry agree. The log
 * query is put together from columns, joins, conditions and order, which all branch on the same
 * two facts: the verification kind, and whether a day is given. Callers must pair the section
 * field and column set with a query of the same kind.
 */
#include "VerifyRules.h"

#include "shared/SqlText.h"

#include <QStringList>

namespace results::verify {

namespace {

// Keeps the rule that a key never has an empty value, so a mark with nothing behind it searches
// for nothing.
std::optional<SearchKey> keyed(const char *field, const QString &value) {
    if (value.isEmpty())
        return std::nullopt;
    return SearchKey{QString::fromLatin1(field), value};
}

// A 32-bit card number as the card reader prints it: eight upper-case hex digits.
std::optional<SearchKey> cardNumber(const QString &text) {
    bool isNumber = false;
    // The number is read as signed, then formatted through quint32 so that negative ones keep
    // their bit pattern: 255 gives "000000FF" and -1 gives "FFFFFFFF". 3000000000 is outside the
    // signed range and gives no key.
    const qint32 number = text.toInt(&isNumber, 10);
    if (!isNumber)
        return std::nullopt;
    return keyed("cardno",
                 QStringLiteral("%1").arg(quint32(number), 8, 16, QLatin1Char('0')).toUpper());
}

struct RoadTexts {
    Road road;
    int mode;
    const char16_t *method; // null: the matched finger's name
    const char16_t *success;
    const char16_t *failure;
};

// Face roads say "成功！" and "失败！" behind their method text.
constexpr RoadTexts kRoads[] = {
    {Road::Fingerprint, 1, nullptr, u"指纹比对成功！", u"指纹比对失败！"},
    {Road::Manual, 1, u"⊙", u"证件核验通过！", u"证件核验失败！"},
    {Road::FaceIDCard, 8, u"身份证人脸识别", u"身份证人脸识别成功！", u"身份证人脸识别失败！"},
    {Road::FaceRegistered, 9, u"人脸识别", u"人脸识别成功！", u"人脸识别失败！"},
};

// The returned reference points into the constant table and stays valid. A road without a row
// would get the fingerprint texts, so a new road needs its own row.
const RoadTexts &textsOf(Road road) {
    for (const RoadTexts &texts : kRoads)
        if (texts.road == road)
            return texts;
    return kRoads[0];
}

const QString kPassSound = QStringLiteral("pass.wav");
const QString kFailSound = QStringLiteral("no1.wav");
const QString kNoNumber = QStringLiteral("XXXX");

OutcomeLine line(const QString &text, bool success) {
    OutcomeLine out;
    out.text = text;
    out.colour = success ? Green : Crimson;
    out.sound = success ? kPassSound : kFailSound;
    return out;
}

// The result is dereferenced unchecked, which relies on sqlValue accepting every text that
// QString::number makes of an int.
QString sqlInt(int value) {
    return *sqlValue(QString::number(value), SqlValueKind::Integer);
}

// A year is stored as a number; anything else still enters only as a quoted literal.
QString sqlYear(const QString &year) {
    return sqlValue(year, SqlValueKind::Integer).value_or(sqlText(year));
}

// Left joins keep a log row whose athlete or staff record is missing. The entry kind still loses
// rows without an athlete, because logConditions compares b.fCSXM.
const QString kLogFrom =
    QStringLiteral(" from tbAthlete_VerifyLog a"
                   " left join tbAthlete_info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid"
                   " left join Info_Staff c on a.OrgID=c.OrgID and a.StaffID=c.StaffID");

// In the stored log 0 means failure and anything else, null included, reads as success. This is
// the reverse of the logResult that LoggedSuccess takes, where 0 is success.
const QString kLogColumns = QStringLiteral(
    "b.fXM,b.fDBDW,b.fCSXM,b.fXB,left(a.VerifyTime,19) as VerifyTime,a.finger,"
    "case when a.Result=0 then '失败' else '成功' end as Result,c.Name as StaffName,a.Remark");

// For the bone-age kind GameID holds the group number: 3 gives "第3组", and 0 or null an empty
// title. The leading comma lets the text follow kLogColumns directly.
const QString kGroupColumns = QStringLiteral(
    ",a.GameID as BoneAgeGroup,"
    "case when a.GameID>0 then '第'+cast(a.GameID as varchar(10))+'组' else '' end as GroupTitle");

// Sorts first by the field that LogSectionField names, so that rows of one section stand together.
// CurDate may appear here only for an empty day, the same case in which VerifyLogSql selects it.
QString logOrder(const LogQuery &q) {
    const bool whole = q.day.isEmpty();
    if (q.verifyKind == BoneAgeKind)
        return whole ? QStringLiteral(" order by CurDate,a.GameID,a.ID desc")
                     : QStringLiteral(" order by a.GameID,a.ID desc");
    return whole ? QStringLiteral(" order by CurDate desc,a.ID desc")
                 : QStringLiteral(" order by a.ID desc");
}

// The organisation condition always comes first, so every later part can begin with " and". GameID
// is matched against the group for bone-age checks and against the game for entry checks.
QString logConditions(const LogQuery &q) {
    QString where = QStringLiteral(" where a.OrgID=") + sqlText(q.orgId);
    if (q.verifyKind == BoneAgeKind) {
        where += QStringLiteral(" and a.VerifyType=") + sqlInt(BoneAgeKind);
        if (q.groupNo > 0)
            where += QStringLiteral(" and a.GameID=") + sqlInt(q.groupNo);
        if (q.day.isEmpty())
            where += QStringLiteral(" and a.EnrollYear=") + sqlYear(q.enrollYear);
    } else {
        where += QStringLiteral(" and a.GameID=") + sqlInt(q.gameId) +
                 QStringLiteral(" and a.VerifyType=") + sqlInt(q.verifyKind) +
                 QStringLiteral(" and b.fCSXM=") + sqlText(q.sport);
    }
    if (!q.day.isEmpty())
        where += QStringLiteral(" and left(a.VerifyTime,10)=") + sqlText(q.day);
    return where;
}

} // namespace

// The order of tests matters: the marks are tried before the length, so "!" followed by 17
// characters is still a name and not an identity number.
std::optional<SearchKey> SearchKeyOf(const QString &typed) {
    const QString text = typed.trimmed();
    if (text.startsWith(u'#'))
        return keyed("enrollid", QString(text).remove(u'#'));
    if (text.startsWith(u'!') || text.startsWith(u'！'))
        return keyed("name", QString(text).remove(u'!').remove(u'！').trimmed());
    // The prefix is part of the number and is sent with it, unlike the "#" and "!" marks. A bare
    // "H-" gives no key.
    for (const char *prefix : {"H-", "M-", "P-"})
        if (text.startsWith(QLatin1StringView(prefix)))
            return text.size() > 2 ? keyed("idcardno", text) : std::nullopt;
    // Only the length is tested here, not whether the characters form a valid number.
    if (text.size() == 18)
        return keyed("idcardno", text);
    return cardNumber(text);
}

Road FingerRoad(const QString &finger) {
    return finger == ManualMark ? Road::Manual : Road::Fingerprint;
}

Road FaceRoad(int referenceKind) {
    return referenceKind == 1 ? Road::FaceIDCard : Road::FaceRegistered;
}

bool IsFaceRoad(Road road) {
    return road == Road::FaceIDCard || road == Road::FaceRegistered;
}

int VerifyMode(Road road) {
    return textsOf(road).mode;
}

QString MethodText(Road road, const QString &finger) {
    const char16_t *method = textsOf(road).method;
    return method ? QString::fromUtf16(method) : finger;
}

bool DrawsBoneAgeNumber(int verifyKind, bool numberingOff) {
    return verifyKind == BoneAgeKind && !numberingOff;
}

// No number is drawn on this path, so the bone-age kind shows "XXXX" whether or not the log was
// accepted. For other kinds the text is set too, but showsNumber keeps it off the page.
OutcomeLine LoggedSuccess(Road road, int verifyKind, int logResult, const QString &error) {
    OutcomeLine out =
        logResult == 0 ? line(QString::fromUtf16(textsOf(road).success), true) : line(error, false);
    out.showsNumber = verifyKind == BoneAgeKind;
    out.boneAgeNo = kNoNumber;
    return out;
}

OutcomeLine DrawnSuccess(Road road, int number, const QString &error) {
    OutcomeLine out;
    if (number >= 1) {
        out = line(QString::fromUtf16(textsOf(road).success), true);
        out.boneAgeNo = BoneAgeNumberText(number);
    } else {
        // The check itself passed but no number came, so the text says both while colour and sound
        // are those of a failure. FaceRegistered with number 0 gives "人脸识别成功，但" followed by the
        // error; the other two roads share a general wording.
        const QString lead = IsFaceRoad(road) ? MethodText(road, {}) + QStringLiteral("成功，但")
                                              : QStringLiteral("身份验证成功，但");
        out = line(lead + error, false);
        out.boneAgeNo = kNoNumber;
    }
    out.showsNumber = true;
    return out;
}

OutcomeLine FailureLine(Road road) {
    OutcomeLine out = line(QString::fromUtf16(textsOf(road).failure), false);
    if (!IsFaceRoad(road))
        out.sound.clear();
    return out;
}

QString BoneAgeNumberText(int number) {
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

// The three strings are parallel lists split by semicolons: a column added to one needs its entry
// at the same place in the other two.
ColumnSet LogColumns(int verifyKind, int userPower) {
    if (verifyKind != BoneAgeKind)
        return {QStringLiteral("StaffName;VerifyTime;fxm;fxb;fDBDW;finger;Result;Remark"),
                QStringLiteral("操作员;时间;运动员;性别;单位;验证类别;结果;备注"),
                QStringLiteral("60KC;120C;80C;30C;80C;120C;30C;240")};
    ColumnSet set{
        QStringLiteral("GroupTitle;StaffName;VerifyTime;fxm;fxb;fDBDW;fCSXM;finger;Result"),
        QStringLiteral("小组;操作员;时间;运动员;性别;单位;项目;验证类别;结果"),
        QStringLiteral("60KC;60C;120C;80C;30C;56C;56C;120C;30C")};
    // Appending works because the remark is the last column in all three lists; kLogColumns
    // selects it for every user, so only the display differs.
    if (userPower >= 9) {
        set.fields += QStringLiteral(";Remark");
        set.captions += QStringLiteral(";备注");
        set.specs += QStringLiteral(";200");
    }
    return set;
}

// An empty day means the whole list, and it has to act in three places at once: the extra CurDate
// column, the conditions and the order.
QString VerifyLogSql(const LogQuery &q) {
    QString columns = kLogColumns;
    if (q.day.isEmpty())
        columns.prepend(QStringLiteral("left(a.VerifyTime,10) as CurDate,"));
    if (q.verifyKind == BoneAgeKind)
        columns += kGroupColumns;
    return QStringLiteral("select ") + columns + kLogFrom + logConditions(q) + logOrder(q);
}

// `wholeList` must match an empty day in the query, since CurDate is not selected otherwise. The
// entry kind's list of one day has no sections and gets an empty name.
QString LogSectionField(int verifyKind, bool wholeList) {
    if (wholeList)
        return QStringLiteral("CurDate");
    return verifyKind == BoneAgeKind ? QStringLiteral("GroupTitle") : QString();
}

QString LogTitle(int verifyKind, const QString &gameName, const QString &sport,
                 const QString &enrollYear, const QString &orgName) {
    if (verifyKind == BoneAgeKind)
        return enrollYear + QStringLiteral("年度") + orgName +
               QStringLiteral("运动员骨龄采集验证记录");
    return gameName + QStringLiteral("运动员参赛资格验证记录【") + sport + u'】';
}

bool BoneAgeOwnNumbersOnly(int userFlag, int userPower) {
    return userFlag == 22 && (userPower == 6 || userPower == 4 || userPower == 3);
}

// Each part begins with " and", so the result can only follow a condition that is already there.
// With no day and ownOnly false, just the status test remains.
QString BoneAgeCondition(const QString &day, bool ownOnly, const QString &userId) {
    QString condition = QStringLiteral(" and a.Status>=0");
    if (!day.isEmpty())
        condition += QStringLiteral(" and left(b.BoneAgeTime,10)=") + sqlText(day);
    if (ownOnly)
        condition += QStringLiteral(" and b.BoneAgeUser=") + sqlText(userId);
    return condition;
}

QString BoneAgeTitle(const QString &enrollYear, const QString &orgName) {
    return enrollYear + QStringLiteral("年度") + orgName +
           QStringLiteral("青少年运动员参赛年龄采集序号对照表");
}

} // namespace results::verify
