#pragma once
// The rules of the athlete form's picture area: which photo kinds the user may take or delete,
// which delete items the picture menu offers, and how large the enlarged view opens.

#include <QSize>
#include <QString>

namespace athleteform {

// Photo kinds with rules of their own.
inline constexpr int HouseholdPhotoKind = 21; // always taken and deleted
inline constexpr int AddonPhotoKind = 90;     // also with the right to take add-on pictures
inline constexpr int BoneAgePhotoKind = 92;   // never taken here; only the menu deletes it
inline constexpr int FingerPictureKind = 98;  // fingerprint pictures travel under this kind

// The user may take or delete a picture of the kind with the athlete's rights ("enabletake",
// "enabletakeaddon").
bool photoKindChangeable(int kind, int canTake, int canTakeAddon);

// The delete items of the picture menu.
struct PictureMenuItems {
    bool imageDelete = false;
    bool fingerDelete = false;
};
// Which delete items show, by the page's user kind and the user's power; a query page (access
// other than 3) shows neither, a page without the take button no picture deletion and an
// athlete without the fingerprint right no fingerprint deletion.
PictureMenuItems pictureMenuVisible(int pageUserKind, int userPower, int pageAccess,
                                    bool takeVisible, int canTakeFinger);
// Which of them may be used for the picture shown (1 photo, 2 fingerprint).
PictureMenuItems pictureMenuEnabled(int shownKind, bool takeVisible, int canTakeFinger);

// The size the enlarged view opens at for a picture of this many pixels: large pictures are cut
// down by a whole factor, small ones open at 700 x 600.
QSize enlargedViewSize(QSize picture);

} // namespace athleteform
