/*
 * Computes panel sizes from the sizes passed in, with no state kept between calls. Small inputs
 * fall back to fixed least sizes or to the current size, larger ones follow the container minus a
 * margin. arrangedColumns trades width between the list, photo and detail columns, and
 * fittedListWidth can then narrow a list width to the room there is.
 */
#include "AthleteLayoutRules.h"

#include <algorithm>

namespace athleteform {

QSize photoPanelSize(QSize layoutForm, QSize current) {
    QSize size = current;
    if (layoutForm.height() > 700)
        size.setHeight(std::min(layoutForm.height() - 160, 800));
    if (layoutForm.width() > 1000)
        size.setWidth(std::min(layoutForm.width() - 200, 1000));
    return size;
}

InfoHeights infoHeights(int layoutInfoHeight, int funcPanelHeight) {
    const int room = layoutInfoHeight - funcPanelHeight - 8;
    return {room > 620 ? room : 620, layoutInfoHeight < 690 ? 680 : layoutInfoHeight - 20,
            layoutInfoHeight > 720 ? 400 : 320};
}

QSize infoContentSize(QSize info1) {
    const int height = info1.height() < 980 ? 980 : info1.height() - 1;
    int width;
    if (info1.width() < 460)
        width = 460;
    else if (height > info1.height())
        width = info1.width() - 16; // room for the vertical scroll bar
    else
        width = info1.width() - 1;
    return {width, height};
}

QSize imageContentSize(QSize image1) {
    return {image1.width() < 330 ? 330 : image1.width() - 4,
            image1.height() < 680 ? 680 : image1.height() - 20};
}

ColumnWidths arrangedColumns(const ColumnInputs &in) {
    int target = 460;
    if (in.team)
        target = in.leftCoachVisible ? 420 : 360;
    if (in.info1Visible && in.info1Width < target) {
        // Both neighbours give half the shortfall and a further 10 moves from photo to list. With
        // target 460, info1Width 400 and image1Width 360, give is 30 and image1 320; if
        // image1Least is 334, the list also pays the lacking 14, so it ends 34 narrower.
        const int give = (target - in.info1Width) / 2; // C++ division cuts toward zero
        const int image1 = in.image1Width - give - 10;
        const int lacking = std::max(0, in.image1Least - image1);
        return {in.leftWidth - give + 10 - lacking, image1 + lacking};
    }
    const int image1 = std::max(in.image1Width, in.image1Least);
    if (in.leftCoachVisible && !in.info1Visible)
        return {in.layoutInfoWidth - in.leftCoachWidth - 330, image1};
    return {in.leftWidth, image1};
}

int fittedListWidth(int arranged, int room, int others) {
    if (arranged + others <= room)
        return arranged;
    // The inner min keeps a list arranged below the least width from being widened: 120 stays at
    // most 120. With arranged 300 and others 700, room 900 gives 200 and room 800 gives 160.
    return std::max(std::min(arranged, kLeastListWidth), room - others);
}

} // namespace athleteform
