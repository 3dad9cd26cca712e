#pragma once
// TfrmStringGrid, the grid frame: shows a set of result rows 500 to a page with a running
// number and tick columns of its own, lets the user edit the columns marked editable, gives the
// owning form the changed rows, and exports its rows to PDF and spreadsheets through the report
// library. The frame keeps its own copy of the rows (every value as text).
//
// Columns come from three parallel ";"-lists (field names, titles, column specs), empty items
// dropped. Changed marks belong to the kept rows, on every page, until ClearModified; edits
// stay in the cells when pages change. Loads and definitions wait until edits are collected or
// cleared.

#include "GridColumns.h"

#include "shared/JsonValue.h"

#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTableView;
class TStringGridModel;

class TfrmStringGrid : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStringGrid(QWidget *parent = nullptr);
    ~TfrmStringGrid() override;

    static constexpr int PageRows = 500;

    // Loads: false (nothing changed) while edits are pending, and when no rows could be shown.
    bool LoadRows(const JsonValue *rows, const QString &fields, const QString &titles,
                  const QString &specs, const QString &title, int rowHeight);
    bool LoadRowsEx(const JsonValue *rows, const QString &fields, const QString &titles,
                    const QString &specs, const QString &title, int rowHeight, bool readOnly);
    // Definitions: false when refused (edits pending: "未结束修改模式！"; a bad spec item:
    // "列格式定义错误：" + item, the grid left empty).
    bool SetupColumns(const QString &fields, const QString &titles, const QString &specs,
                      const QString &title, const QString &pickLists, int rowHeight, bool readOnly);
    bool DefineColumns(const QString &fields, const QString &titles, const QString &specs,
                       const QString &title, const QString &pickLists, int rowHeight, bool readOnly,
                       int reportMode);
    void ClearGrid();
    void SetTitle(const QString &text);
    void SetReportMode(int mode) { ReportMode = mode; }
    // The first column whose title equals the text, compared upper-cased; -1 when none.
    int FindColumn(const QString &title) const;
    int GetRowCount() const { return KeptRows ? KeptRows->size() : 0; }
    // The kept rows themselves (the frame's; they change with the next load); null when none.
    const JsonValue *GetRows() const { return KeptRows ? &*KeptRows : nullptr; }

    bool IsModified() const { return EditPending; }
    void ClearModified();
    // Edits pending again while rows are marked changed: a save that collected them and then
    // failed keeps them from being dropped by the next load.
    void RestoreModified();
    // Writes the text into one editable column of the shown page; with mark, marks those rows.
    void SetColumnValue(const QString &title, const QString &text, bool mark);
    // Replaces the array's content with one object per changed row (all pages), keyed by field
    // name in column order, columns marked N left out.
    void CollectChangedRows(JsonValue *rows);
    // The changed rows as they are shown, every column (N too) keyed by field name, in row
    // order; the pending edits and change marks stay, for a check before a save.
    JsonValue ChangedRowsShown() const;
    // Every row as it is shown, edits included, every column keyed by field name, in row order:
    // for a check that a save's rows agree with the rows beside them.
    JsonValue RowsShown() const;
    // The title of the first column of that field, without the editable mark; empty when none.
    QString ColumnTitleOf(const QString &field) const;

    // Controls.
    QWidget *plStringGrid = nullptr;
    QTableView *myStringGrid = nullptr;
    QWidget *Layout1 = nullptr;
    QLabel *lbGridTitle = nullptr;
    QWidget *plButtons = nullptr;
    QPushButton *btnToPDF = nullptr;
    QPushButton *btnToExcel = nullptr;
    QWidget *plTitleLeft = nullptr;
    QPushButton *btnPrev = nullptr;
    QLabel *lbRowCounts = nullptr;
    QPushButton *btnNext = nullptr;

public Q_SLOTS:
    void myStringGridEditingDone(int column, int row);
    void btnToPDFClick();
    void btnToExcelClick();
    void lbGridTitleDblClick();
    void btnPrevClick();
    void btnNextClick();

Q_SIGNALS:
    // After the frame has taken a finished user edit; the owning form adds its reaction here.
    void EditingDone(int column, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ShowRows(const JsonValue *rows);
    void ShowPage(int page);
    void ClearRows();
    void setPagingVisible(bool visible);
    void setExportsVisible(bool visible);
    // The text a cell shows: the edit when there is one, else from the kept row.
    QString cellText(int keptRow, int column) const;
    QString keptText(int keptRow, const QString &field) const;
    JsonValue changedRowObject(int keptRow, bool everyColumn) const;
    JsonValue changedRows(bool everyColumn) const;
    void exportRows(bool pdf);
    int pageOf(int keptRow) const { return keptRow / PageRows; }

    TStringGridModel *Model = nullptr;
    QList<class TGridPickListDelegate *> PickDelegates;
    class TGridTickDelegate *TickDelegate = nullptr;
    class TGridPictureDelegate *PictureDelegate = nullptr;

    int ColumnCount = 0;
    std::optional<JsonValue> KeptRows;
    int RowTotal = 0;
    int PageCount = 0;
    int PageIndex = 0;
    QString TitleText;
    int ReportMode = 1;
    bool HasEditableColumns = false;
    bool EditPending = false;
    QSet<int> ChangedMarks;                // kept-row indexes
    QHash<int, QHash<int, QString>> Edits; // kept row -> column -> edited text
};
