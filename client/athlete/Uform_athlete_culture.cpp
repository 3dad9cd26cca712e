// The culture tabs (the school's course marks and the yearly culture tests) and the one routine
// that sends a pasted score table line by line, which the fitness and outline tabs share.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "CultureResults.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "PastedTables.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"
#include "shared/JsonValue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace athleteform;
using namespace athleteform::build;

namespace {

QPlainTextEdit *memo(QWidget *parent, QBoxLayout *into, const char *name, const char *caption) {
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setAccessibleName(QString::fromUtf8(caption));
    into->addWidget(m, 1);
    return m;
}

QStringList years() {
    QStringList out;
    for (int y = 2010; y <= 2030; ++y)
        out << QString::number(y);
    return out;
}

const char *const kEnrollGuide[] = {"操作提示：",
                                    "1、选择文化测试的赛事",
                                    "2、勾选要录入的课目标题，",
                                    "      然后点击“更新录入的课目",
                                    "     标题”，生成标题行。    ",
                                    "2、在左侧输入框中逐条添加该",
                                    "     要录入 的成绩记录,可从",
                                    "     Excel表格直接复制粘贴",
                                    "3、成绩条目的规范为姓名部分",
                                    "     +各科成绩，各部分之间用",
                                    "     空格或tab分割，如果某科",
                                    "     没有成绩的，需要输入！替代，",
                                    "     不能保留为空。",
                                    "4、双击左侧运动员列表中的运动员",
                                    "     条目，可自动添加运动员姓名。",
                                    "5、点击批量添加成绩记录自动识",
                                    "      别上传并保存所输入的所有成绩",
                                    "     条目。"};

// The hint under a tab's subject boxes with the button that writes the ticked subjects as the
// entry's title, on a line of its own.
QPushButton *subjectTitleRow(const RecordTabParts &t, const char *hintName,
                             const char *buttonName) {
    auto *row = new QHBoxLayout;
    row->addWidget(kit::label(t.tab, hintName, QStringLiteral("勾选上面需要的课目，生成标题")));
    QPushButton *button = buttonInto(t.tab, row, buttonName, "更新录入的课目标题");
    row->addStretch(1);
    t.body->addLayout(row);
    return button;
}

} // namespace

// ---- Building.

void TFrmAthlete::buildCultureTabs() {
    RecordTabParts t = recordTab(TabControl1, "tabCultrueResult", "文化课成绩");
    tabCultrueResult = t.tab;
    btnToEntry3 = buttonInto(t.tab, t.top, "btnToEntry3", "返回资料界面");
    lbCutureResult = kit::label(t.tab, "lbCutureResult");
    t.top->addWidget(lbCutureResult, 1);
    auto *courses = new QGridLayout;
    for (int i = 1; i <= 20; ++i) {
        const QByteArray name = QString::asprintf("chkCourse%02d", i).toLatin1();
        QCheckBox *box = kit::checkBox(t.tab, name.constData(), QString());
        courses->addWidget(box, (i - 1) / 10, (i - 1) % 10);
        CourseChecks << box;
    }
    t.body->addLayout(courses);
    btnAddTitle = subjectTitleRow(t, "lbCourseHint", "btnAddTitle");
    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    // The year and term above the button: on one line they leave the list beside them too
    // narrow for its rows.
    plCultureButtons = panel(t.tab, "plCultureButtons");
    auto *lines = new QVBoxLayout(plCultureButtons);
    lines->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    lines->addLayout(buttons);
    cmbResultYear = labelledInto(buttons, plCultureButtons, "学籍年度",
                                 comboBox(plCultureButtons, "cmbResultYear", false, years()));
    cmbResultTerm = labelledInto(
        buttons, plCultureButtons, "学期",
        comboBox(plCultureButtons, "cmbResultTerm", false,
                 {QStringLiteral("上半年"), QStringLiteral("下半年"), QStringLiteral("入学成绩")}));
    auto *add = new QHBoxLayout;
    lines->addLayout(add);
    btnAddCultureResult =
        buttonInto(plCultureButtons, add, "btnAddCultureResult", "批量添加成绩记录");
    add->addStretch(1);
    left->addWidget(plCultureButtons);
    edtCulture = memo(t.tab, left, "edtCulture", "文化课成绩录入");
    edtCulture->setPlainText(QStringLiteral("【姓名】"));
    row->addLayout(left, 1);
    plCultureList = panel(t.tab, "plCultureList");
    auto *listColumn = new QVBoxLayout(plCultureList);
    listColumn->setContentsMargins(0, 0, 0, 0);
    ListCulture = recordList(plCultureList, listColumn, "ListCulture", "文化课成绩");
    row->addWidget(plCultureList, 1);
    t.body->addLayout(row, 1);
    buildEnrollCultureTab();
}

