#pragma once
// The detail panel of the athlete form as data: every control with its designed place and
// caption, the groups of label and input that show one field, and the five variants that move,
// caption, show and hide them by the kind of organisation (training team, gun management, game
// athletes, sports school, registration). The left and photo columns are arranged with them.

#include "AthleteLogin.h"
#include "AthletePageState.h"

#include <QString>

#include <optional>
#include <vector>

namespace athleteform {

enum class ControlKind { Label, Edit, Combo, ComboEdit, Check, Button, Panel };

// A control of the detail panel at its designed place (y is its top inside the panel).
struct DesignedControl {
    const char *name;
    ControlKind kind;
    int x, y, width, height;
    const char *caption;          // label, check box and button text; "" for inputs
    const char *prompt = nullptr; // an edit's placeholder
    int maxLength = 0;            // an edit's longest text; 0 for no limit
};
const std::vector<DesignedControl> &designedDetailControls();
const DesignedControl *designedControl(const QString &name);

// One change of one control; what is not set stays as it is.
struct ControlChange {
    QString name;
    std::optional<int> x, y, width;
    std::optional<bool> visible;
    std::optional<QString> caption, prompt;
};

enum class DetailVariant { Team, Guns, Game, School, Registration };

enum class ImageAlign { Keep, Right, Fill };

// Step 9 of the page set-up: columns, captions and the detail variant.
struct DetailArrangement {
    std::optional<bool> info1Visible, leftVisible, leftCoachVisible, leftBottomVisible;
    std::optional<int> leftCoachWidth, leftWidth, image1Width;
    ImageAlign imageAlign = ImageAlign::Keep;
    std::optional<QString> leftCoachText;
    bool gameResultTreeMenu = false; // treeCoachs pops up pmReport_School_GameResult
    bool arrange = false;            // ArrangeInfoPanels after the widths
    bool image1Visible = true;
    bool recordButtonsVisible = false; // the sub-tabs' record-button panels
    DetailVariant variant = DetailVariant::Registration;
    std::vector<ControlChange> changes; // captions first, then the variant, in order
};

DetailArrangement detailArrangement(const TAthletePageState &page, int athleteType,
                                    const Login &login);

// The change list folded per control: the last value of each property wins.
ControlChange foldedChange(const std::vector<ControlChange> &changes, const QString &name);

} // namespace athleteform
