// The shared widgets of the forms: the two-line list and the nullable date edit.

#include "ImageList.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

// Sends a full left click straight to a widget, without a window system. On the release no button
// is held any more, as in a real event. The position is in the widget's own coordinates, so the
// list tests pass the viewport, where item views take their mouse input.
void click(QWidget *widget, const QPoint &at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        // sendEvent returns after the event is handled, so the signal spies can be read at once.
        QCoreApplication::sendEvent(widget, &event);
    }
}

// A click on the button in a row sends buttonClicked and must not also count as itemClicked. The
// test clicks the button first and then the text, watching both signals.
TEST(TwoLineList, TheRowButtonHasItsOwnSignalAndIsNoRowClick) {
    TTwoLineList list;
    list.resize(320, 200);
    TTwoLineListItem *first = list.AddRow(QStringLiteral("张三\t男"), QStringLiteral("一中\t田径"));
    first->SetButtonText(QStringLiteral("操作"));
    first->SetDataValue("athleteid", "a1");
    list.AddRow(QStringLiteral("李四"));
    list.show();
    // The rows must be laid out before their rectangles are asked for.
    QCoreApplication::processEvents();

    QSignalSpy buttons(&list, &TTwoLineList::buttonClicked);
    QSignalSpy rows(&list, &QListWidget::itemClicked);
    const QRect button = list.ButtonRect(first);
    ASSERT_FALSE(button.isEmpty());
    // Beside the first line: the second line, 4 pixels below the first, runs the whole row.
    const QRect row = list.visualItemRect(first);
    // The bound is where the second line begins. With a row top of 0 and a font height of 16, the
    // button must end above 24, or it would cover the second line's text.
    EXPECT_LT(button.bottom(), row.top() + 2 * 4 + list.fontMetrics().height());
    click(list.viewport(), button.center());
    ASSERT_EQ(buttons.size(), 1);
    ASSERT_GT(buttons.at(0).size(), 0);
    // The spy keeps each argument as a QVariant, so the row is taken out by its pointer type.
    EXPECT_EQ(buttons.at(0).at(0).value<TTwoLineListItem *>(), first);
    EXPECT_EQ(rows.size(), 0);

    // A point near the start of the first line, away from the button. The button count stays at
    // the 1 from the click before.
    click(list.viewport(), list.visualItemRect(first).topLeft() + QPoint(40, 8));
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_EQ(first->DataValue("athleteid"), "a1");
    EXPECT_EQ(first->DataValue("unit"), "") << "a missing value reads empty";
    ASSERT_GT(list.count(), 1);
    EXPECT_TRUE(list.ButtonRect(list.Row(1)).isEmpty()) << "no button text, no button";
}

// The row a list highlights is the record its page shows, which a left click chooses: a right or
// middle click on another row leaves the highlight where it was, unless the list has a menu for
// the row pressed, which then acts on that row.
TEST(TwoLineList, OnlyALeftClickOrARowsMenuMovesTheHighlight) {
    const struct {
        const char *name;
        Qt::MouseButton button;
        Qt::ContextMenuPolicy menu;
        // The row expected to be current after the click on row 1: 1 when the highlight moves, 0
        // when it stays.
        int current;
    } cases[] = {
        {"left", Qt::LeftButton, Qt::DefaultContextMenu, 1},
        {"right", Qt::RightButton, Qt::DefaultContextMenu, 0},
        {"middle", Qt::MiddleButton, Qt::DefaultContextMenu, 0},
        {"right, the row's menu", Qt::RightButton, Qt::CustomContextMenu, 1},
    };
    // Each case gets a list of its own, so no highlight is carried over from the case before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TTwoLineList list;
        list.resize(320, 200);
        list.setContextMenuPolicy(c.menu);
        list.AddRow(QStringLiteral("张三"));
        list.AddRow(QStringLiteral("李四"));
        // Starting on row 0 makes a move to row 1 visible, and a highlight left alone too.
        list.setCurrentRow(0);
        list.show();
        QCoreApplication::processEvents();
        const QPoint at = list.visualItemRect(list.Row(1)).center();
        // The press and release are written out because click() knows the left button alone.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), c.button,
                              type == QEvent::MouseButtonPress ? c.button : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(list.viewport(), &event);
        }
        EXPECT_EQ(list.currentRow(), c.current);
        // The selection is drawn apart from the current row, so both must agree. value(0) gives
        // null on an empty selection, which fails the check and does not read past the end.
        EXPECT_EQ(list.selectedItems().value(0), list.item(c.current));
    }
}

