#include "SaveWaits.h"

#include "EventBinding.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace views {

void tellWhatSaveWaitsFor(QAbstractButton *save, const QWidget *entry,
                          std::function<QString()> waiting) {
    const auto tell = [save, entry = QPointer<const QWidget>(entry), waiting = std::move(waiting)] {
        const QString text =
            !save->isEnabled() && entry && entry->isEnabled() ? waiting() : QString();
        save->setToolTip(text);
        save->setAccessibleDescription(text);
    };
    // Pointed at: before Qt shows the tip, so that it is what the fields hold now.
    bind::onEvent(save, QEvent::ToolTip, tell);
    bind::onEvent(save, QEvent::EnabledChange, tell);
}

QString waitingFor(std::initializer_list<std::pair<bool, const char *>> fields) {
    QStringList missing;
    for (const auto &[isMissing, caption] : fields)
        if (isMissing)
            missing << QString::fromUtf8(caption);
    return waitingFor(missing);
}

QString waitingFor(const QStringList &missing) {
    return missing.isEmpty() ? QString() : QStringLiteral("请先填写") + missing.join(u'、');
}

} // namespace views
