/*
 * Checks the controls and list items that the kit helpers make: a combo is found by its object
 * name, a list item joins its main text and detail with a line break and keeps values under names,
 * and a link label takes the Tab key.
 */
#include "FormKit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

TEST(FormKit, ControlsAreNamedAndCombosStartWithoutSelection) {
    QWidget form;
    QComboBox *kinds = kit::combo(&form, "cmbKind", {"甲", "乙"});
    EXPECT_EQ(form.findChild<QComboBox *>("cmbKind"), kinds);
    EXPECT_EQ(kinds->count(), 2);
    // Qt selects the first item added to an empty combo by itself, so -1 holds only because the
    // helper undoes that.
    EXPECT_EQ(kinds->currentIndex(), -1);
}

TEST(FormKit, ListItemsShowTwoLinesAndKeepNamedValues) {
    QListWidget list;
    QListWidgetItem *gun = kit::listItem(&list, "张三\t步枪(G1)", "一队\t起始时间：2026-01-01");
    kit::setItemData(gun, "gunid", "G1");
    kit::setItemData(gun, "isinduty", 1);
    QListWidgetItem *plain = kit::listItem(&list, "李四");
    EXPECT_EQ(gun->text(), "张三\t步枪(G1)\n一队\t起始时间：2026-01-01");
    EXPECT_EQ(kit::itemText(gun), "张三\t步枪(G1)");
    EXPECT_EQ(kit::itemDetail(gun), "一队\t起始时间：2026-01-01");
    EXPECT_EQ(kit::itemData(gun, "gunid").toString(), "G1");
    EXPECT_EQ(kit::itemData(gun, "isinduty").toInt(), 1);
    // A name never set gives an invalid QVariant, distinct from a stored 0 or empty text.
    EXPECT_FALSE(kit::itemData(gun, "athleteid").isValid());
    EXPECT_EQ(plain->text(), "李四");
    EXPECT_TRUE(kit::itemDetail(plain).isEmpty());
}

TEST(FormKit, LinkLabelsAreReachedByTheKeyboard) {
    QWidget form;
    QLabel *link = kit::linkLabel(&form, "lbRegNew", "新用户注册");
    EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(link->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
}
