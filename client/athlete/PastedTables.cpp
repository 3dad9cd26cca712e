#include "PastedTables.h"

namespace athleteform {

namespace {

// Each replacement works on the result of the one before, as the tables were always cut.
QString replaceAll(QString text, const QList<QPair<QString, QString>> &steps) {
    for (const auto &[from, to] : steps)
        text.replace(from, to);
    return text;
}

QStringList blankPieces(const QString &text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

bool isBlankOrControl(QChar c) {
    return c.unicode() <= 0x20 || c.unicode() == 0x7F;
}

} // namespace

bool isPastedTitleRow(const QString &line) {
    return line.contains(QStringLiteral("【")) || line.contains(QStringLiteral("姓名"));
}

QStringList pastedTitleColumns(const QString &line, const QList<QPair<QString, QString>> &extra) {
    QString text = replaceAll(line, {{QStringLiteral("【"), {}},
                                     {QStringLiteral("】"), {}},
                                     {QStringLiteral("姓名"), {}},
                                     {QStringLiteral("    "), QStringLiteral(" ")},
                                     {QStringLiteral("   "), QStringLiteral(" ")},
                                     {QStringLiteral("  "), QStringLiteral(" ")},
                                     {QStringLiteral("\t"), QStringLiteral(" ")}});
    return blankPieces(replaceAll(text, extra));
}

bool isBlankPastedLine(const QString &line) {
    for (QChar c : line)
        if (!isBlankOrControl(c))
            return false;
    return true;
}

bool isSkippedPastedLine(const QString &line) {
    return isPastedTitleRow(line) || isBlankPastedLine(line);
}

QStringList pastedLineCells(const QString &line) {
    return blankPieces(replaceAll(line, {{QStringLiteral("\t"), QStringLiteral(" ")},
                                         {QStringLiteral("    "), QStringLiteral(" ")},
                                         {QStringLiteral("   "), QStringLiteral(" ")},
                                         {QStringLiteral("  "), QStringLiteral(" ")}}));
}

QString pastedTitleRow(const QStringList &columns, const QString &closing) {
    QString title = QStringLiteral("【姓名");
    for (const QString &c : columns)
        title += u'\t' + c;
    return title + closing;
}

QStringList withPastedTitle(QStringList lines, const QString &title, bool blankLine) {
    if (lines.isEmpty())
        lines << title;
    else
        lines[0] = title;
    if (blankLine && lines.size() == 1)
        lines << QStringLiteral(" ");
    return lines;
}

} // namespace athleteform
