#pragma once
// The athlete page shell: its opening operations with the dirty rule. The athlete subsystem
// fills the page itself.

#include "HostedForm.h"

class TFrmAthlete : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmAthlete(TDM &dm, QWidget *parent = nullptr);
    ~TFrmAthlete() override;

    void OpenPage(int userKind, const QString &staffId, int athleteType, int unit,
                  const QString &listFilter, bool listFlag, bool importFlag, bool editFlag,
                  int pageCode, int listStart);
    void SetBatchEditAllowed(bool allowed) { BatchEditAllowed = allowed; }
    void SetSystemKind(int kind);
    void ApplyPageMode(QObject *sender);

    int UserKind = 0;
    QString StaffID;
    int AthleteType = 0;
    int Unit = 0;
    QString ListFilter;
    bool ListFlag = false;
    bool ImportFlag = false;
    bool EditFlag = false;
    int PageCode = -1;
    int ListStart = -1;
    bool BatchEditAllowed = false;
    int SystemKind = 0;
    int AccessMode = 4;
    int SelectedTab = 0; // the page code of a tab of its own, 99 the batch import, 0 data entry
    bool PreselectToDo = false; // "仅包含待审核"
    bool BatchImportEnabled = false;
};

extern TFrmAthlete *FrmAthlete;
