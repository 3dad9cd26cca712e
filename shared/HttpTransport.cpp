#include "shared/HttpTransport.h"

#include <curl/curl.h>

#include <mutex>

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Cause {
    CURLcode code;
    const char *text;
};

const Cause kCauses[] = {
    {CURLE_COULDNT_CONNECT, "连接被拒绝或网络不通"},
    {CURLE_OPERATION_TIMEDOUT, "等待服务器应答超时"},
    {CURLE_COULDNT_RESOLVE_HOST, "无法解析服务器地址"},
    {CURLE_COULDNT_RESOLVE_PROXY, "无法解析代理服务器地址"},
    {CURLE_URL_MALFORMAT, "服务器地址格式错误"},
    {CURLE_UNSUPPORTED_PROTOCOL, "不支持的通信协议"},
    {CURLE_SEND_ERROR, "发送请求时连接中断"},
    {CURLE_RECV_ERROR, "接收应答时连接中断"},
    {CURLE_GOT_NOTHING, "服务器未返回任何数据"},
    {CURLE_PARTIAL_FILE, "服务器应答不完整"},
    {CURLE_SSL_CONNECT_ERROR, "安全连接失败"},
    {CURLE_PEER_FAILED_VERIFICATION, "服务器证书验证失败"},
    {CURLE_ABORTED_BY_CALLBACK, "请求已取消"},
};

} // namespace

QString HttpTransport::causeOf(int transferCode) {
    for (const Cause &cause : kCauses)
        if (cause.code == transferCode)
            return QString::fromUtf8(cause.text);
    return QStringLiteral("网络通信失败（错误码%1）").arg(transferCode);
}

HttpTransport::HttpTransport() {
    globalInit();
    m_curl = curl_easy_init();
}

HttpTransport::~HttpTransport() {
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL *>(m_curl));
}

size_t HttpTransport::onData(char *data, size_t size, size_t count, void *self) {
    static_cast<HttpTransport *>(self)->m_received.append(data, qsizetype(size * count));
    return size * count;
}

int HttpTransport::onProgress(void *self, long long, long long, long long, long long) {
    auto *t = static_cast<HttpTransport *>(self);
    if (t->m_progress)
        t->m_progress();
    return 0;
}

HttpTransport::Result HttpTransport::execute(const QByteArray &url, bool post,
                                             const QByteArray &contentType,
                                             const QByteArray &body) {
    Result result;
    if (!m_curl) {
        result.error = QStringLiteral("网络通信组件不可用");
        return result;
    }
    CURL *curl = static_cast<CURL *>(m_curl);
    curl_easy_reset(curl);
    m_received.clear();

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(m_timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The loopback never goes through a proxy from the environment.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransport::onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpTransport::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, m_progress ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");

    curl_slist *headers = nullptr;
    headers = curl_slist_append(headers, "Accept: application/json");
    headers = curl_slist_append(headers, "Accept-Charset: UTF-8, *;q=0.8");
    headers = curl_slist_append(headers, "Expect:");
    if (post) {
        headers = curl_slist_append(headers, ("Content-Type: " + contentType).constData());
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    if (rc != CURLE_OK) {
        result.error = causeOf(rc);
        result.notSent = rc == CURLE_COULDNT_RESOLVE_PROXY || rc == CURLE_COULDNT_RESOLVE_HOST ||
                         rc == CURLE_COULDNT_CONNECT;
        return result;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (result.status >= 300 && result.status < 400) {
        const char *location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        result.error = QStringLiteral("拒绝服务器的转向：HTTP %1 至 %2")
                           .arg(result.status)
                           .arg(QString::fromUtf8(location ? location : ""));
        m_received.clear();
        return result;
    }
    result.ok = true;
    result.body = std::move(m_received);
    m_received = QByteArray();
    return result;
}
