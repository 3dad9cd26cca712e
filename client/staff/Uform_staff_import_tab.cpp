// The import tab: the column boxes whose ticks, in order, make the title line of the pasted
// rows, the kind of staff to create, the memo for the rows and its opening from the button row.
#include "Uform_staff.h"

#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "StaffImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace staffpage;

namespace {
constexpr int BoxesPerRow = 7;
} // namespace

// The page has to be built first: buildImportTab creates cmbStaffType and the column boxes, which
// the lines below fill and bindImportEvents connects.
void TFrmStaff::prepareImportTab() {
    TabStaffInfo->addTab(buildImportTab(), QStringLiteral("批量导入"));
    StaffTypeCodes.clear();
    cmbStaffType->clear();
    cmbStaffType->addItem(QStringLiteral("教练"));
    // StaffTypeCodes runs parallel to the items of cmbStaffType, so the code at a position belongs
    // to the item at the same position. A further kind has to be added to both, in the same order.
    StaffTypeCodes << QStringLiteral("23");
    bindImportEvents();
}

QWidget *TFrmStaff::buildImportTab() {
    tbStaffImport = new QWidget;
    tbStaffImport->setObjectName("tbStaffImport");
    auto *column = new QVBoxLayout(tbStaffImport);
    column->addWidget(kit::label(tbStaffImport, "lbImportHint",
                                 QStringLiteral("勾选下面需要的资料项，生成标题")));
    column->addWidget(buildImportColumnBoxes(tbStaffImport));

    auto *row = new QHBoxLayout;
    cmbStaffType = kit::combo(tbStaffImport, "cmbStaffType");
    QLabel *kindLabel = kit::label(tbStaffImport, "lbStaffType", QStringLiteral("导入名单类别"));
    kindLabel->setBuddy(cmbStaffType);
    cmbStaffType->setAccessibleName(kindLabel->text());
    btnStaffImport =
        kit::button(tbStaffImport, "btnStaffImport", QStringLiteral("批量导入人员资料"));
    ProgressBar2 = new QProgressBar(tbStaffImport);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->hide();
    row->addWidget(kindLabel);
    row->addWidget(cmbStaffType);
    row->addWidget(btnStaffImport);
    row->addWidget(ProgressBar2, 1);
    row->addStretch(1);
    column->addLayout(row);

    column->addWidget(kit::label(
        tbStaffImport, "lbImportPaste",
        QStringLiteral(
            "从表格中复制人员行粘贴到下面，各列依勾选的顺序排列（列间以制表符或空格分隔，"
            "空白单元格可填“!”）。单击左侧名单返回资料界面。")));
    edtAthleteInfo = new QPlainTextEdit(tbStaffImport);
    edtAthleteInfo->setObjectName("edtAthleteInfo");
    edtAthleteInfo->setAccessibleName(QStringLiteral("导入的人员资料"));
    // Without wrapping, each pasted row stays on one visible line, however many columns it has.
    edtAthleteInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtAthleteInfo->setPlainText(QStringLiteral("【姓名】"));
    column->addWidget(edtAthleteInfo, 1);
    return tbStaffImport;
}

// The boxes are created and appended in the order of ImportColumnTable, so a box's position in
// ImportColumnBoxes is also its position in the table. chkAddressChange depends on this to find
// the caption.
QWidget *TFrmStaff::buildImportColumnBoxes(QWidget *parent) {
    auto *boxes = new QWidget(parent);
    boxes->setObjectName("plImportColumns");
    auto *grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    ImportColumnBoxes.clear();
    for (int i = 0; i < ImportColumnCount; ++i) {
        const ImportColumn &column = ImportColumnTable[i];
        QCheckBox *box = kit::checkBox(boxes, column.box, QString::fromUtf8(column.caption));
        // Box 9, for example, goes to row 9 / 7 = 1 and column 9 % 7 = 2.
        grid->addWidget(box, i / BoxesPerRow, i % BoxesPerRow);
        ImportColumnBoxes.append(box);
    }
    // These three are looked up by object name, and findChild gives null for a name no child has.
    // chkInfoIDCardChange uses the pointers unchecked, so a name changed in the table must change
    // here too.
    chkInfoIDCard = boxes->findChild<QCheckBox *>(QStringLiteral("chkInfoIDCard"));
    chkBirthDay = boxes->findChild<QCheckBox *>(QStringLiteral("chkBirthDay"));
    chkGender = boxes->findChild<QCheckBox *>(QStringLiteral("chkGender"));
    return boxes;
}

