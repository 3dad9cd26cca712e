// TRVE_Frame: query-table set-up, the standard table calls and the frame's data access.
#include "Rveframe.h"

#include "ReportEditor.h"

#include <QJsonObject>

using namespace ReportSpec;

namespace {

// Refuses a second fill or export while one runs on the same frame.
struct WorkScope {
    TRVE_Frame *frame;
    bool ok;
    // A fill may process events between rows, so another call can arrive on the same frame while
    // the first is still running. Callers test ok and do nothing when it is false.
    explicit WorkScope(TRVE_Frame *f) : frame(f), ok(f->TryBeginWork()) {}
    ~WorkScope() {
        // Only the scope that obtained the frame gives it back; a refused one would otherwise end
        // the work of the run still in progress.
        if (ok)
            frame->EndWork();
    }
};

} // namespace

// Stores the definition that the next fill reads and, when it succeeds, puts no table in the
// document. A false return means the failure paper has been written and the caller must not go on
// to fill.
bool TRVE_Frame::SetupQueryTable(const QString &fields, const QString &captions,
                                 const QString &specs, const QString &sectionFields,
                                 const QString &title, const QString &subtitle,
                                 const QString &footer, int cellStyle, int titleStyle,
                                 int subtitleStyle, int subtitleParaStyle, int linkStyle,
                                 const QString &links) {
    // Everything is read first, so a refused definition leaves no half-made table state behind.
    ColumnSet parsed;
    QString error;
    const QStringList sections = SplitTextToList(sectionFields);
    const QStringList linkItems = SplitTextToList(links);
    bool ok = ReadColumns(fields, captions, specs, Reader::Query, -1, parsed, &error);
    // Tested only after the columns were read without error, so a message from ReadColumns is
    // never overwritten by the limit message.
    if (ok && (sections.size() > MaxItems || linkItems.size() > MaxItems)) {
        ok = false;
        error = QStringLiteral("列数超过%1").arg(MaxItems);
    }
    // Both runQueryTable and fillQueryTable stop on this flag, which keeps a later fill from
    // replacing the failure paper.
    m_setupValid = ok;
    if (!ok) {
        m_cols = ColumnSet();
        m_columnCount = 0;
        showFailurePaper(error);
        return false;
    }

    m_cellTextStyle = cellStyle;
    m_titleTextStyle = titleStyle;
    m_subtitleTextStyle = subtitleStyle;
    m_subtitleParaStyle = subtitleParaStyle;
    m_linkTextStyle = linkStyle;
    m_tableTitle = title;
    if (!m_variant.keyCellSwitchKept)
        m_keyCellsHidden = false;
    // Set even when the title is empty, whereas the print title below is then left as it was.
    m_docTitle = title;
    m_tableSubtitle = subtitle;
    m_tableFooter = footer;
    m_orientation = 0;
    m_detailsLandscape = false;
    m_detailsSql.clear();
    m_detailsSqlTail.clear();
    m_tableFilled = false;
    m_templateExportable = false;
    // Chosen from the mode in force at this moment, so bulletin mode has to be on before the
    // set-up is called.
    m_footerTextStyle = m_bulletinMode ? 3 : 4;
    m_footerParaStyle = m_bulletinMode ? 2 : 1;
    // Where the variant joins them, title A and subtitle B print as A_B; with an empty subtitle
    // the title stands alone.
    if (!title.isEmpty())
        SetPrnTitle(m_variant.subtitleJoinsPrintTitle && !subtitle.isEmpty()
                        ? title + QLatin1Char('_') + subtitle
                        : title);

    m_cols = parsed;
    m_columnCount = int(parsed.columns.size());
    m_sectionFields = sections;
    // One entry per section field is required, because sectionChanged reads both lists with the
    // same index. The placeholder differs from an empty text, so even an empty first value counts
    // as a change.
    m_sectionLast = QStringList(sections.size(), QStringLiteral("^^"));
    m_links.clear();
    for (const QString &item : linkItems)
        m_links.append(ParseLinkItem(item));
    // An appended fill does not go through resetDocument, so its record starts from zero here. The
    // new id keeps its cells apart from those of tables already in the document, which still carry
    // the old id in their format.
    forgetRecordedCells();
    ShowOutputButtons();
    return true;
}

