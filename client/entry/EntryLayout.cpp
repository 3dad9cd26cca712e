/*
 * Turns sizes and state flags into the entry page's layout numbers. The functions keep nothing
 * between calls and touch no widget, so applying the results is left to the caller. A row's index
 * in the list from detailRows is the n that detailRowTop expects.
 */
#include "EntryLayout.h"

namespace entrypage {

PageSizes pageSizes(QSize page) {
    PageSizes s;
    if (page.height() > 860) {
        s.toolBarHeight = 50;
        s.sportImageWidth = 50;
        s.gameChooserHeight = 32;
    }
    s.eventListWidth = page.width() < 1000 ? 240 : 270;
    // A page 900 high gives min(740, 800) = 740; at 700 or less the value stays empty.
    if (page.height() > 700)
        s.photoPanelHeight = qMin(page.height() - 160, 800);
    if (page.width() > 1000)
        s.photoPanelWidth = qMin(page.width() - 200, 1000);
    return s;
}

int detailContentWidth(int scrollBoxWidth) {
    return scrollBoxWidth < DetailDesignWidth ? DetailDesignWidth
                                              : scrollBoxWidth - DetailWidthMargin;
}

QList<DetailRow> detailRows(const EntryPageState &s, bool enableUnit2) {
    QList<DetailRow> rows;
    const auto add = [&rows](bool wanted, std::initializer_list<DetailRow> which) {
        if (wanted)
            rows.append(QList<DetailRow>(which));
    };
    add(enableUnit2, {DetailRow::Unit2});
    add(s.SportNeedSchoolGrade != 0, {DetailRow::SchoolGrade});
    add(s.SportNeedSchool != 0, {DetailRow::School});
    // One flag brings two rows: after Unit2, Height and Weight stand at 150 and 180.
    add(s.SportNeedWeight != 0, {DetailRow::Height, DetailRow::Weight});
    add(s.SportNeedShirtNo != 0, {DetailRow::ShirtNo});
    add(s.SportNeedBoatNo != 0, {DetailRow::BoatNo});
    add(s.SportNeedPosition != 0, {DetailRow::Position});
    add(s.SportNeedGoalKeeper != 0, {DetailRow::GoalKeeper});
    add(s.SportNeedLeftRight != 0, {DetailRow::LeftRight});
    add(s.SportNeedHandleType != 0, {DetailRow::HandleType});
    return rows;
}

QSize bigImageViewSize(QSize p) {
    const int w = p.width();
    // Tested before the width, so a 4000 by 500 picture gets 700 by 600, not a square.
    if (p.height() < 600)
        return {700, 600};
    // The scaled views are square, both sides from the width.
    if (w > 3600)
        return {w / 4, w / 4};
    if (w > 2700)
        return {w / 3, w / 3};
    if (w > 1900)
        return {w / 2, w / 2};
    return p;
}

} // namespace entrypage
