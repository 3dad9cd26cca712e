#pragma once
// A PDF's text as pdftotext reads it: the independent check of what the report road wrote.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace arena::test {

// With `layout` the lines keep the page's rows, so that cells of one row share a line.
inline QString pdfText(const QString &file, bool layout = false) {
    QProcess pdftotext;
    QStringList arguments{file, QStringLiteral("-")};
    if (layout)
        arguments.prepend(QStringLiteral("-layout"));
    pdftotext.start(QStringLiteral("pdftotext"), arguments);
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The PDF's lines as pdftotext lays them out, blanks between cells squeezed to one, empty lines
// left out: the rows of a table read as "cell cell cell".
inline QStringList pdfLines(const QString &file) {
    QStringList lines;
    for (const QString &line : pdfText(file, true).split(u'\n'))
        if (const QString shown = line.simplified(); !shown.isEmpty())
            lines << shown;
    return lines;
}

struct PdfWord {
    QRectF box; // points, from the page's top left
    QString text;
};

// The words pdftotext finds on each page, with their boxes.
inline QList<QList<PdfWord>> pdfPageWords(const QString &file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<QList<PdfWord>> pages;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).isEmpty()) {
            pages.append(QList<PdfWord>());
            continue;
        }
        if (pages.isEmpty())
            pages.append(QList<PdfWord>());
        pages.last().append(
            PdfWord{QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                    m.captured(5)});
    }
    return pages;
}

} // namespace arena::test
