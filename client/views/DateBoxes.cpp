#include "DateBoxes.h"

#include "NullableDateEdit.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace views {

namespace {

// The rule rides on the box as a child, so that it lives and dies with it.
class DateHold : public QObject {
public:
    DateHold(QWidget *box, const kit::DateRule &rule) : QObject(box), rule(rule) {}
    kit::DateRule rule;
};

const DateHold *holdOf(const QWidget *box) {
    if (!box)
        return nullptr;
    for (const QObject *child : box->children())
        if (auto *hold = dynamic_cast<const DateHold *>(child))
            return hold;
    return nullptr;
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

} // namespace

void holdDate(QWidget *box, const kit::DateRule &rule) {
    auto *date = qobject_cast<TNullableDateEdit *>(box);
    // A box let go keeps its hold, ruleless, so that a later rule finds it wired once.
    if (auto *held = const_cast<DateHold *>(holdOf(box))) {
        held->rule = rule;
        if (date)
            date->SetDateRule(rule);
        return;
    }
    if (rule.caption.isEmpty())
        return;
    new DateHold(box, rule);
    QLineEdit *typing = typingBox(box);
    Q_ASSERT(typing);
    QObject::connect(typing, &QLineEdit::textChanged, box,
                     [typing] { typing->setProperty("DateRefusalTold", QString()); });
    if (date) {
        date->SetDateRule(rule);
        QObject::connect(date, &TNullableDateEdit::refused, date,
                         [date, typing](const QString &refusal) {
                             if (dateRuleOf(date))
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
    });
    QObject::connect(typing, &QLineEdit::textChanged, box, [typing] { mark(typing, {}); });
}

kit::DateRule DateBoxRow::rule() const {
    return {QString::fromUtf8(caption), kind, required,
            emptyMessage ? QString::fromUtf8(emptyMessage) : QString()};
}

void holdDates(const QWidget *root, const QList<DateBoxRow> &rows) {
    for (const DateBoxRow &row : rows) {
        auto *box = root->findChild<QWidget *>(QLatin1String(row.box));
        Q_ASSERT_X(box, "holdDates", row.box);
        if (box)
            holdDate(box, row.rule());
    }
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
        return date->TypedRefusal();
    return kit::dateRefusal(*rule, typing->text());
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
        if (auto *date = qobject_cast<TNullableDateEdit *>(box))
            if (date->edit()->text().trimmed() != date->Text())
                date->SetText(date->edit()->text());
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
