/*
 * Ties a set of formatting buttons and combo boxes to a QTextEdit whose text and paragraphs carry
 * style numbers from a style sheet. Control runs two ways: a user's choice is stored in an input,
 * applied to the selection by a numbered conversion, and followed by a refresh of the controls; a
 * cursor or format change in the editor refreshes them from the style at the cursor. A shared
 * refreshing flag keeps the second way from setting off the first. The toolbar widget builds the
 * controls and then passes them to the tools object, which does the work.
 */
#include "ReportEditToolbar.h"

#include "ReportEditor.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace {

// A format without a usable style number falls back to style 0: -1 gives 0, while 3 stays 3.
int styleOr0(int number) {
    return number < 0 ? 0 : number;
}

QToolButton *makeButton(QWidget *parent, const char *name, const char16_t *text,
                        const char16_t *hint, bool checkable) {
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf16(text));
    button->setToolTip(QString::fromUtf16(hint));
    button->setCheckable(checkable);
    // The parent must have its layout already; without one there is nothing to add the button to
    // and this call would go through a null pointer.
    parent->layout()->addWidget(button);
    return button;
}

} // namespace

ReportEditTools::ReportEditTools(QTextEdit *rve, ReportStyleSheet *styles,
                                 const ReportEditControls &controls, QObject *parent)
    : QObject(parent), m_rve(rve), m_styles(styles), c(controls) {
    connectControls();
    // Both dialogs are stored as callables, so they can be replaced. The contract is to change the
    // argument and return true, or to return false on cancel and leave it as it was.
    fontDialog = [this](ReportTextStyle &style) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, style.font(), m_rve);
        if (ok) {
            style.fontName = chosen.family();
            // QFont::pointSize() is -1 for a font whose size was set in pixels; the former size is
            // then kept.
            style.size = chosen.pointSize() > 0 ? chosen.pointSize() : style.size;
            style.bold = chosen.bold();
            style.italic = chosen.italic();
            style.underline = chosen.underline();
            style.strikeOut = chosen.strikeOut();
        }
        return ok;
    };
    colorDialog = [this](QColor &color) {
        const QColor chosen = QColorDialog::getColor(color, m_rve);
        // QColorDialog returns an invalid colour on cancel, which mustn't overwrite the caller's.
        if (chosen.isValid())
            color = chosen;
        return chosen.isValid();
    };
    connect(m_rve, &QTextEdit::currentCharFormatChanged, this,
            &ReportEditTools::rveCurTextStyleChanged);
    connect(m_rve, &QTextEdit::cursorPositionChanged, this,
            &ReportEditTools::rveCurParaStyleChanged);
    connect(m_rve, &QTextEdit::textChanged, this, &ReportEditTools::rveChange);
}

