/*
 * Wraps a libcurl easy handle with common limits and error texts, and builds a small in-memory GET
 * on top of it. Callers add their own options through handle() before perform(), and ask for the
 * status afterwards. A finished transfer and a successful HTTP status are separate questions, and
 * fetchSmallFile() checks both.
 */
#include "CurlTransfer.h"

#include "shared/HttpTransport.h"
#include "shared/Interface_function.h"

#include <QUrl>

#include <mutex>

namespace arena::update {

namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallSeconds = 60;

// The global set-up must happen once, before the first handle; call_once also holds when two
// threads create their first transfer together.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// In the request engine's words: the transfer library's own are English.
QString failureText(const QByteArray &url, CURLcode code) {
    const QUrl address(QString::fromUtf8(url));
    const QString cause = HttpTransport::causeOf(code);
    if (address.host().isEmpty())
        return cause;
    // QUrl reports -1 when the address names no port, and then none is shown; with port 8080 the
    // host is followed by ":8080".
    const QString port = address.port() < 0 ? QString() : u':' + QString::number(address.port());
    return QString::fromUtf8(InterfaceErrorTexts::ConnectPrefix) + address.host() + port + u' ' +
           cause;
}

} // namespace

CurlTransfer::CurlTransfer(const QString &url) : m_url(url.toUtf8()) {
    initCurlOnce();
    m_curl = curl_easy_init();
    curl_easy_setopt(m_curl, CURLOPT_URL, m_url.constData());
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Less than 1 byte per second for 60 seconds ends the transfer. There is no limit on the total
    // time, so a slow but moving download may go on.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // Keeps libcurl from using signals for time-outs, which matters because transfers also run on
    // worker threads.
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(m_curl);
}

// An answer such as 404 still returns true here, since the transfer itself worked; only the status
// tells.
bool CurlTransfer::perform(QString *error) {
    const CURLcode code = curl_easy_perform(m_curl);
    if (code == CURLE_OK)
        return true;
    if (error)
        *error = failureText(m_url, code);
    return false;
}

long CurlTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

namespace {

struct MemorySink {
    QByteArray *body;
    qint64 maxBytes;
    bool tooBig = false;
};

size_t appendToMemory(char *data, size_t size, size_t count, void *user) {
    auto *sink = static_cast<MemorySink *>(user);
    const qint64 bytes = static_cast<qint64>(size * count);
    // With a limit of 4096 and 4000 bytes held, a block of 96 fits and one of 97 is refused whole.
    // Returning 0 makes libcurl abort the transfer.
    if (sink->body->size() + bytes > sink->maxBytes) {
        sink->tooBig = true;
        return 0;
    }
    sink->body->append(data, bytes);
    return size * count;
}

} // namespace

bool fetchSmallFile(const QString &url, qint64 maxBytes, QByteArray *body, QString *error) {
    body->clear();
    CurlTransfer transfer(url);
    MemorySink sink{body, maxBytes};
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEFUNCTION, appendToMemory);
    curl_easy_setopt(transfer.handle(), CURLOPT_WRITEDATA, &sink);
    const bool transferred = transfer.perform(error);
    // Tested before the transfer result: the abort also makes perform() fail, and its general text
    // is replaced by the real cause. On any failure the body may hold part of an answer.
    if (sink.tooBig) {
        if (error)
            *error = QStringLiteral("%1: larger than %2 bytes").arg(url).arg(maxBytes);
        return false;
    }
    if (!transferred)
        return false;
    if (!transfer.statusIsSuccess()) {
        if (error)
            *error = QStringLiteral("%1: HTTP status %2").arg(url).arg(transfer.status());
        return false;
    }
    return true;
}

} // namespace arena::update
