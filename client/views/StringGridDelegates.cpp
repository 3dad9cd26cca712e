#include "StringGridDelegates.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QString Tick = QStringLiteral("√");
}

bool TGridTickDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                    const QStyleOptionViewItem &, const QModelIndex &index) {
    const bool toggle = (event->type() == QEvent::MouseButtonRelease &&
                         static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) ||
                        (event->type() == QEvent::KeyPress &&
                         static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space);
    if (!toggle || !(model->flags(index) & Qt::ItemIsEditable))
        return false;
    const bool ticked = model->data(index, Qt::EditRole).toString() == Tick;
    return model->setData(index, ticked ? QString() : Tick, Qt::EditRole);
}

QWidget *TGridPickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const {
    auto *box = new QComboBox(parent);
    box->addItems(m_choices);
    return box;
}

void TGridPickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    auto *box = static_cast<QComboBox *>(editor);
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
}

void TGridPickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const {
    const QString chosen = static_cast<QComboBox *>(editor)->currentText();
    if (chosen != index.data(Qt::EditRole).toString())
        model->setData(index, chosen, Qt::EditRole);
}

void TGridPictureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    QStyleOptionViewItem plain = option;
    plain.text.clear();
    QStyledItemDelegate::paint(painter, plain, index); // background and selection only
    const QString base64 = index.data(Qt::DisplayRole).toString();
    if (base64.isEmpty())
        return;
    QPixmap *picture = m_pictures.object(base64);
    if (!picture) {
        picture = new QPixmap;
        picture->loadFromData(QByteArray::fromBase64(base64.toLatin1()));
        m_pictures.insert(base64, picture);
    }
    if (picture->isNull())
        return;
    const QPixmap scaled = picture->scaled(option.rect.size() - QSize(2, 2), Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
    const QPoint at = option.rect.center() - QPoint(scaled.width() / 2, scaled.height() / 2);
    painter->drawPixmap(at, scaled);
}
