#include "ResultMarks.h"

#include <QStringList>

namespace resultmarks {

namespace {

// A message box holds this many named cells; the rest are counted.
constexpr int kNamedCells = 10;

bool isFormatted(const QString &text) {
    for (const QChar c : text)
        if (!isMarkCharacter(c))
            return false;
    return true;
}

constexpr const char16_t *kHeightCodes[] = {u"O", u"X", u"-"};
constexpr const char16_t *kDistanceCodes[] = {u"X", u"-"};

bool isOneOf(const QString &text, std::span<const char16_t *const> codes) {
    for (const char16_t *code : codes)
        if (text == QString::fromUtf16(code))
            return true;
    return false;
}

const char16_t *hintOf(MarkKind kind) {
    switch (kind) {
    case MarkKind::Performance:
        return u"成绩只能由数字、“:”和“.”组成，或填写DNF、DNS、DQ、NM";
    case MarkKind::HeightAttempt:
        return u"每次试跳只能填写O（成功）、X（失败）或-（免跳）";
    case MarkKind::DistanceAttempt:
        return u"每轮成绩只能由数字、“:”和“.”组成，或填写X（犯规）、-（免跳）";
    }
    return u"";
}

} // namespace

bool isMarkCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u':' || c == u'.';
}

bool isAcceptedMark(const QString &text, MarkKind kind) {
    if (text.isEmpty())
        return true;
    switch (kind) {
    case MarkKind::Performance:
        return isFormatted(text) || isOneOf(text, kLegendCodes);
    case MarkKind::HeightAttempt:
        return isOneOf(text, kHeightCodes);
    case MarkKind::DistanceAttempt:
        return isFormatted(text) || isOneOf(text, kDistanceCodes);
    }
    return false;
}

QString rowLabel(const QString &number, const QString &athlete) {
    QString label = QStringLiteral("第") + number + QStringLiteral("行");
    if (!athlete.isEmpty())
        label += QStringLiteral("（") + athlete + QStringLiteral("）");
    return label;
}

QString refusedMarks(std::span<const MarkCell> cells) {
    QStringList lines, hints;
    int refused = 0;
    for (const MarkCell &cell : cells) {
        if (isAcceptedMark(cell.value, cell.kind))
            continue;
        if (++refused <= kNamedCells)
            lines << cell.row + QStringLiteral("“") + cell.column + QStringLiteral("”的“") +
                         cell.value + QStringLiteral("”不是有效成绩");
        const QString hint = QString::fromUtf16(hintOf(cell.kind));
        if (!hints.contains(hint))
            hints << hint;
    }
    if (refused == 0)
        return {};
    if (refused > kNamedCells)
        lines << QStringLiteral("……另有%1处").arg(refused - kNamedCells);
    return lines.join(u'\r') + QStringLiteral("\r\r") + hints.join(u'\r');
}

} // namespace resultmarks
