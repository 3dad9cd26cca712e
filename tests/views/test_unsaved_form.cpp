// A click on a row that would replace a form holding unsaved input asks first, with the pages'
// question; No leaves the row chosen before and sends no click, Yes lets the click through.

#include "RowMouse.h"
#include "UnsavedForm.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

using platform::Dialogs;
using views::UnsavedInput;

// The two questions differ only in what is unsaved, newly entered or changed data. The guard must
// produce them to the letter, "\r\r" included.
const QString kNewQuestion = QStringLiteral(
    "尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？");
const QString kChangesQuestion =
    QStringLiteral("尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？");

// A list of three rows with the guard installed. The tests set `unsaved` to choose what the guard
// is told, script the answer, and then read what got through: `clicked` records the signals and
// `dropped` counts the calls made when input is given up.
class UnsavedFormGuard : public ::testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&page);
        list = new QListWidget(&page);
        layout->addWidget(list);
        list->addItems(
            {QStringLiteral("张小明"), QStringLiteral("李小红"), QStringLiteral("王强")});
        // Chosen before the guard is installed, so this is the row that a "No" must leave current.
        list->setCurrentRow(0);
        page.resize(300, 300);
        // Shown and laid out before any click, because the row rectangles that mouse positions are
        // taken from exist only then.
        page.show();
        QApplication::processEvents();
        QObject::connect(list, &QListWidget::itemClicked,
                         [this](QListWidgetItem *item) { clicked << item->text(); });
        // The leading "2" tells a double click from a click on the same row.
        QObject::connect(list, &QListWidget::itemDoubleClicked,
                         [this](QListWidgetItem *item) { clicked << u'2' + item->text(); });
        // Both callbacks read the fixture's members when called, so a test may change `unsaved`
        // after the set-up.
        views::askBeforeReplacingForm(
            list, [this] { return unsaved; }, [this] { ++dropped; });
    }
    QPoint rowAt(int row) const { return list->visualItemRect(list->item(row)).center(); }
    void click(int row) { arena::test::clickRow(list, list->model()->index(row, 0)); }
    void doubleClick(int row) { arena::test::doubleClickRow(list, list->model()->index(row, 0)); }

    platform::ScriptedDialogs dialogs;
    QWidget page;
    QListWidget *list = nullptr;
    UnsavedInput unsaved = UnsavedInput::None;
    QStringList clicked;
    int dropped = 0;
};

// A double click yields a click first and then the double click, hence "王强" followed by "2王强".
TEST_F(UnsavedFormGuard, NothingUnsavedClicksAsEver) {
    click(1);
    doubleClick(2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(clicked, QStringList({"李小红", "王强", "2王强"}));
    EXPECT_EQ(dropped, 0);
}

TEST_F(UnsavedFormGuard, KeptInputTakesNoClickAndTheRowChosenBeforeStays) {
    const struct {
        UnsavedInput input;
        QString question;
    } cases[] = {{UnsavedInput::NewRecord, kNewQuestion},
                 {UnsavedInput::Changes, kChangesQuestion}};
    for (const auto &c : cases) {
        unsaved = c.input;
        // Messages pile up over both cases, so the count is taken anew: the first case goes from 0
        // to 2, the second from 2 to 4.
        const qsizetype asked = dialogs.messages().size();
        dialogs.nextAnswer(Dialogs::No);
        click(1);
        // Asserted, since last() on an empty list is not allowed.
        ASSERT_EQ(dialogs.messages().size(), asked + 1);
        EXPECT_EQ(dialogs.messages().last(), c.question);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_TRUE(list->item(0)->isSelected());
        EXPECT_FALSE(list->item(1)->isSelected());

        // A double click: one question, neither click nor double click.
        dialogs.nextAnswer(Dialogs::No);
        doubleClick(2);
        EXPECT_EQ(dialogs.messages().size(), asked + 2);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_TRUE(clicked.isEmpty()) << clicked.join('|').toStdString();
        EXPECT_EQ(dropped, 0);
    }
}

// After "Yes" the page is told once to drop its input, and the same click then selects row 2 and
// is signalled without a second question.
TEST_F(UnsavedFormGuard, InputLetGoLeavesThePagesStateAndTheClickGoesOn) {
    unsaved = UnsavedInput::Changes;
    dialogs.nextAnswer(Dialogs::Yes);
    click(2);
    EXPECT_EQ(dialogs.messages(), QStringList{kChangesQuestion});
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(clicked, QStringList{"王强"});
    EXPECT_EQ(list->currentRow(), 2);
}

TEST_F(UnsavedFormGuard, ARowsMenuAsksToo) {
    // With this policy the list emits customContextMenuRequested for a menu event, which gives the
    // test something to count.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    int menus = 0;
    QObject::connect(list, &QWidget::customContextMenuRequested, [&] { ++menus; });
    unsaved = UnsavedInput::NewRecord;
    dialogs.nextAnswer(Dialogs::No);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, rowAt(1));
    // sendEvent() delivers at once, so question and signal can be checked on the next lines.
    QApplication::sendEvent(list->viewport(), &menu);
    EXPECT_EQ(dialogs.messages(), QStringList{kNewQuestion});
    EXPECT_EQ(menus, 0);
    dialogs.nextAnswer(Dialogs::Yes);
    QApplication::sendEvent(list->viewport(), &menu);
    EXPECT_EQ(menus, 1);
}

} // namespace
