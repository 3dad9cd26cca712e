// The accessibility check on a small panel with one control of each kind, named and unnamed,
// and on the shared widgets of client/views as the pages use them.

#include "AccessibilityCheck.h"

#include "FormKit.h"
#include "Frame_stringgrid.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"
#include "shared/JsonValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Returns the widget with its own type, so a control can be made, named and used in one
// expression. The findings print these object names, so a renamed control also needs its expected
// line changed.
template <class W> W *named(W *widget, const char *name) {
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// Each named control below has an unnamed counterpart that differs in one point, so a failure
// shows which route to a name broke. The form is never shown, so the check cannot be relying on
// controls being visible on screen.
TEST(AccessibilityCheck, ReportsEveryUnnamedInputAndOnlyThose) {
    QWidget form;
    auto *panel = named(new QWidget(&form), "plDetail");
    // A second panel beside plDetail: a label placed here is no sibling of the field it names,
    // which is the case that separates edtUnit from edtPhone.
    auto *captions = named(new QWidget(&form), "plCaptions");
    // Named: a buddy beside it, an accessible name, the kit's label from another panel, texts.
    kit::label(panel, "lbName", "姓名：")->setBuddy(kit::edit(panel, "edtName"));
    kit::combo(panel, "cmbKind")->setAccessibleName("类别");
    // Same layout as edtPhone below, label and field in different panels, but labelFor also gives
    // the field an accessible name, so only edtPhone is reported.
    kit::labelFor(captions, "lbUnit", "单位", kit::edit(panel, "edtUnit"));
    kit::labelFor(panel, "lbBirth", "出生日期", named(new TNullableDateEdit(panel), "edtBirth"));
    // The name goes on the inner edit alone; the composite has neither label nor name of its own
    // and still counts as named.
    named(new TNullableDateEdit(panel), "edtEnd")->edit()->setAccessibleName("结束日期");
    kit::checkBox(panel, "chkLocal", "本地");
    // Without a name, but read-only and so not an input; memoNote is the same widget left writable
    // and is reported.
    named(new QPlainTextEdit(panel), "memoLog")->setReadOnly(true);
    // Hidden explicitly, which keeps it out of the findings; chkTick has the same empty text
    // without the hide() and is reported.
    kit::checkBox(panel, "chkSlot", "")->hide();
    // Unnamed.
    kit::edit(panel, "edtLoose", "输入备注");
    kit::label(captions, "lbPhone", "电话")->setBuddy(kit::edit(panel, "edtPhone"));
    // The buddy is set but the label has no text, which gets its own reason. The spin box yields
    // one finding, with none for the line edit inside it.
    kit::label(panel, "lbBlank")->setBuddy(named(new QSpinBox(panel), "spnAge"));
    kit::combo(panel, "cmbSchool", {}, true);
    kit::checkBox(panel, "chkTick", "");
    named(new QPlainTextEdit(panel), "memoNote");
    named(new QTextEdit(panel), "memoRich");
    // A buddy alone does not reach the box the composite types into.
    kit::label(panel, "lbStart", "开始日期")
        ->setBuddy(named(new TNullableDateEdit(panel), "edtStart"));
    // With no label at all the composite gets the general reason, once; the typing box reason is
    // for a composite like edtStart, whose buddy is there.
    named(new TNullableDateEdit(panel), "edtLast");
    // Not walked.
    auto *hosted = named(new QWidget(&form), "plHosted");
    kit::edit(hosted, "edtHosted");

    QStringList expected = {
        "edtLoose (QLineEdit): no buddy label and no accessible name",
        "edtPhone (QLineEdit): its label \"电话\" is in another panel, where screen readers do not "
        "look",
        "spnAge (QSpinBox): its buddy label shows no text",
        "cmbSchool (QComboBox): no buddy label and no accessible name",
        "chkTick (QCheckBox): no buddy label and no accessible name",
        "memoNote (QPlainTextEdit): no buddy label and no accessible name",
        "memoRich (QTextEdit): no buddy label and no accessible name",
        "edtStart (TNullableDateEdit): its typing box has no accessible name",
        "edtLast (TNullableDateEdit): no buddy label and no accessible name",
    };
    QStringList found = a11y::unnamedInputs(&form, {hosted});
    // Both lists are sorted because the order of the walk is not under test; a missing, extra or
    // doubled finding still fails.
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);
    // Skipping applies to the walk from the form: with the hosted panel itself as the root, its
    // field is reported.
    EXPECT_EQ(a11y::unnamedInputs(hosted), QStringList{"edtHosted (QLineEdit): no buddy label and "
                                                       "no accessible name"});
}

