// The grid frame offscreen: pages, cells, editing, changed rows and exports.

#include "Frame_stringgrid.h"
#include "ViewsFixture.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using namespace viewstest;

// Row i holds "name" + i, the number i as score and "r" + i, so a cell's text tells which row it
// came from on any page. The score is a JSON number on purpose, to show how the grid turns it into
// text.
JsonValue athleteRows(int count) {
    JsonValue rows = JsonValue::array();
    for (int i = 0; i < count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("name", QStringLiteral("name%1").arg(i))
            .add("score", JsonValue::number(i))
            .add("remark", QStringLiteral("r%1").arg(i));
        rows.append(row);
    }
    return rows;
}

// Each test gets a new grid and a logged-in data module. The helpers go through the view's model,
// so they meet the same rules for editing as a user does.
class StringGrid : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        logIn();
    }
    // The row counts within the page on show, not within all loaded rows.
    QString cell(int row, int column) const {
        return grid.myStringGrid->model()->index(row, column).data().toString();
    }
    // What a user's finished edit of a cell does.
    void userEdits(int row, int column, const QString &text) {
        QAbstractItemModel *model = grid.myStringGrid->model();
        // setData refuses a cell that may not be edited, which makes the helper fail and not pass
        // over it silently.
        ASSERT_TRUE(model->setData(model->index(row, column), text, Qt::EditRole));
    }
    void doubleClickTitle() {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // The event goes to the title label itself, so the grid need not be shown.
        QCoreApplication::sendEvent(grid.lbGridTitle, &click);
    }
    TfrmStringGrid grid;
};

// 1001 rows make pages of 500, 500 and 1. The title's left part is 180 wide while the page buttons
// are there and 90 without them.
TEST_F(StringGrid, RowsArePaged500ToAPageAndNumberedPerPage) {
    const JsonValue rows = athleteRows(1001);
    ASSERT_TRUE(
        grid.LoadRows(&rows, "rowno;name;score", "序号;姓名;成绩", "40;80;40R", "名单", 30));
    EXPECT_EQ(grid.lbRowCounts->text(), "第1页，共3页");
    EXPECT_FALSE(grid.btnPrev->isHidden());
    EXPECT_FALSE(grid.btnPrev->isEnabled());
    EXPECT_TRUE(grid.btnNext->isEnabled());
    EXPECT_FALSE(grid.btnToExcel->isHidden());
    EXPECT_EQ(grid.plTitleLeft->width(), 180);
    // The model holds the page on show, while GetRowCount gives all the rows.
    EXPECT_EQ(grid.myStringGrid->model()->rowCount(), 500);
    EXPECT_EQ(cell(499, 0), "500");
    EXPECT_EQ(grid.GetRowCount(), 1001);

    grid.btnNextClick();
    EXPECT_EQ(grid.lbRowCounts->text(), "第2页，共3页");
    EXPECT_EQ(cell(0, 0), "1") << "numbered from 1 on every page";
    // The first row of page two is the loaded row 500, counted from 0.
    EXPECT_EQ(cell(0, 1), "name500");
    EXPECT_EQ(cell(0, 2), "500") << "kept as the text of the value";
    grid.btnNextClick();
    // One click more than there are pages: the first of the two reaches page three and this one
    // must do nothing.
    grid.btnNextClick();
    EXPECT_EQ(grid.lbRowCounts->text(), "第3页，共3页");
    EXPECT_EQ(grid.myStringGrid->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), "name1000");
    EXPECT_FALSE(grid.btnNext->isEnabled());
    EXPECT_TRUE(grid.btnPrev->isEnabled());

    // The edge case: exactly 500 rows still fit on one page, so the row count takes the place of
    // the page numbers and the page buttons go.
    const JsonValue fiveHundred = athleteRows(500);
    ASSERT_TRUE(grid.LoadRows(&fiveHundred, "name", "姓名", "80", "名单", 30));
    EXPECT_EQ(grid.lbRowCounts->text(), "共500行");
    EXPECT_TRUE(grid.btnNext->isHidden());
    EXPECT_EQ(grid.plTitleLeft->width(), 90);

    // Null rows make the load fail, but the title is still set. The earlier rows are dropped, so
    // the old data cannot be exported under the new title.
    EXPECT_FALSE(grid.LoadRows(nullptr, "name", "姓名", "80", "名单", 30));
    EXPECT_EQ(grid.lbGridTitle->text(), "名单");
    EXPECT_TRUE(grid.btnToPDF->isHidden());
    EXPECT_EQ(grid.GetRows(), nullptr);
}

