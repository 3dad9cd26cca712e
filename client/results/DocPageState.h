#pragma once
// The result-document, notice and coach-plan pages of the result form: what they remember
// between handlers and their controls (a base of the form, like the identity-check page).

#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QWidget;
class TDropTarget;
class TNullableDateEdit;
class TTwoLineList;

struct TDocPageState {
    // ---- result documents: the sport chosen in the sport chooser ----
    QString DocSportName, DocSportID;
    // The sport whose pick lists the schedule editor holds and the item it shows ("XX": none).
    QString EditorSportID = QStringLiteral("XX"), EditorScheduleID = QStringLiteral("XX");
    // The catalogue node last clicked.
    QString DocNodeOrgID, DocNodeGameID, DocNodeSportID, DocNodeSportName,
        DocNodeScheduleID = QStringLiteral("-1"), DocNodeEventID, DocNodeGameDate,
        DocNodeEventTitle;
    int DocScheduleID = -1;
    // The document last clicked in the document list.
    QString SelectedDocOrgID, SelectedDocGameID = QStringLiteral("-1"), SelectedDocSportID,
                              SelectedDocScheduleID = QStringLiteral("-1"),
                              SelectedDocType = QStringLiteral("-1");
    int SelectedDocStatus = 0, SelectedDocHasRecord = 0;
    // The login the page was filled for.
    QString DocPageLogin;
    // The chosen game's score options, read by its loader.
    bool GameNeedsSchoolScore = false, GameNeedsCountyScore = false;

    QWidget *plResult_Left = nullptr, *Layout8 = nullptr, *Panel1 = nullptr;
    QLabel *lbGameName = nullptr;
    QTreeWidget *treeDocCatalog = nullptr;
    QComboBox *edtScheduleGender = nullptr, *edtScheduleGroup = nullptr,
              *edtScheduleEvent = nullptr, *edtScheduleRound = nullptr;
    QLineEdit *edtScheduleMatch = nullptr, *edtScheduleVenue = nullptr, *edtScheduleTime = nullptr;
    TNullableDateEdit *edtScheduleDate = nullptr;
    QCheckBox *chkScheduleIsFinal = nullptr;
    QPushButton *btnDeleteSchdule = nullptr;
    QMenu *pmFunc_Schedule = nullptr, *pmReport = nullptr;
    QAction *mScheduleDelete = nullptr, *mSchduleModify = nullptr, *mResultDocPDF = nullptr;
    QAction *mResultDoc_Download = nullptr, *mResultDoc_Confirm = nullptr,
            *mResultDoc_Cancel = nullptr, *mRankList_Confirm = nullptr, *mRankList_Cancel = nullptr,
            *mRankList_Temp = nullptr, *mRecordList_Temp = nullptr, *mShowAwardSport = nullptr,
            *mDeleteAwardSport = nullptr, *mBreaker1 = nullptr, *mBreaker2 = nullptr,
            *mRankListFromResult = nullptr, *mRecordListFromResult = nullptr;

    // ---- notices ----
    // "docid" of the row last clicked in the notice or the plan list; "" after every reload.
    QString SelectedListDocID;
    TDropTarget *DropTarget1 = nullptr;
    QCheckBox *chkAllNotices = nullptr;
    QLabel *lbNoticeCounts = nullptr;
    QAction *mNotice_Download = nullptr, *mNotice_Delete = nullptr;

    // ---- coach plans ----
    QString PlanStaffID, PlanSchoolID, PlanCoachName;
    int PlanDocType = -1;
    bool RemarkEditStarted = false;
    QTreeWidget *treeCoachs = nullptr;
    QCheckBox *chkOnlyHave = nullptr, *chkFormatFileName = nullptr;
    QLabel *lbCoachPlanList = nullptr, *lbCoachSport = nullptr, *lbCoachName = nullptr;
    TDropTarget *dtPlans = nullptr;
    QWidget *plPlanFileAttach = nullptr, *plPlanSport = nullptr;
    QComboBox *cmbPlanType = nullptr, *edtPlanSport = nullptr;
    QAction *mCoachPlan_View = nullptr, *mCoachPlan_Delete = nullptr, *mDeleteRemark = nullptr;
    QWidget *plRemark_Technical = nullptr, *plRemark_Medical = nullptr, *plRemark_Manage = nullptr;
    QPlainTextEdit *edtRemark_Technical = nullptr, *edtRemark_Medical = nullptr,
                   *edtRemark_Manage = nullptr;
    QPushButton *btnSave_Technical = nullptr, *btnSave_Medical = nullptr, *btnSave_Manage = nullptr;
    QAction *mDeleteRemark_Technical = nullptr, *mDeleteRemark_Medical = nullptr,
            *mDeleteRemark_Manage = nullptr;
};