TEST(AccessibilityCheck, KitLabelForNamesWhatTheBuddyCannotReach) {
    QWidget form;
    auto *captions = new QWidget(&form);
    auto *fields = new QWidget(&form);
    QLineEdit *name = kit::edit(fields, "edtName");
    // Markup and the mnemonic sign are in the text on purpose: captionOf must give "姓 名", without
    // the tags or the "&".
    QLabel *beside = kit::labelFor(fields, "lbName", "<b>姓 &名</b>", name);
    QLineEdit *unit = kit::edit(fields, "edtUnit");
    // The blanks at the ends and the doubled one inside must not reach the accessible name, which
    // is expected as "所属 单位".
    kit::labelFor(captions, "lbUnit", " 所属  单位 ", unit);
    auto *date = new TNullableDateEdit(fields);
    // Label and field share a panel here, yet the name is still written, on the composite and on
    // its inner edit, because a buddy does not reach the inner edit.
    kit::setLabelFor(kit::label(fields, "lbDate", "日期"), date);
    EXPECT_EQ(beside->buddy(), name);
    // Beside its label the buddy is enough, and keeps following the label's text.
    EXPECT_TRUE(name->accessibleName().isEmpty());
    EXPECT_EQ(kit::captionOf(beside), "姓 名");
    EXPECT_EQ(unit->accessibleName(), "所属 单位");
    EXPECT_EQ(date->accessibleName(), "日期");
    EXPECT_EQ(date->edit()->accessibleName(), "日期");
}

// Four rows in ListBare: row 0 has display text, rows 1 and 2 only custom data, row 3 an
// accessible text. That makes 2 of 4, the first being row 1.
TEST(AccessibilityCheck, ReportsRowsAndNodesWithoutTextOfTheirOwn) {
    QWidget form;
    auto *list = named(new QListWidget(&form), "ListGood");
    kit::listItem(list, "张三", "一队");
    auto *bare = named(new QListWidget(&form), "ListBare");
    bare->addItem("李四");
    for (int i = 0; i < 2; ++i) {
        // Painted by a delegate from its data alone.
        auto *item = new QListWidgetItem(bare);
        item->setData(Qt::UserRole + 1, "王五");
    }
    (new QListWidgetItem(bare))->setData(Qt::AccessibleTextRole, "赵六");
    auto *tree = named(new QTreeWidget(&form), "treeUnits");
    auto *unit = new QTreeWidgetItem(tree, {"一队"});
    // A child node without text: it counts towards the tree's total of 2 and is described as a
    // child row instead of by number.
    new QTreeWidgetItem(unit);
    auto *lines = named(new TTwoLineList(&form), "ListAthletes");
    lines->AddRow("张三", "男");

    QStringList found = a11y::textlessRows(&form);
    found.sort();
    EXPECT_EQ(found,
              QStringList({"ListBare (QListWidget): 2 of 4 rows carry no text (first: row 1)",
                           "treeUnits (QTreeWidget): 1 of 2 rows carry no text (first: row "
                           "a child row)"}));
}

TEST(AccessibilityCheck, TheGridFrameAndTheSharedWidgetsPassAsThePagesUseThem) {
    TfrmStringGrid grid;
    JsonValue rows = JsonValue::array();
    for (const char *name : {"张三", "李四"})
        rows.append(JsonValue::object()
                        .add("ok", "1")
                        .add("name", name)
                        .add("score", JsonValue::number(9)));
    // The fields, titles and widths are parallel lists of four entries. The load is asserted
    // because an empty grid would have little in it to check.
    ASSERT_TRUE(grid.LoadRowsEx(&rows, "rowno;ok;name;score", "序号;检录;姓名;成绩",
                                "40;32BC;80;40E", "成绩", 30, false));
    EXPECT_EQ(a11y::offenders(&grid), QStringList());
    TTwoLineList list;
    // Edit mode is on before the row is added, so the row is checked with its button, which has a
    // text.
    list.SetEditMode(true);
    list.AddRow("张三", "男")->SetButtonText("删除");
    EXPECT_EQ(a11y::offenders(&list), QStringList());
}

} // namespace
