/*
 * Assembles report titles, names and column widths from values handed in, reading neither clock
 * nor database.
 */
#include "AthleteReportTexts.h"

#include <algorithm>

namespace athleteform::reporttext {

namespace {
constexpr int kNarrowestColumn = 16; // below this a caption no longer fits a character
}

QString schoolTitle(const QString &schoolName, const QString &words) {
    return schoolName + words;
}

QString yearTitle(const QString &schoolName, const QString &year, const QString &words) {
    return schoolName + year + words;
}

QString reportYear(const QString &serverYearText, int yearsBack) {
    const QString digits = serverYearText.trimmed().left(4);
    bool ok = false;
    const int year = digits.toInt(&ok);
    // The length test rejects short text such as "202", and the lower bound keeps the result at
    // four digits: "2022-05" with one year back gives "2021", "1000" gives empty. The bound also
    // stops "+202", which toInt accepts.
    if (!ok || digits.size() != 4 || year - yearsBack < 1000)
        return QString();
    return QString::number(year - yearsBack);
}

QString datedDocumentName(const QString &title, const QString &serverDate) {
    return title + u'-' + serverDate;
}

QString nameAndSport(const QString &name, const QString &sport) {
    return QStringLiteral("姓名：") + name + QStringLiteral("  项目：") + sport;
}

int sharedColumnWidth(int total, int count) {
    if (count <= 0)
        return total;
    // With the minimum in force the columns may together exceed the total: 500 units over 40
    // columns gives 12, raised to 16, so 640 in all.
    return std::max(kNarrowestColumn, total / count);
}

QString reportList(const QStringList &items) {
    return items.join(u';');
}

} // namespace athleteform::reporttext
