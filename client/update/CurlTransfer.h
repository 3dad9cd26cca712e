#pragma once

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

namespace arena::update {

// One libcurl easy handle with the options every download of ours uses: http and https only
// (also after a redirect), redirects followed, a connect time-out, and a stall limit so that a
// dead connection ends as a failure instead of waiting for ever.
class CurlTransfer {
public:
    explicit CurlTransfer(const QString &url);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer &) = delete;
    CurlTransfer &operator=(const CurlTransfer &) = delete;

    CURL *handle() const { return m_curl; }
    // Runs the request; false with the reason in the user's words when the transfer failed.
    bool perform(QString *error);
    long status() const;
    bool statusIsSuccess() const { return status() >= 200 && status() < 300; }

    static bool isSuccess(long status) { return status >= 200 && status < 300; }

private:
    CURL *m_curl;
    QByteArray m_url;
};

// GET of a small file into memory; fails on a non-2xx status or a body above `maxBytes`.
bool fetchSmallFile(const QString &url, qint64 maxBytes, QByteArray *body, QString *error);

} // namespace arena::update
