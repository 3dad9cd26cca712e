// The splitting and replace-all rules are the report engine's; the library names them as its
// generators know them.
#include "ReportTextHelpers.h"

#include "ReportSpecs.h"

void SplitTextToList(const QString &text, QChar separator, QStringList &list) {
    list = ReportSpec::SplitTextToList(text, separator);
}

QString ReplaceAllText(const QString &text, const QString &find, const QString &replacement) {
    return ReportText::ReplaceAllText(text, find, replacement);
}
