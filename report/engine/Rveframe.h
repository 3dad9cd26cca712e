// TRVE_Frame: the report document editor. Every report of the library is built in its document
// `rve` (tables from column specs and query rows, text papers, drill-down links) and every
// print, preview and export reads from it.
//
// Data comes through two TReportQueryClient objects (SetQueryClients); the library wraps its
// TSQLServerFunc clients in that interface. Style numbers are those of ReportStyles.h.
//
// Sources by concern: Rveframe.cpp (state, settings, document), Rveframe_paper.cpp (table and
// paper primitives), Rveframe_setup.cpp (query-table set-up, standard calls, data access),
// Rveframe_fill.cpp (query-table filling), Rveframe_cells.cpp (cells, key groups, totals),
// Rveframe_drill.cpp (drill-down and the details pane).
#pragma once

#include "RecordedTexts.h"
#include "ReportQueryClient.h"
#include "ReportSpecs.h"
#include "ReportStyles.h"
#include "ReportTable.h"

#include <QHash>
#include <QJsonArray>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QSplitter;
class QTextCursor;
class QToolButton;
class TRichEditor;

// The two libraries build this frame in two states; the switches name where they differ.
struct TRVE_FrameVariant {
    bool fileSafeTitle = true;           // SetPrnTitle cleans the title for file names
    bool subtitleJoinsPrintTitle = true; // a query table's print title is title + "_" + subtitle
    bool totalsLabelInFirstDataColumn = false; // else in the first key column
    bool noColumnsMessage = false;             // a fill without columns writes "没有数据 \r"
    // The Word, Excel and PDF saves ask for their file; the Excel save of a document without a
    // query table is the Word save.
    bool savesAskForFile = false;
    // Every Word, Excel and PDF road opens its file for the user and records no result (the
    // export state stays running); else only the frame's own buttons open it, and a
    // programmatic export records the state "done" with the file name.
    bool exportsOpenTheirFile = false;
    // A bulletin's PDF is its header and body joined into the details pane, whatever pane was
    // asked; else the asked pane alone, with the header on every page.
    bool bulletinPdfJoinsHeader = true;
    // The submit button posts the edited document to the server; else it does nothing.
    bool submitsDocument = false;
    // A query-table set-up keeps the key-cell switch the host set; else it shows them again.
    bool keyCellSwitchKept = false;

    static TRVE_FrameVariant Docsmith() { return {}; }
    // The print library's frame: titles kept as given, the print title never takes the subtitle,
    // "总计" always in the first data column, a fill without columns says so, saves that ask for
    // their file and open it, the submit button, and the key-cell switch reaching the fill.
    static TRVE_FrameVariant Paperline() {
        TRVE_FrameVariant v;
        v.fileSafeTitle = false;
        v.subtitleJoinsPrintTitle = false;
        v.totalsLabelInFirstDataColumn = true;
        v.noColumnsMessage = true;
        v.savesAskForFile = true;
        v.exportsOpenTheirFile = true;
        v.bulletinPdfJoinsHeader = false;
        v.submitsDocument = true;
        v.keyCellSwitchKept = true;
        return v;
    }
};

class TRVE_Frame : public QWidget {
    Q_OBJECT
public:
    explicit TRVE_Frame(QWidget *owner = nullptr,
                        const TRVE_FrameVariant &variant = TRVE_FrameVariant::Docsmith());
    ~TRVE_Frame() override;

    // --- server clients -------------------------------------------------------------------
    // The frame owns both; until the library plugs its clients in, queries fail as an unset
    // server address does.
    void SetQueryClients(std::unique_ptr<TReportQueryClient> first,
                         std::unique_ptr<TReportQueryClient> second);
    TReportQueryClient *FirstClient() const { return m_client1.get(); }
    TReportQueryClient *SecondClient() const { return m_client2.get(); }

