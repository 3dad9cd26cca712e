#include "ReportEditToolbar.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace {

int styleOr0(int number) { return number < 0 ? 0 : number; }

QToolButton *makeButton(QWidget *parent, const char *name, const char16_t *text, const char16_t *hint,
                        bool checkable)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf16(text));
    button->setToolTip(QString::fromUtf16(hint));
    button->setCheckable(checkable);
    parent->layout()->addWidget(button);
    return button;
}

}  // namespace

ReportEditToolbar::ReportEditToolbar(QTextEdit *rve, ReportStyleSheet *styles, QWidget *parent)
    : QWidget(parent), m_rve(rve), m_styles(styles)
{
    buildControls();
    fontDialog = [this](ReportTextStyle &style) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, style.font(), this);
        if (ok) {
            style.fontName = chosen.family();
            style.size = chosen.pointSize() > 0 ? chosen.pointSize() : style.size;
            style.bold = chosen.bold();
            style.italic = chosen.italic();
            style.underline = chosen.underline();
            style.strikeOut = chosen.strikeOut();
        }
        return ok;
    };
    colorDialog = [this](QColor &color) {
        const QColor chosen = QColorDialog::getColor(color, this);
        if (chosen.isValid())
            color = chosen;
        return chosen.isValid();
    };
    connect(m_rve, &QTextEdit::currentCharFormatChanged, this, &ReportEditToolbar::rveCurTextStyleChanged);
    connect(m_rve, &QTextEdit::cursorPositionChanged, this, &ReportEditToolbar::rveCurParaStyleChanged);
    connect(m_rve, &QTextEdit::textChanged, this, &ReportEditToolbar::rveChange);
}

void ReportEditToolbar::buildControls()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    plEditButtons = new QWidget(this);
    plEditButtons->setObjectName(QStringLiteral("plEditButtons"));
    auto *buttons = new QHBoxLayout(plEditButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    btnOpen = makeButton(plEditButtons, "btnOpen", u"打开", u"导入Word或内部格式文档", false);
    btnLeft = makeButton(plEditButtons, "btnLeft", u"左", u"左对齐", true);
    btnCenter = makeButton(plEditButtons, "btnCenter", u"中", u"居中", true);
    btnRight = makeButton(plEditButtons, "btnRight", u"右", u"右对齐", true);
    btnJustify = makeButton(plEditButtons, "btnJustify", u"齐", u"两端对齐", true);
    btnIdentDec = makeButton(plEditButtons, "btnIdentDec", u"⇤", u"减少缩进", false);
    btnIdentInc = makeButton(plEditButtons, "btnIdentInc", u"⇥", u"增加缩进", false);
    btnBold = makeButton(plEditButtons, "btnBold", u"B", u"粗体", true);
    btnItalic = makeButton(plEditButtons, "btnItalic", u"I", u"斜体", true);
    btnUnderline = makeButton(plEditButtons, "btnUnderline", u"U", u"下划线", true);
    btnFont = makeButton(plEditButtons, "btnFont", u"字体", u"字体", false);
    btnFontColor = makeButton(plEditButtons, "btnFontColor", u"颜色", u"文字颜色", false);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton *b : {btnLeft, btnCenter, btnRight, btnJustify})
        group->addButton(b);
    btnLeft->setChecked(true);

    plFonts = new QWidget(this);
    plFonts->setObjectName(QStringLiteral("plFonts"));
    auto *fonts = new QHBoxLayout(plFonts);
    fonts->setContentsMargins(0, 0, 0, 0);
    lbFont = new QLabel(QStringLiteral("字体:"), plFonts);
    lbFont->setObjectName(QStringLiteral("lbFont"));
    cmbFont = new QComboBox(plFonts);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setMaxVisibleItems(20);
    cmbFont->installEventFilter(this);
    cmbFontSize = new QComboBox(plFonts);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize->setMaxVisibleItems(20);
    cmbFontSize->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                           "36", "48", "72"});
    fonts->addWidget(lbFont);
    fonts->addWidget(cmbFont);
    fonts->addWidget(cmbFontSize);
    row->addWidget(plEditButtons);
    row->addStretch(1);
    row->addWidget(plFonts);

    connect(btnOpen, &QToolButton::clicked, this, &ReportEditToolbar::openRequested);
    connect(btnLeft, &QToolButton::clicked, this, &ReportEditToolbar::btnLeftClick);
    connect(btnCenter, &QToolButton::clicked, this, &ReportEditToolbar::btnCenterClick);
    connect(btnRight, &QToolButton::clicked, this, &ReportEditToolbar::btnRightClick);
    connect(btnJustify, &QToolButton::clicked, this, &ReportEditToolbar::btnJustifyClick);
    connect(btnIdentDec, &QToolButton::clicked, this, &ReportEditToolbar::btnIdentDecClick);
    connect(btnIdentInc, &QToolButton::clicked, this, &ReportEditToolbar::btnIdentIncClick);
    connect(btnBold, &QToolButton::clicked, this, &ReportEditToolbar::btnBoldClick);
    connect(btnItalic, &QToolButton::clicked, this, &ReportEditToolbar::btnItalicClick);
    connect(btnUnderline, &QToolButton::clicked, this, &ReportEditToolbar::btnUnderlineClick);
    connect(btnFont, &QToolButton::clicked, this, &ReportEditToolbar::btnFontClick);
    connect(btnFontColor, &QToolButton::clicked, this, &ReportEditToolbar::btnFontColorClick);
    connect(cmbFont, &QComboBox::currentIndexChanged, this, &ReportEditToolbar::cmbFontClick);
    connect(cmbFontSize, &QComboBox::activated, this, &ReportEditToolbar::cmbFontSizeClick);
    connect(cmbFontSize->lineEdit(), &QLineEdit::returnPressed, this, &ReportEditToolbar::cmbFontSizeClick);
}

