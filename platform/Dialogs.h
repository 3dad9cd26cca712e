#pragma once
// Message boxes, Yes/No confirmations and file dialogs go through this one service, so that
// handlers can be driven by tests without a display. The program installs the widget-backed
// implementation (platform/widgets/WidgetDialogs.h); until then the service answers like a user
// who cancels everything (No, no file) and shows nothing.

#include "platform/ServiceSlot.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QVariant>

namespace platform {

class Dialogs {
public:
    // Modal results of confirmYesNo(); callers go on only on Yes.
    static constexpr int Yes = 6;
    static constexpr int No = 7;

    virtual ~Dialogs() = default;

    virtual void information(const QString &text, const QString &caption = {}) = 0;
    virtual void warning(const QString &text, const QString &caption = {}) = 0;
    virtual void error(const QString &text, const QString &caption = {}) = 0;
    virtual int confirmYesNo(const QString &text, const QString &caption = {}) = 0;
    // The chosen path, or "" when the user cancels. `filter` as in "Excel文件 (*.xls *.xlsx)".
    virtual QString openFileName(const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &folder,
                                 const QString &filter) = 0;

    static Dialogs &instance() { return ServiceSlot<Dialogs>::get(); }
    static Dialogs *install(Dialogs *dialogs) { return ServiceSlot<Dialogs>::install(dialogs); }
    static Dialogs &fallback();
};

// The test answerer: records every dialog shown and takes its answers from a queue.
// confirmYesNo() takes the next answer as an int (Dialogs::Yes/No), the file dialogs as a path.
// An empty queue answers No and "" (cancel). Installs itself for its lifetime.
class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Information, Warning, Error, Confirm, OpenFile, SaveFile };
    struct Shown {
        Kind kind;
        QString text;    // message text, or the file dialog's caption
        QString caption; // caption, or the file dialog's filter
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void nextAnswer(const QVariant &answer) { m_answers.enqueue(answer); }
    const QList<Shown> &shown() const { return m_shown; }
    // Texts of the messages shown (information, warning, error, confirm), in order.
    QStringList messages() const;
    int pendingAnswers() const { return int(m_answers.size()); }

    void information(const QString &text, const QString &caption = {}) override;
    void warning(const QString &text, const QString &caption = {}) override;
    void error(const QString &text, const QString &caption = {}) override;
    int confirmYesNo(const QString &text, const QString &caption = {}) override;
    QString openFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &folder,
                         const QString &filter) override;

private:
    QVariant takeAnswer(const QVariant &whenEmpty);

    QQueue<QVariant> m_answers;
    QList<Shown> m_shown;
    Dialogs *m_previous = nullptr;
};

} // namespace platform
