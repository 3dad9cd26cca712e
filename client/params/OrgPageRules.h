#pragma once
// The organisation page as rules: which record panels the unlock gesture opens, the code a new
// organisation is sent under, the function-type texts, the organisation list's query and the
// three organisation pictures. Pure rules, no widgets and no requests.

#include <QString>
#include <QStringList>

namespace OrgRules {

// The two record panels: the record fields (plOrgPara_Admin) and the policy switches
// (plOrgPara).
struct Unlock {
    bool recordFields = false, policySwitches = false;
    bool operator==(const Unlock &) const = default;
};
// shownIsOwn: the shown organisation is the logged-in one; sameServer: its server address is the
// logged-in organisation's server.
Unlock UnlockPanels(int power, bool shownIsOwn, bool sameServer);

// Power 188 creates organisations under its own prefix; everybody else sends the code as typed.
QString NewOrgID(const QString &typed, const QString &prefix, int power);

// The function types 0 to 8 by name; any other value is "公开赛事类别", the tenth item.
const QStringList &FuncTypeTexts();
QString FuncTypeText(int funcType);

// Fields "OrgID;OrgName;OrgFuncType;APP_Server_Address" of the organisations the user may see:
// from power 199 all of them, else the own one and its children while open.
QString OrgListSql(const QString &orgId, int power);

struct Picture {
    int kind; // "phototype"
    const char *label, *setQuestion, *changeQuestion, *clearQuestion;
    bool pngOnly;
};
const Picture (&Pictures())[3];
// The file dialog's filters, the first one shown: PNG for the PNG-only kinds.
QString PictureFilter(bool pngOnly);
// A PNG-only kind takes a file only by its ".png" extension, in any case.
bool Accepts(const Picture &picture, const QString &path);

} // namespace OrgRules
