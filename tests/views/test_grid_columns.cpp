// The grid frame's reading of column specs and its rebuilding of specs for the exports.

#include "GridColumns.h"

#include <gtest/gtest.h>

namespace {

using K = GridValueKind;
using A = GridAlign;

// Follows column specs in both directions: ReadGridSpecItem turns one item into a
// GridColumnSetting, DefineGridColumns pairs whole semicolon lists of fields, titles, specs and
// pick lists, and GridExportSpecItem writes a setting back out as a spec. The per-item tests run
// over tables, and the item text is streamed into the failure message to name the row. The
// definition tests look at how the lists line up by position and at what makes a definition
// refuse. Nothing is shared between the tests, so their order does not matter.
TEST(GridSpecItem, ReadsWidthAlignmentDecimalsAndFlags) {
    const struct {
        const char *item;
        int width;
        A align;
        int decimals;
        K kind;
        bool key, keyRestart, total, notCollected;
    } cases[] = {
        {"60QKC", 60, A::Centre, 0, K::Text, true, true, false, false},
        {"40HTC2", 40, A::Centre, 2, K::Decimal, false, false, true, false},
        {"32BC", 32, A::Centre, 0, K::Tick, false, false, false, false},
        {"80", 80, A::Left, 0, K::Text, false, false, false, false},
        {"60r", 60, A::Right, 0, K::Text, false, false, false, false},
        {"60R", 60, A::Right, 0, K::Text, false, false, false, false},
        {"60NC0", 60, A::Centre, 0, K::Integer, false, false, false, true},
        {"60C0", 60, A::Centre, 0, K::Text, false, false, false, false},
        {"40C2K", 40, A::Centre, 2, K::Decimal, true, false, false, false}, // flags behind decimals
        {"60C2.5", 60, A::Centre, 0, K::Text, false, false, false, false},  // no whole decimals
        {"60N", 60, A::Left, 0, K::Text, false, false, false, true},        // N needs a "0"
        {"50FR", 50, A::Right, 0, K::Decimal, false, false, false, false},
    };
    // In "40HTC2" the digits in front give the width 40, C centres, the 2 behind it makes the kind
    // Decimal with two places, and T asks for a total. "60C0" stays Text, while "60NC0" becomes
    // Integer because N comes with the 0.
    for (const auto &c : cases) {
        // A fresh setting for each row keeps a flag set by one item from showing up in the next.
        GridColumnSetting s;
        bool editable = false;
        ASSERT_TRUE(ReadGridSpecItem(QString::fromLatin1(c.item), false, s, editable)) << c.item;
        EXPECT_EQ(s.width, c.width) << c.item;
        EXPECT_EQ(s.align, c.align) << c.item;
        EXPECT_EQ(s.decimals, c.decimals) << c.item;
        EXPECT_EQ(s.kind, c.kind) << c.item;
        EXPECT_EQ(s.key, c.key) << c.item;
        EXPECT_EQ(s.keyRestart, c.keyRestart) << c.item;
        EXPECT_EQ(s.total, c.total) << c.item;
        EXPECT_EQ(s.notCollected, c.notCollected) << c.item;
    }
}

// Refusal is the false return; what the setting holds afterwards is not checked. "80" is accepted
// in the table above but "" and "C" are not, so the letters are optional and the width is
// required.
TEST(GridSpecItem, LettersItDoesNotTakeSpoilTheWidth) {
    // A flag in first place stays, a doubled flag leaves one behind, G is no grid letter.
    for (const char *item : {"K60", "60KK", "G", "60G", "", "C"}) {
        GridColumnSetting s;
        bool editable = false;
        EXPECT_FALSE(ReadGridSpecItem(QString::fromLatin1(item), false, s, editable)) << item;
    }
}

// The second argument is the read-only switch. With it on, "60E" loses both the setting's editable
// mark and the separate flag, and "60P" loses editable but keeps its pick list.
TEST(GridSpecItem, EditableColumnsOnlyInGridsThatMayBeEdited) {
    const struct {
        const char *item;
        bool readOnly, editable, editableFlag, pickList, image;
    } cases[] = {
        {"60E", false, true, true, false, false}, {"60E", true, false, false, false, false},
        {"60P", false, true, false, true, false}, // a pick list does not stop the paging
        {"60P", true, false, false, true, false}, {"60J", false, false, false, false, true},
    };
    for (const auto &c : cases) {
        GridColumnSetting s;
        bool editableFlag = false;
        ASSERT_TRUE(ReadGridSpecItem(QString::fromLatin1(c.item), c.readOnly, s, editableFlag));
        // The switch prints as 0 or 1 right behind the item, so "60E1" in a failure means the
        // read-only row.
        EXPECT_EQ(s.editable, c.editable) << c.item << c.readOnly;
        EXPECT_EQ(editableFlag, c.editableFlag) << c.item << c.readOnly;
        EXPECT_EQ(s.pickList, c.pickList) << c.item;
        EXPECT_EQ(s.image, c.image) << c.item;
    }
}

TEST(GridDefinition, EmptyItemsShiftTheLaterOnesAndShortListsLeaveDefaults) {
    // The field list has four pieces, and dropping the empty one leaves a, b and c. Field b
    // therefore pairs with title B and spec "40", and c finds no spec left.
    const GridDefinition def = DefineGridColumns("a;;b;c|x", "A;B;C", "60C;40", "", false);
    ASSERT_TRUE(def.error.isEmpty());
    ASSERT_EQ(def.columns.size(), 3);
    EXPECT_EQ(def.columns[0].fieldName, "a");
    EXPECT_EQ(def.columns[1].fieldName, "b");
    EXPECT_EQ(def.columns[1].title, "B");
    EXPECT_EQ(def.columns[1].width, 40);
    EXPECT_EQ(def.columns[2].fieldName, "c") << "a field item with | is named by its first piece";
    EXPECT_EQ(def.columns[2].width, 0) << "no spec item: 0 wide";
    EXPECT_EQ(def.columns[2].align, A::Left);
}

TEST(GridDefinition, PickListsGoToThePickColumnsInOrder) {
    // The choices are indexed by column, not by pick list: the first list goes to column 0,
    // columns 1 and 2 are passed over, and the second list lands on column 3.
    const GridDefinition def =
        DefineGridColumns("a;b;c;d", "A;B;C;D", "60P;60;60JP;60P", "是|否;甲|乙|丙", false);
    ASSERT_TRUE(def.error.isEmpty());
    ASSERT_GT(def.choices.size(), 3);
    EXPECT_EQ(def.choices[0], (QStringList{"是", "否"}));
    EXPECT_TRUE(def.choices[2].isEmpty()) << "a picture column takes no pick list";
    EXPECT_EQ(def.choices[3], (QStringList{"甲", "乙", "丙"}));
}

TEST(GridDefinition, RefusesBadItemsAndTooManyColumns) {
    // One bad item refuses the whole definition: "60" is fine by itself, yet no column is kept,
    // and the error quotes the item at fault.
    const GridDefinition bad = DefineGridColumns("a;b", "A;B", "60;6G0", "", false);
    EXPECT_EQ(bad.error, QStringLiteral("列格式定义错误：6G0"));
    EXPECT_TRUE(bad.columns.isEmpty());

    QStringList fields;
    for (int i = 0; i < GridMaxColumns + 1; ++i)
        fields << QStringLiteral("f%1").arg(i);
    // One field over GridMaxColumns is refused, and after removeLast exactly GridMaxColumns is
    // accepted, so the limit itself is allowed. Empty title and spec lists are no error.
    EXPECT_FALSE(DefineGridColumns(fields.join(u';'), {}, {}, {}, false).error.isEmpty());
    fields.removeLast();
    EXPECT_TRUE(DefineGridColumns(fields.join(u';'), {}, {}, {}, false).error.isEmpty());
}

TEST(GridExportSpec, RebuildsTheReportLettersPerExport) {
    const struct {
        const char *item;
        double width;
        const char *pdf;
        const char *excel;
    } cases[] = {
        {"60QKC", 60, "60QKC", "60QKC"},
        {"40HTC2", 40, "40TFC2", "40C"},
        {"40TNC0", 40, "40TIC", "40C"},
        {"30TR", 30, "30R", "30R"}, // a total of text values adds nothing
        {"32BC", 32, "32BC", "32BC"},
        {"60Q", 60, "60L", "60"}, // Q without K means nothing to the report
        {"80ENPSA", 80, "80L", "80"},
        {"40C", 55.4, "55C", "55C"}, // the width the user gave the column
    };
    for (const auto &c : cases) {
        GridColumnSetting s;
        bool editable = false;
        ASSERT_TRUE(ReadGridSpecItem(QString::fromLatin1(c.item), false, s, editable));
        // True asks for the PDF form and false for the Excel form. The width comes from the first
        // argument, not from the setting, so "40C" shown 55.4 wide becomes "55C". Left alignment
        // is written as L for PDF and left out for Excel.
        EXPECT_EQ(GridExportSpecItem(c.width, s, true), QString::fromLatin1(c.pdf)) << c.item;
        EXPECT_EQ(GridExportSpecItem(c.width, s, false), QString::fromLatin1(c.excel)) << c.item;
    }
}

} // namespace
