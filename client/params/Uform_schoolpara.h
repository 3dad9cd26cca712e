#pragma once
// The sports-school parameter page: an organisation's administrator keeps its sports schools and,
// for one chosen school at a time, the school's parameter lists (teams, grades and classes,
// categories, source counties, sub-units, coach and training groups, test and outline items,
// courses, departments, awards) and its details; a school user sees the page for their own
// school. Six tabs, reached through the buttons on the left.
//
// Split by concern: Uform_schoolpara.cpp (entry, user kinds, selector, tabs), _bind.cpp (events),
// _build*.cpp (panels), _schools.cpp, _lists.cpp, _details.cpp, _adds.cpp, _items.cpp (test
// and outline items, courses), _bulk.cpp, _deletes.cpp; the rules are in SchoolParaRules.h.

#include "ChosenRecord.h"
#include "HostedForm.h"
#include "TakenAdds.h"

#include <QSet>
#include <QStringList>

class JsonValue;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class TNullableDateEdit;
class TTwoLineList;
class TTwoLineListItem;

namespace schoolpara {
struct BulkKind;
}

class TFrmSchoolPara : public THostedForm {
    Q_OBJECT
public:
    explicit TFrmSchoolPara(TDM &dm, QWidget *parent = nullptr);
    ~TFrmSchoolPara() override;

    // The entry, run on every opening of the page.
    void InitSchoolPara(QObject *sender);
    // False when the list could not be read.
    bool LoadSchoolParaList(TTwoLineList *list, int code, const QString &condition);

    // The adds the server took while the lists after them could not be read.
    kit::TTakenAdds TakenAdds;

    QString CurSchoolID;
    QStringList SchoolIDs;
    QString EditSchoolID;
    bool SchoolEditEntered = false;
    bool SchoolNameChanged = false;
    bool DetailsEntered = false;
    bool DetailsChanged = false;
    bool DetailsRead = false; // the shown school's details row was read: its fields are written

    // Top bar and navigation.
    QComboBox *cmbSchools = nullptr;
    QWidget *plLeft_School = nullptr;
    QPushButton *btnSchoolPara = nullptr, *btnSchoolPara2 = nullptr, *btnSchoolPara3 = nullptr,
                *btnSchoolPara4 = nullptr, *btnSchoolPara5 = nullptr, *btnSchoolPara6 = nullptr;
    QTabWidget *TabControl1 = nullptr;
    QWidget *tabSchoolPara1 = nullptr, *tabSchoolPara2 = nullptr, *tabSchoolPara3 = nullptr,
            *tabSchoolPara4 = nullptr, *tabSchoolPara5 = nullptr, *tabSchoolPara6 = nullptr;

    // Tab 1: schools.
    QWidget *plAddSchool = nullptr, *plEditSchool = nullptr;
    QComboBox *cmbSchoolType = nullptr, *cmbUnit_Add = nullptr, *cmbUnit = nullptr;
    QLineEdit *edtSchoolName_Add = nullptr, *edtSchoolName = nullptr;
    QPushButton *btnSave_School = nullptr, *btnDeleteSchool = nullptr;
    TTwoLineList *ListSchools = nullptr;

    // Tab 2: teams, grades, classes.
    QScrollArea *HorzScrollBox1 = nullptr;
    QWidget *plInfo2 = nullptr;
    QComboBox *cmbTeam_Base = nullptr, *cmbGrade_Base = nullptr, *cmbGrade = nullptr;
    QPushButton *btnAddSport = nullptr, *btnAddGrade = nullptr, *btnAddClass = nullptr;
    QList<QPushButton *> btnAddGrades; // btnAddGrade0 to btnAddGrade6, by stage number
    QLineEdit *edtClassName = nullptr;
    TTwoLineList *ListTeams = nullptr, *ListGrades = nullptr, *ListClasses = nullptr;

    // Tab 3: source counties, categories, sub-units.
    QWidget *Panel11 = nullptr, *Panel14 = nullptr;
    QLineEdit *edtFromCounty = nullptr, *edtQuality = nullptr, *edtSubUnit = nullptr;
    QPushButton *btnAddFromCounty = nullptr, *btnAddQuality = nullptr, *btnAddSubUnit = nullptr;
    TTwoLineList *ListCounty = nullptr, *ListQuality = nullptr, *ListUnit2 = nullptr;

    // Tab 4: coach groups, training groups.
    QLineEdit *edtCoachGroup = nullptr, *edtTrainingGroup = nullptr;
    QComboBox *cmbTeam_CoachGroup = nullptr, *cmbTeam_TrainingGroup = nullptr;
    QPushButton *btnAddCoachGroup = nullptr, *btnAddTrainingGroup = nullptr;
    TTwoLineList *ListCoachGroup = nullptr, *ListTrainingGroup = nullptr;

