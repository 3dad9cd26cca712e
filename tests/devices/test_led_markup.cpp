// Template grammar, column parsing and the page-line tags the preview reads.
#include "LedMarkup.h"
#include "LedTestSupport.h"
#include "shared/GbkCodec.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Columns = std::vector<std::pair<int, int>>; // (lead, width)

// Only the first Count entries are copied, so stale array slots past Count never reach a
// comparison.
Columns ColumnsOf(const LedColumnLayout &layout) {
    Columns columns;
    for (int k = 0; k < layout.Count; ++k)
        columns.emplace_back(layout.Lead[k], layout.Width[k]);
    return columns;
}

// The text goes through GBK because columns are measured in bytes: a Chinese character counts two,
// an ASCII one counts one.
LedPageTemplate Parse(const QString &text) {
    return ParseLedTemplate(ReadLedLines(toGbk(text)));
}

} // namespace

// A width includes the column's own lead. In the first case "Name" has three blanks before it,
// giving lead 3 and width 3 + 4 = 7; "Unit" has two, giving 2 and 6. In GBK " 姓名.." is 1 + 4 + 2 =
// 7. The last case offers 25 columns and keeps 20, the most a layout takes.
TEST(LedMarkup, ColumnsCountBytesWithLeadAndClosingBlank) {
    const struct {
        QByteArray text;
        Columns expected;
    } cases[] = {
        {"   Name  Unit\n", {{3, 7}, {2, 6}}},
        {"  ab cd\n", {{2, 4}, {1, 3}}},
        {"  ab cd", {{2, 4}}}, // the last column is never closed
        {toGbk(QStringLiteral(" 道次 姓名..\n")), {{1, 5}, {1, 7}}},
        {"\n  ab\n", {}}, // a line feed outside a column ends the parse
        {QByteArray(" a").repeated(25) + "\n", Columns(20, {1, 2})},
    };
    for (const auto &c : cases) {
        // A new layout for each case, so no columns carry over from the one before.
        LedColumnLayout layout;
        ParseColumns(c.text, layout);
        EXPECT_EQ(ColumnsOf(layout), c.expected) << c.text.toStdString();
    }
}

TEST(LedMarkup, ShippedStartListTemplate) {
    // This reads the label file the client ships, so editing that template can break the
    // expectations below.
    const LedPageTemplate t = ParseLedTemplate(ReadLedLines(LedTemplateBytes(ledtest::ReadBytes(
        QStringLiteral(ARENA_TEST_DATA "/../../client/devices/templet/ShowStartList.lbl")))));
    EXPECT_EQ(t.MainTitleBlock.BlankBefore, 1);
    EXPECT_EQ(t.MainTitleBlock.Indent, 1);
    EXPECT_EQ(t.TitleBlock.Indent, 1);
    EXPECT_EQ(t.SubTitleBlock.Indent, 1);
    EXPECT_EQ(t.ColumnTitle.Text, QStringLiteral(" 道次 号码   姓名     单位"));
    EXPECT_EQ(t.ColumnTitle.BlankBefore, 0);
    EXPECT_EQ(t.ColumnTitle.BlankAfter, 1);
    EXPECT_EQ(t.Columns.Alignment, LedLeft);
    // As each width holds its lead, a full row takes 5 + 7 + 9 + 13 = 34 bytes.
    EXPECT_EQ(ColumnsOf(t.Columns), (Columns{{1, 5}, {1, 7}, {1, 9}, {1, 13}}));
}

TEST(LedMarkup, TemplateGrammar) {
    // Header lines are skipped even when they hold tags; a title text without a leading blank
    // leaves its block unseen, so the blank lines after it still count before the title.
    const LedPageTemplate t = Parse(QStringLiteral("<Content><R> x y\n"
                                                   "head 2\n"
                                                   "head 3\n"
                                                   "<MainTitle>\n"
                                                   "<MainTitle>Game\n"
                                                   "<MainTitle>   \n"
                                                   "<SubTitle>  Heat\n"
                                                   "<SubTitle>\n"
                                                   "<SubTitle>\n"
                                                   "x<Title>\n"
                                                   "<ColumnTitle>\n"
                                                   "<ColumnTitle>Lane  Name\n"
                                                   "<ColumnTitle>\n"
                                                   "no tag here\n"
                                                   "<Content><R>  ab cd\n"));
    // One empty line before "Game" and one line of blanks after it make 2.
    EXPECT_EQ(t.MainTitleBlock.BlankBefore, 2);
    EXPECT_EQ(t.MainTitleBlock.Indent, 0);
    EXPECT_EQ(t.MainTitleBlock.BlankAfter, 0);
    // "  Heat" starts with two blanks, so this block is seen and the two empty lines after it
    // count as BlankAfter.
    EXPECT_EQ(t.SubTitleBlock.Indent, 2);
    EXPECT_EQ(t.SubTitleBlock.BlankAfter, 2);
    EXPECT_EQ(t.TitleBlock.BlankBefore, 1); // the text after the line's first '>'
    // Unlike the title blocks, the column title is seen by its text even without a leading blank:
    // one empty line counts before it and one after.
    EXPECT_EQ(t.ColumnTitle.BlankBefore, 1);
    EXPECT_EQ(t.ColumnTitle.Text, QStringLiteral("Lane  Name"));
    EXPECT_EQ(t.ColumnTitle.BlankAfter, 1);
    EXPECT_EQ(t.Columns.Alignment, LedRight);
    EXPECT_EQ(ColumnsOf(t.Columns), (Columns{{2, 4}, {1, 3}}));
}

