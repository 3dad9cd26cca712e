// The page's frame: the school selector in the title bar, the navigation column, the tab control
// without its strip, and the first two tabs (schools; teams, grades and classes).

#include "Uform_schoolpara.h"

#include "FormKit.h"
#include "SchoolParaKit.h"
#include "SchoolParaRules.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

using namespace schoolpara::kitx;

namespace {

// Ties one navigation button to one tab page: the object names of both, the caption as a single
// line, and the same caption broken into lines. The captions hold UTF-8 text and must be read with
// fromUtf8, while the names are plain ASCII.
struct NavEntry {
    const char *name;
    const char *tab;
    const char *caption;
    const char *lines; // the caption as the button shows it
};

// The order matters, because buildNavigation pairs entry i with button i and page i. Entry 2, for
// instance, names btnSchoolPara3 and tabSchoolPara3 and becomes tab index 2. An entry moved here
// without its members there would give a member another button's name.
const NavEntry Navigation[] = {
    {"btnSchoolPara", "tabSchoolPara1", "学校名称及基础信息设置", "学校名称及\n基础信息设置"},
    {"btnSchoolPara2", "tabSchoolPara2", "训练队伍设置年级班级设置", "训练队伍设置\n年级班级设置"},
    {"btnSchoolPara3", "tabSchoolPara3", "自定义类别及选送单位设置", "自定义类别及\n选送单位设置"},
    {"btnSchoolPara4", "tabSchoolPara4", "项目中心设置训练组别设置", "项目中心设置\n训练组别设置"},
    {"btnSchoolPara5", "tabSchoolPara5", "体能测试项目大纲测试项目文化课程设置",
     "体能测试项目\n大纲测试项目\n文化课程设置"},
    {"btnSchoolPara6", "tabSchoolPara6", "学校部门设置学校获奖记录学校基本情况",
     "学校部门设置\n学校获奖记录\n学校基本情况"},
};

struct Stage {
    const char *name;
    const char *caption;
};

// Indexed by stage number, which is also the button's Tag.
const Stage Stages[] = {
    {"btnAddGrade0", "添加幼儿园班级"},   {"btnAddGrade1", "添加小学年级班级"},
    {"btnAddGrade2", "添加初中年级班级"}, {"btnAddGrade3", "添加高中年级班级"},
    {"btnAddGrade4", "添加中专年级班级"}, {"btnAddGrade5", "添加大专年级班级"},
    {"btnAddGrade6", "添加大学年级班级"},
};

// The parent owns the new widget. The name is read as Latin-1, so it must stay plain ASCII; text
// for the user goes through fromUtf8 elsewhere.
QWidget *namedWidget(QWidget *parent, const char *name) {
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

} // namespace

// Builds the page from the outside in. TabControl1 must exist before buildNavigation, which
// parents the tab pages to it, and the pages must exist before the six tab builders, which put
// their layouts on them.
void TFrmSchoolPara::buildPage() {
    // TopToolBar must already carry a horizontal layout, since the result of the cast is used
    // directly below.
    auto *bar = qobject_cast<QHBoxLayout *>(TopToolBar->layout());
    QLabel *lbSchools = kit::label(TopToolBar, "lbSchools", QStringLiteral("选择学校"));
    cmbSchools = kit::combo(TopToolBar, "cmbSchools");
    cmbSchools->setPlaceholderText(QStringLiteral("请选择体校"));
    cmbSchools->setMinimumWidth(240);
    kit::setLabelFor(lbSchools, cmbSchools);
    // Positions 1 and 2 leave the bar's first item in front and move whatever followed it behind
    // the selector. The label goes in first so that the combo box lands directly after it.
    bar->insertWidget(1, lbSchools);
    bar->insertWidget(2, cmbSchools);

    auto *body = new QWidget(LayoutForm);
    auto *layout = new QHBoxLayout(body);
    layout->setContentsMargins(8, 8, 8, 8);
    TabControl1 = new QTabWidget(body);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->tabBar()->hide(); // the tabs are reached through the buttons only
    // The navigation column has a fixed width and no stretch, so the tab control takes all the
    // width that remains.
    layout->addWidget(buildNavigation());
    layout->addWidget(TabControl1, 1);
    PageBody->addWidget(body, 1);

    buildSchoolsTab();
    buildTeamsTab();
    buildCategoriesTab();
    buildGroupsTab();
    buildItemsTab();
    buildOfficeTab();
}

// Creates the buttons and their empty tab pages in one pass, so that button i and tab i belong
// together. Switching tabs is not wired here; bindHandlers connects each button to its own
// handler.
QWidget *TFrmSchoolPara::buildNavigation() {
    plLeft_School = namedWidget(this, "plLeft_School");
    plLeft_School->setFixedWidth(150);
    auto *column = new QVBoxLayout(plLeft_School);
    column->setContentsMargins(0, 0, 0, 0);
    // These arrays hold the addresses of the members, not their values, because the members are
    // still to be assigned. The loop writes through them.
    QPushButton **buttons[] = {&btnSchoolPara,  &btnSchoolPara2, &btnSchoolPara3,
                               &btnSchoolPara4, &btnSchoolPara5, &btnSchoolPara6};
    QWidget **tabs[] = {&tabSchoolPara1, &tabSchoolPara2, &tabSchoolPara3,
                        &tabSchoolPara4, &tabSchoolPara5, &tabSchoolPara6};
    // The bound of 6 must match the two arrays above and the Navigation table. The buttons share
    // plLeft_School as parent, which is what makes auto-exclusive work: checking one releases the
    // one checked before.
    for (int i = 0; i < 6; ++i) {
        const NavEntry &entry = Navigation[i];
        const QString caption = QString::fromUtf8(entry.caption);
        *buttons[i] =
            captionButton(plLeft_School, entry.name, caption, QString::fromUtf8(entry.lines));
        (*buttons[i])->setMinimumHeight(64);
        (*buttons[i])->setCheckable(true); // the button of the tab shown stays pressed
        (*buttons[i])->setAutoExclusive(true);
        column->addWidget(*buttons[i]);
        *tabs[i] = namedWidget(TabControl1, entry.tab);
        // Pages are added in loop order, so the tab index equals i. The caption is not visible
        // while the strip is hidden, but it remains the tab's text.
        TabControl1->addTab(*tabs[i], caption);
    }
    column->addStretch(1);
    return plLeft_School;
}

// Puts a search box above a new list in the given column and returns the list. The two are tied by
// name alone: ListTeams gets ListTeams_Search, and refilter looks for that name under the list's
// parent. Renaming either one, or moving the list to another parent, breaks the search.
TTwoLineList *TFrmSchoolPara::searchableList(QWidget *column, const char *name) {
    QLineEdit *search = promptEdit(column, "", QStringLiteral("搜索"));
    search->setObjectName(QLatin1StringView(name) + QStringLiteral("_Search"));
    search->setClearButtonEnabled(true);
    auto *list = new TTwoLineList(column);
    list->setObjectName(QLatin1StringView(name));
    list->setAccessibleName(qobject_cast<QGroupBox *>(column)
                                ? qobject_cast<QGroupBox *>(column)->title()
                                : QString::fromLatin1(name));
    boxOf(column)->addWidget(search);
    boxOf(column)->addWidget(list, 1);
    // The filter runs when the search text changes, which includes the clear button. Adding rows
    // does not trigger it, so rows added while a search text stands need a refilter call of their
    // own.
    connect(search, &QLineEdit::textChanged, this, [this, list] { refilter(list); });
    return list;
}

// Filters by hiding rows, so the items, their count and their indexes stay as they were. A search
// for " 篮球 " is trimmed to "篮球" and keeps each row that has it in its main text or its detail
// line. The comparison is case-sensitive.
void TFrmSchoolPara::refilter(TTwoLineList *list) const {
    const auto *search = list->parentWidget()->findChild<QLineEdit *>(list->objectName() +
                                                                      QStringLiteral("_Search"));
    // If no search box is found, the text is empty, which counts as no filter and shows every row
    // again.
    const QString text = search ? search->text().trimmed() : QString();
    for (int i = 0; i < list->count(); ++i) {
        const TTwoLineListItem *row = list->Row(i);
        list->setRowHidden(i, !text.isEmpty() && !row->text().contains(text) &&
                                  !row->Detail().contains(text));
    }
}

void TFrmSchoolPara::buildSchoolsTab() {
    auto *layout = new QHBoxLayout(tabSchoolPara1);
    auto *panels = new QVBoxLayout;

    plAddSchool = headedColumn(tabSchoolPara1, "plAddSchool", QStringLiteral("添加学校"));
    auto *add = new QFormLayout;
    // The school types are a fixed set and are filled in here. The two unit combo boxes on this
    // tab are created without entries.
    cmbSchoolType = kit::combo(plAddSchool, "cmbSchoolType", schoolpara::schoolTypeNames());
    edtSchoolName_Add = kit::edit(plAddSchool, "edtSchoolName_Add");
    cmbUnit_Add = kit::combo(plAddSchool, "cmbUnit_Add");
    add->addRow(QStringLiteral("选择学校类别"), cmbSchoolType);
    add->addRow(QStringLiteral("输入学校名称"), edtSchoolName_Add);
    add->addRow(QStringLiteral("选择所属注册单位"), cmbUnit_Add);
    btnSave_School = kit::button(plAddSchool, "btnSave_School", QStringLiteral("添加新学校"));
    // The empty label places the button in the field column, in line with the inputs above it.
    add->addRow(QString(), btnSave_School);
    boxOf(plAddSchool)->addLayout(add);

    plEditSchool = headedColumn(tabSchoolPara1, "plEditSchool", QStringLiteral("修改学校资料"));
    auto *edit = new QFormLayout;
    edtSchoolName = kit::edit(plEditSchool, "edtSchoolName");
    cmbUnit = kit::combo(plEditSchool, "cmbUnit");
    edit->addRow(QStringLiteral("修改学校名称"), edtSchoolName);
    edit->addRow(QStringLiteral("修改所属注册单位"), cmbUnit);
    btnDeleteSchool = kit::button(plEditSchool, "btnDeleteSchool", QStringLiteral("删除该体校"));
    edit->addRow(QString(), btnDeleteSchool);
    boxOf(plEditSchool)->addLayout(edit);

    panels->addWidget(plAddSchool);
    panels->addWidget(plEditSchool);
    panels->addStretch(1);
    QGroupBox *schools = headedColumn(tabSchoolPara1, "plSchools", QStringLiteral("体校列表"));
    ListSchools = searchableList(schools, "ListSchools");
    // The stretch factors share the width 2 to 3: of 1000 spare pixels, the forms get about 400
    // and the list about 600.
    layout->addLayout(panels, 2);
    layout->addWidget(schools, 3);
}

// Lays out three equal columns in a horizontal scroll box. Unlike the later tabs, this one does
// not turn on widgetResizable, so the width of plInfo2 has to be managed by the page.
void TFrmSchoolPara::buildTeamsTab() {
    auto *layout = new QVBoxLayout(tabSchoolPara2);
    layout->setContentsMargins(0, 0, 0, 0);
    HorzScrollBox1 = new QScrollArea(tabSchoolPara2);
    HorzScrollBox1->setObjectName(QStringLiteral("HorzScrollBox1"));
    HorzScrollBox1->setFrameShape(QFrame::NoFrame);
    plInfo2 = namedWidget(HorzScrollBox1, "plInfo2");
    auto *columns = new QHBoxLayout(plInfo2);
    // The layout is put on plInfo2 before this call, as QScrollArea requires; a layout added
    // afterwards could leave the content without a visible size.
    HorzScrollBox1->setWidget(plInfo2);
    layout->addWidget(HorzScrollBox1);

    QGroupBox *teams = headedColumn(plInfo2, "plTeams", QStringLiteral("训练队伍设置"));
    cmbTeam_Base = promptCombo(teams, "cmbTeam_Base", QStringLiteral("选择队伍"));
    btnAddSport = kit::button(teams, "btnAddSport", QStringLiteral("添加所选队伍"));
    boxOf(teams)->addWidget(row(teams, {cmbTeam_Base, btnAddSport}));
    ListTeams = searchableList(teams, "ListTeams");

    QGroupBox *grades = headedColumn(plInfo2, "plGrades", QStringLiteral("年级设置"));
    cmbGrade_Base = promptCombo(grades, "cmbGrade_Base", QStringLiteral("选择年级"));
    btnAddGrade = kit::button(grades, "btnAddGrade", QStringLiteral("添加所选的年级"));
    boxOf(grades)->addWidget(row(grades, {cmbGrade_Base, btnAddGrade}));
    auto *stages = new QGridLayout;
    // The bound of 7 must match the Stages table. Two buttons go in each grid row: stage 5 lands
    // in row 2, column 1, and stage 6 stands alone in row 3, column 0.
    for (int stage = 0; stage < 7; ++stage) {
        QPushButton *button =
            kit::button(grades, Stages[stage].name, QString::fromUtf8(Stages[stage].caption));
        // Stage 0 gets no Tag. Reading a missing property gives an invalid QVariant, whose toInt
        // is 0, so an integer read still yields the right stage.
        if (stage > 0)
            button->setProperty("Tag", stage);
        stages->addWidget(button, stage / 2, stage % 2);
        // Appending in loop order keeps the list index equal to the stage number.
        btnAddGrades << button;
    }
    boxOf(grades)->addLayout(stages);
    ListGrades = searchableList(grades, "ListGrades");

    QGroupBox *classes = headedColumn(plInfo2, "plClasses", QStringLiteral("班级设置"));
    cmbGrade = promptCombo(classes, "cmbGrade", QStringLiteral("选择所属年级"));
    edtClassName = promptEdit(classes, "edtClassName", QStringLiteral("输入班级名称"));
    btnAddClass = kit::button(classes, "btnAddClass", QStringLiteral("添加上述年级班级"));
    boxOf(classes)->addWidget(cmbGrade);
    boxOf(classes)->addWidget(row(classes, {edtClassName, btnAddClass}));
    ListClasses = searchableList(classes, "ListClasses");

    for (QWidget *column : {teams, grades, classes})
        columns->addWidget(column, 1);
}