void TFrmAthlete::buildEnrollCultureTab() {
    RecordTabParts t = recordTab(TabControl1, "tabCultureResult_Enroll", "文化测试成绩");
    tabCultureResult_Enroll = t.tab;
    btnToEntry2 = buttonInto(t.tab, t.top, "btnToEntry2", "返回资料界面");
    lbCulture_Enroll = kit::label(t.tab, "lbCulture_Enroll");
    t.top->addWidget(lbCulture_Enroll, 1);
    auto *subjects = new QHBoxLayout;
    // The boxes stand as the school's sheets have them; the title names the subjects in its
    // own order.
    const std::pair<const char *, const char *> boxes[] = {
        {"chkChinese", "语文"},    {"chkChineseM", "语文补考"}, {"chkMaths", "数学"},
        {"chkMathsM", "数学补考"}, {"chkEnglish", "英语"},      {"chkEnglishM", "英语补考"}};
    for (const auto &[name, caption] : boxes)
        checkInto(t.tab, subjects, name, caption);
    t.tab->findChild<QCheckBox *>(QStringLiteral("chkChinese"))->setChecked(true);
    t.tab->findChild<QCheckBox *>(QStringLiteral("chkMaths"))->setChecked(true);
    subjects->addStretch(1);
    t.body->addLayout(subjects);
    // Not beside the boxes: there the tab would be too wide for a laptop screen next to the
    // coach tree and the list.
    btnAddTitle_Enroll = subjectTitleRow(t, "lbSubjectHint", "btnAddTitle_Enroll");
    auto *bar = new QHBoxLayout;
    cmbGames = labelledInto(bar, t.tab, "文化测试赛事", comboBox(t.tab, "cmbGames", false));
    cmbGames->setMinimumWidth(220);
    btnAddCulture_Enroll = buttonInto(t.tab, bar, "btnAddCulture_Enroll", "批量添加成绩记录");
    lbLineNo = kit::label(t.tab, "lbLineNo", QStringLiteral("0"));
    bar->addWidget(lbLineNo);
    bar->addStretch(1);
    t.body->addLayout(bar);
    auto *row = new QHBoxLayout;
    edtCulture_Enroll = memo(t.tab, row, "edtCulture_Enroll", "文化测试成绩录入");
    edtCulture_Enroll->setPlainText(QStringLiteral("【姓名】\n"));
    Memo2 = new QPlainTextEdit(t.tab);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setAccessibleName(QStringLiteral("操作提示"));
    QStringList guide;
    for (const char *line : kEnrollGuide)
        guide << QString::fromUtf8(line);
    Memo2->setPlainText(guide.join(u'\n'));
    Memo2->setReadOnly(true);
    Memo2->setEnabled(false);
    Memo2->setMaximumWidth(240);
    row->addWidget(Memo2);
    plCultureList2 = panel(t.tab, "plCultureList2");
    auto *listColumn = new QVBoxLayout(plCultureList2);
    listColumn->setContentsMargins(0, 0, 0, 0);
    ListCulture_Enroll =
        recordList(plCultureList2, listColumn, "ListCulture_Enroll", "文化测试成绩");
    row->addWidget(plCultureList2, 1);
    t.body->addLayout(row, 1);
}

void TFrmAthlete::connectCultureTabs() {
    auto click = [this](QPushButton *b, void (TFrmAthlete::*h)(QObject *)) {
        views::onUserClick(b, this, [this, b, h] { (this->*h)(b); });
    };
    click(btnAddTitle, &TFrmAthlete::btnAddTitleClick);
    click(btnAddCultureResult, &TFrmAthlete::btnAddCultureResultClick);
    click(btnAddTitle_Enroll, &TFrmAthlete::btnAddTitle_EnrollClick);
    click(btnAddCulture_Enroll, &TFrmAthlete::btnAddCulture_EnrollClick);
}

// ---- The shared import.

void TFrmAthlete::setMemoLines(QPlainTextEdit *memo, const QStringList &lines) {
    memo->setPlainText(lines.join(u'\n'));
}