    // Tab 5: test items, outline items, courses.
    QComboBox *cmbTestType = nullptr, *cmbTeam_Test = nullptr, *cmbTeam_Outline = nullptr,
              *cmbTrainingGroup = nullptr;
    QLineEdit *edtName_Test = nullptr, *edtUnit_Test = nullptr, *edtName_Outline = nullptr,
              *edtUnit_Outline = nullptr, *edtCourse = nullptr;
    QPushButton *btnAddTest = nullptr, *btnAddOutline = nullptr, *btnAddCourse = nullptr;
    TTwoLineList *ListTest = nullptr, *ListOutLine = nullptr, *ListCourse = nullptr;

    // Tab 6: departments, awards, school details.
    QLineEdit *edtName_Dept = nullptr, *edtLeader_Dept = nullptr, *edtTele_Dept = nullptr,
              *edtAwardContent = nullptr, *edtAwardOrg = nullptr;
    TNullableDateEdit *edtAwardDate = nullptr;
    QPushButton *btnAddDeptment = nullptr, *btnAddAward = nullptr;
    TTwoLineList *ListDeptment = nullptr, *ListAward = nullptr;
    QWidget *Panel45 = nullptr;
    QLineEdit *edtSchoolName_Details = nullptr, *edtSchool_Address = nullptr,
              *edtSchool_PostCode = nullptr, *edtSchool_Tele = nullptr, *edtSchool_Org = nullptr,
              *edtSchool_Date = nullptr, *edtSchool_Scale = nullptr, *edtSchool_Area = nullptr,
              *edtSchool_Building = nullptr, *edtSchool_Teachers = nullptr;
    QCheckBox *chkBase_ZJ = nullptr, *chkBase_ZX = nullptr, *chkBase_SJ = nullptr;

public Q_SLOTS:
    // Entry, selector and tabs.
    void cmbSchoolsChange(QObject *sender = nullptr);
    void TabControl1Change(QObject *sender = nullptr);
    void btnSchoolParaClick(QObject *sender = nullptr);
    void btnSchoolPara2Click(QObject *sender = nullptr);
    void btnSchoolPara3Click(QObject *sender = nullptr);
    void btnSchoolPara4Click(QObject *sender = nullptr);
    void btnSchoolPara5Click(QObject *sender = nullptr);
    void btnSchoolPara6Click(QObject *sender = nullptr);
    void HorzScrollBox1Resize(QObject *sender = nullptr);

    // Schools.
    void btnSave_SchoolClick(QObject *sender = nullptr);
    void ListSchoolsItemClick(TTwoLineListItem *item);
    void edtSchoolNameEnter(QObject *sender = nullptr);
    void edtSchoolNameChange(QObject *sender = nullptr);
    void edtSchoolNameExit(QObject *sender = nullptr);
    void cmbUnitEnter(QObject *sender = nullptr);
    void cmbUnitChange(QObject *sender = nullptr);
    void btnDeleteSchoolClick(QObject *sender = nullptr);

    // School details: the sender is the control entered, changed or left.
    void edtSchool_AddressEnter(QObject *sender);
    void edtSchool_AddressChangeTracking(QObject *sender);
    void edtSchool_AddressExit(QObject *sender = nullptr);
    void edtSchool_PostCodeExit(QObject *sender = nullptr);
    void edtSchool_TeleExit(QObject *sender = nullptr);
    void edtSchool_OrgExit(QObject *sender = nullptr);
    void edtSchool_DateExit(QObject *sender = nullptr);
    void edtSchool_ScaleExit(QObject *sender = nullptr);
    void edtSchool_AreaExit(QObject *sender = nullptr);
    void edtSchool_BuildingExit(QObject *sender = nullptr);
    void edtSchool_TeachersExit(QObject *sender = nullptr);
    void chkBase_ZJEnter(QObject *sender);
    void chkBase_ZJChange(QObject *sender);
    void chkBase_ZJExit(QObject *sender = nullptr);
    void chkBase_ZXExit(QObject *sender = nullptr);
    void chkBase_SJExit(QObject *sender = nullptr);

    // Adds.
    void btnAddSportClick(QObject *sender = nullptr);
    void btnAddGrade1Click(QObject *sender);
    void btnAddGradeClick(QObject *sender = nullptr);
    void btnAddClassClick(QObject *sender = nullptr);
    void btnAddQualityClick(QObject *sender = nullptr);
    void btnAddFromCountyClick(QObject *sender = nullptr);
    void btnAddSubUnitClick(QObject *sender = nullptr);
    void btnAddCoachGroupClick(QObject *sender = nullptr);
    void cmbTeam_CoachGroupDblClick(QObject *sender = nullptr);
    void ListCoachGroupDblClick(QObject *sender = nullptr);
    void btnAddTrainingGroupClick(QObject *sender = nullptr);
    void btnAddDeptmentClick(QObject *sender = nullptr);
    void btnAddAwardClick(QObject *sender = nullptr);

