#pragma once
// The athlete form of AthleteFixture showing one athlete on a changing page, with simulated
// timers (for the card frame), recorded sounds and small pictures as the server sends them.

#include "AthleteFixture.h"

#include "platform/Timers.h"
#include "platform/media/SoundPlayer.h"

#include <QImage>

namespace athletetest {

// A picture file's bytes and their Base64 text.
QByteArray pictureBytes(QSize size, QColor colour = Qt::darkCyan);
QString base64Of(const QByteArray &bytes);

class CaptureFixture : public AthleteFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows athlete A1 (张三) with the photo kinds 证件照 (11, 300 x 400), 户口簿 (21, no
    // sizes), 附加 (90) and 骨龄采集照片 (92); `extra` adds or replaces members of his row.
    void showAthlete(const QString &extra = {});
    // The photo the server holds per kind ("photo" of the answer; none when missing).
    void servePhotos(const QMap<QString, QString> &photoByKind);

    std::unique_ptr<platform::ManualTimers> timers;
    platform::RecordingSoundPlayer sounds;
};

} // namespace athletetest
