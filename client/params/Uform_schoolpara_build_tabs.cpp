// Tabs 3 to 6: categories, source counties and sub-units; coach and training groups; test and
// outline items and courses; departments, awards and the school details.

#include "Uform_schoolpara.h"

#include "FormKit.h"
#include "NullableDateEdit.h"
#include "SchoolParaKit.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

using namespace schoolpara::kitx;

namespace {

// The tab's content in a scroll box that keeps the content's own width.
QWidget *scrolledContent(QWidget *tab) {
    // The returned widget is the inside of the scroll box, not the tab. Builders must parent their
    // columns to it, or the columns would not scroll.
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content is stretched to fill the viewport but not squeezed below its minimum size. Once
    // the columns no longer fit, scroll bars appear.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    // The layout installs itself on the content, which owns it, so no pointer is kept. addColumns
    // later fetches it back and relies on it being a QHBoxLayout.
    new QHBoxLayout(content);
    scroll->setWidget(content);
    layout->addWidget(scroll);
    return content;
}

QPushButton *addButton(QWidget *parent, const char *name) {
    return kit::button(parent, name, QStringLiteral("添加"));
}

// A panel with a heading over its input row; the page binds a double click to some of them.
QWidget *inputPanel(QWidget *parent, const char *name, const QString &heading,
                    std::initializer_list<QWidget *> controls) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QLatin1StringView(name));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // A plain label does not handle mouse clicks, so a double click on the heading passes up to
    // the panel, where the page can catch it.
    QLabel *title = kit::label(panel, "", heading);
    // A copy of the label's own font is changed and set back, so that the family and size stay and
    // the weight alone differs.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(row(panel, controls));
    return panel;
}

// Appends columns of equal stretch, each at least 300 pixels wide. With three columns the content
// needs 900 pixels plus margins and spacing before the tab can do without horizontal scrolling.
// The content must come from scrolledContent.
void addColumns(QWidget *content, std::initializer_list<QWidget *> columns) {
    auto *layout = qobject_cast<QHBoxLayout *>(content->layout());
    for (QWidget *column : columns) {
        column->setMinimumWidth(300);
        layout->addWidget(column, 1);
    }
}

} // namespace

// Builds three columns of the same shape from a table. A further column of this kind takes a new
// table row and its members, with no change to the loop.
void TFrmSchoolPara::buildCategoriesTab() {
    using F = TFrmSchoolPara;
    // Each column: a panel with a typed name and its add button, then the list.
    const struct {
        const char *edit, *caption, *button, *panel, *heading, *list;
        // Pointers to members let a table row say which field of the form receives the widget.
        // They are not tied to an object until the loop applies them to this.
        QLineEdit *F::*editMember;
        QPushButton *F::*buttonMember;
        TTwoLineList *F::*listMember;
    } columns[] = {
        {"edtFromCounty", "输入选送单位名称", "btnAddFromCounty", "Panel11",
         "添加选送单位或招收地区", "ListCounty", &F::edtFromCounty, &F::btnAddFromCounty,
         &F::ListCounty},
        {"edtQuality", "输入学生类别名称", "btnAddQuality", "Panel14", "添自定义的学生类别",
         "ListQuality", &F::edtQuality, &F::btnAddQuality, &F::ListQuality},
        {"edtSubUnit", "输入二级单位名称", "btnAddSubUnit", "plSubUnit", "添加二级单位",
         "ListUnit2", &F::edtSubUnit, &F::btnAddSubUnit, &F::ListUnit2},
    };
    QWidget *content = scrolledContent(tabSchoolPara3);
    for (const auto &c : columns) {
        // The group box gets no name or title of its own, because the heading is shown by the
        // input panel inside it.
        QGroupBox *column = headedColumn(content, "", QString());
        QLineEdit *edit = promptEdit(column, c.edit, QString::fromUtf8(c.caption));
        QPushButton *button = addButton(column, c.button);
        // The panel must be added before searchableList runs, since that appends the search box
        // and list to the same column and so places them underneath.
        boxOf(column)->addWidget(
            inputPanel(column, c.panel, QString::fromUtf8(c.heading), {edit, button}));
        this->*c.editMember = edit;
        this->*c.buttonMember = button;
        this->*c.listMember = searchableList(column, c.list);
        // Called once per column; each call appends to the content's layout, so the columns stand
        // in table order.
        addColumns(content, {column});
    }
    // The loop does not keep the panels, so the two that take a double click in bindHandlers are
    // looked up by name. These strings must match the panel names in the table, or the members
    // would be null. plSubUnit has no such binding and needs no member.
    Panel11 = content->findChild<QWidget *>(QStringLiteral("Panel11"));
    Panel14 = content->findChild<QWidget *>(QStringLiteral("Panel14"));
}

