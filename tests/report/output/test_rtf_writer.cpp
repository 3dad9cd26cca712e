#include "RtfWriter.h"
#include "SampleDocuments.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace report::output;
using report::output::testing::tableDocument;

TEST(RtfWriter, EscapesUnicodeAndControlCharacters) {
    EXPECT_EQ(RtfWriter::escapeText(QStringLiteral("a{b}\\c\td")), "a\\{b\\}\\\\c\\tab d");
    // 第 is U+7B2C (31532); 页 U+9875 is above 0x7FFF and written as a negative number.
    EXPECT_EQ(RtfWriter::escapeText(QStringLiteral("第页")), "\\u31532?\\u-26507?");
}

TEST(RtfWriter, TablesKeepMergesBordersAndChineseFontCharset) {
    auto doc = tableDocument(QStringLiteral("标题"), 2);
    QTextTable *table = nullptr;
    for (auto it = doc->rootFrame()->begin(); !it.atEnd() && !table; ++it)
        table = qobject_cast<QTextTable *>(it.currentFrame());
    ASSERT_TRUE(table);
    table->mergeCells(2, 2, 2, 1); // a vertical merge in the data rows
    QTextTableCellFormat noTop;
    noTop.setTopBorder(0);
    table->cellAt(1, 0).setFormat(noTop);

    const QByteArray rtf = RtfWriter::write({doc.get()}, {});
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936"));
    // 宋体 in GBK, a Chinese font: by its name, or as the alternative of the face the pages draw
    // it with.
    EXPECT_TRUE(rtf.contains("\\fcharset134 \\'cb\\'ce\\'cc\\'e5;") ||
                QRegularExpression(QStringLiteral(R"(\\fcharset134 [^;{}]+\{\\\*\\falt )"
                                                  R"(\\'cb\\'ce\\'cc\\'e5\};)"))
                    .match(QString::fromLatin1(rtf))
                    .hasMatch())
        << rtf.left(300).toStdString();
    EXPECT_EQ(rtf.count("\\row"), 4);
    EXPECT_EQ(rtf.count("\\clvmgf"), 1);
    EXPECT_EQ(rtf.count("\\clvmrg"), 1);
    // The merged header cell is one wide cell: row 0 has two cell edges, the others three.
    const QByteArray firstRow =
        rtf.mid(rtf.indexOf("\\trowd"), rtf.indexOf("\\row") - rtf.indexOf("\\trowd"));
    EXPECT_EQ(firstRow.count("\\cellx"), 2);
    EXPECT_EQ(firstRow.count("\\clbrdrt\\brdrs"), 2);
    const qsizetype second = rtf.indexOf("\\trowd", rtf.indexOf("\\row"));
    const QByteArray secondRow = rtf.mid(second, rtf.indexOf("\\row", second) - second);
    EXPECT_EQ(secondRow.count("\\clbrdrt\\brdrs"), 2); // the first cell has no top border
    EXPECT_EQ(secondRow.count("\\clbrdrl\\brdrs"), 3);
    EXPECT_TRUE(rtf.contains(RtfWriter::escapeText(QStringLiteral("选手与单位"))));
}
