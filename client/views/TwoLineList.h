#pragma once
// A list whose rows show a text with a detail line below it, a tick in edit mode and, on the
// right, a text button of their own; each row carries named data values ("athleteid", ...), a
// missing one reading as "". A click on the button emits buttonClicked and is no row click.

#include <QListWidget>
#include <QStringList>
#include <QStyledItemDelegate>

class TTwoLineListItem : public QListWidgetItem {
public:
    // A row's data values are held as two string lists side by side, the names and the values
    // (DataValuesRole: a QVariantList of the two): the rows of one fill share one list of names,
    // so a row costs its values alone.
    enum Role { DetailRole = Qt::UserRole + 1, ButtonTextRole, DataValuesRole };

    explicit TTwoLineListItem(const QString &text = {}, const QString &detail = {});

    QString Detail() const;
    void SetDetail(const QString &detail);
    QString ButtonText() const;
    void SetButtonText(const QString &text); // "" shows no button
    bool IsChecked() const { return checkState() == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(checked ? Qt::Checked : Qt::Unchecked); }
    QString DataValue(const QString &key) const;
    void SetDataValue(const QString &key, const QString &value);
    // Sets many values in one call (one change of the row instead of one per key).
    void SetDataValues(const QVariantMap &values);
    // The same by distinct names and their values side by side.
    void SetDataValues(const QStringList &keys, const QStringList &values);

private:
    struct Values {
        QStringList keys, values;
    };
    Values dataValues() const;
};

class TTwoLineList : public QListWidget {
    Q_OBJECT
public:
    explicit TTwoLineList(QWidget *parent = nullptr);

    TTwoLineListItem *AddRow(const QString &text, const QString &detail = {});
    // A row with its data values, complete before it joins the list.
    TTwoLineListItem *AddRow(const QString &text, const QString &detail, const QVariantMap &values);
    // The same by distinct names and their values side by side: a fill passes every row the
    // same list of names.
    TTwoLineListItem *AddRow(const QString &text, const QString &detail, const QStringList &keys,
                             const QStringList &values);
    TTwoLineListItem *Row(int index) const;
    TTwoLineListItem *SelectedRow() const;
    // Edit mode shows a tick on every row; the ticks are the user's choice of rows.
    void SetEditMode(bool on);
    bool EditMode() const { return m_editMode; }
    QList<TTwoLineListItem *> CheckedRows() const;
    // Where a row's button is drawn (empty when it has none); tests click there.
    QRect ButtonRect(const TTwoLineListItem *item) const;

Q_SIGNALS:
    void buttonClicked(TTwoLineListItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TTwoLineListItem *buttonAt(const QPoint &pos) const;

    bool m_editMode = false;
    TTwoLineListItem *m_pressedButton = nullptr;
    bool m_pressedTick = false;
};

// Blocks the list's signals and painting while a query fills it: a fill of many rows then costs
// about what the rows themselves cost. The list paints and signals again when it goes.
class TTwoLineListFill {
public:
    explicit TTwoLineListFill(TTwoLineList *list);
    ~TTwoLineListFill();
    TTwoLineListFill(const TTwoLineListFill &) = delete;
    TTwoLineListFill &operator=(const TTwoLineListFill &) = delete;

private:
    TTwoLineList *m_list;
    bool m_blocked;
    bool m_updates;
};

// Paints a row: tick, text, detail and button.
class TTwoLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TTwoLineDelegate(TTwoLineList *list);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    static QRect ButtonRect(const QRect &row, const QString &text, const QFontMetrics &metrics);
    static QRect TickRect(const QRect &row);

private:
    TTwoLineList *m_list;
};
