/*
 * Splits a text into pieces by position and supplies two name tables indexed by code or column,
 * each built on first use and shared by every later caller.
 */
#include "ReportTextHelpers.h"

QString GetDelimitedItem(const QString &text, const QString &separator, int index) {
    // An empty separator cannot split, so the whole text counts as piece 0 and any other index
    // reads "".
    if (index < 0 || separator.isEmpty())
        return index == 0 && separator.isEmpty() ? text : QString();
    // Empty pieces are dropped before counting: with ";" the text "a;;b" gives "b" for index 1.
    const QStringList pieces = text.split(separator, Qt::SkipEmptyParts);
    return index < pieces.size() ? pieces.at(index) : QString();
}

const QStringList &CoachCategoryNames() {
    static const QStringList names = [] {
        // Codes without a name, 10 to 18, 20 and 21, keep an empty string.
        QStringList list(22);
        const char *const known[] = {"",
                                     "省级运动队教练",
                                     "市级运动队教练",
                                     "县区级运动队教练",
                                     "行业体育协会教练",
                                     "体育俱乐部教练",
                                     "职业联赛俱乐部教练",
                                     "体育运动学校教练",
                                     "高等院校教练",
                                     "传统校教练"};
        for (int code = 0; code < 10; ++code)
            list[code] = QString::fromUtf8(known[code]);
        list[19] = QStringLiteral("其他教练");
        return list;
    }();
    return names;
}

const QStringList &SumFieldNames() {
    static const QStringList names = [] {
        QStringList list(37);
        for (int i = 0; i < 30; ++i)
            list[i] = QStringLiteral("SumField%1").arg(i + 1);
        return list;
    }();
    return names;
}
