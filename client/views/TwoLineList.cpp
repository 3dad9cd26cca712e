#include "TwoLineList.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Padding = 4;
constexpr int TickSize = 16;
} // namespace

TTwoLineListItem::TTwoLineListItem(const QString &text, const QString &detail)
    : QListWidgetItem(text, nullptr, QListWidgetItem::UserType) {
    SetDetail(detail);
    setFlags(flags() | Qt::ItemIsUserCheckable);
    setCheckState(Qt::Unchecked);
}

QString TTwoLineListItem::Detail() const {
    return data(DetailRole).toString();
}

void TTwoLineListItem::SetDetail(const QString &detail) {
    setData(DetailRole, detail);
    setData(Qt::AccessibleDescriptionRole, detail); // a screen reader's second line
}

QString TTwoLineListItem::ButtonText() const {
    return data(ButtonTextRole).toString();
}

void TTwoLineListItem::SetButtonText(const QString &text) {
    setData(ButtonTextRole, text);
}

TTwoLineListItem::Values TTwoLineListItem::dataValues() const {
    const QVariantList both = data(DataValuesRole).toList();
    return {both.value(0).toStringList(), both.value(1).toStringList()};
}

QString TTwoLineListItem::DataValue(const QString &key) const {
    const Values v = dataValues();
    return v.values.value(v.keys.indexOf(key));
}

void TTwoLineListItem::SetDataValue(const QString &key, const QString &value) {
    SetDataValues(QStringList{key}, QStringList{value});
}

void TTwoLineListItem::SetDataValues(const QVariantMap &values) {
    QStringList keys, texts;
    keys.reserve(values.size());
    texts.reserve(values.size());
    for (auto it = values.begin(); it != values.end(); ++it) {
        keys << it.key();
        texts << it.value().toString();
    }
    SetDataValues(keys, texts);
}

void TTwoLineListItem::SetDataValues(const QStringList &keys, const QStringList &values) {
    Q_ASSERT(keys.size() == values.size());
    Values merged = dataValues();
    if (merged.keys.isEmpty()) {
        merged = {keys, values};
    } else {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const qsizetype at = merged.keys.indexOf(keys[i]);
            if (at >= 0) {
                merged.values[at] = values.value(i);
            } else {
                merged.keys << keys[i];
                merged.values << values.value(i);
            }
        }
    }
    setData(DataValuesRole, QVariantList{merged.keys, merged.values});
}

TTwoLineListFill::TTwoLineListFill(TTwoLineList *list)
    : m_list(list), m_blocked(list->blockSignals(true)), m_updates(list->updatesEnabled()) {
    m_list->setUpdatesEnabled(false);
}

TTwoLineListFill::~TTwoLineListFill() {
    m_list->setUpdatesEnabled(m_updates);
    m_list->blockSignals(m_blocked);
}

TTwoLineList::TTwoLineList(QWidget *parent) : QListWidget(parent) {
    setItemDelegate(new TTwoLineDelegate(this));
    setUniformItemSizes(true);
    setMouseTracking(true);
}

TTwoLineListItem *TTwoLineList::AddRow(const QString &text, const QString &detail) {
    auto *item = new TTwoLineListItem(text, detail);
    addItem(item);
    return item;
}

TTwoLineListItem *TTwoLineList::AddRow(const QString &text, const QString &detail,
                                       const QVariantMap &values) {
    auto *item = new TTwoLineListItem(text, detail);
    item->SetDataValues(values);
    addItem(item);
    return item;
}

TTwoLineListItem *TTwoLineList::AddRow(const QString &text, const QString &detail,
                                       const QStringList &keys, const QStringList &values) {
    auto *item = new TTwoLineListItem(text, detail);
    item->SetDataValues(keys, values);
    addItem(item);
    return item;
}

TTwoLineListItem *TTwoLineList::Row(int index) const {
    return dynamic_cast<TTwoLineListItem *>(item(index));
}

TTwoLineListItem *TTwoLineList::SelectedRow() const {
    return dynamic_cast<TTwoLineListItem *>(currentItem());
}

void TTwoLineList::SetEditMode(bool on) {
    m_editMode = on;
    viewport()->update();
}

QList<TTwoLineListItem *> TTwoLineList::CheckedRows() const {
    QList<TTwoLineListItem *> rows;
    for (int i = 0; i < count(); ++i)
        if (Row(i)->IsChecked())
            rows << Row(i);
    return rows;
}

QRect TTwoLineList::ButtonRect(const TTwoLineListItem *item) const {
    if (!item || item->ButtonText().isEmpty())
        return {};
    return TTwoLineDelegate::ButtonRect(visualItemRect(item), item->ButtonText(), fontMetrics());
}

