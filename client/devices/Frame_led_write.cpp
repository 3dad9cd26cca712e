// Writing a page: template, font sizes fitted to the screen, the page file.
#include "Frame_led.h"

#include "LedSettings.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QSaveFile>
#include <QScopeGuard>

struct TfrmLED::PageTitles {
    QString MainTitle;
    QString MainTitle2;
    QString Title;
    QString SubTitle;
};

// One line above the rows: its markup, the text measured for it and its size.
struct TfrmLED::HeaderLine {
    QString Markup;
    // Without the tags, which take no room on the screen.
    QString Measured;
    int Size = 0;
    // Selects the font for measuring: PageFontFamily() when set, FontName otherwise.
    bool Content = false;
};

namespace {

// The inner qMax keeps the upper bound from falling below 8: on a screen 5 pixels high, every size
// becomes 8.
int clampSize(int size, int screenHeight) {
    return qBound(8, size, qMax(8, screenHeight));
}

} // namespace

void TfrmLED::LoadTemplate(const QString &templatePath) {
    QFile file(templatePath);
    // A missing template also drops the last template's titles and columns: they belong to
    // another page.
    Template = {};
    // Without a template the page style falls back to fixed values, replacing what SetFontStyle
    // set. With one, the current style stays.
    if (!file.open(QIODevice::ReadOnly)) {
        FontName = QStringLiteral("宋体");
        TitleSize = 16;
        ContentSize = 12;
        TitleColour = 255;
        ContentColour = 65535;
        TemplateLoaded = false;
        return;
    }
    TemplateLoaded = true;
    Template = ParseLedTemplate(ReadLedLines(LedTemplateBytes(file.readAll())));
}

QString TfrmLED::PageFontFamily() const {
    if (IsWindows10 && (FontName == QStringLiteral("宋体") || FontName == QStringLiteral("新宋体")))
        return QStringLiteral("微软雅黑");
    return FontName;
}

// Template column widths count in this unit: half the width of one Chinese character.
qreal TfrmLED::HalfWidthUnit(int size) const {
    return Width(PageFontFamily(), size, QStringLiteral("我")) / 2;
}

// Shrinks the title to at most five sixths of the screen width, then grows it to at least half. At
// 410 pixels these limits are 341 and 205. TitleSize itself changes, so the next fit starts from
// this result.
void TfrmLED::FitTitleSize(const QString &mainTitle) {
    while (Width(FontName, TitleSize, mainTitle) > ScreenWidth * 5 / 6 && TitleSize > 8)
        --TitleSize;
    while (ScreenWidth / 2 > Width(FontName, TitleSize, mainTitle) && TitleSize < ScreenHeight)
        ++TitleSize;
    TitleSize = clampSize(TitleSize, ScreenHeight);
}

// Fits a row of templateChars half-width units to the screen. With 410 pixels, 40 units and a unit
// of half the size, size 14 takes 280 pixels and grows to 18 (360), the first to pass 341. Growth
// also ends once eight text lines no longer fit the height.
void TfrmLED::FitContentSize(int templateChars) {
    const QString family = PageFontFamily();
    while (templateChars * HalfWidthUnit(ContentSize) > ScreenWidth && ContentSize > 8)
        --ContentSize;
    while (ScreenWidth * 5 / 6 > templateChars * HalfWidthUnit(ContentSize) &&
           ScreenHeight >= 8 * Height(family, ContentSize, QStringLiteral("0")) &&
           ContentSize < ScreenHeight)
        ++ContentSize;
    ContentSize = clampSize(ContentSize, ScreenHeight);
    // Limits how far the title may stand out from the rows: on a screen 251 high the gap is 5, so
    // a title of 28 over content of 18 drops to 23.
    const int gap = ScreenHeight <= 200 ? 4 : ScreenHeight <= 300 ? 5 : 6;
    if (TitleSize - ContentSize > gap)
        TitleSize = ContentSize + gap;
}

// Builds the lines above the rows from the current TitleSize and ContentSize. WritePage calls it
// twice, first to measure and then to write, so both uses share one order and one set of blank
// lines.
QList<TfrmLED::HeaderLine> TfrmLED::HeaderLines(const PageTitles &titles,
                                                const QString &columnTitle) const {
    QList<HeaderLine> lines;
    const QString blank = QString::fromLatin1(kLedBlankLineTag);
    // A blank line is measured as " " in the size set last.
    const auto blanks = [&](int count, int size, bool content = false) {
        for (int i = 0; i < count; ++i)
            lines.append({blank, QStringLiteral(" "), size, content});
    };
    const auto sized = [&](const QString &text, int size) {
        lines.append({LedFontSizeTag(size) + text, text, size, false});
    };
    // Sizes step down from here: 20 for the main title gives 19 for the second one, 18 for the
    // title and 17 for the subtitle.
    const int ts = TitleSize;
    blanks(Template.MainTitleBlock.BlankBefore, ts);
    // Carries no size tag, because the third line of the page already makes TitleSize the default.
    lines.append({titles.MainTitle, titles.MainTitle, ts, false});
    if (!titles.MainTitle2.isEmpty())
        sized(titles.MainTitle2, ts - 1);
    blanks(Template.MainTitleBlock.BlankAfter, titles.MainTitle2.isEmpty() ? ts : ts - 1);
    blanks(Template.TitleBlock.BlankBefore, ts - 2);
    sized(titles.Title, ts - 2);
    blanks(Template.TitleBlock.BlankAfter, ts - 2);
    if (!titles.SubTitle.isEmpty()) {
        blanks(Template.SubTitleBlock.BlankBefore, ts - 3);
        sized(titles.SubTitle, ts - 3);
        blanks(Template.SubTitleBlock.BlankAfter, ts - 3);
    }
    blanks(Template.ColumnTitle.BlankBefore, ContentSize, true);
    lines.append(
        {LedFontSizeTag(ContentSize) + LedAlignmentTag(Template.Columns.Alignment) + columnTitle,
         columnTitle, ContentSize, true});
    blanks(Template.ColumnTitle.BlankAfter, ContentSize, true);
    return lines;
}

