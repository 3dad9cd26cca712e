/*
 * Builds the numbered text and paragraph styles of a report and turns a number into a Qt format.
 * The constructor copies two constant tables into lists, so a style's number is its position
 * there, and later styles are only appended behind them. A conversion copies a style, changes it,
 * and returns the number of a style with the same look or of a new one. The format functions build
 * a format on first request, stamp it with its number and cache it; the static readers get that
 * number back from a document's formats. A document finds its sheet through a pointer kept in a
 * dynamic property.
 */
#include "ReportStyles.h"

#include <QFont>
#include <QTextDocument>
#include <QTextFormat>

namespace {

// Bits, so one table entry can combine several. Link needs no companions: the constructor derives
// underline and navy from it.
enum Feature { Plain = 0, Bold = 1, Underline = 2, Strike = 4, Red = 8, Navy = 16, Link = 32 };

struct StandardTextStyle {
    const char *name;
    const char *font;
    int size;
    int features;
};

// The numbers are the interface: generators, exports and stored documents name styles by them.
const StandardTextStyle kTextStyles[] = {
    {"Normal text", "宋体", 11, Plain},
    {"TableTitleStyle", "宋体", 12, Plain},
    {"TitleFont Style", "黑体", 16, Plain},
    {"TableTextStyle10", "宋体", 10, Plain},
    {"TableTextStyleSmall9", "宋体", 9, Plain},
    {"FontHei24", "黑体", 24, Plain},
    {"Font Hei14", "黑体", 14, Plain},
    {"Font Hei14U", "黑体", 14, Underline},
    {"Font Hei12", "黑体", 12, Plain},
    {"Font Hei12U", "黑体", 12, Underline},
    {"Font Hei26", "黑体", 26, Plain},
    {"Font SongN11", "新宋体", 11, Plain},
    {"Font SongN10", "新宋体", 10, Plain},
    {"Font SongN9", "新宋体", 9, Plain},
    {"Font Song11B", "新宋体", 11, Bold},
    {"Font SongN11Red", "新宋体", 11, Red},
    {"Font SongN11Navy", "新宋体", 11, Navy},
    {"Font SongN10R", "新宋体", 10, Red},
    {"Font SongN8", "宋体", 8, Plain},
    {"Arial_10", "Arial", 10, Plain},
    {"Arial_11", "Arial", 11, Plain},
    {"Arial_12", "Arial", 12, Plain},
    {"ArialBlack_12", "Arial Black", 12, Plain},
    {"ArialBlack_14", "Arial Black", 14, Plain},
    {"Arial_11B", "Arial", 11, Bold},
    {"Arial_12B", "Arial", 12, Bold},
    {"Arial_10_S", "Arial", 10, Strike},
    {"Arial_11_S", "Arial", 11, Strike},
    {"Arial_12_S", "Arial", 12, Strike},
    {"Font SongN10B", "新宋体", 10, Bold},
    {"Font Song10B", "宋体", 10, Bold},
    {"Font Song09B", "宋体", 9, Bold},
    {"Font Song10H", "宋体", 10, Link},
    {"Font Song09H", "宋体", 9, Link},
    {"Font Song08H", "宋体", 8, Link},
    {"Arial_09", "Arial", 9, Plain},
    {"Arial_08", "Arial", 8, Plain},
};
// Catches an entry added or removed without the constant, but not a reordering, which would
// silently renumber the styles.
static_assert(std::size(kTextStyles) == ReportStyleSheet::StandardTextStyles);

// `spacing` is the line height in percent; the left indent is 0 for all standard styles.
struct StandardParaStyle {
    const char *name;
    Qt::Alignment alignment;
    int spacing;
};

// alignParagraph() relies on this order: it answers 0, 1 and 2 for left, centre and right. The
// same alignments at 100 percent follow three places later.
const StandardParaStyle kParaStyles[] = {
    {"Left", Qt::AlignLeft, 150},          {"CenterStyle", Qt::AlignHCenter, 150},
    {"RightStyle", Qt::AlignRight, 150},   {"Left_100", Qt::AlignLeft, 100},
    {"Center_100", Qt::AlignHCenter, 100}, {"Right_100", Qt::AlignRight, 100},
};
static_assert(std::size(kParaStyles) == ReportStyleSheet::StandardParaStyles);

// The report's families are Windows fonts; on Linux fontconfig falls back along this list.
QStringList familiesFor(const QString &name) {
    // The two Song names must match exactly, while the Arial test below takes a prefix so that
    // "Arial Black" gets the same fallbacks.
    if (name == QStringLiteral("宋体") || name == QStringLiteral("新宋体"))
        return {name, QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                QStringLiteral("Noto Sans CJK SC")};
    if (name == QStringLiteral("黑体"))
        return {name, QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")};
    if (name.startsWith(QStringLiteral("Arial")))
        return {name, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("Noto Sans CJK SC")};
    return {name, QStringLiteral("Noto Sans CJK SC")};
}

const char *kSheetProperty = "reportStyleSheet";

} // namespace

// isLink counts too: a link style and ordinary underlined navy text look alike on the page but
// keep separate numbers.
bool ReportTextStyle::sameLook(const ReportTextStyle &o) const {
    return fontName == o.fontName && size == o.size && bold == o.bold && italic == o.italic &&
           underline == o.underline && strikeOut == o.strikeOut && color == o.color &&
           backColor == o.backColor && isLink == o.isLink;
}

QFont ReportTextStyle::font() const {
    QFont f;
    f.setFamilies(familiesFor(fontName));
    f.setPointSize(size);
    // Arial Black is requested as bold although its style has `bold` false, so a fallback such as
    // Liberation Sans still comes out heavy.
    f.setBold(bold || fontName == QStringLiteral("Arial Black"));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

bool ReportParaStyle::sameLook(const ReportParaStyle &o) const {
    return alignment == o.alignment && lineSpacingPercent == o.lineSpacingPercent &&
           leftIndent == o.leftIndent;
}

// Appending in table order is what gives each style its number. Entry 32, "Font Song10H", has only
// the Link bit and becomes underlined, navy and marked as a link.
ReportStyleSheet::ReportStyleSheet() {
    for (const StandardTextStyle &s : kTextStyles) {
        ReportTextStyle t;
        t.name = QString::fromUtf8(s.name);
        t.fontName = QString::fromUtf8(s.font);
        t.size = s.size;
        t.bold = s.features & Bold;
        t.underline = s.features & (Underline | Link);
        t.strikeOut = s.features & Strike;
        t.isLink = s.features & Link;
        if (s.features & Red)
            t.color = QColor(0xff, 0, 0);
        // Tested after Red, so navy would win if an entry carried both bits.
        if (s.features & (Navy | Link))
            t.color = QColor(0, 0, 0x80);
        m_text.append(t);
    }
    for (const StandardParaStyle &s : kParaStyles)
        m_para.append({QString::fromUtf8(s.name), s.alignment, s.spacing, 0, true});
}

// The reference points into the list, and appending a style can move the list's storage. Copy the
// style before calling anything that may append, as the conversions do.
const ReportTextStyle &ReportStyleSheet::textStyle(int n) const {
    return m_text.at(n >= 0 && n < m_text.size() ? n : 0);
}

const ReportParaStyle &ReportStyleSheet::paraStyle(int n) const {
    return m_para.at(n >= 0 && n < m_para.size() ? n : 0);
}

// A linear search in which the lowest matching number wins, even when a stored sheet brought in
// equal styles through appendTextStyle().
int ReportStyleSheet::findOrAddTextStyle(const ReportTextStyle &style) {
    for (int i = 0; i < m_text.size(); ++i)
        if (m_text.at(i).sameLook(style))
            return i;
    return appendTextStyle(style);
}

int ReportStyleSheet::findOrAddParaStyle(const ReportParaStyle &style, int searchFrom) {
    // A negative start searches the whole list; a start past the end finds nothing and appends at
    // once.
    for (int i = qMax(0, searchFrom); i < m_para.size(); ++i)
        if (m_para.at(i).sameLook(style))
            return i;
    return appendParaStyle(style);
}

// The new number is the old count: 37 for the first style appended to a fresh sheet. Existing
// numbers and their cached formats stay valid.
int ReportStyleSheet::appendTextStyle(const ReportTextStyle &style) {
    ReportTextStyle added = style;
    added.standard = false;
    m_text.append(added);
    return int(m_text.size()) - 1;
}

int ReportStyleSheet::appendParaStyle(const ReportParaStyle &style) {
    ReportParaStyle added = style;
    added.standard = false;
    m_para.append(added);
    return int(m_para.size()) - 1;
}

// Works on a copy, so text already using `current` keeps its look. On a fresh sheet, code 1 with
// boldDown turns style 12 ("Font SongN10") into the existing 29 ("Font SongN10B"). An appended
// style keeps the name of the one it came from. An unknown code changes nothing.
int ReportStyleSheet::convertTextStyle(int current, int code, const TextConversionInput &in) {
    ReportTextStyle s = textStyle(current);
    switch (code) {
    case 1:
        s.bold = in.boldDown;
        break;
    case 2:
        s.italic = in.italicDown;
        break;
    case 3:
        s.underline = in.underlineDown;
        break;
    case 4:
        s.fontName = in.chosenFontName;
        break;
    // Copied field by field: the background colour, link mark and name stay those of the current
    // style.
    case 5: {
        const ReportTextStyle &d = in.dialogFont;
        s.fontName = d.fontName;
        s.size = d.size;
        s.bold = d.bold;
        s.italic = d.italic;
        s.underline = d.underline;
        s.strikeOut = d.strikeOut;
        s.color = d.color;
        break;
    }
    case 6:
        s.size = in.chosenFontSize;
        break;
    case 7:
        s.color = in.dialogColor;
        break;
    case 8:
        s.backColor = in.dialogColor;
        break;
    default:
        break;
    }
    return findOrAddTextStyle(s);
}

int ReportStyleSheet::convertParaStyle(int current, int code, const ParaConversionInput &in) {
    // Normalised here because the number is also the start of the search below.
    const int n = current >= 0 && current < m_para.size() ? current : 0;
    ReportParaStyle s = m_para.at(n);
    switch (code) {
    case 1:
        s.alignment = in.alignment;
        break;
    case 2:
        // Indents move in steps of 20 between 0 and 200; 190 becomes 200, not 210. At a limit the
        // style is unchanged and the search returns `n` itself.
        s.leftIndent = qMin(s.leftIndent + 20, 200);
        break;
    case 3:
        s.leftIndent = qMax(s.leftIndent - 20, 0);
        break;
    default:
        break;
    }
    // The search starts at the current style, so lower numbers are passed over. On a fresh sheet,
    // centring 3 gives 4, but aligning 5 to the left skips 3 and appends 6.
    return findOrAddParaStyle(s, n);
}

namespace {

// Styles never change once made, so each number's format is built once; `property` marks the
// built entries.
template <typename Format, typename Build>
Format cachedFormat(QList<Format> &cache, int number, int property, Build build) {
    // The size test alone is not enough: asking for number 5 first makes six entries, of which 0
    // to 4 are still empty and lack the mark.
    if (number < cache.size() && cache.at(number).hasProperty(property))
        return cache.at(number);
    Format f = build();
    f.setProperty(property, number);
    if (cache.size() <= number)
        cache.resize(number + 1);
    cache[number] = f;
    return f;
}

} // namespace

QTextCharFormat ReportStyleSheet::charFormat(int n) const {
    // Replaced before the cache is used, so a stray number gets the format of style 0, stamped 0.
    const int number = n >= 0 && n < m_text.size() ? n : 0;
    return cachedFormat(m_charFormats, number, ReportFormat::TextStyleNo, [&] {
        const ReportTextStyle &s = m_text.at(number);
        QTextCharFormat f;
        f.setFont(s.font(), QTextCharFormat::FontPropertiesAll);
        f.setForeground(s.color);
        // An invalid colour sets no background at all, which leaves the text transparent.
        if (s.backColor.isValid())
            f.setBackground(s.backColor);
        return f;
    });
}

QTextBlockFormat ReportStyleSheet::blockFormat(int n) const {
    const int number = n >= 0 && n < m_para.size() ? n : 0;
    return cachedFormat(m_blockFormats, number, ReportFormat::ParaStyleNo, [&] {
        const ReportParaStyle &s = m_para.at(number);
        QTextBlockFormat f;
        f.setAlignment(s.alignment);
        f.setLineHeight(s.lineSpacingPercent, QTextBlockFormat::ProportionalHeight);
        f.setLeftMargin(s.leftIndent);
        return f;
    });
}

int ReportStyleSheet::textStyleNumber(const QTextFormat &format) {
    // The test is needed because intProperty() returns 0 for a missing property, and 0 is a valid
    // style number.
    return format.hasProperty(ReportFormat::TextStyleNo)
               ? format.intProperty(ReportFormat::TextStyleNo)
               : -1;
}

int ReportStyleSheet::paraStyleNumber(const QTextFormat &format) {
    return format.hasProperty(ReportFormat::ParaStyleNo)
               ? format.intProperty(ReportFormat::ParaStyleNo)
               : -1;
}

void ReportStyleSheet::attachTo(QTextDocument *document) const {
    // Only the address is stored: the document neither owns nor copies the sheet, and a sheet that
    // is copied or moved elsewhere is not followed. Attaching another sheet replaces this one.
    document->setProperty(kSheetProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

const ReportStyleSheet *ReportStyleSheet::of(const QTextDocument *document) {
    const QVariant v = document ? document->property(kSheetProperty) : QVariant();
    // Must read the same integer type that attachTo() stored. A null document or one without a
    // sheet gives null.
    return v.isValid() ? reinterpret_cast<const ReportStyleSheet *>(v.value<quintptr>()) : nullptr;
}
