#pragma once
// Shared pieces of the report library's tests: the test keys, a wait clock that only counts, and
// a record of the host callbacks in the order they came.

#include "ReportExportWait.h"

#include <QBuffer>
#include <QImage>

#include <string>
#include <vector>

namespace docsmithtest {

// A JPEG picture as the server sends logos: Base64 text.
inline std::string jpegBase64(QSize size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes.toBase64().toStdString();
}

inline const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
inline const char kCipherKey[] = "0123456789abcdef";

class CountingWaitClock : public ReportExport::WaitClock {
public:
    CountingWaitClock() : m_previous(ReportExport::WaitClock::install(this)) {}
    ~CountingWaitClock() override { ReportExport::WaitClock::install(m_previous); }
    void sleepMs(int ms) override { slept += ms; }
    void pumpEvents() override {
        ++pumps;
        if (onPump)
            onPump();
    }
    int slept = 0;
    int pumps = 0;
    void (*onPump)() = nullptr;

private:
    ReportExport::WaitClock *m_previous;
};

// What the host callbacks saw, in order: "start", "end", "export:<file name>".
inline std::vector<std::string> &calls() {
    static std::vector<std::string> list;
    return list;
}
inline void onWorkStart() {
    calls().push_back("start");
}
inline void onWorkEnd() {
    calls().push_back("end");
}
inline void onExportEnd(const char *name) {
    calls().push_back(std::string("export:") + (name ? name : "<null>"));
}

} // namespace docsmithtest
