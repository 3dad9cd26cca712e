/*
 * Composes readable memo lines from group and event rows, picks the memo lines worth importing,
 * and words the delegation list's entries. Rows are read by field name, and optional parts such as
 * limits drop out when their number is not above 0. The memo path runs the other way: the text is
 * split into lines first, then filtered for groups or for events, with different header marks for
 * each.
 */
#include "RuleItemTexts.h"

#include "FieldBinding.h"
#include "RuleTree.h"

namespace RuleItemTexts {
namespace {

using RuleTree::FieldText;

int integerOf(const JsonValue &row, const char *field) {
    return FieldFill::integer(FieldText(row, field));
}

// ",限报3人": the part when the row's number is above 0.
QString limitPart(const JsonValue &row, const char *field, const char *before,
                  const QString &unit) {
    // The number decides whether the part appears, but the field's own text is what gets written.
    return integerOf(row, field) > 0 ? QString::fromUtf8(before) + FieldText(row, field) + unit
                                     : QString();
}

// The unit of an event's limit per unit; "" where the limit is not written.
QString limitUnit(int eventType, bool boats) {
    // For boats, types 0 to 4 count in 艇 and 5 in 队; a negative type has no unit here, while the
    // branch below gives it 人.
    if (boats)
        return eventType >= 0 && eventType <= 4 ? QStringLiteral("艇")
               : eventType == 5                 ? QStringLiteral("队")
                                                : QString();
    if (eventType <= 1)
        return QStringLiteral("人");
    if (eventType == 2)
        return QStringLiteral("对");
    // Types 3 to 5 arrive here as teams. From 6 up there is no unit, so EventLines leaves the
    // entry limit out.
    return eventType <= 5 ? QStringLiteral("队") : QString();
}

QList<const JsonValue *> rowsOf(const JsonValue &rows) {
    QList<const JsonValue *> out;
    // An answer that is not an array yields no rows, hence no lines. The pointers lead into rows,
    // which must outlive the list.
    for (int i = 0; rows.isArray() && i < rows.size(); ++i)
        out << &rows.at(i);
    return out;
}

} // namespace

QString GroupGenderWord(const QString &code) {
    const QString upper = code.trimmed().toUpper();
    if (upper == u"M")
        return QStringLiteral("男子");
    if (upper == u"F")
        return QStringLiteral("女子");
    return QStringLiteral("混合");
}

QStringList GroupLines(const JsonValue &rows) {
    QStringList lines;
    for (const JsonValue *row : rowsOf(rows))
        lines << GroupGenderWord(FieldText(*row, "Gender")) + FieldText(*row, "GroupName") +
                     QStringLiteral("，") + FieldText(*row, "StartDate") + QStringLiteral("至") +
                     FieldText(*row, "EndDate") +
                     limitPart(*row, "AthletesLimited", "，限报", QStringLiteral("人")) +
                     limitPart(*row, "EventsLimited", "，每人限报", QStringLiteral("项")) +
                     limitPart(*row, "AthletesPerEvent", "，每项限报", QStringLiteral("人"));
    return lines;
}

QStringList EventLines(const JsonValue &rows) {
    QStringList lines;
    bool boats = false;
    for (const JsonValue *row : rowsOf(rows)) {
        const QString enroll = FieldText(*row, "SportEnroll");
        // Updated before the unit is chosen, so the row that first names a boat sport already
        // counts in boats.
        boats = boats || enroll.contains(QStringLiteral("艇")) ||
                enroll.contains(QStringLiteral("激流"));
        const int type = integerOf(*row, "EventTypeNo");
        // Type 8 is a team without a unit: its line skips 限报 but can still show 最多 and 最少.
        const bool team = type == 5 || type == 8;
        const QString unit = limitUnit(type, boats);
        QString line = FieldText(*row, "EventName");
        if (!unit.isEmpty())
            line += limitPart(*row, "EntriesLimited", "，限报", unit);
        if (team) {
            line += limitPart(*row, "EntryAthletesLimited", "，最多", QStringLiteral("人"));
            line += limitPart(*row, "EntryAthletesNoLess", "，最少", QStringLiteral("人"));
        }
        lines << line + limitPart(*row, "EntryReservesLimited", "，替补", QStringLiteral("人"));
    }
    return lines;
}

QStringList MemoLines(const QString &text) {
    // Splitting an empty text would give one empty line, not none. Blank lines within a memo are
    // kept here and dropped by the import filters.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QStringList GroupImportLines(const QStringList &memo) {
    QStringList out;
    for (const QString &line : memo)
        if (!line.contains(QStringLiteral("【")) && !line.contains(QStringLiteral("例如")) &&
            !line.trimmed().isEmpty())
            out << line;
    return out;
}

std::optional<QStringList> EventImportLines(const QStringList &memo) {
    const auto header = [](const QString &line) {
        return line.contains(QStringLiteral("【")) || line.contains(QStringLiteral("单项"));
    };
    // Skips just the unbroken run of header lines at the top. A blank line is not a header and
    // ends the run.
    qsizetype first = 0;
    while (first < memo.size() && header(memo[first]))
        ++first;
    // An empty memo ends here as well. A header followed by nothing but a blank line does not: it
    // passes and returns an empty list, so callers must handle that apart from nullopt.
    if (first == memo.size())
        return std::nullopt;
    QStringList out;
    // An event line that contains 单项 itself counts as a header and is left out.
    for (qsizetype i = first; i < memo.size(); ++i)
        if (!header(memo[i]) && !memo[i].trimmed().isEmpty())
            out << memo[i];
    return out;
}

// The order number, the bracketed short name and the ※ mark are independent: with ShowOrder 0, no
// short name and Status 0, the bare delegation name remains.
QString DelegationText(const JsonValue &row) {
    const QString shortName = FieldText(row, "ShortName");
    return (integerOf(row, "ShowOrder") > 0 ? FieldText(row, "ShowOrder") + u'-' : QString()) +
           FieldText(row, "DelegationName") +
           (shortName.isEmpty() ? QString()
                                : QStringLiteral("【") + shortName + QStringLiteral("】")) +
           (integerOf(row, "Status") > 0 ? QStringLiteral("※") : QString());
}

QString DelegationDetail(const JsonValue &row) {
    QString detail = FieldText(row, "DelegationEnroll");
    // Flags count when they are not 0, so a negative value counts too, unlike the tests above 0 in
    // DelegationText. A tab precedes each phrase, so an empty DelegationEnroll leaves the text
    // starting with a tab.
    for (auto [field, words] : {std::pair{"NoScorePlace", "不参与总分排名"},
                                {"AutoDoubleScore", "自动双计分"},
                                {"AutoDoubleMedal", "自动双计牌"}})
        if (integerOf(row, field) != 0)
            detail += u'\t' + QString::fromUtf8(words);
    return detail;
}

} // namespace RuleItemTexts
