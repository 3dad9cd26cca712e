/*
 * Replaces character for character, so the length stays: "A/B:C" becomes "A_B_C".
 */
#include "ParaFileNames.h"

QString FileNamePart(const QString &text) {
    static const QString forbidden = QStringLiteral("/\\:<>\"|?*");
    QString part = text;
    for (QChar &c : part)
        if (c.unicode() < 32 || forbidden.contains(c))
            c = u'_';
    return part;
}
