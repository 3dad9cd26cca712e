// The team sheets of the fitness-test and outline-exam tabs: the athletes of the list, or those
// the user ticked, on a blank record sheet or with their stored results of one type.
#include "Uform_athlete.h"

#include "AthleteReportsSheets.h"
#include "AthleteRoad.h"
#include "Datamodule.h"
#include "TwoLineList.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>

using namespace athleteform;

namespace {

// Takes UTF-8 bytes because the messages are Chinese literals. It returns nothing, which lets a
// handler write "return tell(...)" to report and leave in one statement.
void tell(const char *message) {
    platform::Dialogs::instance().information(QString::fromUtf8(message));
}

// The captions of the visible ticked boxes, in box order.
QStringList tickedItems(const QList<QCheckBox *> &boxes) {
    QStringList items;
    // isHidden() looks at the box's own hidden flag, not at whether its page is on screen, so a
    // ticked box on a page that is not showing still counts.
    for (const QCheckBox *box : boxes)
        if (!box->isHidden() && box->isChecked())
            items << box->text();
    return items;
}

constexpr int kRowNumberWidth = 40;

// The values are positional and must follow the field order of RoadTable; the two empty strings
// leave their fields blank.
RoadTable roadTable(const QString &sql, const SheetColumns &c, const SheetTexts &t) {
    return {sql, c.fields, c.captions, c.specs, QString(), t.title, t.subtitle, QString()};
}

struct OneTable {
    QString sql;
    SheetColumns columns;
    SheetTexts texts;
};

// The outline sheets: one table, then the document's name.
void printOneTable(AthleteRoad road, const OneTable &sheet) {
    // When no block can be opened, neither the table nor the document name is sent.
    if (!road.beginBlock())
        return;
    road.queryTable(roadTable(sheet.sql, sheet.columns, sheet.texts), 0, 1, kRowNumberWidth);
    road.setDocumentName(sheet.texts.documentName);
}

// An editable combo box can show text while no item is chosen, so the index decides and the result
// is empty without a choice.
QString chosenText(const QComboBox *box) {
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

// Tick mode is in force while the flag is on and the list shows its ticks.
bool pickInForce(const TFrmAthlete &f) {
    // The flag alone is not enough: if the list has left edit mode in the meantime, the sheets go
    // back to covering the whole list.
    return f.TemplatePickMode && f.ListAthletes->EditMode();
}

// Undoes mSelectAthlete_OutlineClick. The flag is cleared even when the list no longer shows
// ticks; otherwise that handler would return at its first test and tick mode could not be entered
// again.
void leavePick(TFrmAthlete &f) {
    if (pickInForce(f)) {
        f.ListAthletes->SetEditMode(false);
        f.ListAthletes->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    f.TemplatePickMode = false;
}

// The athletes of a sheet, in list order: the ticked ones in tick mode, each unticked as it is
// taken, else all. A result sheet in tick mode with nothing ticked asks for a tick instead.
std::optional<QStringList> sheetAthletes(TFrmAthlete &f, bool resultSheet) {
    TTwoLineList *list = f.ListAthletes;
    const TTwoLineListFill batch(list);
    // The rows are collected before any tick is removed, so the unticking below does not change
    // what is being walked through.
    const QList<TTwoLineListItem *> ticked =
        pickInForce(f) ? list->CheckedRows() : QList<TTwoLineListItem *>();
    if (ticked.isEmpty() && pickInForce(f) && resultSheet) {
        tell("请选择要打印的运动员！");
        // Callers return on this before leavePick(), so tick mode stays on and the user can tick
        // rows and print again.
        return std::nullopt;
    }
    QStringList ids;
    for (TTwoLineListItem *row : ticked) {
        ids << row->DataValue(QStringLiteral("athleteid"));
        row->SetChecked(false);
    }
    // The emptiness test sits in the loop condition, so this runs only when no row was ticked.
    // With 20 rows and 3 ticked the sheet gets 3 athletes; with none ticked a blank sheet gets all
    // 20.
    for (int i = 0; ticked.isEmpty() && i < list->count(); ++i)
        ids << list->Row(i)->DataValue(QStringLiteral("athleteid"));
    return ids;
}

// The items of a test or outline type; `answered` is false when the request failed.
QList<SheetItem> sheetItems(TDM &dm, const QString &function, const PathValues &params,
                            bool *answered) {
    const auto answer = dm.CallApp(function, params);
    *answered = answer != nullptr;
    QList<SheetItem> items;
    QString message;
    // A failed request counts as zero rows, so the loop never reads from a null answer.
    const int count = answer ? dm.GetResultCountEx(answer, message) : 0;
    for (int row = 0; row < count; ++row)
        items.append({dm.GetResultTextEx(answer, row, QStringLiteral("fieldname"), message),
                      dm.GetResultTextEx(answer, row, QStringLiteral("testitemname"), message)});
    return items;
}

} // namespace

void TFrmAthlete::mSelectAthlete_OutlineClick(QObject *) {
    if (TemplatePickMode)
        return;
    // A list that already shows its ticks keeps its selection mode; only the flag is set then.
    if (!ListAthletes->EditMode()) {
        ListAthletes->SetEditMode(true);
        ListAthletes->setSelectionMode(QAbstractItemView::NoSelection);
    }
    TemplatePickMode = true;
}

void TFrmAthlete::mReport_Test_TemplateClick(QObject *) {
    if (cmbTestTypes->currentIndex() < 0)
        return tell("请先选择测试类别！");
    const QStringList items = tickedItems(TestItemChecks);
    if (items.isEmpty())
        return tell("请先选择测试项目！");
    if (ListAthletes->count() == 0)
        return;
    // The result is dereferenced without a test because sheetAthletes() returns nothing only when
    // resultSheet is true. If that rule changes, the blank sheets need a test here too.
    const QStringList ids = *sheetAthletes(*this, false);
    const SheetColumns c = testTemplateColumns(items);
    const SheetTexts t = testTemplateTexts(SchoolName, cmbTestTypes->currentText());
    m_dm.StandardTablePDF(templateSql(m_dm.OrgID, SchoolID, ids), c.fields, c.captions, c.specs,
                          t.title, t.subtitle, 1);
    // Tick mode ends only after the athletes were collected, since sheetAthletes() needs it still
    // in force to find the ticked rows.
    leavePick(*this);
}

void TFrmAthlete::mResport_Outline_TemplateClick(QObject *) {
    if (cmbSport->currentIndex() < 0)
        return tell("请先选择查询的队伍或项目！");
    const QStringList items = tickedItems(OutlineItemChecks);
    if (items.isEmpty())
        return tell("请先选择测试项目！");
    if (ListAthletes->count() == 0)
        return;
    const QStringList ids = *sheetAthletes(*this, false);
    const SheetColumns c = outlineTemplateColumns(items);
    // The team or sport is required above, but the outline type is optional: without a choice
    // chosenText() passes an empty string.
    const SheetTexts t =
        outlineTemplateTexts(SchoolName, cmbSport->currentText(), chosenText(cmbOutlineTypes));
    printOneTable(printRoad(), {templateSql(m_dm.OrgID, SchoolID, ids), c, t});
    leavePick(*this);
}

void TFrmAthlete::mReport_TestClick(QObject *) {
    if (cmbSport->currentIndex() < 0)
        return tell("请先选择查询的队伍或项目！");
    const int index = cmbTestTypes->currentIndex();
    if (index < 0)
        return tell("请先选择测试类别！");
    if (ListAthletes->count() == 0)
        return;
    const QString team = cmbSport->currentText();
    // The numbers are looked up by the combo box's index, so TestTypeNos must keep the order of
    // its entries. An index past its end gives an empty string.
    const QString typeNo = TestTypeNos.value(index);
    bool answered = false;
    const QList<SheetItem> items =
        sheetItems(m_dm, QStringLiteral("APP_School_Get_TestItems"),
                   testItemParams(m_dm.OrgID, typeNo, SchoolID, team), &answered);
    // Only a failed request stops here. An answer without items goes on to the print, unlike in
    // the outline handler, which returns silently on an empty item list.
    if (!answered)
        return tell("尚未设置测试项目！");
    const std::optional<QStringList> ids = sheetAthletes(*this, true);
    if (!ids)
        return;
    // Text that is not a number becomes 0.
    const int type = typeNo.trimmed().toInt();
    const QString sql = testResultSql(SchoolID, type, *ids);
    const SheetColumns c = testResultColumns(items);
    const SheetTexts t = testResultTexts(SchoolName, team, cmbTestTypes->currentText());
    AthleteRoad road = printRoad();
    if (road.beginBlock()) {
        road.queryTableNext(roadTable(sql, c, t), 0, 1, kRowNumberWidth);
        // This one type gets a second table from the same query, in a block of its own. If that
        // block cannot be opened, the first table is still named and the document still ended.
        if (type == kShapeIndexTestType && road.beginBlock())
            road.queryTableNext(roadTable(sql, shapeIndexColumns(), shapeIndexTexts(t)), 1, 1,
                                kRowNumberWidth);
        road.setDocumentName(t.documentName);
        road.endDocument();
    }
    // Runs even when no block could be opened, because sheetAthletes() has already removed the
    // ticks.
    leavePick(*this);
}

void TFrmAthlete::mResport_OutlineClick(QObject *) {
    if (cmbSport->currentIndex() < 0)
        return tell("请先选择查询的队伍或项目！");
    if (ListAthletes->count() == 0)
        return;
    const QString team = cmbSport->currentText();
    const int index = cmbOutlineTypes->currentIndex();
    // No chosen outline type is allowed: the items are then requested with an empty type number,
    // and the results are read as type 1 below.
    const QString typeNo = index >= 0 ? OutlineTypeNos.value(index) : QString();
    bool answered = false;
    const QList<SheetItem> items =
        sheetItems(m_dm, QStringLiteral("APP_School_Get_OutlineItems"),
                   outlineItemParams(m_dm.OrgID, SchoolID, team, typeNo), &answered);
    if (!answered)
        return tell("尚未设置考核项目！");
    if (items.isEmpty())
        return;
    const std::optional<QStringList> ids = sheetAthletes(*this, true);
    if (!ids)
        return;
    // An empty number gives 1 and "2" gives 2, while text that is not a number gives 0.
    const int type = typeNo.isEmpty() ? 1 : typeNo.trimmed().toInt();
    const SheetColumns c = outlineResultColumns(items);
    const SheetTexts t = outlineResultTexts(SchoolName, team, chosenText(cmbOutlineTypes));
    printOneTable(printRoad(), {outlineResultSql(SchoolID, type, *ids), c, t});
    leavePick(*this);
}