TTwoLineListItem *TTwoLineList::buttonAt(const QPoint &pos) const {
    auto *row = dynamic_cast<TTwoLineListItem *>(itemAt(pos));
    return row && ButtonRect(row).contains(pos) ? row : nullptr;
}

void TTwoLineList::mousePressEvent(QMouseEvent *event) {
    // The row highlighted is the record the page shows, which a left click chooses; another
    // button moves it only to the row a menu of the list acts on.
    const Qt::ContextMenuPolicy menu = contextMenuPolicy();
    if (event->button() != Qt::LeftButton && menu != Qt::CustomContextMenu &&
        menu != Qt::ActionsContextMenu) {
        event->accept();
        return;
    }
    m_pressedButton =
        event->button() == Qt::LeftButton ? buttonAt(event->position().toPoint()) : nullptr;
    if (m_pressedButton) {
        event->accept();
        return;
    }
    auto *row = dynamic_cast<TTwoLineListItem *>(itemAt(event->position().toPoint()));
    if (m_editMode && row &&
        TTwoLineDelegate::TickRect(visualItemRect(row)).contains(event->position().toPoint())) {
        row->SetChecked(!row->IsChecked()); // a tick is a choice, not a row click
        m_pressedTick = true;
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TTwoLineList::mouseReleaseEvent(QMouseEvent *event) {
    if (std::exchange(m_pressedTick, false)) {
        event->accept();
        return;
    }
    if (m_pressedButton) {
        TTwoLineListItem *pressed = std::exchange(m_pressedButton, nullptr);
        if (buttonAt(event->position().toPoint()) == pressed)
            Q_EMIT buttonClicked(pressed);
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

TTwoLineDelegate::TTwoLineDelegate(TTwoLineList *list) : QStyledItemDelegate(list), m_list(list) {}

QRect TTwoLineDelegate::TickRect(const QRect &row) {
    return QRect(row.left() + Padding, row.center().y() - TickSize / 2, TickSize, TickSize);
}

QRect TTwoLineDelegate::ButtonRect(const QRect &row, const QString &text,
                                   const QFontMetrics &metrics) {
    // Beside the first line only: the second line runs the row's whole width under it.
    const int width = metrics.horizontalAdvance(text) + 4 * Padding;
    const int height = metrics.height() + Padding + Padding / 2;
    return QRect(row.right() - Padding - width, row.top() + Padding / 2, width, height);
}

bool TTwoLineDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                                   const QModelIndex &) {
    return false; // the list itself takes the ticks, and only in edit mode
}

// A row is as wide as its list and cuts its texts to it: a narrow list never has its rows, and
// their buttons, run past its edge.
QSize TTwoLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return QSize(4 * Padding, 2 * option.fontMetrics.height() + 3 * Padding);
}

void TTwoLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    QRect text = opt.rect.adjusted(Padding, Padding, -Padding, -Padding);
    if (m_list->EditMode()) {
        QStyleOptionViewItem tick = opt;
        tick.rect = TickRect(opt.rect);
        tick.state = tick.state & ~QStyle::State_HasFocus;
        tick.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On
                                                                            : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &tick, painter, opt.widget);
        text.setLeft(tick.rect.right() + Padding);
    }
    int titleRight = text.right();
    const QString buttonText = index.data(TTwoLineListItem::ButtonTextRole).toString();
    if (!buttonText.isEmpty()) {
        QStyleOptionButton button;
        button.rect = ButtonRect(opt.rect, buttonText, opt.fontMetrics);
        button.text = buttonText;
        button.palette = opt.palette; // a list may colour its buttons' text (ButtonText)
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButton, &button, painter, opt.widget);
        titleRight = button.rect.left() - Padding;
    }
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorRole role = selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    QFont bold = opt.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(opt.palette.color(role));
    const int line = opt.fontMetrics.height();
    // The rows' texts part their fields with tabs, which a single line would draw as nothing
    // or as wide gaps: they show as two blanks. The bold line is cut to its own font's widths.
    QString title = opt.text;
    title.replace(u'\t', QStringLiteral("  "));
    const int titleWidth = titleRight - text.left() + 1;
    painter->drawText(QRect(text.left(), text.top(), titleWidth, line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(title, Qt::ElideRight, titleWidth));
    painter->setFont(opt.font);
    painter->setPen(selected ? opt.palette.color(role)
                             : opt.palette.color(QPalette::PlaceholderText));
    QString detail = index.data(TTwoLineListItem::DetailRole).toString();
    detail.replace(u'\t', QStringLiteral("  "));
    painter->drawText(QRect(text.left(), text.top() + line + Padding, text.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      opt.fontMetrics.elidedText(detail, Qt::ElideRight, text.width()));
    painter->restore();
}
