#pragma once
// The size rules of the athlete form's panels, as plain functions of the current sizes: the
// form's resize handlers read the sizes, call these and set the results.

#include <QSize>

namespace athleteform {

// Camera panel from the form's size; the current size when the form is not big enough.
QSize photoPanelSize(QSize layoutForm, QSize current);

struct InfoHeights {
    int athleteInfo; // plAthlete_Info
    int image;       // plImage
    int resultQuery; // plResultQuery
};
InfoHeights infoHeights(int layoutInfoHeight, int funcPanelHeight);

// plInfo inside its scroll box plInfo1.
QSize infoContentSize(QSize info1);
// plImage inside its scroll box plImage1.
QSize imageContentSize(QSize image1);

struct ColumnWidths {
    int left;   // plLeft
    int image1; // plImage1
};
struct ColumnInputs {
    bool team = false; // organisation function type or system kind 6
    bool leftCoachVisible = false;
    bool info1Visible = true;
    int info1Width = 0, leftWidth = 0, image1Width = 0, leftCoachWidth = 0, layoutInfoWidth = 0;
    int image1Least = 0; // the photo column's least width that shows its content whole
};
// The widths that keep the detail box at its minimum; unchanged when nothing needs to give. The
// photo column never gives below its least width: the list gives the rest.
ColumnWidths arrangedColumns(const ColumnInputs &in);

// The photo column's viewport that holds imageContentSize's least content with its margin.
constexpr int kLeastImageViewport = 334;

// The least width of the athlete list that still shows a name and its second line.
constexpr int kLeastListWidth = 160;
// The athlete list's width where the page has `room` for its columns and the others need
// `others`: the arranged width when it fits, else narrower down to kLeastListWidth, so that a
// wide record tab beside the coach tree stays in sight on a laptop screen.
int fittedListWidth(int arranged, int room, int others);

} // namespace athleteform