int ReportEditToolbar::currentTextStyle() const
{
    return styleOr0(ReportStyleSheet::textStyleNumber(m_rve->textCursor().charFormat()));
}

int ReportEditToolbar::currentParaStyle() const
{
    return styleOr0(ReportStyleSheet::paraStyleNumber(m_rve->textCursor().blockFormat()));
}

void ReportEditToolbar::applyTextConversion(int code)
{
    QTextCursor selection = m_rve->textCursor();
    if (!selection.hasSelection()) {
        // Nothing selected: the style for what is typed next.
        const int converted = m_styles->convertTextStyle(currentTextStyle(), code, m_input);
        m_rve->setCurrentCharFormat(m_styles->charFormat(converted));
        return;
    }
    const int start = selection.selectionStart(), end = selection.selectionEnd();
    QTextCursor cursor(m_rve->document());
    cursor.beginEditBlock();
    for (QTextBlock block = m_rve->document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            QTextCharFormat format = fragment.charFormat();
            const int number = styleOr0(ReportStyleSheet::textStyleNumber(format));
            const QTextCharFormat converted = m_styles->charFormat(m_styles->convertTextStyle(number, code, m_input));
            if (!converted.hasProperty(QTextFormat::BackgroundBrush))
                format.clearBackground();
            format.merge(converted);
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
    rveCurTextStyleChanged();
}

void ReportEditToolbar::applyParaConversion(int code)
{
    ParaConversionInput input;
    input.alignment = btnLeft->isChecked() ? Qt::AlignLeft
            : btnRight->isChecked()        ? Qt::AlignRight
            : btnCenter->isChecked()       ? Qt::AlignHCenter
                                           : Qt::AlignJustify;
    const QTextCursor selection = m_rve->textCursor();
    QTextCursor cursor(m_rve->document());
    cursor.beginEditBlock();
    const QTextBlock last = m_rve->document()->findBlock(selection.selectionEnd());
    for (QTextBlock block = m_rve->document()->findBlock(selection.selectionStart()); block.isValid();
         block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const int number = styleOr0(ReportStyleSheet::paraStyleNumber(format));
        format.merge(m_styles->blockFormat(m_styles->convertParaStyle(number, code, input)));
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (block == last)
            break;
    }
    cursor.endEditBlock();
    rveCurParaStyleChanged();
}

void ReportEditToolbar::alignmentClicked(QToolButton *button)
{
    button->setChecked(true);
    applyParaConversion(1);
}

void ReportEditToolbar::btnLeftClick() { alignmentClicked(btnLeft); }
void ReportEditToolbar::btnCenterClick() { alignmentClicked(btnCenter); }
void ReportEditToolbar::btnRightClick() { alignmentClicked(btnRight); }
void ReportEditToolbar::btnJustifyClick() { alignmentClicked(btnJustify); }
void ReportEditToolbar::btnIdentDecClick() { applyParaConversion(3); }
void ReportEditToolbar::btnIdentIncClick() { applyParaConversion(2); }

void ReportEditToolbar::btnBoldClick()
{
    m_input.boldDown = btnBold->isChecked();
    applyTextConversion(1);
}

void ReportEditToolbar::btnItalicClick()
{
    m_input.italicDown = btnItalic->isChecked();
    applyTextConversion(2);
}

void ReportEditToolbar::btnUnderlineClick()
{
    m_input.underlineDown = btnUnderline->isChecked();
    applyTextConversion(3);
}

void ReportEditToolbar::btnFontClick()
{
    ReportTextStyle style = m_styles->textStyle(currentTextStyle());
    if (fontDialog && fontDialog(style)) {
        m_input.dialogFont = style;
        applyTextConversion(5);
    }
}

void ReportEditToolbar::btnFontColorClick()
{
    QColor color = m_styles->textStyle(currentTextStyle()).color;
    if (colorDialog && colorDialog(color)) {
        m_input.dialogColor = color;
        applyTextConversion(7);
    }
}

void ReportEditToolbar::cmbFontClick()
{
    if (cmbFont->currentIndex() >= 0 && !m_refreshing) {
        m_input.chosenFontName = cmbFont->currentText();
        applyTextConversion(4);
    }
    giveFocusBack();
}

void ReportEditToolbar::cmbFontSizeClick()
{
    const QString text = cmbFontSize->currentText();
    if (!text.isEmpty() && !m_refreshing) {
        bool ok = false;
        const int size = text.trimmed().toInt(&ok);
        m_input.chosenFontSize = ok ? size : 10;
        applyTextConversion(6);
    }
    giveFocusBack();
}

void ReportEditToolbar::cmbFontEnter()
{
    if (cmbFont->count() > 0)
        return;
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;  // filling the list is no choice of the user
    cmbFont->addItems(QFontDatabase::families());
    cmbFont->setCurrentIndex(cmbFont->findText(m_styles->textStyle(currentTextStyle()).fontName));
    m_refreshing = wasRefreshing;
}

void ReportEditToolbar::giveFocusBack()
{
    if (isVisible())
        m_rve->setFocus();
}

void ReportEditToolbar::rveChange()
{
    if (btnSaveRVE && btnSaveRVE->isVisible())
        btnSaveRVE->setEnabled(true);
}

void ReportEditToolbar::rveCurParaStyleChanged()
{
    const Qt::Alignment align = m_styles->paraStyle(currentParaStyle()).alignment;
    QToolButton *down = (align & Qt::AlignHCenter) ? btnCenter
            : (align & Qt::AlignRight)             ? btnRight
            : (align & Qt::AlignJustify)           ? btnJustify
                                                   : btnLeft;
    down->setChecked(true);
}

void ReportEditToolbar::rveCurTextStyleChanged()
{
    m_refreshing = true;
    const ReportTextStyle &style = m_styles->textStyle(currentTextStyle());
    cmbFont->setCurrentIndex(cmbFont->findText(style.fontName));
    cmbFontSize->setEditText(QString::number(style.size));
    btnBold->setChecked(style.bold);
    btnItalic->setChecked(style.italic);
    btnUnderline->setChecked(style.underline);
    m_refreshing = false;
}

bool ReportEditToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cmbFont && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        cmbFontEnter();
    return QWidget::eventFilter(watched, event);
}
