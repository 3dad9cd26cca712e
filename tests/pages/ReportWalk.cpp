/*
 * Turns what an item left behind into one verdict, by fixed rules on texts and object names. A
 * document is boiled down to a summary of table rows and free lines; judge() then weighs requests,
 * messages, documents, grids and files in a set order, and the first that decides wins. Further
 * rules sort menus, buttons and boxes by pattern, and a tab-separated list of known items is read
 * into entries that can be looked up. Nothing here keeps state between calls.
 */
#include "ReportWalk.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace reportwalk {
namespace {

// Indexed by the value of the enum in both directions, so the names must stand in the order of
// Verdict: a swap here would rename verdicts and misread the lists of known items.
const QStringList kVerdictNames = {QStringLiteral("data"), QStringLiteral("refused"),
                                   QStringLiteral("failure"), QStringLiteral("choice"),
                                   QStringLiteral("nothing")};

// Searches anywhere in the text; a pattern that must cover the whole name brings its own ^ and $.
bool matches(const QString &text, const char *pattern) {
    return QRegularExpression(QString::fromUtf8(pattern)).match(text).hasMatch();
}

// selectedText() gives a line break inside a cell as U+2029, not as a newline, so a row stays one
// line of rowsText.
QString rowText(QTextTable *table, int row) {
    QStringList cells;
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(row, c);
        QTextCursor from = cell.firstCursorPosition();
        from.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        cells << from.selectedText().trimmed();
    }
    return cells.join(QLatin1Char('|'));
}

void countTables(QTextFrame *frame, DocumentSummary &summary) {
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            ++summary.tables;
            // Row 0 is the heading. In a table of 4 rows and 3 columns whose row 2 is blank, rows
            // 1 and 3 count; row 2 reads "||" and is empty once the bars are removed.
            for (int r = 1; r < table->rows(); ++r)
                if (const QString text = rowText(table, r);
                    !QString(text).remove(QLatin1Char('|')).isEmpty()) {
                    ++summary.bodyRows;
                    summary.rowsText += text + QLatin1Char('\n');
                }
        }
        // Tables may sit in plain frames or in cells of other tables, so the children of each
        // child are searched too.
        countTables(child, summary);
    }
}

QString requestText(const arena::test::WalkRequest &r) {
    QString text = r.function;
    if (!r.functitle.isEmpty())
        text += QStringLiteral(" [%1]").arg(r.functitle);
    text += QStringLiteral(" Ret %1 %2").arg(r.ret).arg(r.msg);
    // The values are listed only for a request without SQL.
    if (!r.sql.isEmpty())
        text += QStringLiteral(" SQL: ") + r.sql;
    else if (!r.values.isEmpty())
        text += QStringLiteral(" (") + r.values + QLatin1Char(')');
    return text;
}

} // namespace

QString verdictName(Verdict verdict) {
    return kVerdictNames.value(int(verdict));
}

QList<Verdict> verdictsNamed(const QString &names) {
    QList<Verdict> verdicts;
    for (const QString &name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const int i = int(kVerdictNames.indexOf(name.trimmed())); i >= 0)
            verdicts << Verdict(i);
    return verdicts;
}

QList<KnownItem> knownItemsFrom(const QString &text, QStringList *errors) {
    QList<KnownItem> known;
    int number = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Notes and blank lines are counted too, so an error gives the line's place in the whole
        // text.
        ++number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // On a short line value(3) is an empty string, which yields no verdict; the size test
        // below comes before at(4), which needs the fifth field.
        const QList<Verdict> verdict = verdictsNamed(fields.value(3));
        // A verdict field of "data,choice" gives two verdicts and is rejected, as is an entry with
        // a blank why.
        if (fields.size() != 5 || verdict.size() != 1 || fields.at(4).trimmed().isEmpty()) {
            if (errors)
                *errors << QStringLiteral("line %1: not login, page, item, verdict and why: %2")
                               .arg(number)
                               .arg(line);
            continue;
        }
        known << KnownItem{fields.at(0), fields.at(1), fields.at(2), verdict.first(),
                           fields.at(4).trimmed()};
    }
    return known;
}

// The pointer leads into `known` and holds only while that list lives unchanged. Names must match
// exactly, and of two entries for the same item the first wins.
const KnownItem *findKnown(const QList<KnownItem> &known, const QString &login, const QString &page,
                           const QString &item) {
    for (const KnownItem &k : known)
        if (k.login == login && k.page == page && k.item == item)
            return &k;
    return nullptr;
}

bool DocumentSummary::hasData() const {
    // Rows under a heading, or a paper of text (a certificate, a message): a title and at least
    // two lines under it.
    return bodyRows > 0 || freeLines >= 3;
}

DocumentSummary summarize(const QTextDocument &document) {
    DocumentSummary summary;
    summary.text = document.toPlainText();
    countTables(document.rootFrame(), summary);
    // Blocks inside tables are skipped, as the tables are counted by row: a title, two lines and a
    // table of 5 filled rows give freeLines 3 and bodyRows 4.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!QTextCursor(block).currentTable() && !block.text().trimmed().isEmpty())
            ++summary.freeLines;
    return summary;
}

// Only a zero right after 失败 is taken out: 失败10张 stays a failure.
bool isFailureText(const QString &text) {
    // A tally whose failures are none ("共8人，成功8张，失败0张") reports a success.
    const QString rest = QString(text).remove(QRegularExpression(QStringLiteral("失败0张")));
    return matches(rest,
                   "失败|无查询数据|没有查询数据|没有.{0,6}数据|不明确|尚未设置|无效的|未找到|"
                   "不存在|无权|无此|不支持|无法生成|开发服务器没有");
}

