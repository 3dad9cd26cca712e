/*
 * Swaps radicals for ideographs in the destination codes of the text maps inside a finished PDF.
 * repairPdfTextMaps finds the map sections, repairSection picks the destinations on each line, and
 * repairToken exchanges four hex digits for four others looked up in radicalMap. Since no length
 * changes, the offsets and stream lengths in the PDF stay right, and a position taken before a
 * swap is still good after it. The search reads plain bytes, so a map held in a compressed stream
 * passes through as it is.
 */
#include "PdfTextMap.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace report::output {

namespace {

// Both ends belong to the range: the radicals supplement starts at U+2E80, the Kangxi radicals at
// U+2F00.
constexpr char32_t kRadicalsFirst = 0x2E80;
constexpr char32_t kRadicalsLast = 0x2FDF;

// Radical -> ideograph: the ideograph that the report fonts draw with the same glyph, which is
// what the page shows (the door radical's glyph is 户, though it decomposes to 戶); otherwise the
// compatibility decomposition where Unicode gives one.
const QHash<char32_t, char32_t> &radicalMap() {
    // Built once, when repairToken meets its first radical, so a PDF without radicals never costs
    // the font lookups.
    static const QHash<char32_t, char32_t> map = [] {
        QHash<char32_t, char32_t> result;
        QString ideographs;
        for (char32_t cp = 0x4E00; cp <= 0x9FFF; ++cp)
            ideographs.append(QChar(char16_t(cp)));
        QString radicals;
        for (char32_t cp = kRadicalsFirst; cp <= kRadicalsLast; ++cp)
            radicals.append(QChar(char16_t(cp)));
        for (const QString &family :
             {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")}) {
            const QRawFont font = QRawFont::fromFont(QFont(family));
            if (!font.isValid())
                continue;
            // Each code point here is one UTF-16 unit, so the glyph at index i belongs to 0x4E00 +
            // i.
            const QList<quint32> ideographGlyphs = font.glyphIndexesForString(ideographs);
            QHash<quint32, char32_t> byGlyph;
            // Runs backwards so that, where ideographs share a glyph, the lowest code point is
            // inserted last and wins. Glyph 0 means the font lacks the character; if kept, it
            // would pair each missing radical with an unrelated ideograph.
            for (int i = int(ideographGlyphs.size()) - 1; i >= 0; --i)
                if (ideographGlyphs.at(i) != 0)
                    byGlyph.insert(ideographGlyphs.at(i), char32_t(0x4E00 + i));
            const QList<quint32> radicalGlyphs = font.glyphIndexesForString(radicals);
            for (int i = 0; i < radicalGlyphs.size(); ++i) {
                const char32_t radical = kRadicalsFirst + char32_t(i);
                const auto hit = byGlyph.constFind(radicalGlyphs.at(i));
                if (hit != byGlyph.constEnd() && !result.contains(radical))
                    result.insert(radical, hit.value());
            }
        }
        for (char32_t cp = kRadicalsFirst; cp <= kRadicalsLast; ++cp) {
            const QString decomposed = QChar::decomposition(cp);
            // A single UTF-16 unit is required because the result must fit the four digits of a
            // token.
            if (decomposed.size() == 1 && !result.contains(cp))
                result.insert(cp, decomposed.at(0).unicode());
        }
        return result;
    }();
    return map;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Rewrites a "<XXXX>" destination token at `at` when it names a radical.
void repairToken(QByteArray &pdf, qsizetype at) {
    // A token of another length, such as the eight digits of a surrogate pair, has no '>' at this
    // place and is left alone.
    if (at + 5 >= pdf.size() || pdf.at(at) != '<' || pdf.at(at + 5) != '>')
        return;
    char32_t cp = 0;
    for (int i = 1; i <= 4; ++i) {
        const int v = hexValue(pdf.at(at + i));
        if (v < 0)
            return;
        cp = cp * 16 + char32_t(v);
    }
    if (cp < kRadicalsFirst || cp > kRadicalsLast)
        return;
    const auto hit = radicalMap().constFind(cp);
    if (hit == radicalMap().constEnd())
        return;
    // Padded to four digits to keep the length: <2F00> is looked up as 0x2F00, gives 0x4E00 and
    // becomes <4E00>.
    const QByteArray replacement =
        QByteArray::number(uint(hit.value()), 16).toUpper().rightJustified(4, '0');
    pdf.replace(at + 1, 4, replacement);
}

// Walks one text-map section: destinations are every token inside "[ ]" and the last token of
// each line outside them (ranges "<a> <b> <dst>", single maps "<src> <dst>").
void repairSection(QByteArray &pdf, qsizetype from, qsizetype to) {
    qsizetype lineStart = from;
    while (lineStart < to) {
        qsizetype lineEnd = pdf.indexOf('\n', lineStart);
        if (lineEnd < 0 || lineEnd > to)
            lineEnd = to;
        const qsizetype open = pdf.indexOf('[', lineStart);
        if (open >= 0 && open < lineEnd) {
            for (qsizetype p = pdf.indexOf('<', open); p >= 0 && p < lineEnd;
                 p = pdf.indexOf('<', p + 1))
                repairToken(pdf, p);
        } else {
            // In "<0003> <2F00>" only the last token is a destination. The sources must stay,
            // since a glyph number can itself fall in the radical range; a line with a single
            // token has no destination.
            const qsizetype last = pdf.lastIndexOf('<', lineEnd - 1);
            if (last >= lineStart && pdf.indexOf('<', lineStart) != last)
                repairToken(pdf, last);
        }
        lineStart = lineEnd + 1;
    }
}

} // namespace

QByteArray repairPdfTextMaps(QByteArray pdf) {
    for (const char *kind : {"bfrange", "bfchar"}) {
        const QByteArray begin = QByteArray("begin") + kind;
        const QByteArray end = QByteArray("end") + kind;
        for (qsizetype at = pdf.indexOf(begin); at >= 0; at = pdf.indexOf(begin, at + 1)) {
            const qsizetype stop = pdf.indexOf(end, at);
            if (stop < 0)
                break;
            repairSection(pdf, at + begin.size(), stop);
        }
    }
    return pdf;
}

bool repairPdfFileTextMaps(const QString &fileName) {
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = in.readAll();
    in.close();
    const QByteArray repaired = repairPdfTextMaps(pdf);
    // Nothing to repair counts as success, and the file is not written again.
    if (repaired == pdf)
        return true;
    // The old PDF is replaced only by commit(), so a failed or short write leaves it as it was.
    QSaveFile out(fileName);
    return out.open(QIODevice::WriteOnly) && out.write(repaired) == repaired.size() && out.commit();
}

} // namespace report::output
