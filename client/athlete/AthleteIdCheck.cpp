/*
 * Decides what an identity number allows, working on plain values and leaving dialogs and requests
 * to the caller. precheckIdNumber comes first; when it answers Query, the caller sends
 * idStatusParameters and hands the answer to decideIdStatus. That function picks the rules of the
 * school page or the unit page. A default-made IdDecision means the save may be enabled, so every
 * `return {}` here is a permission.
 */
#include "AthleteIdCheck.h"

#include <QStringList>

namespace athleteform {

namespace {

bool numberedPage(int pageAthleteType) {
    return pageAthleteType == 11 || pageAthleteType == 12 || pageAthleteType == 13;
}

const QString kUnsaveable = QStringLiteral("\r\r该运动员资料将无法保存，请修改身份证号！");

struct Lines {
    QString head, unit, sport, school;
};

// Each piece after the head starts with its own "\r", so a caller can drop one, such as the
// school, without leaving an empty line.
Lines linesOf(const IdStatusAnswer &a) {
    return {a.status == 1 ? QStringLiteral("该身份证已经注册登记!")
                          : QStringLiteral("已有运动员资料使用该身份证!"),
            QStringLiteral("\r登记单位：") + a.unit, QStringLiteral("\r登记项目：") + a.sport,
            QStringLiteral("\r登记学校：") + a.schoolName};
}

IdDecision refuse(const QString &message) {
    return {IdDecision::Kind::Refuse, message};
}

IdDecision unitPage(const IdStatusAnswer &a, const IdCheckContext &c) {
    const Lines l = linesOf(a);
    const bool schoolAthlete = a.athleteType == 12 && (a.enrollType == 4 || a.enrollType == 5);
    // This test precedes the general ones because such an athlete, already entered by a school,
    // needs only a confirmation. A type 12 record that fails it passes without a message.
    if (schoolAthlete && (a.unit == c.formUnit || a.unit.contains(QStringLiteral("体育局"))))
        return {IdDecision::Kind::AskThenEnable,
                l.head + l.unit + l.sport + l.school + QStringLiteral("\r\r该运动员可以由：") +
                    a.schoolName + QStringLiteral(" 在系统内直接申报注册。") +
                    QStringLiteral("\r\r要继续录入该运动员资料，请点击【是】。")};
    if (a.athleteType == 11 || a.athleteType == 13)
        return refuse(l.head + l.unit + l.sport + (a.schoolId.isEmpty() ? QString() : l.school) +
                      kUnsaveable);
    return {};
}

IdDecision schoolPage(const IdStatusAnswer &a, const IdCheckContext &c) {
    const Lines l = linesOf(a);
    if (a.athleteType == 12 && a.schoolStatus == 0) {
        const QString text =
            l.head + l.unit + l.sport + (a.schoolId.isEmpty() ? QString() : l.school);
        // Two empty school ids also compare equal and lead to the refusal.
        if (a.schoolId == c.pageSchoolId)
            return refuse(text + kUnsaveable);
        return {IdDecision::Kind::AskThenEnable,
                text +
                    QStringLiteral("\r\r继续使用该身份证可能导致重复登记，是否继续登记该资料？")};
    }
    // A unit's own record does not block the school page when the units agree. Whatever is left is
    // refused, including type 12 with a schoolStatus other than 0.
    if ((a.athleteType == 11 || a.athleteType == 13) && a.unit == c.formUnit)
        return {};
    return refuse(l.head + l.unit + l.sport + kUnsaveable);
}

} // namespace

IdPrecheck precheckIdNumber(const QString &text, int pageAthleteType, bool nameEmpty) {
    const bool savable = !nameEmpty && text.size() > 5;
    if (!numberedPage(pageAthleteType))
        return savable ? IdPrecheck::EnableSave : IdPrecheck::Nothing;
    // Only the length counts, not the characters, and the query goes out even while the name is
    // empty.
    if (text.size() == 18)
        return IdPrecheck::Query;
    const QString prefix = text.left(2).toUpper();
    if (prefix != QLatin1String("H-") && prefix != QLatin1String("M-") &&
        prefix != QLatin1String("P-"))
        return IdPrecheck::Refuse;
    // With a name given, "p-12345" enables the save, but "P-123" has just five characters and
    // changes nothing.
    return savable ? IdPrecheck::EnableSave : IdPrecheck::Nothing;
}

QString idStatusParameters(const QString &idNumber, const IdQueryContext &c) {
    // The server reads the parts by position, so the empty ones must stay to hold their places.
    return QStringList{c.userId + QLatin1Char('|') + c.staffId,
                       c.orgId,
                       idNumber,
                       QString(),
                       QString(),
                       QString(),
                       QStringLiteral("-3"),
                       c.pageAthleteType == 12 ? c.schoolId : QString(),
                       QStringLiteral("0"),
                       QStringLiteral("9")}
        .join(QLatin1Char('/'));
}

IdDecision decideIdStatus(const IdStatusAnswer &a, const IdCheckContext &c) {
    // Statuses 1 and 2 are decided by page; apart from the transfer case of status 5, any other
    // status enables the save.
    if (a.status == 1 || a.status == 2)
        return c.pageAthleteType == 12 ? schoolPage(a, c) : unitPage(a, c);
    const bool schoolUser = c.userFlag == 23 || c.userFlag == 30;
    if (a.status == 5 && c.pageAthleteType == 12 && schoolUser && c.isSchoolCoach &&
        !c.loginSchoolId.isEmpty())
        return {IdDecision::Kind::OfferTransfer,
                QStringLiteral("该身份证已在省局注册！") + linesOf(a).unit + linesOf(a).sport +
                    QStringLiteral(
                        "\r\r点击【是】-直接转入省局注册资料，点击【否】-继续自行录入资料。")};
    return {};
}

} // namespace athleteform
