#pragma once
// The state of the loaded print library: its stored settings and its one report window, which
// it creates lazily, replays the settings onto, hides on request and forgets when it closes.

#include "PaperlineSettings.h"

#include <QPointer>
#include <QString>

#include <functional>

class TReportForm;

class PaperlineLibrary {
public:
    using WindowStep = std::function<void(TReportForm &)>;

    static PaperlineLibrary &instance();

    PaperlineSettings settings;

    TReportForm *window() const { return m_window.data(); }
    void createForm();
    void showForm();
    void closeForm(); // hides
    void quitForm();  // closes and frees
    // The window's after-close routine: forgets the window, then tells the host.
    void forgetReportWindow();

    void setAfterFormShow(PaperlineSettings::HostCallback callback);
    void setAfterFormHide(PaperlineSettings::HostCallback callback);
    void setAfterFormClose(PaperlineSettings::HostCallback callback);
    void setAfterWorkStart(int value);
    void setAfterWorkEnd(int value);
    void setPosition(int left, int top, int width, int height);
    void setOrgServer(const QString &address, int port);
    void setUserId(const QString &orgId, const QString &userId, const QString &staffId);

    // Runs `step` on the window when there is one; nothing thrown leaves it.
    void withWindow(const WindowStep &step);

    // A save of the window's document: its road asks for the file and opens what it wrote.
    // Nothing is handed back to the host.
    void saveDocument(const WindowStep &road);

    // The coach-plan dispatch: kinds 1, 2, 3, 5 build a plan in the window and offer it as a Word
    // file (nothing without a window), kinds 4, 6, 7 answer "暂未提供！", any other does nothing.
    void createCoachPlan(const QString &orgId, const QString &staffId, const QString &date,
                         int kind);
    // The year a yearly plan is for: the first four characters of the date, the current year for
    // none.
    static QString planYear(const QString &date);

    // Why the last results bulletin was a failure paper instead (UTF-8); empty when it was made.
    void setBulletinFailure(const QString &reason) { m_bulletinFailure = reason.toUtf8(); }
    const char *bulletinFailure() const { return m_bulletinFailure.constData(); }

private:
    PaperlineLibrary();

    QPointer<TReportForm> m_window;
    QByteArray m_bulletinFailure;
};
