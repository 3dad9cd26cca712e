#include "DropTarget.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

TDropTarget::TDropTarget(const QString &caption, QWidget *parent) : QLabel(caption, parent) {
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setMinimumHeight(48);
}

QStringList TDropTarget::DraggedFiles(const QMimeData *data) {
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

bool TDropTarget::Accepts(const QMimeData *data) const {
    Qt::DropAction operation = Qt::IgnoreAction;
    const QStringList files = DraggedFiles(data);
    if (OnDragOver && !files.isEmpty())
        OnDragOver(files, operation);
    return operation != Qt::IgnoreAction;
}

void TDropTarget::dragEnterEvent(QDragEnterEvent *event) {
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
}

void TDropTarget::dragMoveEvent(QDragMoveEvent *event) {
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDropTarget::dropEvent(QDropEvent *event) {
    const QStringList files = DraggedFiles(event->mimeData());
    if (files.isEmpty() || !OnDragDrop)
        return;
    event->acceptProposedAction();
    OnDragDrop(files);
}
