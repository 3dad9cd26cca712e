/*
 * Tests the text of result cells and words the Chinese refusal for those that fail. A cell's text
 * is first brought to its plain form; an empty one passes and the rest is held against the pattern
 * or the code list of its kind. refusedMarks() runs this test over a list of cells and passes the
 * failures, with the rules they broke, to refusalOf(), which limits how many are named. Nothing is
 * kept between calls, so the functions can be called in any order.
 */
#include "ResultMarks.h"

#include "shared/HalfWidthText.h"

#include <QRegularExpression>
#include <QStringList>

namespace resultmarks {

namespace {

// A message box holds this many named cells; the rest are counted.
constexpr int kNamedCells = 10;

// The value of each enumerator is its index in the array of matches(): a shape added or moved here
// needs its expression at the same position there.
enum class Shape { Time, Metres, Reaction, Wind, Place };

// Expects plain text from plainMark(). As a time, "1:58.34" matches and "1:60" does not, while
// "75.30" does: the first part has no upper limit.
bool matches(Shape shape, const QString &plain) {
    // [0-9], not \d: the expressions match Unicode digits of every script for \d.
    static const QRegularExpression shapes[] = {
        // Every part after a ":" is two digits below 60; the decimals close the last part.
        QRegularExpression(QStringLiteral("^[0-9]+(:[0-5][0-9]){0,2}(\\.[0-9]{1,3})?$")),
        QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]{1,2})?$")),
        QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]{1,3})?$")),
        QRegularExpression(QStringLiteral("^[+-]?[0-9]+(\\.[0-9])?$")),
        QRegularExpression(QStringLiteral("^[1-9][0-9]*$")),
    };
    return shapes[int(shape)].match(plain).hasMatch();
}

bool isOneOf(const QString &text, std::span<const char16_t *const> codes) {
    for (const char16_t *code : codes)
        if (text == QString::fromUtf16(code))
            return true;
    return false;
}

// Upper case is enough in these lists, since plainMark() has already turned a typed "x" into "X".
constexpr const char16_t *kHeightCodes[] = {u"O", u"X", u"-"};
constexpr const char16_t *kDistanceCodes[] = {u"X", u"-"};

bool isShaped(const QString &plain, MarkKind kind) {
    switch (kind) {
    case MarkKind::Time:
    case MarkKind::Performance: // a distance has a time's shape too
        return matches(Shape::Time, plain) || isOneOf(plain, kLegendCodes);
    case MarkKind::Distance:
        return matches(Shape::Metres, plain) || isOneOf(plain, kLegendCodes);
    case MarkKind::ReactionTime:
        return matches(Shape::Reaction, plain) && plain.toDouble() < 1.0;
    case MarkKind::Wind:
        return matches(Shape::Wind, plain);
    case MarkKind::Place:
        return matches(Shape::Place, plain);
    case MarkKind::HeightAttempt:
        return isOneOf(plain, kHeightCodes);
    // These kinds stand for a trial that may not take place, so no text fits them: only an empty
    // cell passes, in isAcceptedMark(), and the kind selects the rule that the refusal quotes.
    case MarkKind::HeightAfterClear:
    case MarkKind::HeightAfterPass:
    case MarkKind::HeightAfterOut:
    case MarkKind::HeightNotInJumpOff:
    case MarkKind::HeightJumpOffOnce:
        return false;
    case MarkKind::DistanceAttempt:
        return matches(Shape::Metres, plain) || isOneOf(plain, kDistanceCodes);
    case MarkKind::BarHeight:
        return matches(Shape::Metres, plain);
    }
    return false;
}

// The noun ends the line of a refused cell; the rule is quoted once below all the lines.
struct KindText {
    MarkKind kind;
    const char16_t *noun; // "……不是有效" + noun
    const char16_t *rule;
};

