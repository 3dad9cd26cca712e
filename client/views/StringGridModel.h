#pragma once
// The cells of the grid frame's shown page: one row of texts per grid row, the column settings
// of the last definition, and which columns the user may edit. Code fills cells with setCell()
// and nothing is reported; a finished user edit is reported by cellEdited().

#include "GridColumns.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class TStringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The header text of a column: its title, with "*" when the user may edit it.
    static QString HeaderText(const GridColumnSetting &column);

    void defineColumns(const QList<GridColumnSetting> &columns, const QList<QStringList> &choices);
    void clearColumns();
    void setPage(QVector<QStringList> cells);
    void clearRows();

    const GridColumnSetting &column(int index) const { return m_columns.at(index); }
    int columnSettingCount() const { return int(m_columns.size()); }
    QStringList choices(int column) const { return m_choices.value(column); }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    void cellEdited(int row, int column);

private:
    QList<GridColumnSetting> m_columns;
    QList<QStringList> m_choices;
    QVector<QStringList> m_cells;
};