    // --- settings and document state ------------------------------------------------------
    void SetOrgServer(const QString &address, int port);
    void SetUserIds(const QString &orgId, const QString &userId, const QString &staffId);
    // Keeps the ids and hands all four to both clients; later queries run under this identity.
    void SetUserID(const QString &orgId, const QString &userId, const QString &staffId,
                   const QString &password);
    void OpenGameSession(const QString &orgId, const QString &gameId, const QString &sportId);
    void SetEnrollYear(const QString &year) { m_enrollYear = year; }
    void SetPageOrientation(int orientation) { m_orientation = orientation; }
    void SetDetailsPageOrientation(int orientation);
    void SetNumberColumnWidth(int width) { m_numberColumnWidth = width; }
    // Set by the results bulletin writer, which leaves the main document empty for the bulletin's
    // body. The header, note, margins and language belong to that document: the next report that
    // replaces it starts without them (LeaveBulletinMode).
    void SetBulletinMode() { m_bulletinMode = 1; }
    // Page decoration of the bulletins: bottom margin, the note under "注释：", texts language.
    void SetBulletinPage(int bottomMarginMM, const QString &pageNote) {
        m_bottomMarginMM = bottomMarginMM;
        m_pageNote = pageNote;
    }
    void SetReportLanguage(int language) { m_reportLanguage = language; }
    void SetPumpMessages(bool on) { m_pumpMessages = on; }
    // While on, the report prints, previews and exports without page header and footer (the
    // report-time line and the page numbers); clearing the document turns it off.
    bool NoPageDecoration = false;
    void HideEditTools();
    void LockEditor();
    void HideSavePanel();
    void ShowOutputButtons();
    void ClearDocument();
    // Back to an ordinary report: no bulletin mode, page header, note or bulletin margins.
    void LeaveBulletinMode();
    void SetPrnTitle(const QString &title);
    // Called with the print title whenever it is set, and when the report title is.
    using TitleCallback = std::function<void(const QString &)>;
    void SetTitleCallback(TitleCallback callback) { m_titleCallback = std::move(callback); }
    // The table title a later fill prints; every query-table set-up replaces it.
    void SetReportTitle(const QString &text);
    QString ReportTitle() const { return m_tableTitle; }
    // The key-cell setting: showing at creation and after every query-table set-up.
    void ShowKeyCells() { m_keyCellsHidden = false; }
    void HideKeyCells() { m_keyCellsHidden = true; }
    bool KeyCellsHidden() const { return m_keyCellsHidden; }
    void LockDocument();
    void FinishReport();
    void AddPageBreak();
    // The page break before a paper appended to the document: behind it, wherever the last paper
    // left the caret (at its start, mostly).
    void AddPageBreakAtEnd();
    void MoveToTop();
    void MoveToEnd();
    QString GetLastErrorText() const;
    static void MakeRect(QRect &rect, int left, int top, int right, int bottom) {
        rect.setCoords(left, top, right, bottom);
    }
    void cmbFontEnter();

    // Text replacement: every occurrence, left to right, letter case significant. Texts are
    // Unicode throughout; the 8-bit form exists for callers that hold template lines.
    static QString ReplaceText(const QString &text, const QString &oldText,
                               const QString &newText) {
        return ReportText::ReplaceText(text, oldText, newText);
    }
    static QString ReplaceTextAnsi(const QString &text, const QString &oldText,
                                   const QString &newText) {
        return ReportText::ReplaceText(text, oldText, newText);
    }

    // Style conversion of the editing toolbar: converts the text styles of `editor`'s selection.
    void rveStyleConversion(TRichEditor *editor, int code, const TextConversionInput &input);
    int ConvertTextStyle(int current, int code, const TextConversionInput &input);

