#include "SampleDocuments.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace report::output::testing {

std::unique_ptr<QTextDocument> tableDocument(const QString &title, int rows) {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat titleFormat;
    titleFormat.setFontFamilies({QStringLiteral("黑体")});
    titleFormat.setFontPointSize(16);
    // The format is set before the text goes in, so the title's own paragraph is centred; the
    // table comes in a new paragraph after it.
    cursor.setBlockFormat(centred);
    cursor.insertText(title, titleFormat);
    cursor.insertBlock();

    // Lines as the report's tables draw them: black, each cell's own sides where it has them.
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tableFormat.setBorderBrush(Qt::black);
    tableFormat.setBorderCollapse(true);
    tableFormat.setCellPadding(2);
    tableFormat.setCellSpacing(0);
    tableFormat.setHeaderRowCount(2);
    // Two heading rows come on top of the data rows, matching the header row count above: rows = 3
    // gives a 5 by 3 table, and rows = 0 leaves only the headings.
    QTextTable *table = cursor.insertTable(rows + 2, 3, tableFormat);
    // After the merge, positions (0, 0) and (0, 1) are one cell. The first heading row therefore
    // gets text at columns 0 and 2 only, while the second fills all three.
    table->mergeCells(0, 0, 1, 2);
    QTextCharFormat cellFormat;
    cellFormat.setFontFamilies({QStringLiteral("宋体")});
    cellFormat.setFontPointSize(10);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("选手与单位"), cellFormat);
    table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("成绩"), cellFormat);
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("姓名"), cellFormat);
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("单位"), cellFormat);
    table->cellAt(1, 2).firstCursorPosition().insertText(QStringLiteral("Score"), cellFormat);
    // Data row r lands in table row r + 2, and its visible number is r + 1: the first data row is
    // table row 2 and reads 选手1, 单位1, 1.
    for (int r = 0; r < rows; ++r) {
        table->cellAt(r + 2, 0).firstCursorPosition().insertText(
            QStringLiteral("选手%1").arg(r + 1), cellFormat);
        table->cellAt(r + 2, 1).firstCursorPosition().insertText(
            QStringLiteral("单位%1").arg(r + 1), cellFormat);
        table->cellAt(r + 2, 2).firstCursorPosition().insertText(QString::number(r + 1),
                                                                 cellFormat);
    }
    return doc;
}

// The column count must be above zero, because the percentage share divides by it.
std::unique_ptr<QTextDocument> gridDocument(int dataRows, int columns, int fixedWidth) {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    cursor.insertText(QStringLiteral("宽表"));
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorder(1);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // One constraint per column: with 4 columns and no fixed width each gets 25 percent, with
    // fixedWidth = 80 each gets 80 pixels. The table itself still asks for the full width.
    format.setColumnWidthConstraints(QList<QTextLength>(
        columns, fixedWidth > 0 ? QTextLength(QTextLength::FixedLength, fixedWidth)
                                : QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
    cursor.insertTable(dataRows + 1, columns, format); // the cursor stands in the first cell
    // Row 0 is the heading, so the loop runs to dataRows inclusive. Cells are filled row by row,
    // the order in which NextCell advances. The move after the last cell finds no next cell and
    // leaves the cursor where it is, which does no harm as the loop ends there.
    for (int r = 0; r <= dataRows; ++r)
        for (int c = 0; c < columns; ++c) {
            cursor.insertText(r == 0 ? QStringLiteral("列%1").arg(c)
                                     : QStringLiteral("%1-%2").arg(r).arg(c));
            cursor.movePosition(QTextCursor::NextCell);
        }
    return doc;
}

bool isLowerCaseGuidName(const QString &name) {
    // Static, so the pattern is built once and reused. Both anchors are needed: without them a
    // longer name that merely contains a GUID would match.
    static const QRegularExpression guid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return guid.match(name).hasMatch();
}

QString runTool(const QString &program, const QStringList &args, int timeoutMs) {
    QProcess process;
    process.start(program, args);
    // False both when the program could not start and when the time ran out. Partial output is
    // dropped in either case, so the caller sees an empty string.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits for the killed process to end, so that the QProcess is not destroyed while its
        // program still runs.
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The script keeps the last plain argument as its input and cuts the format at its first colon, so
// "pdf:name" yields source.pdf in the output folder. A "%20" in a URL is turned into "\x20", which
// printf then decodes to a space. A macro argument ends the script at once with a copy between the
// two paths taken from the environment.
QString fakeOfficeProgram(const QString &folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("fake-soffice"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // Files and folders come as file URLs, as the office program takes them.
    script.write("#!/bin/bash\n"
                 "unurl() { p=\"${1#file://}\"; printf '%b' \"${p//%/\\\\x}\"; }\n"
                 "while [ $# -gt 0 ]; do case \"$1\" in\n"
                 "  --outdir) out=$(unurl \"$2\"); shift;; --convert-to) fmt=\"$2\"; shift;;\n"
                 "  macro:*) exec cp \"$(unurl \"$ARENA_OFFICE_SOURCE\")\" "
                 "\"$(unurl \"$ARENA_OFFICE_TARGET\")\";;\n"
                 "  -*) ;; *) src=$(unurl \"$1\");;\n"
                 "esac; shift; done\n"
                 "if [ -n \"$src\" ]; then cp \"$src\" \"$out/source.${fmt%%:*}\"; fi\n");
    // Closed before anyone can run it: the text must be on disk, and Linux refuses to execute a
    // file that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

QJsonArray noteRows(int rows, const std::function<int(int)> &lines, bool wrapping) {
    QJsonArray out;
    for (int i = 0; i < rows; ++i) {
        QStringList note;
        // The callback is asked again at each pass, so it must give the same count for the same
        // row. A count of 0 leaves the note empty. With wrapping, l = 3, 10, 17 are the long ones.
        for (int l = 0; l < lines(i); ++l)
            note << QStringLiteral("第%1行第%2句")
                        .arg(i + 1)
                        .arg(l + 1)
                        .repeated(wrapping && l % 7 == 3 ? 6 : 1);
        // Units count from 0 and names from 1: rows 0 to 3 are 代表队0 with 运动员1 to 运动员4, and row 4
        // starts 代表队1.
        out.append(QJsonObject{{"unit", QStringLiteral("代表队%1").arg(i / 4)},
                               {"name", QStringLiteral("运动员%1").arg(i + 1)},
                               {"note", note.join(QStringLiteral("~^~"))}});
    }
    return out;
}

QStringList remarkRow(int i, int remarkLength) {
    static const QString words = QStringLiteral(
        "训练刻苦成绩稳定曾获市运会田径项目第一名本年度参加省级集训队选拔表现良好需加强"
        "力量与耐力练习");
    QString remark;
    // Takes every third character of the phrase, starting 7 places further on for each row and
    // wrapping round at its end. Row 1 begins with characters 7, 10 and 13, so neighbouring rows
    // differ while the same row always gives the same remark. The row number must not be negative,
    // or the index would be too.
    for (int k = 0; remark.size() < remarkLength; ++k)
        remark += words.at((i * 7 + k * 3) % words.size());
    // The values repeat in cycles: units every 40 rows, scores from 10 to 99 every 90 rows, so row
    // 95 scores 15.
    return {QString::number(i),
            QStringLiteral("运动员%1").arg(i),
            i % 2 ? QStringLiteral("男") : QStringLiteral("女"),
            QStringLiteral("体校%1队").arg(i % 40),
            QString::number(10 + i % 90),
            remark};
}

} // namespace report::output::testing
