#pragma once
// Playing a short sound cue to its end. The call blocks the calling thread until the sound has
// finished (at most a few seconds); a call made while another sound plays returns at once
// without playing. Files that are not PCM WAV, or a machine without sound output, play nothing.

#include "platform/ServiceSlot.h"

#include <QString>
#include <QStringList>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playToEnd(const QString &path);

    static SoundPlayer &instance() { return ServiceSlot<SoundPlayer>::get(); }
    static SoundPlayer *install(SoundPlayer *player) {
        return ServiceSlot<SoundPlayer>::install(player);
    }
    static SoundPlayer &fallback();
};

// Records the files it is asked to play; installs itself for its lifetime.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    RecordingSoundPlayer() : m_previous(SoundPlayer::install(this)) {}
    ~RecordingSoundPlayer() override { SoundPlayer::install(m_previous); }
    void playToEnd(const QString &path) override { played << path; }

    QStringList played;

private:
    SoundPlayer *m_previous;
};

} // namespace platform
