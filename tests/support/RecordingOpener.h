#pragma once
// A desktop opener that records what it is asked to open instead of starting a program. It is
// installed for its lifetime; the safety checks of platform::DesktopOpener still run first.
// Header only: a test that uses it links arena_platform anyway.

#include "platform/DesktopOpener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace arena::test {

class RecordingOpener final : public platform::DesktopOpener {
public:
    RecordingOpener() : m_previous(platform::DesktopOpener::install(this)) {}
    ~RecordingOpener() override { platform::DesktopOpener::install(m_previous); }
    RecordingOpener(const RecordingOpener &) = delete;
    RecordingOpener &operator=(const RecordingOpener &) = delete;

    QList<QUrl> launched;
    // A desktop without a program for the targets, watched by a person (who is then told where a
    // file was saved).
    bool desktopOpens = true;
    bool watched = false;

    // The local files among the opened targets, in order.
    QStringList files() const {
        QStringList paths;
        for (const QUrl &url : launched)
            if (url.isLocalFile())
                paths << url.toLocalFile();
        return paths;
    }

protected:
    bool launch(const QUrl &target) override {
        launched << target;
        return desktopOpens;
    }
    bool screenShown() const override { return watched; }

private:
    platform::DesktopOpener *m_previous;
};

} // namespace arena::test
