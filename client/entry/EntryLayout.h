#pragma once
// The entry page's size rules: the tool bar and overlays by the page's size, the optional rows of
// the athlete's detail area, the result panel's height and the enlarged picture's view.

#include "EntryState.h"

#include <QList>
#include <QSize>

#include <optional>

namespace entrypage {

struct PageSizes {
    int toolBarHeight = 40;
    int sportImageWidth = 40;
    int gameChooserHeight = 28;
    int eventListWidth = 270;
    std::optional<int> photoPanelHeight; // unchanged when the page is not large enough
    std::optional<int> photoPanelWidth;
};
PageSizes pageSizes(QSize layoutForm);

// The width of the detail column's content for the width of its scroll box: never below the
// design width, else the box less its margin.
constexpr int DetailDesignWidth = 260, DetailWidthMargin = 10;
int detailContentWidth(int scrollBoxWidth);

// The optional rows of the athlete's detail area, in the order they are placed.
enum class DetailRow {
    Unit2,
    SchoolGrade,
    School,
    Height,
    Weight,
    ShirtNo,
    BoatNo,
    Position,
    GoalKeeper,
    LeftRight,
    HandleType
};
QList<DetailRow> detailRows(const EntryPageState &state, bool enableUnit2);
// Row n (from 0) stands at this height in the detail area; the save button takes the next row.
constexpr int detailRowTop(int n) {
    return 120 + 30 * n;
}
// The detail area's height for the rows placed, the save button's row not counted.
constexpr int detailAreaHeight(int rowsPlaced) {
    return detailRowTop(rowsPlaced + 1) + 70;
}

// The result panel's height for the rows of a result answer (all of them, shown or not).
constexpr int resultPanelHeight(int rows) {
    return 25 * rows + 40;
}

// The enlarged picture's view for a picture of this size.
QSize bigImageViewSize(QSize picture);

} // namespace entrypage