// TTwoLineListFill works by scope: it blocks the list's signals and its repainting when made, and
// puts both back as it found them when it goes.
TEST(TwoLineList, AFillAddsWholeRowsQuietlyAndTheListSignalsAgainAfterIt) {
    TTwoLineList list;
    list.show();
    // The model is an object of its own, so it still reports changes while the list's signals are
    // blocked. That makes the hidden work of a fill countable.
    QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy itemChanges(&list, &QListWidget::itemChanged);
    {
        const TTwoLineListFill fill(&list);
        EXPECT_TRUE(list.signalsBlocked());
        EXPECT_FALSE(list.updatesEnabled());
        for (int i = 0; i < 3; ++i)
            list.AddRow(QStringLiteral("运动员%1").arg(i), QStringLiteral("一中"),
                        {{"athleteid", QStringLiteral("A%1").arg(i)}, {"unit", "一中"}});
        ASSERT_GT(list.count(), 0);
        // The one change made to a row that is already in the list, and so the one dataChanged
        // expected below.
        list.Row(0)->SetChecked(true);
    }
    EXPECT_FALSE(list.signalsBlocked());
    EXPECT_TRUE(list.updatesEnabled());
    EXPECT_EQ(changes.size(), 1) << "rows join the list whole: only the tick changed one";
    // The tick reached the model, but itemChanged belongs to the blocked list and is not sent
    // later either.
    EXPECT_EQ(itemChanges.size(), 0);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.Row(2)->DataValue("athleteid"), "A2");
    EXPECT_EQ(list.Row(2)->Detail(), "一中");

    // Values set in one call join those the row has; a later value of a key wins.
    TTwoLineListItem *row = list.Row(1);
    // "unit" is replaced, "sport" is added and "athleteid" stays. The two values together raise a
    // single itemChanged.
    row->SetDataValues({{"unit", "二中"}, {"sport", "田径"}});
    EXPECT_EQ(row->DataValue("athleteid"), "A1");
    EXPECT_EQ(row->DataValue("unit"), "二中");
    EXPECT_EQ(row->DataValue("sport"), "田径");
    EXPECT_EQ(itemChanges.size(), 1);

    // A fill inside a list that was already quiet leaves it quiet.
    list.setUpdatesEnabled(false);
    // Both states are already off before the inner fill. If its end simply switched them on, it
    // would wake a list that its caller still wants quiet.
    list.blockSignals(true);
    { const TTwoLineListFill fill(&list); }
    EXPECT_TRUE(list.signalsBlocked());
    EXPECT_FALSE(list.updatesEnabled());
}

// The rows of a fill take one list of names beside their own values; a value set later on one
// row stays that row's.
TEST(TwoLineList, RowsOfAFillShareTheirNamesAndKeepTheirOwnValues) {
    TTwoLineList list;
    // One list of names serves both rows; the values are matched to it by position, so "A0"
    // belongs to "athleteid".
    const QStringList keys{"athleteid", "unit"};
    for (int i = 0; i < 2; ++i)
        list.AddRow(QStringLiteral("运动员%1").arg(i), QString(), keys,
                    {QStringLiteral("A%1").arg(i), QStringLiteral("一中")});
    ASSERT_EQ(list.count(), 2);
    // First a value under a shared name, then one under a name the shared list lacks. Neither may
    // show up in the other row, which is checked below.
    list.Row(0)->SetDataValue("unit", "二中");
    list.Row(0)->SetDataValue("sport", "田径");
    EXPECT_EQ(list.Row(0)->DataValue("athleteid"), "A0");
    EXPECT_EQ(list.Row(0)->DataValue("unit"), "二中");
    EXPECT_EQ(list.Row(0)->DataValue("sport"), "田径");
    EXPECT_EQ(list.Row(1)->DataValue("athleteid"), "A1");
    EXPECT_EQ(list.Row(1)->DataValue("unit"), "一中");
    EXPECT_EQ(list.Row(1)->DataValue("sport"), "");
    EXPECT_EQ(list.Row(1)->DataValue("missing"), "");
}

