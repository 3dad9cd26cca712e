// The grid frame's layout, column definition, rows and paging.

#include "Frame_stringgrid.h"

#include "StringGridDelegates.h"
#include "StringGridModel.h"

#include "platform/Dialogs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Widths of the left panel: the narrow one holds the row count alone, the wide one the two page
// buttons beside it as well. setPagingVisible switches between them.
constexpr int TitleLeftNarrow = 90;
constexpr int TitleLeftWide = 180;

// Makes a page button that starts hidden, since paging is not known to be needed until ShowRows
// has counted the pages.
QPushButton *pageButton(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setToolTip(text);
    button->setFlat(true);
    button->setMinimumWidth(32);
    button->hide();
    return button;
}

} // namespace

// Builds the bar (count and paging, title, exports) above the table. Widgets, model and delegates
// all get a parent inside the frame, so Qt deletes them with it and the destructor has nothing to
// do.
TfrmStringGrid::TfrmStringGrid(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TfrmStringGrid"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    plStringGrid = new QWidget(this);
    plStringGrid->setObjectName(QStringLiteral("plStringGrid"));
    outer->addWidget(plStringGrid);
    auto *main = new QVBoxLayout(plStringGrid);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    Layout1 = new QWidget(plStringGrid);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    // The bar grows with a title that wraps, rather than widening the page past the screen.
    Layout1->setMinimumHeight(34);
    // Maximum makes the size hint the upper limit, so the bar takes just the height its title
    // needs and the table, added with stretch 1, gets the rest.
    Layout1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *bar = new QHBoxLayout(Layout1);
    bar->setContentsMargins(2, 0, 2, 0);

    plTitleLeft = new QWidget(Layout1);
    plTitleLeft->setObjectName(QStringLiteral("plTitleLeft"));
    plTitleLeft->setFixedWidth(TitleLeftNarrow);
    auto *left = new QHBoxLayout(plTitleLeft);
    left->setContentsMargins(0, 0, 0, 0);
    btnPrev = pageButton(QStringLiteral("前一页"), plTitleLeft);
    btnPrev->setObjectName(QStringLiteral("btnPrev"));
    lbRowCounts = new QLabel(QStringLiteral("无数据行"), plTitleLeft);
    lbRowCounts->setObjectName(QStringLiteral("lbRowCounts"));
    lbRowCounts->setAlignment(Qt::AlignCenter);
    btnNext = pageButton(QStringLiteral("后一页"), plTitleLeft);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    left->addWidget(btnPrev);
    left->addWidget(lbRowCounts, 1);
    left->addWidget(btnNext);

    lbGridTitle = new QLabel(QStringLiteral("当前信息标题"), Layout1);
    lbGridTitle->setObjectName(QStringLiteral("lbGridTitle"));
    lbGridTitle->setAlignment(Qt::AlignCenter);
    lbGridTitle->setWordWrap(true);
    QFont titleFont = lbGridTitle->font();
    titleFont.setPixelSize(16);
    lbGridTitle->setFont(titleFont);
    const QString slateBlue = QStringLiteral("color: darkslateblue;");
    lbGridTitle->setStyleSheet(slateBlue);
    lbRowCounts->setStyleSheet(slateBlue);
    // QLabel has no double-click signal, so the frame watches the label's events itself in
    // eventFilter.
    lbGridTitle->installEventFilter(this);

    plButtons = new QWidget(Layout1);
    plButtons->setObjectName(QStringLiteral("plButtons"));
    // The width is fixed on the panel and not left to the buttons, so the title keeps its width
    // when the export buttons are shown or hidden.
    plButtons->setFixedWidth(112);
    auto *buttons = new QHBoxLayout(plButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnToPDF = new QPushButton(QStringLiteral("PDF"), plButtons);
    btnToPDF->setObjectName(QStringLiteral("btnToPDF"));
    btnToExcel = new QPushButton(QStringLiteral("Excel"), plButtons);
    btnToExcel->setObjectName(QStringLiteral("btnToExcel"));
    for (QPushButton *b : {btnToPDF, btnToExcel}) {
        b->setFixedWidth(52);
        b->hide();
        buttons->addWidget(b);
    }
    bar->addWidget(plTitleLeft);
    bar->addWidget(lbGridTitle, 1);
    bar->addWidget(plButtons);
    main->addWidget(Layout1);

    myStringGrid = new QTableView(plStringGrid);
    myStringGrid->setObjectName(QStringLiteral("myStringGrid"));
    Model = new TStringGridModel(this);
    myStringGrid->setModel(Model);
    myStringGrid->setAlternatingRowColors(true);
    myStringGrid->setShowGrid(true);
    myStringGrid->verticalHeader()->hide();
    myStringGrid->horizontalHeader()->setSectionsMovable(true);
    myStringGrid->horizontalHeader()->setMinimumSectionSize(0); // a column without spec is 0 wide
    myStringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    myStringGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    auto *gridBox = new QVBoxLayout;
    gridBox->setContentsMargins(2, 2, 2, 2);
    gridBox->addWidget(myStringGrid);
    main->addLayout(gridBox, 1);

    // One delegate of each kind serves all columns that need it. The view does not own delegates
    // set per column, so the frame is their parent. Pick lists differ by column and get their own
    // delegates in DefineColumns.
    TickDelegate = new TGridTickDelegate(this);
    PictureDelegate = new TGridPictureDelegate(this);

    // The model reports the row first while the slot takes the column first, so the lambda swaps
    // them. The row counts within the shown page, not within the kept rows.
    connect(Model, &TStringGridModel::cellEdited, this,
            [this](int row, int column) { myStringGridEditingDone(column, row); });
    connect(btnPrev, &QPushButton::clicked, this, &TfrmStringGrid::btnPrevClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmStringGrid::btnNextClick);
    connect(btnToPDF, &QPushButton::clicked, this, &TfrmStringGrid::btnToPDFClick);
    connect(btnToExcel, &QPushButton::clicked, this, &TfrmStringGrid::btnToExcelClick);
}

TfrmStringGrid::~TfrmStringGrid() = default;

// The event goes on to the base class even after the double click was handled, so the label still
// receives it.
bool TfrmStringGrid::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lbGridTitle && event->type() == QEvent::MouseButtonDblClick)
        lbGridTitleDblClick();
    return QWidget::eventFilter(watched, event);
}