bool TRVE_Frame::SetupPlainQueryTable(const QString &fields, const QString &captions,
                                      const QString &specs, const QString &sectionFields,
                                      const QString &title, const QString &subtitle,
                                      const QString &footer, int cellStyle, int titleStyle,
                                      int subtitleStyle, int subtitleParaStyle) {
    return SetupQueryTable(fields, captions, specs, sectionFields, title, subtitle, footer,
                           cellStyle, titleStyle, subtitleStyle, subtitleParaStyle, 33, QString());
}

// The note and margin are set before the definition is checked and stay set if it is refused.
// Bulletin mode itself is not switched on here.
bool TRVE_Frame::BeginBulletinTableWithNote(const QString &fields, const QString &captions,
                                            const QString &specs, int cellStyle,
                                            const QString &footer, const QString &note) {
    m_pageNote = note;
    m_bottomMarginMM = 20;
    return SetupQueryTable(fields, captions, specs, QString(), QString(), QString(), footer,
                           cellStyle, 8, 0, 0, 0, QString());
}

bool TRVE_Frame::BeginBulletinTable(const QString &fields, const QString &captions,
                                    const QString &specs, int cellStyle) {
    // Cleared explicitly, because a note from an earlier bulletin would otherwise remain for this
    // one.
    m_pageNote.clear();
    m_bottomMarginMM = 12;
    return SetupQueryTable(fields, captions, specs, QString(), QString(), QString(), QString(),
                           cellStyle, 8, 0, 0, 0, QString());
}

// Needs the section fields and links of a finished set-up. With fields name;age, a section field
// city and a link that also reads city, the result is name;age;city.
QString TRVE_Frame::QueryFieldList(const QString &fields) const {
    // A name is missing when the caller's list does not hold it; a name already added once is
    // not asked for twice.
    QString list = fields;
    QStringList added;
    const auto need = [&](const QString &name) {
        if (!fields.contains(name) && !added.contains(name)) {
            list += QLatin1Char(';') + name;
            added.append(name);
        }
    };
    for (const QString &name : m_sectionFields)
        need(name);
    // Only these three kinds have their value requested as a field of the row; the values of other
    // kinds are not added to the query.
    for (const Link &link : m_links)
        if (link.kind == LinkRowValue || link.kind == LinkNumber || link.kind == LinkZeroTest)
            need(link.value);
    return list;
}

// Entry for callers that do not hold the frame yet; 0 is returned when it is busy. Code already
// inside a WorkScope, such as standardTable, calls the lower-case fillQueryTable, since a second
// scope would be refused.
int TRVE_Frame::FillQueryTable(const QJsonArray *rows, bool numberColumn, bool keepEditable,
                               bool append, bool moveToTop) {
    WorkScope work(this);
    return work.ok ? fillQueryTable(rows, numberColumn, keepEditable, append, moveToTop) : 0;
}

int TRVE_Frame::RunQueryTable(const QString &fields, const QString &sql, bool numberColumn,
                              bool keepEditable, int append, bool moveToTop) {
    WorkScope work(this);
    return work.ok ? runQueryTable(fields, sql, numberColumn, keepEditable, append != 0, moveToTop)
                   : 0;
}

int TRVE_Frame::runQueryTable(const QString &fields, const QString &sql, bool numberColumn,
                              bool keepEditable, bool append, bool moveToTop) {
    // Checked before the query, so a refused set-up costs no call to the server.
    if (!m_setupValid)
        return 0;
    const QJsonArray *rows = OpenSqlForTable(QueryFieldList(fields), sql);
    // A null result is passed on as it is: the fill then writes the failure message with the
    // client's last error, or writes nothing when appending.
    return fillQueryTable(rows, numberColumn, keepEditable, append, moveToTop);
}

