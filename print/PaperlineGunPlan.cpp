// The gun and ammunition order plan of a shooting unit: its quotas, athletes and guns, what it
// has planned to buy in the year, its people, and room for the authorities' opinions.
#include "PaperlineDocuments.h"

#include "FormKit.h"
#include "GeneratorKit.h"
#include "ReportEditor.h"
#include "ReportTable.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

#include <QJsonArray>
#include <QTextBlock>
#include <QTextCursor>

namespace GunPlan {

// OrgName comes from the joined info_Org table, the other fields from the unit's own row; a field
// added here must be delivered by unitSql.
QString unitFields() {
    return QStringLiteral("OrgID;OrgName;UnitID;UnitName;UnitFullName;Address;LegalPerson;"
                          "Telephone;Manager;ManagerTele;Contact;ContactTele;GunCounts;"
                          "AthleteCounts;AthleteCounts2;remark");
}

// The outer join keeps a unit whose organisation is not in info_Org, so the plan can still be
// made, with no name in the title. Both values go into one arg call, which fills the places in a
// single pass, so a "%2" within the first value is not taken for a place.
QString unitSql(const QString &orgId, const QString &unitName) {
    return QStringLiteral("select a.*,b.OrgName from Info_Gun_Unit a left outer join info_Org b "
                          "on a.OrgID=b.OrgID where a.orgid=%1 and a.UnitName=%2")
        .arg(sqlText(orgId), sqlText(unitName));
}

QStringList countSqls(const QString &orgId, const QString &unitName, const QString &year) {
    const QString org = sqlText(orgId), unit = sqlText(unitName);
    // The statement stops at a bare column on purpose; the comparison is added in the returned
    // list. A null fSFYXD satisfies neither "<>0" nor "=0", so such an athlete is counted in
    // neither group.
    const QString athletes = QStringLiteral("select count(*) as Counts from tbAthlete_Info where "
                                            "orgid=%1 and fDBDW=%2 and AthleteType=29 and fSFYXD")
                                 .arg(org, unit);
    // Completed in the same way: status 0 counts as usable and a status above 0 as scrapped.
    const QString guns =
        QStringLiteral("select count(*) as Counts from Info_Guns where orgid=%1 and UnitName=%2 "
                       "and Status")
            .arg(org, unit);
    // Plan type 0 is guns and 1 is ammunition. A sum over no matching rows is null in SQL, not 0,
    // which is why quantityText has to cope with a value that is no number.
    const auto ordered = [&](int planType, const char *madeIn) {
        return QStringLiteral("select sum(Counts) as Counts from Info_Gun_BuyPlan where orgid=%1 "
                              "and PlanType=%2 and UnitName=%3 and EnrollYear=%4 and Madein=%5")
            .arg(org)
            .arg(planType)
            .arg(unit, sqlText(year), sqlText(QString::fromUtf8(madeIn)));
    };
    // BuildGunOrderPlan picks these by index 0 to 7 and ties each to a cell, so a new statement
    // belongs at the end.
    return {athletes + QStringLiteral("<>0"),
            athletes + QStringLiteral("=0"),
            guns + QStringLiteral("=0"),
            guns + QStringLiteral(">0"),
            ordered(0, "进口"),
            ordered(0, "国产"),
            ordered(1, "进口"),
            ordered(1, "国产")};
}

// The sum "7" reads "7" for guns and "7.00" for ammunition; a text such as "abc" falls back to "0"
// or "0.00".
QString quantityText(const QString &sum, bool ammunition) {
    const double value = parseFiniteNumber(sum).value_or(0.0);
    return QString::asprintf(ammunition ? "%.2f" : "%.0f", value);
}

// "50" with 42 usable guns gives "8", and "40" with 45 gives "-5", as a surplus is not cut off at
// zero. "50.5" is no whole number and gives "0".
QString differenceText(const QString &gunCounts, int usable) {
    bool ok = false;
    const int total = gunCounts.trimmed().toInt(&ok);
    return QString::number(ok ? total - usable : 0);
}

} // namespace GunPlan

using namespace GunPlan;

