/*
 * Turns the default camera's video frames into frameReady() pictures on this object's thread. The
 * sink calls takeFrame() directly on the delivering thread; it converts the frame, stores it in a
 * one-picture slot and queues handOver(), which empties the slot and emits. m_lock guards the
 * slot, and m_queued keeps a burst of frames from queueing a call each.
 */
#include "platform/media/QtCameraSource.h"
#include "platform/media/FileFrameSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace platform {

namespace {

bool sameSetting(const QCameraFormat &format, const CaptureSetting &setting) {
    return format.resolution() == QSize(setting.width, setting.height) &&
           qFuzzyCompare(double(format.maxFrameRate()), setting.frameRate);
}

} // namespace

QtCameraSource::QtCameraSource()
    : m_camera(std::make_unique<QCamera>(QMediaDevices::defaultVideoInput())),
      m_session(std::make_unique<QMediaCaptureSession>()), m_sink(std::make_unique<QVideoSink>()) {
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(m_sink.get());
    // The sink may report from the camera's thread: the picture is made there and only the
    // newest waits for the user-interface thread.
    connect(
        m_sink.get(), &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame &frame) { takeFrame(frame); }, Qt::DirectConnection);
}

QtCameraSource::~QtCameraSource() {
    // Members die in reverse order of declaration, the slot and its mutex before the sink, so the
    // camera is stopped while they still exist.
    m_camera->stop();
}

QList<CaptureSetting> QtCameraSource::captureSettings() const {
    QList<CaptureSetting> settings;
    for (const QCameraFormat &format : m_camera->cameraDevice().videoFormats())
        settings.append({format.resolution().width(), format.resolution().height(),
                         std::round(double(format.maxFrameRate()) * 1000) / 1000});
    return settings;
}

void QtCameraSource::setCaptureSetting(const CaptureSetting &setting) {
    // The first matching format wins; without a match the camera keeps the format it has.
    for (const QCameraFormat &format : m_camera->cameraDevice().videoFormats()) {
        if (sameSetting(format, setting)) {
            m_camera->setCameraFormat(format);
            return;
        }
    }
}

void QtCameraSource::setActive(bool active) {
    m_camera->setActive(active);
}

bool QtCameraSource::isActive() const {
    return m_camera->isActive();
}

void QtCameraSource::takeFrame(const QVideoFrame &frame) {
    QImage picture = frame.toImage();
    if (picture.isNull())
        return;
    {
        QMutexLocker lock(&m_lock);
        m_waiting = std::move(picture);
    }
    // If frames A and B arrive before handOver() runs, only A queues a call, and that call emits
    // B.
    if (!m_queued.exchange(true))
        QMetaObject::invokeMethod(this, &QtCameraSource::handOver, Qt::QueuedConnection);
}

void QtCameraSource::handOver() {
    QImage picture;
    {
        QMutexLocker lock(&m_lock);
        picture = std::exchange(m_waiting, QImage());
        // Cleared in the same locked step that empties the slot, so a frame stored afterwards can
        // queue its own call.
        m_queued = false;
    }
    // The slot is empty when an earlier call already took the picture. One still waiting when the
    // camera goes off is dropped.
    if (!picture.isNull() && m_camera->isActive())
        Q_EMIT frameReady(picture);
}

std::unique_ptr<FrameSource> FrameSources::create() {
    const QString file = qEnvironmentVariable("ARENADESK_CAMERA_FILE");
    if (!file.isEmpty())
        return std::unique_ptr<FrameSource>(FileFrameSource::fromFile(file, true));
    return std::make_unique<QtCameraSource>();
}

FrameSources &FrameSources::fallback() {
    static FrameSources system;
    return system;
}

} // namespace platform
