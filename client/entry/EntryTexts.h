#pragma once
// Texts of the entry page that follow rules: the result fields' character filter, the composed
// entry message, the fee line and where an enlarged picture is saved.

#include <QString>
#include <QStringList>

namespace entrypage {

// Formatted results keep digits, ":" and "."; "*", "/" and ";" become ":"; every other
// character is dropped and named in `rejected`, in order.
struct FilteredResult {
    QString text;
    QStringList rejected;
};
FilteredResult filterResultText(const QString &text);
// Result types whose fields take any text.
inline bool resultTypeIsFree(int resultType) {
    return resultType == 0 || resultType == 19;
}

// An athlete's name without the list's marks "*", "⊙", "★" and "◎".
QString messageName(const QString &listName);
// Adds the name, or takes it out when it is there already.
void toggleMessageName(QStringList &names, const QString &name);
// "【a;b】" for the names, then "报名" (or "测试报名") + sport + event (+ "=" when the sport asks
// for a result) when an event is chosen.
QString composeEntryMessage(const QStringList &names, const QString &eventTitle, int testMode,
                            const QString &sportName, int sportNeedResult);

// "应缴报名费：…元，已缴报名费：…元" with the server's texts.
QString feeLine(const QString &required, const QString &paid);

// The folder under the documents folder for the game (skipped when empty) and the sport, and
// the file for the athlete; every part made a plain file name.
QString pictureFolder(const QString &documents, const QString &gameName, const QString &sportName);
QStringList pictureFolderLevels(const QString &documents, const QString &gameName,
                                const QString &sportName);
QString pictureFileName(const QString &athleteName, const QString &athleteId);

} // namespace entrypage
