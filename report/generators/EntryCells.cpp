/*
 * Turns raw values of entry rows, staff rows and head counts into the text of single cells, lines
 * and headings. Nothing here keeps state or writes to paper: callers pass values in and place the
 * returned strings themselves. The marks of both entry lists share the helpers for score and
 * non-local marks but differ in their quota rules. Head counts arrive as one text with pieces
 * separated by "|", and a missing, blank or "0" piece counts as absent.
 */
#include "EntryCells.h"

#include "GeneratorKit.h"
#include "ReportSpecs.h"

#include "Rveframe.h"

#include <QJsonArray>

namespace EntryCells {

namespace {

// The first match wins, so an athlete with score type 2 and an agreement delegation shows "#" and
// not "⊙". The two ids matter just for the score types not named here.
QString scoreMark(const MarkInput &in) {
    if (in.scoreType == 2 || in.scoreType == 6)
        return QStringLiteral("#");
    if (in.scoreType == 7)
        return QStringLiteral("&");
    if (!in.agreementDelegationId.trimmed().isEmpty() || !in.doubleDelegationId.trimmed().isEmpty())
        return QStringLiteral("⊙");
    return {};
}

QString nonLocalMark(const MarkInput &in) {
    return flagSet(in.isNonLocal) ? QStringLiteral("*") : QString();
}

// Accepts the code or the Chinese word. The comparison is exact, so callers trim first.
bool isFemale(const QString &gender) {
    return gender == QStringLiteral("F") || gender == QStringLiteral("女");
}

bool isMale(const QString &gender) {
    return gender == QStringLiteral("M") || gender == QStringLiteral("男");
}

} // namespace

// Just the exact text "0" is excluded after trimming: " 0 " is unset, while "1", "N" and "00" are
// set.
bool flagSet(const QString &value) {
    const QString v = value.trimmed();
    return !v.isEmpty() && v != QStringLiteral("0");
}

QString delegationListMarks(const MarkInput &in, GameReport::Flavour flavour) {
    // The flavours read the flag in opposite ways: one shows the box until a negative limit turns
    // up, the other from then on.
    const bool quotaBox = GameReport::bookletRules(flavour).quotaBoxUntilNegativeLimit
                              ? !in.negativeLimitSeen
                              : in.negativeLimitSeen;
    // After the score and non-local marks the chain below adds one quota mark. First class
    // outranks the entry's quota status: isFirstClass 1 with isNonQuotab "1" gives "★" even when
    // isNonQuota is 4. If nothing matches, a blank is added, which parts the name from what the
    // caller puts behind it.
    QString marks = scoreMark(in) + nonLocalMark(in);
    const bool nonQuotaAthlete = in.isNonQuotab.trimmed() == QStringLiteral("1");
    if (in.isFirstClass == 3)
        marks += nonQuotaAthlete ? QStringLiteral("★") : QStringLiteral("◎");
    else if (in.isFirstClass != 0)
        marks += nonQuotaAthlete ? QStringLiteral("★") : QStringLiteral("☆");
    else if (in.isNonQuota == 2)
        marks += QStringLiteral("※");
    else if (in.isNonQuota == 7 && quotaBox)
        marks += QStringLiteral("□");
    else if (in.isNonQuota == 4)
        marks += QStringLiteral("△");
    else if (in.isNonQuota == 5)
        marks += QStringLiteral("◇");
    else if (in.isNonQuota == 19)
        marks += QStringLiteral("(测)");
    else
        marks += QLatin1Char(' ');
    // Independent of the chain above, so it can follow any of its marks.
    if (in.isFetchin)
        marks += QStringLiteral("Θ");
    return marks;
}

// Builds name, marks, then a bracket with the delegation and entry. Name "AB", short name "北京",
// event type 2, two entries allowed and entry name "1对" give "AB [北京1]".
QString eventListCell(const EventCellInput &in, GameReport::Flavour) {
    QString cell = in.name.trimmed() + scoreMark(in.marks) + nonLocalMark(in.marks);
    switch (in.marks.isNonQuota) {
    case 2:
        cell += QStringLiteral("※");
        break;
    case 4:
        cell += QStringLiteral("△");
        break;
    case 5:
        cell += QStringLiteral("◇");
        break;
    case 19:
        cell += QStringLiteral("(测)");
        break;
    // Here the box depends on the negative limit alone, without regard to the flavour.
    case 7:
        if (!in.marks.negativeLimitSeen)
            cell += QStringLiteral("□");
        break;
    case 6:
        cell += QStringLiteral("▽");
        break;
    case 1:
    case 3:
        cell += QStringLiteral("★");
        break;
    case 10:
        cell += QStringLiteral("Θ");
        break;
    default:
        break;
    }
    // Status 10 has already added "Θ" in the switch. The text form of the status prevents a second
    // one, so callers must fill isNonQuota and isNonQuotaText from the same value.
    if (in.marks.isFetchin && in.marks.isNonQuotaText != QStringLiteral("10"))
        cell += QStringLiteral("Θ");
    // Names of up to two characters get a blank, so their brackets line up better with those of
    // three-character names.
    if (in.name.trimmed().size() <= 2)
        cell += QLatin1Char(' ');
    cell += QLatin1Char('[');
    if (in.crossDelegation) {
        cell += in.entryName.trimmed();
    } else {
        cell += in.shortName.trimmed();
        // The entry name is needed when a delegation may enter several pairs or teams; its unit
        // word is removed, so "2队" leaves "2" after the short name.
        if (in.eventTypeNo >= 2 && in.entriesLimited != 1)
            cell += QString(in.entryName.trimmed())
                        .remove(QStringLiteral("队"))
                        .remove(QStringLiteral("对"));
    }
    if (in.resultsShown && !in.result.trimmed().isEmpty())
        cell += QLatin1Char(' ') + in.result.trimmed();
    cell += QLatin1Char(']');
    if (in.reserve)
        cell += QStringLiteral("(R)");
    if (in.teamMember)
        cell += QStringLiteral("(T)");
    return cell;
}

// Delegation "北京" with one entry allowed gives "北京队"; with two allowed and entry name "2队" it
// gives "北京2队".
QString teamEntryLabel(const QString &delegation, const QString &entryName, bool crossDelegation,
                       int entriesLimited, const QString &result, bool resultsShown) {
    QString label;
    if (crossDelegation)
        label = entryName.trimmed();
    else
        label = delegation + (entriesLimited == 1 ? QStringLiteral("队") : entryName.trimmed());
    if (resultsShown && !result.trimmed().isEmpty())
        label += QLatin1Char('[') + result.trimmed() + QLatin1Char(']');
    return label;
}

// The unit word brings the closing bracket with it. Count "8" gives "(8对)" for type 2, and for a
// boat of type 2 "(8艇)".
QString eventHeading(const QString &eventName, const QString &count, int eventTypeNo, bool boat) {
    QString unit;
    if (boat)
        unit = eventTypeNo >= 4 ? QStringLiteral("队)") : QStringLiteral("艇)");
    else if (eventTypeNo < 2)
        unit = QStringLiteral("人)");
    else if (eventTypeNo == 2)
        unit = QStringLiteral("对)");
    else
        unit = QStringLiteral("队)");
    return eventName + QLatin1Char('(') + count + unit;
}

// A gender that is not recognised leaves the bare group name, as does a mixed group when withMixed
// is false.
QString groupHeading(const QString &groupName, const QString &groupGender, bool withMixed) {
    const QString gender = groupGender.trimmed();
    if (isFemale(gender))
        return groupName.trimmed() + QStringLiteral("女子");
    if (isMale(gender))
        return groupName.trimmed() + QStringLiteral("男子");
    if (withMixed && (gender == QStringLiteral("X") || gender == QStringLiteral("混")))
        return groupName.trimmed() + QStringLiteral("混合");
    return groupName.trimmed();
}

// Accepts null rows and then returns the three fixed labels alone. Within a line the names keep
// the order of the rows.
QStringList staffLines(const QJsonArray *rows, const QString &orgId, bool lenient) {
    // The values index the names array, so its size must match their number.
    enum Line { Leaders, Coaches, Doctors, Others };
    QStringList names[4];
    for (int r = 0; rows && r < rows->size(); ++r) {
        const int type = GameReport::readNumber(
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("StaffType")), lenient);
        QString tag;
        // Types not named in the switch land among the other staff, without a tag.
        Line line = Others;
        switch (type) {
        case 1:
        case 5:
        case 6:
        case 11:
            line = Leaders;
            tag = type == 5    ? QStringLiteral("【男队】")
                  : type == 6  ? QStringLiteral("【女队】")
                  : type == 11 ? QStringLiteral("【兼教练】")
                               : QString();
            break;
        case 2:
        case 7:
        case 8:
        case 10:
            line = Coaches;
            tag = type == 7    ? QStringLiteral("【男队】")
                  : type == 8  ? QStringLiteral("【女队】")
                  : type == 10 ? QStringLiteral("【男女队】")
                               : QString();
            break;
        case 3:
            line = Doctors;
            break;
        default:
            break;
        }
        QString name = TRVE_Frame::GetRowText(rows, r, QStringLiteral("Name")).trimmed() + tag;
        if (isFemale(TRVE_Frame::GetRowText(rows, r, QStringLiteral("Gender")).trimmed()))
            name += QStringLiteral("(女)");
        const QString phone =
            TRVE_Frame::GetRowText(rows, r, QStringLiteral("Telephone")).trimmed();
        // Telephone numbers appear for leaders of organisation 570 and nobody else.
        if (line == Leaders && orgId == QStringLiteral("570") && !phone.isEmpty())
            name += QLatin1Char('[') + phone + QLatin1Char(']');
        names[line] << name;
    }
    QStringList lines{QStringLiteral("领    队：") + names[Leaders].join(QLatin1Char(' ')),
                      QStringLiteral("教    练：") + names[Coaches].join(QLatin1Char(' ')),
                      QStringLiteral("队    医：") + names[Doctors].join(QLatin1Char(' '))};
    if (!names[Others].isEmpty())
        lines << QStringLiteral("工作人员：") + names[Others].join(QLatin1Char(' '));
    return lines;
}

