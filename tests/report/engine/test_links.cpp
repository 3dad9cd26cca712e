/*
 * Checks the SQL conditions that a link cell contributes to a details query and how they are
 * joined to it. The fixture reads column specs and link definitions with the real parsers, holds
 * one row of values, and gives ComposeLinkTag a lookup into that row. The tests compare the
 * returned text whole, so the blanks around a condition count as part of the result. The last test
 * passes such tags, with their &U and -U piece markers, to AssembleDetailsQuery, which puts the
 * condition behind the pieces of a union.
 */
#include "ReportSpecs.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace ReportSpec;

namespace {

// A query table definition and one row, as the fill would see them.
struct TagFixture {
    QList<Column> columns;
    QList<Link> links;
    QHash<QString, QString> row;

    TagFixture(const char *fields, const char *specs, const char *linkDefs) {
        ColumnSet set;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(ReadColumns(QString::fromUtf8(fields), "", QString::fromUtf8(specs),
                                Reader::Query, -1, set, nullptr));
        columns = set.columns;
        for (const QString &item : SplitTextToList(QString::fromUtf8(linkDefs)))
            links.append(ParseLinkItem(item));
    }
    // A field that was not put into the row reads as an empty string, since QHash::value gives a
    // default one, so it is treated like an empty cell.
    QString tag(int c, bool keyCell = false) const {
        return ComposeLinkTag(columns, links, c, keyCell,
                              [this](const QString &f) { return row.value(f); });
    }
};

} // namespace

// The delimiter in the definition picks the form: %U% gives a quoted literal with inner quotes
// doubled, @U@ a bare number if the value is one and a quoted literal otherwise, !U! a test
// against zero. An empty result means that the filter adds no condition.
TEST(LinkTag, OrdinaryCellConditionsByKind) {
    struct Case {
        const char *def;
        const char *value;
        const char *expected;
    };
    // Column 0 is a filter carrying the definition, column 1 a link cell with X.
    const Case cases[] = {
        {"a.U=%U%", "12", " and a.U='12' "},
        {"a.U=%U%", "", " and ( a.U is null  or a.U='' ) "},
        {"a.U=%U%", "O'Neil", " and a.U='O''Neil' "},
        {"a.U=%U%", "x' or '1'='1", " and a.U='x'' or ''1''=''1' "},
        {"a.U=%U%", " 12", ""},
        {"a.U=%U%", "总计", ""},
        {"a.U=%U%", "~x", ""},
        {"a.U=7", "ignored", " and a.U=7 "},
        {"#a.M=1", "ignored", " and a.M=1 "},
        {"a.U=@U@", "305", " and a.U=305 "},
        {"a.U=@U@", "-3.5", " and a.U=-3.5 "},
        {"a.U=@U@", "12a", " and a.U='12a' "},
        {"a.U=@U@", "1;drop", " and a.U='1;drop' "},
        {"a.U=@U@", "", " and a.U is null "},
        {"a.U=!U!", "0", " and a.U=0 "},
        {"a.U=!U!", "", " and a.U=0 "},
        {"a.U=!U!", "3", " and a.U<>0 "},
        {"a.U=!U!", " 0", ""},
        {"", "12", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.def) + " / " + c.value);
        // The added ';' turns an empty definition into one empty item; without it the list would
        // be empty and column 0 would have no Link at all.
        TagFixture f("U;N", "40GC;40HXC", (std::string(c.def) + ";").c_str());
        f.row.insert("U", QString::fromUtf8(c.value));
        EXPECT_EQ(f.tag(1), QString::fromUtf8(c.expected));
    }
}

