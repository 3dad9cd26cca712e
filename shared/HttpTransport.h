#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// One synchronous HTTP exchange at a time over a kept libcurl handle (the connection is reused
// between requests). The progress hook runs on the calling thread while the transfer waits.
// Redirects are not followed: a signed request, or one carrying credentials, goes only to the
// address it was built for, and a redirect answer is a transport failure.
class HttpTransport {
public:
    struct Result {
        bool ok = false; // an HTTP answer arrived (any status but a redirect)
        long status = 0;
        QByteArray body;
        QString error;        // why it failed, as the user reads it, when !ok
        bool notSent = false; // failed before the request left: no connection was made
    };

    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport &) = delete;
    HttpTransport &operator=(const HttpTransport &) = delete;

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }
    void setProgressHook(std::function<void()> hook) { m_progress = std::move(hook); }

    // A POST when post is set (body and content type sent), else a GET.
    Result execute(const QByteArray &url, bool post, const QByteArray &contentType,
                   const QByteArray &body);

    // Why a transfer failed, as the user reads it, from the transfer library's error code: its own
    // words are English.
    static QString causeOf(int transferCode);

private:
    static size_t onData(char *data, size_t size, size_t count, void *self);
    static int onProgress(void *self, long long, long long, long long, long long);

    void *m_curl = nullptr;
    int m_timeoutMs = 300000;
    int m_connectTimeoutMs = 0;
    std::function<void()> m_progress;
    QByteArray m_received;
};
