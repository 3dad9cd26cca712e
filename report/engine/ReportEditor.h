// The rich-text editor of the report frame: a QTextEdit that reports clicks on drill-down links
// and the scrolling and entering that close the details pane.
#pragma once

#include <QStringList>
#include <QTextEdit>

class QComboBox;
class ReportStyleSheet;
struct TextConversionInput;

// The size list of the font-size box, "8" ... "72".
QStringList ReportFontSizeItems();

// Fills an empty font box with the screen's fonts and shows `currentFamily`; filling is no
// choice of the user, so the box's listeners hear nothing of it.
void FillFontList(QComboBox *box, const QString &currentFamily);

// Text-style conversion of an editor's selection, the one road of the frame and its editing
// toolbar: each style of the selection becomes its own converted style (found or appended in
// `sheet`), while links, cell and other non-font properties of the text stay. Without a
// selection the converted style becomes the one typed next.
void ConvertSelectionTextStyles(QTextEdit *editor, ReportStyleSheet &sheet, int code,
                                const TextConversionInput &input);

class TRichEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEditor(QWidget *parent = nullptr);

    // Documents whose tables hold this many rows are laid out by rows (ReportRowLayout), others
    // the toolkit's way.
    static constexpr int kRowLayoutMinRows = 100;

    // A document built in steps is laid out once, when it is complete: while held, the editor's
    // document is not laid out; the last release lays it out by the layout that suits it.
    void holdLayout();
    void releaseLayout();
    class LayoutHold {
    public:
        explicit LayoutHold(TRichEditor *editor) : m_editor(editor) { m_editor->holdLayout(); }
        ~LayoutHold() { m_editor->releaseLayout(); }
        LayoutHold(const LayoutHold &) = delete;
        LayoutHold &operator=(const LayoutHold &) = delete;

    private:
        TRichEditor *m_editor;
    };
    // Shows another document, laid out by the layout that suits it.
    void showDocument(QTextDocument *document);
    // A hidden editor lays its document out when it is shown. A save of a window not shown yet
    // takes the lines the window would show at its size: this lays the document out so, once.
    void layOutAsShown();
    // Whether every part of the document is laid out (rows may still be laid out in slices).
    bool layoutComplete() const;

    // The link id under a document position of the viewport, -1 when there is none.
    int linkIdAt(const QPoint &viewportPos) const;

Q_SIGNALS:
    void jump(int linkId);
    void entered();
    void wheeled();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layOutAtWidth();
    void chooseLayout(QTextDocument *document);
    void useToolkitLayout(QTextDocument *document);

    int m_holds = 0;
};
