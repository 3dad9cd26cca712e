#pragma once
// A PDF's text as pdftotext reads it: the independent check of what the report road wrote.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace arena::test {

// `layout`: the text kept in its places on the page (pdftotext -layout), so that a table's row
// reads as one line with its cells in their order.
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