TEST_F(StringGrid, TicksRunningNumbersAndTitles) {
    // The third to fifth rows show that an empty text, a letter and the number 2 all count as
    // ticked; "0" alone does not. The last row spells its field "OK" and is still found.
    const auto rows = JsonValue::parse(QByteArray(
        R"([{"ok":"1","rowno":"7"},{"ok":"0"},{"ok":""},{"ok":"x"},{"ok":2},{"OK":"0"}])"));
    ASSERT_TRUE(grid.LoadRows(&*rows, "rowno;ok", "序号;ABC", "40;32BC", "检录", 24));
    const QStringList ticks{"√", "", "√", "√", "√", ""};
    for (int r = 0; r < ticks.size(); ++r)
        EXPECT_EQ(cell(r, 1), ticks[r]) << r;
    EXPECT_EQ(cell(0, 0), "7") << "a row's own number is shown";
    // This row brings no number, so its place on the page, counted from 1, is shown.
    EXPECT_EQ(cell(1, 0), "2");
    // Upper and lower case do not matter in the search for a title, and -1 means not found.
    EXPECT_EQ(grid.FindColumn("abc"), 1);
    EXPECT_EQ(grid.FindColumn("ok"), -1) << "titles are searched, not field names";
}

// Follows one edit through its life: made on page two, kept while pages are turned, collected
// twice, then cleared.
TEST_F(StringGrid, AnEditOnPageTwoIsCollectedAcrossPagesUntilCleared) {
    const JsonValue rows = athleteRows(1001);
    // A pick-list column may be edited while the pages can still be turned.
    ASSERT_TRUE(grid.LoadRowsEx(&rows, "rowno;name;score;remark", "序号;姓名;检录结果;备注",
                                "40;80;60P;60N", "检录", 24, false));
    EXPECT_FALSE(grid.btnNext->isHidden());
    grid.btnNextClick();
    // Row 3 of page two is the loaded row 503 and carries the page number 4, which is what the
    // collected row below shows.
    userEdits(3, 2, QStringLiteral("已检录"));
    EXPECT_TRUE(grid.IsModified());
    grid.btnPrevClick();
    grid.btnNextClick();
    EXPECT_EQ(cell(3, 2), "已检录") << "an edit stays in its cell when pages change";

    // The target starts with two values of its own, to show that collecting replaces its contents
    // and does not add to them.
    JsonValue changed = JsonValue::parse(QByteArray("[1,2]")).value();
    grid.CollectChangedRows(&changed);
    // The whole row is given, not just the edited cell, but the column marked N in the spec is
    // left out.
    EXPECT_EQ(changed.toJson(), R"([{"rowno":"4","name":"name503","score":"已检录"}])");
    // Collecting ends the modified state, yet the row stays marked, so a save that failed can
    // collect it again.
    EXPECT_FALSE(grid.IsModified());
    grid.CollectChangedRows(&changed);
    EXPECT_EQ(changed.size(), 1) << "the marks stay until cleared";
    grid.ClearModified();
    grid.CollectChangedRows(&changed);
    EXPECT_EQ(changed.size(), 0);
    // ClearModified drops the marks and not the text: the edited value stays in the cell.
    EXPECT_EQ(cell(3, 2), "已检录");
}

// While edits are pending, loads, new column definitions and SetColumnValue are all held off, so
// nothing the user typed is lost.
TEST_F(StringGrid, PendingEditsHoldOffLoadsAndDefinitions) {
    const JsonValue rows = athleteRows(40);
    ASSERT_TRUE(grid.LoadRowsEx(&rows, "name;score", "姓名;成绩", "80;40E", "成绩", 24, false));
    EXPECT_TRUE(grid.btnToExcel->isHidden()) << "an editable grid exports nothing";
    grid.SetColumnValue("姓名", "x", true);
    EXPECT_FALSE(grid.IsModified()) << "a column without E or P is not written";
    grid.SetColumnValue("成绩", "0", true);
    EXPECT_TRUE(grid.IsModified());
    JsonValue changed = JsonValue::array();
    grid.CollectChangedRows(&changed);
    // Row 0 already held "0" and is collected all the same: setting a column marks each row
    // without comparing old and new values.
    ASSERT_EQ(changed.size(), 40);
    EXPECT_EQ(changed.at(39).toJson(), R"({"name":"name39","score":"0"})");

    // Collecting has just ended the modified state; this edit makes changes pending again for the
    // checks that follow.
    userEdits(2, 1, "9");
    const JsonValue other = athleteRows(3);
    EXPECT_FALSE(grid.LoadRows(&other, "name", "姓名", "80", "别的", 24));
    EXPECT_EQ(grid.GetRowCount(), 40);
    EXPECT_FALSE(grid.DefineColumns("name", "姓名", "80", "别的", "", 24, false, 1));
    // Two calls were refused above, but the user is told once.
    EXPECT_EQ(dialogs->messages(), QStringList{"未结束修改模式！"});
    grid.SetColumnValue("成绩", "1", true);
    EXPECT_EQ(cell(0, 1), "0") << "no second marking while edits are pending";

    // Without this the next load would be refused like the one above.
    grid.ClearModified();
    // The last argument makes the grid read-only, and it outweighs the E in the column's spec.
    ASSERT_TRUE(grid.LoadRowsEx(&rows, "name;score", "姓名;成绩", "80;40E", "成绩", 24, true));
    grid.SetColumnValue("成绩", "5", true);
    EXPECT_FALSE(grid.IsModified()) << "nothing is written into a read-only grid";
}

