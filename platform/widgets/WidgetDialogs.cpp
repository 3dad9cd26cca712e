#include "platform/widgets/WidgetDialogs.h"

#include <QAbstractButton>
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

// The buttons say their answers in Chinese too: Qt's own texts would be English here.
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton preset) {
    QMessageBox box(icon, caption, lines(text), buttons, QApplication::activeWindow());
    box.setDefaultButton(preset);
    const std::pair<QMessageBox::StandardButton, const char16_t *> names[] = {
        {QMessageBox::Ok, u"确定"}, {QMessageBox::Yes, u"是(&Y)"}, {QMessageBox::No, u"否(&N)"}};
    for (const auto &[button, name] : names)
        if (QAbstractButton *shown = box.button(button))
            shown->setText(QString::fromUtf16(name));
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void WidgetDialogs::information(const QString &text, const QString &caption) {
    ask(QMessageBox::Information, captionOr(caption, u"提示"), text, QMessageBox::Ok,
        QMessageBox::Ok);
}

void WidgetDialogs::warning(const QString &text, const QString &caption) {
    ask(QMessageBox::Warning, captionOr(caption, u"警告"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void WidgetDialogs::error(const QString &text, const QString &caption) {
    ask(QMessageBox::Critical, captionOr(caption, u"错误"), text, QMessageBox::Ok, QMessageBox::Ok);
}

int WidgetDialogs::confirmYesNo(const QString &text, const QString &caption) {
    const auto answer = ask(QMessageBox::Question, captionOr(caption, u"确认"), text,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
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
