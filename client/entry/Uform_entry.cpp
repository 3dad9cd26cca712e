#include "Uform_entry.h"

TFrmEntry *FrmEntry = nullptr;

TFrmEntry::TFrmEntry(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmEntry", QStringLiteral("赛事报名"), parent) {
    FrmEntry = this;
}

TFrmEntry::~TFrmEntry() {
    if (FrmEntry == this)
        FrmEntry = nullptr;
}

void TFrmEntry::dropGame() {
    GameID = 0;
    GameName.clear();
}

void TFrmEntry::OpenPage(int userKind, const QString &staffId, int gameId, const QString &gameName,
                         int entryMode, bool testFlag) {
    OpenPageEx(userKind, staffId, gameId, gameName, entryMode, testFlag, -1);
}

void TFrmEntry::OpenPageEx(int userKind, const QString &staffId, int gameId,
                           const QString &gameName, int entryMode, bool testFlag,
                           int gameListMode) {
    Dirty = StaffID.isEmpty() || StaffID != staffId;
    StaffID = staffId;
    UserKind = userKind;
    if (GameID <= 0 || (gameId > 0 && gameId != GameID)) {
        Dirty = true;
        if (gameId > 0) {
            GameID = gameId;
            GameName = gameName;
        }
    }
    if (entryMode != EntryMode || testFlag != TestFlag || gameListMode != GameListMode) {
        Dirty = true;
        dropGame();
    }
    EntryMode = entryMode;
    TestFlag = testFlag;
    GameListMode = gameListMode;
}

void TFrmEntry::ApplyPageMode() {
    if (EntryMode >= 2 && EntryMode <= 4)
        ShownTab = "judge";
    else if (EntryMode == 5)
        ShownTab = "staff";
    else
        ShownTab = "athlete";
    if (!Dirty)
        return;
    ReloadPage();
    Dirty = false;
}
