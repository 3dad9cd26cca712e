// The page's entry, its user kinds, the school selector and the six tabs.

#include "Uform_schoolpara.h"

#include "Datamodule.h"
#include "ParaDateBoxes.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"
#include "UserKinds.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

TFrmSchoolPara *FrmSchoolPara = nullptr;

namespace {

const QString PageTitle = QStringLiteral("体校参数设置");
// The lists each tab loads when it is shown, in order (tab 1 loads none).
const QList<QList<int>> TabLoads = {{}, {9, 5, 7}, {3, 1, 2}, {4, 32}, {35, 36, 6}, {37, 38}};

} // namespace

TFrmSchoolPara::TFrmSchoolPara(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmSchoolPara", PageTitle, parent) {
    FrmSchoolPara = this;
    buildPage();
    views::holdDates(this, paraform::schoolParaDateBoxes()); // before the handlers that send
    bindHandlers();
    FormCreate();
}

TFrmSchoolPara::~TFrmSchoolPara() {
    if (FrmSchoolPara == this)
        FrmSchoolPara = nullptr;
}

void TFrmSchoolPara::InitSchoolPara(QObject *) {
    ReloadPage();
}

void TFrmSchoolPara::ReloadPage() {
    THostedForm::ReloadPage();
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    lbFormTitle->setText(PageTitle);
    loadBaseLists();
    loadUnits();
    cmbSchools->clear();
    SchoolIDs.clear();
    clearParameterLists();
    if (isAdministrator()) {
        btnSchoolPara->show();
        lbFormTitle->setText(QStringLiteral("添加新体校及体校信息修改"));
        loadSchools();
        EditSchoolID.clear();
        edtSchoolName->clear();
        plEditSchool->setEnabled(false);
        plAddSchool->show();
        btnDeleteSchool->show();
        showTab(tabSchoolPara1);
        return;
    }
    btnSchoolPara->hide();
    if (m_dm.UserFlag == UserKind::SportsSchool) {
        plAddSchool->hide();
        btnDeleteSchool->hide();
        cmbSchools->addItem(m_dm.SchoolName);
        SchoolIDs << m_dm.SchoolID;
        cmbSchools->setCurrentIndex(0);
        cmbSchoolsChange(); // loads tab 2 for the school, once
        return;
    }
    showTab(tabSchoolPara2);
}

void TFrmSchoolPara::FormCreate() {
    const TImageList &icons = m_dm.ImageList1;
    RectBtClose->setIcon(icons.Icon(QStringLiteral("close")));
    for (QPushButton *nav : {btnSchoolPara, btnSchoolPara2, btnSchoolPara3, btnSchoolPara4,
                             btnSchoolPara5, btnSchoolPara6})
        nav->setIcon(icons.Icon(QStringLiteral("next")));
    QList<QPushButton *> adds = btnAddGrades;
    adds << btnAddSport << btnAddGrade << btnAddClass << btnAddQuality << btnAddFromCounty
         << btnAddSubUnit << btnAddCoachGroup << btnAddTrainingGroup << btnAddTest << btnAddOutline
         << btnAddCourse << btnAddDeptment << btnAddAward << btnSave_School;
    for (QPushButton *add : adds)
        add->setIcon(icons.Icon(QStringLiteral("add")));
    btnDeleteSchool->setIcon(icons.Icon(QStringLiteral("delete")));
}

bool TFrmSchoolPara::isAdministrator() const {
    return m_dm.UserFlag == UserKind::OrgManager && m_dm.UserPower >= UserPower::Full;
}

bool TFrmSchoolPara::schoolChosen() const {
    return cmbSchools->currentIndex() >= 0;
}

void TFrmSchoolPara::loadBaseLists() {
    m_dm.LoadComboFromSql(cmbTeam_Base, QStringLiteral("TeamName"), schoolpara::BaseTeamsSql,
                          false);
    m_dm.LoadComboFromSql(cmbGrade_Base, QStringLiteral("GradeName"), schoolpara::BaseGradesSql,
                          false);
    m_dm.LoadComboFromSql(cmbGrade, QStringLiteral("GradeName"), schoolpara::BaseGradesSql, false);
    m_dm.LoadComboFromSql(cmbTestType, QStringLiteral("TypeName"), schoolpara::TestTypesSql, false);
}

