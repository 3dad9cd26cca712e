// A report table built outside the document: written once (each row let go as it goes in) it
// gives the document it gives when it is kept, looks, pictures, borders and merges alike.
#include "ReportStyles.h"
#include "ReportTable.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// A table of every kind of cell content: texts of one and of two lines, a link, a picture,
// borders of a colour of their own, a best height, merged cells.
TReportTable sampleTable() {
    ReportTableLook look;
    look.outerColor = Qt::white;
    TReportTable table(4, 3, look);
    table.setHeadingRowCount(1);
    table.setBestWidth(1, 80);
    for (int c = 0; c < 3; ++c)
        table.addText(0, c, QStringLiteral("列%1").arg(c), 4, 1, 1);
    table.addText(1, 0, QStringLiteral("第一行\r第二行"), 3, 2, 0);
    table.addText(1, 1, QStringLiteral("A1"), 2, 0, 0, 7);
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    table.addPicture(1, 2, picture, QSize(12, 8), 1, QStringLiteral("photo"));
    table.setVAlign(2, 0, ReportCellAlign::Top);
    table.setBorders(2, 1, QColor(200, 10, 10), ReportBorder::Top | ReportBorder::Left);
    table.setBorders(2, 2, QColor(), ReportBorder::Bottom);
    table.setBestHeight(3, 0, 40);
    table.addText(3, 1, QStringLiteral("合并"), 0, 1, 1);
    table.mergeCells(3, 1, 2, 1);
    return table;
}

// The table's cells as the document holds them: texts, the picture's size and name, cell and
// paragraph formats (the pictures' resource names left out: each write numbers its own).
QStringList written(const QTextDocument &doc) {
    QStringList out;
    const auto show = [](QTextFormat f) {
        f.clearProperty(QTextFormat::ObjectIndex);
        f.clearProperty(QTextFormat::ImageName);
        QStringList props;
        const auto all = f.properties();
        for (auto it = all.begin(); it != all.end(); ++it)
            props << QString::number(it.key()) + u'=' + it.value().toString();
        return props.join(u',');
    };
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        out << show(table->format());
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QString line = show(cell.format()) + u'|';
                for (auto it = cell.begin(); !it.atEnd(); ++it)
                    for (auto f = it.currentBlock().begin(); !f.atEnd(); ++f)
                        line += f.fragment().text() + u':' + show(f.fragment().charFormat()) +
                                u'|' + show(it.currentBlock().blockFormat()) + u';';
                out << line;
            }
    }
    return out;
}

} // namespace

TEST(ReportTable, WrittenOnceItGivesTheDocumentItGivesWhenKept) {
    const ReportStyleSheet sheet;
    const TReportTable kept = sampleTable();
    QTextDocument fromKept;
    QTextCursor atKept(&fromKept);
    ASSERT_NE(kept.insertAt(atKept, sheet), nullptr);
    EXPECT_EQ(kept.rowCount(), 4); // kept whole: it can be written again
    EXPECT_EQ(kept.cellText(1, 0), QStringLiteral("第一行\n第二行"));

    TReportTable once = sampleTable();
    QTextDocument fromOnce;
    QTextCursor atOnce(&fromOnce);
    ASSERT_NE(std::move(once).insertAt(atOnce, sheet), nullptr);
    EXPECT_EQ(once.rowCount(), 0);

    EXPECT_EQ(written(fromOnce), written(fromKept));
    EXPECT_EQ(fromOnce.toPlainText(), fromKept.toPlainText());
    const QTextTable *table = qobject_cast<QTextTable *>(fromOnce.rootFrame()->childFrames()[0]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(3, 1).columnSpan(), 2);
    // The border colour of a cell's own, the default where none is given.
    EXPECT_EQ(table->cellAt(2, 1).format().toTableCellFormat().topBorderBrush().color(),
              QColor(200, 10, 10));
    EXPECT_EQ(table->cellAt(2, 2).format().toTableCellFormat().bottomBorderBrush().color(),
              QColor(Qt::black));
}
