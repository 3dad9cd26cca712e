#pragma once
// An add that the server took is told as taken, also where the list the page reads again after
// it cannot be read: told only that the read failed, a user takes the add for failed and adds the
// record a second time. Each page holds one TTakenAdds for all of its add roads:
//
//     const QList<kit::AddedRecord> game{{QStringLiteral("赛事"), m_dm.OrgID, name}};
//     if (!TakenAdds.MayAdd(game))
//         return; // taken before and not listed since: the user keeps the one there is
//     ... the add; when the server took it, the list read again ...
//     TakenAdds.Taken(game, kit::unreadList(m_dm, listed));

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TDM;

namespace kit {

// A record as an add names it: the same kind, parent and name is the same record.
struct AddedRecord {
    QString kind;   // as the page calls such records: "赛事", "年龄组"
    QString parent; // the ids of what it is added to (the game, the sport …)
    QString name;   // what the user gave it, or the line it was read from
};

// Records of one kind added to one parent under these names (the lines of a batch).
QList<AddedRecord> addedRecords(const QString &kind, const QString &parent,
                                const QStringList &names);

class TTakenAdds {
public:
    // Before an add of `records`: true to send it. Where one of them was taken before and no
    // list has shown it since, the user is asked whether to add it again; No sends nothing.
    bool MayAdd(const QList<AddedRecord> &records) const;
    // After the server took `records`: `unread` is why what the page read again after it (the
    // list, or the new record itself: `read`) failed, "" when it shows them. An unread list keeps
    // them in mind and tells the user they were added.
    void Taken(const QList<AddedRecord> &records, const QString &unread,
               const QString &read = QStringLiteral("列表"));
    // Runs the reads an add makes again; `reads` gives why the list (or the new record) could not
    // be read, "" when it was. A chosen record among them that cannot be read either is not told
    // on its own where the add's note will tell why: one message, the add's. Told otherwise.
    QString Reread(const std::function<QString()> &reads) const;
    // The same for a page that tells the outcome in a message of its own: the note to add to it
    // ("" when the list shows them).
    QString TakenNote(const QList<AddedRecord> &records, const QString &unread,
                      const QString &read = QStringLiteral("列表"));

private:
    QList<AddedRecord> m_unlisted;
};

// Why what a page read again is not shown: "" when `listed`, else the engine's reason for the
// failed read, or that the answer brought nothing to show.
QString unreadList(const TDM &dm, bool listed);

} // namespace kit
