#pragma once
// A PDF's text as pdftotext reads it: the independent check of what the report road wrote.

#include <QProcess>
#include <QString>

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

} // namespace arena::test
