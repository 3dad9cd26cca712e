#include "TakenAdds.h"

#include "ChosenRecord.h"
#include "Datamodule.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace kit {

namespace {

bool same(const AddedRecord &a, const AddedRecord &b) {
    return a.kind == b.kind && a.parent == b.parent && a.name.trimmed() == b.name.trimmed();
}

bool sameList(const AddedRecord &a, const AddedRecord &b) {
    return a.kind == b.kind && a.parent == b.parent;
}

// "赛事“春季联赛”", or the kind once before the names of several.
QString named(const QList<AddedRecord> &records) {
    QStringList names;
    for (const AddedRecord &r : records)
        names << r.name.trimmed();
    return records.first().kind + u'“' + names.join(u'、') + u'”';
}

} // namespace

QList<AddedRecord> addedRecords(const QString &kind, const QString &parent,
                                const QStringList &names) {
    QList<AddedRecord> records;
    for (const QString &name : names)
        records.append({kind, parent, name});
    return records;
}

bool TTakenAdds::MayAdd(const QList<AddedRecord> &records) const {
    QList<AddedRecord> taken;
    for (const AddedRecord &r : records)
        for (const AddedRecord &unlisted : m_unlisted)
            if (same(r, unlisted)) {
                taken << r;
                break;
            }
    if (taken.isEmpty())
        return true;
    return platform::Dialogs::instance().confirmYesNo(
               named(taken) + QStringLiteral("刚才已经添加，只是添加后未能重新读取。\r\r"
                                             "是否仍要再添加一次？")) == platform::Dialogs::Yes;
}

void TTakenAdds::Taken(const QList<AddedRecord> &records, const QString &unread,
                       const QString &read) {
    const QString note = TakenNote(records, unread, read);
    if (!note.isEmpty())
        platform::Dialogs::instance().information(note);
}

QString TTakenAdds::TakenNote(const QList<AddedRecord> &records, const QString &unread,
                              const QString &read) {
    if (records.isEmpty())
        return {};
    if (unread.isEmpty()) { // the list shows them, and every record before of the same list
        m_unlisted.removeIf([&records](const AddedRecord &unlisted) {
            return std::any_of(records.begin(), records.end(),
                               [&unlisted](const AddedRecord &r) { return sameList(r, unlisted); });
        });
        return {};
    }
    for (const AddedRecord &r : records)
        if (std::none_of(m_unlisted.begin(), m_unlisted.end(),
                         [&r](const AddedRecord &unlisted) { return same(r, unlisted); }))
            m_unlisted << r;
    return QStringLiteral("已添加") + named(records) + QStringLiteral("，但未能重新读取") + read +
           QStringLiteral("：\r") + unread + QStringLiteral("\r\r请稍后刷新查看，不要重复添加。");
}

QString TTakenAdds::Reread(const std::function<QString()> &reads) const {
    QString unread;
    const QString held = holdReadFailures([&] { unread = reads(); });
    if (unread.isEmpty() && !held.isEmpty())
        platform::Dialogs::instance().information(held);
    return unread;
}

QString unreadList(const TDM &dm, bool listed) {
    if (listed)
        return {};
    const QString reason = dm.GetLastErrorText().trimmed();
    return dm.GetLastErrorCode() < 0 && !reason.isEmpty()
               ? reason
               : QStringLiteral("服务器没有返回所需的资料！");
}

} // namespace kit