// A line is cut after 199 bytes: 450 bytes give pieces of 199, 199 and 52, and only the last
// carries the line feed. With the short line that makes four entries.
TEST(LedMarkup, LongLinesAreReadInPiecesAndUtf8TemplatesInCodePageBytes) {
    const QList<QByteArray> lines = ReadLedLines(QByteArray(450, 'a') + "\r\nb\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), 199);
    EXPECT_EQ(lines[2], QByteArray(52, 'a') + '\n');
    // The carriage return is dropped, so parsers see a lone line feed as the line end.
    EXPECT_EQ(lines[3], QByteArray("b\n"));

    // The three "h" lines fill the header that the parser skips; without them the content line
    // would be skipped instead.
    const QString text = QStringLiteral("h\nh\nh\n<Content> 姓名.. 单位\n");
    const LedPageTemplate utf8 = ParseLedTemplate(ReadLedLines(LedTemplateBytes(text.toUtf8())));
    // These characters take three bytes each in UTF-8 but two in GBK. Counted after conversion the
    // widths are 1 + 4 + 2 = 7 and 1 + 4 = 5; counted in UTF-8 they would be 9 and 7.
    EXPECT_EQ(ColumnsOf(utf8.Columns), (Columns{{1, 7}, {1, 5}}));
}

// A dropped piece leaves no gap, so a piece's index is not its column number: "张三" comes second
// although an empty cell stood before it. A piece holding just a blank is not empty and stays.
TEST(LedMarkup, SplitTextDropsEmptyPieces) {
    EXPECT_EQ(SplitText(QStringLiteral("|1||张三| |"), QStringLiteral("|")),
              (QStringList{QStringLiteral("1"), QStringLiteral("张三"), QStringLiteral(" ")}));
}

TEST(LedMarkup, PageLineTags) {
    // What the preview reads from a line: move, no-shrink, alignment, font tag and the text.
    const auto describe = [](const QByteArray &line) {
        const LedPageLine l = ParseLedPageLine(line);
        QStringList parts;
        if (l.HasMove)
            parts << QStringLiteral("move %1").arg(l.MoveLine);
        // A negative value means the line has neither "<L>" nor "<A>", which is different from the
        // 0 that "<A>" gives.
        if (l.NoShrink >= 0)
            parts << QStringLiteral("noshrink %1").arg(l.NoShrink);
        // The first element names std::pair so that the list's type can be deduced; the bare
        // braces after it rely on that.
        for (const auto &[flag, name] : {std::pair{l.Left, "left"},
                                         {l.Right, "right"},
                                         {l.Placed, "placed"},
                                         {l.BlankMark, "blank"}})
            if (flag)
                parts << QString::fromLatin1(name);
        // Colour and Size are -1 when the attribute is absent or, as with "size=x", not a number.
        if (l.HasFont)
            parts << QStringLiteral("font %1/%2/%3").arg(l.Colour).arg(l.Size).arg(l.FontName);
        return parts.join(u' ') + u'|' + l.Text;
    };
    // With several tags the last one wins and the text starts after it: "ab<L>cd<A>ef" leaves
    // "ef". A move tag without a number means 1. Of the 130 letters after "<-L>", 120 are kept.
    const struct {
        QByteArray line;
        QString expected;
    } cases[] = {
        {"<move-9>\n", "move 9|"},
        {"<move>\n", "move 1|"},
        {"<-H>\n", "blank|"},
        {"Game\n", "|Game"},
        // The font tag is read from the whole line, even when a later tag cuts it away.
        {"<font size=16><-L> Lane Name\n", "left font -1/16/| Lane Name"},
        {"<font color=65535 size=11><-P> 1  Zhang\n", "placed font 65535/11/| 1  Zhang"},
        {"<font size=x name=Arial><-R>End\n", "right font -1/-1/Arial|End"},
        {"ab<L>cd<A>ef\n", "noshrink 0|ef"},
        {"cut<-L>" + QByteArray(130, 'x'), "left|" + QString(120, u'x')},
        {toGbk(QStringLiteral("<font size=12>我们\n")), "font -1/12/|我们"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(c.line), c.expected) << c.line.toStdString();
}
