// Report tables in the Word save, laid out by the office program and read back from its PDF
// (pdftotext), against the report's own PDF: wide tables in the PDF's parts with every value
// whole on its line.
#include "Oracles.h"
#include "PdfText.h"
#include "QStringPrinting.h"
#include "RegisterDocuments.h"
#include "ReportEditor.h"

#include "SavingFrame.h"
#include "platform/OfficeConverter.h"
#include "shared/AthleteRegisterList.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

using arena::test::PdfWord;

namespace {

// Tables of these many columns (the row number's, an identity number's and codes), six rows each.
constexpr int kColumnCounts[] = {12, 16, 20, 26, 30, 40};
constexpr int kRows = 6;

// Table t's values: an 18-digit identity number in data column 0 and six-digit codes in the
// others, each naming its table, column and row.
QString cellValue(int table, int column, int row) {
    if (column == 0)
        return QStringLiteral("44011980%1%2").arg(table).arg(row, 3, 10, QLatin1Char('0')) +
               QStringLiteral("000000");
    return QStringLiteral("%1%2%3")
        .arg(table)
        .arg(column, 2, 10, QLatin1Char('0'))
        .arg(row, 3, 10, QLatin1Char('0'));
}

struct Cell {
    int table, column, row;
};

// The cell a word of the saved file is, when it is a whole value.
std::optional<Cell> cellOf(const QString &word) {
    static const QRegularExpression id(QStringLiteral("^44011980(\\d)(\\d{3})000000$"));
    static const QRegularExpression code(QStringLiteral("^(\\d)(\\d{2})(\\d{3})$"));
    if (const auto m = id.match(word); m.hasMatch())
        return Cell{m.captured(1).toInt(), 0, m.captured(2).toInt()};
    if (const auto m = code.match(word); m.hasMatch())
        return Cell{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    return std::nullopt;
}

QStringList captionsOf(int columns) {
    QStringList captions{QStringLiteral("身份证号")};
    for (int c = 1; c < columns - 1; ++c)
        captions << QStringLiteral("代码%1").arg(c);
    return captions;
}

QStringList specsOf(int columns) {
    QStringList specs{QStringLiteral("150C")};
    for (int c = 1; c < columns - 1; ++c)
        specs << QStringLiteral("60C");
    return specs;
}

// The print library's list road: the table primitives, the row number a column of its own,
// each table on a page of its own.
void writeListTables(TRVE_Frame &frame) {
    frame.InitNewPaper(QStringLiteral("宽表"));
    for (int t = 0; t < int(std::size(kColumnCounts)); ++t) {
        const int columns = kColumnCounts[t];
        if (t > 0)
            frame.AddPageBreak();
        frame.BeginTitledTable(QStringLiteral("序号;") + captionsOf(columns).join(u';'),
                               QStringLiteral("30C;") + specsOf(columns).join(u';'), 13, 1, 3);
        for (int r = 0; r < kRows; ++r) {
            QStringList cells{QString::number(r + 1)};
            for (int c = 0; c < columns - 1; ++c)
                cells << cellValue(t, c, r);
            frame.AddRowToTable(&cells, 1);
        }
        frame.WriteTableToPaper(1);
    }
}

// The one-call table road: query tables from rows, with the frame's row numbers, landscape, each
// after the one before on a page of its own.
void writeQueryTables(TRVE_Frame &frame) {
    frame.SetPumpMessages(false);
    for (int t = 0; t < int(std::size(kColumnCounts)); ++t) {
        const int columns = kColumnCounts[t];
        QStringList fields;
        for (int c = 0; c < columns - 1; ++c)
            fields << QStringLiteral("f%1").arg(c);
        QJsonArray rows;
        for (int r = 0; r < kRows; ++r) {
            QJsonObject row;
            for (int c = 0; c < columns - 1; ++c)
                row.insert(fields.at(c), cellValue(t, c, r));
            rows.append(row);
        }
        frame.StandardTableFromRows(
            &rows, fields.join(u';'), captionsOf(columns).join(u';'), specsOf(columns).join(u';'),
            "", QStringLiteral("宽表%1列").arg(columns), QString(), QString(), t > 0, 1, 30);
    }
}

// What a PDF shows of the tables: the cells it holds whole on a line, and for each table the
// parts it is in, each the data columns of a run of pages.
struct ShownTables {
    QSet<QString> whole;
    QMap<int, QList<QSet<int>>> parts;
};

ShownTables shownTables(const QString &pdf) {
    ShownTables shown;
    for (const QList<PdfWord> &page : arena::test::pdfPageWords(pdf)) {
        QMap<int, QSet<int>> columns; // by table
        for (const PdfWord &word : page)
            if (const std::optional<Cell> cell = cellOf(word.text)) {
                shown.whole.insert(word.text);
                columns[cell->table].insert(cell->column);
            }
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            QList<QSet<int>> &parts = shown.parts[it.key()];
            if (parts.isEmpty() || parts.last() != it.value())
                parts << it.value();
        }
    }
    return shown;
}

QString partsText(const QList<QSet<int>> &parts) {
    QStringList out;
    for (const QSet<int> &part : parts) {
        QList<int> columns(part.begin(), part.end());
        std::sort(columns.begin(), columns.end());
        QStringList numbers;
        for (int c : columns)
            numbers << QString::number(c);
        out << numbers.join(u',');
    }
    return out.join(QStringLiteral(" | "));
}

} // namespace

