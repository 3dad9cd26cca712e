/*
 * Turns pasted spreadsheet text into two positional parameter lists. The tick functions build the
 * ordered title list, splitImportLine cuts and classifies a line, and the column table routes each
 * cell to a registration or record parameter. Titles and cells are matched by index alone, so
 * whatever changes one must keep the other's positions. recordParams takes the new staff id, so it
 * can only run once that id is known. The outcome of the whole run ends up as text in
 * importSummary.
 */
#include "StaffImport.h"

#include "TextRules.h"

#include <algorithm>

namespace staffpage {

// Rows with the same road and param form one value, ordered by part and not by their place here.
// Param 10 of road 'R' is 现任岗位, 任职时间, 岗位类型 and 岗位等级, joined in that order.
const ImportColumn ImportColumnTable[ImportColumnCount] = {
    {"姓名", "chkInfoName", 'R', 6, 0},
    {"身份证号码", "chkInfoIDCard", 'R', 7, 0},
    {"籍贯", "chkNativePlace", 'S', 6, 0},
    {"民族", "chkNation", 'S', 5, 0},
    {"毕业时间", "chkGraduateTime", 'S', 11, 0},
    {"学位", "chkDegree", 'S', 10, 0},
    {"毕业学校", "chkSchoolGraduted", 'S', 7, 0},
    {"学历", "chkEducation", 'S', 9, 0},
    {"本单位时间", "chkUnitTime", 'R', 9, 1},
    {"任职时间", "chkDutyDate", 'R', 10, 1},
    {"工作时间", "chkTeacherAge", 'S', 12, 0},
    {"现任岗位", "chkDuty", 'R', 10, 0},
    {"出生日期", "chkBirthDay", 'R', 17, 0},
    {"性别", "chkGender", 'R', 16, 0},
    {"岗位类型", "chkDutyType", 'R', 10, 2},
    {"职称职级", "chkProfessional", 'S', 14, 0},
    {"备注信息", "chkRemark", 'S', 15, 1},
    {"政治面貌", "chkPolitics", 'S', 4, 0},
    {"入党团时间", "chkPoliticsTime", 'S', 4, 1},
    {"岗位等级", "chkDutyLevel", 'R', 10, 3},
    {"职称时间", "chkProfessionalTime", 'S', 14, 1},
    {"不导入列1", "chkTemp1", 0, 0, 0},
    {"不导入列2", "chkTemp2", 0, 0, 0},
    {"不导入列3", "chkTemp3", 0, 0, 0},
    {"不导入列4", "chkTemp4", 0, 0, 0},
    {"不导入列5", "chkTemp5", 0, 0, 0},
    {"不导入列6", "chkTemp6", 0, 0, 0},
    {"不导入列7", "chkTemp7", 0, 0, 0},
    {"不导入列8", "chkTemp8", 0, 0, 0},
    {"队伍或项目", "chkSport", 'R', 5, 0},
    {"单位或部门", "chkDepartment", 'R', 9, 0},
    {"电话或手机", "chkMobile", 'R', 11, 0},
    {"Email地址", "chkEmail", 'S', 15, 0},
    {"通信地址", "chkAddress", 'R', 8, 0},
};

namespace {

const QString BirthdayTitle = QStringLiteral("出生日期");
const QString GenderTitle = QStringLiteral("性别");
const QString SportTitle = QStringLiteral("队伍或项目");

void replaceFirst(QStringList &titles, const QString &from, const QString &to) {
    const qsizetype at = titles.indexOf(from);
    if (at >= 0)
        titles[at] = to;
}

// A lone "!" or "！" in the spreadsheet holds an empty cell's place.
QString cellValue(QString cell) {
    cell = cell.trimmed();
    // The "~" comes from normaliseSpacedLine, which has already replaced the exclamation marks;
    // cells of a tabbed line arrive with the marks themselves.
    return cell == u"~" || cell == u"!" || cell == u"！" ? QString() : cell;
}

// The parameters of one road from the column table: each "|"-joined from its parts.
QStringList columnParams(char road, int count, const QStringList &titles,
                         const QStringList &cells) {
    // Params count from 1, so slot 0 stays unused and every param of this road must lie between 1
    // and count.
    QList<QStringList> parts(count + 1);
    for (const ImportColumn &column : ImportColumnTable) {
        if (column.road != road)
            continue;
        QStringList &pieces = parts[column.param];
        // Padding allows parts to come in any table order. An unticked column still leaves an
        // empty piece, so later parts do not shift: param 10 with only 任职时间 filled as X becomes
        // "|X||".
        while (pieces.size() <= column.part)
            pieces.append(QString());
        pieces[column.part] = importCell(titles, cells, QString::fromUtf8(column.caption));
    }
    QStringList params;
    // A param without a table row becomes an empty string, which keeps the list at count entries
    // for the callers to overwrite by index.
    for (int n = 1; n <= count; ++n)
        params << parts[n].join(u'|');
    return params;
}

} // namespace

void tickColumn(QStringList &titles, const QString &caption, bool ticked) {
    if (ticked)
        titles.append(caption);
    else
        titles.removeOne(caption);
}

void tickIdCardColumn(QStringList &titles, bool ticked) {
    if (!ticked) {
        titles.removeOne(IdCardTitle);
        return;
    }
    titles.append(IdCardTitle);
    // The titles are replaced in place rather than removed, so every later title keeps its index.
    // The pasted columns may stay, but importCell no longer finds them under the old captions.
    replaceFirst(titles, BirthdayTitle, QStringLiteral("不导入列9"));
    replaceFirst(titles, GenderTitle, QStringLiteral("不导入列X"));
}

QString importTitleLine(const QStringList &titles, bool fromIdCard) {
    return u'【' + titles.join(fromIdCard ? u' ' : u'\t') + u'】';
}

QStringList withTitleLine(QStringList lines, const QString &title, bool fromIdCard) {
    if (lines.isEmpty())
        return {title, fromIdCard ? QString() : QStringLiteral(" ")};
    lines[0] = title;
    return lines;
}

QString normaliseSpacedLine(const QString &line) {
    const std::pair<const char16_t *, const char16_t *> steps[] = {
        {u"\t", u" "},  {u"!", u"~"},  {u"！", u"~"}, {u"    ", u" "},
        {u"   ", u" "}, {u"  ", u" "}, {u"\\", u"-"}, {u"/", u"-"},
    };
    // The steps run in table order: tabs become spaces before runs are shortened, so a mix of both
    // collapses too.
    QString text = line;
    for (const auto &[from, to] : steps)
        text = TextRules::replaceText(text, QString::fromUtf16(from), QString::fromUtf16(to));
    return text;
}

ImportLine splitImportLine(const QString &line) {
    ImportLine out;
    if (line.contains(u'【')) {
        out.kind = LineKind::Title;
        return out;
    }
    // This comes before the tab test, because a line of nothing but tabs would otherwise split
    // into empty cells and could pass as a row.
    if (line.trimmed().isEmpty())
        return out;
    if (line.contains(u'\t')) {
        // An empty cell has to keep its place, since position is the only link between a cell and
        // its title.
        for (QString cell : line.split(u'\t'))
            out.cells << cellValue(cell.replace(u'\\', u'-').replace(u'/', u'-'));
    } else {
        for (const QString &cell :
             TextRules::splitSkippingEmpty(normaliseSpacedLine(line), QStringLiteral(" ")))
            out.cells << cellValue(cell);
    }
    // The count is tested first, so a line of two cells with a "|" in one is reported as too
    // short.
    if (out.cells.size() <= 3)
        out.kind = LineKind::TooFewCells;
    else if (std::any_of(out.cells.cbegin(), out.cells.cend(),
                         [](const QString &cell) { return cell.contains(u'|'); }))
        out.kind = LineKind::PipeInCell;
    else
        out.kind = LineKind::Row;
    return out;
}

int firstDataLine(const QStringList &lines) {
    return !lines.isEmpty() && lines.first().contains(u'【') ? 1 : 0;
}

QString importTitlesRefusal(const QStringList &titles) {
    if (!titles.contains(QStringLiteral("姓名")))
        return QStringLiteral("导入的资料项必须包含有人员姓名！");
    // Skip columns count as well: 姓名 with three skip titles passes this check.
    if (titles.size() <= 3)
        return QStringLiteral("选择的资料项太少！");
    return {};
}

QString importCell(const QStringList &titles, const QStringList &cells, const QString &caption) {
    // If a caption occurs twice, the first column is the one read.
    const qsizetype at = titles.indexOf(caption);
    return at >= 0 && at < cells.size() ? cells[at].trimmed() : QString();
}

QStringList importNames(const QStringList &titles, const QStringList &lines) {
    QStringList names;
    // Title, blank and refused lines add nothing, but a row whose name cell is empty still adds an
    // empty string, so the result has one entry for each row.
    for (qsizetype i = firstDataLine(lines); i < lines.size(); ++i)
        if (const ImportLine line = splitImportLine(lines[i]); line.kind == LineKind::Row)
            names << importCell(titles, line.cells, QStringLiteral("姓名"));
    return names;
}

QStringList registrationParams(const ImportContext &context, const QStringList &titles,
                               const QStringList &cells) {
    // The table counts params from 1 and p from 0, so p[4] is param 5, the sport. The fixed values
    // must be written after columnParams has filled the list.
    QStringList p = columnParams('R', RegistrationParamCount, titles, cells);
    p[0] = context.userId + u'|' + context.ownStaffId + QStringLiteral("|EXCEL");
    p[1] = context.orgId;
    p[2] = context.kindCode;
    p[3] = QStringLiteral(" ");
    // The fallback applies only when the sport column is not chosen; a chosen column with an empty
    // cell sends a single space.
    p[4] = u' ' + (titles.contains(SportTitle) ? p[4] : context.sportFallback);
    p[11] = context.defaultPassword;
    p[12] = QString();
    p[13] = QStringLiteral("0");
    p[14] = QStringLiteral("0");
    return p;
}

QStringList recordParams(const ImportContext &context, const QString &newStaffId,
                         const QStringList &titles, const QStringList &cells) {
    QStringList p = columnParams('S', RecordParamCount, titles, cells);
    p[0] = context.userId + u'|' + context.ownStaffId + QStringLiteral("|1|EXCEL");
    p[1] = context.orgId;
    p[2] = newStaffId;
    // These are params 8 and 13, which no road 'S' row of the table fills.
    p[7] = QString();
    p[12] = QString();
    return p;
}

QString skipReason(LineKind kind) {
    switch (kind) {
    case LineKind::TooFewCells:
        return QStringLiteral("不足4项资料");
    case LineKind::PipeInCell:
        return QStringLiteral("资料中含有“|”");
    default:
        return {};
    }
}

namespace {
// Long lists are cut so that the message box stays on the screen.
constexpr int ListedLines = 20;

QString listed(const QList<ImportOutcome::Line> &lines) {
    QStringList out;
    // Reason and text go into one arg call, so a "%3" inside them is not taken for a place marker.
    for (const auto &line : lines.mid(0, ListedLines))
        out << QStringLiteral("第%1行（%2）：%3")
                   .arg(line.number)
                   .arg(line.reason, line.text.trimmed().left(40));
    // With 25 lines, 20 are listed and this mark follows, while the heading still gives 25.
    if (lines.size() > ListedLines)
        out << QStringLiteral("……");
    return out.join(u'\r');
}
} // namespace

QString importSummary(const ImportOutcome &outcome) {
    QString text = (outcome.stopped ? QStringLiteral("人员资料导入已终止，已导入 %1 人。")
                                    : QStringLiteral("人员资料导入完成，共导入 %1 人。"))
                       .arg(outcome.imported);
    if (!outcome.skipped.isEmpty())
        text += QStringLiteral("\r\r以下 %1 行未导入：\r").arg(outcome.skipped.size()) +
                listed(outcome.skipped);
    if (!outcome.incomplete.isEmpty())
        text += QStringLiteral("\r\r以下 %1 行已添加人员，但部分资料未保存：\r")
                    .arg(outcome.incomplete.size()) +
                listed(outcome.incomplete);
    return text;
}

} // namespace staffpage
