/*
 * Builds the entry page's texts and picture paths from plain arguments, without widgets or kept
 * state. The message functions work in sequence: a list name loses its marks, is toggled in a name
 * list, and that list becomes the message. The picture functions give a folder path and a file
 * name but create nothing on disk.
 */
#include "EntryTexts.h"

#include "shared/FileNames.h"
#include "shared/ResultMarks.h"

#include <QDir>

namespace entrypage {

FilteredResult filterResultText(const QString &text) {
    FilteredResult out;
    for (const QChar c : text) {
        // "1*02/5a" gives "1:02:5" and rejects "a".
        if (c == u'*' || c == u'/' || c == u';')
            out.text += u':';
        else if (resultmarks::isMarkCharacter(c))
            out.text += c;
        else
            out.rejected << QString(c);
    }
    return out;
}

QString messageName(const QString &listName) {
    QString name = listName;
    // The marks go wherever they stand in the name, not only at its ends.
    for (const char16_t *mark : {u"*", u"⊙", u"★", u"◎"})
        name.remove(QString::fromUtf16(mark));
    return name;
}

void toggleMessageName(QStringList &names, const QString &name) {
    const qsizetype at = names.indexOf(name);
    if (at >= 0)
        names.removeAt(at);
    else
        names.append(name);
}

QString composeEntryMessage(const QStringList &names, const QString &eventTitle, int testMode,
                            const QString &sportName, int sportNeedResult) {
    QString text;
    if (!names.isEmpty())
        text = QStringLiteral("【") + names.join(u';') + QStringLiteral("】");
    if (!eventTitle.isEmpty()) {
        text += (testMode == 1 ? QStringLiteral("测试报名") : QStringLiteral("报名")) + sportName +
                eventTitle;
        if (sportNeedResult != 0)
            text += u'=';
    }
    return text;
}

QString feeLine(const QString &required, const QString &paid) {
    return QStringLiteral("应缴报名费：") + required + QStringLiteral("元，已缴报名费：") + paid +
           QStringLiteral("元");
}

QStringList pictureFolderLevels(const QString &documents, const QString &gameName,
                                const QString &sportName) {
    // The list starts with one level, so last() always has an element. Each further level extends
    // the one before it, and a name that cleans to nothing adds none.
    QStringList levels{QDir(documents).filePath(QStringLiteral("参赛学籍证明"))};
    for (const QString &name : {gameName, sportName}) {
        const QString part = plainFileName(name);
        if (!part.isEmpty())
            levels << QDir(levels.last()).filePath(part);
    }
    return levels;
}

QString pictureFolder(const QString &documents, const QString &gameName, const QString &sportName) {
    return pictureFolderLevels(documents, gameName, sportName).last();
}

QString pictureFileName(const QString &athleteName, const QString &athleteId) {
    // The name is cleaned with its extension already attached; "photo.png" stands in when nothing
    // is left.
    const QString name = plainFileName(athleteName + u'-' + athleteId + QStringLiteral(".png"));
    return name.isEmpty() ? QStringLiteral("photo.png") : name;
}

} // namespace entrypage
