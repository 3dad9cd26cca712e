// The wrappers of the report library's exports: one per export the forms use, with the
// arguments the forms never vary filled in.

#include "DmReports.h"
#include "ReportExports.h"

namespace RX = ReportExports;

namespace {

// A text for one call: UTF-8, never a null pointer (an empty text is "").
struct U8 {
    // Explicit, so a QString never turns into a U8 unnoticed and each conversion shows at the
    // call.
    explicit U8(const QString &text) : bytes(text.toUtf8()) {}
    // The pointer is valid only as long as this object. A U8 written as an argument lives until
    // the whole call statement ends, so the library can read the text during the call but must
    // copy what it wants to keep.
    operator const char *() const { return bytes.constData(); }
    QByteArray bytes;
};

// Returned by value, so the caller's temporary owns the bytes while the library reads them. Null
// rows become an empty JSON array, and the library never gets a null pointer for them.
QByteArray rowsJson(const JsonValue *rows) {
    return rows ? rows->toJson() : QByteArrayLiteral("[]");
}

// The numberWidth that the five short table forms pass on: Excel, PDF from rows, PDF from SQL,
// common and grouped. A change here changes all of them, while callers of the Ex forms give their
// own width.
constexpr int ShortNumberWidth = 32;

} // namespace

void TDMReports::ReportShowForm() {
    if (const auto fn = entry<RX::ReportShowForm>("ReportShowForm"))
        fn();
}

// Looked up with false as the second argument, like the paper-building calls below. When there is
// no entry, the title is dropped and the caller is not told.
void TDMReports::ReportSetPrnTitle(const QString &title) {
    if (const auto fn = entry<RX::ReportSetPrnTitle>("ReportSetPrnTitle", false))
        fn(U8(title));
}

void TDMReports::InitNewPaper(const QString &title) {
    if (const auto fn = entry<RX::InitNewPaper>("InitNewPaper", false))
        fn(U8(title));
}

void TDMReports::AddPageBreak() {
    if (const auto fn = entry<RX::AddPageBreak>("AddPageBreak", false))
        fn();
}

// The style numbers go to the library unchecked, and only the text is converted.
void TDMReports::AddTextLineToPaper(const QString &text, int textStyle, int paraStyle) {
    if (const auto fn = entry<RX::AddTextLineToPaper>("AddTextLineToPaper", false))
        fn(U8(text), textStyle, paraStyle);
}

void TDMReports::InitNewTableWithTitle(const QString &captions, const QString &specs, int textStyle,
                                       int borderWidth, int gridMode) {
    if (const auto fn = entry<RX::InitNewTableWithTitle>("InitNewTableWithTitle", false))
        fn(U8(captions), U8(specs), textStyle, borderWidth, gridMode);
}

// Sends one table row as a JSON array of strings, in list order. Numbers also travel as strings,
// because each cell is wrapped as text, and an empty list gives an array with no elements.
void TDMReports::AddRowToTable(const QStringList &cells, int verticalAlign) {
    const auto fn = entry<RX::AddRowToTable>("AddRowToTable", false);
    if (!fn)
        return;
    JsonValue row = JsonValue::array();
    for (const QString &cell : cells)
        row.append(JsonValue(cell));
    // The mask turns 257 into 1 and -1 into 255, while 0 to 255 pass unchanged. The JSON bytes are
    // a temporary that lasts until fn returns.
    fn(row.toJson().constData(), verticalAlign & 0xFF); // only the low byte means anything
}

void TDMReports::WriteTableToPaper(int headingRows) {
    if (const auto fn = entry<RX::WriteTableToPaper>("WriteTableToPaper", false))
        fn(headingRows);
}

void TDMReports::FinishReport() {
    if (const auto fn = entry<RX::FinishReport>("FinishReport", false))
        fn();
}

void TDMReports::ReportSaveToExcel() {
    if (const auto fn = entry<RX::ReportSaveToExcel>("ReportSaveToExcel"))
        fn();
}