QStringList TFrmAthlete::memoLines(const QPlainTextEdit *memo) {
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TFrmAthlete::runPastedImport(const PastedImport &p) {
    QStringList lines = memoLines(p.memo);
    if (lines.isEmpty())
        return;
    for (const auto &[failed, message] : p.preChecks)
        if (failed()) {
            platform::Dialogs::instance().information(message);
            return;
        }
    if (views::datesRefused(p.dates))
        return;
    if (p.beforeQuestion)
        p.beforeQuestion();
    if (m_dm.ConfirmYesNo(
            QStringLiteral("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！")) !=
        platform::Dialogs::Yes)
        return;
    if (p.queryPassFirst)
        m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    if (!isPastedTitleRow(lines.constFirst())) {
        platform::Dialogs::instance().information(QStringLiteral("没有标题行，无法导入！"));
        return;
    }
    // Columns and values travel "|"-joined and the server pairs them by position: a "|" inside
    // one would shift every later value into the wrong column.
    const QStringList columns = pastedTitleColumns(lines.constFirst(), p.titleReplacements);
    if (columns.join(QString()).contains(u'|')) {
        platform::Dialogs::instance().information(
            QStringLiteral("标题行的列名中不能含有“|”，请修改后再导入！"));
        return;
    }
    const QString course = columns.join(u'|');
    if (!p.refreshEachLine)
        m_dm.RefreshFunctionPass();
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (isSkippedPastedLine(line))
            continue;
        const QStringList cells = pastedLineCells(line);
        if (p.refreshEachLine)
            m_dm.RefreshFunctionPass();
        const QString lineNo = QStringLiteral("第%1行").arg(i);
        if (p.lineCounter)
            p.lineCounter->setText(lineNo);
        const QStringList values = cells.mid(1);
        const bool splitsValues = values.join(QString()).contains(u'|');
        const JsonValue body = p.body(cells.constFirst(), course, values.join(u'|'));
        if (splitsValues ||
            !m_dm.CallAppPost(QStringLiteral("APP_School_Add_Result"), m_dm.StaffID, &body)) {
            const QString why =
                splitsValues ? QStringLiteral("成绩中不能含有“|”。") : m_dm.GetLastErrorText();
            const QString question =
                line + (p.lineCounter ? QStringLiteral("\r") + lineNo : QString()) + p.failureText +
                why + QStringLiteral("\r\r 是否终止添加后续记录？");
            if (m_dm.ConfirmYesNo(question) == platform::Dialogs::Yes)
                return;
        }
        if (p.lineCounter)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lines = memoLines(p.memo); // the count is read again before each line
    }
    p.reload();
    if (p.completion)
        p.completion();
}

// Adds a chosen item of a query box under a key; nothing when none is chosen.
void TFrmAthlete::addChosen(JsonValue &body, const char *key, const QComboBox *box) {
    if (box->currentIndex() >= 0)
        body.add(key, box->currentText());
}

// ---- The school's course marks.

void TFrmAthlete::mInfo_ResultCultureClick(QObject *) {
    if (CurAthleteID.isEmpty())
        return;
    setCurrentTab(tabCultrueResult);
    LoadCultureResults(CurAthleteID);
}

void TFrmAthlete::LoadCultureResults(const QString &athleteId) {
    const QStringList names = CourseNames, fields = CourseFieldNames;
    loadRecordList(
        ListCulture, cultureResultFields(fields), cultureResultsSql(athleteId, SchoolID),
        [&names, &fields](const RowColumn &c) { return cultureCourseRow(c, names, fields); },
        rowsNaming(QStringLiteral("AthleteID"), athleteId));
    if (ListCulture->count() > 0)
        ListCulture->setCurrentRow(0);
    lbCutureResult->setText(CurAthleteName + QStringLiteral(" 已登记的文化成绩列表"));
}

void TFrmAthlete::btnAddTitleClick(QObject *) {
    QStringList columns;
    for (QCheckBox *box : CourseChecks)
        if (!box->isHidden() && box->isChecked())
            columns << box->text();
    setMemoLines(edtCulture, withPastedTitle(memoLines(edtCulture), pastedTitleRow(columns), true));
}

