#pragma once
// A source of live camera pictures for the camera frame: its capture settings, switching it on
// and off, and each new picture delivered on the user-interface thread. Pictures are queued to
// that thread one at a time: while one waits to be taken, a newer one replaces it, so a busy
// receiver drops frames instead of piling them up.
// The program uses the system's default camera (Qt Multimedia); ARENADESK_CAMERA_FILE names a
// picture file to play as the camera instead; tests install file-fed sources.

#include "platform/ServiceSlot.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <memory>

namespace platform {

struct CaptureSetting {
    int width = 0;
    int height = 0;
    double frameRate = 0;
    bool operator==(const CaptureSetting &) const = default;
};

class FrameSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The settings the camera offers, in its own order; empty without a camera.
    virtual QList<CaptureSetting> captureSettings() const = 0;
    virtual void setCaptureSetting(const CaptureSetting &setting) = 0;
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;

Q_SIGNALS:
    // On the user-interface thread.
    void frameReady(const QImage &frame);
};

class FrameSources {
public:
    virtual ~FrameSources() = default;
    virtual std::unique_ptr<FrameSource> create();

    static FrameSources &instance() { return ServiceSlot<FrameSources>::get(); }
    static FrameSources *install(FrameSources *sources) {
        return ServiceSlot<FrameSources>::install(sources);
    }
    static FrameSources &fallback();
};

} // namespace platform