void TRVE_Frame::standardTable(const StandardTableArgs &a) {
    WorkScope work(this);
    if (!work.ok)
        return;
    // Has to come before the set-up. The deferred rows are laid out with the columns, titles and
    // styles of the earlier table, which SetupQueryTable is about to replace.
    if (a.append)
        LayOutDeferredTable(); // appended to the document as the earlier fill left it
    HideEditTools();
    const bool ready = SetupQueryTable(a.fields, a.captions, a.specs, a.sectionFields, a.title,
                                       a.subtitle, a.footer, 13, 8, 11, 1, a.linkStyle, a.links);
    if (!ready)
        return; // the failure paper stands; the query is not run
    // Orientation must follow the set-up, which resets it to 0, and the number column's width must
    // precede the fill, which reads it as each table starts.
    SetPageOrientation(a.orientation);
    SetNumberColumnWidth(a.numberWidth);
    // The flag, not the pointer, selects the path, because given rows may themselves be null. Only
    // this path passes on unseenRowsAgain, from which a postponed layout gets its rows.
    if (a.fromRows)
        fillQueryTable(a.rows, true, false, a.append != 0, true, a.unseenRowsAgain, a.whyNoRows);
    else
        runQueryTable(a.fields, a.sql, true, false, a.append != 0, a.moveToTop);
}

void TRVE_Frame::StandardCommonTable(const QString &sql, const QString &fields,
                                     const QString &captions, const QString &specs,
                                     const QString &sectionFields, const QString &title,
                                     const QString &subtitle, const QString &footer, int append,
                                     int orientation, int numberWidth) {
    // The values fill StandardTableArgs by position, so their order has to match its members;
    // swapped neighbouring texts would still compile. Members left off the end, which
    // StandardTableFromRows sets, keep their defaults.
    standardTable({sql, nullptr, fields, captions, specs, sectionFields, title, subtitle, footer,
                   append, orientation, numberWidth, true, 33, QString()});
}

// With moveToTop false the fill neither calls MoveToTop nor sets m_exportState to 1.
void TRVE_Frame::StandardCommonTableEx(const QString &sql, const QString &fields,
                                       const QString &captions, const QString &specs,
                                       const QString &sectionFields, const QString &title,
                                       const QString &subtitle, const QString &footer, int append,
                                       int orientation, int numberWidth, bool moveToTop) {
    standardTable({sql, nullptr, fields, captions, specs, sectionFields, title, subtitle, footer,
                   append, orientation, numberWidth, moveToTop, 33, QString()});
}

void TRVE_Frame::StandardCommonTableNarrow(const QString &sql, const QString &fields,
                                           const QString &captions, const QString &specs,
                                           const QString &sectionFields, const QString &title,
                                           const QString &subtitle, const QString &footer,
                                           int append, int orientation) {
    standardTable({sql, nullptr, fields, captions, specs, sectionFields, title, subtitle, footer,
                   append, orientation, 24, true, 33, QString()});
}

// Here the caller supplies the links and their style. Fields that the links read from the row are
// requested through QueryFieldList.
void TRVE_Frame::StandardJumpTable(const QString &sql, const QString &fields,
                                   const QString &captions, const QString &specs,
                                   const QString &sectionFields, const QString &title,
                                   const QString &subtitle, const QString &footer, int append,
                                   int orientation, int numberWidth, int linkStyle,
                                   const QString &links) {
    standardTable({sql, nullptr, fields, captions, specs, sectionFields, title, subtitle, footer,
                   append, orientation, numberWidth, true, linkStyle, links});
}

// A postponed layout keeps unseenRowsAgain and not the rows pointer, so that source must be able
// to deliver the same rows later. whyNoRows replaces the client's last error in the message for
// null rows, which matters when the rows did not come from that client.
void TRVE_Frame::StandardTableFromRows(const QJsonArray *rows, const QString &fields,
                                       const QString &captions, const QString &specs,
                                       const QString &sectionFields, const QString &title,
                                       const QString &subtitle, const QString &footer, int append,
                                       int orientation, int numberWidth,
                                       const RowSource &unseenRowsAgain, const QString &whyNoRows) {
    // Given rows are filled even when empty or missing: the fill writes its message then.
    standardTable({QString(), rows, fields, captions, specs, sectionFields, title, subtitle, footer,
                   append, orientation, numberWidth, true, 33, QString(), true, unseenRowsAgain,
                   whyNoRows});
}

