/*
 * Plays a WAV file while the caller waits. playToEnd() lets one sound through at a time, readWav()
 * walks the file's chunks into a format and its samples, and playOnOwnThread() runs an audio sink
 * on a temporary thread until the samples run out, the sink stops or MaxPlayMs passes. Any failure
 * on the way ends in silence, with no report to the caller.
 */
#include "platform/media/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <optional>

namespace platform {

namespace {

// A cue longer than this is cut off, so that a broken file cannot hold the program.
constexpr int MaxPlayMs = 8000;

struct Pcm {
    QAudioFormat format;
    QByteArray samples;
};

// The format and samples of an uncompressed RIFF/WAVE file.
std::optional<Pcm> readWav(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(16 * 1024 * 1024);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Pcm pcm;
    bool haveFormat = false;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte
    // little-endian length.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk running past the end rejects the file, except the samples: mid() below cuts
        // those to the bytes present.
        if (size > quint32(bytes.size() - body) && id != "data")
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            const char *f = bytes.constData() + body;
            if (qFromLittleEndian<quint16>(f) != 1) // PCM only
                return std::nullopt;
            pcm.format.setChannelCount(qFromLittleEndian<quint16>(f + 2));
            pcm.format.setSampleRate(int(qFromLittleEndian<quint32>(f + 4)));
            const int bits = qFromLittleEndian<quint16>(f + 14);
            if (bits == 8)
                pcm.format.setSampleFormat(QAudioFormat::UInt8);
            else if (bits == 16)
                pcm.format.setSampleFormat(QAudioFormat::Int16);
            else if (bits == 32)
                pcm.format.setSampleFormat(QAudioFormat::Int32);
            else
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            pcm.samples = bytes.mid(body, qsizetype(size));
            break;
        }
        // Chunks are padded to even length: a body at 20 with size 5 puts the next chunk at 26.
        at = body + qsizetype(size) + (size & 1);
    }
    // The search ends at the sample chunk, so a format chunk placed after it is not seen and the
    // file is refused.
    if (!haveFormat || pcm.samples.isEmpty() || !pcm.format.isValid())
        return std::nullopt;
    return pcm;
}

// The sink reports on an event loop of its own thread, so the caller's thread can simply wait
// and no event of the user interface runs meanwhile.
void playOnOwnThread(const QAudioDevice &device, const Pcm &pcm) {
    // The references stay valid because wait() below keeps this function, and so the caller's
    // objects, alive until the thread ends.
    QThread *thread = QThread::create([&device, &pcm] {
        QEventLoop loop;
        QByteArray samples = pcm.samples;
        QBuffer buffer(&samples);
        buffer.open(QIODevice::ReadOnly);
        QAudioSink sink(device, pcm.format);
        QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
            // Idle means the buffer has been played out; stopped covers a sink that gave up.
            if (state == QAudio::IdleState || state == QAudio::StoppedState)
                loop.quit();
        });
        QTimer::singleShot(MaxPlayMs, &loop, &QEventLoop::quit);
        sink.start(&buffer);
        // A quit() before exec() has no effect, so a sink that failed in start() must be caught
        // here or the loop would last the full 8000 ms.
        if (sink.state() != QAudio::StoppedState)
            loop.exec();
        sink.stop();
    });
    thread->start();
    thread->wait();
    delete thread;
}

} // namespace

void SoundPlayer::playToEnd(const QString &path) {
    static std::atomic<bool> playing{false};
    // exchange() tests and sets in one step, so of two threads arriving together only one plays.
    if (playing.exchange(true))
        return;
    if (const std::optional<Pcm> pcm = readWav(path)) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isNull() && device.isFormatSupported(pcm->format))
            playOnOwnThread(device, *pcm);
    }
    playing = false;
}

SoundPlayer &SoundPlayer::fallback() {
    static SoundPlayer system;
    return system;
}

} // namespace platform
