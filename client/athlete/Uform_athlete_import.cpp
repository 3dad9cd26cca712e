// The batch import tab: registering many athletes from a pasted table whose columns the user
// names by ticking the column boxes in order, and recording national registration numbers from
// the same table.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "AthleteImport.h"
#include "AthleteLogin.h"
#include "Datamodule.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athleteform::build;

namespace {

// Asked by both imports before the first line is sent.
const QString kImportQuestion =
    QStringLiteral("是否确实要导入所有的运动员信息？\r\r该操作具有风险，请谨慎操作！");
// Added to the error of a failed line, so answering Yes stops the import and No goes on with the
// next line.
const QString kStopQuestion = QStringLiteral("\r\r 是否终止添加后续记录？");

// Gives an empty string when no entry is chosen, so text merely typed into an editable box does
// not count as a choice.
QString chosenText(const QComboBox *box) {
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace

void TFrmAthlete::buildImportTab() {
    RecordTabParts t = recordTab(TabControl1, "tabAthleteImport", "批量导入");
    tabAthleteImport = t.tab;
    cmbAthleteFlag = comboBox(t.tab, "cmbAthleteFlag", false);
    lbAthleteFlag = buddyLabel(t.tab, "lbAthleteFlag", "导入学生类别", cmbAthleteFlag);
    t.top->addWidget(lbAthleteFlag);
    t.top->addWidget(cmbAthleteFlag);
    btnImportAthleteInfo = buttonInto(t.tab, t.top, "btnImportAthleteInfo", "批量导入运动员资料");
    btnImportNationEnroll =
        buttonInto(t.tab, t.top, "btnImportNationEnroll", "批量导入全国注册名单");
    chkErrorMsg = checkInto(t.tab, t.top, "chkErrorMsg", "不提示错误信息");
    lbImportCounts = kit::label(t.tab, "lbImportCounts", QStringLiteral("0"));
    lbImportCounts->setAccessibleName(QStringLiteral("正在导入的行"));
    t.top->addWidget(lbImportCounts);
    t.top->addStretch(1);
    t.body->addWidget(kit::label(t.tab, "lbImportHint",
                                 QStringLiteral("按表格的列顺序勾选下面的资料项，生成标题行；"
                                                "空白单元格请填写“!”")));
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    int i = 0;
    for (const ImportColumn &c : athleteImportColumns()) {
        QCheckBox *box = kit::checkBox(t.tab, c.box, QString::fromUtf8(c.caption));
        // Eight boxes to a row: the tenth column has i = 9 and lands in row 1, column 1, counted
        // from zero.
        grid->addWidget(box, i / 8, i % 8);
        // Kept in the order of athleteImportColumns; importColumnBox finds a box here by its
        // object name.
        ImportColumnChecks << box;
        ++i;
    }
    t.body->addLayout(grid);
    edtAthleteInfo = new QPlainTextEdit(t.tab);
    edtAthleteInfo->setObjectName(QStringLiteral("edtAthleteInfo"));
    edtAthleteInfo->setAccessibleName(QStringLiteral("运动员资料表格"));
    edtAthleteInfo->setPlainText(QStringLiteral("【姓名】"));
    edtAthleteInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    t.body->addWidget(edtAthleteInfo, 1);
    buildDropTargets(t.body);
    buildTeamButtons();
}

void TFrmAthlete::connectImportTab() {
    for (QCheckBox *box : ImportColumnChecks) {
        // The ID card box has its own handler because it also locks the birthday and gender boxes.
        if (box->objectName() == u"chkInfoIDCard")
            views::onUserClick(box, this, [this, box] { chkInfoIDCardChange(box); });
        else
            views::onUserClick(box, this, [this, box] { chkInfoNameChange(box); });
    }
    views::onUserClick(btnImportAthleteInfo, this,
                       [this] { btnImportAthleteInfoClick(btnImportAthleteInfo); });
    views::onUserClick(btnImportNationEnroll, this,
                       [this] { btnImportNationEnrollClick(btnImportNationEnroll); });
    // The import page is opened by a double click on this panel, which has no signal for it, so
    // eventFilter catches the event and calls plFunc_AthleteDblClick.
    plFunc_Athlete->installEventFilter(this);
}

// Returns null for an unknown name. The callers use the result without checking it, so each name
// they pass must remain in athleteImportColumns.
QCheckBox *TFrmAthlete::importColumnBox(const char *name) const {
    for (QCheckBox *box : ImportColumnChecks)
        if (box->objectName() == QLatin1String(name))
            return box;
    return nullptr;
}

void TFrmAthlete::plFunc_AthleteDblClick(QObject *) {
    const Login who = login();
    // Page 99 is enough by itself, pages 9 and 3 also need CanAddAthletes, and a user with flag 22
    // and power 9 or more gets in from any page.
    if (!(PageCode == 99 || ((PageCode == 9 || PageCode == 3) && CanAddAthletes) ||
          (who.userFlag == 22 && who.userPower >= 9)))
        return;
    if (TabControl1->currentWidget() != tabAthleteImport)
        setCurrentTab(tabAthleteImport);
    // The setup below runs once; while the flag is set, another double click only brings the tab
    // forward and keeps the ticks and the pasted table.
    if (ImportPagePrepared)
        return;
    // The titles, the ticks and the text are cleared together, as the titles must list exactly the
    // ticked columns.
    AthleteColumnTitles.clear();
    const bool type12 = AthleteType == 12;
    for (QCheckBox *box : ImportColumnChecks) {
        box->setChecked(false);
        // Columns meant for athlete type 12 alone stay visible but cannot be ticked for other
        // types.
        box->setEnabled(!isType12OnlyColumn(box->objectName()) || type12);
    }
    importColumnBox("chkUnit2")->setVisible(!type12);
    lbAthleteFlag->setVisible(type12);
    cmbAthleteFlag->setVisible(type12);
    // Preselects the first category, or none when the box is empty, in which case the import stops
    // and asks for one.
    if (type12)
        cmbAthleteFlag->setCurrentIndex(cmbAthleteFlag->count() > 0 ? 0 : -1);
    edtAthleteInfo->clear();
    ImportPagePrepared = true;
}

// Ticking updates AthleteColumnTitles, and the title row in the text is rebuilt from it. Both
// imports read the columns from that list and skip title lines, so editing the title row by hand
// does not change how cells are assigned.
void TFrmAthlete::chkInfoNameChange(QObject *sender) {
    auto *box = qobject_cast<QCheckBox *>(sender);
    if (!box)
        return;
    tickImportColumn(AthleteColumnTitles, box->text(), box->isChecked());
    setMemoLines(edtAthleteInfo,
                 withImportTitle(memoLines(edtAthleteInfo),
                                 importTitleRow(AthleteColumnTitles, QStringLiteral("\t")),
                                 QStringLiteral(" ")));
}

void TFrmAthlete::chkInfoIDCardChange(QObject *sender) {
    auto *box = qobject_cast<QCheckBox *>(sender);
    if (!box)
        return;
    tickImportIDCard(AthleteColumnTitles, box->isChecked());
    // Birthday and gender cannot be ticked or unticked as long as the ID card column is chosen;
    // unticking it releases both.
    for (const char *name : {"chkBirthDay", "chkGender"})
        importColumnBox(name)->setEnabled(!box->isChecked());
    setMemoLines(edtAthleteInfo,
                 withImportTitle(memoLines(edtAthleteInfo),
                                 importTitleRow(AthleteColumnTitles, QStringLiteral(" ")),
                                 QStringLiteral("\r")));
}

// Guards a run from start to end: ImportRunning makes both import handlers return, and the buttons
// and the text are disabled so the table cannot change midway. Every way out of a running import
// has to call this with false, or the page stays locked. The line count matters only at the start.
void TFrmAthlete::setImportRunning(bool running, int lineCount) {
    ImportRunning = running;
    for (QWidget *w :
         {static_cast<QWidget *>(btnImportAthleteInfo),
          static_cast<QWidget *>(btnImportNationEnroll), static_cast<QWidget *>(edtAthleteInfo)})
        w->setEnabled(!running);
    if (running) {
        ProgressBar2->setRange(0, lineCount);
        ProgressBar2->setValue(0);
        ProgressBar2->show();
        // Drawn at once, because the registration loop that follows does not process events
        // itself.
        ProgressBar2->repaint();
    } else {
        ProgressBar2->hide();
    }
}

void TFrmAthlete::btnImportAthleteInfoClick(QObject *) {
    const QStringList lines = memoLines(edtAthleteInfo);
    if (lines.isEmpty() || ImportRunning)
        return;
    // With a sport column in the table each line brings its own sport, so none has to be chosen in
    // the box.
    const bool sportColumn = AthleteColumnTitles.contains(importColumnBox("chkSport")->text());
    auto &dialogs = platform::Dialogs::instance();
    // Type 12 needs only a sport, other types a unit as well. With a unit chosen, no sport chosen
    // but the sport column ticked, the import may go on.
    if (AthleteType == 12) {
        if (cmbSport->currentIndex() < 0 && !sportColumn) {
            dialogs.information(QStringLiteral("请先选择注册项目！"));
            return;
        }
    } else if (cmbUnit->currentIndex() < 0 || (cmbSport->currentIndex() < 0 && !sportColumn)) {
        dialogs.information(QStringLiteral("请先选择注册单位或项目！"));
        return;
    }
    if (const QString problem = registrationTitlesProblem(AthleteColumnTitles);
        !problem.isEmpty()) {
        dialogs.information(problem);
        return;
    }
    if (m_dm.ConfirmYesNo(kImportQuestion) != platform::Dialogs::Yes)
        return;
    // isHidden tells whether the box itself was hidden for this athlete type, whatever the
    // visibility of its parents.
    const bool flagShown = !cmbAthleteFlag->isHidden();
    if (flagShown && cmbAthleteFlag->currentIndex() < 0) {
        dialogs.information(QStringLiteral("请选择导入学生类别！"));
        return;
    }
    // The category stays unset, which differs from an empty text, unless its box is shown for this
    // type.
    RegistrationDefaults defaults{m_dm.OrgID, AthleteType, chosenText(cmbUnit),
                                  chosenText(cmbSport), std::nullopt};
    if (flagShown)
        defaults.athleteFlag = cmbAthleteFlag->currentText();
    // Skips the title row if the text starts with one; the check for an empty table above makes
    // reading the first line valid.
    const int first = lines.constFirst().contains(u'【') ? 1 : 0;
    m_dm.RefreshFunctionPass();
    setImportRunning(true, int(lines.size()));
    for (int i = first; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Title rows can also stand further down, for example when several tables were pasted one
        // after another.
        if (line.contains(u'【'))
            continue;
        const std::optional<QStringList> cells = importLineCells(line);
        // A line that yields no cells is passed over without a message.
        if (!cells)
            continue;
        const JsonValue body = registrationBody(*cells, AthleteColumnTitles, defaults);
        // The question comes up only when the call failed. Stopping does not undo the lines
        // already registered.
        if (!m_dm.CallAppPost(QStringLiteral("APP_Athlete_Registration"), UserStaffID, &body) &&
            m_dm.ConfirmYesNo(line + QStringLiteral("\r添加失败！\r") + m_dm.GetLastErrorText() +
                              kStopQuestion) == platform::Dialogs::Yes) {
            setImportRunning(false);
            return;
        }
        // Counts lines, not athletes: with a title and three rows the range is 4, and the last row
        // at i = 3 fills the bar.
        ProgressBar2->setValue(i + 1);
    }
    setImportRunning(false);
    QueryAthleteList();
}

void TFrmAthlete::btnImportNationEnrollClick(QObject *) {
    const QStringList lines = memoLines(edtAthleteInfo);
    if (lines.isEmpty() || ImportRunning)
        return;
    lbImportCounts->setText(QStringLiteral("0"));
    if (const QString problem = nationEnrollTitlesProblem(AthleteColumnTitles);
        !problem.isEmpty()) {
        platform::Dialogs::instance().information(problem);
        return;
    }
    if (m_dm.ConfirmYesNo(kImportQuestion) != platform::Dialogs::Yes)
        return;
    const int first = lines.constFirst().contains(u'【') ? 1 : 0;
    m_dm.RefreshFunctionPass();
    setImportRunning(true, int(lines.size()));
    // A copy, because the column boxes stay enabled and processEvents below lets the user tick
    // them during the run, which would shift the columns for the remaining lines.
    const QStringList titles = AthleteColumnTitles;
    QStringList failed;
    for (int i = first; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.contains(u'【'))
            continue;
        const std::optional<QStringList> cells = importLineCells(line, true);
        if (!cells)
            continue;
        // The index counts from zero, so with a title row on top the first data row shows as 1.
        lbImportCounts->setText(QString::number(i));
        const JsonValue body = nationEnrollBody(
            *cells, titles, {m_dm.OrgID, m_dm.FunctionPass, m_dm.UserID, m_dm.StaffID});
        if (!m_dm.CallInterface(QStringLiteral("Interface_Athlete_Flags_Function"), QString(),
                                &body)) {
            // With the box ticked, failures are gathered for the closing message and the run never
            // stops to ask; otherwise each one is shown with its line and the choice to stop.
            if (chkErrorMsg->isChecked()) {
                failed << QStringLiteral("第%1行").arg(i);
            } else if (m_dm.ConfirmYesNo(QStringLiteral("第%1行\r").arg(i) + line +
                                         QStringLiteral("\r添加失败！\r") +
                                         m_dm.GetLastErrorText() + kStopQuestion) ==
                       platform::Dialogs::Yes) {
                setImportRunning(false);
                return;
            }
        }
        ProgressBar2->setValue(i + 1);
        // Lets the counter and the bar repaint between calls. Clicks get through as well, which is
        // why setImportRunning disables the buttons beforehand.
        QApplication::processEvents();
    }
    setImportRunning(false);
    QString done = QStringLiteral("导入完成！");
    // The list holds entries only if error messages were switched off. Failures in rows 2 and 5
    // give a count of 2 followed by both row numbers.
    if (!failed.isEmpty())
        done += QStringLiteral("\r\r有%1行导入失败：").arg(failed.size()) +
                failed.join(QStringLiteral("、"));
    platform::Dialogs::instance().information(done);
}