// Tables of 12 to 40 columns of identity numbers and codes, written by the list road and by the
// one-call table road of either library and saved as PDF and as Word: the office program lays the
// Word file out with every value whole on its line, as the PDF shows it, and each table in the
// parts of whole columns that the PDF cuts it into. The Word save gave a table the PDF's shares
// of one page at the text's own size, where the PDF draws it smaller or in parts: the codes broke
// over two lines ("0000" over "01"), 40 columns one character a line.
TEST(WordTables, WideTablesReadAsTheirPdfWithEveryValueWhole) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    const struct {
        const char *road;
        void (*write)(TRVE_Frame &);
    } roads[] = {{"list", writeListTables}, {"one-call table", writeQueryTables}};
    for (const bool paperline : {false, true})
        for (const auto &road : roads) {
            SCOPED_TRACE(std::string(road.road) + (paperline ? " (print library)" : ""));
            SavingFrame saving(paperline ? TRVE_FrameVariant::Paperline()
                                         : TRVE_FrameVariant::Docsmith());
            road.write(saving.frame);
            const ShownTables pdf = shownTables(saving.savePdf());
            const QString word = saving.saveWord();
            const QString wordPdf = saving.dir.filePath(QStringLiteral("word.pdf"));
            ASSERT_EQ(platform::OfficeConverter().convert(word, wordPdf, QStringLiteral("pdf")),
                      platform::OfficeResult::Converted)
                << saving.dialogs.messages().join('|').toStdString();
            const ShownTables shown = shownTables(wordPdf);
            for (int t = 0; t < int(std::size(kColumnCounts)); ++t) {
                SCOPED_TRACE(std::to_string(kColumnCounts[t]) + " columns");
                int broken = 0;
                for (int c = 0; c < kColumnCounts[t] - 1; ++c)
                    for (int r = 0; r < kRows; ++r) {
                        const QString value = cellValue(t, c, r);
                        ASSERT_TRUE(pdf.whole.contains(value))
                            << "the PDF's " << value.toStdString();
                        if (!shown.whole.contains(value) && ++broken <= 3)
                            ADD_FAILURE() << value.toStdString() << " broken in the Word file";
                    }
                EXPECT_EQ(broken, 0);
                EXPECT_EQ(partsText(shown.parts.value(t)), partsText(pdf.parts.value(t)));
            }
        }
}

