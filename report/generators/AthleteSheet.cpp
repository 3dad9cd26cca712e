// The frame of the athlete one-person forms.
#include "AthleteSheet.h"
#include "FormKit.h"
#include "GeneratorKit.h"

#include "ReportTable.h"
#include "Rveframe.h"

#include "shared/SqlText.h"

namespace AthleteSheet {

// The code is the index into the table. The three empty names hold places 5 to 7 so that 8, 9 and
// 10 land on their own texts.
QString trainingStatus(int code) {
    static const char *const kNames[] = {"在训",     "国家队集训", "省队集训", "市队集训",
                                         "短期集训", "",           "",         "",
                                         "集训转正", "毕业/离校",  "输送离校"};
    // A negative code or one from 11 up gives an empty text, the same answer as the unnamed codes
    // 5 to 7.
    return code >= 0 && code < int(std::size(kNames)) ? QString::fromUtf8(kNames[code]) : QString();
}

QString photoSql(const QString &athleteId) {
    return QStringLiteral("select fglid,PageNo,AttachmentPic from tbAthlete_Attachment where "
                          "fglid=%1 and PageNo=0")
        .arg(sqlText(athleteId));
}

namespace {

// The first character selects the form of the value and is cut off before the rest is used: "=性别"
// writes 性别 without touching the row, while an unmarked name is read as a field of row 0.
QString cellValue(const QJsonArray *rows, const QString &name) {
    if (name.startsWith(QLatin1Char('*')))
        return TRVE_Frame::GetRowInt(rows, 0, name.mid(1)) != 0 ? QStringLiteral("是")
                                                                : QStringLiteral("否");
    if (name.startsWith(QLatin1Char('#')))
        return trainingStatus(TRVE_Frame::GetRowInt(rows, 0, name.mid(1)));
    if (name.startsWith(QLatin1Char('=')))
        return name.mid(1);
    return TRVE_Frame::GetRowText(rows, 0, name);
}

} // namespace

void build(TRVE_Frame &frame, const Layout &layout, const QString &athleteId, bool withPhoto,
           bool append, bool moveToTop) {
    // Kept as a local so that it lives until the form is finished.
    const ReportGen::GeneratorRun run;
    if (run.refused())
        return;
    FormKit::openEditor(frame);
    const QJsonArray *rows = frame.OpenSql(layout.fields, layout.sql);
    const bool found = rows && !rows->isEmpty();
    // The query runs before the document is cleared, and a page break is added further down once
    // the athlete is known, so an appended form that finds nobody leaves no blank page.
    if (!append)
        frame.ClearDocument();
    if (!found) {
        if (!append)
            frame.AddTextLineToPaper(QStringLiteral("读取运动员数据失败！ "), 2, 1);
        return frame.LockDocument();
    }
    if (append)
        frame.AddPageBreakAtEnd();
    const QString name = TRVE_Frame::GetRowText(rows, 0, layout.heading);
    // An appended form normally keeps the print title of the document it joins.
    if (!append || layout.retitleWhenAppending)
        frame.SetPrnTitle(name + layout.fileName + QLatin1Char('-') +
                          TRVE_Frame::GetRowText(rows, 0, QStringLiteral("fxm")));
    frame.AddTextLineToPaper(name + layout.title + QLatin1Char(' '), 2, 1);
    frame.AddTextLineToPaper(layout.kindLine + QStringLiteral("        管理号：") +
                                 TRVE_Frame::GetRowText(rows, 0, QStringLiteral("fglid")),
                             0, 1);

    // Seven columns in both cases; with a photo the last one is 100 wide instead of 80, as the
    // picture goes there.
    TReportTable *table = frame.BeginEmptyTable(withPhoto ? QStringLiteral("90;80;80;80;90;80;100")
                                                          : QStringLiteral("90;80;80;80;90;80;80"),
                                                layout.rows, 7, 0, 1, 1, 0);
    if (!table)
        return frame.LockDocument();
    table->setLook(FormKit::formLook());
    // The joins are made before any text is written, so cells address the grid in its final shape.
    for (int i = 0; i < layout.mergeCount; ++i) {
        const Merge &m = layout.merges[i];
        table->mergeCells(m.row, m.col, m.colSpan, m.rowSpan);
    }
    for (int i = 0; i < layout.cellCount; ++i) {
        const Cell &c = layout.cells[i];
        const QString text = QString::fromUtf8(c.text);
        if (c.isCaption)
            FormKit::caption(*table, c.row, c.col, text);
        else
            FormKit::value(*table, c.row, c.col, cellValue(rows, text));
    }
    // This is the last use of `rows`; the photo query and the later hooks run their own queries
    // afterwards.
    if (layout.fillMore)
        layout.fillMore(*table, rows);
    if (withPhoto) {
        const QJsonArray *photos =
            frame.OpenSql(QStringLiteral("fglid;pageno;AttachmentPic"), photoSql(athleteId));
        FormKit::photoCell(*table, 0, 6, photos, QStringLiteral("AttachmentPic"),
                           layout.photoShown.isEmpty(), layout.photoShown, QStringLiteral("fxp"));
    }
    if (layout.grow)
        layout.grow(frame, *table);
    // Placed after `grow` so that rows added there get the same paragraph styles, and before the
    // table is written out.
    if (layout.singleSpacedCells)
        table->mapParagraphStyles(FormKit::singleSpaced);
    frame.WriteTableToPaper(0);
    frame.NoPageDecoration = false;
    if (layout.follow)
        layout.follow(frame);
    for (const QString &line : layout.closingLines)
        frame.AddTextLineToPaper(line, 8, layout.closingParaStyle);
    FormKit::endForm(frame, moveToTop);
}

} // namespace AthleteSheet