// The panel's width has to change together with the buttons: the narrow width has no room for them
// beside the label.
void TfrmStringGrid::setPagingVisible(bool visible) {
    btnPrev->setVisible(visible);
    btnNext->setVisible(visible);
    plTitleLeft->setFixedWidth(visible ? TitleLeftWide : TitleLeftNarrow);
}

void TfrmStringGrid::setExportsVisible(bool visible) {
    btnToPDF->setVisible(visible);
    btnToExcel->setVisible(visible);
}

bool TfrmStringGrid::LoadRows(const JsonValue *rows, const QString &fields, const QString &titles,
                              const QString &specs, const QString &title, int rowHeight) {
    return LoadRowsEx(rows, fields, titles, specs, title, rowHeight, false);
}

bool TfrmStringGrid::LoadRowsEx(const JsonValue *rows, const QString &fields, const QString &titles,
                                const QString &specs, const QString &title, int rowHeight,
                                bool readOnly) {
    // Tested here although DefineColumns tests it too: a load is refused silently, while a
    // definition refused further down shows a message.
    if (EditPending)
        return false;
    // Columns come first, because ShowRows needs them to build cells. The definition also drops
    // the previous kept rows, so a null rows pointer then ends in an empty grid and false.
    if (!SetupColumns(fields, titles, specs, title, QString(), rowHeight, readOnly))
        return false;
    return ShowRows(rows);
}

bool TfrmStringGrid::SetupColumns(const QString &fields, const QString &titles,
                                  const QString &specs, const QString &title,
                                  const QString &pickLists, int rowHeight, bool readOnly) {
    // Sets the report mode to 1, also when reached through LoadRows, so a form that wants another
    // mode must call SetReportMode after each load or use DefineColumns.
    return DefineColumns(fields, titles, specs, title, pickLists, rowHeight, readOnly, 1);
}