namespace {

using FormKit::caption;

// The grid's fixed texts, row by row.
struct Label {
    int row, col;
    const char *text;
};
// Rows and columns count from 0 in the grid of 12 by 9. Each position is the first cell of a block
// merged in mergeGrid, or a cell left single, so the two must be changed together.
constexpr Label kLabels[] = {
    {0, 0, "运\r动\r员\r编\r制"},
    {0, 1, "专业队编制(人)"},
    {0, 3, "现有\r运\r动\r员\r人数"},
    {0, 4, "专业运动员(人)"},
    {0, 6, "现\r有\r枪\r支\r数量"},
    {0, 7, "堪用(支)"},
    {1, 1, "业余队编制(人)"},
    {1, 4, "业余运动员(人)"},
    {1, 7, "报废(支)"},
    {2, 1, "合计(人)"},
    {2, 4, "合计(人)"},
    {2, 7, "合计(支)"},
    {3, 0, "运动枪支配置总额\r(支)"},
    {3, 5, "差额(支)"},
    {4, 0, "订购进口枪支合计\r(支)"},
    {4, 5, "订购进口子弹合计\r(万发)"},
    {5, 0, "订购国产枪支合计\r(支)"},
    {5, 5, "订购国产子弹合计\r(万发)"},
    {6, 0, "主管人姓名"},
    {6, 5, "联系电话"},
    {7, 0, "经办人姓名"},
    {7, 5, "联系电话"},
    {8, 0, "单位地址"},
    {9, 0, "E-mail"},
    {10, 0, "订购计划明细（附表）"},
};

// Values of the unit row: where they go.
struct UnitValue {
    int row, col;
    const char *field;
};
// BuildGunOrderPlan reads the values in this order and later places them by the same index. The
// row captioned E-mail is filled from the field remark.
constexpr UnitValue kUnitValues[] = {
    {0, 2, "AthleteCounts"}, {1, 2, "AthleteCounts2"}, {3, 2, "GunCounts"},
    {6, 2, "Manager"},       {6, 7, "ManagerTele"},    {7, 2, "Contact"},
    {7, 7, "ContactTele"},   {8, 2, "Address"},        {9, 2, "remark"},
};

void mergeGrid(TReportTable &t) {
    // The three upright headings in columns 0, 3 and 6 each span rows 0 to 2, beside two columns
    // of captions and values.
    for (int c : {0, 3, 6})
        t.mergeCells(0, c, 1, 3);
    // Rows 3 to 7 split the nine columns into 2 + 3 + 2 + 2: caption, value, caption, value. The
    // second caption therefore starts at column 5 and its value at column 7.
    for (int r = 3; r <= 7; ++r) {
        t.mergeCells(r, 0, 2, 1);
        t.mergeCells(r, 2, 3, 1);
        t.mergeCells(r, 5, 2, 1);
        t.mergeCells(r, 7, 2, 1);
    }
    for (int r : {8, 9}) {
        t.mergeCells(r, 0, 2, 1);
        t.mergeCells(r, 2, 7, 1);
    }
    // Row 10 is one cell across the table, and row 11 holds the two opinion boxes, five and four
    // columns wide.
    t.mergeCells(10, 0, 9, 1);
    t.mergeCells(11, 0, 5, 1);
    t.mergeCells(11, 5, 4, 1);
}

// The lines stack in the order of the calls: heading, six empty lines as room for the opinion,
// then seal and date. col must be 0 or 5, where the two boxes of row 11 begin.
void opinionCell(TReportTable &t, int col, const QString &heading) {
    t.addText(11, col, heading, 0, 0, 0);
    for (int k = 0; k < 6; ++k)
        t.addText(11, col, QString(), 0, 1, 1);
    t.addText(11, col, QStringLiteral("(公章)    "), 0, 2, 2);
    t.addText(11, col, QStringLiteral("________年____月____日"), 0, 2, 2);
}

// The applicant line's seven tabs place its date line at half-inch stops, as the form was drawn;
// the editor's wider default stops would wrap the date.
void halfInchTabs(TRVE_Frame &f) {
    QTextCursor line = f.rve->textCursor();
    // The line just added is the block before the cursor, so this has to run directly after that
    // line is written; any text added in between would get the tabs instead.
    line.movePosition(QTextCursor::PreviousBlock);
    QTextBlockFormat format = line.blockFormat();
    QList<QTextOption::Tab> tabs;
    // Twelve stops are set for seven tabs because the unit's name uses up the first ones. If the
    // text ends at 100, the tabs run from the stop at 144 to the one at 432.
    for (int k = 1; k <= 12; ++k)
        tabs.append(QTextOption::Tab(48.0 * k, QTextOption::LeftTab));
    format.setTabPositions(tabs);
    line.setBlockFormat(format);
}

// A count query's first row: its text into the cell, its number for the totals; a query without
// rows leaves the cell empty and counts 0.
int countInto(TRVE_Frame &f, TReportTable &t, const QString &sql, int row, int col) {
    const QJsonArray *rows = f.OpenSql(QStringLiteral("Counts"), sql);
    if (!rows || rows->isEmpty())
        return 0;
    caption(t, row, col, TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Counts")));
    return TRVE_Frame::GetRowInt(rows, 0, QStringLiteral("Counts"));
}

// Unlike countInto it returns nothing, as no total is made from these sums. A query without rows
// leaves the cell empty, while a null sum shows as zero.
void quantityInto(TRVE_Frame &f, TReportTable &t, const QString &sql, int row, int col,
                  bool ammunition) {
    const QJsonArray *rows = f.OpenSql(QStringLiteral("Counts"), sql);
    if (rows && !rows->isEmpty())
        caption(
            t, row, col,
            quantityText(TRVE_Frame::GetRowText(rows, 0, QStringLiteral("Counts")), ammunition));
}

} // namespace

void TReportForm::BuildGunOrderPlan(const QString &orgId, const QString &unitName,
                                    const QString &year) {
    // The run is a local and so lasts until the function returns; when it is refused, the document
    // is left as it was.
    const ReportGen::GeneratorRun run;
    if (run.refused())
        return;
    TRVE_Frame &f = *myRVE;
    FormKit::openEditor(f);
    const QJsonArray *unit = f.OpenSql(unitFields(), unitSql(orgId, unitName));
    // Read before the document is cleared and before the next query replaces the rows.
    const bool found = unit && !unit->isEmpty();
    // Reads through the unit pointer, so it may be used only until the next OpenSql; the values
    // needed later are copied out below.
    const auto text = [unit](const char *field) {
        return TRVE_Frame::GetRowText(unit, 0, QString::fromLatin1(field));
    };
    const QString orgName = text("OrgName"), gunCounts = text("GunCounts");
    const int quotas = TRVE_Frame::GetRowInt(unit, 0, QStringLiteral("AthleteCounts")) +
                       TRVE_Frame::GetRowInt(unit, 0, QStringLiteral("AthleteCounts2"));
    QStringList values;
    for (const UnitValue &v : kUnitValues)
        values << text(v.field);
    f.ClearDocument();
    // An unknown unit leaves a document with just the message, locked, and none of the count
    // queries is run.
    if (!found) {
        f.AddTextLineToPaper(kNoUnit, 2, 1);
        return f.LockDocument();
    }
    const QString title =
        year + QStringLiteral("年度") + orgName + QStringLiteral("射击运动枪弹订购计划明细表");
    f.SetPrnTitle(title);
    f.AddTextLineToPaper(title, 2, 1);
    f.AddTextLineToPaper(QStringLiteral("申请单位：") + unitName +
                             QStringLiteral("\t\t\t\t\t\t\t________年____月____日"),
                         0, 1);
    // Must follow the applicant line at once, since it formats the block before the cursor.
    halfInchTabs(f);
    // Twelve rows and nine columns; the heading columns 0, 3 and 6 have a set width of 60 and the
    // rest are given as 0.
    TReportTable *t = f.BeginEmptyTable(QStringLiteral("60;0;0;60;0;0;60;0;0"), 12, 9, 0, 1, 1, 0);
    if (t) {
        t->setLook(FormKit::formLook());
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 9; ++c)
                t->setVAlign(r, c, ReportCellAlign::Middle);
        // Merging comes before the captions, which are then written to the first cells of the
        // finished blocks.
        mergeGrid(*t);
        for (const Label &l : kLabels)
            caption(*t, l.row, l.col, QString::fromUtf8(l.text));
        for (qsizetype k = 0; k < values.size(); ++k)
            caption(*t, kUnitValues[k].row, kUnitValues[k].col, values.at(k));
        // The quota total is worked out here from the two team quotas; the unit row has no field
        // for it.
        caption(*t, 2, 2, QString::number(quotas));
        opinionCell(*t, 0, QStringLiteral("地（市）体育行政主管部门意见："));
        opinionCell(*t, 5, QStringLiteral("地（市）公安机关审查意见："));

        const QStringList sqls = countSqls(orgId, unitName, year);
        // C++ does not fix which of the two calls runs first, but each fills its own cell and
        // returns its own number, so the sum and the table are the same either way.
        const int athletes = countInto(f, *t, sqls[0], 0, 5) + countInto(f, *t, sqls[1], 1, 5);
        caption(*t, 2, 5, QString::number(athletes));
        // The usable count serves twice: against the configured total in row 3 and, with the
        // scrapped guns, in the sum of row 2. With 42 usable and 3 scrapped that sum is 45.
        const int usable = countInto(f, *t, sqls[2], 0, 8);
        caption(*t, 3, 7, differenceText(gunCounts, usable));
        const int scrapped = countInto(f, *t, sqls[3], 1, 8);
        caption(*t, 2, 8, QString::number(usable + scrapped));
        // Row 4 takes the imported and row 5 the domestic quantities, with guns in column 2 and
        // ammunition in column 7; the last argument selects the two decimals.
        quantityInto(f, *t, sqls[4], 4, 2, false);
        quantityInto(f, *t, sqls[5], 5, 2, false);
        quantityInto(f, *t, sqls[6], 4, 7, true);
        quantityInto(f, *t, sqls[7], 5, 7, true);
        // The table goes to the paper only after the last query has filled its cell.
        f.WriteTableToPaper(0);
    }
    f.NoPageDecoration = false;
    // Stands outside the table's block, so the form is also ended when no table could be made.
    FormKit::endForm(f, true);
}
