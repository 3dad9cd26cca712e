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
};
