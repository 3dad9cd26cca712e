#include "FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>

#include <algorithm>

namespace kit {

namespace {

template <class W> W *named(W *widget, const char *name) {
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// The item's parts beside what it shows.
constexpr int TextRole = Qt::UserRole + 1;
constexpr int DetailRole = Qt::UserRole + 2;
constexpr int ValuesRole = Qt::UserRole + 3;

} // namespace

QLabel *label(QWidget *parent, const char *name, const QString &text) {
    return named(new QLabel(text, parent), name);
}

QLabel *linkLabel(QWidget *parent, const char *name, const QString &text) {
    QLabel *link =
        label(parent, name, QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    link->setTextFormat(Qt::RichText);
    // Tab reaches the link and Enter follows it, as a click does.
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return link;
}

QLineEdit *edit(QWidget *parent, const char *name, const QString &prompt) {
    QLineEdit *e = named(new QLineEdit(parent), name);
    e->setPlaceholderText(prompt);
    return e;
}

void keepPromptWhole(QLineEdit *edit) {
    // The frame and the text margins of the style around the prompt.
    constexpr int kFrame = 12;
    const int need = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + kFrame;
    edit->setMinimumWidth(std::max(edit->minimumWidth(), need));
}

QLineEdit *passwordEdit(QWidget *parent, const char *name, const QString &prompt) {
    QLineEdit *e = edit(parent, name, prompt);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QComboBox *combo(QWidget *parent, const char *name, const QStringList &items, bool editable) {
    QComboBox *c = named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

bool chooseOnlyItem(QComboBox *box) {
    const bool only = box->count() == 1;
    box->setCurrentIndex(only ? 0 : -1);
    return only;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, bool checked) {
    QCheckBox *c = named(new QCheckBox(text, parent), name);
    c->setChecked(checked);
    return c;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text) {
    return named(new QPushButton(text, parent), name);
}

QLabel *labelFor(QWidget *parent, const char *name, const QString &text, QWidget *input) {
    QLabel *caption = label(parent, name, text);
    setLabelFor(caption, input);
    return caption;
}

void setLabelFor(QLabel *label, QWidget *input) {
    label->setBuddy(input);
    // A buddy keeps following the label's text; a fixed name is only for where it cannot reach.
    const QString caption = captionOf(label);
    if (label->parentWidget() != input->parentWidget())
        input->setAccessibleName(caption);
    if (QWidget *proxy = input->focusProxy()) {
        input->setAccessibleName(caption);
        proxy->setAccessibleName(caption);
    }
}

QString captionOf(const QLabel *label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(QLatin1String("\x01"), QLatin1String("&"));
    return text.simplified();
}

namespace {

template <class Pages> void fitCurrent(Pages *pages) {
    const auto fit = [pages](int current) {
        for (int i = 0; i < pages->count(); ++i) {
            const auto policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            pages->widget(i)->setSizePolicy(policy, policy);
        }
        // A hidden page does not tell its stack that its size changed: the stack asks again.
        if (QWidget *page = pages->widget(current); page && page->parentWidget()->layout())
            page->parentWidget()->layout()->invalidate();
        pages->updateGeometry();
    };
    QObject::connect(pages, &Pages::currentChanged, pages, fit);
    fit(pages->currentIndex());
}

} // namespace

void fitCurrentTab(QTabWidget *tabs) {
    fitCurrent(tabs);
}

void fitCurrentTab(QStackedWidget *pages) {
    fitCurrent(pages);
}

QListWidgetItem *listItem(QListWidget *list, const QString &text, const QString &detail) {
    auto *item = new QListWidgetItem(detail.isEmpty() ? text : text + '\n' + detail, list);
    item->setData(TextRole, text);
    item->setData(DetailRole, detail);
    return item;
}

QString itemText(const QListWidgetItem *item) {
    return item->data(TextRole).toString();
}

QString itemDetail(const QListWidgetItem *item) {
    return item->data(DetailRole).toString();
}

void setItemData(QListWidgetItem *item, const QString &name, const QVariant &value) {
    QVariantMap values = item->data(ValuesRole).toMap();
    values.insert(name, value);
    item->setData(ValuesRole, values);
}

QVariant itemData(const QListWidgetItem *item, const QString &name) {
    return item->data(ValuesRole).toMap().value(name);
}

bool answerIsFor(const QString &answeredId, const QString &askedId) {
    const QString answered = answeredId.trimmed();
    const QString asked = askedId.trimmed();
    return answered.isEmpty() || asked.isEmpty() || answered == asked;
}

QString clippedText(const QString &text, qsizetype maxChars) {
    if (text.size() <= maxChars)
        return text;
    return text.left(maxChars - 1) + u'…';
}

} // namespace kit
