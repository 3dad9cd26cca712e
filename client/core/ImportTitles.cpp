/*
 * Turns a title pattern into a list of alternatives once, in the constructor, and then tests cells
 * against them in passes(). The alternatives are tried in order and the first that holds decides;
 * a pattern without any never passes.
 */
#include "ImportTitles.h"

#include "TextRules.h"

namespace imports {
namespace {

bool hasLatin(const QString &text) {
    for (const QChar c : text)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            return true;
    return false;
}

bool containsWord(const QString &cell, const QString &upper, const QString &word) {
    return (hasLatin(word) ? upper : cell).contains(word);
}

} // namespace

QString trimCell(const QString &text) {
    return TextRules::trimControls(text);
}

// "出生+日期/年月/年份" becomes two required groups, {出生} and {日期, 年月, 年份}; a cell needs a word from each.
// Words after "!" go into one flat list, and any of them rejects the cell.
TitleTest::TitleTest(const QString &pattern) {
    for (const QString &part : pattern.split(u'|', Qt::SkipEmptyParts)) {
        Alternative alternative;
        if (part.startsWith(u'=')) {
            alternative.exact = part.mid(1);
        } else {
            for (const QString &term : part.split(u'+', Qt::SkipEmptyParts)) {
                if (term.startsWith(u'!'))
                    alternative.excluded << term.mid(1).split(u'/', Qt::SkipEmptyParts);
                else
                    alternative.required << term.split(u'/', Qt::SkipEmptyParts);
            }
        }
        m_alternatives << alternative;
    }
}

bool TitleTest::passes(const QString &cell) const {
    // Only the cell is upper-cased, so Latin letters in a pattern must be written in capitals to
    // match.
    const QString upper = cell.toUpper();
    for (const Alternative &a : m_alternatives) {
        if (!a.exact.isEmpty()) {
            if (trimCell(hasLatin(a.exact) ? upper : cell) == a.exact)
                return true;
            continue;
        }
        // An alternative made only of "!" parts starts out false; otherwise it would accept nearly
        // every cell.
        bool ok = !a.required.isEmpty();
        for (const QStringList &anyOf : a.required) {
            bool found = false;
            for (const QString &word : anyOf)
                found = found || containsWord(cell, upper, word);
            ok = ok && found;
        }
        for (const QString &word : a.excluded)
            ok = ok && !containsWord(cell, upper, word);
        if (ok)
            return true;
    }
    return false;
}

} // namespace imports
