// Rows about as tall as a page on the toolkit's layout, read back from the PDF (pdftotext and
// pdftocairo): a row that a page holds stands whole on one page, a taller one starts on the page
// where it stands, below what is there, and goes on below the heading of the next pages, directly
// under it; every line once, in order, inside the page's text area.
#include "Oracles.h"
#include "PdfExporter.h"
#include "PdfTablePages.h"
#include "RegisterDocuments.h"
#include "ReportEditor.h"
#include "Rveframe.h"
#include "SampleDocuments.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <string>

using namespace report::output;

namespace {

// `rows` rows of notes of `lines` lines each, the unit keyed or plain, in sections by unit.
void fillNotes(TRVE_Frame &frame, int rows, int lines, bool keys, bool sections, int perUnit) {
    report::output::testing::windowFont(frame);
    QJsonArray data = report::output::testing::noteRows(rows, [lines](int) { return lines; });
    for (int i = 0; i < rows; ++i) {
        QJsonObject row = data.at(i).toObject();
        row[QStringLiteral("unit")] = QStringLiteral("代表队%1").arg(i / perUnit);
        data[i] = row;
    }
    frame.SetPumpMessages(false);
    frame.StandardTableFromRows(&data, "unit;name;note", "单位;姓名;说明",
                                keys ? "80KC;80;260" : "80C;80;260", sections ? "unit" : "",
                                QStringLiteral("说明表"), QString(), QString(), 0, 0, 30);
}

// Each body row of the document's tables, its cells as a reader reads them: no blanks, no breaks.
QList<QStringList> documentRows(const QTextDocument &doc) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{2029}\\x{2028}]"));
    QList<QStringList> rows;
    for (QTextFrame *child : doc.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(child);
        for (int r = 1; table && r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                QTextCursor text(table->document());
                text.setPosition(table->cellAt(r, c).firstPosition());
                text.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
                cells << text.selectedText().remove(blanks);
            }
            rows << cells;
        }
    }
    return rows;
}

struct Shape {
    std::string name;
    int rows, lines;
    bool keys = false, sections = false, landscape = false;
    int perUnit = 4;
};

// The PDF of `shape` on the toolkit's layout (or the rows road, where `byRows` asks for it) read
// back: every row whole and in order, nothing over the heading or outside the text area, and each
// row either whole on one page or starting on the page where the row before it ends.
void expectRowsStartWhereTheyStand(const Shape &shape, bool byRows, const QString &file) {
    const std::string name =
        shape.name + ", " + std::to_string(shape.lines) + " lines" + (byRows ? ", by rows" : "");
    TRVE_Frame frame;
    fillNotes(frame, shape.rows, shape.lines, shape.keys, shape.sections, shape.perUnit);
    const QTextDocument &doc = *frame.rve->document();
    ReportPageSettings page;
    page.title = QStringLiteral("说明表");
    page.orientation = shape.landscape ? 1 : 0;
    page.longTableRows = byRows ? 1 : 200;
    ASSERT_TRUE(PdfExporter::writePdf(doc, page, file)) << name;
    const arena::test::TableReadBack back = arena::test::readTablePages(file, shape.landscape);
    EXPECT_TRUE(back.faults.isEmpty())
        << name << ": " << back.faults.size() << " faults, the first "
        << back.faults.mid(0, 3).join(QStringLiteral("; ")).toStdString();
    const QList<QStringList> expected = documentRows(doc);
    ASSERT_EQ(back.rows.rows.size(), expected.size()) << name;
    // The room a page leaves below its lowest text, in lines of that text.
    const QList<QList<arena::test::PdfWord>> words = arena::test::pdfPageWords(file);
    const QRectF body = arena::test::reportBody(shape.landscape);
    const auto linesLeft = [&](int p) {
        double lowest = body.top(), line = 1;
        for (const arena::test::PdfWord &w : words.value(p))
            if (!arena::test::pageDecoration(w, body) && w.box.bottom() > lowest) {
                lowest = w.box.bottom();
                line = w.box.height();
            }
        return (body.bottom() - lowest) / line;
    };
    int lastPage = 0; // where the title stands, above the first row
    for (qsizetype r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(back.rows.rows.at(r), expected.at(r)) << name << ", row " << r + 1;
        const QList<int> &on = back.rows.pages.at(r);
        // A new section starts on a page of its own.
        const bool sectionStart = shape.sections && r > 0 && r % shape.perUnit == 0;
        // Where the page before leaves no room for a line of every cell, the row starts on the
        // next one.
        if (on.size() > 1 && !sectionStart && linesLeft(lastPage) > 3) {
            EXPECT_EQ(on.front(), lastPage) << name << ", row " << r + 1 << " of pages "
                                            << on.front() + 1 << "-" << on.back() + 1;
        } else {
            EXPECT_LE(on.front(), lastPage + 1) << name << ", row " << r + 1;
        }
        lastPage = on.back();
    }
}

} // namespace

// Around a page's height, a line at a time: a page holds 38 lines of notes below the heading of
// a portrait page, 24 of a landscape one. A row of a line more than a page was moved on whole and
// only then split, leaving the first page to the title alone; and where it took the page as
// holding the row by the heights of its lines alone (without the cells' paddings and lines),
// it was laid out a line a page.
TEST(TableRowStarts, RowsOfAPageAndALineMoreStartWhereTheyStand) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    QTemporaryDir dir;
    const Shape shapes[] = {{"portrait", 4, 0}, {"landscape, keyed", 5, 0, true, false, true}};
    for (const Shape &base : shapes) {
        const int holds = base.landscape ? 24 : 38;
        for (int lines = holds - 1; lines <= holds + 2; ++lines) {
            Shape shape = base;
            shape.lines = lines;
            for (bool byRows : {false, true})
                expectRowsStartWhereTheyStand(shape, byRows, dir.filePath(QStringLiteral("p.pdf")));
        }
    }
}

// The rest of a row split over pages stands directly below the repeated heading: keyed on
// landscape pages, an empty bordered row stood between them, and the piece before the page end
// lost the lines drawn there.
TEST(TableRowStarts, TheRestOfASplitRowStandsDirectlyBelowTheHeading) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    QTemporaryDir dir;
    const Shape shapes[] = {{"landscape, keyed", 8, 62, true, false, true},
                            {"sections of 7 rows", 21, 95, false, true, false, 7},
                            {"portrait, keyed", 8, 95, true}};
    for (const Shape &shape : shapes)
        expectRowsStartWhereTheyStand(shape, false, dir.filePath(QStringLiteral("s.pdf")));
}
