// The preview: the settings page, a page file drawn as the display program draws it, and the
// scrolling of the rows that do not fit.
#include "Frame_led.h"

#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {

// Drops spaces, tabs and other control characters, that is, all codes up to the space. The
// full-width blank U+3000 lies above it and stays.
QString withoutLeadingBlanks(const QString &text) {
    qsizetype at = 0;
    while (at < text.size() && text[at] <= u' ')
        ++at;
    return text.mid(at);
}

// Lines 1 to 3 of a page file: default colour, font and size.
QString headerValue(QByteArray line) {
    line.replace('\n', QByteArray());
    return fromGbk(line);
}

} // namespace

// Page numbers hold red in the lowest byte, while QRgb holds blue there and needs an alpha byte:
// 255 turns into 0xFFFF0000, opaque red, and 16711680 (0xFF0000) into 0xFF0000FF, blue.
QRgb TfrmLED::PreviewColour(int colour) {
    switch (colour) {
    case 0:
        return 0xFF000000;
    case 255:
        return 0xFFFF0000;
    case 32768:
        return 0xFF008000;
    case 65535:
        return 0xFFFFFF00;
    case 16711680:
        return 0xFF0000FF;
    case 16777215:
        return 0xFFFFFFFF;
    case 56283:
        return 0xFF00DBDB;
    default:
        return QRgb(quint32(colour));
    }
}

// Opens its own painter on Preview, so the caller must have no other painter active on it. Text
// wider than the rectangle is not clipped to it; the rectangle only sets the position.
void TfrmLED::DrawText(const QString &font, int size, int colour, const QRectF &rect,
                       Qt::Alignment alignment, const QString &text) {
    const bool swap =
        IsWindows10 && (font == QStringLiteral("宋体") || font == QStringLiteral("新宋体"));
    QPainter painter(&Preview);
    painter.setFont(LedFont(swap ? QStringLiteral("微软雅黑") : font, size));
    painter.setPen(QColor::fromRgba(PreviewColour(colour)));
    painter.drawText(
        rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void TfrmLED::DrawSettingsPage() {
    // Stopped first, or a scroll tick would paint page rows over the settings text.
    Timer_Scroll->SetEnabled(false);
    ClearPreview();
    const struct {
        QString text;
        int size;
        int colour;
    } lines[] = {
        {QStringLiteral("大屏尺寸：%1X%2").arg(ScreenWidth).arg(ScreenHeight), TitleSize,
         TitleColour},
        {QStringLiteral("标题字号：%1-%2号").arg(FontName).arg(TitleSize), TitleSize, TitleColour},
        {QStringLiteral("内容字号：%1-%2号").arg(FontName).arg(ContentSize), ContentSize,
         ContentColour},
    };
    // Each line moves the next one down by its own height plus 20: with heights of 24 and 24 the
    // lines start at 40, 84 and 128.
    int y = 40;
    for (const auto &line : lines) {
        const int h = int(Height(FontName, line.size, line.text));
        const qreal w = Width(FontName, line.size, line.text);
        DrawText(FontName, line.size, line.colour, QRectF(50, y, w, h), Qt::AlignLeft, line.text);
        y += h + 20;
    }
    imgLED->update();
}

// When the page file does not exist, the current preview stays.
void TfrmLED::RefreshPreview() {
    const QString path = GetTextFileName();
    if (QFileInfo::exists(path))
        RenderTextFile(path);
}

QString TfrmLED::PreviewPicturePath(const QString &pagePath) const {
    return QDir(QFileInfo(pagePath).absolutePath()).filePath(QStringLiteral("LedShow.jpg"));
}

// Draws the page in one pass from top to bottom, keeps each text line in DrawnLines for scrolling,
// saves the picture and starts the timer if the page has a moving part. All scroll state is reset
// before the file is opened, so an unreadable file leaves a black preview with no timer running.
void TfrmLED::RenderTextFile(const QString &path) {
    Timer_Scroll->SetEnabled(false);
    ScrollAtEnd = false;
    MoveStartLine = 0;
    MoveStartIndex = 0;
    HasMovingPart = false;
    int y = EmptyFirst ? SpaceHeight : 0;
    MoveTop = y;
    DrawnLines.clear();
    ClearPreview();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = ReadLedLines(file.readAll());

    // Carries over from line to line until another line sets it.
    bool noShrink = false;
    bool positioned = false; // a centred, left or right line was drawn
    int positionedSize = 0;
    int placeX = 0;
    int afterMove =
        -1; // lines read after the move line, blank lines included, as the writer counts
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < 3) {
            const QString value = headerValue(lines[i]);
            // A move mark in these three lines brings no line number, so unless a later move line
            // sets one, MoveStartIndex stays 0 and the whole page scrolls.
            HasMovingPart = HasMovingPart || value.contains(QStringLiteral("<move"));
            if (i == 0)
                DefaultColour = value.trimmed().toInt();
            else if (i == 1)
                DefaultFontName = value;
            else
                DefaultFontSize = value.trimmed().toInt();
            continue;
        }
        const LedPageLine line = ParseLedPageLine(lines[i]);
        // Tested before the move line itself is handled, so counting starts with the line after
        // it. For a move line with N = 6, five heading lines count 1 to 5 and the first row counts
        // 6; its y becomes MoveTop.
        if (afterMove >= 0 && ++afterMove == MoveStartLine) {
            MoveTop = y;
            MoveStartIndex = int(DrawnLines.size());
        }
        if (line.HasMove) {
            MoveStartLine = line.MoveLine;
            HasMovingPart = true;
            afterMove = 0;
        }
        if (line.NoShrink >= 0)
            noShrink = line.NoShrink == 1;
        // A negative colour or size means that the line sets none, so the page default applies.
        const int colour = line.Colour >= 0 ? line.Colour : DefaultColour;
        int size = line.Size >= 0 ? line.Size : DefaultFontSize;
        const QString font = line.FontName.isEmpty() ? DefaultFontName : line.FontName;

        QString text = line.Text;
        bool fit = true;
        if (line.Right) {
            text = withoutLeadingBlanks(text);
        } else if (!line.Left && !line.Placed && AutoCenter) {
            text = withoutLeadingBlanks(text);
            // The no-shrink mark matters only for lines centred by AutoCenter; the others shrink
            // to fit regardless.
            fit = !noShrink;
        }
        // Stops at size 8 even if the text is still too wide; a line that starts smaller keeps its
        // size.
        while (fit && Width(font, size, text) > ScreenWidth && size > 8)
            --size;

        // Blank lines move y but are not added to DrawnLines, so they vanish from the scrolled
        // region. A marked blank takes a full text line, a plain one only SpaceHeight.
        if (text.trimmed().isEmpty()) {
            y += line.BlankMark ? int(Height(font, size, QStringLiteral(" "))) + LineHeight
                                : SpaceHeight;
            continue;
        }
        // Placed lines take the size and the left edge of the last line that was not placed, which
        // keeps rows under their column heading. On a 410 pixel screen, a centred heading 300 wide
        // gives placeX 55, and the rows below start there.
        if (line.Placed && positioned)
            size = positionedSize;
        const int h = int(Height(font, size, text));
        const qreal w = Width(font, size, text);
        QRectF rect(0, y, ScreenWidth, h);
        Qt::Alignment alignment = Qt::AlignHCenter;
        if (line.Placed) {
            rect = QRectF(placeX, y, w, h);
            alignment = Qt::AlignLeft;
        } else {
            if (line.Left) {
                rect.setWidth(w);
                alignment = Qt::AlignLeft;
                placeX = 0;
            } else if (line.Right) {
                alignment = Qt::AlignRight;
                placeX = int(ScreenWidth - w);
            } else {
                placeX = int((ScreenWidth - w) / 2);
            }
            positioned = true;
            positionedSize = size;
        }
        // A line that does not fit whole is not drawn but is still recorded below, which is how
        // scrolling can reach it.
        if (y + h <= ScreenHeight)
            DrawText(font, size, colour, rect, alignment, text);
        // Left stays 0 for lines that are not placed, so DrawScrollRegion aligns them across the
        // full screen width.
        DrawnLines.append({font, colour, size, line.Placed ? placeX : 0, line.Placed || line.Left,
                           line.Right, text});
        y += h + LineHeight;
    }

    // Saved before any scrolling, so the picture shows the top of the page.
    Preview.save(PreviewPicturePath(path), "JPG", 85);
    if (HasMovingPart) {
        ScrollIndex = MoveStartIndex;
        // The countdown is in timer ticks of one second: a MoveSpeed of 50 holds the first view
        // for 50 ticks, and the next tick moves it.
        ScrollCountdown = MoveSpeed;
        ScrollAtEnd = false;
        Timer_Scroll->SetInterval(1000);
        Timer_Scroll->SetEnabled(true);
    }
    imgLED->update();
}

