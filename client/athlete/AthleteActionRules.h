#pragma once
// Which actions the shown athlete offers: the buttons of the action row packed from the left
// (x = 4 + 92 × slot) in the order the rules place them, the capture buttons, the report and
// request menus' entries, and the modes the action handlers read. Pure functions of the server's
// flags, the record, the page and the login; the detail loader applies the result.

#include "AthleteLogin.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace athleteform {

// The integer flags and values of the athlete row (a missing one reads 0).
struct AthleteFlags {
    int enableModify = 0, enableDeclare = 0, enableDeclareUndo = 0, enableApprove = 0,
        enableApproveUndo = 0, enableTake = 0, enableTakeAddon = 0, enableTakeFinger = 0,
        fingerCounts = 0, enableAttachEnroll = 0, changeDeclare = 0, enableRequestEnroll = 0,
        enableRequest = 0, hasIDCard = 0;
    QString noFingerFlag;
    bool fingerPictureMissing = false; // "fingerstatus" contains "无图片"
};

struct ShownRecord {
    int athleteType = 0, enrollType = 0, status = 0, schoolStatus = 0, approveBack = 0,
        requestID = 0, needDiploma = 0;
    QString unit, oldUnit;
};

struct ActionPage {
    int userKind = 0; // PageUserKind
    int pageCode = 0, pageAccess = 4, systemKind = 1, listScope = -1;
};

struct ActionInputs {
    AthleteFlags flags;
    ShownRecord record;
    ActionPage page;
    Login login;
};

// One control's state after the rules; what is not set keeps the cleared state.
struct ActionControl {
    QString name;
    bool visible = false;
    std::optional<int> x; // placed in the action row
    std::optional<QString> caption;
    std::optional<bool> enabled;
};

class ActionRow {
public:
    // Visible at the next slot's position.
    void place(const char *name);
    // Visible where it stands.
    void show(const char *name);
    void hide(const char *name);
    void setVisible(const char *name, bool visible);
    void caption(const char *name, const QString &text);
    void enable(const char *name, bool enabled);

    const std::vector<ActionControl> &controls() const { return m_controls; }
    const ActionControl *find(const QString &name) const;
    bool isVisible(const char *name) const;
    // The placed buttons' names left to right.
    QStringList placedOrder() const;
    int slot() const { return m_slot; }

private:
    ActionControl &of(const char *name);
    std::vector<ActionControl> m_controls;
    int m_slot = 0;
};

struct ActionModes {
    int modifyMode = 0; // which modify case offered btnModify_Athlete: 0 none, 1 to 7
    int infoEntryMode = 0;
    int canTakePhoto = 0, canTakeAddon = 0, canTakeFinger = 0;
};

// The page-35 buttons, or the capture, modify, declare, approve, card, linked-data and request
// rules, on every page except 8 and 25.
void mainActionRules(const ActionInputs &in, ActionRow &row, ActionModes &modes);
// Report, statistics and return-to-school (not on page 8) and declaring without card.
void lateActionRules(const ActionInputs &in, ActionRow &row);
// The two late modify rules, after the pending school request was shown (approve type -1 when
// none was).
void lateModifyRules(const ActionInputs &in, int schoolApproveType, ActionRow &row);

inline constexpr int actionX(int slot) {
    return 4 + 92 * slot;
}

// The record's buttons on a box too narrow for their row: the slots go on from the left of a
// next line. `designedX` is where the row places a button, `width` the box's width; a button
// placed between slots keeps its offset from its slot. `firstLineRight`, when above 0, is where
// the first line ends instead (another control stands at its right), so that its slots stop
// before it.
struct ActionSpot {
    int x, y, line;
};
inline constexpr int kActionLineHeight = 36;
inline constexpr int kActionRowHeight = 40; // one line
ActionSpot wrappedActionSpot(int designedX, int width, int firstLineRight = 0);

} // namespace athleteform
