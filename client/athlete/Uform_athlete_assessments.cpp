// The sports-school assessments of an athlete: fitness tests and outline exams. Both tabs list
// the results of one assessment type, offer the type's items as 24 boxes that build the title
// row of a pasted table, and import the rows pasted under it.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "Datamodule.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "PastedTables.h"
#include "SchoolRecords.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

namespace {

// The names of one assessment tab's controls.
struct AssessmentNames {
    const char *tab, *caption, *back, *title, *list, *listCaption, *itemPanel, *box, *titleButton,
        *buttons, *types, *date, *add, *memo;
};

const AssessmentNames kTest{"tabTestResult",        "身体机能测试",   "btnToEntry4",
                            "lbTestResult",         "ListTestResult", "身体机能测试成绩",
                            "plTestList",           "chkTest_%02d",   "btnAddTestTitle",
                            "plTestResult_Buttons", "cmbTestTypes",   "edtTestDate",
                            "btnAddTestResult",     "edtTestResult"};
const AssessmentNames kOutline{"tabOutlineResult", "大纲考核",          "btnToEntry5",
                               "lbOutlineResult",  "ListOutlineReuslt", "大纲考核成绩",
                               "plOutlineList",    "chkOutline_%02d",   "btnAddOutlineTitle",
                               "plOutlineButtons", "cmbOutlineTypes",   "edtOutlineDate",
                               "btnAddOutline",    "edtOutlineResult"};

struct AssessmentTab {
    QWidget *tab, *buttons;
    QPushButton *back, *titleButton, *add;
    QLabel *title;
    QList<QCheckBox *> boxes;
    QComboBox *types;
    QLineEdit *date;
    QPlainTextEdit *memo;
    TTwoLineList *list;
};

AssessmentTab buildAssessmentTab(QTabWidget *tabs, const AssessmentNames &n) {
    AssessmentTab a;
    const RecordTabParts t = recordTab(tabs, n.tab, n.caption);
    a.tab = t.tab;
    a.back = buttonInto(t.tab, t.top, n.back, "返回资料界面");
    a.title = kit::label(t.tab, n.title);
    t.top->addWidget(a.title, 1);
    QWidget *items = panel(t.tab, n.itemPanel);
    auto *grid = new QGridLayout(items);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 24; ++i) {
        const QByteArray name = QString::asprintf(n.box, i).toLatin1();
        QCheckBox *box = kit::checkBox(items, name.constData(), QString());
        grid->addWidget(box, (i - 1) / 8, (i - 1) % 8);
        a.boxes << box;
    }
    auto *hint = new QHBoxLayout;
    hint->addWidget(kit::label(items, "", QStringLiteral("勾选上面需要的测试项，生成标题")));
    a.titleButton = buttonInto(items, hint, n.titleButton, "更新录入的测试项标题");
    hint->addStretch(1);
    grid->addLayout(hint, 3, 0, 1, 8);
    t.body->addWidget(items);
    a.buttons = panel(t.tab, n.buttons);
    auto *bar = new QHBoxLayout(a.buttons);
    bar->setContentsMargins(0, 0, 0, 0);
    a.types = labelledInto(bar, a.buttons, "测试类别", comboBox(a.buttons, n.types, false));
    a.types->setMinimumWidth(160);
    a.date = labelledInto(bar, a.buttons, "选择测试日期",
                          kit::edit(a.buttons, n.date, QStringLiteral("yyyy-mm-dd")));
    a.date->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    a.date->setMaximumWidth(110);
    kit::keepPromptWhole(a.date);
    a.add = buttonInto(a.buttons, bar, n.add, "批量添加成绩记录");
    bar->addStretch(1);
    t.body->addWidget(a.buttons);
    QLabel *hint2 = kit::label(
        t.tab, "", QStringLiteral("录入测试成绩前先选择测试类别，然后选择测试项目，更新标题"));
    hint2->setWordWrap(true);
    t.body->addWidget(hint2);
    auto *row = new QHBoxLayout;
    a.memo = new QPlainTextEdit(t.tab);
    a.memo->setObjectName(QString::fromLatin1(n.memo));
    a.memo->setAccessibleName(QString::fromUtf8(n.caption) + QStringLiteral("成绩录入"));
    a.memo->setPlainText(QStringLiteral("【姓名】"));
    row->addWidget(a.memo, 1);
    a.list = recordList(t.tab, row, n.list, n.listCaption);
    t.body->addLayout(row, 1);
    return a;
}

} // namespace

