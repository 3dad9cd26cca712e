#include "StringGridModel.h"

QString TStringGridModel::HeaderText(const GridColumnSetting &column) {
    return column.editable && !column.image ? column.title + u'*' : column.title;
}

void TStringGridModel::defineColumns(const QList<GridColumnSetting> &columns,
                                     const QList<QStringList> &choices) {
    beginResetModel();
    m_columns = columns;
    m_choices = choices;
    m_cells.clear();
    endResetModel();
}

void TStringGridModel::clearColumns() {
    defineColumns({}, {});
}

void TStringGridModel::setPage(QVector<QStringList> cells) {
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
}

void TStringGridModel::clearRows() {
    setPage({});
}

QString TStringGridModel::cell(int row, int column) const {
    return row >= 0 && row < m_cells.size() ? m_cells.at(row).value(column) : QString();
}

void TStringGridModel::setCell(int row, int column, const QString &text) {
    if (row < 0 || row >= m_cells.size() || column < 0 || column >= m_columns.size())
        return;
    QStringList &cells = m_cells[row];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    const QModelIndex at = index(row, column);
    Q_EMIT dataChanged(at, at);
}

int TStringGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_cells.size());
}

int TStringGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TStringGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const GridAlign align = m_columns.at(index.column()).align;
        const Qt::Alignment h = align == GridAlign::Centre  ? Qt::AlignHCenter
                                : align == GridAlign::Right ? Qt::AlignRight
                                                            : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

bool TStringGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    setCell(index.row(), index.column(), value.toString());
    Q_EMIT cellEdited(index.row(), index.column());
    return true;
}

Qt::ItemFlags TStringGridModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumnSetting &c = m_columns.at(index.column());
    if (c.editable && !c.image)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return HeaderText(m_columns.at(section));
    if (role == Qt::UserRole)
        return m_columns.at(section).fieldName; // each column carries its field name
    return {};
}
