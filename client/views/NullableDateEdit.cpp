#include "NullableDateEdit.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString pattern(TNullableDateEdit::Format format) {
    return format == TNullableDateEdit::Format::Day ? QStringLiteral("yyyy-MM-dd")
                                                    : QStringLiteral("yyyy-MM");
}

} // namespace

TNullableDateEdit::TNullableDateEdit(QWidget *parent, Format format)
    : QWidget(parent), m_format(format) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setClearButtonEnabled(true);
    m_edit->setPlaceholderText(pattern(format));
    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("▾"));
    m_button->setToolTip(QStringLiteral("选择日期"));
    m_button->setAccessibleName(m_button->toolTip());
    m_button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_edit, 1);
    row->addWidget(m_button);
    setFocusProxy(m_edit);

    connect(m_button, &QToolButton::clicked, this, &TNullableDateEdit::ShowPopup);
    connect(m_edit, &QLineEdit::editingFinished, this, &TNullableDateEdit::editFinished);
}

QString TNullableDateEdit::FormatDate(const QDate &date, Format format) {
    return date.isValid() ? date.toString(pattern(format)) : QString();
}

QDate TNullableDateEdit::ParseDate(const QString &text, Format format) {
    const QString t = kit::plainDateText(text); // as an input method gives it too
    QDate date = QDate::fromString(t, pattern(format));
    if (!date.isValid() && format == Format::Month) // a whole date names its month too
        date = QDate::fromString(t, pattern(Format::Day));
    return date;
}

void TNullableDateEdit::SetText(const QString &text) {
    m_text = FormatDate(ParseDate(text, m_format), m_format);
    markInvalid({});
    m_edit->setText(m_text);
}

QDate TNullableDateEdit::Date() const {
    return ParseDate(m_text, m_format);
}

void TNullableDateEdit::SetDate(const QDate &date) {
    SetText(FormatDate(date, m_format));
}

void TNullableDateEdit::SetDateFormat(Format format) {
    const QDate date = Date();
    m_format = format;
    m_edit->setPlaceholderText(pattern(format));
    SetDate(date);
}

void TNullableDateEdit::SetReadOnly(bool readOnly) {
    m_edit->setReadOnly(readOnly);
    m_button->setEnabled(!readOnly);
}

bool TNullableDateEdit::IsPopupOpen() const {
    return m_popup && m_popup->isVisible();
}

// The calendar is made on first use: forms hold dozens of date boxes.
void TNullableDateEdit::createPopup() {
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::StyledPanel);
    auto *box = new QVBoxLayout(m_popup);
    box->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(m_popup);
    box->addWidget(m_calendar);
    m_popup->installEventFilter(this);

    // The picked date is the box's before the calendar closes, so that a handler of the close
    // reads the new date.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        userPicks(date);
        HidePopup();
    });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate date) {
        userPicks(date);
        HidePopup();
    });
}

void TNullableDateEdit::ShowPopup() {
    if (m_edit->isReadOnly() || IsPopupOpen())
        return;
    if (!m_popup)
        createPopup();
    m_calendar->setSelectedDate(Date().isValid() ? Date() : QDate::currentDate());
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
    m_calendar->setFocus();
    Q_EMIT popupOpened();
}

void TNullableDateEdit::HidePopup() {
    if (IsPopupOpen())
        m_popup->hide(); // the event filter reports the close
}

bool TNullableDateEdit::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_popup && event->type() == QEvent::Hide)
        Q_EMIT popupClosed();
    return QWidget::eventFilter(watched, event);
}

void TNullableDateEdit::SetDateRule(const kit::DateRule &rule) {
    m_rule = rule;
}

kit::DateRule TNullableDateEdit::TypedRule() const {
    kit::DateRule rule = m_rule;
    rule.kind = m_format == Format::Day ? kit::DateKind::Day : kit::DateKind::Month;
    if (rule.caption.isEmpty())
        rule.caption = QStringLiteral("日期");
    return rule;
}

QString TNullableDateEdit::TypedRefusal() const {
    const QString refusal = kit::dateRefusal(TypedRule(), m_edit->text());
    return refusal.isEmpty() && m_check ? m_check() : refusal;
}

void TNullableDateEdit::markInvalid(const QString &refusal) {
    m_edit->setStyleSheet(refusal.isEmpty() ? QString() : QStringLiteral("color: red;"));
    m_edit->setToolTip(refusal);
}

void TNullableDateEdit::userSets(const QString &text) {
    markInvalid({});
    m_edit->setText(text);
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT dateEdited(m_text);
}

// A picked date the further check refuses shows, marked, and the box keeps its last date.
void TNullableDateEdit::userPicks(const QDate &date) {
    m_edit->setText(FormatDate(date, m_format));
    if (const QString refusal = TypedRefusal(); !refusal.isEmpty()) {
        markInvalid(refusal);
        Q_EMIT refused(refusal);
        return;
    }
    userSets(m_edit->text());
}

// A refused text stays in the box, marked, and the box keeps its last date. It is told when the
// user typed it: opening the calendar leaves the typing box too, to pick a date.
void TNullableDateEdit::editFinished() {
    if (const QString refusal = TypedRefusal(); !refusal.isEmpty()) {
        markInvalid(refusal);
        if (m_edit->isModified() && !IsPopupOpen())
            Q_EMIT refused(refusal);
        return;
    }
    userSets(FormatDate(ParseDate(m_edit->text(), m_format), m_format));
}
