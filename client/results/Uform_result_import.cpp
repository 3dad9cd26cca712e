// The pasted result-table import of the result-document page: the import panel (kind, column
// boxes in tick order, the memo with its title line), the switch into import mode, and the
// import that sends the pasted lines to the results-data functions of the organisation's server.
#include "OneAction.h"
#include "Uform_result.h"

#include "Datamodule.h"
#include "DocCatalog.h"
#include "DropTarget.h"
#include "FormKit.h"
#include "PlaceRules.h"
#include "RankImportRules.h"
#include "ResultFormKit.h"
#include "platform/Dialogs.h"
#include "shared/vrs/Vrs_function.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <optional>

using namespace resultkit;
namespace ri = results::rankimport;

// Builds the import panel and turns pasted rows into server calls. Clicking a column box updates
// RankImportColumns, which supplies the memo's title line and later tells ValuesOf what each cell
// means, so the boxes must be ticked in the order of the pasted columns. btnAddRankClick checks
// the whole table, asks for confirmation, locks the controls and then sends one request per line;
// kind 1 instead collects its lines into a single request. RankImportBusy keeps a second import
// from starting while the loop processes events.
QWidget *TFrmResult::BuildRankImport() {
    QWidget *p = plRankImport;
    auto *top = new QHBoxLayout;
    QLabel *kindLabel = kit::label(p, "lbImportType", QStringLiteral("导入类别"));
    cmbImportType = kit::combo(p, "cmbImportType", ri::ImportKindCaptions());
    cmbImportType->setCurrentIndex(-1);
    kit::setLabelFor(kindLabel, cmbImportType);
    btnAddRank = kit::button(p, "btnAddRank", QStringLiteral("批量添加成绩或名次记录"));
    top->addWidget(kindLabel);
    top->addWidget(cmbImportType, 1);
    top->addWidget(btnAddRank);

    Panel7 = panel(p, "Panel7");
    Panel7->setToolTip(QStringLiteral("按粘贴表格的列序勾选资料项；双击空白处清除选择"));
    auto *grid = new QGridLayout(Panel7);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // The boxes are stored in the order of ColumnBoxes(), and later loops pair both by index. Five
    // go in a row: i = 7 lands in row 1, column 2.
    int i = 0;
    for (const ri::ColumnBox &column : ri::ColumnBoxes()) {
        QCheckBox *box = kit::checkBox(Panel7, column.name, QString::fromUtf8(column.caption));
        RankImportBoxes[i] = box;
        grid->addWidget(box, i / 5, i % 5);
        ++i;
    }

    edtResults = new QPlainTextEdit(p);
    edtResults->setObjectName(QStringLiteral("edtResults"));
    edtResults->setAccessibleName(QStringLiteral("粘贴的成绩表格"));
    edtResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The memo starts with an empty title line and a second line to paste into. The opening
    // bracket marks the title, and the import skips lines that contain it.
    edtResults->setPlainText(QStringLiteral("【】\n "));

    auto *column = new QVBoxLayout(p);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addWidget(Panel7);
    column->addWidget(edtResults, 1);

    // The first call must come before the second: it sets ColumnClickFlag, without which the
    // second returns at once. The signal is clicked, which setChecked does not emit.
    for (QCheckBox *box : RankImportBoxes)
        connect(box, &QCheckBox::clicked, this, [this, box] {
            chkRankDelegationClick(box);
            chkRankDelegationChange(box);
        });
    connect(cmbImportType, &QComboBox::currentIndexChanged, this, &TFrmResult::cmbImportTypeChange);
    kit::onAction(btnAddRank, this, [this] { btnAddRankClick(); });
    bind::onEvent(Panel7, QEvent::MouseButtonDblClick, [this] { Panel7DblClick(); });
    // Called by hand because the index was set to -1 before the connection existed. It must follow
    // the loop that creates the boxes, since it touches every one of them.
    cmbImportTypeChange();
    return p;
}

// Switches the page from the result list to the import panel; once RankImportMode is set, further
// clicks do nothing.
void TFrmResult::btnChangeFuncClick() {
    if (RankImportMode)
        return;
    plListResults->hide();
    plRankImport->show();
    RankImportMode = true;
}

void TFrmResult::chkRankDelegationClick(QCheckBox *) {
    ColumnClickFlag = true;
}

// Only a user's click changes the column list: ticks set by code leave it alone.
void TFrmResult::chkRankDelegationChange(QCheckBox *box) {
    if (!ColumnClickFlag)
        return;
    RankImportColumns = ri::TickedColumns(RankImportColumns, box->text(), box->isChecked());
    WriteImportTitle();
    ColumnClickFlag = false;
}