// Builds two columns, each with its own team combo box. The one for project centres can be cleared
// again by a double click, Delete or Backspace, as bound in bindHandlers; the one for training
// groups has no such binding.
void TFrmSchoolPara::buildGroupsTab() {
    QWidget *content = scrolledContent(tabSchoolPara4);
    QGroupBox *coach = headedColumn(content, "plCoachGroup", QStringLiteral("项目中心设置"));
    edtCoachGroup = promptEdit(coach, "edtCoachGroup", QStringLiteral("输入项目中心名称"));
    cmbTeam_CoachGroup = promptCombo(coach, "cmbTeam_CoachGroup", QStringLiteral("选择队伍"));
    btnAddCoachGroup = addButton(coach, "btnAddCoachGroup");
    boxOf(coach)->addWidget(edtCoachGroup);
    boxOf(coach)->addWidget(row(coach, {cmbTeam_CoachGroup, btnAddCoachGroup}));
    ListCoachGroup = searchableList(coach, "ListCoachGroup");

    QGroupBox *training = headedColumn(content, "plTrainingGroup", QStringLiteral("训练组别设置"));
    cmbTeam_TrainingGroup =
        promptCombo(training, "cmbTeam_TrainingGroup", QStringLiteral("选择队伍"));
    edtTrainingGroup = promptEdit(training, "edtTrainingGroup", QStringLiteral("输入训练组别名称"));
    btnAddTrainingGroup = addButton(training, "btnAddTrainingGroup");
    boxOf(training)->addWidget(cmbTeam_TrainingGroup);
    boxOf(training)->addWidget(row(training, {edtTrainingGroup, btnAddTrainingGroup}));
    ListTrainingGroup = searchableList(training, "ListTrainingGroup");
    // The columns are placed only here, so the order in this list decides which stands on the
    // left, not the order in which they were built.
    addColumns(content, {coach, training});
}

// Builds the columns for fitness tests, outline items and courses. The team and group combo boxes
// are created without entries and have to be filled elsewhere.
void TFrmSchoolPara::buildItemsTab() {
    QWidget *content = scrolledContent(tabSchoolPara5);
    QGroupBox *tests = headedColumn(content, "plTest", QStringLiteral("添加身体机能素质测试项目"));
    cmbTestType = promptCombo(tests, "cmbTestType", QStringLiteral("选择测试类别"));
    cmbTeam_Test = promptCombo(tests, "cmbTeam_Test", QStringLiteral("选择队伍"));
    cmbTeam_Test->setEnabled(false); // only the team-bound test type takes a team
    edtName_Test = promptEdit(tests, "edtName_Test", QStringLiteral("输入测试项名称"));
    edtUnit_Test = promptEdit(tests, "edtUnit_Test", QStringLiteral("输入测试数据单位"));
    btnAddTest = addButton(tests, "btnAddTest");
    boxOf(tests)->addWidget(row(tests, {cmbTestType, cmbTeam_Test}));
    boxOf(tests)->addWidget(edtName_Test);
    boxOf(tests)->addWidget(row(tests, {edtUnit_Test, btnAddTest}));
    ListTest = searchableList(tests, "ListTest");

    QGroupBox *outline = headedColumn(content, "plOutline", QStringLiteral("添加大纲测试项目"));
    cmbTeam_Outline = promptCombo(outline, "cmbTeam_Outline", QStringLiteral("选择队伍"));
    // Picking a team in cmbTeam_Outline runs a handler, whereas a pick in this box is not bound to
    // one. Its value is there to be read when the item is added.
    cmbTrainingGroup = promptCombo(outline, "cmbTrainingGroup", QStringLiteral("选择测试组别"));
    edtName_Outline = promptEdit(outline, "edtName_Outline", QStringLiteral("输入测试项名称"));
    edtUnit_Outline = promptEdit(outline, "edtUnit_Outline", QStringLiteral("输入测试数据单位"));
    btnAddOutline = addButton(outline, "btnAddOutline");
    boxOf(outline)->addWidget(row(outline, {cmbTeam_Outline, cmbTrainingGroup}));
    boxOf(outline)->addWidget(edtName_Outline);
    boxOf(outline)->addWidget(row(outline, {edtUnit_Outline, btnAddOutline}));
    ListOutLine = searchableList(outline, "ListOutLine");

    QGroupBox *courses = headedColumn(content, "plCourse", QStringLiteral("添加文化课程"));
    edtCourse = promptEdit(courses, "edtCourse", QStringLiteral("输入课程名称"));
    btnAddCourse = addButton(courses, "btnAddCourse");
    boxOf(courses)->addWidget(row(courses, {edtCourse, btnAddCourse}));
    ListCourse = searchableList(courses, "ListCourse");
    addColumns(content, {tests, outline, courses});
}