int incompleteAt(const QString &text) {
    // A summary whose rows could not all be read says so above the rows it has.
    return int(text.indexOf(QRegularExpression(QStringLiteral("本表不完整|获取数据失败"))));
}

// Failure words win: "未找到，请选择" is a failure, not a request for a choice.
bool isChoiceText(const QString &text) {
    return !isFailureText(text) && matches(text, "请.{0,4}(选择|指定|勾选|确定)|需明确|请先");
}

// The order of the checks is the rule: refused request, failure message, failed document, message
// asking for a choice, then data in documents, grids or files. A failure message thus outweighs
// rows shown beside it, and Nothing is left when no check decides.
Judgement judge(const Outcome &outcome) {
    // A refusal first, and what the item showed after it: a look-up refused on the way may
    // leave a report that fails for a reason of its own.
    for (const arena::test::WalkRequest &r : outcome.requests)
        if (r.ret < 0) {
            QString cause = requestText(r);
            Outcome after = outcome;
            // Without its requests the copy cannot enter this branch again, so the recursion ends
            // after one step.
            after.requests.clear();
            if (const Judgement then = judge(after); then.verdict != Verdict::Nothing)
                cause += QStringLiteral(" => %1: %2").arg(verdictName(then.verdict), then.cause);
            return {Verdict::Refused, cause};
        }
    for (const QString &message : outcome.messages)
        if (isFailureText(message))
            return {Verdict::Failure, message.simplified()};
    // Failure words count only in a document without data, since a cell of a full report may hold
    // such a word; the mark of missing rows counts either way.
    for (const DocumentSummary &document : outcome.documents)
        if (const int at = incompleteAt(document.text); at >= 0)
            return {Verdict::Failure, document.text.mid(at).simplified().left(200)};
        else if (!document.hasData() && isFailureText(document.text))
            return {Verdict::Failure, document.text.simplified().left(200)};
    for (const QString &message : outcome.messages)
        if (isChoiceText(message))
            return {Verdict::Choice, message.simplified()};
    // The first document with data decides. A paper of text without tables has data by its lines
    // and is listed as "0 rows".
    for (const DocumentSummary &document : outcome.documents)
        if (document.hasData())
            return {Verdict::Data, QStringLiteral("%1 rows").arg(document.bodyRows)};
    if (!outcome.grids.isEmpty())
        return {Verdict::Data,
                QStringLiteral("page grid ") + outcome.grids.join(QStringLiteral(", "))};
    // A PDF counts by the text read back from it, another file by its size, a folder of
    // documents by the documents in it.
    for (int i = 0; i < outcome.files.size(); ++i)
        if (outcome.files[i].contains(QStringLiteral(".pdf ("), Qt::CaseInsensitive)
                ? !outcome.fileTexts.value(i).trimmed().isEmpty()
                : !outcome.files[i].endsWith(QStringLiteral(" (0 bytes)")) &&
                      !outcome.files[i].endsWith(QStringLiteral(" (0 files)")))
            return {Verdict::Data, outcome.files[i]};
    // Nothing decided: whatever was seen is gathered, so the cause tells an empty document from an
    // item that brought nothing at all.
    QStringList seen;
    for (const DocumentSummary &document : outcome.documents)
        seen << (document.text.trimmed().isEmpty() ? QStringLiteral("empty document")
                                                   : QStringLiteral("document without rows: ") +
                                                         document.text.simplified().left(120));
    for (const QString &file : outcome.files)
        seen << QStringLiteral("file without content: ") + file;
    seen << outcome.messages << outcome.notes;
    return {Verdict::Nothing, seen.isEmpty() ? QStringLiteral("no document, no message")
                                             : seen.join(QStringLiteral(" | "))};
}

bool isReportMenu(const QString &menuName) {
    return matches(menuName, "^pm(Report|List|Verify_Report|Sport_Judge)");
}

// The verb must open the text: 导出名单 counts, 重新导出 does not, and 查看成绩报表 counts by the 报表 after it.
bool isPrintText(const QString &text) {
    return matches(text, "^(打印|导出)|^查看.*报表");
}

bool isNotReportItem(const QString &actionName) {
    // Choosing the athletes of a template, the coaches' call-up page, recounting county scores.
    static const QStringList names = {
        QStringLiteral("mSelectAthlete_Test"), QStringLiteral("mSelectAthlete_Outline"),
        QStringLiteral("mTraining_Coach"), QStringLiteral("mSumScoreCounty")};
    return names.contains(actionName);
}

bool isReportButton(const QString &objectName) {
    // The team button opens a menu of registrations that prints its lists too.
    return matches(objectName, "Report|Print|Prn|ToPDF|ToExcel|^btnListQuery$|^btnTeamManage$");
}

// btnQuery, btnQuery_Sheet and btnQueryTotal match; btnQueryAll does not, nor does a suffix with a
// digit.
bool isQueryButton(const QString &objectName) {
    return matches(objectName, "^btnQuery(_[A-Za-z]+|Total)?$");
}

bool isContextBox(const QString &objectName, const QString &parentName) {
    // The identity check's sport box; on the athlete pages a box of that name edits the record.
    if (parentName == QStringLiteral("plVerify_Left") &&
        objectName == QStringLiteral("cmbSport_Athlete"))
        return true;
    return matches(objectName, "^cmb(EntryGame|Games|GameSport(_VRS)?|Schools|Team_Base)$");
}

// The closing $ keeps cmbSport_Athlete out although cmbSport is a filter.
bool isFilterBox(const QString &objectName) {
    return matches(objectName, "^cmb(Unit|UnitDeclare|Sport|QuerySchool|Sport_GameResult)$");
}

} // namespace reportwalk