// Short form of StandardTableExcelEx: the first {} is the empty section field, the second the
// empty footer, and the 0 is append. These arguments are told apart by position alone, so keep the
// order when the Ex signature changes.
void TDMReports::StandardTableExcel(const JsonValue *rows, const QString &fields,
                                    const QString &captions, const QString &specs,
                                    const QString &title, const QString &subtitle,
                                    int orientation) {
    StandardTableExcelEx(rows, fields, captions, specs, {}, title, subtitle, {}, 0, orientation,
                         ShortNumberWidth);
}

// Takes the same arguments in the same order as StandardTablePDFRowsEx, and only the export
// differs. Null rows still reach the library, as "[]", so there is no message here about missing
// data.
void TDMReports::StandardTableExcelEx(const JsonValue *rows, const QString &fields,
                                      const QString &captions, const QString &specs,
                                      const QString &sectionField, const QString &title,
                                      const QString &subtitle, const QString &footer, int append,
                                      int orientation, int numberWidth) {
    if (const auto fn = entry<RX::StandardTableExcel>("StandardTableExcel"))
        fn(rowsJson(rows).constData(), U8(fields), U8(captions), U8(specs), U8(sectionField),
           U8(title), U8(subtitle), U8(footer), append, orientation, numberWidth);
}

// Fills in the same values as StandardTableExcel: no section field, no footer, append 0 and the
// shared number width.
void TDMReports::StandardTablePDFRows(const JsonValue *rows, const QString &fields,
                                      const QString &captions, const QString &specs,
                                      const QString &title, const QString &subtitle,
                                      int orientation) {
    StandardTablePDFRowsEx(rows, fields, captions, specs, {}, title, subtitle, {}, 0, orientation,
                           ShortNumberWidth);
}

// For rows the caller already holds. It uses the same export as StandardTablePDFEx but makes no
// request and does not look at whether the rows are empty.
void TDMReports::StandardTablePDFRowsEx(const JsonValue *rows, const QString &fields,
                                        const QString &captions, const QString &specs,
                                        const QString &sectionField, const QString &title,
                                        const QString &subtitle, const QString &footer, int append,
                                        int orientation, int numberWidth) {
    if (const auto fn = entry<RX::StandardTablePDF>("StandardTablePDF"))
        fn(rowsJson(rows).constData(), U8(fields), U8(captions), U8(specs), U8(sectionField),
           U8(title), U8(subtitle), U8(footer), append, orientation, numberWidth);
}

// Takes SQL where StandardTablePDFRows takes rows. Both end in the StandardTablePDF export.
void TDMReports::StandardTablePDF(const QString &sql, const QString &fields,
                                  const QString &captions, const QString &specs,
                                  const QString &title, const QString &subtitle, int orientation) {
    StandardTablePDFEx(sql, fields, captions, specs, {}, title, subtitle, {}, 0, orientation,
                       ShortNumberWidth);
}

// Runs the query on the client and gives the library finished rows, whereas StandardCommonTableEx
// gives it the SQL. The fields text serves twice: for OpenSql and as the library's field list.
void TDMReports::StandardTablePDFEx(const QString &sql, const QString &fields,
                                    const QString &captions, const QString &specs,
                                    const QString &sectionField, const QString &title,
                                    const QString &subtitle, const QString &footer, int append,
                                    int orientation, int numberWidth) {
    // The query is made only when the report can be: no library, no request.
    const auto fn = entry<RX::StandardTablePDF>("StandardTablePDF");
    // The entry found here is still good after the request below, since pinLibrary keeps the
    // library mapped for the life of the process.
    if (!fn)
        return;
    const JsonValue *rows = OpenSql(fields, sql);
    // Null means the request failed, and the engine's last error says why. A query that ran but
    // found nothing is handled separately below, with its own message.
    if (!rows) {
        showMessage(GetLastErrorText());
        return;
    }
    if (!rows->isArray() || rows->size() == 0) {
        showMessage(QStringLiteral("没有查询数据！"));
        return;
    }
    // The rows belong to the engine until its next request. They are turned into JSON text before
    // fn starts, so the library works on that text and not on the engine's rows.
    fn(rows->toJson().constData(), U8(fields), U8(captions), U8(specs), U8(sectionField), U8(title),
       U8(subtitle), U8(footer), append, orientation, numberWidth);
}

