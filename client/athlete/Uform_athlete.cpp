#include "Uform_athlete.h"

#include <algorithm>
#include <array>

TFrmAthlete *FrmAthlete = nullptr;

TFrmAthlete::TFrmAthlete(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmAthlete", QStringLiteral("运动员"), parent) {
    FrmAthlete = this;
}

TFrmAthlete::~TFrmAthlete() {
    if (FrmAthlete == this)
        FrmAthlete = nullptr;
}

void TFrmAthlete::OpenPage(int userKind, const QString &staffId, int athleteType, int unit,
                           const QString &listFilter, bool listFlag, bool importFlag, bool editFlag,
                           int pageCode, int listStart) {
    Dirty = StaffID.isEmpty() || StaffID != staffId || (unit > 0 && unit != Unit) ||
            (athleteType != AthleteType && (AthleteType <= 20 || athleteType <= 20)) ||
            pageCode != PageCode;
    StaffID = staffId;
    UserKind = userKind;
    if (unit > 0)
        Unit = unit;
    AthleteType = athleteType;
    PageCode = pageCode;
    ListFilter = listFilter;
    ListFlag = listFlag;
    ImportFlag = importFlag;
    EditFlag = editFlag;
    ListStart = listStart;
    BatchEditAllowed = false;
    static constexpr std::array<int, 5> editablePages{3, 4, 5, 18, 21};
    const bool editable =
        std::find(editablePages.begin(), editablePages.end(), pageCode) != editablePages.end();
    AccessMode = (editFlag || importFlag || editable) ? 3 : 4;
    static constexpr std::array<int, 11> ownTabs{26, 28, 31, 32, 33, 34, 36, 37, 38, 41, 43};
    const bool ownTab = std::find(ownTabs.begin(), ownTabs.end(), pageCode) != ownTabs.end();
    SelectedTab = (ownTab || pageCode == 99) ? pageCode : 0;
    PreselectToDo = listStart == -2;
    BatchImportEnabled = importFlag && (pageCode == 3 || pageCode == 9);
}

void TFrmAthlete::SetSystemKind(int kind) {
    if (kind != SystemKind)
        Dirty = true;
    SystemKind = kind;
}

void TFrmAthlete::ApplyPageMode(QObject *) {
    if (!Dirty)
        return;
    ReloadPage();
    Dirty = false;
}
