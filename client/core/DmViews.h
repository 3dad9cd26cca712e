#pragma once
// The data module's shared views: the registration status text, the fillers and selectors of
// combo boxes and string lists, the list requests behind the forms' picking lists, the trees and
// counts, and the shared icons.
//
// Combo boxes: a QComboBox stands for a combo box, an editable one for a combo edit. A parallel id
// list is a QStringList of the caller's whose string i belongs to item i. Fillers make at most
// one request and never show a message; a failed query leaves the code and text in the engine.
// Tree nodes carry their data as a JSON object of their own (SetTreeNodeData).

#include "DmServices.h"
#include "ImageList.h"

class QCheckBox;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

class TDMViews : public virtual TDMServices {
public:
    // Registration status of an athlete row: athlete type, registration kind, status number.
    static QString GetRegistrationStatusText(int athleteType, int enrollType, int status);

    // Fillers: the number of rows taken. Without append the control (and id list) is emptied
    // first, whatever follows; nothing is selected after a fill.
    int LoadListFromSql(QStringList &list, const QString &field, const QString &sql, bool append);
    int LoadComboFromSql(QComboBox *combo, const QString &nameField, const QString &sql,
                         bool append);
    int LoadComboAndListFromSql(QComboBox *combo, const QString &nameField, const QString &sql,
                                bool append, const QString &idField, QStringList *ids);
    int LoadComboEditFromSql(QComboBox *comboEdit, const QString &nameField, const QString &sql,
                             bool append);
    int LoadComboEditAndListFromSql(QComboBox *comboEdit, const QString &nameField,
                                    const QString &sql, bool append, const QString &idField,
                                    QStringList *ids);
    static int LoadComboEditFromRows(QComboBox *comboEdit, const QString &nameField,
                                     const JsonValue *rows, bool append);
    static int LoadComboEditAndListFromRows(QComboBox *comboEdit, const QString &nameField,
                                            const JsonValue *rows, bool append,
                                            const QString &idField, QStringList *ids);
    static int LoadComboAndListFromRows(QComboBox *combo, const QString &nameField,
                                        const JsonValue *rows, bool append, const QString &idField,
                                        QStringList *ids);

    // Search and selection: exact, case-sensitive, first match; -1 when none.
    static int FindComboItem(const QComboBox *combo, const QString &text);
    static int FindComboEditItem(const QComboBox *comboEdit, const QString &text);
    static int SelectComboItem(QComboBox *combo, const QString &text);
    static int SelectComboEditItem(QComboBox *comboEdit, const QString &text);
    static int FindListItem(const QStringList *list, const QString &text);
    // The item whose id (in the parallel list) is the given one; -1 clears the selection.
    static int SelectComboByListValue(QComboBox *combo, const QStringList *ids, const QString &id);
    static int SelectComboEditByListValue(QComboBox *comboEdit, const QStringList *ids,
                                          const QString &id);
    static void SetComboIndex(QComboBox *combo, int index);
    static void SetCheckBox(QCheckBox *box, int value);
    static void FillComboFromList(QComboBox *combo, const QStringList &list);

    // List requests: the answer (rows as the engine's current rows), or null on failure. The
    // athlete type goes out only when above 0; integers go out as decimal texts.
    int GetStaffGroupNo();
    Answer GetSportsList();
    Answer GetAthleteSportList(int athleteType, int gameId);
    Answer GetAthleteSportListEx(int athleteType, int gameId, const QString &schoolId);
    Answer GetDelegationList(int athleteType, int gameId);
    Answer GetSchoolList(const QString &name);
    Answer GetPortalList(const QString &operation);
    Answer GetCoachDelegationList();
    Answer GetCoachSportList();
    Answer GetPhotoTitles(int staffType);
    Answer GetSchoolPowerList(const QString &schoolId);
    Answer GetUserPowers(int staffType);
    Answer GetResultDocument(int gameId, const QString &sportId, int scheduleId, int docType,
                             int returnDoc, int mode);

    // Trees and counts.
    // The school's game results by year, class and game; 0 for an empty school id (nothing
    // touched). leafLevel receives 4, the level of the game nodes.
    int LoadSchoolGameResultTree(QTreeWidget *tree, const QString &schoolId,
                                 const QString &schoolName, int &leafLevel);
    // Below the first top node of a game: its sport node, or that node's group child.
    static QTreeWidgetItem *FindTreeItemByIds(const QTreeWidget *tree, const QString &gameId,
                                              const QString &sportId, const QString &groupId);
    // Has the server recount a sport's team totals: 0, or the error code after showing its text.
    int SumSportScore(const QString &orgId, const QString &gameId, const QString &sportId);
    int CountSportGroups(const QString &orgId, int gameId, const QString &sportId);

    // A tree node's data: a JSON object held by the node itself.
    static constexpr int NodeDataRole = Qt::UserRole;
    static void SetTreeNodeData(QTreeWidgetItem *item, const JsonValue &data);
    static JsonValue TreeNodeData(const QTreeWidgetItem *item);
    // A field of the node's data: the key as given, then lower-cased; "" when missing.
    static QString TreeNodeText(const QTreeWidgetItem *item, const QString &key);

    // The shared icons by role.
    TImageList ImageList1;

private:
    Answer sendList(const char *function, bool platform, const QString &functitle,
                    const QList<QPair<QString, QString>> &extras);
    // The rows of an SQL filler: null when the name field is empty or the query failed.
    const JsonValue *fillerRows(const QString &nameField, const QString &idField,
                                const QString &sql);
};
