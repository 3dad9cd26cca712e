/*
 * Works out from plain integers which picture actions the form offers and how big the enlarged
 * view opens, keeping no state of its own. The two menu functions answer separate questions: page
 * access and user power decide only what shows, while the kind of picture on display decides only
 * what is enabled.
 */
#include "AthletePictureRules.h"

#include <utility>

namespace athleteform {

namespace {

// Powers that may delete pictures for the page's user kind; 23 always may, unknown kinds never.
bool deletingPower(int pageUserKind, int power) {
    switch (pageUserKind) {
    case 23:
        return true;
    case 20:
    case 24:
    case 34:
    case 30:
        return power == 2 || power == 6 || power >= 9;
    case 22:
        return power == 3 || power == 6 || power >= 9;
    default:
        return false;
    }
}

} // namespace

bool photoKindChangeable(int kind, int canTake, int canTakeAddon) {
    if (kind == HouseholdPhotoKind)
        return true;
    if (kind == AddonPhotoKind && canTakeAddon != 0)
        return true;
    // The general right covers the add-on kind too, so an add-on photo without its own right still
    // passes here.
    return canTake != 0;
}

PictureMenuItems pictureMenuVisible(int pageUserKind, int userPower, int pageAccess,
                                    bool takeVisible, int canTakeFinger) {
    if (pageAccess != 3)
        return {};
    const bool may = deletingPower(pageUserKind, userPower);
    // Kind 23 deletes photos only.
    const bool fingers = may && pageUserKind != 23 && canTakeFinger != 0;
    return {may && takeVisible, fingers};
}

PictureMenuItems pictureMenuEnabled(int shownKind, bool takeVisible, int canTakeFinger) {
    return {takeVisible && shownKind == 1, canTakeFinger != 0 && shownKind != 1};
}

QSize enlargedViewSize(QSize picture) {
    const int w = picture.width();
    const int h = picture.height();
    // Height is tested before width, so a 4000 x 500 picture also opens at 700 x 600.
    if (h < 600)
        return {700, 600};
    // The largest bound comes first because the first match returns: 4000 x 3000 opens at 1000 x
    // 750, while a width of exactly 3600 falls through to the divisor 3.
    for (const auto &[above, divisor] : {std::pair{3600, 4}, {2700, 3}, {1900, 2}})
        if (w > above)
            return {w / divisor, h / divisor};
    return picture;
}

} // namespace athleteform