void ReportEditTools::connectControls() {
    // Exactly one alignment button is down.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton *b : {c.btnLeft, c.btnCenter, c.btnRight, c.btnJustify}) {
        // Set here so that the group and the isChecked() tests work whatever state the controls
        // were passed in.
        b->setCheckable(true);
        group->addButton(b);
    }
    for (QToolButton *b : {c.btnBold, c.btnItalic, c.btnUnderline})
        b->setCheckable(true);
    c.btnLeft->setChecked(true);
    c.cmbFont->installEventFilter(this);
    // Must come before lineEdit() is used below, since a combo box that isn't editable has no line
    // edit.
    c.cmbFontSize->setEditable(true);
    c.cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    // The buttons are connected by clicked, which setChecked() doesn't emit, so a refresh can
    // press them without starting a conversion.
    connect(c.btnLeft, &QToolButton::clicked, this, &ReportEditTools::btnLeftClick);
    connect(c.btnCenter, &QToolButton::clicked, this, &ReportEditTools::btnCenterClick);
    connect(c.btnRight, &QToolButton::clicked, this, &ReportEditTools::btnRightClick);
    connect(c.btnJustify, &QToolButton::clicked, this, &ReportEditTools::btnJustifyClick);
    connect(c.btnIdentDec, &QToolButton::clicked, this, &ReportEditTools::btnIdentDecClick);
    connect(c.btnIdentInc, &QToolButton::clicked, this, &ReportEditTools::btnIdentIncClick);
    connect(c.btnBold, &QToolButton::clicked, this, &ReportEditTools::btnBoldClick);
    connect(c.btnItalic, &QToolButton::clicked, this, &ReportEditTools::btnItalicClick);
    connect(c.btnUnderline, &QToolButton::clicked, this, &ReportEditTools::btnUnderlineClick);
    connect(c.btnFont, &QToolButton::clicked, this, &ReportEditTools::btnFontClick);
    connect(c.btnFontColor, &QToolButton::clicked, this, &ReportEditTools::btnFontColorClick);
    // Unlike activated, currentIndexChanged also fires when the code sets the index, which is why
    // the handler looks at m_refreshing.
    connect(c.cmbFont, &QComboBox::currentIndexChanged, this, &ReportEditTools::cmbFontClick);
    connect(c.cmbFontSize, &QComboBox::activated, this, &ReportEditTools::cmbFontSizeClick);
    // Covers a size typed by hand; activated covers one picked from the list.
    connect(c.cmbFontSize->lineEdit(), &QLineEdit::returnPressed, this,
            &ReportEditTools::cmbFontSizeClick);
}

int ReportEditTools::currentTextStyle() const {
    return styleOr0(ReportStyleSheet::textStyleNumber(m_rve->textCursor().charFormat()));
}

int ReportEditTools::currentParaStyle() const {
    return styleOr0(ReportStyleSheet::paraStyleNumber(m_rve->textCursor().blockFormat()));
}

// The codes as used below: 1 bold, 2 italic, 3 underline, 4 font name, 5 font from the dialog, 6
// size, 7 colour. The caller must fill the matching field of m_input first, because the input is
// kept from call to call and would otherwise hold an older choice.
void ReportEditTools::applyTextConversion(int code) {
    ConvertSelectionTextStyles(m_rve, *m_styles, code, m_input);
    rveCurTextStyleChanged();
}

// The codes as used below: 1 alignment, 2 more indent, 3 less indent. The alignment is read from
// the buttons for all three, so the right button must be down before this is called.
void ReportEditTools::applyParaConversion(int code) {
    ParaConversionInput input;
    input.alignment = c.btnLeft->isChecked()     ? Qt::AlignLeft
                      : c.btnRight->isChecked()  ? Qt::AlignRight
                      : c.btnCenter->isChecked() ? Qt::AlignHCenter
                                                 : Qt::AlignJustify;
    const QTextCursor selection = m_rve->textCursor();
    QTextCursor cursor(m_rve->document());
    // Groups the changes to all paragraphs into a single undo step.
    cursor.beginEditBlock();
    // The first and last paragraphs count as a whole even if only partly selected. With no
    // selection both ends are the cursor position, so just its paragraph is converted.
    const QTextBlock last = m_rve->document()->findBlock(selection.selectionEnd());
    for (QTextBlock block = m_rve->document()->findBlock(selection.selectionStart());
         block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const int number = styleOr0(ReportStyleSheet::paraStyleNumber(format));
        // Each paragraph is converted from its own style number, so a selection with mixed styles
        // keeps its other differences. Merging replaces only the properties that the style sets
        // and leaves the rest of the block format as it was.
        format.merge(m_styles->blockFormat(m_styles->convertParaStyle(number, code, input)));
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (block == last)
            break;
    }
    cursor.endEditBlock();
    rveCurParaStyleChanged();
}

void ReportEditTools::alignmentClicked(QToolButton *button) {
    // Presses the button even if the slot was called without a click. The exclusive group releases
    // the others, so applyParaConversion() finds this one.
    button->setChecked(true);
    applyParaConversion(1);
}

