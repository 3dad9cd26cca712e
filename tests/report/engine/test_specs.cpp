/*
 * Pins down the small text notations that describe a report: lists with separators, column specs
 * such as 40HTC3 and link definitions such as a.U=%U%, along with number formats and text
 * replacement. ParseColumnSpec reads one item by the letters its reader knows; ReadColumns joins
 * names, captions and specs by position into a ColumnSet. What concerns the whole table, such as
 * the percentage base, is kept in the set and not in the column, so the tests look at both.
 * Expected values are mostly listed in tables of cases, where a new rule can be added as one more
 * line.
 */
#include "ReportSpecs.h"

#include <gtest/gtest.h>

using namespace ReportSpec;

// A separator ends an item rather than standing between two, so "a;" is one item and ";;" is two
// empty ones. Columns are matched by position, which is why inner empty items must stay.
TEST(SplitTextToList, KeepsInnerEmptyItemsAndDropsEmptyRest) {
    struct Case {
        const char *text;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {}},          {"a;", {"a"}},       {"a;;b", {"a", "", "b"}},
        {";a", {"", "a"}}, {"a;b", {"a", "b"}}, {";;", {"", ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitTextToList(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_EQ(SplitTextToList(QStringLiteral("x\ry\r"), QLatin1Char('\r')),
              (QStringList{"x", "y"}));
}

namespace {

// The outcome of one parse; when ok is false the tests do not look at the rest.
struct SpecResult {
    bool ok;
    Column col;
    ColumnSet set;
};

SpecResult parse(const char *item, Reader reader) {
    SpecResult r;
    // The item is read as column 0, which is therefore the index expected wherever a spec makes
    // its column the percentage base.
    r.ok = ParseColumnSpec(QString::fromUtf8(item), reader, 0, r.col, r.set);
    return r;
}

} // namespace

// A spec is a width, flag letters, an alignment letter and a digit for the decimals: 40HTC3 is 40
// wide, a link, totalled, centred, with 3 decimals. T turns text into a decimal column. The digit
// 0 is stored as -1 to differ from no digit, and together with T it makes the column an integer
// one: compare 40TC0 with 60C0, which stays text.
TEST(ColumnSpec, CallerExamplesInTheQueryReader) {
    struct Case {
        const char *item;
        int width;
        int align;
        int kind;
        int decimals;
        const char *flags;
    };
    // flags: T total, K key, H link, X nolink, G filter, Q reset, O subtotal, J photo, P percent,
    // B tick, / line break, A percentage base
    const Case cases[] = {
        {"56C", 56, AlignCentre, KindText, 0, ""},
        {"240", 240, AlignLeft, KindText, 0, ""},
        {"80TC", 80, AlignCentre, KindDecimal, 0, "T"},
        {"60QKC", 60, AlignCentre, KindText, 0, "QK"},
        {"40BC", 40, AlignCentre, KindTick, 0, "B"},
        {"40HTC3", 40, AlignCentre, KindDecimal, 3, "HT"},
        {"40TC1", 40, AlignCentre, KindDecimal, 1, "T"},
        {"40TC0", 40, AlignCentre, KindInteger, -1, "T"},
        {"59TPC", 59, AlignCentre, KindDecimal, 0, "TP"},
        {"59TAC", 59, AlignCentre, KindDecimal, 0, "TA"},
        {"60C0", 60, AlignCentre, KindText, -1, ""},
        {"100GKC", 100, AlignCentre, KindText, 0, "GK"},
        {"100HXC", 100, AlignCentre, KindText, 0, "HX"},
        {"120L", 120, AlignLeft, KindText, 0, ""},
        {"60R", 60, AlignRight, KindText, 0, ""},
        {"60r", 60, AlignRight, KindText, 0, ""},
        {"50KOC", 50, AlignCentre, KindText, 0, "KO"},
        {"50JC", 50, AlignCentre, KindText, 0, "J"},
        {"90/L", 90, AlignLeft, KindText, 0, "/"},
        {"30NSC", 30, AlignCentre, KindText, 0, ""},
        {"40FC2", 40, AlignCentre, KindDecimal, 2, ""},
        {"40IC", 40, AlignCentre, KindInteger, 0, ""},
        {"40CX", 40, AlignCentre, KindText, 0, "X"},
        {"40C#", 40, AlignCentre, KindText, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const SpecResult r = parse(c.item, Reader::Query);
        ASSERT_TRUE(r.ok);
        const QString f = QString::fromUtf8(c.flags);
        EXPECT_EQ(r.col.width, c.width);
        EXPECT_EQ(r.col.align, c.align);
        EXPECT_EQ(r.col.kind, c.kind);
        EXPECT_EQ(r.col.decimals, c.decimals);
        EXPECT_EQ(r.col.isTotal, f.contains('T'));
        EXPECT_EQ(r.set.hasTotals, f.contains('T'));
        EXPECT_EQ(r.col.isKey, f.contains('K'));
        EXPECT_EQ(r.col.isLink, f.contains('H'));
        EXPECT_EQ(r.col.noLink, f.contains('X'));
        EXPECT_EQ(r.col.isFilter, f.contains('G'));
        EXPECT_EQ(r.col.resetOnKey, f.contains('Q'));
        EXPECT_EQ(r.col.subtotalOnKey, f.contains('O'));
        EXPECT_EQ(r.col.isPhoto, f.contains('J'));
        EXPECT_EQ(r.col.isPercent, f.contains('P'));
        EXPECT_EQ(r.col.isTick, f.contains('B'));
        EXPECT_EQ(r.col.lineBreak, f.contains('/'));
        // -1 stands for a table without a base column.
        EXPECT_EQ(r.set.percentBaseCol, f.contains('A') ? 0 : -1);
    }
}

TEST(ColumnSpec, EachReaderHasItsOwnLetters) {
    struct Case {
        const char *item;
        Reader reader;
        bool ok;
        int kind;
        bool photo;
        bool key;
        bool link;
    };
    const Case cases[] = {
        // J: the query reader keeps the kind, the details reader only sets the kind.
        {"50JC", Reader::Query, true, KindText, true, false, false},
        {"50JC", Reader::Details, true, KindPhoto, false, false, false},
        {"50JC", Reader::Titled, true, KindPhoto, true, false, false},
        {"50JC", Reader::Empty, true, KindPhoto, true, false, false},
        // K and H: removed without effect by the details reader; H unknown to the titled table.
        {"50KHC", Reader::Details, true, KindText, false, false, false},
        {"50KHC", Reader::Empty, true, KindText, false, true, true},
        {"50KHC", Reader::Titled, false, 0, false, false, false},
        {"50KC", Reader::Titled, true, KindText, false, true, false},
        // "/" and S belong to the query reader only (S also to the details reader).
        {"50/C", Reader::Empty, false, 0, false, false, false},
        {"50SC", Reader::Details, true, KindText, false, false, false},
        {"50SC", Reader::Empty, false, 0, false, false, false},
        {"50OC", Reader::Details, false, 0, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " reader " + std::to_string(int(c.reader)));
        const SpecResult r = parse(c.item, c.reader);
        ASSERT_EQ(r.ok, c.ok);
        // For a refused item the remaining expected values are mere fillers.
        if (!c.ok)
            continue;
        EXPECT_EQ(r.col.kind, c.kind);
        EXPECT_EQ(r.col.isPhoto, c.photo);
        EXPECT_EQ(r.col.isKey, c.key);
        EXPECT_EQ(r.col.isLink, c.link);
    }
    // T changes the kind in the query reader only; decimals are ignored by the free-form starts.
    EXPECT_EQ(parse("80TC", Reader::Details).col.kind, KindText);
    // The digit after C is accepted by this reader but not stored, so decimals stays 0.
    const SpecResult titled = parse("32C1", Reader::Titled);
    ASSERT_TRUE(titled.ok);
    EXPECT_EQ(titled.col.width, 32);
    EXPECT_EQ(titled.col.decimals, 0);
    EXPECT_EQ(parse("32C1", Reader::Empty).col.decimals, 0);
    // The details reader tests B twice, so two B are both taken.
    const SpecResult twoB = parse("40BBC", Reader::Details);
    ASSERT_TRUE(twoB.ok);
    EXPECT_TRUE(twoB.col.isTick);
    EXPECT_FALSE(parse("40BBC", Reader::Query).ok);
}

TEST(ColumnSpec, InvalidWidthsAreRefused) {
    // A flag is taken out once; a second T, an unknown letter or a blank is left among the digits,
    // and what remains is then no number. Negative widths are refused as well.
    for (const char *item : {"", "40TTC", "T40C", "C", "abc", "4 0C", "40ZC", "-40C"})
        EXPECT_FALSE(parse(item, Reader::Query).ok) << item;
    // A letter in the first position is never a flag; the alignment letter neither.
    EXPECT_FALSE(parse("K40", Reader::Query).ok);
    const SpecResult leadC = parse("C40", Reader::Query);
    EXPECT_FALSE(leadC.ok);
}

TEST(ColumnSpec, SecondAColumnKeepsTheFirstBase) {
    ColumnSet set;
    ASSERT_TRUE(
        ReadColumns("a;b;c", "A;B;C", "59TAC;59TAC;59TPC", Reader::Query, -1, set, nullptr));
    EXPECT_EQ(set.percentBaseCol, 0);
    ASSERT_GT(set.columns.size(), 2);
    EXPECT_TRUE(set.columns[2].isPercent);
}

TEST(ColumnSpec, ReadColumnsFillsByPositionAndRefusesFaults) {
    ColumnSet set;
    QString error;
    // Three fields but two specs: the third column gets the defaults, width 0, left-aligned text.
    // A missing caption is empty and no fault.
    ASSERT_TRUE(ReadColumns("a;b;c", "A;;", "40C;60R", Reader::Query, -1, set, &error));
    ASSERT_EQ(set.columns.size(), 3);
    EXPECT_EQ(set.columns[1].caption, "");
    EXPECT_EQ(set.columns[1].align, AlignRight);
    EXPECT_EQ(set.columns[2].width, 0);
    EXPECT_EQ(set.columns[2].align, AlignLeft);
    EXPECT_EQ(set.columns[2].kind, KindText);

    // The empty table reads spec items beyond its columns, so a bad one is refused.
    EXPECT_TRUE(ReadColumns("", "", "10;20;30;40;50;60", Reader::Empty, 4, set, &error));
    EXPECT_EQ(set.columns.size(), 4);
    EXPECT_FALSE(ReadColumns("", "", "10;20;30;40;50;6Z0", Reader::Empty, 4, set, &error));
    // A failed read leaves no half-filled columns behind.
    EXPECT_TRUE(set.columns.isEmpty());

    ASSERT_FALSE(ReadColumns("a;b", "", "40C;4T0TC", Reader::Query, -1, set, &error));
    // The message quotes the faulty item, so that it can be found in a long spec.
    EXPECT_TRUE(error.contains("4T0TC"));

    QStringList many;
    for (int i = 0; i < 257; ++i)
        many << QString("f%1").arg(i);
    // The limit is 256 columns: 257 fields are refused, and with one taken away they are accepted.
    EXPECT_FALSE(ReadColumns(many.join(';'), "", "", Reader::Query, -1, set, &error));
    many.removeLast();
    EXPECT_TRUE(ReadColumns(many.join(';'), "", "", Reader::Query, -1, set, &error));
}

// The character after '=' gives the kind: % a row value, @ a number, ! a zero test, anything else
// a fixed value; a leading # makes the whole item raw text. A missing closing mark takes the rest
// as the name, and text behind a closing mark is dropped. Pieces count from 1, so 0 means none
// given, and &U0 is no marker but stays in the raw text.
TEST(LinkDefinition, Grammar) {
    struct Case {
        const char *item;
        int kind;
        const char *column;
        const char *value;
        int first;
        int last;
    };
    const Case cases[] = {
        {"a.DelegationID=%DelegationID%", LinkRowValue, "a.DelegationID", "DelegationID", 0, 0},
        {"#a.MedalType=1&U1", LinkRaw, "a.MedalType=1", "a.MedalType=1", 1, 0},
        {"#1=1&U2-U5", LinkRaw, "1=1", "1=1", 2, 5},
        {"a.FuncID=@FuncID@", LinkNumber, "a.FuncID", "FuncID", 0, 0},
        {"a.Flag=!Flag!", LinkZeroTest, "a.Flag", "Flag", 0, 0},
        {"FieldName", LinkRowValue, "FieldName", "FieldName", 0, 0},
        {"a.Kind=3", LinkFixed, "a.Kind", "3", 0, 0},
        {"  ", LinkNone, "", "", 0, 0},
        {"", LinkNone, "", "", 0, 0},
        {"a.X=%%", LinkRowValue, "a.X", "a.X", 0, 0},
        {"a.X=%Open", LinkRowValue, "a.X", "Open", 0, 0},
        {"a.X=%F%tail", LinkRowValue, "a.X", "F", 0, 0},
        {"#x=1&U2&U2", LinkRaw, "x=1", "x=1", 2, 0},
        {"#x=1&U0", LinkRaw, "x=1&U0", "x=1&U0", 0, 0},
        {"a.B=@B@-U3", LinkNumber, "a.B", "B", 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        const Link l = ParseLinkItem(QString::fromUtf8(c.item));
        EXPECT_EQ(l.kind, c.kind);
        EXPECT_EQ(l.column, QString::fromUtf8(c.column));
        EXPECT_EQ(l.value, QString::fromUtf8(c.value));
        EXPECT_EQ(l.firstPiece, c.first);
        EXPECT_EQ(l.lastPiece, c.last);
    }
}

TEST(Numbers, SumAndPercentFormats) {
    Column integer;
    integer.kind = KindInteger;
    Column decimal2;
    decimal2.kind = KindDecimal;
    decimal2.decimals = 2;
    Column general;
    general.kind = KindDecimal;
    Column noDecimals = general;
    noDecimals.decimals = -1;
    // Integer sums are cut towards zero and not rounded, so 7.9 gives 7 and -7.9 gives -7. A zero
    // sum shows as a single blank.
    EXPECT_EQ(FormatSum(7.9, integer), "7");
    EXPECT_EQ(FormatSum(-7.9, integer), "-7");
    EXPECT_EQ(FormatSum(0.0, integer), " ");
    EXPECT_EQ(FormatSum(3.14159, decimal2), "3.14");
    // Decimals of 0 or -1 mean no fixed count, not "round to a whole number": the value keeps the
    // digits it needs.
    EXPECT_EQ(FormatSum(3.14159, general), "3.14159");
    EXPECT_EQ(FormatSum(3.14159, noDecimals), "3.14159");
    EXPECT_EQ(FormatSum(12.0, general), "12");
    // The sum is 0.30000000000000004 as a double; the format must not show that tail.
    EXPECT_EQ(FormatSum(0.1 + 0.2, general), "0.3");
    EXPECT_EQ(FormatPercent(1, 3), "33.3");
    // A share of zero and a base of zero both give a blank, so nothing is divided by zero.
    EXPECT_EQ(FormatPercent(0, 3), " ");
    EXPECT_EQ(FormatPercent(1, 0), " ");
    EXPECT_EQ(FormatFixed(3, 2), "3.00");
    EXPECT_EQ(Number(" 2.5 "), 2.5);
    // Text that is not wholly a finite number counts as 0, so such a cell adds nothing to a sum.
    EXPECT_EQ(Number("12a"), 0.0);
    EXPECT_EQ(Number("inf"), 0.0);
    EXPECT_EQ(Number(""), 0.0);
}

// After a replacement the search starts again at the front, so matches that arise from it are
// replaced too: "aabb" becomes "ab" and then "". If the new text contains the old, as with a and
// aa, one pass is made, since restarting would never end.
TEST(ReplaceText, ReplaceAllKeepsRestartResultAndNeverLoops) {
    EXPECT_EQ(ReportText::ReplaceAllText("aabb", "ab", ""), "");
    EXPECT_EQ(ReportText::ReplaceAllText("a\r\nb\rc", "\r\n", "\n"), "a\nb\rc");
    EXPECT_EQ(ReportText::ReplaceAllText("xaaay", "aa", "a"), "xay");
    EXPECT_EQ(ReportText::ReplaceAllText("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReportText::ReplaceAllText("abc", "", "x"), "abc");
    // Traced: aab, abba, bbaba, bbbbaa; after three replacements no "ab" is left.
    EXPECT_EQ(ReportText::ReplaceAllText("aab", "ab", "bba"), "bbbbaa"); // ends after growing
    EXPECT_EQ(ReportText::ReplaceAllText("aab", "ab", "bbaa"), "abbaa"); // would grow for ever
    EXPECT_EQ(ReportText::ReplaceText("a b c", " ", "_"), "a_b_c");
    EXPECT_EQ(ReportText::ReplaceText("xX", "x", "y"), "yX");
}

TEST(ReplaceText, PlaceholderIsBoundedAt21) {
    QByteArray text = QByteArray("$T,").repeated(25);
    // At most 21 places are filled in one call, so 25 - 21 = 4 remain.
    ASSERT_TRUE(ReportText::ReplacePlaceholder(text, "$T", "v"));
    EXPECT_EQ(text.count("$T"), 4);
    EXPECT_EQ(text.count("v,"), 21);

    QByteArray inner = "$T";
    ASSERT_TRUE(ReportText::ReplacePlaceholder(inner, "$T", "[$T]"));
    EXPECT_EQ(inner, "[$T]"); // the copy inside the value is not replaced again

    QByteArray removed = "$Ta$Tb";
    ASSERT_TRUE(ReportText::ReplacePlaceholder(removed, "$T", ""));
    EXPECT_EQ(removed, "ab");

    QByteArray untouched = "abc";
    // An empty placeholder is refused with false, whereas one that does not occur is a success
    // that changes nothing.
    EXPECT_FALSE(ReportText::ReplacePlaceholder(untouched, "", "x"));
    EXPECT_TRUE(ReportText::ReplacePlaceholder(untouched, "zz", "x"));
    EXPECT_EQ(untouched, "abc");
    // Positions count from 1, for the start as well as the result, which leaves 0 free for "not
    // found".
    EXPECT_EQ(ReportText::FindTextFrom("abcabc", 2, "abc"), 4);
    EXPECT_EQ(ReportText::FindTextFrom("abcabc", 5, "abc"), 0);
}

// Colons and blanks become underscores, while commas, percent signs, quotes, dots and slashes are
// dropped. So ": " gives two underscores but ", " just one.
TEST(ReplaceText, FileSafeTitle) {
    EXPECT_EQ(ReportText::FileSafeTitle(QString::fromUtf8("2024: 省队, 名单%")),
              QString::fromUtf8("2024__省队_名单"));
    EXPECT_EQ(ReportText::FileSafeTitle(""), "");
    EXPECT_EQ(ReportText::FileSafeTitle("..\\../etc/x"), "etcx");
    EXPECT_EQ(ReportText::FileSafeTitle("a\tb\nc?*<>|"), "abc?*<>|");
    EXPECT_EQ(ReportText::FileSafeTitle("\"q\";'r'"), "qr");
}