    // Test items, outline items, courses.
    void cmbTestTypeChange(QObject *sender = nullptr);
    void cmbTeam_TestChange(QObject *sender = nullptr);
    void cmbTeam_OutlineChange(QObject *sender = nullptr);
    void btnAddTestClick(QObject *sender = nullptr);
    void btnAddOutlineClick(QObject *sender = nullptr);
    void btnAddCourseClick(QObject *sender = nullptr);

    // Categories and source counties from the athlete records.
    void Panel14DblClick(QObject *sender = nullptr);
    void Panel11DblClick(QObject *sender = nullptr);

    // Deletes: the item whose button was pressed.
    void ListQualityButtonClick(TTwoLineListItem *item);
    void ListCountyButtonClick(TTwoLineListItem *item);
    void ListUnit2ButtonClick(TTwoLineListItem *item);
    void ListTeamsButtonClick(TTwoLineListItem *item);
    void ListGradesButtonClick(TTwoLineListItem *item);
    void ListClassesButtonClick(TTwoLineListItem *item);
    void ListCoachGroupButtonClick(TTwoLineListItem *item);
    void ListTrainingGroupButtonClick(TTwoLineListItem *item);
    void ListTestButtonClick(TTwoLineListItem *item);
    void ListOutLineButtonClick(TTwoLineListItem *item);
    void ListCourseButtonClick(TTwoLineListItem *item);
    void ListDeptmentButtonClick(TTwoLineListItem *item);
    void ListAwardButtonClick(TTwoLineListItem *item);

protected:
    void ReloadPage() override;

private:
    // Panels (_build*.cpp).
    void buildPage();
    QWidget *buildNavigation();
    void buildSchoolsTab();
    void buildTeamsTab();
    void buildCategoriesTab();
    void buildGroupsTab();
    void buildItemsTab();
    void buildOfficeTab();
    QWidget *buildDetailsPanel(QWidget *parent);
    void bindDetails();
    void bindHandlers();
    void FormCreate();
    // A list at the end of a tab's column, with a search box above it.
    TTwoLineList *searchableList(QWidget *column, const char *name);
    // Hides the rows that do not hold the text of the list's search box.
    void refilter(TTwoLineList *list) const;

    // Entry and tabs.
    bool isAdministrator() const;
    bool schoolChosen() const;
    void loadBaseLists();
    void loadUnits();
    void loadSchools();
    void clearParameterLists();
    void showTab(QWidget *tab);
    void openTab(QWidget *tab);
    void loadTab(int index);

    // Lists and reloads.
    TTwoLineList *listOfCode(int code) const;
    bool reload(int code, const QString &condition);
    bool reloadDefault(int code);
    // The lists of these kinds after an add: why the first of them could not be read, or "".
    QString reloadAfterAdd(const QList<int> &codes);
    QString testCondition(bool withTeam) const;
    QString outlineCondition() const;
    QList<QComboBox *> teamSelectors() const;

    // Schools.
    TTwoLineListItem *editedSchoolItem() const;
    void addSchoolItem(const QString &text, const QString &detail, const QString &id,
                       const QString &name, const QString &unit);
    void restoreSchoolEdit();

    // Details.
    void loadDetails();
    void fillDetails(const JsonValue *rows);
    void clearDetails();
    void detailTextExit(QLineEdit *box);
    void detailFlagExit(QCheckBox *box);
    void writeDetail(QWidget *control, const QString &value);
    QSet<QObject *> m_detailsPending; // left changed, but the write failed
    kit::TChosenRecord DetailsRecord;

    // Adds (_adds.cpp) and shared steps.
    bool requireTexts(std::initializer_list<std::pair<QLineEdit *, const char *>> checks);
    bool confirmed(const QString &question);
    bool callSchool(const QString &function, const QStringList &fields);
    QStringList sessionFields() const;
    QList<kit::AddedRecord> schoolParameter(int kind, const QString &name) const;
    void addPara(int kind, const QString &confirmation, const QString &first,
                 const QString &second = {}, const QString &third = {});
    // An add of one typed name.
    void addTyped(int kind, QLineEdit *box, const char *emptyMessage);

    // Bulk and deletes.
    void takeFromAthletes(const schoolpara::BulkKind &bulk);
    void deleteItem(TTwoLineList *list, TTwoLineListItem *item);
    void showError();
};

extern TFrmSchoolPara *FrmSchoolPara;
