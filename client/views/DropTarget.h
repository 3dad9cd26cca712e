#pragma once
// A drop target: a framed caption that takes files dragged from the desktop. The owner decides
// in the drag-over step what a drop would do (copy, or nothing), and handles the drop. A disabled
// target takes nothing.

#include <QLabel>
#include <QStringList>

#include <functional>

class QMimeData;

class TDropTarget : public QLabel {
    Q_OBJECT
public:
    // The operation starts as "none"; the owner sets it to copy to accept the files.
    using TDragOver = std::function<void(const QStringList &files, Qt::DropAction &operation)>;
    using TDrop = std::function<void(const QStringList &files)>;

    TDropTarget(const QString &caption, QWidget *parent = nullptr);

    TDragOver OnDragOver;
    TDrop OnDragDrop;

    // The local files of a drag, in order.
    static QStringList DraggedFiles(const QMimeData *data);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool Accepts(const QMimeData *data) const;
};