// The lists are searched for sportEnroll as a substring, so it has to be a full sport name. An
// empty text is contained in any string and would end up in class 0, which is why it is handled
// first.
int sportClass(const QString &sportEnroll) {
    if (sportEnroll.isEmpty())
        return 2;
    if (QStringLiteral("篮球,排球,水球,棒球,手球,垒球,曲棍球,体操,射箭,沙滩排球")
            .contains(sportEnroll))
        return 0;
    if (QStringLiteral("田径,游泳").contains(sportEnroll))
        return 1;
    return 2;
}

// The search runs the other way round than in sportClass(): the keyword may be part of a longer
// name, so "激流回旋" matches "激流".
bool boatSport(const QString &sportEnroll) {
    return sportEnroll.contains(QStringLiteral("赛艇")) ||
           sportEnroll.contains(QStringLiteral("皮划艇")) ||
           sportEnroll.contains(QStringLiteral("激流"));
}

namespace {

bool usable(const QStringList &p, int index) {
    if (index >= p.size())
        return false;
    const QString t = p.at(index).trimmed();
    return !t.isEmpty() && t != QStringLiteral("0");
}

bool blank(const QStringList &p) {
    return !usable(p, 0);
}

} // namespace

// Piece 0 is the total and piece 2 the women: "5|3|2" gives "5(2)" and "5|5|0" gives "5". A lone
// "5" gives "5(0)" in a totals row with zeroWomen set.
QString staffCountCell(const QString &value, bool totalsRow, bool zeroWomen) {
    const QStringList p = ReportSpec::SplitTextToList(value, QLatin1Char('|'));
    if (blank(p))
        return QStringLiteral(" ");
    if (p.size() < 3)
        return p.at(0) + ((totalsRow && zeroWomen) ? QStringLiteral("(0)") : QString());
    return p.at(0) + (usable(p, 2) ? QLatin1Char('(') + p.at(2) + QLatin1Char(')') : QString());
}