// Replaces the whole definition: empties the grid, parses the lists, then gives the model its
// columns and the view its widths and delegates. Rows are not loaded here, so after a successful
// call the grid has columns but no rows until ShowRows runs.
bool TfrmStringGrid::DefineColumns(const QString &fields, const QString &titles,
                                   const QString &specs, const QString &title,
                                   const QString &pickLists, int rowHeight, bool readOnly,
                                   int reportMode) {
    if (EditPending) {
        platform::Dialogs::instance().information(QStringLiteral("未结束修改模式！"));
        return false;
    }
    // Comes after the pending test, so a refused call leaves the grid as it was, and before the
    // parsing, so a bad spec leaves it empty.
    ClearGrid();
    ReportMode = reportMode;
    TitleText = title;
    // Marks and edits are keyed by row and column numbers of the old contents and would land on
    // unrelated cells under the new columns.
    ChangedMarks.clear();
    Edits.clear();
    const GridDefinition def = DefineGridColumns(fields, titles, specs, pickLists, readOnly);
    if (!def.error.isEmpty()) {
        // With a count of 0, ShowRows refuses to show rows.
        ColumnCount = 0;
        HasEditableColumns = false;
        platform::Dialogs::instance().information(def.error);
        return false;
    }
    ColumnCount = int(def.columns.size());
    HasEditableColumns = def.hasEditableColumns;

    for (int i = 0; i < Model->columnSettingCount(); ++i)
        myStringGrid->setItemDelegateForColumn(i, nullptr);
    qDeleteAll(PickDelegates);
    PickDelegates.clear();
    // The model needs its columns before the loop below, since the header ignores a width for a
    // section it does not have.
    Model->defineColumns(def.columns, def.choices);
    for (int i = 0; i < ColumnCount; ++i) {
        const GridColumnSetting &c = def.columns.at(i);
        myStringGrid->setColumnWidth(i, c.width);
        // The order of these tests decides when a column has several flags: a picture wins over a
        // pick list, and a pick list over a tick. DefineGridColumns follows the same rule and
        // gives a picture column no choices.
        if (c.image) {
            myStringGrid->setItemDelegateForColumn(i, PictureDelegate);
        } else if (c.pickList) {
            auto *pick = new TGridPickListDelegate(this);
            pick->setChoices(def.choices.at(i));
            PickDelegates.append(pick);
            myStringGrid->setItemDelegateForColumn(i, pick);
        } else if (c.kind == GridValueKind::Tick) {
            myStringGrid->setItemDelegateForColumn(i, TickDelegate);
        }
    }
    // Has to follow ClearGrid, which blanks the title.
    lbGridTitle->setText(title);
    myStringGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    lbRowCounts->clear();
    EditPending = false;
    return true;
}

// Goes further than ClearRows: the column definition and the kept rows go too, so GetRows returns
// null afterwards.
void TfrmStringGrid::ClearGrid() {
    lbGridTitle->clear();
    lbRowCounts->clear();
    Model->clearColumns();
    setExportsVisible(false);
    setPagingVisible(false);
    KeptRows.reset();
    RowTotal = PageCount = PageIndex = 0;
}

// Clears only what is displayed. Columns and kept rows stay, and the title is blanked, which is
// why ShowRows sets it again after the call.
void TfrmStringGrid::ClearRows() {
    lbGridTitle->clear();
    lbRowCounts->clear();
    Model->clearRows();
    setExportsVisible(false);
    setPagingVisible(false);
}

void TfrmStringGrid::SetTitle(const QString &text) {
    lbGridTitle->setText(text);
}

int TfrmStringGrid::FindColumn(const QString &title) const {
    const QString wanted = title.toUpper();
    for (int i = 0; i < Model->columnSettingCount(); ++i)
        if (Model->column(i).title.toUpper() == wanted)
            return i;
    return -1;
}

// Gives empty text when there are no kept rows, the index is out of range or the field is missing.
// Names are tried as given, then in upper and lower case, and the first one present wins: "RowNo"
// finds "ROWNO" or "rowno", but not "Rowno".
QString TfrmStringGrid::keptText(int keptRow, const QString &field) const {
    if (!KeptRows || keptRow < 0 || keptRow >= KeptRows->size())
        return {};
    const JsonValue &row = KeptRows->at(keptRow);
    for (const QString &key : {field, field.toUpper(), field.toLower()})
        if (const JsonValue *value = row.value(key))
            return value->text();
    return {};
}

