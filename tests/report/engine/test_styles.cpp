/*
 * Checks a report style sheet from three sides: the numbers and contents of its standard styles,
 * the conversions that lead from one style number to another, and the round trip of those numbers
 * through QTextDocument formats. Each test builds its own sheet, so a style appended in one test
 * cannot shift the numbers another expects. Within the conversion test the calls build on each
 * other, so their order matters.
 */
#include "ReportStyles.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(ReportStyles, StandardNumbersAreTheInterface) {
    ReportStyleSheet sheet;
    // Fatal checks, because the lines below read text styles up to 36 and paragraph styles up to
    // 5.
    ASSERT_EQ(sheet.textStyleCount(), 37);
    ASSERT_EQ(sheet.paraStyleCount(), 6);
    struct Case {
        int n;
        const char *name;
        const char *font;
        int size;
    };
    const Case cases[] = {
        {0, "Normal text", "宋体", 11},   {2, "TitleFont Style", "黑体", 16},
        {8, "Font Hei12", "黑体", 12},    {11, "Font SongN11", "新宋体", 11},
        {13, "Font SongN9", "新宋体", 9}, {22, "ArialBlack_12", "Arial Black", 12},
        {33, "Font Song09H", "宋体", 9},  {36, "Arial_08", "Arial", 8},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(sheet.textStyle(c.n).name, QString::fromUtf8(c.name));
        EXPECT_EQ(sheet.textStyle(c.n).fontName, QString::fromUtf8(c.font));
        EXPECT_EQ(sheet.textStyle(c.n).size, c.size);
    }
    EXPECT_TRUE(sheet.textStyle(7).underline);
    EXPECT_TRUE(sheet.textStyle(14).bold);
    EXPECT_EQ(sheet.textStyle(15).color, QColor(255, 0, 0));
    EXPECT_EQ(sheet.textStyle(16).color, QColor(0, 0, 128));
    EXPECT_TRUE(sheet.textStyle(27).strikeOut);
    EXPECT_TRUE(sheet.textStyle(32).isLink);
    EXPECT_TRUE(sheet.textStyle(32).underline);
    EXPECT_EQ(sheet.paraStyle(1).alignment, Qt::AlignHCenter);
    EXPECT_EQ(sheet.paraStyle(2).lineSpacingPercent, 150);
    EXPECT_EQ(sheet.paraStyle(5).lineSpacingPercent, 100);
    EXPECT_EQ(sheet.paraStyle(5).alignment, Qt::AlignRight);
}

TEST(ReportStyles, ConversionReusesAnEqualStyleOrAppends) {
    ReportStyleSheet sheet;
    TextConversionInput in;
    in.boldDown = true;
    // Bold "Font SongN11" is "Font Song11B".
    EXPECT_EQ(sheet.convertTextStyle(11, 1, in), 14);
    // Bold "Normal text" does not exist yet: appended once, then reused.
    const int added = sheet.convertTextStyle(0, 1, in);
    // The standard styles take 0 to 36, so the first appended one gets 37.
    EXPECT_EQ(added, 37);
    EXPECT_FALSE(sheet.textStyle(added).standard);
    EXPECT_EQ(sheet.convertTextStyle(0, 1, in), added);
    in.boldDown = false;
    // Style 37 without bold equals style 0 again, so the standard number comes back and nothing is
    // appended.
    EXPECT_EQ(sheet.convertTextStyle(added, 1, in), 0);
    in.chosenFontSize = 12;
    EXPECT_EQ(sheet.convertTextStyle(19, 6, in), 21); // Arial 10 -> Arial 12
    EXPECT_EQ(sheet.convertTextStyle(5, 99, in), 5);  // unknown code: the style itself

    ParaConversionInput pin;
    pin.alignment = Qt::AlignHCenter;
    EXPECT_EQ(sheet.convertParaStyle(0, 1, pin), 1);
    int indented = sheet.convertParaStyle(0, 2, pin);
    // Paragraph styles 0 to 5 are standard, so the first new one is 6; the alignment still set in
    // pin plays no part in this code's result.
    EXPECT_EQ(indented, 6);
    EXPECT_EQ(sheet.convertParaStyle(0, 2, pin), indented);
    // Each pass converts the result of the one before, which makes thirteen indents counting the
    // one that gave style 6.
    for (int i = 0; i < 12; ++i)
        indented = sheet.convertParaStyle(indented, 2, pin);
    EXPECT_EQ(sheet.paraStyle(indented).leftIndent, 200);
    // The search for an equal style starts at the converted one, so style 0 is not found again.
    const int back = sheet.convertParaStyle(6, 3, pin);
    EXPECT_EQ(sheet.paraStyle(back).leftIndent, 0);
    EXPECT_EQ(sheet.paraStyle(back).alignment, Qt::AlignLeft);
}

TEST(ReportStyles, NumbersAreReadableFromTheDocument) {
    ReportStyleSheet sheet;
    QTextDocument doc;
    sheet.attachTo(&doc);
    EXPECT_EQ(ReportStyleSheet::of(&doc), &sheet);
    QTextCursor cur(&doc);
    cur.setBlockFormat(sheet.blockFormat(2));
    cur.insertText("x", sheet.charFormat(13));
    // A new document has one empty block, so "x" lands there as its only fragment.
    const QTextBlock block = doc.firstBlock();
    EXPECT_EQ(ReportStyleSheet::paraStyleNumber(block.blockFormat()), 2);
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(block.begin().fragment().charFormat()), 13);
    EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignRight);
    // A format without a style number must give -1, since 0 is a valid style.
    EXPECT_EQ(ReportStyleSheet::textStyleNumber(QTextCharFormat()), -1);
    // Formats are made once per style, whatever order they are asked for in.
    for (int n : {36, 1, 0, 35, 1})
        EXPECT_EQ(ReportStyleSheet::textStyleNumber(sheet.charFormat(n)), n);
    for (int n : {5, 2, 0})
        EXPECT_EQ(ReportStyleSheet::paraStyleNumber(sheet.blockFormat(n)), n);
    EXPECT_EQ(sheet.charFormat(16).foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(ReportStyleSheet::of(nullptr), nullptr);
}
