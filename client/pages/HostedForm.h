#pragma once
// The base of every working form: the form itself stays hidden for the whole run, and only its
// page layout LayoutForm (with the page's own title bar TopToolBar, the title lbFormTitle and
// the close button RectBtClose) is moved into the main window's page area.
//
// Opening operations store their arguments; the forms that keep a dirty mark rebuild only when
// an argument that decides their content changed. A form reaches the server through the data
// module it was given and its host through Host().

#include "FreshInputs.h"
#include "PageHost.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class TDM;

class THostedForm : public QWidget {
    Q_OBJECT
public:
    THostedForm(TDM &dm, const QString &name, const QString &caption, QWidget *parent = nullptr);
    ~THostedForm() override;

    QWidget *LayoutForm = nullptr;
    QWidget *TopToolBar = nullptr;
    QLabel *lbFormTitle = nullptr;
    QPushButton *RectBtClose = nullptr;

    // The host's handler for RectBtClose; replaces the one given before.
    void SetCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }
    // The window that hosts the page; not owned. Null: requests to the host are dropped.
    void SetHost(TPageHost *host) { m_host = host; }
    TPageHost &Host() const;
    bool IsDirty() const { return Dirty; }
    // How often the page rebuilt its content; the page bodies count here.
    int ReloadCount() const { return m_reloads; }
    // Notes what the page's input boxes hold before any login used them; the program calls it
    // once the forms are made. Later calls change nothing.
    void KeepFreshInputs();
    // A login of another session leaves nothing of this one: the page is marked dirty, its lists
    // and trees are emptied, ForgetRecords drops its records and current ids and its input boxes
    // get back what KeepFreshInputs noted, so that its next opening loads afresh and nothing is
    // sent for a record of the earlier session.
    void ForgetSession();

protected:
    TDM &m_dm;
    // The page's own controls go below the title bar.
    QVBoxLayout *PageBody = nullptr;
    bool Dirty = true;
    // Rebuilds the content for the stored arguments; the subsystems that own the page fill it.
    virtual void ReloadPage() { ++m_reloads; }
    // The page's own records and current ids; called by ForgetSession.
    virtual void ForgetRecords() {}

private:
    std::function<void()> m_closeHandler;
    TPageHost *m_host = nullptr;
    int m_reloads = 0;
    pagekit::TFreshInputs m_freshInputs;
    // LayoutForm is handed to the main window, which may delete it before the page.
    QPointer<QWidget> m_layoutForm;
    // The form and, once the main window holds it, the page layout.
    QList<QWidget *> pageRoots();
};