void ReportEditTools::btnLeftClick() {
    alignmentClicked(c.btnLeft);
}
void ReportEditTools::btnCenterClick() {
    alignmentClicked(c.btnCenter);
}
void ReportEditTools::btnRightClick() {
    alignmentClicked(c.btnRight);
}
void ReportEditTools::btnJustifyClick() {
    alignmentClicked(c.btnJustify);
}
void ReportEditTools::btnIdentDecClick() {
    applyParaConversion(3);
}
void ReportEditTools::btnIdentIncClick() {
    applyParaConversion(2);
}

void ReportEditTools::btnBoldClick() {
    // Qt toggles a checkable button before it emits clicked, so this is already the new state.
    m_input.boldDown = c.btnBold->isChecked();
    applyTextConversion(1);
}

void ReportEditTools::btnItalicClick() {
    m_input.italicDown = c.btnItalic->isChecked();
    applyTextConversion(2);
}

void ReportEditTools::btnUnderlineClick() {
    m_input.underlineDown = c.btnUnderline->isChecked();
    applyTextConversion(3);
}

void ReportEditTools::btnFontClick() {
    // Works on a copy of the style at the cursor, which is what the dialog shows first. If it is
    // cancelled, neither m_input nor the text changes.
    ReportTextStyle style = m_styles->textStyle(currentTextStyle());
    if (fontDialog && fontDialog(style)) {
        m_input.dialogFont = style;
        applyTextConversion(5);
    }
}

void ReportEditTools::btnFontColorClick() {
    QColor color = m_styles->textStyle(currentTextStyle()).color;
    if (colorDialog && colorDialog(color)) {
        m_input.dialogColor = color;
        applyTextConversion(7);
    }
}

void ReportEditTools::cmbFontClick() {
    // Skips the case of no entry chosen (-1) and the index changes made by
    // rveCurTextStyleChanged().
    if (c.cmbFont->currentIndex() >= 0 && !m_refreshing) {
        m_input.chosenFontName = c.cmbFont->currentText();
        applyTextConversion(4);
    }
    giveFocusBack();
}

void ReportEditTools::cmbFontSizeClick() {
    const QString text = c.cmbFontSize->currentText();
    if (!text.isEmpty() && !m_refreshing) {
        bool ok = false;
        const int size = text.trimmed().toInt(&ok);
        // Surrounding spaces are dropped, so " 12 " gives 12. Text that isn't a whole number, such
        // as "12.5" or "abc", gives 10.
        m_input.chosenFontSize = ok ? size : 10;
        applyTextConversion(6);
    }
    giveFocusBack();
}

void ReportEditTools::cmbFontEnter() {
    FillFontList(c.cmbFont, m_styles->textStyle(currentTextStyle()).fontName);
}

void ReportEditTools::giveFocusBack() {
    if (m_rve->isVisible())
        m_rve->setFocus();
}

void ReportEditTools::rveChange() {
    // The save button is optional and may be unset; it is enabled only while it is shown.
    if (btnSaveRVE && btnSaveRVE->isVisible())
        btnSaveRVE->setEnabled(true);
}

void ReportEditTools::rveCurParaStyleChanged() {
    const Qt::Alignment align = m_styles->paraStyle(currentParaStyle()).alignment;
    // Tests single flags, since an alignment can also hold a vertical part. Anything that is
    // neither centred, right nor justified shows as left. Setting one button down releases the
    // others through the group.
    QToolButton *down = (align & Qt::AlignHCenter)   ? c.btnCenter
                        : (align & Qt::AlignRight)   ? c.btnRight
                        : (align & Qt::AlignJustify) ? c.btnJustify
                                                     : c.btnLeft;
    down->setChecked(true);
}

void ReportEditTools::rveCurTextStyleChanged() {
    // Setting the font index below fires cmbFontClick(); without the flag, merely moving the
    // cursor would convert the text under it.
    m_refreshing = true;
    const ReportTextStyle &style = m_styles->textStyle(currentTextStyle());
    // A font that isn't in the list gives -1, which leaves the box without a chosen entry.
    c.cmbFont->setCurrentIndex(c.cmbFont->findText(style.fontName));
    c.cmbFontSize->setEditText(QString::number(style.size));
    c.btnBold->setChecked(style.bold);
    c.btnItalic->setChecked(style.italic);
    c.btnUnderline->setChecked(style.underline);
    m_refreshing = false;
}