// A row's fields are parted by tabs on both lines: each shows as two blanks, so that a narrow
// list still shows the fields after the name instead of cutting the line off behind it.
TEST(TwoLineList, TabsBetweenTheFieldsShowAsTwoBlanksOnBothLines) {
    // Draws a one-row list and returns its picture. Each call uses a new list of the same size, so
    // two pictures differ only through their texts.
    auto picture = [](const QString &text, const QString &detail) {
        TTwoLineList list;
        list.resize(320, 120);
        list.AddRow(text, detail);
        return list.grab().toImage();
    };
    // Two tabs in a row must give four blanks and a single tab two, as the spelled-out text below
    // has them.
    const QImage tabs = picture(QStringLiteral("刘思雨\t\t已注册\t110102201001070048"),
                                QStringLiteral("跳水\t女\t2010"));
    EXPECT_EQ(tabs, picture(QStringLiteral("刘思雨    已注册  110102201001070048"),
                            QStringLiteral("跳水  女  2010")));
    // Guards the comparison above: had the fields after the name been cut off in both pictures,
    // they would be equal for the wrong reason. This shows that those fields are really drawn.
    EXPECT_NE(tabs, picture(QStringLiteral("刘思雨"), QStringLiteral("跳水  女  2010")));
}

// The first line is given as the item's name and the second as its description, so the second line
// is not lost to a user who cannot see it.
TEST(TwoLineList, AScreenReaderGetsTheRowsTextAndItsSecondLine) {
    TTwoLineList list;
    TTwoLineListItem *row = list.AddRow(QStringLiteral("100米"), QStringLiteral("【奥运项目】"));
    list.show();
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(&list);
    ASSERT_TRUE(rows);
    QAccessibleInterface *first = rows->child(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("100米"));
    EXPECT_EQ(first->text(QAccessible::Description), QStringLiteral("【奥运项目】"));
    row->SetDetail(QStringLiteral("【非奥项目】"));
    // The row is asked for again after the change, and must answer with the present text and not
    // with the one read before.
    EXPECT_EQ(rows->child(0)->text(QAccessible::Description), QStringLiteral("【非奥项目】"));
}

// The same spot is clicked twice, first outside edit mode and then in it. Only the second click
// may set the tick.
TEST(TwoLineList, TicksAreChosenInEditModeOnly) {
    TTwoLineList list;
    list.resize(320, 200);
    TTwoLineListItem *row = list.AddRow(QStringLiteral("张三"), QStringLiteral("一中"));
    list.show();
    QCoreApplication::processEvents();
    // The delegate works out the tick's place from the row's rectangle, so the click follows the
    // drawing if the layout changes.
    const QPoint tick = TTwoLineDelegate::TickRect(list.visualItemRect(row)).center();
    click(list.viewport(), tick);
    EXPECT_FALSE(row->IsChecked());
    list.SetEditMode(true);
    // The spy is made after the first click, which may well count as an ordinary row click.
    QSignalSpy rows(&list, &QListWidget::itemClicked);
    click(list.viewport(), tick);
    EXPECT_TRUE(row->IsChecked());
    EXPECT_EQ(rows.size(), 0) << "a tick is a choice, not a row click";
    EXPECT_EQ(list.CheckedRows(), QList<TTwoLineListItem *>{row});
}

// SetText is the road for code and sends nothing. Edits finished by the user send dateEdited with
// the new text.
TEST(NullableDateEdit, CodeSetsSilentlyAndTheUserChangesAreSent) {
    TNullableDateEdit date;
    QSignalSpy edited(&date, &TNullableDateEdit::dateEdited);
    const struct {
        const char *given;
        // What Text() gives back: a day that does not exist, such as 30 February, and plain
        // nonsense both leave the field empty.
        const char *kept;
    } sets[] = {{"2026-03-05", "2026-03-05"}, {"", ""}, {"2026-02-30", ""}, {"bad", ""}};
    for (const auto &s : sets) {
        date.SetText(QString::fromLatin1(s.given));
        EXPECT_EQ(date.Text(), QString::fromLatin1(s.kept)) << s.given;
    }
    EXPECT_EQ(edited.size(), 0);

    date.SetText("2026-03-05");
    date.edit()->setText("2026-04-01");
    // Setting the text from code does not send editingFinished, so the test sends it, as Enter or
    // leaving the field would.
    Q_EMIT date.edit()->editingFinished();
    date.edit()->setText("2026-13-01");
    Q_EMIT date.edit()->editingFinished();
    EXPECT_EQ(date.Text(), "2026-04-01") << "a typed text that is no date changes nothing";
    EXPECT_EQ(date.edit()->text(), "2026-13-01") << "and stays for the user to mend";
    // The tool tip is filled while the typed text is no date, so the user is told why it was not
    // taken.
    EXPECT_FALSE(date.edit()->toolTip().isEmpty());
    date.edit()->clear();
    Q_EMIT date.edit()->editingFinished();
    EXPECT_EQ(date.Text(), "");
    // Three edits were finished but two were sent: the date and the clearing. The month 13 changed
    // no value and is not told.
    ASSERT_EQ(edited.size(), 2);
    ASSERT_GT(edited.at(0).size(), 0);
    EXPECT_EQ(edited.at(0).at(0).toString(), "2026-04-01");
    ASSERT_GT(edited.at(1).size(), 0);
    EXPECT_EQ(edited.at(1).at(0).toString(), "");
}