void TFrmAthlete::buildAssessmentTabs() {
    const AssessmentTab test = buildAssessmentTab(TabControl1, kTest);
    tabTestResult = test.tab;
    btnToEntry4 = test.back;
    lbTestResult = test.title;
    TestItemChecks = test.boxes;
    btnAddTestTitle = test.titleButton;
    plTestResult_Buttons = test.buttons;
    cmbTestTypes = test.types;
    edtTestDate = test.date;
    btnAddTestResult = test.add;
    edtTestResult = test.memo;
    ListTestResult = test.list;
    const AssessmentTab outline = buildAssessmentTab(TabControl1, kOutline);
    tabOutlineResult = outline.tab;
    btnToEntry5 = outline.back;
    lbOutlineResult = outline.title;
    OutlineItemChecks = outline.boxes;
    btnAddOutlineTitle = outline.titleButton;
    plOutlineButtons = outline.buttons;
    cmbOutlineTypes = outline.types;
    edtOutlineDate = outline.date;
    btnAddOutline = outline.add;
    edtOutlineResult = outline.memo;
    ListOutlineReuslt = outline.list;
}

void TFrmAthlete::connectAssessmentTabs() {
    auto click = [this](QPushButton *b, void (TFrmAthlete::*h)(QObject *)) {
        views::onUserClick(b, this, [this, b, h] { (this->*h)(b); });
    };
    click(btnAddTestTitle, &TFrmAthlete::btnAddTestTitleClick);
    click(btnAddOutlineTitle, &TFrmAthlete::btnAddOutlineTitleClick);
    click(btnAddTestResult, &TFrmAthlete::btnAddTestResultClick);
    click(btnAddOutline, &TFrmAthlete::btnAddOutlineClick);
    views::onUserPick(cmbTestTypes, this, [this](int) { cmbTestTypesChange(cmbTestTypes); });
    views::onUserPick(cmbOutlineTypes, this,
                      [this](int) { cmbOutlineTypesChange(cmbOutlineTypes); });
}

// ---- Opening and loading.

void TFrmAthlete::hideItemBoxes(const QList<QCheckBox *> &boxes) {
    for (QCheckBox *box : boxes) {
        box->setChecked(false);
        box->hide();
    }
}

void TFrmAthlete::mInfo_ResultTestClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    if (TabControl1->currentWidget() != tabTestResult) {
        setCurrentTab(tabTestResult);
        TestTypeSport.clear();
        hideItemBoxes(TestItemChecks);
    }
    LoadTestResults(CurAthleteID);
}

void TFrmAthlete::mInfo_ResultLevelClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    if (TabControl1->currentWidget() != tabOutlineResult) {
        setCurrentTab(tabOutlineResult);
        TestTypeSport.clear();
        hideItemBoxes(OutlineItemChecks);
        loadOutlineTypes();
    }
    LoadOutlineResults(CurAthleteID);
}

void TFrmAthlete::loadOutlineTypes() {
    cmbOutlineTypes->clear();
    OutlineTypeNos.clear();
    const auto answer = m_dm.CallApp(QStringLiteral("APP_School_Get_OutlineTypes"),
                                     QStringList{m_dm.OrgID, SchoolID, CurSport});
    const int count = answer ? m_dm.GetResultCount(answer) : 0;
    for (int row = 0; row < count; ++row) {
        cmbOutlineTypes->addItem(m_dm.GetResultText(answer, row, QStringLiteral("typename")));
        OutlineTypeNos << m_dm.GetResultText(answer, row, QStringLiteral("typeno"));
    }
    // One type is chosen at once; without any the list and the items are read all the same.
    if (kit::chooseOnlyItem(cmbOutlineTypes) || cmbOutlineTypes->count() == 0)
        cmbOutlineTypesChange(nullptr);
}

void TFrmAthlete::loadAssessmentList(bool outline, const QString &athleteId) {
    TTwoLineList *list = outline ? ListOutlineReuslt : ListTestResult;
    const QComboBox *types = outline ? cmbOutlineTypes : cmbTestTypes;
    const QStringList &numbers = outline ? OutlineTypeNos : TestTypeNos;
    list->setUpdatesEnabled(false);
    list->clear();
    const QString type =
        types->currentIndex() >= 0 ? numbers.value(types->currentIndex()) : QStringLiteral("-1");
    const auto answer = m_dm.CallApp(outline ? QStringLiteral("APP_School_Get_OutlineList")
                                             : QStringLiteral("APP_School_Get_TestList"),
                                     QStringList{m_dm.OrgID, SchoolID, athleteId, type});
    const int count = answer ? m_dm.GetResultCount(answer) : 0;
    const RowFilter ofAthlete = rowsNaming(QStringLiteral("athleteid"), athleteId);
    for (int row = 0; row < count; ++row) {
        const RowColumn column = [this, answer, row](const QString &c) {
            return m_dm.GetResultText(answer, row, c);
        };
        if (ofAthlete(column))
            addRecordRow(list, assessmentRow(outline, column));
    }
    list->setUpdatesEnabled(true);
    (outline ? lbOutlineResult : lbTestResult)
        ->setText(CurAthleteName + (outline ? QStringLiteral(" 已登记的大纲考核成绩列表")
                                            : QStringLiteral(" 已登记的测试成绩列表")));
}