bool ReportEditTools::eventFilter(QObject *watched, QEvent *event) {
    // The font list is filled just before the combo box handles the focus or the press, so it is
    // ready when the popup opens.
    if (watched == c.cmbFont &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        cmbFontEnter();
    // The event is passed on and not swallowed, so the combo box still reacts to it.
    return QObject::eventFilter(watched, event);
}

ReportEditToolbar::ReportEditToolbar(QTextEdit *rve, ReportStyleSheet *styles, QWidget *parent)
    : QWidget(parent) {
    // Must run first: the tools object connects to the controls in its constructor and needs them
    // to exist.
    buildControls();
    tools = new ReportEditTools(rve, styles, controls, this);
}

void ReportEditToolbar::buildControls() {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    plEditButtons = new QWidget(this);
    plEditButtons->setObjectName(QStringLiteral("plEditButtons"));
    // Created before the first makeButton() call, which adds each button to this layout; the calls
    // thus also set the order from left to right.
    auto *buttons = new QHBoxLayout(plEditButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    btnOpen = makeButton(plEditButtons, "btnOpen", u"打开", u"导入Word或内部格式文档", false);
    controls.btnLeft = makeButton(plEditButtons, "btnLeft", u"左", u"左对齐", true);
    controls.btnCenter = makeButton(plEditButtons, "btnCenter", u"中", u"居中", true);
    controls.btnRight = makeButton(plEditButtons, "btnRight", u"右", u"右对齐", true);
    controls.btnJustify = makeButton(plEditButtons, "btnJustify", u"齐", u"两端对齐", true);
    controls.btnIdentDec = makeButton(plEditButtons, "btnIdentDec", u"⇤", u"减少缩进", false);
    controls.btnIdentInc = makeButton(plEditButtons, "btnIdentInc", u"⇥", u"增加缩进", false);
    controls.btnBold = makeButton(plEditButtons, "btnBold", u"B", u"粗体", true);
    controls.btnItalic = makeButton(plEditButtons, "btnItalic", u"I", u"斜体", true);
    controls.btnUnderline = makeButton(plEditButtons, "btnUnderline", u"U", u"下划线", true);
    controls.btnFont = makeButton(plEditButtons, "btnFont", u"字体", u"字体", false);
    controls.btnFontColor = makeButton(plEditButtons, "btnFontColor", u"颜色", u"文字颜色", false);

    plFonts = new QWidget(this);
    plFonts->setObjectName(QStringLiteral("plFonts"));
    auto *fonts = new QHBoxLayout(plFonts);
    fonts->setContentsMargins(0, 0, 0, 0);
    lbFont = new QLabel(QStringLiteral("字体:"), plFonts);
    lbFont->setObjectName(QStringLiteral("lbFont"));
    // Left empty here; the tools object fills it when it first gets the focus or a mouse press.
    controls.cmbFont = new QComboBox(plFonts);
    controls.cmbFont->setObjectName(QStringLiteral("cmbFont"));
    controls.cmbFont->setMaxVisibleItems(20);
    controls.cmbFontSize = new QComboBox(plFonts);
    controls.cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    controls.cmbFontSize->setEditable(true);
    controls.cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    controls.cmbFontSize->setMaxVisibleItems(20);
    controls.cmbFontSize->addItems(ReportFontSizeItems());
    fonts->addWidget(lbFont);
    fonts->addWidget(controls.cmbFont);
    fonts->addWidget(controls.cmbFontSize);
    row->addWidget(plEditButtons);
    // The stretch takes up the spare width, which keeps the font panel at the right edge.
    row->addStretch(1);
    row->addWidget(plFonts);
    // The toolbar loads nothing itself; it only passes the click on to whoever listens.
    connect(btnOpen, &QToolButton::clicked, this, &ReportEditToolbar::openRequested);
}
