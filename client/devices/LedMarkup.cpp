#include "LedMarkup.h"

#include "platform/TextEncoding.h"
#include "shared/GbkCodec.h"

#include <algorithm>

namespace {

// The display program reads with a 200-byte buffer.
constexpr qsizetype kReadBytes = 199;
// After a cutting tag only this many bytes of the line remain, as in the display program.
constexpr qsizetype kKeptBytes = 120;

bool isBlankText(const QByteArray &text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) <= ' '; });
}

void feedTitle(LedTitleBlock &block, const QByteArray &text) {
    if (!isBlankText(text))
        block.Indent = CountLeadingBlanks(text);
    else if (block.Indent == 0)
        ++block.BlankBefore;
    else
        ++block.BlankAfter;
}

void feedColumnTitle(ColTitleInfo &title, QByteArray text) {
    if (isBlankText(text)) {
        ++(title.Text.isEmpty() ? title.BlankBefore : title.BlankAfter);
        return;
    }
    if (text.endsWith('\n'))
        text.chop(1);
    title.Text = fromGbk(text);
}

void feedContent(LedColumnLayout &layout, QByteArray text) {
    qsizetype at = text.indexOf("<L>");
    if (at >= 0) {
        layout.Alignment = LedLeft;
    } else if ((at = text.indexOf("<R>")) >= 0) {
        layout.Alignment = LedRight;
    } else {
        layout.Alignment = LedCentred;
    }
    if (at >= 0)
        text.remove(at, 3);
    if (!isBlankText(text))
        ParseColumns(text, layout);
}

// Digits right after `key` inside `tag`; -1 when there are none.
int numberAfter(const QByteArray &tag, const char *key) {
    const qsizetype at = tag.indexOf(key);
    if (at < 0)
        return -1;
    qsizetype end = at + qsizetype(qstrlen(key));
    const qsizetype start = end;
    while (end < tag.size() && tag[end] >= '0' && tag[end] <= '9')
        ++end;
    bool ok = false;
    const int value = tag.mid(start, end - start).toInt(&ok);
    return ok ? value : -1;
}

void readFontTag(const QByteArray &line, LedPageLine &out) {
    const qsizetype at = line.indexOf("<font");
    if (at < 0)
        return;
    out.HasFont = true;
    const qsizetype close = line.indexOf('>', at);
    const QByteArray tag = line.mid(at, close < 0 ? -1 : close - at);
    out.Colour = numberAfter(tag, "color=");
    out.Size = numberAfter(tag, "size=");
    const qsizetype name = tag.indexOf("name=");
    if (name >= 0) {
        QByteArray value = tag.mid(name + 5);
        const qsizetype blank = value.indexOf(' ');
        if (blank >= 0)
            value.truncate(blank);
        value.replace('\n', QByteArray());
        out.FontName = fromGbk(value.trimmed());
    }
}

// Looks for `tag`; when found, either cuts the line to what follows it or just removes it.
bool takeTag(QByteArray &text, const char *tag, bool cut) {
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return false;
    const qsizetype length = qstrlen(tag);
    if (cut)
        text = text.mid(at + length, kKeptBytes);
    else
        text.remove(at, length);
    return true;
}

void takeMove(QByteArray &text, LedPageLine &out) {
    const qsizetype at = text.indexOf("<move");
    if (at < 0)
        return;
    out.HasMove = true;
    const QByteArray rest = text.mid(at);
    const qsizetype dash = rest.indexOf('-');
    const qsizetype close = rest.indexOf('>');
    out.MoveLine = 1;
    if (dash >= 1 && close > dash) {
        bool ok = false;
        const int n = rest.mid(dash + 1, close - dash - 1).trimmed().toInt(&ok);
        if (ok)
            out.MoveLine = n;
    }
    text = rest.mid(close >= 0 ? close + 1 : 5, kKeptBytes);
}

} // namespace

QList<QByteArray> ReadLedLines(const QByteArray &bytes) {
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    QList<QByteArray> lines;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype feed = text.indexOf('\n', at);
        const qsizetype end = std::min(feed < 0 ? text.size() : feed + 1, at + kReadBytes);
        lines.append(text.mid(at, end - at));
        at = end;
    }
    return lines;
}

