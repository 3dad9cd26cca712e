#pragma once
// The base of every working form: the form itself stays hidden for the whole run, and only its
// page layout LayoutForm (with the page's own title bar TopToolBar, the title lbFormTitle and
// the close button RectBtClose) is moved into the main window's page area.
//
// Opening operations store their arguments; the forms that keep a dirty mark rebuild only when
// an argument that decides their content changed.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

class THostedForm : public QWidget {
    Q_OBJECT
public:
    THostedForm(const QString &name, const QString &caption, QWidget *parent = nullptr);

    QWidget *LayoutForm = nullptr;
    QWidget *TopToolBar = nullptr;
    QLabel *lbFormTitle = nullptr;
    QPushButton *RectBtClose = nullptr;

    // The host's handler for RectBtClose; replaces the one given before.
    void SetCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }
    bool IsDirty() const { return Dirty; }
    // How often the page rebuilt its content; the page bodies count here.
    int ReloadCount() const { return m_reloads; }

protected:
    // The page's own controls go below the title bar.
    QVBoxLayout *PageBody = nullptr;
    bool Dirty = true;
    // Rebuilds the content for the stored arguments; the subsystems that own the page fill it.
    virtual void ReloadPage() { ++m_reloads; }

private:
    std::function<void()> m_closeHandler;
    int m_reloads = 0;
};
