#pragma once
// The staff import from pasted spreadsheet rows: the column boxes and where each cell goes, the
// title list the ticked boxes make, how a pasted line becomes cells, and the path parameters of
// the registration ("APP_Staff_Registration") and the record ("APP_Coach_Save_Info"). Pure.

#include <QList>
#include <QString>
#include <QStringList>

namespace staffpage {

// One column box: its caption is the title, and the cell under it goes to parameter `param`
// of road 'R' (registration) or 'S' (record), as part `part` of a "|"-joined value. Road 0:
// a column to skip.
struct ImportColumn {
    const char *caption; // UTF-8
    const char *box;
    char road;
    int param;
    int part;
};
inline constexpr int ImportColumnCount = 34;
extern const ImportColumn ImportColumnTable[ImportColumnCount];

inline constexpr int RegistrationParamCount = 17;
inline constexpr int RecordParamCount = 15;
inline const QString RegistrationFunction = QStringLiteral("APP_Staff_Registration");
inline const QString RecordFunction = QStringLiteral("APP_Coach_Save_Info");
inline const QString IdCardTitle = QStringLiteral("身份证号码");

// The title list after the user ticked or unticked an ordinary box (its caption).
void tickColumn(QStringList &titles, const QString &caption, bool ticked);
// After the identity-number box: ticked, the birthday and gender columns give way to skip
// titles, since both are read from the number; unticked, the skip titles stay.
void tickIdCardColumn(QStringList &titles, bool ticked);
// "【" + titles + "】", joined by a tab, or by a space after the identity-number box.
QString importTitleLine(const QStringList &titles, bool fromIdCard);
// The memo's lines with the title line first.
QStringList withTitleLine(QStringList lines, const QString &title, bool fromIdCard);

// What a pasted line is.
enum class LineKind { Title, Blank, TooFewCells, PipeInCell, Row };
struct ImportLine {
    LineKind kind = LineKind::Blank;
    QStringList cells;
};
// Lines without a tab: tabs and runs of spaces separate cells, "!" or "！" alone marks an
// empty cell, "\" and "/" become "-".
QString normaliseSpacedLine(const QString &line);
// A line with a tab splits at tabs only, empty cells kept, so a value may hold spaces. A row
// needs more than three cells; "|" inside a cell would shift the "|"-joined parameters.
ImportLine splitImportLine(const QString &line);
// Index of the first data line: after a title line ("【" in the first line), else 0.
int firstDataLine(const QStringList &lines);
// Refusal of the chosen titles before anything is asked, or "".
QString importTitlesRefusal(const QStringList &titles);

struct ImportContext {
    QString userId, ownStaffId, orgId, kindCode, sportFallback, defaultPassword;
};
// The cell under a title, trimmed; "" when the title is not chosen or the row is short.
QString importCell(const QStringList &titles, const QStringList &cells, const QString &caption);
// The names ("姓名") of the persons the rows of the pasted lines would register, in order.
QStringList importNames(const QStringList &titles, const QStringList &lines);
QStringList registrationParams(const ImportContext &context, const QStringList &titles,
                               const QStringList &cells);
QStringList recordParams(const ImportContext &context, const QString &newStaffId,
                         const QStringList &titles, const QStringList &cells);

// The closing message: how many persons came in, and every line left out or left incomplete.
struct ImportOutcome {
    struct Line {
        int number; // 1-based line of the memo
        QString text, reason;
    };
    int imported = 0;
    QStringList importedNames; // of the persons registered, in order
    bool stopped = false;
    QList<Line> skipped, incomplete;
};
QString skipReason(LineKind kind);
QString importSummary(const ImportOutcome &outcome);

} // namespace staffpage
