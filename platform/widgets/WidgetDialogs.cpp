#include "platform/widgets/WidgetDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {
namespace {

QString captionOr(const QString &caption, const char16_t *fallback) {
    return caption.isEmpty() ? QString::fromUtf16(fallback) : caption;
}

// Messages keep the "\r" line breaks they were written with; the box shows them as breaks.
QString lines(const QString &text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return shown;
}

} // namespace

void WidgetDialogs::information(const QString &text, const QString &caption) {
    QMessageBox::information(QApplication::activeWindow(), captionOr(caption, u"提示"),
                             lines(text));
}

void WidgetDialogs::warning(const QString &text, const QString &caption) {
    QMessageBox::warning(QApplication::activeWindow(), captionOr(caption, u"警告"), lines(text));
}

void WidgetDialogs::error(const QString &text, const QString &caption) {
    QMessageBox::critical(QApplication::activeWindow(), captionOr(caption, u"错误"), lines(text));
}

int WidgetDialogs::confirmYesNo(const QString &text, const QString &caption) {
    const auto answer =
        QMessageBox::question(QApplication::activeWindow(), captionOr(caption, u"确认"),
                              lines(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes ? Yes : No;
}

QString WidgetDialogs::openFileName(const QString &caption, const QString &folder,
                                    const QString &filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString WidgetDialogs::saveFileName(const QString &caption, const QString &folder,
                                    const QString &filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, folder, filter);
}

} // namespace platform
