#pragma once
// The code lists of the competition-rules page: the game types and athlete-data modes (combo
// items whose stored codes are not their positions), the numbered lists of the game and sport
// panels, and the national-registration rule that enables the age and rank inputs. Pure data.

#include <QList>
#include <QString>
#include <QStringList>

namespace RuleCodes {

struct CodeItem {
    int code;
    const char *text; // UTF-8
};

// A combo whose items stand for codes: the item of a stored code and the code of an item.
class CodeList {
public:
    explicit CodeList(QList<CodeItem> items) : m_items(std::move(items)) {}
    QStringList texts() const;
    int indexOfCode(int code) const; // -1 for a code the list does not hold
    int codeAt(int index) const;     // -1 outside the list
    int size() const { return int(m_items.size()); }

private:
    QList<CodeItem> m_items;
};

const CodeList &GameTypeCodes();        // "8-全运会" ... "49-体能测试"
const CodeList &EntrySourceTypeCodes(); // "注册系统运动员资料模式" (0) ... (16)
// The age group's own captions of the same codes: its item 6 (code 23) reads without "审核".
QStringList GroupEntrySourceTypeItems();

// Lists whose value is the item number.
QStringList EntryTypeItems();          // who may enter athletes, 0-3
QStringList NationalEnrollTypeItems(); // 13 items, the last two empty
QStringList DisableEntryTypeItems();   // 0-7
QStringList DisableGameTypeItems();    // the pick list: "", "省运会", ...

// Which national-registration codes ask for the age limit and for the rank limit; none for no
// selection (-1).
bool NationalAgeEnabled(int index);
bool NationalRankEnabled(int index);

// The game type of cultural tests: their sports ask for an examination place.
constexpr int CultureTestGameType = 48;

} // namespace RuleCodes