// The array returned is the client's own current result, not a copy made for the caller.
// OpenSqlSecondSession does the same through m_client2.
const QJsonArray *TRVE_Frame::OpenSql(const QString &fields, const QString &sql) {
    m_client1->OpenQuery(fields, sql);
    return m_client1->ResultArray();
}

const QJsonArray *TRVE_Frame::OpenSqlSecondSession(const QString &fields, const QString &sql) {
    m_client2->OpenQuery(fields, sql);
    return m_client2->ResultArray();
}

int TRVE_Frame::ExecSql(const QString &sql) {
    return m_client1->ExecSql(sql);
}

std::optional<QJsonObject> TRVE_Frame::CallServerFunction(const QString &name,
                                                          const QString &pathArgs) {
    return m_client1->CallFunction(name, pathArgs);
}

std::optional<QJsonObject>
TRVE_Frame::PostServerFunction(const QString &name, const QStringList &path, const QString &body) {
    return m_client1->PostFunction(name, path, body);
}

// Zero alone does not tell the cases apart: the message is filled only when there is no answer at
// all, while an answer without rows gives 0 and an empty message.
int TRVE_Frame::CountAnswerRows(const std::optional<QJsonObject> &answer, QString &message) const {
    message.clear();
    if (!answer) {
        message = QStringLiteral("无效的接口返回值！");
        return 0;
    }
    const std::optional<QJsonArray> rows = m_client1->AnswerRows(*answer);
    return rows ? int(rows->size()) : 0;
}

std::optional<QJsonArray>
TRVE_Frame::GetAnswerRows(const std::optional<QJsonObject> &answer) const {
    return answer ? m_client1->AnswerRows(*answer) : std::nullopt;
}

QString TRVE_Frame::GetAnswerRowText(const std::optional<QJsonObject> &, int row,
                                     const QString &field, QString &message) const {
    // The answer's rows are the client's current rows; the answer itself is not read.
    message.clear();
    // Because the client's current result is read, texts have to be fetched before another query
    // on m_client1 replaces it.
    return GetRowText(m_client1->ResultArray(), row, field);
}

namespace {

// Field lookup: the key as passed, then lower case, then upper case.
bool rowValue(const QJsonArray *rows, int row, const QString &field, QString *out) {
    // On every false return the output text is left untouched. An entry that is not an object
    // becomes an empty one below and so ends as a field not found.
    if (!rows || row < 0 || row >= rows->size())
        return false;
    const QJsonObject obj = rows->at(row).toObject();
    auto it = obj.constFind(field);
    // UserName is looked up as UserName, then username, then USERNAME; a key spelled userName
    // would not be found.
    if (it == obj.constEnd())
        it = obj.constFind(field.toLower());
    if (it == obj.constEnd())
        it = obj.constFind(field.toUpper());
    if (it == obj.constEnd())
        return false;
    // A JSON null counts as present with empty text. Numbers and booleans become their text, 12.5
    // or true, while arrays and objects give an empty one.
    const QJsonValue v = it.value();
    *out = v.isString() ? v.toString() : v.isNull() ? QString() : v.toVariant().toString();
    return true;
}

} // namespace

QString TRVE_Frame::GetRowText(const QJsonArray *rows, int row, const QString &field) {
    // The rows hold the texts as typed: the engine undid the server's escape tokens.
    QString text;
    // A missing row or field therefore reads the same as an empty value.
    return rowValue(rows, row, field, &text) ? text : QString();
}

bool TRVE_Frame::HasRowText(const QJsonArray *rows, int row, const QString &field) {
    QString text;
    // Blanks alone count as no text, but 0 counts as text.
    return rowValue(rows, row, field, &text) && !text.trimmed().isEmpty();
}

int TRVE_Frame::GetRowInt(const QJsonArray *rows, int row, const QString &field) {
    QString text;
    if (!rowValue(rows, row, field, &text))
        return 0;
    bool ok = false;
    // Surrounding blanks are accepted, so " 42 " gives 42. Text such as 3.5, or a number too large
    // for int, fails to convert and gives 0, the same as a real zero.
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}
