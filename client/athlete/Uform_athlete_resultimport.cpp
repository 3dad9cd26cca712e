// The game-result tab's import mode: a game header, a pasted table of results and the column
// boxes whose ticking order names the columns.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "Datamodule.h"
#include "DateBoxes.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "GameResultImport.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using namespace athleteform;
using namespace athleteform::build;

namespace {

// These names fill cmbGameClass in this order. They are narrow literals, so they go through
// fromUtf8 to become readable QStrings.
QStringList importGameClasses() {
    QStringList out;
    for (const char *c : {"奥运会", "世界锦标赛", "世界杯总决赛", "亚运会", "全运会", "全国锦标赛",
                          "省运会", "省级锦标赛", "市运会", "市级锦标赛", "区运会", "区级锦标赛"})
        out << QString::fromUtf8(c);
    return out;
}

// Both import ways ask this after their own checks have passed and before the first record is
// sent; any answer but Yes sends nothing.
const QString kImportQuestion =
    QStringLiteral("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！");

} // namespace

// Lays out one row: a stretching body (header fields, column boxes, the table memo) and the narrow
// switch button at its right. It must run before connectResultImport, which walks
// ResultColumnChecks and wires btnAddResult.
void TFrmAthlete::buildResultImportPanel(QVBoxLayout *column) {
    plResultEntry = panel(tabGameResult, "plResultEntry");
    auto *row = new QHBoxLayout(plResultEntry);
    row->setContentsMargins(0, 0, 0, 0);
    auto *body = new QVBoxLayout;
    auto *header = new QHBoxLayout;
    cmbGameClass =
        labelledInto(header, plResultEntry, "赛事类别",
                     comboBox(plResultEntry, "cmbGameClass", false, importGameClasses()));
    edtGameName =
        labelledInto(header, plResultEntry, "赛事名称", kit::edit(plResultEntry, "edtGameName"));
    edtGameAddr =
        labelledInto(header, plResultEntry, "赛事地点", kit::edit(plResultEntry, "edtGameAddr"));
    edtGameDate =
        labelledInto(header, plResultEntry, "比赛日期",
                     kit::edit(plResultEntry, "edtGameDate", QStringLiteral("yyyy-mm-dd")));
    kit::keepPromptWhole(edtGameDate);
    plGameResultButtons = panel(plResultEntry, "plGameResultButtons");
    auto *buttons = new QHBoxLayout(plGameResultButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnAddResult = buttonInto(plGameResultButtons, buttons, "btnAddResult", "批量添加成绩记录");
    header->addWidget(plGameResultButtons);
    body->addLayout(header);
    auto *boxesRow = new QHBoxLayout;
    Text13 = kit::label(plResultEntry, "Text13", QStringLiteral("勾选下面需要的资料项，生成标题"));
    boxesRow->addWidget(Text13);
    cmbSport_GameResult = labelledInto(boxesRow, plResultEntry, "导入项目",
                                       comboBox(plResultEntry, "cmbSport_GameResult", false));
    boxesRow->addStretch(1);
    body->addLayout(boxesRow);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    int i = 0;
    for (const ResultColumn &c : resultColumns()) {
        QCheckBox *box = kit::checkBox(plResultEntry, c.box, QString::fromUtf8(c.caption));
        // Seven boxes to a grid row: the eighth, i = 7, lands in row 1, column 0.
        grid->addWidget(box, i / 7, i % 7);
        // The list keeps the order of resultColumns(). resetResultImport relies on it when it
        // takes the first entry for the team-or-event box.
        ResultColumnChecks << box;
        ++i;
    }
    body->addLayout(grid);
    edtResults = new QPlainTextEdit(plResultEntry);
    edtResults->setObjectName(QStringLiteral("edtResults"));
    edtResults->setAccessibleName(QStringLiteral("成绩录入"));
    // The opening bracket marks the first line as a title for isResultTitleLine, so an untouched
    // first line is skipped by the import.
    edtResults->setPlainText(QStringLiteral("【】\n \n"));
    edtResults->setMinimumHeight(48);
    // With the vertical hint ignored the memo takes whatever height the tab leaves, and the
    // minimum set above keeps it from vanishing.
    edtResults->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    body->addWidget(edtResults, 1);
    row->addLayout(body, 1);
    btnToEntry_Result = kit::button(plResultEntry, "btnToEntry_Result", QString());
    btnToEntry_Result->setAccessibleName(QStringLiteral("切换到传统录入模式"));
    btnToEntry_Result->setMaximumWidth(36);
    btnToEntry_Result->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(btnToEntry_Result);
    column->addWidget(plResultEntry, 2);
}

void TFrmAthlete::connectResultImport() {
    views::onUserClick(btnAddResult, this, [this] { btnAddResultClick(btnAddResult); });
    // A click is the user's own change: ticking by code names no column.
    for (QCheckBox *box : ResultColumnChecks)
        views::onUserClick(box, this, [this, box] { chkGameSportChange(box); });
}

// Puts text, title list and mode back together. ResultColumnMode and ResultTitleList have to
// agree: with the mode off, btnAddResultClick reads the table by the plain layout and the list is
// not used.
void TFrmAthlete::resetResultImport() {
    for (QCheckBox *box : ResultColumnChecks)
        if (!box->objectName().startsWith(QLatin1String("CheckBox")) &&
            box->objectName() != QLatin1String("chkGameRemark"))
            box->setChecked(false);
    edtResults->setPlainText(QStringLiteral("【】\n "));
    ResultColumnMode = false;
    ResultTitleList.clear();
    ResultColumnChecks.constFirst()->setEnabled(m_dm.UserFlag != 23); // 队伍或项目
}

// Keeps ResultTitleList in ticking order, which is the order of the pasted columns. Ticking A, B,
// C and then unticking and ticking A again gives B, C, A. The box text itself is the key, so two
// columns must not share a caption.
void TFrmAthlete::chkGameSportChange(QObject *sender) {
    auto *box = qobject_cast<QCheckBox *>(sender);
    if (!box)
        return;
    if (box->isChecked())
        ResultTitleList << box->text();
    else
        ResultTitleList.removeOne(box->text());
    QStringList lines = memoLines(edtResults);
    if (lines.isEmpty())
        lines << resultTitleRow(ResultTitleList) << QStringLiteral(" ");
    else
        lines[0] = resultTitleRow(ResultTitleList);
    setMemoLines(edtResults, lines);
    // Unticking sets the mode as well, so a table whose boxes were all unticked still goes to
    // ImportGameResults, which then refuses it for the missing name column. Only resetResultImport
    // turns the mode off here.
    ResultColumnMode = true;
}

void TFrmAthlete::btnAddResultClick(QObject *) {
    if (memoLines(edtResults).isEmpty())
        return;
    if (ResultColumnMode)
        ImportGameResults();
    else
        importPlainResults();
}

// Fills the struct by position, so the order here must follow its members. A combo box counts only
// when an item is picked; text without a picked item gives an empty string.
ResultImportHeader TFrmAthlete::resultImportHeader(const QComboBox *sport) const {
    return {sport->currentIndex() >= 0 ? sport->currentText() : QString(),
            edtGameName->text().trimmed(),
            cmbGameClass->currentIndex() >= 0 ? cmbGameClass->currentText() : QString(),
            edtGameAddr->text().trimmed(), edtGameDate->text().trimmed()};
}

// Sends lines in the plain layout, where class, name, place, date and sport all come from the
// form, so each of them is demanded before the question is asked.
void TFrmAthlete::importPlainResults() {
    auto &dialogs = platform::Dialogs::instance();
    if (cmbGameClass->currentIndex() < 0) {
        dialogs.information(QStringLiteral("请先选择赛事类别！"));
        return;
    }
    if (edtGameName->text().isEmpty() || edtGameDate->text().isEmpty() ||
        edtGameAddr->text().isEmpty()) {
        dialogs.information(QStringLiteral("请先输入赛事信息！"));
        return;
    }
    if (views::datesRefused({edtGameDate}))
        return;
    // The plain layout names no sport in its lines: the query bar's sport is all lines' sport.
    if (cmbSport->currentIndex() < 0 && cmbSport->currentText().trimmed().isEmpty()) {
        dialogs.information(QStringLiteral("请先在查询栏选择注册项目，导入的成绩都记在该项目下！"));
        return;
    }
    if (m_dm.ConfirmYesNo(kImportQuestion) != platform::Dialogs::Yes)
        return;
    // sendImportedResult copies FunctionPass into every body, so it has to be fetched before the
    // loop starts.
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    ResultImportHeader header = resultImportHeader(cmbSport);
    // The query bar's sport may be typed without a picked item, which resultImportHeader turns
    // into an empty string; the text is therefore set here again.
    header.sport = cmbSport->currentText().trimmed();
    QStringList lines = memoLines(edtResults);
    // constFirst needs at least one line; btnAddResultClick has already returned on an empty memo.
    const bool titled = isResultTitleLine(lines.constFirst(), true);
    for (int i = titled ? 1 : 0; i < lines.size(); ++i) {
        // A line that yields no entry is passed over without a message, so blank lines between
        // records do no harm.
        const auto entry = plainResultLine(lines.at(i), header);
        if (!entry)
            continue;
        m_dm.RefreshFunctionPass();
        if (!sendImportedResult(*entry, lines.at(i)))
            return;
        lines = memoLines(edtResults);
    }
    if (PageCode == 31)
        CurAthleteID.clear();
    refreshAfterResultImport();
}

// With orName a heading such as "姓名 项目" counts as a title too. The plain import passes true and
// skips such a line; the column import passes false and hands it on as a row.
bool TFrmAthlete::isResultTitleLine(const QString &line, bool orName) {
    return line.contains(QStringLiteral("【")) || (orName && line.contains(QStringLiteral("姓名")));
}

// Returns whether the loop should go on, not whether the record was stored: true after an accepted
// record and also when the user chooses to continue after a failure.
bool TFrmAthlete::sendImportedResult(const GameResultEntry &entry, const QString &line) {
    GameResultSession s;
    s.orgId = m_dm.OrgID;
    s.functionPass = m_dm.FunctionPass;
    s.schoolId = SchoolID;
    s.schoolOnly = m_dm.SchoolOnlyMode;
    const JsonValue body = addResultBody(entry, s);
    if (m_dm.CallAppPost(QStringLiteral("APP_School_Add_Result"), m_dm.StaffID, &body))
        return true;
    const QString question = line + QStringLiteral("\r添加成绩数据失败！\r") +
                             m_dm.GetLastErrorText() +
                             QStringLiteral("\r\r 是否终止添加后续记录？");
    // The question asks whether to stop, so only Yes gives false. Records accepted before that
    // stay stored.
    return m_dm.ConfirmYesNo(question) != platform::Dialogs::Yes;
}

// On page 31 the results hang in a tree of the whole school, which is filled anew with its three
// Tree filters emptied; on other pages the current athlete's list is read again.
void TFrmAthlete::refreshAfterResultImport() {
    if (PageCode != 31) {
        ReloadGameResults(CurAthleteID);
        return;
    }
    TreeEnrollYear.clear();
    TreeGameClass.clear();
    TreeGameName.clear();
    m_dm.LoadSchoolGameResultTree(treeCoachs, SchoolID, SchoolName, TreeLeafLevel);
}

// Sends rows whose columns are named by ResultTitleList. The form's header is passed along with
// each row, so class, name and sport may come either from a ticked column or from the form.
void TFrmAthlete::ImportGameResults() {
    QStringList lines = memoLines(edtResults);
    // One line is at most the title row, with no record below it.
    if (lines.size() <= 1)
        return;
    auto &dialogs = platform::Dialogs::instance();
    auto ticked = [this](const char *caption) {
        return ResultTitleList.contains(QString::fromUtf8(caption));
    };
    // All conditions are worked out first and the first failed one is reported. Ticking only 姓名
    // with a complete header passes the first three checks and stops at the fourth, as 1 is less
    // than 4. The captions are compared with the box texts, so renaming one in resultColumns()
    // means renaming it here.
    const std::pair<bool, const char *> checks[] = {
        {cmbGameClass->currentIndex() < 0 && !ticked("比赛类别"), "请先选择赛事类别！"},
        {edtGameName->text().isEmpty() && !ticked("比赛名称"), "请先输入赛事名称及相关信息！"},
        {!ticked("运动员姓名"), "导入的资料项必须包含有运动员姓名！"},
        {ResultTitleList.size() < 4, "选择的资料项太少！"},
        {!ticked("队伍或项目") && cmbSport_GameResult->currentIndex() < 0, "请先选择导入项目！"},
    };
    for (const auto &[failed, message] : checks)
        if (failed) {
            dialogs.information(QString::fromUtf8(message));
            return;
        }
    // The table may bring the dates; a game date typed for the lines without one is checked.
    if (!edtGameDate->text().trimmed().isEmpty() && views::datesRefused({edtGameDate}))
        return;
    if (m_dm.ConfirmYesNo(kImportQuestion) != platform::Dialogs::Yes)
        return;
    // The range counts lines, title included: with 12 lines and a title, the first record moves
    // the bar to 2 of 12 and a record on the last line fills it.
    ProgressBar1->setRange(0, int(lines.size()));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // Paints the bar at once, before the loop keeps the event loop waiting.
    ProgressBar1->repaint();
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const ResultImportHeader header = resultImportHeader(cmbSport_GameResult);
    for (int i = isResultTitleLine(lines.constFirst(), false) ? 1 : 0; i < lines.size(); ++i) {
        const auto entry = columnResultLine(lines.at(i), ResultTitleList, header);
        if (!entry)
            continue;
        // Both ways out of the loop have to hide the bar, the stop by the user and the normal end.
        if (!sendImportedResult(*entry, lines.at(i))) {
            ProgressBar1->hide();
            return;
        }
        ProgressBar1->setValue(i + 1);
        lines = memoLines(edtResults);
    }
    ProgressBar1->hide();
    refreshAfterResultImport();
    // The next import on this page must then pick its sport again, unless a team-or-event column
    // is ticked.
    if (PageCode == 31)
        cmbSport_GameResult->setCurrentIndex(-1);
    dialogs.information(QStringLiteral("导入完成！"));
}