void TFrmAthlete::LoadTestResults(const QString &athleteId) {
    loadAssessmentList(false, athleteId);
}

void TFrmAthlete::LoadOutlineResults(const QString &athleteId) {
    loadAssessmentList(true, athleteId);
}

void TFrmAthlete::fillItemBoxes(const QList<QCheckBox *> &boxes, const QString &function,
                                const QStringList &params) {
    const auto answer = m_dm.CallApp(function, params);
    const int count = answer ? m_dm.GetResultCount(answer) : 0;
    for (int j = 0; j < count && j < boxes.size(); ++j) {
        boxes.at(j)->setText(m_dm.GetResultText(answer, j, QStringLiteral("testitemname")));
        boxes.at(j)->show();
    }
}

void TFrmAthlete::cmbTestTypesChange(QObject *) {
    const int index = cmbTestTypes->currentIndex();
    if (index < 0)
        return;
    LoadTestResults(CurAthleteID);
    hideItemBoxes(TestItemChecks);
    const QString type = TestTypeNos.value(index);
    QString sport; // type 5 lists the items of a team or sport
    if (type.trimmed().toInt() == 5) {
        if (cmbSport->currentIndex() < 0) {
            platform::Dialogs::instance().information(QStringLiteral("请先选择查询的队伍或项目！"));
            return;
        }
        sport = cmbSport->currentText();
    }
    fillItemBoxes(TestItemChecks, QStringLiteral("APP_School_Get_TestItems"),
                  QStringList{m_dm.OrgID, type, SchoolID, sport});
}

void TFrmAthlete::cmbOutlineTypesChange(QObject *) {
    LoadOutlineResults(CurAthleteID);
    hideItemBoxes(OutlineItemChecks);
    const int index = cmbOutlineTypes->currentIndex();
    const QString type = index >= 0 ? OutlineTypeNos.value(index) : QStringLiteral("1");
    fillItemBoxes(OutlineItemChecks, QStringLiteral("APP_School_Get_OutlineItems"),
                  QStringList{m_dm.OrgID, SchoolID, CurSport, type});
}

// ---- Titles and imports.

void TFrmAthlete::writeItemTitle(QPlainTextEdit *memo, const QList<QCheckBox *> &boxes,
                                 const QString &closing) {
    QStringList columns;
    for (QCheckBox *box : boxes)
        if (!box->isHidden() && box->isChecked())
            columns << box->text();
    setMemoLines(memo, withPastedTitle(memoLines(memo), pastedTitleRow(columns, closing), true));
}

void TFrmAthlete::btnAddTestTitleClick(QObject *) {
    writeItemTitle(edtTestResult, TestItemChecks, QStringLiteral("】"));
}

void TFrmAthlete::btnAddOutlineTitleClick(QObject *) {
    writeItemTitle(edtOutlineResult, OutlineItemChecks, QStringLiteral("\t综合评分\t评价】"));
}

void TFrmAthlete::importAssessment(bool outline) {
    QLineEdit *date = outline ? edtOutlineDate : edtTestDate;
    const QComboBox *types = outline ? cmbOutlineTypes : cmbTestTypes;
    PastedImport p;
    p.memo = outline ? edtOutlineResult : edtTestResult;
    if (!outline)
        p.preChecks << qMakePair(
            std::function<bool()>([types] { return types->currentIndex() < 0; }),
            QStringLiteral("请先选择测试类别！"));
    p.preChecks << qMakePair(std::function<bool()>([date] {
                                 const QString d = date->text().trimmed();
                                 return d.isEmpty() || d == QLatin1String("____-__-__");
                             }),
                             QStringLiteral("请先输入测试日期！"));
    p.dates = {date};
    if (!outline) // a "/" in an item name would split the server's list of items
        p.titleReplacements = {{QStringLiteral("/"), QStringLiteral("~^~")}};
    p.failureText = QStringLiteral("\r添加测试成绩数据失败！\r");
    p.body = [this, outline, date, types](const QString &athlete, const QString &course,
                                          const QString &result) {
        const QStringList &numbers = outline ? OutlineTypeNos : TestTypeNos;
        const int index = types->currentIndex();
        JsonValue body = JsonValue::object();
        body.add("functype", outline ? "2" : "1")
            .add("orgid", m_dm.OrgID)
            .add("athleteid", athlete)
            .add("sportname", CurSport)
            .add("testdate", date->text().trimmed())
            .add("typeno", index >= 0 ? numbers.value(index) : QStringLiteral("1"))
            .add("course", course)
            .add("result", result)
            .add("functionpass", m_dm.FunctionPass)
            .add("schoolid", SchoolID);
        return body;
    };
    p.reload = [this, outline] { loadAssessmentList(outline, CurAthleteID); };
    runPastedImport(p);
}

void TFrmAthlete::btnAddTestResultClick(QObject *) {
    importAssessment(false);
}

void TFrmAthlete::btnAddOutlineClick(QObject *) {
    importAssessment(true);
}