// Ungrouped form: the section field is left empty. StandardCommonTableGrouped differs from it only
// in passing one.
void TDMReports::StandardCommonTable(const QString &sql, const QString &fields,
                                     const QString &captions, const QString &specs,
                                     const QString &title, const QString &subtitle,
                                     int orientation) {
    StandardCommonTableEx(sql, fields, captions, specs, {}, title, subtitle, {}, 0, orientation,
                          ShortNumberWidth);
}

// The only short form that takes a section field. Footer, append and number width are fixed as in
// the others.
void TDMReports::StandardCommonTableGrouped(const QString &sql, const QString &fields,
                                            const QString &captions, const QString &specs,
                                            const QString &sectionField, const QString &title,
                                            const QString &subtitle, int orientation) {
    StandardCommonTableEx(sql, fields, captions, specs, sectionField, title, subtitle, {}, 0,
                          orientation, ShortNumberWidth);
}

// The SQL goes to the library as text and no query is made here, so failed or empty results are
// not seen by this wrapper. The library's own requests go out with the server and user that
// handIdentity gave it.
void TDMReports::StandardCommonTableEx(const QString &sql, const QString &fields,
                                       const QString &captions, const QString &specs,
                                       const QString &sectionField, const QString &title,
                                       const QString &subtitle, const QString &footer, int append,
                                       int orientation, int numberWidth) {
    if (const auto fn = entry<RX::StandardCommonTable>("StandardCommonTable"))
        fn(U8(sql), U8(fields), U8(captions), U8(specs), U8(sectionField), U8(title), U8(subtitle),
           U8(footer), append, orientation, numberWidth);
}

// Has no append and no number width, unlike the other table exports. The links text comes last,
// after the orientation.
void TDMReports::StandardJumpTable(const QString &sql, const QString &fields,
                                   const QString &captions, const QString &specs,
                                   const QString &sectionField, const QString &title,
                                   const QString &subtitle, const QString &footer, int orientation,
                                   const QString &links) {
    if (const auto fn = entry<RX::StandardJumpTable>("StandardJumpTable"))
        fn(U8(sql), U8(fields), U8(captions), U8(specs), U8(sectionField), U8(title), U8(subtitle),
           U8(footer), orientation, U8(links));
}

// The tail stands where the table wrappers have the section field, so a call copied from one of
// them would compile and pass the wrong text. The lookup uses false, as for the paper-building
// calls.
void TDMReports::StandardDetailsPaper(const QString &sql, const QString &fields,
                                      const QString &captions, const QString &specs,
                                      const QString &tail, const QString &title,
                                      const QString &subtitle, int orientation) {
    if (const auto fn = entry<RX::StandardDetailsPaper>("StandardDetailsPaper", false))
        fn(U8(sql), U8(fields), U8(captions), U8(specs), U8(tail), U8(title), U8(subtitle),
           orientation);
}

void TDMReports::NewTextPaper(const QString &title, const QString &body) {
    if (const auto fn = entry<RX::NewTextPaper>("NewTextPaper"))
        fn(U8(title), U8(body));
}

void TDMReports::AthletePaper_School(const QString &orgId, const QString &athleteId) {
    if (const auto fn = entry<RX::AthletePaper_School>("AthletePaper_School"))
        fn(U8(orgId), U8(athleteId));
}

void TDMReports::AthletePaper_School_Approve(const QString &orgId, const QString &athleteId) {
    if (const auto fn = entry<RX::AthletePaper_School_Approve>("AthletePaper_School_Approve"))
        fn(U8(orgId), U8(athleteId));
}

// The condition comes before the enrolment year here, but Standard_Report_Athlete_Total takes the
// year right after the organisation. All of these are strings, so the compiler does not notice a
// swap.
void TDMReports::Standard_AthleteList(const QString &orgId, const QString &unit,
                                      const QString &sport, const QString &condition,
                                      const QString &enrollYear, const QString &title,
                                      int athleteKind, int columnSet) {
    if (const auto fn = entry<RX::Standard_AthleteList>("Standard_AthleteList"))
        fn(U8(orgId), U8(unit), U8(sport), U8(condition), U8(enrollYear), U8(title), athleteKind,
           columnSet);
}

