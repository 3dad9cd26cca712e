// Text replacement used by titles, cells and the HTML templates.
#include "ReportSpecs.h"

namespace ReportText {

QString ReplaceText(const QString &text, const QString &oldText, const QString &newText) {
    if (oldText.isEmpty())
        return text;
    QString result = text;
    return result.replace(oldText, newText, Qt::CaseSensitive);
}

QString ReplaceAllText(const QString &text, const QString &find, const QString &replacement) {
    if (find.isEmpty())
        return text;
    // Restarting from the beginning would never end when the replacement brings the text back.
    if (replacement.contains(find))
        return ReplaceText(text, find, replacement);
    // Text before the replaced spot held no match, so the search resumes where a match could
    // first overlap the replacement: the same result as restarting from the beginning.
    // Some pairs rewrite without end ("aab" with "ab" -> "bbaa" grows for ever); past a bound
    // on steps and growth the plain left-to-right replacement answers instead.
    const qsizetype n = text.size() + 1;
    const qsizetype maxLength = 16 * n + 1024;
    const qsizetype maxSteps = n * n + 1024;
    QString s = text;
    qsizetype from = 0;
    qsizetype at;
    for (qsizetype steps = 0; (at = s.indexOf(find, from)) >= 0; ++steps) {
        if (steps >= maxSteps || s.size() > maxLength)
            return ReplaceText(text, find, replacement);
        s.replace(at, find.size(), replacement);
        from = qMax<qsizetype>(0, at - find.size() + 1);
    }
    return s;
}

int FindTextFrom(const QByteArray &text, int start, const QByteArray &pattern) {
    if (pattern.isEmpty())
        return 0;
    const int from = qMax(1, start);
    if (from > text.size())
        return 0;
    const qsizetype at = text.indexOf(pattern, from - 1);
    return at < 0 ? 0 : int(at) + 1;
}

bool ReplacePlaceholder(QByteArray &text, const QByteArray &placeholder, const QByteArray &value) {
    if (placeholder.isEmpty())
        return false;
    constexpr int kMaxReplacements = 21;
    int pos = FindTextFrom(text, 1, placeholder);
    for (int done = 0; pos > 0 && done < kMaxReplacements; ++done) {
        text = text.left(pos - 1) + value + text.mid(pos - 1 + placeholder.size());
        pos = FindTextFrom(text, pos + int(value.size()) - 1, placeholder);
    }
    return true;
}

QString FileSafeTitle(const QString &title) {
    QString s = ReplaceAllText(title, QStringLiteral(":"), QStringLiteral("_"));
    s = ReplaceAllText(s, QStringLiteral(" "), QStringLiteral("_"));
    for (const QString &gone : {QStringLiteral("%"), QStringLiteral("\\"), QStringLiteral("\""),
                                QStringLiteral("'"), QStringLiteral(";"), QStringLiteral(",")})
        s = ReplaceAllText(s, gone, QString());
    // A title names a file in the report folder: it must not leave it or hide itself.
    QString safe;
    safe.reserve(s.size());
    for (QChar ch : s)
        if (ch != QLatin1Char('/') && ch.category() != QChar::Other_Control)
            safe.append(ch);
    qsizetype dots = 0;
    while (dots < safe.size() && safe.at(dots) == QLatin1Char('.'))
        ++dots;
    return safe.mid(dots);
}

} // namespace ReportText
