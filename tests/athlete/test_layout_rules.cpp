// The size rules of the athlete form's panels.
#include "AthleteLayoutRules.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace athleteform;

namespace {

TEST(LayoutRules, InfoHeights) {
    struct Case {
        int layoutInfo, func, athleteInfo, image, resultQuery;
    };
    const Case cases[] = {
        {700, 60, 632, 680, 320}, {680, 60, 620, 680, 320}, {689, 40, 641, 680, 320},
        {690, 40, 642, 670, 320}, {720, 40, 672, 700, 320}, {721, 40, 673, 701, 400},
    };
    for (const Case &c : cases) {
        const InfoHeights h = infoHeights(c.layoutInfo, c.func);
        EXPECT_EQ(h.athleteInfo, c.athleteInfo) << c.layoutInfo;
        EXPECT_EQ(h.image, c.image) << c.layoutInfo;
        EXPECT_EQ(h.resultQuery, c.resultQuery) << c.layoutInfo;
    }
}

TEST(LayoutRules, ScrollContents) {
    EXPECT_EQ(infoContentSize({600, 900}), QSize(584, 980));
    EXPECT_EQ(infoContentSize({600, 1000}), QSize(599, 999));
    EXPECT_EQ(infoContentSize({400, 2000}).width(), 460);
    EXPECT_EQ(imageContentSize({330, 700}), QSize(326, 680));
    EXPECT_EQ(imageContentSize({329, 700}).width(), 330);
}

TEST(LayoutRules, PhotoPanel) {
    EXPECT_EQ(photoPanelSize({1200, 1000}, {500, 400}), QSize(1000, 800));
    EXPECT_EQ(photoPanelSize({1100, 760}, {500, 400}), QSize(900, 600));
    EXPECT_EQ(photoPanelSize({1000, 700}, {500, 400}), QSize(500, 400));
}

TEST(LayoutRules, ColumnsGiveRoomToTheDetail) {
    ColumnInputs team;
    team.team = true;
    team.leftCoachVisible = true;
    team.info1Width = 380;
    team.leftWidth = 360;
    team.image1Width = 270;
    ColumnWidths w = arrangedColumns(team);
    EXPECT_EQ(w.left, 350);
    EXPECT_EQ(w.image1, 240);
    team.info1Width = 381; // 39 / 2 cut toward zero
    w = arrangedColumns(team);
    EXPECT_EQ(w.left, 351);
    ColumnInputs tree;
    tree.leftCoachVisible = true;
    tree.info1Visible = false;
    tree.layoutInfoWidth = 1400;
    tree.leftCoachWidth = 300;
    tree.leftWidth = 100;
    EXPECT_EQ(arrangedColumns(tree).left, 770);
    ColumnInputs wide;
    wide.info1Width = 460;
    wide.leftWidth = 270;
    wide.image1Width = 340;
    EXPECT_EQ(arrangedColumns(wide).left, 270);
    EXPECT_EQ(arrangedColumns(wide).image1, 340);
}

TEST(LayoutRules, ThePhotoColumnNeverGivesBelowItsLeastWidth) {
    ColumnInputs narrow;
    narrow.info1Width = 400; // 30 to give on each side
    narrow.leftWidth = 270;
    narrow.image1Width = 340;
    narrow.image1Least = 348;
    ColumnWidths w = arrangedColumns(narrow);
    EXPECT_EQ(w.image1, 348);
    EXPECT_EQ(w.left, 270 - 30 + 10 - 48); // the list gives what the photo column keeps
    EXPECT_EQ(w.left + w.image1, 270 - 30 + 10 + 340 - 30 - 10); // as much room in all
    narrow.info1Width = 460; // nothing to give: an arranged column below the least widens
    w = arrangedColumns(narrow);
    EXPECT_EQ(w.image1, 348);
    EXPECT_EQ(w.left, 270);
}

TEST(LayoutRules, TheListColumnGivesWayToAWideTab) {
    struct Case {
        int arranged, room, others, width;
    };
    const Case cases[] = {
        {360, 1046, 600, 360},             // fits: the arranged width
        {360, 1046, 686, 360},             // just fits
        {360, 1046, 774, 272},             // the list gives what the tab lacks
        {360, 1046, 900, kLeastListWidth}, // never below the least a name needs
        {120, 1046, 990, 120},             // an arranged width below the least stays
        {360, QWIDGETSIZE_MAX, 2000, 360}, // not hosted: nothing to fit
    };
    for (const Case &c : cases)
        EXPECT_EQ(fittedListWidth(c.arranged, c.room, c.others), c.width)
            << c.arranged << " in " << c.room << " beside " << c.others;
}

} // namespace
