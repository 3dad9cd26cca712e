#pragma once
// The result certificate as plain values: the results it lists, its fixed texts and its rows.
// The certificate is written line by line through the print library; these are its words.

#include "GameResults.h"

#include <QDate>

namespace athleteform {

struct CertificateQuery {
    bool schoolOnly = false; // the platform's own result table instead of the school database
    QString orgId, schoolId, athleteId, idCardNo;
};

// The columns asked of the query, in the order the row reads them.
QString certificateFields();
// Every result of the athlete once, with the results the same person (by identity number)
// has under another record, newest first.
QString certificateSql(const CertificateQuery &query);

QString certificateCaptions();
QString certificateSpecs();
QString certificateTitle(const QString &athleteName);
QString certificateHeading();
QString certificateSentence(const QString &schoolName, const QString &sport,
                            const QString &athleteName);
QStringList certificateClosingLines();
// "2022年5月3日" and four blanks.
QString certificateDateLine(const QDate &date);
// The nine cells of a result, in caption order: the athlete's name first.
QStringList certificateRow(const QString &athleteName, const RowColumn &column);

} // namespace athleteform