// In the month format a value has seven characters. A full date may still be given, and its day is
// dropped.
TEST(NullableDateEdit, TheCalendarPopupPicksAndSaysWhenItOpensAndCloses) {
    TNullableDateEdit date(nullptr, TNullableDateEdit::Format::Month);
    date.show();
    date.SetText("2026-03-05");
    EXPECT_EQ(date.Text(), "2026-03") << "a whole date names its month";
    QSignalSpy opened(&date, &TNullableDateEdit::popupOpened);
    QSignalSpy closed(&date, &TNullableDateEdit::popupClosed);
    QSignalSpy edited(&date, &TNullableDateEdit::dateEdited);
    QString textWhenClosed;
    // Takes the value at the moment the popup closes. Reading it afterwards would not show whether
    // the pick came before the signal or after it.
    QObject::connect(&date, &TNullableDateEdit::popupClosed, [&] { textWhenClosed = date.Text(); });
    date.ShowPopup();
    EXPECT_TRUE(date.IsPopupOpen());
    auto *calendar = date.findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    // Sent by hand in place of a mouse click on a day. The 20th is dropped, which leaves
    // "2025-11".
    Q_EMIT calendar->clicked(QDate(2025, 11, 20));
    EXPECT_EQ(textWhenClosed, "2025-11") << "the close is told after the pick";
    EXPECT_FALSE(date.IsPopupOpen());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(closed.size(), 1);
    ASSERT_EQ(edited.size(), 1);
    ASSERT_GT(edited.at(0).size(), 0);
    EXPECT_EQ(edited.at(0).at(0).toString(), "2025-11");

    // A read-only edit ignores the request to open its popup, even when it comes from code.
    date.SetReadOnly(true);
    date.ShowPopup();
    EXPECT_FALSE(date.IsPopupOpen());
}

TEST(ImageList, EveryRoleHasAnIconOfTheThemeOrTheStyle) {
    const TImageList icons;
    const QStringList roles = TImageList::Roles();
    for (const char *role :
         {"save", "add", "delete", "back", "approve", "request", "card", "zoom", "rotate", "close"})
        EXPECT_TRUE(roles.contains(QLatin1String(role))) << role;
    for (const QString &role : roles)
        EXPECT_FALSE(icons.Icon(role).isNull()) << role.toStdString();
    // An unknown role gives a null icon and no substitute, so a misspelled name can be noticed by
    // the caller.
    EXPECT_TRUE(icons.Icon(QStringLiteral("no-such-role")).isNull());
}

// cacheKey names the icon's data. Equal keys from two lists mean that they share one icon, and a
// new key means it was made again.
TEST(ImageList, EachRoleIsDecodedOnceUntilTheStyleChanges) {
    const TImageList icons, other;
    const qint64 save = icons.Icon(QStringLiteral("save")).cacheKey();
    EXPECT_EQ(other.Icon(QStringLiteral("save")).cacheKey(), save) << "one icon for every button";
    EXPECT_NE(icons.Icon(QStringLiteral("add")).cacheKey(), save);
    const QString style = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Windows"));
    // EXPECT lets the test run on after a failure, so the line that puts the style back is still
    // reached.
    EXPECT_NE(icons.Icon(QStringLiteral("save")).cacheKey(), save)
        << "made again for the new style";
    // The style belongs to the whole application; left changed, it would reach the tests that run
    // later.
    QApplication::setStyle(style);
}

} // namespace
