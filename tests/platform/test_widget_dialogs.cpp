// The widget-backed dialogs, answered through the real message box and file dialog offscreen, on
// a machine whose system language is English (main below).

#include "platform/widgets/QtTexts.h"
#include "platform/widgets/WidgetDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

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

// The file dialog speaks the program's language on an English system: its captions, the kinds
// of its files and folders, their sizes and dates.
TEST(WidgetDialogs, TheFileDialogSpeaksChineseOnAnEnglishSystem) {
    ASSERT_EQ(QLocale::system().language(), QLocale::English);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); // as the program sets it
    platform::installChineseQtTexts();
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("子目录")));
    QFile notice(folder.filePath(QStringLiteral("通知.pdf")));
    ASSERT_TRUE(notice.open(QIODevice::ReadWrite));
    notice.write("%PDF-1.4\n");
    notice.flush(); // written before the time is set, so that closing keeps it
    ASSERT_TRUE(notice.setFileTime(QDateTime(QDate(2026, 12, 18), QTime(10, 30)),
                                   QFileDevice::FileModificationTime));
    notice.close();

    QStringList texts;
    QMap<QString, QStringList> rows;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return; // a native dialog: nothing of it to read, and the test fails below
        dialog->setViewMode(QFileDialog::Detail);
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        const QAbstractItemModel *files = view ? view->model() : nullptr;
        // The folder is read in the background, its entries first and their details after.
        const auto read = [&] {
            if (!files || files->rowCount(view->rootIndex()) < 2)
                return false;
            for (int r = 0; r < files->rowCount(view->rootIndex()); ++r)
                if (files->index(r, 3, view->rootIndex()).data().toString().isEmpty())
                    return false;
            return true;
        };
        const QDeadlineTimer deadline(10000);
        while (!read() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int r = 0; files && r < files->rowCount(view->rootIndex()); ++r) {
            QStringList cells;
            for (int c = 0; c < files->columnCount(view->rootIndex()); ++c)
                cells << files->index(r, c, view->rootIndex()).data().toString();
            rows.insert(cells.value(0), cells.mid(1));
        }
        for (int c = 0; files && c < files->columnCount(); ++c)
            texts << files->headerData(c, Qt::Horizontal).toString();
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts << label->text();
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            texts << button->text();
        dialog->reject();
    });
    platform::WidgetDialogs dialogs;
    EXPECT_EQ(dialogs.openFileName(QStringLiteral("选择通知文件"), folder.path(),
                                   QStringLiteral("PDF文件 (*.pdf *.PDF)")),
              QString());
    QLocale::setDefault(before);

    for (const char *shown :
         {"名称", "类型", "修改日期", "查找范围：", "文件名称(&N)：", "打开(&O)", "取消"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(shown)))
            << shown << " in " << texts.join(u'|').toStdString();
    ASSERT_EQ(rows.size(), 2) << texts.join(u'|').toStdString();
    // size, kind, date
    EXPECT_EQ(rows.value(QStringLiteral("子目录")).value(1), QStringLiteral("文件夹"));
    EXPECT_EQ(rows.value(QStringLiteral("通知.pdf")),
              QStringList({QStringLiteral("9 字节"), QStringLiteral("PDF 文档"),
                           QStringLiteral("2026/12/18 10:30")}));
}

int main(int argc, char **argv) {
    // The machine's system language is English; the program speaks Chinese all the same.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