void TFrmSchoolPara::loadUnits() {
    cmbUnit->clear();
    cmbUnit_Add->clear();
    const auto *answer = m_dm.CallApp(QStringLiteral("APP_Get_Delegation_Enroll"),
                                      {m_dm.OrgID, QStringLiteral("0"), m_dm.StaffID});
    for (int row = 0; answer && row < m_dm.GetResultCount(answer); ++row) {
        const QString unit = m_dm.GetResultText(answer, row, QStringLiteral("delegationname"));
        cmbUnit->addItem(unit);
        cmbUnit_Add->addItem(unit);
    }
    cmbUnit->setCurrentIndex(-1);
    cmbUnit_Add->setCurrentIndex(-1);
}

void TFrmSchoolPara::loadSchools() {
    ListSchools->clear();
    const auto *answer = m_dm.CallApp(QStringLiteral("APP_School_Get_SchoolList"),
                                      {m_dm.OrgID, m_dm.StaffID, QString()});
    for (int row = 0; answer && row < m_dm.GetResultCount(answer); ++row) {
        const auto field = [&](const char *name) {
            return m_dm.GetResultText(answer, row, QString::fromLatin1(name));
        };
        const QString id = field("schoolid");
        const QString name = field("schoolname");
        cmbSchools->addItem(name);
        SchoolIDs << id;
        const int adminMode = m_dm.GetResultInt(answer, row, QStringLiteral("adminmode"));
        const int type = m_dm.GetResultInt(answer, row, QStringLiteral("schooltype"));
        addSchoolItem(schoolpara::schoolItemText(name, id, adminMode),
                      schoolpara::schoolItemDetail(schoolpara::schoolTypeWord(type), field("unit")),
                      id, name, field("unit"));
    }
    cmbSchools->setCurrentIndex(-1);
    refilter(ListSchools);
}

void TFrmSchoolPara::clearParameterLists() {
    for (const schoolpara::ParaList &list : schoolpara::paraLists())
        listOfCode(list.code)->clear();
    for (QComboBox *team : teamSelectors())
        team->clear();
    cmbTrainingGroup->clear();
    clearDetails();
}

void TFrmSchoolPara::cmbSchoolsChange(QObject *) {
    const int index = cmbSchools->currentIndex();
    if (index < 0)
        return;
    CurSchoolID = SchoolIDs.value(index);
    lbFormTitle->setText(cmbSchools->currentText() + QStringLiteral("参数设置"));
    showTab(tabSchoolPara2);
}

void TFrmSchoolPara::showTab(QWidget *tab) {
    TabControl1->setCurrentWidget(tab);
    const QList<QPushButton *> buttons = {btnSchoolPara,  btnSchoolPara2, btnSchoolPara3,
                                          btnSchoolPara4, btnSchoolPara5, btnSchoolPara6};
    buttons.value(TabControl1->currentIndex())->setChecked(true);
    TabControl1Change();
}

void TFrmSchoolPara::openTab(QWidget *tab) {
    if (TabControl1->currentWidget() != tab)
        showTab(tab);
}

void TFrmSchoolPara::TabControl1Change(QObject *) {
    const int index = TabControl1->currentIndex();
    if (index <= 0 || !schoolChosen())
        return;
    for (int code : TabLoads.value(index))
        reloadDefault(code);
    if (TabControl1->currentWidget() == tabSchoolPara6)
        loadDetails();
}

void TFrmSchoolPara::btnSchoolParaClick(QObject *) {
    openTab(tabSchoolPara1);
}

void TFrmSchoolPara::btnSchoolPara2Click(QObject *) {
    openTab(tabSchoolPara2);
}

void TFrmSchoolPara::btnSchoolPara3Click(QObject *) {
    openTab(tabSchoolPara3);
}

void TFrmSchoolPara::btnSchoolPara4Click(QObject *) {
    openTab(tabSchoolPara4);
}

void TFrmSchoolPara::btnSchoolPara5Click(QObject *) {
    openTab(tabSchoolPara5);
}

void TFrmSchoolPara::btnSchoolPara6Click(QObject *) {
    openTab(tabSchoolPara6);
}

// Tab 2 scrolls sideways only below the least width of its three columns: a laptop screen shows
// them whole.
void TFrmSchoolPara::HorzScrollBox1Resize(QObject *) {
    const QSize room = HorzScrollBox1->viewport()->size();
    plInfo2->resize(qMax(room.width(), plInfo2->minimumSizeHint().width()),
                    qMax(room.height(), plInfo2->minimumSizeHint().height()));
}