void TfrmLED::Timer_ScrollTimer() {
    if (ScrollCountdown >= 1) {
        --ScrollCountdown;
        return;
    }
    ++ScrollIndex;
    // Goes back to the first moving line and holds it for MoveSpeed ticks again, either when the
    // lines run out or when the end was already on show.
    if (ScrollIndex >= DrawnLines.size() || ScrollAtEnd) {
        ScrollIndex = MoveStartIndex;
        ScrollCountdown = MoveSpeed;
        ScrollAtEnd = false;
    }
    DrawScrollRegion();
}

void TfrmLED::DrawScrollRegion() {
    {
        // The block ends this painter before DrawText opens its own. Only the area from MoveTop
        // down is cleared, so the heading stays.
        QPainter painter(&Preview);
        painter.fillRect(QRect(0, MoveTop, ScreenWidth, ScreenHeight - MoveTop),
                         QColor::fromRgba(0xFF000000));
    }
    int y = MoveTop;
    int lastHeight = 0;
    bool all = true;
    for (qsizetype i = ScrollIndex; i < DrawnLines.size(); ++i) {
        const WriteTxtStru &line = DrawnLines[i];
        const int h = int(Height(line.FontName, line.FontSize, line.Text));
        const qreal w = Width(line.FontName, line.FontSize, line.Text);
        if (line.LeftAligned) {
            DrawText(line.FontName, line.FontSize, line.Colour, QRectF(line.Left, y, w, h),
                     Qt::AlignLeft, line.Text);
        } else {
            const QRectF rect(line.Left, y, ScreenWidth - 2 * line.Left, h);
            DrawText(line.FontName, line.FontSize, line.Colour, rect,
                     line.RightAligned ? Qt::AlignRight : Qt::AlignHCenter, line.Text);
        }
        y += h + LineHeight;
        lastHeight = h;
        // Stops when another line of this height would no longer fit. With a screen height of 251,
        // h 20, LineHeight 4 and MoveTop 100, y reaches 244 after six lines, which is past 231.
        if (y > ScreenHeight - h) {
            all = i == DrawnLines.size() - 1;
            break;
        }
    }
    // The last line is on show with space left below it, so scrolling further would only empty the
    // screen. The view rests for six ticks, and the tick after that starts over.
    if (all && y < ScreenHeight - lastHeight) {
        ScrollAtEnd = true;
        ScrollCountdown = 6;
    }
    imgLED->update();
}
