#pragma once
// TFrmTotal, the registration statistics page: classified lists of registered athletes in its
// grid, the athlete query by conditions with its attached rank lists, competition ages from
// identity numbers, the server's standard registration reports and a drop target for the
// registration spreadsheets. Split by concern: the shell and lookups (Uform_total.cpp), the
// controls (_build), the lists (_lists), the side panel's query and ages (_query), the reports
// and the drop target (_reports).

#include "HostedForm.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class TDropTarget;
class TNullableDateEdit;
class TfrmStringGrid;

namespace total {
struct ClassifiedItem;
struct Session;
} // namespace total

class TFrmTotal : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmTotal(TDM &dm, QWidget *parent = nullptr);
    ~TFrmTotal() override;

    // The entry of the page switcher: mode 1 and an empty grid; conditions stay.
    void OpenAthleteStatistics();
    void SetPageMode(int mode);
    void LoadLookups();
    // One register list of the kind into the grid.
    void ShowAthleteList(int kind, const QString &title, const QString &condition);

    int PageMode = 0;
    bool AthleteQueryDone = false;
    int DropAccepted = 0;

    // Top bar: the conditions in its second row.
    QWidget *plQueryBar = nullptr;
    QWidget *plEnrollYear = nullptr;
    QComboBox *cmbEnrollYear = nullptr;
    QWidget *plQuery_Unit = nullptr;
    QComboBox *cmbUnit = nullptr;
    QWidget *plQuery_Unit_Declare = nullptr;
    QLabel *lbUnitDeclare_Title = nullptr;
    QComboBox *cmbUnitDeclare_Title = nullptr;
    QWidget *plQuery_Sport = nullptr;
    QComboBox *cmbSport = nullptr;
    QWidget *plBtnQuery = nullptr;
    QPushButton *btnListQuery = nullptr;
    QWidget *plBtnRepoort = nullptr;
    QPushButton *btnReport = nullptr;
    QWidget *plReportType = nullptr;
    QCheckBox *chkReportXls = nullptr;
    QCheckBox *chkReportServer = nullptr;

    // Grid.
    QWidget *plSheet = nullptr;
    TfrmStringGrid *frmTotalSheet = nullptr;

    // Side panel.
    QWidget *plFunction = nullptr;
    QPushButton *btnFuncClose = nullptr;
    QComboBox *cmbGender = nullptr;
    TNullableDateEdit *edtStartDate = nullptr;
    QCheckBox *chkAthleteNew = nullptr;
    QCheckBox *chkNoneBoneage = nullptr;
    QCheckBox *chkApproveOK = nullptr;
    QCheckBox *chkIsLocal = nullptr;
    QComboBox *cmbNationalEnrollType = nullptr;
    QLineEdit *edtGameEventRank = nullptr;
    QPushButton *btnAthleteQuery = nullptr;
    QPushButton *btnSetBonage = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *lbCounts = nullptr;
    TDropTarget *dtResultDoc2 = nullptr;

    // Menus; their items are named as the handlers find them (mEnroll_List_New, MenuItem182 ...).
    QMenu *pmList_Athlete_Enroll = nullptr;
    QMenu *pmReport_Athlete_Enroll = nullptr;
    QMenu *submenu(const QString &name) const;
    QAction *menuItem(const QString &name) const;

public Q_SLOTS:
    void TopToolBarDblClick();
    void btnFuncCloseClick();
    void plFunctionDblClick();
    void cmbEnrollYearDblClick();
    void cmbSportDblClick();
    void cmbUnitDblClick();
    void cmbUnitDeclare_TitleDblClick();
    void cmbUnitClosePopup();
    void btnListQueryClick();
    void btnReportClick();
    void pmList_Athlete_EnrollPopup();
    void pmReport_Athlete_EnrollPopup();
    void btnAthleteQueryClick();
    void btnSetBonageClick();
    // The report entries: the school-group ones put the unit into the extra condition.
    void mListApproveOKClick(int tag);
    void MenuItem6Click(int tag);

public:
    // One classified-list item's handler (the 33 items share it; the table holds their data).
    void ClassifiedListClick(const total::ClassifiedItem &item);
    void dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation);
    void dtResultDoc2DragDrop(const QStringList &files);

protected:
    // Another login: nothing of this one stays, and the next opening starts afresh.
    void ForgetRecords() override;

private:
    void buildToolBar();
    void buildSheet();
    void buildFunctionPanel();
    void buildListMenu();
    void buildReportMenu();
    void bindEvents();
    void loadUnitDeclares();
    void popUp(QMenu *menu, QWidget *button);
    void exportReport(int tag, bool school);
    void importDropped(const QString &path);
    void setAgesRunning(bool running);
    void resetConditions();
    total::Session session() const;
    bool m_agesRunning = false;
    QString m_login; // the login the page was last opened for
};

extern TFrmTotal *FrmTotal;