    // --- table and paper primitives -------------------------------------------------------
    void InitNewPaper(const QString &title);
    void NewTextPaper(const QString &title, const QString &text);
    void AddTextLineToPaper(const QString &text, int textStyle, int paraStyle);
    TReportTable *BeginTitledTable(const QString &captions, const QString &specs, int textStyle,
                                   int outerBorder, int gridMode);
    TReportTable *BeginEmptyTable(const QString &specs, int rows, int columns, int textStyle,
                                  int outerBorder, int gridMode, int rowHeight);
    void AddRowToTable(const QStringList *texts, int vAlign);
    void WriteTxtToTableRow(const QStringList *texts, int row, int vAlign);
    // A row of the current table that its writer could not read: it takes no place in the
    // table, which names it and `why` below itself when it goes to paper (see
    // WriteIncompleteTableNote), under the number it came with: the place it would have had among
    // the rows added, or the table row it was written to, counted from 1.
    void AddUnreadableRow(const QString &why);
    void WriteUnreadableRow(int row, const QString &why);
    // The rows that a table lacks, each as "label：why", written at the caret in red under
    // "本表不完整，以下各行获取数据失败：", so that a table with rows missing never passes for
    // a complete one. Nothing for none.
    void WriteIncompleteTableNote(const QStringList &failures);
    static QString UnreadableRowFailure(int number, const QString &why);
    void WriteCellText(const QString &text, int row, int col, int textStyle, int paraStyle);
    void WritePhotoCell(const QString &jpegFile, int row, int col, int paraStyle);
    void WriteTableToPaper(int headingRows);
    // The page header of a bulletin: shown above the report at `height` pixels and emptied; the
    // current table and lines go into it instead of the document.
    void BeginPageHeader(int height);
    void WriteTableToHeader();
    void AddTextLineToHeader(const QString &text, int textStyle, int paraStyle);
    TReportTable *CurrentTable() const { return m_tableWritten ? nullptr : m_table.get(); }

    // --- query tables ---------------------------------------------------------------------
    // False when a list was refused; the document then shows the failure paper.
    bool SetupQueryTable(const QString &fields, const QString &captions, const QString &specs,
                         const QString &sectionFields, const QString &title,
                         const QString &subtitle, const QString &footer, int cellStyle,
                         int titleStyle, int subtitleStyle, int subtitleParaStyle, int linkStyle,
                         const QString &links);
    bool SetupPlainQueryTable(const QString &fields, const QString &captions, const QString &specs,
                              const QString &sectionFields, const QString &title,
                              const QString &subtitle, const QString &footer, int cellStyle,
                              int titleStyle, int subtitleStyle, int subtitleParaStyle);
    bool BeginBulletinTableWithNote(const QString &fields, const QString &captions,
                                    const QString &specs, int cellStyle, const QString &footer,
                                    const QString &note);
    bool BeginBulletinTable(const QString &fields, const QString &captions, const QString &specs,
                            int cellStyle);
    int FillQueryTable(const QJsonArray *rows, bool numberColumn, bool keepEditable, bool append,
                       bool moveToTop);
    int RunQueryTable(const QString &fields, const QString &sql, bool numberColumn,
                      bool keepEditable, int append, bool moveToTop);
    QString QueryFieldList(const QString &fields) const;

    void StandardCommonTable(const QString &sql, const QString &fields, const QString &captions,
                             const QString &specs, const QString &sectionFields,
                             const QString &title, const QString &subtitle, const QString &footer,
                             int append, int orientation, int numberWidth);
    void StandardCommonTableEx(const QString &sql, const QString &fields, const QString &captions,
                               const QString &specs, const QString &sectionFields,
                               const QString &title, const QString &subtitle, const QString &footer,
                               int append, int orientation, int numberWidth, bool moveToTop);
    void StandardCommonTableNarrow(const QString &sql, const QString &fields,
                                   const QString &captions, const QString &specs,
                                   const QString &sectionFields, const QString &title,
                                   const QString &subtitle, const QString &footer, int append,
                                   int orientation);
    void StandardJumpTable(const QString &sql, const QString &fields, const QString &captions,
                           const QString &specs, const QString &sectionFields, const QString &title,
                           const QString &subtitle, const QString &footer, int append,
                           int orientation, int numberWidth, int linkStyle, const QString &links);
    // The rows again, for a table laid out later; none reads as a failed query.
    using RowSource = std::function<std::optional<QJsonArray>()>;
    // `unseenRowsAgain` given: the table is filled for a workbook saved from this frame while it
    // is hidden. The cells are recorded as always and the document gets the table's lines and
    // headings, which the workbook shows, but laying its rows out, which nobody reads then, waits
    // until LayOutDeferredTable(), which gets the rows again from `unseenRowsAgain`: the caller
    // need not keep `rows` after the call. Missing rows read as a failed query, whose paper gives
    // `whyNoRows` as the reason when it is set.
    void StandardTableFromRows(const QJsonArray *rows, const QString &fields,
                               const QString &captions, const QString &specs,
                               const QString &sectionFields, const QString &title,
                               const QString &subtitle, const QString &footer, int append,
                               int orientation, int numberWidth,
                               const RowSource &unseenRowsAgain = {},
                               const QString &whyNoRows = {});
    // Lays out the table whose layout a fill for an unseen workbook left out, as that fill would
    // have; the export state and file name stay. Anything that shows, reads or extends the
    // document calls it first; a new document drops the deferred table instead.
    void LayOutDeferredTable();
    bool HasDeferredTable() const { return m_deferredFill.has_value(); }

