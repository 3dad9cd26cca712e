#include "platform/widgets/WidgetDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QTreeView>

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

// The columns of Qt's list of files.
constexpr int kSizeColumn = 1, kDateColumn = 3;

// Qt's file list writes sizes and dates in the machine's system language; they follow the
// program's language (the default locale) like every other text.
class ProgramLocaleFiles final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kSizeColumn && !files->isDir(source))
            return QLocale().formattedDataSize(files->size(source));
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's own dialog, not the desktop's: that one would speak the system's language, not ours.
QString pickFile(QFileDialog::AcceptMode mode, const QString &caption, const QString &folder,
                 const QString &filter) {
    QFileDialog dialog(QApplication::activeWindow(), caption, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setProxyModel(new ProgramLocaleFiles(&dialog));
    // The program's dates are longer than the English ones: the column takes their width.
    if (auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView")))
        files->header()->setSectionResizeMode(kDateColumn, QHeaderView::ResizeToContents);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
    return pickFile(QFileDialog::AcceptOpen, caption, folder, filter);
}

QString WidgetDialogs::saveFileName(const QString &caption, const QString &folder,
                                    const QString &filter) {
    return pickFile(QFileDialog::AcceptSave, caption, folder, filter);
}

} // namespace platform
