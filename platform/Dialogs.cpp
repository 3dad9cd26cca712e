#include "platform/Dialogs.h"

namespace platform {
namespace {

class SilentDialogs final : public Dialogs {
public:
    void information(const QString &, const QString &) override {}
    void warning(const QString &, const QString &) override {}
    void error(const QString &, const QString &) override {}
    int confirmYesNo(const QString &, const QString &) override { return No; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace

Dialogs &Dialogs::fallback() {
    static SilentDialogs silent;
    return silent;
}

// m_previous is declared last, so the queue and the record already exist when the object becomes
// reachable through the slot.
ScriptedDialogs::ScriptedDialogs() : m_previous(Dialogs::install(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    Dialogs::install(m_previous);
}

QStringList ScriptedDialogs::messages() const {
    QStringList texts;
    for (const Shown &shown : m_shown)
        if (shown.kind != Kind::OpenFile && shown.kind != Kind::SaveFile)
            texts.append(shown.text);
    return texts;
}

// Confirmations and file dialogs draw from this one queue, so answers must be queued in the order
// the dialogs appear. A queued text that is no number reaches confirmYesNo() as 0, which is not
// Yes.
QVariant ScriptedDialogs::takeAnswer(const QVariant &whenEmpty) {
    return m_answers.isEmpty() ? whenEmpty : m_answers.dequeue();
}

void ScriptedDialogs::information(const QString &text, const QString &caption) {
    m_shown.append({Kind::Information, text, caption});
}

void ScriptedDialogs::warning(const QString &text, const QString &caption) {
    m_shown.append({Kind::Warning, text, caption});
}

void ScriptedDialogs::error(const QString &text, const QString &caption) {
    m_shown.append({Kind::Error, text, caption});
}

int ScriptedDialogs::confirmYesNo(const QString &text, const QString &caption) {
    m_shown.append({Kind::Confirm, text, caption});
    return takeAnswer(No).toInt();
}

QString ScriptedDialogs::openFileName(const QString &caption, const QString &,
                                      const QString &filter) {
    m_shown.append({Kind::OpenFile, caption, filter});
    return takeAnswer(QString()).toString();
}

QString ScriptedDialogs::saveFileName(const QString &caption, const QString &,
                                      const QString &filter) {
    m_shown.append({Kind::SaveFile, caption, filter});
    return takeAnswer(QString()).toString();
}

} // namespace platform
