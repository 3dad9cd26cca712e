#pragma once
// The personal centre offscreen on a data module whose platform and organisation servers are
// fake servers, with scripted dialogs and a host window that records what the page asks of it.

#include "DmFixture.h"
#include "PageHost.h"
#include "QStringPrinting.h"
#include "ReceivedRequests.h"
#include "Uform_personal.h"
#include "platform/Dialogs.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <ostream>

class QComboBox;

namespace personaltest {

// What the page asked of its host window, in order.
class RecordingHost : public TPageHost {
public:
    void HideAllPages() override { calls << QStringLiteral("HideAllPages"); }
    void ReturnToLogin() override { calls << QStringLiteral("ReturnToLogin"); }
    QStringList calls;
};

class PersonalFixture : public coretest::DmFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The page as the main window shows it: stale, so that it refreshes.
    void showPage();
    // The "/"-joined parameters of each request of a path function after the client address
    // and the user, in order.
    QStringList paramsOf(const fake::FakeServer &server, const std::string &function) const;
    static QStringList items(const QComboBox *combo);
    QStringList messages() const { return dialogs->messages(); }

    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    RecordingHost window;
    std::unique_ptr<TFrmPersonal> page;
    std::unique_ptr<QWidget> host; // the page area that takes the page's layout
};

// A small picture as Base64 PNG.
QString pictureBase64(int width, int height);

} // namespace personaltest
