#pragma once
// The editing toolbar of the report frame: alignment, indent, bold/italic/underline, font, size
// and colour of the main document's selection, always through the style sheet's conversions so
// that every change lands on a numbered style. The controls mirror the style at the caret.
//
// ReportEditTools holds the behaviour and works on controls it is given (the frame's own);
// ReportEditToolbar is a widget that builds the controls itself.

#include "ReportStyles.h"

#include <QObject>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QTextEdit;
class QToolButton;

struct ReportEditControls {
    QToolButton *btnLeft = nullptr;
    QToolButton *btnCenter = nullptr;
    QToolButton *btnRight = nullptr;
    QToolButton *btnJustify = nullptr;
    QToolButton *btnIdentDec = nullptr;
    QToolButton *btnIdentInc = nullptr;
    QToolButton *btnBold = nullptr;
    QToolButton *btnItalic = nullptr;
    QToolButton *btnUnderline = nullptr;
    QToolButton *btnFont = nullptr;
    QToolButton *btnFontColor = nullptr;
    QComboBox *cmbFont = nullptr;
    QComboBox *cmbFontSize = nullptr;
};

class ReportEditTools : public QObject {
    Q_OBJECT
public:
    ReportEditTools(QTextEdit *rve, ReportStyleSheet *styles, const ReportEditControls &controls,
                    QObject *parent = nullptr);

    // Dialog seams: true when confirmed; they edit their argument in place.
    std::function<bool(ReportTextStyle &)> fontDialog;
    std::function<bool(QColor &)> colorDialog;

    // The frame's save button "提交保存", enabled by any change while it is visible.
    QAbstractButton *btnSaveRVE = nullptr;

    QString chosenFontName() const { return m_input.chosenFontName; }
    int chosenFontSize() const { return m_input.chosenFontSize; }

public Q_SLOTS:
    void btnLeftClick();
    void btnCenterClick();
    void btnRightClick();
    void btnJustifyClick();
    void btnIdentDecClick();
    void btnIdentIncClick();
    void btnBoldClick();
    void btnItalicClick();
    void btnUnderlineClick();
    void btnFontClick();
    void btnFontColorClick();
    void cmbFontClick();
    void cmbFontSizeClick();
    void cmbFontEnter();
    void rveChange();
    void rveCurParaStyleChanged();
    void rveCurTextStyleChanged();

    // The conversions on the current selection of `rve` (text codes 1-8, paragraph codes 1-3).
    void applyTextConversion(int code);
    void applyParaConversion(int code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void alignmentClicked(QToolButton *button);
    int currentTextStyle() const;
    int currentParaStyle() const;
    void giveFocusBack();

    QTextEdit *m_rve;
    ReportStyleSheet *m_styles;
    ReportEditControls c;
    TextConversionInput m_input;
    bool m_refreshing = false;
};

class ReportEditToolbar : public QWidget {
    Q_OBJECT
public:
    ReportEditToolbar(QTextEdit *rve, ReportStyleSheet *styles, QWidget *parent = nullptr);

    ReportEditTools *tools = nullptr;
    QWidget *plEditButtons = nullptr;
    QWidget *plFonts = nullptr;
    QToolButton *btnOpen = nullptr;
    QLabel *lbFont = nullptr;
    ReportEditControls controls;

Q_SIGNALS:
    void openRequested(); // btnOpen: the frame runs the open command

private:
    void buildControls();
};