QString TfrmStringGrid::cellText(int keptRow, int column) const {
    // An edit is recognised by its presence and not by its text, so a cell the user has emptied
    // stays empty instead of falling back to the kept value.
    const auto edited = Edits.constFind(keptRow);
    if (edited != Edits.cend() && edited->contains(column))
        return edited->value(column);
    const GridColumnSetting &c = Model->column(column);
    const QString value = keptText(keptRow, c.fieldName);
    // The text "0" gives an empty cell; "1", "0.0" (not a whole number to toInt) and an empty or
    // missing value give the tick.
    if (c.kind == GridValueKind::Tick) {
        bool whole = false;
        const int number = value.toInt(&whole);
        // Only a written 0 clears the tick; a value that is no number still shows one.
        return !value.isEmpty() && whole && number == 0 ? QString() : QStringLiteral("√");
    }
    // Fills in a number only when the row brings none of its own. Kept rows 0 and 500 both show 1,
    // and row 501 shows 2.
    if (value.isEmpty() && c.fieldName.toLower() == u"rowno")
        return QString::number(keptRow % PageRows + 1); // the number on its page
    return value;
}

// Takes a text copy of the rows and shows the first page. Returns true only when there is at least
// one column and one row.
bool TfrmStringGrid::ShowRows(const JsonValue *rows) {
    if (EditPending)
        return false;
    // Reset before the early returns below, so the counts, marks and edits of the previous rows
    // cannot outlive them.
    RowTotal = PageCount = PageIndex = 0;
    ChangedMarks.clear();
    Edits.clear();
    if (rows) {
        JsonValue copy = JsonValue::array();
        // Anything but an array counts as no rows. An element that is not an object becomes an
        // empty one instead of being skipped, so kept row n is still element n of the source.
        const int n = rows->isArray() ? rows->size() : 0;
        copy.reserve(n);
        for (int i = 0; i < n; ++i)
            copy.append(rows->at(i).isObject() ? rows->at(i).withTextValues()
                                               : JsonValue::object());
        KeptRows = std::move(copy);
    } else {
        ClearRows();
        lbGridTitle->setText(TitleText);
    }
    if (ColumnCount == 0 || !KeptRows || KeptRows->size() == 0) {
        setExportsVisible(false);
        return false;
    }
    RowTotal = KeptRows->size();
    // Rounds up: 500 rows make 999 / 500 = 1 page, 501 make 1000 / 500 = 2, and 1201 make 1700 /
    // 500 = 3.
    PageCount = (RowTotal + PageRows - 1) / PageRows;
    if (PageCount == 1) {
        lbRowCounts->setText(QStringLiteral("共%1行").arg(RowTotal));
        setPagingVisible(false);
    } else {
        setPagingVisible(!HasEditableColumns);
    }
    // A grid with editable columns offers no exports. This also switches off the export by double
    // click, as lbGridTitleDblClick tests whether btnToExcel is hidden.
    setExportsVisible(!HasEditableColumns);
    ShowPage(0);
    return true;
}

// Expects a page from 0 to PageCount - 1 and does not check it; ShowRows and the button slots keep
// to that range. Cells are built anew through cellText each time, which is how edits reappear when
// the user comes back to a page.
void TfrmStringGrid::ShowPage(int page) {
    PageIndex = page;
    // With one page the label keeps the row count that ShowRows wrote.
    if (PageCount > 1) {
        lbRowCounts->setText(QStringLiteral("第%1页，共%2页").arg(page + 1).arg(PageCount));
        btnPrev->setEnabled(page >= 1);
        btnNext->setEnabled(page < PageCount - 1);
    }
    const int first = page * PageRows;
    // The last page may be short: with 1201 rows, page 2 starts at row 1000 and holds min(500,
    // 201) = 201 rows.
    const int count = qMin(PageRows, RowTotal - first);
    QVector<QStringList> cells(count);
    for (int r = 0; r < count; ++r) {
        QStringList &row = cells[r];
        row.reserve(ColumnCount);
        for (int c = 0; c < ColumnCount; ++c)
            row << cellText(first + r, c);
    }
    Model->setPage(std::move(cells));
}

// The slot is public and can be called without the button, so it tests the limit itself and does
// not rely on the button being disabled.
void TfrmStringGrid::btnNextClick() {
    if (PageIndex < PageCount - 1)
        ShowPage(PageIndex + 1);
}

void TfrmStringGrid::btnPrevClick() {
    if (PageIndex > 0)
        ShowPage(PageIndex - 1);
}
