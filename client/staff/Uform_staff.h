#pragma once
// The staff and user-account page shell: opening operations with the dirty rule; the staff
// subsystem fills the page.

#include "HostedForm.h"

class TFrmStaff : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmStaff(TDM &dm, QWidget *parent = nullptr);
    ~TFrmStaff() override;

    void OpenPage(int userKind, const QString &staffId, int staffType, int functionCode,
                  const QString &listFilter);
    void OpenPageWithFlags(int userKind, const QString &staffId, int staffType, int functionCode,
                           const QString &listFilter, bool editFlag);
    void OpenPageQuery(int userKind, const QString &staffId, int staffType, int functionCode,
                       const QString &listFilter, bool editFlag, bool ownRecord, int startMode);
    void SetSchool(const QString &schoolId, const QString &schoolName);
    void ApplyPageMode(QObject *sender);

    int UserKind = 0;
    QString StaffID;
    int StaffType = 0;
    int FunctionCode = -1;
    QString ListFilter;
    bool EditFlag = false;
    bool OwnRecord = false;
    int StartMode = -1;
    int PageKind = 4; // 3 editable, 4 view
    QString SchoolID, SchoolName;
    QString ShownTab; // "entry" (资料录入) or "resume"
    int QueryCount = 0;
};

extern TFrmStaff *FrmStaff;