    // --- data access ----------------------------------------------------------------------
    const QJsonArray *OpenSql(const QString &fields, const QString &sql);
    const QJsonArray *OpenSqlSecondSession(const QString &fields, const QString &sql);
    const QJsonArray *OpenSqlForTable(const QString &fields, const QString &sql) {
        return OpenSql(fields, sql);
    }
    int ExecSql(const QString &sql);
    std::optional<QJsonObject> CallServerFunction(const QString &name, const QString &pathArgs);
    // Posts an encoded payload to a named function through the first client, the path values
    // as its suffix; none when it failed (GetLastErrorText says why).
    std::optional<QJsonObject> PostServerFunction(const QString &name, const QStringList &path,
                                                  const QString &body);

    // --- submitting the edited document ---------------------------------------------------
    // Where the submit button posts the document: the path "<first>/<second>/<keys>/<third>",
    // the ";" of the key list sent as ",". No target, no submit: the button stays disabled.
    void SetUploadTarget(const QString &first, const QString &second, const QString &keys,
                         const QString &third);
    bool HasUploadTarget() const;
    QStringList UploadPath() const;
    // The submit button follows the document: enabled while it is modified and a target is set.
    void UpdateSubmitButton();
    int CountAnswerRows(const std::optional<QJsonObject> &answer, QString &message) const;
    std::optional<QJsonArray> GetAnswerRows(const std::optional<QJsonObject> &answer) const;
    QString GetAnswerRowText(const std::optional<QJsonObject> &answer, int row,
                             const QString &field, QString &message) const;
    static QString GetRowText(const QJsonArray *rows, int row, const QString &field);
    static bool HasRowText(const QJsonArray *rows, int row, const QString &field);
    static int GetRowInt(const QJsonArray *rows, int row, const QString &field);

    // --- drill-down and details pane ------------------------------------------------------
    void StandardDetailsPaper(const QString &fields, const QString &captions, const QString &specs,
                              const QString &sql, const QString &sqlTail, const QString &title,
                              const QString &subtitle);
    void rveJump(int linkId);
    bool FillDetailsTable(const QString &sql, bool numberColumn);
    // The condition of a link made by a fill of this frame; empty for anything else.
    QString LinkTag(int linkId) const { return m_linkTags.value(linkId); }
    QString DetailsQueryForLink(int linkId) const;

    // --- running work ---------------------------------------------------------------------
    // One fill or export at a time per frame: a second one is refused while the first runs.
    bool TryBeginWork();
    void EndWork();
    bool IsBusy() const { return m_busy; }

    // --- state read by the exports and the report window ---------------------------------
    const ReportStyleSheet &StyleSheet() const { return rvs; }
    // Writable for the editing tools (conversions append styles) and for an opened document,
    // whose appended styles replace the sheet's own.
    ReportStyleSheet &StyleSheet() { return rvs; }
    QString PrnTitle() const { return m_prnTitle; }
    QString DocTitle() const { return m_docTitle; }
    int Orientation() const { return m_orientation; }
    bool DetailsLandscape() const { return m_detailsLandscape; }
    int ExportState() const { return m_exportState; }
    void SetExportState(int state, const QString &fileName = {});
    QString ExportFileName() const { return m_exportFileName; }
    QString ReportFolder() const { return m_reportFolder; }
    int BulletinMode() const { return m_bulletinMode; }
    const TRVE_FrameVariant &Variant() const { return m_variant; }
    int BottomMarginMM() const { return m_bottomMarginMM; }
    QString PageNote() const { return m_pageNote; }
    int ReportLanguage() const { return m_reportLanguage; }
    QString DetailsTitle() const { return m_detailsTitle; }
    // Made afresh on each call, from the compact record: a road reads it once.
    QStringList CellTextList() const { return m_cellTextList.toList(); }
    // Names the current record of CellTextList: a new number each time it is emptied, so that
    // a table written before (ReportFormat::RecordedCells) is not read from a later record.
    quint64 CellRecordId() const { return m_cellRecordId; }
    const QStringList &DetCellTextList() const { return m_detCellTextList; }
    int ColumnCount() const { return m_columnCount; }
    int DetColumnCount() const { return int(m_detCols.columns.size()); }
    const ReportSpec::ColumnSet &Columns() const { return m_cols; }
    const ReportSpec::ColumnSet &DetColumns() const { return m_detCols; }
    bool TemplateExportable() const { return m_templateExportable; }
    bool TableFilled() const { return m_tableFilled; }
    bool InteractiveExport() const { return m_interactiveExport; }
    void SetInteractiveExport(bool on) { m_interactiveExport = on; }
    bool DetTableBuilt() const { return m_detTableBuilt; }
    bool PumpMessages() const { return m_pumpMessages; }
    QString ServerAddress() const { return m_serverAddress; }
    int ServerPort() const { return m_serverPort; }
    QString UserId() const { return m_userId; }
    QString OrgId() const { return m_orgId; }
    QString StaffId() const { return m_staffId; }
    QString EnrollYear() const { return m_enrollYear; }

