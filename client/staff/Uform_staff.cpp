#include "Uform_staff.h"

#include "Datamodule.h"

#include <QPushButton>

TFrmStaff *FrmStaff = nullptr;

TFrmStaff::TFrmStaff(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmStaff", QStringLiteral("人员管理"), parent) {
    FrmStaff = this;
    RectBtClose->hide();
}

TFrmStaff::~TFrmStaff() {
    if (FrmStaff == this)
        FrmStaff = nullptr;
}

void TFrmStaff::OpenPage(int userKind, const QString &staffId, int staffType, int functionCode,
                         const QString &listFilter) {
    if (functionCode != FunctionCode || staffType != StaffType)
        Dirty = true;
    UserKind = userKind;
    StaffID = staffId;
    StaffType = staffType;
    FunctionCode = functionCode;
    ListFilter = listFilter;
    EditFlag = false;
    OwnRecord = false;
    StartMode = -1;
    PageKind = 4;
    const bool ownSchool = ((functionCode == 0 || functionCode == 9) && staffType == 30) ||
                           (functionCode == 3 && staffType == 23);
    SchoolID = ownSchool ? m_dm.SchoolID : QString();
    SchoolName = ownSchool ? m_dm.SchoolName : QString();
}

void TFrmStaff::OpenPageWithFlags(int userKind, const QString &staffId, int staffType,
                                  int functionCode, const QString &listFilter, bool editFlag) {
    OpenPage(userKind, staffId, staffType, functionCode, listFilter);
    EditFlag = editFlag;
    PageKind = editFlag ? 3 : 4;
}

void TFrmStaff::OpenPageQuery(int userKind, const QString &staffId, int staffType, int functionCode,
                              const QString &listFilter, bool editFlag, bool ownRecord,
                              int startMode) {
    OpenPageWithFlags(userKind, staffId, staffType, functionCode, listFilter, editFlag);
    OwnRecord = ownRecord;
    StartMode = startMode;
}

void TFrmStaff::SetSchool(const QString &schoolId, const QString &schoolName) {
    SchoolID = schoolId;
    SchoolName = schoolName;
}

void TFrmStaff::ApplyPageMode(QObject *) {
    if (Dirty) {
        ReloadPage();
        Dirty = false;
    }
    if (FunctionCode == 23) {
        ShownTab = "resume";
        if (OwnRecord)
            ++QueryCount;
        return;
    }
    ShownTab = "entry";
    if (FunctionCode != 21 && FunctionCode != 22 && StartMode == -2)
        ++QueryCount;
}
