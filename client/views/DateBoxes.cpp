#include "DateBoxes.h"

#include "NullableDateEdit.h"
#include "platform/Dialogs.h"
#include "shared/HalfWidthText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QVariant>

namespace views {

namespace {

// The rule rides on the box as a child, so that it lives and dies with it; so do the links to
// the other box of its period.
class DateHold : public QObject {
public:
    DateHold(QWidget *box, const kit::DateRule &rule) : QObject(box), rule(rule) {}
    kit::DateRule rule;
    QPointer<QWidget> start; // of the period this box ends
    QPointer<QWidget> end;   // of the period this box starts
};

DateHold *holdOf(const QWidget *box) {
    if (!box)
        return nullptr;
    for (QObject *child : box->children())
        if (auto *hold = dynamic_cast<DateHold *>(child))
            return hold;
    return nullptr;
}

// A page holds the keys of some boxes to a shape ("0123456789-"); this judges what an input
// method types as the keys it stands for, so that "２０２６－" gets in too. The text stays as
// typed until the box takes it.
class HalfWidthKeys : public QValidator {
public:
    HalfWidthKeys(QValidator *keys, QObject *parent) : QValidator(parent), m_keys(keys) {
        keys->setParent(this);
    }
    State validate(QString &input, int &pos) const override {
        QString plain = halfWidthText(input);
        return m_keys->validate(plain, pos);
    }

private:
    QValidator *m_keys;
};

void readHalfWidthKeys(QLineEdit *typing) {
    auto *keys = const_cast<QValidator *>(typing->validator());
    if (keys && !dynamic_cast<HalfWidthKeys *>(keys))
        typing->setValidator(new HalfWidthKeys(keys, typing));
}

// Where the user types: the box, a combo box's edit or a date box's typing box.
QLineEdit *typingBox(const QWidget *box) {
    if (auto *date = qobject_cast<const TNullableDateEdit *>(box))
        return date->edit();
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(const_cast<QWidget *>(box));
}

// Red with the refusal as its tip, until the text changes; a tip of the page's own stays then.
void mark(QLineEdit *typing, const QString &refusal) {
    const char *const marked = "DateRefusalShown";
    if (refusal.isEmpty() && !typing->property(marked).toBool())
        return;
    typing->setProperty(marked, !refusal.isEmpty());
    typing->setStyleSheet(refusal.isEmpty() ? QString() : QStringLiteral("color: red;"));
    typing->setToolTip(refusal);
}

// One message at a time: the message box takes the focus from the box it tells of. A box tells
// a refusal once for a text: Enter that a page also sends on, or leaving the box again, says it
// no more until the text changes.
void tell(QLineEdit *typing, const QString &refusal) {
    static bool telling = false;
    typing->setProperty("DateRefusalTold", refusal);
    if (telling)
        return;
    telling = true;
    platform::Dialogs::instance().information(refusal);
    telling = false;
}

void tellOnce(QLineEdit *typing, const QString &refusal) {
    if (typing->property("DateRefusalTold").toString() != refusal)
        tell(typing, refusal);
}

// The rule as the box reads a text: a date box's kind is its format's.
kit::DateRule readingRule(const QWidget *box) {
    if (auto *date = qobject_cast<const TNullableDateEdit *>(box))
        return date->TypedRule();
    return *dateRuleOf(box);
}

QString periodRefusal(const QWidget *start, const QWidget *end) {
    if (!dateRuleOf(start) || !dateRuleOf(end))
        return {};
    return kit::periodRefusal(readingRule(start), shownText(start), readingRule(end),
                              shownText(end));
}

QString periodRefusalOf(const QWidget *box) {
    const DateHold *hold = holdOf(box);
    if (!hold)
        return {};
    QString refusal;
    if (hold->start)
        refusal = periodRefusal(hold->start, box);
    if (refusal.isEmpty() && hold->end)
        refusal = periodRefusal(box, hold->end);
    return refusal;
}

// A box marked for its period is marked no more once the other box mends it; a date box whose
// refused text it has not taken yet stays marked until it is left again, which takes it.
void markAgain(const QWidget *box) {
    QLineEdit *typing = box ? typingBox(box) : nullptr;
    if (!typing || !typing->property("DateRefusalShown").toBool())
        return;
    const QString refusal = dateRefusalOf(box);
    if (auto *date = qobject_cast<const TNullableDateEdit *>(box); date && refusal.isEmpty()) {
        const QDate typed = TNullableDateEdit::ParseDate(typing->text(), date->DateFormat());
        if (TNullableDateEdit::FormatDate(typed, date->DateFormat()) != date->Text())
            return;
    }
    mark(typing, refusal);
}

// The box takes what it shows, as the keys of a plain keyboard give it: a date box the date typed
// into it, a box held to a rule its plain text (still typed into, if it was).
void takeWhatShows(QWidget *box) {
    if (auto *date = qobject_cast<TNullableDateEdit *>(box)) {
        if (date->edit()->text().trimmed() != date->Text())
            date->SetText(date->edit()->text());
        return;
    }
    if (!dateRuleOf(box))
        return;
    QLineEdit *typing = typingBox(box);
    const QString plain = kit::plainDateText(typing->text());
    if (plain == typing->text().trimmed())
        return;
    const bool typed = typing->isModified();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        combo->setEditText(plain);
    else
        typing->setText(plain);
    typing->setModified(typed);
}

} // namespace

void holdDate(QWidget *box, const kit::DateRule &rule) {
    auto *date = qobject_cast<TNullableDateEdit *>(box);
    QLineEdit *typing = typingBox(box);
    Q_ASSERT(typing);
    if (!rule.caption.isEmpty())
        readHalfWidthKeys(typing);
    // A box let go keeps its hold, ruleless, so that a later rule finds it wired once.
    if (DateHold *held = holdOf(box)) {
        held->rule = rule;
        if (date)
            date->SetDateRule(rule);
        return;
    }
    if (rule.caption.isEmpty())
        return;
    auto *hold = new DateHold(box, rule);
    QObject::connect(typing, &QLineEdit::textChanged, box, [hold, typing] {
        typing->setProperty("DateRefusalTold", QString());
        mark(typing, {});
        markAgain(hold->start);
        markAgain(hold->end);
    });
    if (date) {
        date->SetDateRule(rule);
        // A date typed or picked that turns its period back is not the box's, as a wrong one.
        date->SetDateCheck([date] { return periodRefusalOf(date); });
        QObject::connect(date, &TNullableDateEdit::refused, date,
                         [date, typing](const QString &refusal) {
                             if (!dateRuleOf(date))
                                 return;
                             mark(typing, refusal);
                             tellOnce(typing, refusal);
                         });
        return;
    }
    QObject::connect(typing, &QLineEdit::editingFinished, box, [box, typing] {
        if (!typing->isModified()) // passed through, not typed into
            return;
        const QString refusal = dateRefusalOf(box);
        mark(typing, refusal);
        if (!refusal.isEmpty())
            tellOnce(typing, refusal);
        else
            takeWhatShows(box);
    });
}

void holdPeriod(QWidget *start, QWidget *end) {
    DateHold *from = holdOf(start);
    if (!from)
        return;
    if (DateHold *before = holdOf(from->end))
        before->start = nullptr;
    from->end = end;
    if (DateHold *to = holdOf(end))
        to->start = start;
}

kit::DateRule DateBoxRow::rule() const {
    return {QString::fromUtf8(caption), kind, required,
            emptyMessage ? QString::fromUtf8(emptyMessage) : QString()};
}

DateBoxRow periodEnd(const char *start, DateBoxRow end) {
    end.periodStart = start;
    return end;
}

QList<std::pair<DateBoxRow, DateBoxRow>> datePeriods(const QList<DateBoxRow> &rows) {
    QList<std::pair<DateBoxRow, DateBoxRow>> periods;
    for (const DateBoxRow &end : rows)
        if (end.periodStart)
            for (const DateBoxRow &start : rows)
                if (qstrcmp(start.box, end.periodStart) == 0)
                    periods.append({start, end});
    return periods;
}

void holdDates(const QWidget *root, const QList<DateBoxRow> &rows) {
    const auto boxOf = [root](const char *name) {
        auto *box = root->findChild<QWidget *>(QLatin1String(name));
        Q_ASSERT_X(box, "holdDates", name);
        return box;
    };
    for (const DateBoxRow &row : rows)
        if (QWidget *box = boxOf(row.box))
            holdDate(box, row.rule());
    for (const auto &[start, end] : datePeriods(rows))
        holdPeriod(boxOf(start.box), boxOf(end.box));
}

kit::DateRule ruleOfBox(const QList<DateBoxRow> &rows, const char *box) {
    for (const DateBoxRow &row : rows)
        if (qstrcmp(row.box, box) == 0)
            return row.rule();
    return {};
}

QList<QWidget *> dateBoxesOf(const QWidget *root, const QList<DateBoxRow> &rows, const char *page) {
    QList<QWidget *> boxes;
    for (const DateBoxRow &row : rows)
        if (qstrcmp(row.page, page) == 0)
            if (auto *box = root->findChild<QWidget *>(QLatin1String(row.box)))
                boxes << box;
    return boxes;
}

const kit::DateRule *dateRuleOf(const QWidget *box) {
    const DateHold *hold = holdOf(box);
    return hold && !hold->rule.caption.isEmpty() ? &hold->rule : nullptr;
}

QString shownText(const QWidget *box) {
    const QLineEdit *typing = typingBox(box);
    return typing ? typing->text().trimmed() : QString();
}

QString dateRefusalOf(const QWidget *box) {
    const kit::DateRule *rule = dateRuleOf(box);
    const QLineEdit *typing = typingBox(box);
    if (!rule || !typing)
        return {};
    if (auto *date = qobject_cast<const TNullableDateEdit *>(box))
        return date->TypedRefusal(); // its period's too
    const QString refusal = kit::dateRefusal(*rule, typing->text());
    return refusal.isEmpty() ? periodRefusalOf(box) : refusal;
}

bool dateHeldBack(QWidget *box) {
    const QString refusal = dateRefusalOf(box);
    if (refusal.isEmpty()) {
        if (dateRuleOf(box))
            takeWhatShows(box);
        return false;
    }
    if (!typedInto({box}).isEmpty()) {
        QLineEdit *typing = typingBox(box);
        mark(typing, refusal);
        tellOnce(typing, refusal);
    }
    return true;
}

bool datesRefused(const QList<QWidget *> &boxes) {
    for (QWidget *box : boxes) {
        const QString refusal = dateRefusalOf(box);
        if (refusal.isEmpty())
            continue;
        QLineEdit *typing = typingBox(box);
        mark(typing, refusal);
        typing->setFocus();
        tell(typing, refusal);
        return true;
    }
    for (QWidget *box : boxes)
        takeWhatShows(box);
    return false;
}

QList<QWidget *> recordDates(const QWidget *root, const QList<DateBoxRow> &rows, const char *page,
                             const QWidget *record, bool newRecord) {
    QList<QWidget *> sent;
    for (QWidget *box : dateBoxesOf(root, rows, page))
        if (box->isEnabled() && box->isVisibleTo(record))
            sent << box;
    return newRecord ? sent : typedInto(sent);
}

QList<QWidget *> typedInto(const QList<QWidget *> &boxes) {
    QList<QWidget *> typed;
    for (QWidget *box : boxes)
        if (const QLineEdit *typing = typingBox(box); typing && typing->isModified())
            typed << box;
    return typed;
}

} // namespace views