void TFrmResult::WriteImportTitle() {
    const QString title = ri::TitleLine(RankImportColumns);
    if (edtResults->document()->isEmpty()) {
        edtResults->setPlainText(title + QStringLiteral("\n "));
        return;
    }
    // Only the text of the first line is selected and replaced, without its line break, so rows
    // already pasted below stay as they are.
    QTextCursor cursor(edtResults->document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(title);
}

void TFrmResult::Panel7DblClick() {
    for (QCheckBox *box : RankImportBoxes)
        box->setChecked(false);
    // Unticking by code does not emit clicked, so the column list has to be emptied separately.
    RankImportColumns.clear();
    WriteImportTitle();
}

void TFrmResult::cmbImportTypeChange() {
    const int kind = cmbImportType->currentIndex();
    for (int i = 0; i < ri::ColumnBoxCount; ++i)
        RankImportBoxes[i]->setEnabled(ri::BoxEnabled(kind, ri::ColumnBoxes()[i].column));
}

void TFrmResult::PresetRankImport() {
    for (int i = 0; i < ri::ColumnBoxCount; ++i) {
        const int column = ri::ColumnBoxes()[i].column;
        // A range test on the column values: it relies on Team to Lane being consecutive, so a
        // value added between them is unticked here as well.
        if (column >= ri::Team && column <= ri::Lane)
            RankImportBoxes[i]->setChecked(false);
    }
    cmbImportType->setCurrentIndex(0);
    // Setting the index to 0 emits no signal if it was 0 already, so the boxes are refreshed
    // explicitly.
    cmbImportTypeChange();
}

// True ends the import. False leaves out the line in question and goes on with the next.
bool TFrmResult::AskStopImport(const QString &message) {
    return m_dm.ConfirmYesNo(message + QString::fromUtf8(ri::AskStopSuffix)) == 6;
}

namespace {

void inform(const QString &text) {
    platform::Dialogs::instance().information(text);
}

// The first failed precondition's message; an empty text for none.
QString importRefusal(int kind, bool scheduleChosen, bool sportChosen, const QStringList &columns) {
    // Must stay first, because the next check uses kind as an index and an empty choice gives -1.
    if (kind < 0)
        return QStringLiteral("请选择成绩类别");
    if (ri::ImportKinds()[kind].needsSchedule && !scheduleChosen)
        return QStringLiteral("请选择合适的日程项");
    if (!sportChosen)
        return QStringLiteral("请先选择比赛项目!");
    if (!columns.contains(QStringLiteral("队伍或单位")))
        return QStringLiteral("导入的资料项必须包含有队伍或单位！");
    // At least three columns are needed: the team column with one other makes 2 and is refused.
    if (columns.size() < 3)
        return QStringLiteral("选择的资料项太少！");
    if (kind == 8 && !columns.contains(QStringLiteral("破纪录类别")))
        return QStringLiteral("导入的资料项必须包含有破纪录类别！");
    return {};
}

} // namespace

void TFrmResult::btnAddRankClick() {
    const QStringList lines = edtResults->toPlainText().split(u'\n');
    // Two lines are the least that can hold a title and one row.
    if (lines.size() < 2 || RankImportBusy)
        return;
    const int kind = cmbImportType->currentIndex();
    const QString refusal = importRefusal(kind, DocScheduleID != -1,
                                          cmbGameSport->currentIndex() >= 0, RankImportColumns);
    if (!refusal.isEmpty()) {
        inform(refusal);
        return;
    }
    // A result is held to its event's rule, which the results service's schedule tells.
    ri::PastedEvents events;
    // The schedule is fetched only when the table holds results to be checked. If it cannot be
    // read, the import ends here, since the marks could not be held to their rules.
    if (ri::PastesResults(kind, lines, RankImportColumns)) {
        if (InfoClient->GetSchedulesList({}) != 0) {
            inform(QStringLiteral("未能读取竞赛日程，成绩检查前不能导入，请稍后重试！\r") +
                   InfoClient->LastErrorText());
            return;
        }
        if (const JsonValue *rows = InfoClient->ResultArray())
            events = ri::PastedEvents(*rows);
    }
    // One refused mark keeps the whole table back, so that no part of it goes out.
    const QString marks = resultmarks::refusedMarks(
        ri::PastedMarks(kind, lines, RankImportColumns, DocScheduleID, events));
    if (!marks.isEmpty()) {
        inform(marks);
        return;
    }
    if (const QStringList places = ri::PastedPlaceFaults(kind, lines, RankImportColumns);
        !places.isEmpty()) {
        inform(results::RefusedPlaces(places));
        return;
    }
    // The question comes after all checks on the whole table, and no row has been sent so far.
    if (m_dm.ConfirmYesNo(
            QStringLiteral("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！")) != 6)
        return;

    const ri::ImportKind &spec = ri::ImportKinds()[kind];
    ri::RunContext run{
        DocNodeOrgID, DocNodeGameID, DocNodeSportID, m_dm.StaffID, m_dm.RefreshFunctionPass(),
        DocScheduleID};
    // A copy, so the list reloaded at the end belongs to the schedule that was selected when the
    // import began.
    const QString scheduleId = DocNodeScheduleID;
    // Kinds with orgPath are posted under the organisation and staff IDs joined by a slash; the
    // others use an empty path.
    const QString path = spec.orgPath ? DocNodeOrgID + u'/' + m_dm.StaffID : QString();
    const QString function = QString::fromUtf8(spec.function);

    // Nothing else of the page may start while the loop lets the messages through.
    RankImportBusy = true;
    QWidget *const locked[] = {btnAddRank,  cmbImportType, Panel7,
                               dtResultDoc, dtResultDoc2,  btnChangeFunc};
    // The earlier states are kept so that a control that was already disabled does not come back
    // enabled.
    std::array<bool, std::size(locked)> wasEnabled{};
    for (std::size_t i = 0; i < std::size(locked); ++i) {
        wasEnabled[i] = locked[i]->isEnabled();
        locked[i]->setEnabled(false);
    }
    // Read-only rather than disabled, so the pasted table can still be scrolled during the run.
    edtResults->setReadOnly(true);

    ri::HeatCollector heat;
    QString orderTitles;
    ri::LineValues values;
    bool stopped = false;
    for (int j = 0; j < lines.size() && !stopped; ++j) {
        const QString &line = lines[j];
        // Skips a title line wherever it stands, not only at the top.
        if (line.contains(u'【'))
            continue;
        values = {};
        const QStringList cells = ri::LineCells(line);
        if (cells.isEmpty())
            continue;
        values = ri::ValuesOf(cells, RankImportColumns);
        ri::PlainMarkValues(values);
        run.functionPass = m_dm.RefreshFunctionPass();

        ri::Verdict verdict;
        // Kind 1 only gathers the line here, and kind 9 is checked against orderTitles, which
        // carries over from line to line.
        if (kind == 1)
            verdict = heat.Add(values);
        else if (kind == 9)
            verdict = ri::CheckOrderLine(values, orderTitles);
        // Stop ends the import without asking. Ask leaves the line unsent and lets the user decide
        // whether the rest follows.
        if (verdict.kind == ri::Verdict::Stop) {
            inform(line + verdict.reason);
            stopped = true;
            break;
        }
        if (verdict.kind == ri::Verdict::Ask) {
            stopped = AskStopImport(line + verdict.reason);
            continue;
        }
        if (kind != 1) {
            const JsonValue body = ri::LineBody(kind, run, values);
            if (!m_dm.CallAppPost(function, path, &body)) {
                stopped = AskStopImport(line + ri::FailureText(kind) + m_dm.GetLastErrorText());
                continue;
            }
        }
        lbTarget1_Title->setText(QStringLiteral("已导入第%1行数据！").arg(j));
        // User input is let through here as well, which is why the controls were locked before the
        // loop.
        QApplication::processEvents();
    }

    if (kind == 1) {
        // The gathered lines go out as one request, with an empty path whatever the kind's orgPath
        // says.
        const JsonValue body = heat.Body(run, values);
        if (!m_dm.CallAppPost(function, QString(), &body)) {
            inform(QStringLiteral("添加成绩数据失败！\r") + m_dm.GetLastErrorText());
            stopped = true;
        }
    }

    // Every way out of the loop passes through here, so the controls are released after a stop as
    // well.
    for (std::size_t i = 0; i < std::size(locked); ++i)
        locked[i]->setEnabled(wasEnabled[i]);
    edtResults->setReadOnly(false);
    RankImportBusy = false;
    // A stopped import neither reloads the list nor reports completion. Lines sent before the stop
    // are not taken back.
    if (stopped)
        return;
    // Kind 3 runs the game choice again and so reloads the whole page; the other kinds refresh
    // only the document list.
    if (kind == 3)
        cmbEntryGameClosePopup();
    else
        results::LoadProcessingDocList(m_dm, ListSchdules, run.orgId, run.gameId, run.sportId,
                                       scheduleId, 3);
    inform(kind == 1 ? QStringLiteral("导入完成！\r\r成绩已自动发布！")
                     : QStringLiteral("导入完成！\r\r请自行确认所导入的成绩，完成成绩发布！"));
}