// Builds the departments and awards columns and takes the school details from buildDetailsPanel as
// the third.
void TFrmSchoolPara::buildOfficeTab() {
    QWidget *content = scrolledContent(tabSchoolPara6);
    QGroupBox *depts = headedColumn(content, "plDeptment", QStringLiteral("学校部门设置"));
    edtName_Dept = promptEdit(depts, "edtName_Dept", QStringLiteral("部门名称"));
    edtLeader_Dept = promptEdit(depts, "edtLeader_Dept", QStringLiteral("部门负责人"));
    edtTele_Dept = promptEdit(depts, "edtTele_Dept", QStringLiteral("负责人电话"));
    btnAddDeptment = addButton(depts, "btnAddDeptment");
    boxOf(depts)->addWidget(row(depts, {edtName_Dept, edtLeader_Dept}));
    boxOf(depts)->addWidget(row(depts, {edtTele_Dept, btnAddDeptment}));
    ListDeptment = searchableList(depts, "ListDeptment");

    QGroupBox *awards = headedColumn(content, "plAward", QStringLiteral("学校获奖记录"));
    edtAwardContent = promptEdit(awards, "edtAwardContent", QStringLiteral("获奖内容"));
    edtAwardOrg = promptEdit(awards, "edtAwardOrg", QStringLiteral("颁奖单位"));
    edtAwardDate = new TNullableDateEdit(awards);
    edtAwardDate->setObjectName(QStringLiteral("edtAwardDate"));
    // The name and the prompt go to the inner edit, since that is the part which takes the text.
    edtAwardDate->edit()->setAccessibleName(QStringLiteral("获奖时间"));
    edtAwardDate->edit()->setPlaceholderText(QStringLiteral("获奖时间"));
    // A new award starts with today's date from the platform clock, so the prompt set above shows
    // once the date has been emptied.
    edtAwardDate->SetDate(platform::Clock::instance().now().date());
    btnAddAward = addButton(awards, "btnAddAward");
    boxOf(awards)->addWidget(edtAwardContent);
    boxOf(awards)->addWidget(row(awards, {edtAwardOrg, edtAwardDate}));
    // Aligning the button to the right keeps it at its own width; without the alignment the layout
    // would stretch it across the column.
    boxOf(awards)->addWidget(btnAddAward, 0, Qt::AlignRight);
    ListAward = searchableList(awards, "ListAward");

    addColumns(content, {depts, awards, buildDetailsPanel(content)});
}

// Creates the boxes and flags from the tables in SchoolParaRules, then finds them by name to fill
// the members. A control renamed in a table must be renamed below too, or its member would be null
// when bindDetails uses it. Panel45 also has to exist before bindDetails hands it to
// DetailsRecord.
QWidget *TFrmSchoolPara::buildDetailsPanel(QWidget *parent) {
    Panel45 = headedColumn(parent, "Panel45", QStringLiteral("学校基本情况"));
    auto *form = new QFormLayout;
    edtSchoolName_Details = kit::edit(Panel45, "edtSchoolName_Details");
    // The name is for display here: the box can still take focus and be copied from, but
    // bindDetails binds nothing to it. The name is edited on the first tab.
    edtSchoolName_Details->setReadOnly(true);
    form->addRow(QStringLiteral("学校名称"), edtSchoolName_Details);
    for (const schoolpara::DetailText &text : schoolpara::detailTexts()) {
        QLineEdit *box = kit::edit(Panel45, text.control, QString::fromUtf8(text.prompt));
        const QString unit = QString::fromUtf8(text.unit);
        QLabel *label = kit::label(Panel45, "", QString::fromUtf8(text.label));
        // Without a unit the box itself is the form field. With one, the box and a label holding
        // the unit share a row, and that row becomes the field.
        QWidget *field = unit.isEmpty() ? static_cast<QWidget *>(box)
                                        : row(Panel45, {box, kit::label(Panel45, "", unit)});
        // After the row took the box: a box in a row needs its caption as a name.
        kit::setLabelFor(label, box);
        form->addRow(label, field);
    }
    // The flags carry their caption on the box itself, so the label column stays empty for them.
    for (const schoolpara::DetailFlag &flag : schoolpara::detailFlags())
        form->addRow(QString(),
                     kit::checkBox(Panel45, flag.control, QString::fromUtf8(flag.caption)));
    boxOf(Panel45)->addLayout(form);
    boxOf(Panel45)->addStretch(1);
    // Finds a line edit by object name anywhere under Panel45, so it also reaches boxes that sit
    // inside a row with their unit. It gives null when no line edit has that name.
    const auto named = [this](const char *name) {
        return Panel45->findChild<QLineEdit *>(QLatin1StringView(name));
    };
    edtSchool_Address = named("edtSchool_Address");
    edtSchool_PostCode = named("edtSchool_PostCode");
    edtSchool_Tele = named("edtSchool_Tele");
    edtSchool_Org = named("edtSchool_Org");
    edtSchool_Date = named("edtSchool_Date");
    edtSchool_Scale = named("edtSchool_Scale");
    edtSchool_Area = named("edtSchool_Area");
    edtSchool_Building = named("edtSchool_Building");
    edtSchool_Teachers = named("edtSchool_Teachers");
    // The check boxes were not kept when they were made, so they are looked up in the same way.
    // Their names must match the controls in detailFlags.
    chkBase_ZJ = Panel45->findChild<QCheckBox *>(QStringLiteral("chkBase_ZJ"));
    chkBase_ZX = Panel45->findChild<QCheckBox *>(QStringLiteral("chkBase_ZX"));
    chkBase_SJ = Panel45->findChild<QCheckBox *>(QStringLiteral("chkBase_SJ"));
    return Panel45;
}