// In a key cell the column's kind decides about the literal: a tick compares with 0, an integer
// stays bare if it is numeric, text is quoted. Definitions with @ or ! give nothing here, while
// fixed and raw ones work as before.
TEST(LinkTag, KeyCellConditionsByColumnKind) {
    struct Case {
        const char *spec;
        const char *def;
        const char *value;
        const char *expected;
    };
    // Column 0 is the filter; the link cell is column 1, a key column with X.
    const Case cases[] = {
        {"40BGC", "a.T=%U%", "1", " and a.T<>0 "},
        {"40BGC", "a.T=%U%", "  ", " and a.T=0 "},
        {"40BGC", "a.T=%U%", "", " and a.T=0 "},
        {"40GC", "a.T=%U%", "A'B", " and a.T='A''B' "},
        {"40GC", "a.T=%U%", "", " and ( a.T is null  or a.T='' ) "},
        {"40GC", "a.T=%U%", "总计", ""},
        {"40IGC", "a.T=%U%", "12", " and a.T=12 "},
        {"40IGC", "a.T=%U%", "12 or 1=1", " and a.T='12 or 1=1' "},
        {"40FGC", "a.T=%U%", "", " and a.T is null "},
        {"40GC", "a.T=@U@", "5", ""},
        {"40GC", "a.T=!U!", "5", ""},
        {"40GC", "a.T=9", "5", " and a.T=9 "},
        {"40GC", "#a.T>0", "5", " and a.T>0 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.def + " / " + c.value);
        TagFixture f("U;N", (std::string(c.spec) + ";40KHXC").c_str(),
                     (std::string(c.def) + ";").c_str());
        f.row.insert("U", QString::fromUtf8(c.value));
        EXPECT_EQ(f.tag(1, true), QString::fromUtf8(c.expected));
    }
}

TEST(LinkTag, OwnConditionMarkersAndOrder) {
    // Filter first, then the own kind 4 condition, then the piece markers.
    TagFixture f("U;F", "40GC;40HC", "a.U=%U%;a.F=@F@&U2-U4");
    f.row.insert("U", "12");
    f.row.insert("F", "305");
    EXPECT_EQ(f.tag(1), " and a.U='12'  and a.F=305 &U2-U4");

    // Markers stay when the own condition itself is left out.
    f.row.insert("F", "~sub");
    EXPECT_EQ(f.tag(1), " and a.U='12' &U2-U4");

    // Without a definition the column's own field is compared with its value.
    TagFixture own("Name", "40HC", "");
    own.row.insert("Name", "Li's");
    EXPECT_EQ(own.tag(0), " and Name='Li''s' ");
    // An empty own value is compared with '' in an ordinary cell but becomes "is null" in a key
    // cell.
    own.row.insert("Name", "");
    EXPECT_EQ(own.tag(0), " and Name='' ");
    EXPECT_EQ(own.tag(0, true), " and Name is null ");
    TagFixture ownInt("Cnt", "40IHC", "");
    ownInt.row.insert("Cnt", "8");
    EXPECT_EQ(ownInt.tag(0, true), " and Cnt=8 ");
    TagFixture ownTick("Ok", "40BHC", "");
    ownTick.row.insert("Ok", " ");
    EXPECT_EQ(ownTick.tag(0, true), " and Ok=0 ");

    // A filter that is also the link cell takes part twice.
    TagFixture twice("U", "40GHC", "a.U=%U%");
    twice.row.insert("U", "7");
    EXPECT_EQ(twice.tag(0), " and a.U='7'  and a.U='7' ");
}

// The condition goes behind each kept piece, the order clause once at the end. &U2-U5 keeps pieces
// 2 to 5 of six; &U3 on two pieces and -U2 without a start keep both.
TEST(DetailsQuery, PiecesAndMarkers) {
    const QString six = "s1 union s2 union s3 union s4 union s5 union s6";
    EXPECT_EQ(AssembleDetailsQuery(six, " order by 1", " and c=1 &U2-U5"),
              "s2 and c=1  union s3 and c=1  union s4 and c=1  union s5 and c=1  order by 1");
    const QString two = "p1 union p2";
    EXPECT_EQ(AssembleDetailsQuery(two, "", " and c=1 &U3"), "p1 and c=1  union p2 and c=1 ");
    EXPECT_EQ(AssembleDetailsQuery(two, "", " and c=1 &U1"), "p1 and c=1 ");
    EXPECT_EQ(AssembleDetailsQuery(two, "", " and c=1 -U2"), "p1 and c=1  union p2 and c=1 ");
    EXPECT_EQ(AssembleDetailsQuery(two, "", " and c=1 -U9"), "p1 and c=1  union p2 and c=1 ");
    EXPECT_EQ(AssembleDetailsQuery(two, "", ""), "p1 union p2");
    // The split looks for lower-case "union", so this text counts as one piece and gets the
    // condition once.
    EXPECT_EQ(AssembleDetailsQuery("q1 UNION q2", "", " and x=1 "), "q1 UNION q2 and x=1 ");
    EXPECT_EQ(AssembleDetailsQuery(six, "", "&U4-U2"), "s1 union s2 union s3 union s4");
}
