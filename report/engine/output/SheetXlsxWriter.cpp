#include "SheetXlsxWriter.h"

#include "ReportTable.h"
#include "SheetNumbers.h"
#include "SheetParts.h"

#include <QFile>
#include <QStringList>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace report::output {

namespace {

constexpr double kPointsPerInch = 72;
constexpr uint8_t kA4Paper = 9; // the paper index of A4 in a workbook's page set-up
// The longest text a cell holds.
constexpr qsizetype kMaxCellText = 32767;
constexpr int kDefaultColumnPixels = 64;
constexpr double kLineHeight = 1.3;   // of the font size, in points
constexpr double kMaxRowPoints = 409; // the tallest row a workbook holds

// The text a cell holds: without NUL characters (which would end it early), and cut to the
// longest text a cell takes between two whole characters, never inside a surrogate pair.
QString writtenText(const QString &text, bool *cut = nullptr) {
    if (cut)
        *cut = false;
    if (text.size() <= kMaxCellText && !text.contains(QChar(0)))
        return text;
    QString written = text;
    written.remove(QChar(0));
    if (written.size() > kMaxCellText) {
        qsizetype end = kMaxCellText;
        if (written.at(end - 1).isHighSurrogate())
            --end;
        written.truncate(end);
        if (cut)
            *cut = true;
    }
    return written;
}

// "A1", "AB12": a cell's name as the office program shows it.
QString cellName(int row, int column) {
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// The office program takes the rows' heights as written, so a row of several lines (line breaks,
// or texts wrapped in narrow columns) gets the height of its tallest cell. The widths are
// estimated: a Chinese character takes the font's size, others a little over half of it.
double linesOf(const SheetCell &cell, const QList<int> &columnPixels) {
    int pixels = -4; // the cell's padding
    for (int c = cell.column; c < cell.column + cell.columnSpan; ++c)
        pixels += c < columnPixels.size() && columnPixels.at(c) > 0 ? columnPixels.at(c)
                                                                    : kDefaultColumnPixels;
    const double em = cell.look.pointSize * 96 / kPointsPerInch;
    double lines = 0;
    for (const QString &line : writtenText(cell.text).split(u'\n')) {
        double width = 0;
        for (const QChar ch : line)
            width += ch.unicode() >= 0x2E80 ? em : em * 0.55;
        lines += cell.look.wrap && pixels > 0 ? qMax(1.0, std::ceil(width / pixels)) : 1;
    }
    return lines;
}

// The height in points of each row that needs more than one line of the usual font; 0 leaves a
// row at the workbook's own height.
QList<double> rowHeights(const SheetModel &sheet) {
    QList<double> heights;
    for (const SheetCell &cell : sheet.cells) {
        if (cell.rowSpan > 1)
            continue; // its rows share it
        const double lines = linesOf(cell, sheet.columnPixels);
        if (lines <= 1 && cell.look.pointSize <= 11)
            continue;
        while (heights.size() <= cell.row)
            heights.append(0);
        heights[cell.row] = qMin(
            kMaxRowPoints, qMax(heights[cell.row], lines * cell.look.pointSize * kLineHeight + 3));
    }
    return heights;
}

// One format per look and shown decimals (-1 for text): the workbook keeps each once.
class Formats {
public:
    explicit Formats(lxw_workbook *book) : m_book(book) {}

    lxw_format *of(const SheetLook &look, int decimals) {
        const auto key = std::make_tuple(look.bold, look.pointSize, int(look.align), look.borders,
                                         look.filled, look.fill, look.wrap, decimals);
        const auto found = m_formats.find(key);
        if (found != m_formats.end())
            return found->second;
        lxw_format *format = make(look, decimals);
        m_formats.emplace(key, format);
        return format;
    }

private:
    lxw_format *make(const SheetLook &look, int decimals) {
        lxw_format *f = workbook_add_format(m_book);
        format_set_font_name(f, "宋体");
        format_set_font_size(f, look.pointSize);
        if (look.bold)
            format_set_bold(f);
        format_set_align(f, look.align == SheetAlign::Centre  ? LXW_ALIGN_CENTER
                            : look.align == SheetAlign::Right ? LXW_ALIGN_RIGHT
                                                              : LXW_ALIGN_LEFT);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (look.wrap)
            format_set_text_wrap(f);
        if (look.borders & ReportBorder::Left)
            format_set_left(f, LXW_BORDER_THIN);
        if (look.borders & ReportBorder::Top)
            format_set_top(f, LXW_BORDER_THIN);
        if (look.borders & ReportBorder::Right)
            format_set_right(f, LXW_BORDER_THIN);
        if (look.borders & ReportBorder::Bottom)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (look.filled)
            format_set_bg_color(f, lxw_color_t(look.fill & 0xFFFFFF));
        if (decimals < 0)
            format_set_num_format(f, "@"); // typed over later, it stays text too
        else if (decimals > 0)
            format_set_num_format(f, ("0." + QByteArray(decimals, '0')).constData());
        return f;
    }

    lxw_workbook *m_book;
    std::map<std::tuple<bool, double, int, int, bool, QRgb, bool, int>, lxw_format *> m_formats;
};

class SheetWriter {
public:
    SheetWriter(lxw_worksheet *sheet, Formats &formats) : m_sheet(sheet), m_formats(formats) {}

    void page(const SheetModel &model) {
        if (model.landscape)
            worksheet_set_landscape(m_sheet);
        else
            worksheet_set_portrait(m_sheet);
        // On A4 as the report's pages and its Word file: a workbook that names no paper prints
        // on the office program's own, which may be Letter.
        worksheet_set_paper(m_sheet, kA4Paper);
        worksheet_set_margins(m_sheet, 40 / kPointsPerInch, 40 / kPointsPerInch,
                              60 / kPointsPerInch, 60 / kPointsPerInch);
        lxw_header_footer_options margin{};
        margin.margin = 30 / kPointsPerInch;
        note(worksheet_set_header_opt(m_sheet, "", &margin));
        note(worksheet_set_footer_opt(m_sheet, "", &margin));
        for (int c = 0; c < model.columnPixels.size(); ++c)
            if (model.columnPixels.at(c) > 0)
                note(worksheet_set_column_pixels(m_sheet, lxw_col_t(c), lxw_col_t(c),
                                                 uint32_t(model.columnPixels.at(c)), nullptr));
    }

    void rowHeight(int row, double points) {
        if (points > 0)
            note(worksheet_set_row(m_sheet, lxw_row_t(row), points, nullptr));
    }

    // The cell at the sheet's row `row`, over at most `rowSpan` rows.
    void cell(const SheetCell &cell, int row, int rowSpan) {
        bool cut = false;
        const QString text = writtenText(cell.text, &cut);
        if (cut)
            m_cut.append(cellName(row, cell.column));
        m_lastRow = qMax(m_lastRow, row + rowSpan - 1);
        const std::optional<SheetNumber> number = cell.textOnly ? std::nullopt : sheetNumber(text);
        lxw_format *format = m_formats.of(cell.look, number ? number->decimals : -1);
        const auto column = lxw_col_t(cell.column);
        if (rowSpan > 1 || cell.columnSpan > 1)
            note(worksheet_merge_range(m_sheet, lxw_row_t(row), column,
                                       lxw_row_t(row + rowSpan - 1),
                                       lxw_col_t(cell.column + cell.columnSpan - 1), "", format));
        if (number)
            note(worksheet_write_number(m_sheet, lxw_row_t(row), column, number->value, format));
        else if (!text.isEmpty())
            note(worksheet_write_string(m_sheet, lxw_row_t(row), column, text.toUtf8().constData(),
                                        format));
        else
            note(worksheet_write_blank(m_sheet, lxw_row_t(row), column, format));
    }

    // A line below the sheet names the cells whose texts were cut, so that no one takes them
    // for whole.
    void noteCuts() {
        if (m_cut.isEmpty())
            return;
        SheetCell note;
        note.text = cutNote(m_cut);
        note.look.wrap = false;
        note.textOnly = true;
        cell(note, m_lastRow + 2, 1);
    }

    // The first error of the sheet's calls, if any.
    std::optional<lxw_error> error() const { return m_error; }

private:
    void note(lxw_error result) {
        if (result != LXW_NO_ERROR && !m_error)
            m_error = result;
    }

    lxw_worksheet *m_sheet;
    Formats &m_formats;
    std::optional<lxw_error> m_error;
    QStringList m_cut;
    int m_lastRow = -1;
};

// The rows whose texts are cut, in order: the sheets that hold them keep room for the note.
QList<int> rowsWithCutTexts(const SheetModel &sheet) {
    QList<int> rows;
    for (const SheetCell &cell : sheet.cells) {
        bool cut = false;
        if (cell.text.size() > kMaxCellText)
            writtenText(cell.text, &cut);
        if (cut)
            rows.append(cell.row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Where a row that `part` repeats above its own rows stands on its sheet, with the rows of a
// merged range cut to those repeated with it.
std::optional<std::pair<int, int>> repeatedPlace(const SheetPart &part, int row, int rowSpan) {
    if (row < part.pageRows)
        return std::pair{row, std::min(rowSpan, part.pageRows - row)};
    if (row >= part.headFrom && row < part.headEnd)
        return std::pair{part.pageRows + row - part.headFrom,
                         std::min(rowSpan, part.headEnd - row)};
    return std::nullopt;
}

// The workbook's sheets, one per part, each with the page, the heights and the cells of its rows.
class BookWriter {
public:
    BookWriter(lxw_workbook *book, const SheetModel &model, QList<SheetPart> parts)
        : m_model(model), m_parts(std::move(parts)), m_formats(book) {
        for (int p = 0; p < m_parts.size(); ++p) {
            lxw_worksheet *sheet =
                workbook_add_worksheet(book, sheetName(p + 1).toUtf8().constData());
            if (!sheet)
                return;
            m_writers.emplace_back(sheet, m_formats);
            m_writers.back().page(model);
            m_repeatedEnd = std::max(
                {m_repeatedEnd, m_parts.at(p).pageRows, p > 0 ? m_parts.at(p).headEnd : 0});
        }
    }

    bool started() const { return m_writers.size() == size_t(m_parts.size()); }

    void write() {
        const QList<double> heights = rowHeights(m_model);
        for (int r = 0; r < heights.size(); ++r)
            place(r, 1,
                  [&](SheetWriter &writer, int row, int) { writer.rowHeight(row, heights.at(r)); });
        for (const SheetCell &cell : m_model.cells)
            place(cell.row, cell.rowSpan, [&cell](SheetWriter &writer, int row, int rowSpan) {
                writer.cell(cell, row, rowSpan);
            });
        for (SheetWriter &writer : m_writers)
            writer.noteCuts();
    }

    std::optional<lxw_error> error() const {
        for (const SheetWriter &writer : m_writers)
            if (writer.error())
                return writer.error();
        return std::nullopt;
    }

private:
    // Calls `at` for every sheet and row where the model's row stands: on the sheet of its part,
    // and on every later sheet that repeats it.
    template <typename F> void place(int row, int rowSpan, F &&at) {
        const auto next =
            std::upper_bound(m_parts.cbegin(), m_parts.cend(), row,
                             [](int r, const SheetPart &part) { return r < part.first; });
        if (next != m_parts.cbegin()) {
            const auto own = next - 1;
            at(m_writers[size_t(own - m_parts.cbegin())], own->sheetRow(row),
               std::min(rowSpan, own->end - row));
        }
        if (row >= m_repeatedEnd)
            return;
        for (qsizetype p = 1; p < m_parts.size(); ++p)
            if (const auto repeated = repeatedPlace(m_parts.at(p), row, rowSpan))
                at(m_writers[size_t(p)], repeated->first, repeated->second);
    }

    const SheetModel &m_model;
    QList<SheetPart> m_parts;
    Formats m_formats;
    std::vector<SheetWriter> m_writers;
    int m_repeatedEnd = 0; // no row from here on is repeated on another sheet
};

} // namespace

QString cutNote(const QStringList &cells) {
    return QStringLiteral("注意：以下单元格的文字超过%1个字符，只保存了前%1个字符：")
               .arg(kMaxCellText) +
           cells.join(u'、');
}

QString sheetName(int number) {
    return QStringLiteral("Sheet%1").arg(number);
}

bool writeSheetXlsx(const SheetModel &sheet, const QString &fileName, QString *error,
                    int rowLimit) {
    lxw_workbook *book = workbook_new(QFile::encodeName(fileName).constData());
    std::optional<BookWriter> writer;
    if (book)
        writer.emplace(book, sheet, sheetParts(sheet, rowLimit, rowsWithCutTexts(sheet)));
    if (!writer || !writer->started()) {
        if (book)
            workbook_close(book);
        *error = QStringLiteral("cannot start the workbook ") + fileName;
        return false;
    }
    writer->write();
    const lxw_error closed = workbook_close(book);
    const lxw_error failed = writer->error().value_or(closed);
    if (failed == LXW_NO_ERROR)
        return true;
    *error = QStringLiteral("workbook not written: ") + QString::fromUtf8(lxw_strerror(failed));
    return false;
}

} // namespace report::output
