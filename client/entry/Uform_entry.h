#pragma once
// The competition-entry page shell: opening operations with the dirty rule; the entry
// subsystem fills the page.

#include "HostedForm.h"

class TFrmEntry : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmEntry(TDM &dm, QWidget *parent = nullptr);
    ~TFrmEntry() override;

    void OpenPage(int userKind, const QString &staffId, int gameId, const QString &gameName,
                  int entryMode, bool testFlag);
    void OpenPageEx(int userKind, const QString &staffId, int gameId, const QString &gameName,
                    int entryMode, bool testFlag, int gameListMode);
    void ApplyPageMode();

    int UserKind = 0;
    QString StaffID;
    int GameID = 0; // 0: no game held
    QString GameName;
    int EntryMode = -1;
    bool TestFlag = false;
    int GameListMode = -1;
    QString ShownTab; // "athlete", "judge" or "staff"

private:
    void dropGame();
};

extern TFrmEntry *FrmEntry;
