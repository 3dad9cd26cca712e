#pragma once
// The entry summary of a game as pure rules: the form a kind asks for, the server requests of
// its rows, the cells taken from the server's answers, its titles and legends.

#include "GameReportFrame.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace EntrySummary {

using GameReport::Flavour;

// The athlete entry summary, the staff entry summary, or the judge summary.
enum class Mode { Athletes = 0, Staff = 1, Judges = 2 };

struct Form {
    Mode mode = Mode::Athletes;
    int selector = 0;
    bool closed = false;    // only the sports whose entry has closed
    bool shortForm = false; // the short form, without legend
};
// 27 the judge form (live entries), 10 and more the staff form of the last digit's entries,
// below 10 the athlete form of that entry source.
Form formOf(int kind, bool closed, bool shortForm);

// The summary a report code of the game dispatch prints (codes 5 to 10); none for another code.
struct CodeArguments {
    int kind = 0;
    bool closed = false, shortForm = false;
};
std::optional<CodeArguments> codeArguments(int reportCode, int selector);

// The path of "APP_Get_Game_Entry_Total" for each kind of row.
QString sportRowPath(const Form &f, const QString &orgId, int gameId, const QString &sportId);
QString judgeGameRowPath(const Form &f, const QString &orgId, int judgeGameId);
QString judgeTotalPath(const Form &f, const QString &orgId, int gameId,
                       Flavour flavour = Flavour::Docsmith);
QString athleteTotalPath(const Form &f, const QString &orgId, int gameId);
QString staffRowPath(const Form &f, const QString &orgId, int gameId, const QString &category);

// The staff rows: label and the server's category.
struct StaffRow {
    const char *label;
    const char *category;
};
inline constexpr StaffRow kStaffRows[] = {
    {"团部人数", "团部"}, {"领队人数", "领队"}, {"教练人数", "教练"}, {"其他人数", "其他人员"}};

// Captions and column specs around the middle columns (delegations or judge classes).
struct Columns {
    QString captions, specs;
};
Columns columns(Mode mode, const QStringList &middleCaptions, Flavour flavour = Flavour::Docsmith);
int textStyle(int columnKeys);

// A cell of an answer row: the member as text, "|" breaking it into lines (unless `asIs`); a
// missing member gives " ".
QString cell(const QJsonObject &answer, const QString &member, bool asIs = false);

// The labels of the total rows.
QString judgeTotalLabel(Flavour flavour = Flavour::Docsmith);
QString athleteTotalLabel();

// The cells of a sport or judge game row (label from the answer), of a total row, or of a staff
// row (`staffIndex` into kStaffRows).
QStringList sportRowCells(Mode mode, const QJsonObject &answer, const QStringList &columnKeys);
QStringList judgeTotalCells(const QJsonObject &answer, const QStringList &columnKeys,
                            Flavour flavour = Flavour::Docsmith);
QStringList athleteTotalCells(const QJsonObject &answer, const QStringList &columnKeys);
QStringList staffRowCells(Mode mode, int staffIndex, const QJsonObject &answer,
                          const QStringList &columnKeys);

// The print title (with the entry source's tag) and the heading (without).
QString printTitle(const Form &f, const QString &gameName, Flavour flavour = Flavour::Docsmith);
QString heading(const Form &f, const QString &gameName, Flavour flavour = Flavour::Docsmith);
// The legend of the full forms, and of the brief ones (the print library's judge summary only).
QString legend(Mode mode, Flavour flavour = Flavour::Docsmith);
QString briefLegend(Mode mode, Flavour flavour = Flavour::Docsmith);

} // namespace EntrySummary