    // Components, named as the frame's form names them.
    QFrame *Panel1, *Panel2, *Panel3, *Panel4, *plEditButtons, *plFonts, *plPrnButtons, *plDetails,
        *plButtons_Details;
    QLabel *lbFont, *Image1;
    QComboBox *cmbFont, *cmbFontSize;
    QToolButton *btnOpen, *btnLeft, *btnCenter, *btnRight, *btnJustify, *btnIdentDec, *btnIdentInc,
        *btnBold, *btnItalic, *btnUnderline, *btnFont, *btnFontColor;
    QToolButton *btnSaveAs, *btnToExcel, *btnCopyToWord, *btnCopy, *btnPreview, *btnPrn, *btnToPDF;
    // The save panel's submit button "提交保存" and the hidden edit-again button.
    QToolButton *btnSaveRVE, *btnModify;
    QToolButton *btnToExcel_Details, *btnCopyToWord_Details, *btnCopy_Details, *btnPreview_Details,
        *btnPrn_Details, *btnToPDF_Details;
    TRichEditor *rveHeader, *rve, *rveDetails;
    QSplitter *spDetails;

public Q_SLOTS:
    void rveEnter();
    void plDetailsExit() { rveEnter(); }
    void rveDetailsEnter();
    void btnCopy_DetailsClick();
    void btnToExcelClick();

Q_SIGNALS:
    // The output side (print, preview, exports) listens to these; `details` names the pane.
    void outputRequested(const QString &action, bool details);
    void busyChanged(bool busy);

private:
    friend struct TRVE_FillRun;

    struct StandardTableArgs {
        QString sql;
        const QJsonArray *rows; // given rows instead of the SQL (see fromRows)
        QString fields, captions, specs, sectionFields, title, subtitle, footer;
        int append, orientation, numberWidth;
        bool moveToTop;
        int linkStyle;
        QString links;
        bool fromRows = false; // fill from `rows`; a missing array then reads as a failed query
        RowSource unseenRowsAgain = {};
        QString whyNoRows = {}; // the failed query's reason; else the first client's last error
    };
    void standardTable(const StandardTableArgs &args);
    int fillQueryTable(const QJsonArray *rows, bool numberColumn, bool keepEditable, bool append,
                       bool moveToTop, const RowSource &unseenRowsAgain = {},
                       const QString &whyNoRows = {});
    int runQueryTable(const QString &fields, const QString &sql, bool numberColumn,
                      bool keepEditable, bool append, bool moveToTop);
    int emptyResult(const QJsonArray *rows, bool append, const QString &whyNoRows);
    // Rows of which none is an object: the failure paper, or, appended, only their note.
    int noReadableRow(const QStringList &unreadable, bool append);
    void resetDocument();
    void leaveFinishedBulletin();

