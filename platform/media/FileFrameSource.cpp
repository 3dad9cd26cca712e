/*
 * Feeds one still picture through the FrameSource interface, stretched to the chosen setting.
 * deliverFrame() sends it, called directly or by a timer that setActive() starts only for
 * automatic sources. FileFrameSources installs itself as the factory and puts the former one back
 * on destruction, so nested instances must end in reverse order.
 */
#include "platform/media/FileFrameSource.h"

#include <cmath>

namespace platform {

FileFrameSource::FileFrameSource(QImage picture, QList<CaptureSetting> settings, bool automatic)
    : m_picture(std::move(picture)), m_settings(std::move(settings)), m_automatic(automatic) {
    if (!m_settings.isEmpty())
        m_current = m_settings.first();
    connect(&m_timer, &QTimer::timeout, this, [this] { deliverFrame(); });
}

FileFrameSource *FileFrameSource::fromFile(const QString &path, bool automatic) {
    return new FileFrameSource(QImage(path), defaultSettings(), automatic);
}

QList<CaptureSetting> FileFrameSource::defaultSettings() {
    return {{800, 600, 30}, {640, 480, 30}};
}

void FileFrameSource::setCaptureSetting(const CaptureSetting &setting) {
    m_current = setting;
    // A running timer takes the new pace at once; a stopped one gets it from setActive().
    if (m_timer.isActive())
        m_timer.setInterval(int(1000 / std::max(1.0, m_current.frameRate)));
}

void FileFrameSource::setActive(bool active) {
    // Counts changes from off to on, so a repeated setActive(true) adds nothing.
    if (active && !m_active)
        ++m_activations;
    m_active = active;
    // 30 frames a second gives 33 ms; a rate below 1, such as an empty setting's 0, counts as 1
    // and gives 1000 ms.
    if (active && m_automatic)
        m_timer.start(int(1000 / std::max(1.0, m_current.frameRate)));
    else
        m_timer.stop();
}

bool FileFrameSource::deliverFrame() {
    if (!m_active)
        return false;
    QImage frame = m_picture;
    if (m_current.width > 0 && m_current.height > 0 && !frame.isNull())
        frame = frame.scaled(m_current.width, m_current.height, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    Q_EMIT frameReady(frame);
    return true;
}

FileFrameSources::FileFrameSources(QImage picture, QList<CaptureSetting> settings)
    : m_picture(std::move(picture)), m_settings(std::move(settings)),
      m_previous(FrameSources::install(this)) {}

FileFrameSources::~FileFrameSources() {
    FrameSources::install(m_previous);
}

std::unique_ptr<FrameSource> FileFrameSources::create() {
    auto source = std::make_unique<FileFrameSource>(m_picture, m_settings);
    m_last = source.get();
    return source;
}

} // namespace platform