void TFrmAthlete::btnAddCultureResultClick(QObject *) {
    PastedImport p;
    p.memo = edtCulture;
    p.preChecks = {
        {[this] { return cmbResultYear->currentIndex() < 0; }, QStringLiteral("请先选成绩年份！")},
        {[this] { return cmbResultTerm->currentIndex() < 0; }, QStringLiteral("请先选成绩学期！")}};
    p.queryPassFirst = true;
    p.refreshEachLine = true;
    p.failureText = QStringLiteral("\r添加成绩数据失败！\r");
    p.body = [this](const QString &athlete, const QString &course, const QString &result) {
        JsonValue body = JsonValue::object();
        body.add("functype", "4").add("orgid", m_dm.OrgID).add("athleteid", athlete);
        addChosen(body, "sportname", cmbSport);
        body.add("resultyear", cmbResultYear->currentText())
            .add("term", cmbResultTerm->currentText())
            .add("course", course)
            .add("result", result)
            .add("functionpass", m_dm.FunctionPass)
            .add("schoolid", SchoolID);
        return body;
    };
    p.reload = [this] { LoadCultureResults(CurAthleteID); };
    runPastedImport(p);
}

// ---- The yearly culture tests.

void TFrmAthlete::mInfo_CultureClick(QObject *) {
    cmbGames->clear();
    CultureGameIDs.clear();
    const int year = m_dm.GetServerDate(u'-').left(4).toInt();
    const JsonValue *rows =
        m_dm.OpenSql(QStringLiteral("GameID;GameName;EnrollYear"),
                     cultureGamesSql(m_dm.OrgID, EntryGameID, year, m_dm.UserPower));
    for (int i = 0; rows && i < rows->size(); ++i) {
        cmbGames->addItem(TDM::GetJsonArrayText(rows, i, QStringLiteral("GameName")));
        CultureGameIDs << TDM::GetJsonArrayText(rows, i, QStringLiteral("GameID"));
    }
    cmbGames->setCurrentIndex(cmbGames->count() > 0 ? 0 : -1);
    if (TabControl1->currentWidget() != tabCultureResult_Enroll) {
        setCurrentTab(tabCultureResult_Enroll);
        btnAddTitle_EnrollClick(nullptr);
    }
    LoadEnrollCultureResults(CurAthleteID);
}

void TFrmAthlete::LoadEnrollCultureResults(const QString &athleteId) {
    if (athleteId.trimmed().isEmpty())
        return;
    loadRecordList(ListCulture_Enroll, enrollCultureFields(),
                   enrollCultureSql(m_dm.OrgID, athleteId), enrollCultureRow,
                   rowsNaming(QStringLiteral("AthleteID"), athleteId));
    if (ListCulture_Enroll->count() > 0)
        ListCulture_Enroll->setCurrentRow(0);
    lbCulture_Enroll->setText(CurAthleteName + QStringLiteral(" 已登记的文化测试成绩列表"));
}

void TFrmAthlete::btnAddTitle_EnrollClick(QObject *) {
    QStringList columns;
    for (const CultureSubject &s : cultureSubjects())
        if (tabCultureResult_Enroll->findChild<QCheckBox *>(QString::fromLatin1(s.box))
                ->isChecked())
            columns << QString::fromUtf8(s.name);
    setMemoLines(edtCulture_Enroll,
                 withPastedTitle(memoLines(edtCulture_Enroll), pastedTitleRow(columns), false));
}

void TFrmAthlete::btnAddCulture_EnrollClick(QObject *) {
    PastedImport p;
    p.memo = edtCulture_Enroll;
    p.preChecks = {
        {[this] { return cmbGames->currentIndex() < 0; }, QStringLiteral("请先选文化测试赛事！")}};
    p.beforeQuestion = [this] { lbLineNo->clear(); };
    p.failureText = QStringLiteral("\r添加成绩数据失败！\r");
    p.lineCounter = lbLineNo;
    p.body = [this](const QString &athlete, const QString &course, const QString &result) {
        JsonValue body = JsonValue::object();
        body.add("functype", "5").add("orgid", m_dm.OrgID).add("athleteid", athlete);
        addChosen(body, "sportname", cmbSport);
        addChosen(body, "unit", cmbUnit);
        body.add("resultyear", "")
            .add("gameid", CultureGameIDs.value(cmbGames->currentIndex()))
            .add("course", course)
            .add("result", result)
            .add("functionpass", m_dm.FunctionPass)
            .add("schoolid", SchoolID);
        return body;
    };
    p.reload = [this] { LoadEnrollCultureResults(CurAthleteID); };
    p.completion = [this] {
        if (memoLines(edtCulture_Enroll).size() > 20)
            platform::Dialogs::instance().information(QStringLiteral("导入完成！"));
    };
    runPastedImport(p);
}
