#pragma once
// The rules of the report walk (report_walk.cpp) that need no window or server: which menus and
// buttons are report items, what a document holds, and the verdict on what an item brought.

#include "WalkServer.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace reportwalk {

enum class Verdict { Data, Refused, Failure, Choice, Nothing };

QString verdictName(Verdict verdict);
// The verdicts of a comma-separated list of names ("data,choice"); unknown names are dropped.
QList<Verdict> verdictsNamed(const QString &names);

// What a report window's document holds: its plain text, the rows below the first of its tables
// that carry any text (a table's first row is its heading), and its lines outside the tables.
struct DocumentSummary {
    QString library; // "libDocsmith.so", "libPaperline.so"
    QString text;
    int tables = 0;
    int bodyRows = 0;
    int freeLines = 0;
    QString rowsText; // the rows under the headings, a line a row: what the report is about
    bool hasData() const;
};
DocumentSummary summarize(const QTextDocument &document);

// Everything an item brought about.
struct Outcome {
    QList<arena::test::WalkRequest> requests;
    QStringList messages;             // the program's and the libraries' message boxes
    QList<DocumentSummary> documents; // report-window documents that changed
    QStringList files; // files handed to the desktop: "name (N bytes)", a folder "name/ (N files)"
    QStringList fileTexts; // the text read back from them, where one could be read
    QStringList grids;     // the page's grids a list query refilled: "name: N rows"
    QStringList notes;     // a page switch, a window closed by the walk, ...
};

struct Judgement {
    Verdict verdict = Verdict::Nothing;
    QString cause; // the failing request, the message, or what little there was
};
Judgement judge(const Outcome &outcome);

// Items of the demo that are known to show no data, each with why: one a line,
// "login<TAB>page<TAB>item<TAB>verdict<TAB>why" as the walk's lists name them; blank lines and
// lines from '#' are notes. An item listed passes with the verdict it is listed with, and only
// with that one.
struct KnownItem {
    QString login, page, item;
    Verdict verdict = Verdict::Nothing;
    QString why;
};
// The entries of such a list; `errors` gets a line for each line that is not an entry.
QList<KnownItem> knownItemsFrom(const QString &text, QStringList *errors);
const KnownItem *findKnown(const QList<KnownItem> &known, const QString &login, const QString &page,
                           const QString &item);

bool isFailureText(const QString &text);
bool isChoiceText(const QString &text);
// Where a document says that it lacks rows it could not read ("本表不完整…"), -1 where it does
// not: such a document fails whatever rows it shows.
int incompleteAt(const QString &text);

// Report menus: every item of them prints, but for the few named in notReportItems().
bool isReportMenu(const QString &menuName);
// Menus that hold report items among others ("队伍管理", the on-site schedule menu): only the
// items that print or export count.
bool isPrintText(const QString &text);
// Items of report menus that only set something up or open an editing page.
bool isNotReportItem(const QString &actionName);
// Buttons that print, export or open a menu with report items.
bool isReportButton(const QString &objectName);
// The query buttons of a page.
bool isQueryButton(const QString &objectName);
// The boxes that choose what a page is about (a game, its sport, a school): every page gets their
// first choice. The filters of a query (unit, sport) get theirs one at a time while the query
// lists nothing or asks for them.
bool isContextBox(const QString &objectName, const QString &parentName);
bool isFilterBox(const QString &objectName);

} // namespace reportwalk