// clang-format off
constexpr KindText kTexts[] = {
    {MarkKind::Time, u"成绩",
     u"时间成绩填写秒、分:秒或时:分:秒，冒号后为小于60的两位数，可有1至3位小数（如10.85、"
     u"1:58.34），或填写DNF、DNS、DQ、NM"},
    {MarkKind::Distance, u"成绩",
     u"远度、高度成绩填写米数，最多两位小数（如6.61、1.85），或填写DNF、DNS、DQ、NM"},
    {MarkKind::Performance, u"成绩",
     u"成绩填写时间（秒、分:秒或时:分:秒，冒号后为小于60的两位数，最多3位小数）或米数（最多"
     u"两位小数），或填写DNF、DNS、DQ、NM"},
    {MarkKind::ReactionTime, u"反应时", u"反应时填写小于1的秒数，最多3位小数（如0.152）"},
    {MarkKind::Wind, u"风速", u"风速填写米/秒数，可带+、-号，最多一位小数（如+1.2、-0.5）"},
    {MarkKind::Place, u"名次", u"名次填写从1起的整数"},
    {MarkKind::HeightAttempt, u"成绩", u"每次试跳只能填写O（成功）、X（失败）或-（免跳）"},
    {MarkKind::HeightAfterClear, u"成绩", u"同一高度试跳成功（O）后不能再有试跳"},
    {MarkKind::HeightAfterPass, u"成绩", u"同一高度免跳（-）后不能再有试跳"},
    {MarkKind::HeightAfterOut, u"成绩", u"连续三次试跳失败（X）即被淘汰，不能再有试跳"},
    {MarkKind::HeightNotInJumpOff, u"成绩", u"决名次赛只有并列第一名的运动员试跳"},
    {MarkKind::HeightJumpOffOnce, u"成绩", u"决名次赛每个高度只试跳一次"},
    {MarkKind::DistanceAttempt, u"成绩",
     u"每轮成绩填写米数，最多两位小数（如6.61），或填写X（犯规）、-（免跳）"},
    {MarkKind::BarHeight, u"高度", u"新高度填写米数，最多两位小数（如1.85）"},
};
// clang-format on

const KindText &textOf(MarkKind kind) {
    // Found by kind and not by position, so the order of kTexts is free, but a new MarkKind needs
    // an entry or it gets the texts of Time.
    for (const KindText &text : kTexts)
        if (text.kind == kind)
            return text;
    return kTexts[0];
}

} // namespace

bool isMarkCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u':' || c == u'.';
}

// Codes are compared exactly, so the trimming and the upper case decide whether they are found: "
// dnf " becomes "DNF".
QString plainMark(const QString &text) {
    return halfWidthText(text).trimmed().toUpper();
}

bool isAcceptedMark(const QString &text, MarkKind kind) {
    const QString plain = plainMark(text);
    return plain.isEmpty() || isShaped(plain, kind);
}

QString shownPlace(const QString &read) {
    // Only the test uses the plain form; any other place, "10" for instance, is returned exactly
    // as read.
    return plainMark(read) == u"0" ? QString() : read;
}

QString ruleOf(MarkKind kind) {
    return QString::fromUtf16(textOf(kind).rule);
}

QString rowLabel(const QString &number, const QString &athlete) {
    QString label = QStringLiteral("第") + number + QStringLiteral("行");
    if (!athlete.isEmpty())
        label += QStringLiteral("（") + athlete + QStringLiteral("）");
    return label;
}

QString refusedMarks(std::span<const MarkCell> cells) {
    QStringList lines, rules;
    for (const MarkCell &cell : cells) {
        if (isAcceptedMark(cell.value, cell.kind))
            continue;
        // Joined with + instead of arg(), so a "%1" typed into a cell stays plain text in the
        // message.
        lines << cell.row + QStringLiteral("“") + cell.column + QStringLiteral("”的“") +
                     cell.value + QStringLiteral("”不是有效") +
                     QString::fromUtf16(textOf(cell.kind).noun);
        // Three refused times give three lines but one rule; rules stand in the order in which
        // they are first broken.
        const QString rule = ruleOf(cell.kind);
        if (!rules.contains(rule))
            rules << rule;
    }
    return refusalOf(lines, rules);
}

QString refusalOf(const QStringList &lines, const QStringList &rules) {
    if (lines.isEmpty())
        return {};
    // With 12 lines, ten are named and the eleventh entry says that 2 more exist; with ten or
    // fewer, all are named and no count is added.
    QStringList named = lines.mid(0, kNamedCells);
    if (lines.size() > kNamedCells)
        named << QStringLiteral("……另有%1处").arg(lines.size() - kNamedCells);
    return named.join(u'\r') + QStringLiteral("\r\r") + rules.join(u'\r');
}

} // namespace resultmarks
