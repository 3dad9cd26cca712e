// The widget-backed dialogs, answered through the real message box offscreen.

#include "platform/widgets/WidgetDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses `button` on the next message box that opens and remembers what it showed.
struct Answerer {
    QString text;
    QString title;
    QStringList buttons;

    void press(QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            title = box->windowTitle();
            buttons.clear();
            for (QAbstractButton *shown : box->buttons())
                buttons << shown->text();
            buttons.sort();
            box->button(button)->click();
        });
    }
};

} // namespace

TEST(WidgetDialogs, ConfirmationReturnsTheModalResult) {
    platform::WidgetDialogs dialogs;
    Answerer answerer;
    answerer.press(QMessageBox::Yes);
    EXPECT_EQ(dialogs.confirmYesNo(QStringLiteral("确定要删除吗？")), platform::Dialogs::Yes);
    EXPECT_EQ(answerer.text, QStringLiteral("确定要删除吗？"));
    EXPECT_EQ(answerer.title, QStringLiteral("确认"));
    EXPECT_EQ(answerer.buttons, QStringList({QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")}));
    answerer.press(QMessageBox::No);
    EXPECT_EQ(dialogs.confirmYesNo(QStringLiteral("再次确认？"), QStringLiteral("删除")),
              platform::Dialogs::No);
    EXPECT_EQ(answerer.title, QStringLiteral("删除"));
}

TEST(WidgetDialogs, MessagesShowTheirTextAndCaption) {
    platform::WidgetDialogs dialogs;
    Answerer answerer;
    answerer.press(QMessageBox::Ok);
    dialogs.error(QStringLiteral("保存失败"));
    EXPECT_EQ(answerer.text, QStringLiteral("保存失败"));
    EXPECT_EQ(answerer.title, QStringLiteral("错误"));
    EXPECT_EQ(answerer.buttons, QStringList{QStringLiteral("确定")});
}

TEST(WidgetDialogs, CarriageReturnsShowAsLineBreaks) {
    platform::WidgetDialogs dialogs;
    Answerer answerer;
    answerer.press(QMessageBox::Ok);
    dialogs.information(QStringLiteral("通用指纹采集模块启动异常！\r因为：a\r\nb"));
    EXPECT_EQ(answerer.text, QStringLiteral("通用指纹采集模块启动异常！\n因为：a\nb"));
}

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