// Returns three cells in every case, so the columns after them keep their place: "12|12|0" gives
// 12, 12 and a blank.
QStringList athleteCountCells(const QString &value) {
    const QStringList p = ReportSpec::SplitTextToList(value, QLatin1Char('|'));
    const QString none = QStringLiteral(" ");
    if (blank(p))
        return {none, none, none};
    return {p.at(0), usable(p, 1) ? p.at(1) : none, usable(p, 2) ? p.at(2) : none};
}

// With three pieces the total is dropped: "9|4|5" gives "[4](5)" for two groups and the same on
// two lines for three. A value with fewer pieces shows its total.
QString ageGroupCell(const QString &value, int groupCount) {
    const QStringList p = ReportSpec::SplitTextToList(value, QLatin1Char('|'));
    if (blank(p))
        return QStringLiteral(" ");
    if (p.size() < 3)
        return p.at(0).trimmed();
    QString cell;
    if (usable(p, 1))
        cell += QLatin1Char('[') + p.at(1) + QLatin1Char(']');
    if (usable(p, 2)) {
        if (!cell.isEmpty() && groupCount > 2)
            cell += QLatin1Char('\r');
        cell += QLatin1Char('(') + p.at(2) + QLatin1Char(')');
    }
    return cell;
}

// Four groups give 13 and six give 18. A table over several sports stays at 12 whatever the count.
int headcountTextStyle(int groupCount, bool oneSport) {
    if (!oneSport || groupCount <= 3)
        return 12;
    return groupCount <= 5 ? 13 : 18;
}

} // namespace EntryCells
