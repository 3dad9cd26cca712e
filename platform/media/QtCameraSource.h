#pragma once
// The system's default camera through Qt Multimedia.

#include "platform/media/FrameSource.h"

#include <QMutex>

#include <atomic>
#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace platform {

class QtCameraSource final : public FrameSource {
    Q_OBJECT
public:
    QtCameraSource();
    ~QtCameraSource() override;

    QList<CaptureSetting> captureSettings() const override;
    void setCaptureSetting(const CaptureSetting &setting) override;
    void setActive(bool active) override;
    bool isActive() const override;

private:
    // Runs on the thread that delivers the camera's frames.
    void takeFrame(const QVideoFrame &frame);
    void handOver();

    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QVideoSink> m_sink;
    QMutex m_lock;
    QImage m_waiting;
    std::atomic<bool> m_queued{false};
};

} // namespace platform