namespace {

// The words of every page of `pdf`.
QSet<QString> pdfWords(const QString &pdf) {
    QSet<QString> words;
    for (const QList<PdfWord> &page : arena::test::pdfPageWords(pdf))
        for (const PdfWord &word : page)
            words.insert(word.text);
    return words;
}

// The texts of the cells of `document`'s tables that its window shows on one line: of more than
// one character and without blanks, each a word of its own on a PDF's page.
QSet<QString> oneLineCells(const QTextDocument &document) {
    QSet<QString> texts;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextBlock block = table->cellAt(r, c).begin().currentBlock();
                    const QString text = block.text();
                    if (text.size() > 1 && !text.contains(u' ') && block.layout() &&
                        block.layout()->lineCount() == 1)
                        texts.insert(text);
                }
    return texts;
}

// The declaration summary's list (its units in a narrow key column, the registration time under
// a narrow heading) in a report window 1800 wide.
void writeDeclarationSummary(SavingFrame &saving) {
    const QJsonArray rows = report::output::testing::registerRows(1);
    report::output::testing::windowFont(saving.frame);
    const registerlist::Columns columns = registerlist::ColumnsFor(1, QString(), false);
    saving.frame.SetPumpMessages(false);
    saving.frame.StandardTableFromRows(&rows, columns.fields, columns.titles, columns.specs, "",
                                       QStringLiteral("青少年运动员年度确认申报汇总表"), QString(),
                                       QString(), 0, 1, 30);
    saving.frame.resize(1800, 700);
}

// The saved files of the list, as PDF, Word and RTF: the cells of `shown` that any of them
// breaks over lines, laid out by the office program.
void expectWholeInEverySave(SavingFrame &saving, const std::function<QSet<QString>()> &shown) {
    // The RTF first: the saves that name their file leave the answer to a dialog they never show.
    const QString rtf = saving.saveAsRtf(), pdf = saving.savePdf(), word = saving.saveWord();
    const QSet<QString> oneLine = shown();
    for (const char16_t *text : {u"注册时间", u"市体校代表团"})
        ASSERT_TRUE(oneLine.contains(QString::fromUtf16(text))) << "the window's own line";
    const struct {
        const char *name;
        QString file;
        bool office;
    } saved[] = {{"PDF", pdf, false}, {"Word", word, true}, {"RTF", rtf, true}};
    for (const auto &s : saved) {
        SCOPED_TRACE(s.name);
        QString read = s.file;
        if (s.office) {
            read = s.file + ".pdf";
            ASSERT_EQ(platform::OfficeConverter().convert(s.file, read, QStringLiteral("pdf")),
                      platform::OfficeResult::Converted);
        }
        const QSet<QString> words = pdfWords(read);
        QStringList broken;
        for (const QString &text : oneLine)
            if (!words.contains(text))
                broken << text;
        EXPECT_TRUE(broken.isEmpty()) << broken.join(u' ').toStdString();
    }
}

} // namespace

// The declaration summary's list as the report window shows it, saved as PDF, as Word and as
// RTF: every cell the window shows on one line stands on one line in each, laid out by the
// office program. The documents gave the columns their shares of the page, narrower than the
// window's, and broke "市体校代/表团" and "注册时/间".
TEST(WordTables, WhatTheWindowShowsOnOneLineStaysOnOneLine) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    SavingFrame saving(TRVE_FrameVariant::Docsmith());
    writeDeclarationSummary(saving);
    saving.frame.show();
    QCoreApplication::processEvents();
    const QSet<QString> shown = oneLineCells(*saving.frame.rve->document());
    expectWholeInEverySave(saving, [&] { return shown; });
}

// The same list saved by a window that is never shown before (a one-call save, a host that
// saves without showing): the saves take the columns the window lays out at its size, so every
// cell it shows on one line once it is shown stands whole in each. They had nothing of the
// window's lines and broke "第二中/学" and "注册时/间" again.
TEST(WordTables, ASaveOfAWindowNotShownYetKeepsWhatItShowsOnOneLine) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    SavingFrame saving(TRVE_FrameVariant::Docsmith());
    writeDeclarationSummary(saving);
    ASSERT_FALSE(saving.frame.isVisible());
    expectWholeInEverySave(saving, [&] {
        saving.frame.show();
        QCoreApplication::processEvents();
        return oneLineCells(*saving.frame.rve->document());
    });
}