TEST_F(StringGrid, ABadSpecItemLeavesTheGridEmpty) {
    const JsonValue rows = athleteRows(3);
    // A good load comes first, so the checks below show that the failed one empties the grid and
    // does not leave old rows under a new title.
    ASSERT_TRUE(grid.LoadRows(&rows, "name", "姓名", "80", "名单", 24));
    EXPECT_FALSE(grid.LoadRows(&rows, "name;score", "姓名;成绩", "80;4G0", "名单", 24));
    // The message names the faulty item alone, not the whole spec.
    EXPECT_EQ(dialogs->messages(), QStringList{"列格式定义错误：4G0"});
    EXPECT_EQ(grid.myStringGrid->model()->columnCount(), 0);
    EXPECT_EQ(grid.GetRowCount(), 0);
}

// An export writes its column lists anew from the view: the order on screen, the present widths,
// and the spec letters changed to suit the target. The row number column is left out of both
// exports.
TEST_F(StringGrid, ExportsRebuildTheSpecFromTheColumnsAsTheUserLeftThem) {
    const auto rows = JsonValue::parse(
        QByteArray(R"([{"rowno":"","unit":"一中","score":12.5,"flag":"1","memo":"m"}])"));
    ASSERT_TRUE(grid.LoadRows(&*rows, "rowno;unit;score;flag;memo", "序号;单位;成绩;达标;备注",
                              "40;60QKC;40HTC2;32BC;80", "成绩表", 24));
    grid.SetReportMode(0);
    grid.myStringGrid->setColumnWidth(4, 10);                 // narrowed below 20
    // Moves the column on screen alone. Its index in the model stays 3, so the export has to go by
    // the visual order to put "flag" first.
    grid.myStringGrid->horizontalHeader()->moveSection(3, 1); // "达标" moved before "单位"

    dm->UserPower = 8;
    doubleClickTitle();
    // The library may not even be loaded yet when this test runs first.
    EXPECT_FALSE(reportCalls().join('|').contains("StandardTable"))
        << "only administrators export by the title";
    dm->UserPower = 9;
    doubleClickTitle();
    // The rows are handed over with the score as text, 12.5 having become "12.5" when they were
    // loaded.
    const QString keptRows = R"([{"rowno":"","unit":"一中","score":"12.5","flag":"1","memo":"m"}])";
    // Eight set-up calls come first, so the export is entry 8, counted from 0. The narrowed column
    // is still there with its width of 10, and "40HTC2" has become "40C".
    EXPECT_EQ(reportCalls().value(8), "StandardTableExcel(" + keptRows +
                                          ",flag;unit;score;memo,达标;单位;成绩;备注,"
                                          "32BC;60QKC;40C;10,,成绩表,,,0,0,32)")
        << "after the set-up calls of the first report";
    grid.btnToPDFClick();
    // The library is set up by now, so the export stands alone. The PDF drops the column narrowed
    // below 20 and writes "40HTC2" as "40TFC2".
    EXPECT_EQ(reportCalls(), QStringList{"StandardTablePDF(" + keptRows +
                                         ",flag;unit;score,达标;单位;成绩,"
                                         "32BC;60QKC;40TFC2,,成绩表,,,0,0,32)"});
}

// A grid frame of a 1366-wide page with a title longer than its bar (an event title, its round,
// its heat and the row count): the page keeps its width and the title wraps in its bar, every
// line of it shown. The title held the page to its whole length on one line, past the screen.
TEST_F(StringGrid, ALongTitleWrapsInItsBarInsteadOfWideningThePage) {
    QWidget page;
    auto *box = new QVBoxLayout(&page);
    box->setContentsMargins(0, 0, 0, 0);
    // This local grid hides the fixture's member of the same name. It belongs to the page, which
    // deletes it.
    auto *grid = new TfrmStringGrid(&page);
    box->addWidget(grid);
    page.resize(1366, 700);
    const JsonValue rows = athleteRows(3);
    QString title;
    // Adds to the title until it measures at least 2732 pixels in the label's own font, so it
    // cannot fit on one line whatever font the machine has.
    while (grid->lbGridTitle->fontMetrics().horizontalAdvance(title) < 2 * 1366)
        title += QStringLiteral("男子甲组4×100米接力-决赛-小项小组成绩-第1组，");
    ASSERT_TRUE(
        grid->LoadRows(&rows, "rowno;name;score", "序号;姓名;成绩", "40;80;40R", title, 30));
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.width(), 1366);
    // A layout may not shrink a window below this hint, so a hint above 1366 would widen the page
    // even if its width looked right now.
    EXPECT_LE(page.minimumSizeHint().width(), 1366);
    QLabel *label = grid->lbGridTitle;
    EXPECT_EQ(label->text(), title);
    EXPECT_LE(label->geometry().right(), grid->Layout1->width());
    // Every line of the wrapped title stands inside the label and the bar.
    const int lines = label->heightForWidth(label->width()) / label->fontMetrics().lineSpacing();
    EXPECT_GE(lines, 2);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    // The label may be tall enough and still be clipped by its bar, so the bar must reach down to
    // the label's lower edge.
    EXPECT_GE(grid->Layout1->height(), label->geometry().bottom());
}

} // namespace