    void buildControls();
    QToolButton *addButton(QWidget *panel, const char *name, const QString &hint);
    void showFailurePaper(const QString &detail);
    QTextCursor caret() const;
    void setCaret(const QTextCursor &cursor);
    void insertLine(QTextCursor &cur, const QString &text, int textStyle, int paraStyle);
    void insertIncompleteTableNote(QTextCursor &cur, const QStringList &failures);
    void insertPageBreak(QTextCursor &cur);
    void writeRowTexts(const QStringList &texts, int row, int vAlign);
    void applyGridBorders(int row, int col);
    bool readFreeFormSpecs(const QString &captions, const QString &specs, ReportSpec::Reader reader,
                           int count);
    ReportTableLook freeFormLook(int outerBorder, int gridMode) const;
    const ReportSpec::Column &col(int c) const;
    int newLinkId(const QString &tag);
    void forgetLinks();
    void showDetailsPane();
    void writeNoData(TRichEditor *editor, const QString &text);
    QString detailsCellText(const QJsonArray *rows, int row, int c, QList<double> &totals) const;
    QString detailsTotalText(int c, const QList<double> &totals) const;

    TRVE_FrameVariant m_variant;
    ReportStyleSheet rvs;
    std::unique_ptr<TReportQueryClient> m_client1, m_client2;

    QString m_prnTitle = QStringLiteral("健儿名册中心资料");
    QString m_docTitle = QStringLiteral("查询结果");
    int m_orientation = 0;
    bool m_detailsLandscape = false;
    int m_exportState = 0;
    QString m_exportFileName;
    QString m_reportFolder;
    int m_bulletinMode = 0;
    bool m_keyCellsHidden = false;
    TitleCallback m_titleCallback;
    int m_bottomMarginMM = 12;
    QString m_pageNote;
    int m_reportLanguage = 0;
    QString m_serverAddress;
    int m_serverPort = 6818;
    QString m_clientAddress = QStringLiteral("127.0.0.1");
    QString m_userId = QStringLiteral("Anonymous");
    QString m_staffId, m_orgId, m_enrollYear;
    int m_numberColumnWidth = 30;
    bool m_pumpMessages = true;
    bool m_busy = false;

    // Query-table state (set-up) and the columns shared with the free-form tables.
    ReportSpec::ColumnSet m_cols;
    int m_columnCount = 0;
    bool m_setupValid = true;
    QStringList m_sectionFields, m_sectionLast;
    QList<ReportSpec::Link> m_links;
    QString m_tableTitle, m_tableSubtitle, m_tableFooter;
    int m_cellTextStyle = 4, m_titleTextStyle = 8, m_subtitleTextStyle = 11,
        m_subtitleParaStyle = 2;
    int m_footerTextStyle = 4, m_footerParaStyle = 1, m_linkTextStyle = 33;
    QList<double> m_colTotal;
    QStringList m_colLast;
    QList<QList<double>>
        m_keySubtotal; // one row per key column, ColumnCount entries; empty otherwise

    // Recorded cells and flags read by the exports.
    RecordedTexts m_cellTextList;
    QStringList m_detCellTextList;
    // A fill whose table is recorded but not laid out yet (see LayOutDeferredTable).
    struct DeferredFill {
        RowSource rows;
        bool numberColumn, keepEditable, moveToTop;
    };
    std::optional<DeferredFill> m_deferredFill;
    quint64 m_cellRecordId = 0;
    void forgetRecordedCells(); // empties CellTextList under a new record id
    bool m_templateExportable = false, m_tableFilled = false, m_interactiveExport = false,
         m_detailsDrillDown = false;

    // Free-form table being built.
    std::unique_ptr<TReportTable> m_table;
    bool m_tableWritten = false; // handed to the document: later writes are ignored
    int m_tableTextStyle = 0, m_tableGridMode = 0;
    int m_tableRowsAdded = 0;          // by AddRowToTable and AddUnreadableRow
    QStringList m_tableUnreadableRows; // named below the table

    // Details definition.
    ReportSpec::ColumnSet m_detCols;
    QString m_detFieldListText, m_detailsSql, m_detailsSqlTail, m_detailsTitle, m_detailsSubtitle;
    bool m_detTableBuilt = false;

    // Parts of the submit path; empty until a target is set.
    QString m_uploadFirst, m_uploadSecond, m_uploadKeys, m_uploadThird;

    // Conditions of the links written by fills of this frame, by link id.
    QHash<int, QString> m_linkTags;
    int m_nextLinkId = 0;
};
