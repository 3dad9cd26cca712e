// The shared widgets of the forms: the two-line list and the nullable date edit.

#include "ImageList.h"
#include "NullableDateEdit.h"
#include "TwoLineList.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

void click(QWidget *widget, const QPoint &at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

TEST(TwoLineList, TheRowButtonHasItsOwnSignalAndIsNoRowClick) {
    TTwoLineList list;
    list.resize(320, 200);
    TTwoLineListItem *first = list.AddRow(QStringLiteral("张三\t男"), QStringLiteral("一中\t田径"));
    first->SetButtonText(QStringLiteral("操作"));
    first->SetDataValue("athleteid", "a1");
    list.AddRow(QStringLiteral("李四"));
    list.show();
    QCoreApplication::processEvents();

    QSignalSpy buttons(&list, &TTwoLineList::buttonClicked);
    QSignalSpy rows(&list, &QListWidget::itemClicked);
    const QRect button = list.ButtonRect(first);
    ASSERT_FALSE(button.isEmpty());
    click(list.viewport(), button.center());
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.at(0).at(0).value<TTwoLineListItem *>(), first);
    EXPECT_EQ(rows.size(), 0);

    click(list.viewport(), list.visualItemRect(first).topLeft() + QPoint(40, 8));
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(buttons.size(), 1);
    EXPECT_EQ(first->DataValue("athleteid"), "a1");
    EXPECT_EQ(first->DataValue("unit"), "") << "a missing value reads empty";
    EXPECT_TRUE(list.ButtonRect(list.Row(1)).isEmpty()) << "no button text, no button";
}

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
    EXPECT_EQ(rows->child(0)->text(QAccessible::Description), QStringLiteral("【非奥项目】"));
}

TEST(TwoLineList, TicksAreChosenInEditModeOnly) {
    TTwoLineList list;
    list.resize(320, 200);
    TTwoLineListItem *row = list.AddRow(QStringLiteral("张三"), QStringLiteral("一中"));
    list.show();
    QCoreApplication::processEvents();
    const QPoint tick = TTwoLineDelegate::TickRect(list.visualItemRect(row)).center();
    click(list.viewport(), tick);
    EXPECT_FALSE(row->IsChecked());
    list.SetEditMode(true);
    QSignalSpy rows(&list, &QListWidget::itemClicked);
    click(list.viewport(), tick);
    EXPECT_TRUE(row->IsChecked());
    EXPECT_EQ(rows.size(), 0) << "a tick is a choice, not a row click";
    EXPECT_EQ(list.CheckedRows(), QList<TTwoLineListItem *>{row});
}

TEST(NullableDateEdit, CodeSetsSilentlyAndTheUserChangesAreSent) {
    TNullableDateEdit date;
    QSignalSpy edited(&date, &TNullableDateEdit::dateEdited);
    const struct {
        const char *given;
        const char *kept;
    } sets[] = {{"2026-03-05", "2026-03-05"}, {"", ""}, {"2026-02-30", ""}, {"bad", ""}};
    for (const auto &s : sets) {
        date.SetText(QString::fromLatin1(s.given));
        EXPECT_EQ(date.Text(), QString::fromLatin1(s.kept)) << s.given;
    }
    EXPECT_EQ(edited.size(), 0);

    date.SetText("2026-03-05");
    date.edit()->setText("2026-04-01");
    Q_EMIT date.edit()->editingFinished();
    date.edit()->setText("2026-13-01");
    Q_EMIT date.edit()->editingFinished();
    EXPECT_EQ(date.Text(), "2026-04-01") << "a typed text that is no date changes nothing";
    EXPECT_EQ(date.edit()->text(), "2026-13-01") << "and stays for the user to mend";
    EXPECT_FALSE(date.edit()->toolTip().isEmpty());
    date.edit()->clear();
    Q_EMIT date.edit()->editingFinished();
    EXPECT_EQ(date.Text(), "");
    ASSERT_EQ(edited.size(), 2);
    EXPECT_EQ(edited.at(0).at(0).toString(), "2026-04-01");
    EXPECT_EQ(edited.at(1).at(0).toString(), "");
}

TEST(NullableDateEdit, TheCalendarPopupPicksAndSaysWhenItOpensAndCloses) {
    TNullableDateEdit date(nullptr, TNullableDateEdit::Format::Month);
    date.show();
    date.SetText("2026-03-05");
    EXPECT_EQ(date.Text(), "2026-03") << "a whole date names its month";
    QSignalSpy opened(&date, &TNullableDateEdit::popupOpened);
    QSignalSpy closed(&date, &TNullableDateEdit::popupClosed);
    QSignalSpy edited(&date, &TNullableDateEdit::dateEdited);
    QString textWhenClosed;
    QObject::connect(&date, &TNullableDateEdit::popupClosed, [&] { textWhenClosed = date.Text(); });
    date.ShowPopup();
    EXPECT_TRUE(date.IsPopupOpen());
    auto *calendar = date.findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    Q_EMIT calendar->clicked(QDate(2025, 11, 20));
    EXPECT_EQ(textWhenClosed, "2025-11") << "the close is told after the pick";
    EXPECT_FALSE(date.IsPopupOpen());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(closed.size(), 1);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.at(0).at(0).toString(), "2025-11");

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
    EXPECT_TRUE(icons.Icon(QStringLiteral("no-such-role")).isNull());
}

} // namespace
