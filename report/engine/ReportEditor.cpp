#include "ReportEditor.h"

#include "ReportStyles.h"

#include <QMouseEvent>
#include <QTextCursor>

TRichEditor::TRichEditor(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    document()->setUndoRedoEnabled(false);
}

int TRichEditor::linkIdAt(const QPoint &viewportPos) const
{
    if (anchorAt(viewportPos).isEmpty())
        return -1;
    const QTextCursor cur = cursorForPosition(viewportPos);
    const QTextCharFormat f = cur.charFormat();
    if (f.hasProperty(ReportFormat::LinkId))
        return f.intProperty(ReportFormat::LinkId);
    // The cursor sits after the clicked character; the link may start right there.
    QTextCursor next = cur;
    next.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat nf = next.charFormat();
    return nf.hasProperty(ReportFormat::LinkId) ? nf.intProperty(ReportFormat::LinkId) : -1;
}

void TRichEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || textCursor().hasSelection())
        return;
    const int id = linkIdAt(event->position().toPoint());
    if (id >= 0)
        Q_EMIT jump(id);
}

void TRichEditor::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    viewport()->setCursor(anchorAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

void TRichEditor::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    Q_EMIT entered();
}

void TRichEditor::wheelEvent(QWheelEvent *event)
{
    QTextEdit::wheelEvent(event);
    Q_EMIT wheeled();
}
