#include "ReportEditor.h"

#include "ReportRowLayout.h"
#include "ReportStyles.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

#include <vector>

QStringList ReportFontSizeItems() {
    return {"8",  "9",  "10", "11", "12", "14", "16", "18",
            "20", "22", "24", "26", "28", "36", "48", "72"};
}

void FillFontList(QComboBox *box, const QString &currentFamily) {
    if (box->count() > 0)
        return;
    const QSignalBlocker quiet(box);
    box->addItems(QFontDatabase::families());
    box->setCurrentIndex(box->findText(currentFamily));
}

void ConvertSelectionTextStyles(QTextEdit *editor, ReportStyleSheet &sheet, int code,
                                const TextConversionInput &input) {
    const auto convertedOf = [&](const QTextCharFormat &format) {
        return sheet.charFormat(sheet.convertTextStyle(
            qMax(0, ReportStyleSheet::textStyleNumber(format)), code, input));
    };
    const QTextCursor selection = editor->textCursor();
    if (!selection.hasSelection()) {
        editor->setCurrentCharFormat(convertedOf(selection.charFormat()));
        return;
    }
    const int start = selection.selectionStart(), end = selection.selectionEnd();
    // Collected first: changing a format merges and splits fragments under a running iterator.
    struct Piece {
        int from, to;
        QTextCharFormat format;
    };
    QList<Piece> pieces;
    QTextDocument *document = editor->document();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            QTextCharFormat format = fragment.charFormat();
            const QTextCharFormat converted = convertedOf(format);
            if (!converted.hasProperty(QTextFormat::BackgroundBrush))
                format.clearBackground();
            format.merge(converted);
            pieces.append({from, to, format});
        }
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Piece &piece : pieces) {
        cursor.setPosition(piece.from);
        cursor.setPosition(piece.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(piece.format);
    }
    cursor.endEditBlock();
}

TRichEditor::TRichEditor(QWidget *parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    document()->setUndoRedoEnabled(false);
}

void TRichEditor::holdLayout() {
    // Without a page size the document is not laid out, whatever its layout.
    if (m_holds++ == 0)
        document()->setPageSize(QSizeF(0, 0));
}

void TRichEditor::releaseLayout() {
    if (m_holds == 0 || --m_holds > 0)
        return;
    document()->setPageSize(QSizeF(0, 0)); // also after a resize while held
    chooseLayout(document());
    // A hidden editor lays its document out when it is shown.
    if (isVisible())
        layOutAtWidth();
}

void TRichEditor::layOutAtWidth() {
    // The editor's own relayout at its width, with its scroll bar rules.
    setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
    ensureCursorVisible(); // as setting the caret while held would have
}

void TRichEditor::showEvent(QShowEvent *event) {
    QTextEdit::showEvent(event);
    if (m_holds == 0 && document()->pageSize().isNull())
        layOutAtWidth();
}

void TRichEditor::layOutAsShown() {
    if (isVisible() || m_holds > 0 || !document()->pageSize().isNull())
        return;
    // What a show does first, from the window down to the editor: each widget gets its size and
    // places its children (layouts, splitters, the editor's viewport).
    std::vector<QWidget *> chain;
    for (QWidget *w = this; w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.push_back(w);
    for (auto w = chain.rbegin(); w != chain.rend(); ++w) {
        QResizeEvent resized((*w)->size(), QSize());
        QCoreApplication::sendEvent(*w, &resized);
        if (QLayout *layout = (*w)->layout())
            layout->activate();
    }
    setLineWrapColumnOrWidth(lineWrapColumnOrWidth()); // the caret is the window's own business
}

void TRichEditor::showDocument(QTextDocument *doc) {
    // Chosen before the editor gives the document its width, which lays it out.
    doc->setPageSize(QSizeF(0, 0));
    chooseLayout(doc);
    setDocument(doc);
}

bool TRichEditor::layoutComplete() const {
    const auto *rows = qobject_cast<const ReportRowLayout *>(document()->documentLayout());
    return !rows || rows->isComplete();
}

void TRichEditor::chooseLayout(QTextDocument *doc) {
    const bool byRows = ReportRowLayout::tableRows(*doc) >= kRowLayoutMinRows;
    const bool hasRows = qobject_cast<ReportRowLayout *>(doc->documentLayout()) != nullptr;
    if (byRows == hasRows)
        return;
    if (!byRows) {
        useToolkitLayout(doc);
        return;
    }
    auto *layout = new ReportRowLayout(doc);
    const QPointer<ReportRowLayout> guard(layout);
    const QPointer<QTextDocument> owner(doc);
    // Later, outside the layout's own calls: replacing a layout deletes it.
    connect(
        layout, &ReportRowLayout::refused, this,
        [this, guard, owner] {
            if (guard && owner && owner->documentLayout() == guard)
                useToolkitLayout(owner);
        },
        Qt::QueuedConnection);
    doc->setDocumentLayout(layout);
}

void TRichEditor::useToolkitLayout(QTextDocument *doc) {
    // The toolkit's own layout comes back only as the document's default. Made quietly, or the
    // editor would take it up twice; then the editor is told once.
    {
        const QSignalBlocker quiet(doc);
        doc->setDocumentLayout(nullptr);
        doc->documentLayout();
    }
    Q_EMIT doc->documentLayoutChanged();
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    Q_EMIT layout->update();
}

int TRichEditor::linkIdAt(const QPoint &viewportPos) const {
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

void TRichEditor::mouseReleaseEvent(QMouseEvent *event) {
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || textCursor().hasSelection())
        return;
    const int id = linkIdAt(event->position().toPoint());
    if (id >= 0)
        Q_EMIT jump(id);
}

void TRichEditor::mouseMoveEvent(QMouseEvent *event) {
    QTextEdit::mouseMoveEvent(event);
    viewport()->setCursor(anchorAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor
                                                                          : Qt::PointingHandCursor);
}

void TRichEditor::focusInEvent(QFocusEvent *event) {
    QTextEdit::focusInEvent(event);
    Q_EMIT entered();
}

void TRichEditor::wheelEvent(QWheelEvent *event) {
    QTextEdit::wheelEvent(event);
    Q_EMIT wheeled();
}
