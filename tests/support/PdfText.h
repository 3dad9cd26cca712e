#pragma once
// A PDF's text as pdftotext reads it: the independent check of what the report road wrote.

#include <QProcess>
#include <QString>

namespace arena::test {

inline QString pdfText(const QString &file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace arena::test
