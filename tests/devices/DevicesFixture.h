#pragma once
// A data module on fake servers (tests/core's fixture) with a logged-in session, a scripted
// dialog service and a sound recorder, plus small helpers over what the servers received.

#include "DmFixture.h"
#include "PictureBytes.h"
#include "ReceivedRequests.h"

#include "platform/Dialogs.h"
#include "platform/media/SoundPlayer.h"

#include <QImage>
#include <QStringList>

namespace devicestest {

using coretest::qs;
using fake::bodyKeys;
using fake::requestsOf;

// A small picture file's bytes in the given format.
using arena::test::pictureBytes;
QString base64Of(const QByteArray &bytes);

class DevicesFixture : public coretest::DmFixture {
protected:
    void SetUp() override;

    platform::ScriptedDialogs dialogs;
    platform::RecordingSoundPlayer sounds;
};

} // namespace devicestest