void TFrmStaff::bindImportEvents() {
    for (QCheckBox *box : ImportColumnBoxes)
        views::onUserClick(box, this, [this, box] {
            // The click has to be marked before either change handler runs, because both return at
            // once while ColumnBoxClicked is false.
            chkAddressClick();
            // The identity number box has its own handler because it also governs the birth date
            // and gender boxes.
            if (box == chkInfoIDCard)
                chkInfoIDCardChange();
            else
                chkAddressChange(box);
        });
    views::onUserClick(btnStaffImport, this, [this] { btnStaffImportClick(); });
    bind::onDoubleClick(plFunc_Athlete, [this] { plFunc_AthleteDblClick(); });
}

void TFrmStaff::plFunc_AthleteDblClick() {
    if (FunctionCode < 3 || FunctionCode > 6)
        return;
    TabStaffInfo->setCurrentWidget(tbStaffImport);
    // Once the tab has been reset, a further double-click only brings it to the front, so ticks
    // and pasted rows survive a visit to another tab.
    if (ImportTabReset)
        return;
    // The ordered column list and the ticks are emptied together; otherwise the next title line
    // would still name columns whose boxes are unticked.
    ImportColumns.clear();
    for (QCheckBox *box : ImportColumnBoxes)
        box->setChecked(false);
    // Unticked, the identity number no longer stands in for these two.
    chkBirthDay->setEnabled(true);
    chkGender->setEnabled(true);
    edtAthleteInfo->clear();
    kit::chooseOnlyItem(cmbStaffType);
    ImportTabReset = true;
}

void TFrmStaff::chkAddressClick() {
    ColumnBoxClicked = true;
}

void TFrmStaff::chkAddressChange(QCheckBox *box) {
    if (!ColumnBoxClicked)
        return;
    // The mark is used up here, so one click leads to one change of the title.
    ColumnBoxClicked = false;
    const qsizetype at = ImportColumnBoxes.indexOf(box);
    // An unknown box gives -1, which must not be used as an index into the table.
    if (at < 0)
        return;
    tickColumn(ImportColumns, QString::fromUtf8(ImportColumnTable[at].caption), box->isChecked());
    showImportTitles(false);
}

// Ticking disables the birth date and gender boxes and unticking enables them again. The true
// passed to showImportTitles tells the title functions that the change came from the identity
// number.
void TFrmStaff::chkInfoIDCardChange() {
    if (!ColumnBoxClicked)
        return;
    ColumnBoxClicked = false;
    const bool ticked = chkInfoIDCard->isChecked();
    tickIdCardColumn(ImportColumns, ticked);
    chkBirthDay->setEnabled(!ticked);
    chkGender->setEnabled(!ticked);
    showImportTitles(true);
}

// The memo is read into lines, withTitleLine works the new title into them, and the whole text is
// written back. Since setPlainText replaces the document, the memo's undo history is lost with
// each tick.
void TFrmStaff::showImportTitles(bool fromIdCard) {
    const QStringList lines =
        withTitleLine(importLines(), importTitleLine(ImportColumns, fromIdCard), fromIdCard);
    edtAthleteInfo->setPlainText(lines.join(u'\n'));
}

// The memo's lines as a memo counts them: none when empty, no empty line after a last break.
QStringList TFrmStaff::importLines() const {
    const QString text = edtAthleteInfo->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // A text of two rows with a final break splits into three pieces, the last one empty; dropping
    // it leaves the two rows.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    // A carriage return left at the end of a row would otherwise count as part of its last column.
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}