// Shares its first seven arguments with Standard_AthleteList, then takes a report kind in place of
// the column set and one more text at the end.
void TDMReports::Standard_AthleteList_Report(const QString &orgId, const QString &unit,
                                             const QString &sport, const QString &condition,
                                             const QString &enrollYear, const QString &title,
                                             int athleteKind, int reportKind, const QString &last) {
    if (const auto fn = entry<RX::Standard_AthleteList_Report>("Standard_AthleteList_Report"))
        fn(U8(orgId), U8(unit), U8(sport), U8(condition), U8(enrollYear), U8(title), athleteKind,
           reportKind, U8(last));
}

// Passes kind as it is, while Standard_PDF_Game splits it first and passes the reportType part.
// The same kind can therefore reach the two exports as different numbers.
void TDMReports::Standard_Report_Game(int kind, const QString &orgId, int gameId,
                                      const QString &sportId, int testMode) {
    if (const auto fn = entry<RX::Standard_Report_Game>("Standard_Report_Game"))
        fn(kind, U8(orgId), gameId, U8(sportId), testMode);
}

void TDMReports::Standard_Report_Athlete_Total(int kind, const QString &orgId,
                                               const QString &enrollYear, const QString &unit,
                                               const QString &sport, const QString &condition) {
    if (const auto fn = entry<RX::Standard_Report_Athlete_Total>("Standard_Report_Athlete_Total"))
        fn(kind, U8(orgId), U8(enrollYear), U8(unit), U8(sport), U8(condition));
}

// Like Standard_Report_Athlete_Total, but with further placed between sport and condition. Both
// are strings, so their order must be kept by hand.
void TDMReports::Standard_Report_Coach_Total(int kind, const QString &orgId,
                                             const QString &enrollYear, const QString &unit,
                                             const QString &sport, const QString &further,
                                             const QString &condition) {
    if (const auto fn = entry<RX::Standard_Report_Coach_Total>("Standard_Report_Coach_Total"))
        fn(kind, U8(orgId), U8(enrollYear), U8(unit), U8(sport), U8(further), U8(condition));
}

void TDMReports::Standard_Report_Athlete_Coach(int kind, const QString &orgId,
                                               const QString &personId) {
    if (const auto fn = entry<RX::Standard_Report_Athlete_Coach>("Standard_Report_Athlete_Coach"))
        fn(kind, U8(orgId), U8(personId));
}

// Start and end travel as plain text. Neither their format nor their order is checked here.
void TDMReports::Standard_Report_Log_Total(int kind, const QString &orgId, const QString &logKind,
                                           const QString &unit, const QString &start,
                                           const QString &end) {
    if (const auto fn = entry<RX::Standard_Report_Log_Total>("Standard_Report_Log_Total"))
        fn(kind, U8(orgId), U8(logKind), U8(unit), U8(start), U8(end));
}

// Makes the document through the library, then asks the library whether that failed. The two steps
// must stay in this order, since the failure text is read as the result of the call just made.
void TDMReports::Standard_PDF_VRS(int kind, const QString &orgId, int gameId, const QString &sport,
                                  int scheduleId, int heat) {
    const auto fn = entry<RX::Standard_PDF_VRS>("Standard_PDF_VRS");
    if (!fn)
        return;
    // Kinds below 100 are moved up by 500, so 3 becomes 503 and 99 becomes 599, while 100 and 503
    // stay as they are. The fifth argument is fixed at 1 and is not open to the caller.
    fn(kind < 100 ? kind + 500 : kind, U8(orgId), gameId, U8(sport), 1, scheduleId, heat);
    // A bulletin that could not be made comes as no file: the page says why, as for any failure.
    const auto failure = entry<RX::ReportLastFailure>("ReportLastFailure", false);
    // A library without ReportLastFailure gives a null why, and a null or empty text shows
    // nothing. The text is copied into a QString at once, so the library's buffer is not needed
    // afterwards.
    if (const char *why = failure ? failure() : nullptr; why && *why)
        showMessage(QString::fromUtf8(why));
}