// Joins the cells of a row, padding each to its column width with blanks. Cells beyond the
// template's columns, or without a template, are joined as they are, and a cell that is too long
// is not cut.
QString TfrmLED::LayOutRow(const QString &row) const {
    const QStringList cells = SplitText(row, QStringLiteral("|"));
    const QString family = PageFontFamily();
    const qreal unit = HalfWidthUnit(ContentSize);
    const qreal blank = Width(family, ContentSize, QStringLiteral(" "));
    QString line;
    for (qsizetype k = 0; k < cells.size(); ++k) {
        QString cell = cells[k];
        if (TemplateLoaded && k < Template.Columns.Count) {
            // For width 10, lead 2 and a unit of 7, the target is 56: a cell 40 wide takes two
            // blanks of 7 and stops at 54. The lead blanks go in front afterwards. A blank of zero
            // width would never end the loop, hence the check.
            const qreal target = (Template.Columns.Width[k] - Template.Columns.Lead[k]) * unit;
            while (blank > 0 && target - Width(family, ContentSize, cell) >= blank)
                cell += u' ';
            if (Template.Columns.Lead[k] > 0)
                cell.prepend(QString(Template.Columns.Lead[k], u' '));
        }
        line += cell;
    }
    return line;
}

// Fits the sizes, measures the heading, shrinks the rows if asked, and only then builds the text,
// because the tags carry the final sizes.
void TfrmLED::WritePage(const QString &mainTitle, const QString &mainTitle2, const QString &title,
                        const QString &subTitle, const QString &columnTitle,
                        const QString &templateName, int rowsToFit, const QStringList *rows) {
    if (!rows)
        return;
    // Refuses a second page while one is being written, for instance a call that arrives while the
    // write-error dialog is open.
    if (PageStream) {
        platform::Dialogs::instance().information(QStringLiteral("前序文件尚未完成!"));
        return;
    }
    LoadTemplate(LedFolderFile(TemplateFolder, templateName));
    // Goes before FitContentSize, which may lower TitleSize again to keep it near the content
    // size.
    FitTitleSize(mainTitle);

    const QString heading =
        Template.ColumnTitle.Text.isEmpty() ? columnTitle : Template.ColumnTitle.Text;
    int templateChars = 0;
    for (int k = 0; k < Template.Columns.Count; ++k)
        templateChars += Template.Columns.Lead[k] + Template.Columns.Width[k];
    if (!heading.isEmpty())
        FitContentSize(templateChars);

    const PageTitles titles{mainTitle, mainTitle2, title, subTitle};
    qreal headerHeight = 0;
    int lineCount = 0;
    for (const HeaderLine &line : HeaderLines(titles, heading)) {
        headerHeight +=
            Height(line.Content ? PageFontFamily() : FontName, line.Size, line.Measured) +
            LineHeight;
        ++lineCount;
    }

    // Reads ContentSize at each call, so the loop below sees the row height shrink.
    const auto rowHeight = [&] {
        return Height(PageFontFamily(), ContentSize, heading) + LineHeight;
    };
    const qreal freeHeight = ScreenHeight - headerHeight;
    // Zero or less turns the shrinking off. Asking for more rows than there are counts only the
    // real ones: 10 asked with 6 rows gives 6.
    const int fit = rowsToFit <= 0 ? rowsToFit : qMin(rowsToFit, int(rows->size()));
    while (fit > 0 && fit * rowHeight() > freeHeight && ContentSize > 8)
        --ContentSize;
    // Checks all rows, not just those asked to fit: 12 rows shrunk so that 5 fit can still
    // overflow and then scroll.
    const bool overflow = !rows->isEmpty() && rows->size() * rowHeight() > freeHeight;

    // RenderTextFile reads these first three lines by position as default colour, font and size,
    // so their order is fixed.
    QStringList lines{QString::number(TitleColour), FontName.trimmed(), QString::number(TitleSize)};
    // The number points at the first row, counted from the line after the tag: five heading lines
    // give 6.
    if (overflow)
        lines << LedMoveTag(lineCount + 1);
    // Built again because ContentSize may have shrunk since the measuring. The number of lines
    // does not depend on it, so lineCount still holds.
    for (const HeaderLine &line : HeaderLines(titles, heading))
        lines << line.Markup;
    const QString rowTags = LedFontColourTag(ContentColour, ContentSize) + kLedPlacedTag;
    for (const QString &row : *rows)
        lines << rowTags + LayOutRow(row);
    lines << QStringLiteral(" ");
    // The preview reads the file back, so it runs only after a successful write.
    if (WritePageFile(lines))
        RefreshPreview();
}

bool TfrmLED::WritePageFile(const QStringList &lines) {
    // Written beside the page and renamed over it, so the display program never reads half a
    // page and a failed write leaves the last page standing.
    QSaveFile file(GetTextFileName());
    PageStream = &file;
    // Clears PageStream on every way out; left set, it would block all later pages.
    const auto done = qScopeGuard([this] { PageStream = nullptr; });
    const QByteArray bytes = EncodeLedPage(lines);
    // The order matters: commit() runs only after a complete write, and without it QSaveFile
    // discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        platform::Dialogs::instance().information(QStringLiteral("生成文件出错!"));
        return false;
    }
    return true;
}
