#pragma once
// A date box that may stay empty: its text is "" or a date as "yyyy-MM-dd" (or, in month mode,
// "yyyy-MM"). The user types a date or picks one from the calendar that the button opens, and
// clears the box to leave the date empty; a typed text that its rule refuses (no date, or
// nothing in a box that must hold one) stays, marked red, the box keeps its last date and
// refused tells why. So does a typed or picked date that a further check of the page refuses
// (the box ends a period before its start). Setting the text by code sends nothing; a change by
// the user sends dateEdited with the new text; a date picked from the calendar is set (and
// dateEdited sent) before popupClosed.

#include "DateTexts.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

class TNullableDateEdit : public QWidget {
    Q_OBJECT
    // The box's value, as the page kit keeps and gives back what a page's boxes hold.
    Q_PROPERTY(QString text READ Text WRITE SetText USER true)
public:
    enum class Format { Day, Month };

    explicit TNullableDateEdit(QWidget *parent = nullptr, Format format = Format::Day);

    QString Text() const { return m_text; }
    // "" or a valid date in the box's format (a day date in month mode keeps its month);
    // anything else leaves the box empty. Sends nothing.
    void SetText(const QString &text);
    QDate Date() const;
    void SetDate(const QDate &date);
    Format DateFormat() const { return m_format; }
    void SetDateFormat(Format format);
    void SetReadOnly(bool readOnly);
    bool IsPopupOpen() const;
    // The rule a typed text is held to; its kind follows the box's format.
    void SetDateRule(const kit::DateRule &rule);
    const kit::DateRule &DateRule() const { return m_rule; }
    // The rule as the box reads a typed text: its kind is the box's format's.
    kit::DateRule TypedRule() const;
    // A further check of a date the typing box shows, after the rule's: its refusal, or "".
    void SetDateCheck(std::function<QString()> check) { m_check = std::move(check); }
    // The refusal of what the typing box shows, the rule's and then the check's; "" when it is a
    // date (or may be empty).
    QString TypedRefusal() const;

    // The text of a date in the box's format; "" for an invalid date.
    static QString FormatDate(const QDate &date, Format format);
    // The date of a typed text in the box's format (full-width digits and "－" too); an invalid
    // date when it is none.
    static QDate ParseDate(const QString &text, Format format);

    QLineEdit *edit() const { return m_edit; }

public Q_SLOTS:
    void ShowPopup();
    void HidePopup();

Q_SIGNALS:
    void dateEdited(const QString &text);
    // A typed text was refused on leaving the box or on Enter (not while the calendar opens), or
    // a picked date by the further check.
    void refused(const QString &message);
    void popupOpened();
    void popupClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void userSets(const QString &text);
    void userPicks(const QDate &date);
    void markInvalid(const QString &refusal);
    void editFinished();
    void createPopup();

    Format m_format;
    kit::DateRule m_rule;
    std::function<QString()> m_check;
    QString m_text;
    QLineEdit *m_edit = nullptr;
    QToolButton *m_button = nullptr;
    QFrame *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};
