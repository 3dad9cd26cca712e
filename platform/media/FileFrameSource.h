#pragma once
// A camera that shows one picture: frames are delivered on demand (tests) or, when automatic,
// at the chosen frame rate while active (the demo without a camera).

#include "platform/media/FrameSource.h"

#include <QTimer>

namespace platform {

class FileFrameSource final : public FrameSource {
    Q_OBJECT
public:
    explicit FileFrameSource(QImage picture, QList<CaptureSetting> settings = defaultSettings(),
                             bool automatic = false);
    static FileFrameSource *fromFile(const QString &path, bool automatic);
    static QList<CaptureSetting> defaultSettings();

    QList<CaptureSetting> captureSettings() const override { return m_settings; }
    void setCaptureSetting(const CaptureSetting &setting) override;
    void setActive(bool active) override;
    bool isActive() const override { return m_active; }

    // Delivers one frame now, when active; false when it is off.
    bool deliverFrame();
    void setPicture(const QImage &picture) { m_picture = picture; }
    CaptureSetting currentSetting() const { return m_current; }
    int activations() const { return m_activations; }

private:
    QImage m_picture;
    QList<CaptureSetting> m_settings;
    CaptureSetting m_current;
    bool m_active = false;
    bool m_automatic = false;
    int m_activations = 0;
    QTimer m_timer;
};

// Hands out file-fed sources and keeps the last one made (valid while its owner lives), for
// tests; installs itself for its lifetime.
class FileFrameSources final : public FrameSources {
public:
    explicit FileFrameSources(QImage picture,
                              QList<CaptureSetting> settings = FileFrameSource::defaultSettings());
    ~FileFrameSources() override;
    std::unique_ptr<FrameSource> create() override;
    FileFrameSource *last() const { return m_last; }

private:
    QImage m_picture;
    QList<CaptureSetting> m_settings;
    FileFrameSource *m_last = nullptr;
    FrameSources *m_previous = nullptr;
};

} // namespace platform