QByteArray LedTemplateBytes(const QByteArray &fileBytes) {
    QByteArray bytes = fileBytes;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (platform::isPlainAscii(bytes) || !platform::isValidUtf8(bytes))
        return bytes;
    return toGbk(QString::fromUtf8(bytes));
}

LedPageTemplate ParseLedTemplate(const QList<QByteArray> &lines) {
    static const char *const kTags[] = {"<MainTitle>", "<Title>", "<SubTitle>", "<ColumnTitle>",
                                        "<Content>"};
    LedPageTemplate page;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const auto tag = std::find_if(std::begin(kTags), std::end(kTags),
                                      [&](const char *t) { return line.contains(t); });
        if (tag == std::end(kTags))
            continue;
        const QByteArray text = line.mid(line.indexOf('>') + 1);
        switch (tag - std::begin(kTags)) {
        case 0:
            feedTitle(page.MainTitleBlock, text);
            break;
        case 1:
            feedTitle(page.TitleBlock, text);
            break;
        case 2:
            feedTitle(page.SubTitleBlock, text);
            break;
        case 3:
            feedColumnTitle(page.ColumnTitle, text);
            break;
        default:
            feedContent(page.Columns, text);
        }
    }
    return page;
}

int CountLeadingBlanks(const QByteArray &text) {
    int count = 0;
    while (count < text.size() && text[count] == ' ')
        ++count;
    return count;
}

void ParseColumns(const QByteArray &text, LedColumnLayout &layout) {
    layout.Count = 0;
    int count = 0;
    int lead = 0;
    bool inColumn = false;
    for (const char c : text) {
        const bool closing = c == ' ' || c == '\n';
        if (!closing) {
            if (!inColumn)
                lead = count;
            inColumn = true;
            ++count;
        } else if (inColumn) {
            // Columns past the layout's room are read and dropped.
            if (layout.Count < LedColumnLayout::MaxColumns) {
                layout.Width[layout.Count] = count;
                layout.Lead[layout.Count] = lead;
                ++layout.Count;
            }
            inColumn = false;
            count = 1; // the blank that closed the column leads the next one
        } else if (c == '\n') {
            break;
        } else {
            ++count;
        }
    }
}

QStringList SplitText(const QString &text, const QString &separator) {
    return text.split(separator, Qt::SkipEmptyParts);
}

QString LedMoveTag(int line) {
    return QStringLiteral("<move-%1>").arg(line);
}

QString LedFontSizeTag(int size) {
    return QStringLiteral("<font size=%1>").arg(size);
}

QString LedFontColourTag(int colour, int size) {
    return QStringLiteral("<font color=%1 size=%2>").arg(colour).arg(size);
}

QString LedAlignmentTag(int alignment) {
    if (alignment == LedLeft)
        return QStringLiteral("<-L>");
    if (alignment == LedRight)
        return QStringLiteral("<-R>");
    return {};
}

QByteArray EncodeLedPage(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toGbk(line) + "\r\n";
    return bytes;
}

LedPageLine ParseLedPageLine(const QByteArray &line) {
    LedPageLine out;
    QByteArray text = line;
    takeMove(text, out);
    if (takeTag(text, "<L>", true))
        out.NoShrink = 1;
    if (takeTag(text, "<A>", true))
        out.NoShrink = 0;
    out.Left = takeTag(text, "<-L>", true);
    out.Right = takeTag(text, "<-R>", true);
    out.Placed = takeTag(text, kLedPlacedTag, false);
    out.BlankMark = takeTag(text, kLedBlankLineTag, false);
    // The font tag is read from the whole line: a cutting tag after it must not lose the size.
    readFontTag(line, out);
    const qsizetype font = text.indexOf("<font");
    if (font >= 0)
        text = text.mid(text.indexOf('>', font) + 1);
    text.replace('\n', QByteArray());
    text.replace('\r', '\n');
    out.Text = fromGbk(text);
    return out;
}
