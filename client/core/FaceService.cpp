#include "FaceService.h"
#include "JsonMember.h"

#include "shared/DeploymentSettings.h"

#include <QUrl>

TFaceService::TFaceService(TInterfaceFunc &engine) : m_engine(engine) {}

QString TFaceService::baseUrl(const QString &path) const {
    const QString host = DeploymentSettings::instance().value(QStringLiteral("FaceApiHost"));
    const QString root =
        host.contains(QStringLiteral("://")) ? host : QStringLiteral("https://") + host;
    return root + path;
}

bool TFaceService::execute(const QString &url, bool post, const QByteArray &body, QString &error) {
    m_answer.reset();
    m_transportFailed = false;
    m_http.setProgressHook(m_engine.EventPump);
    const HttpTransport::Result result =
        m_http.execute(url.toUtf8(), post, QByteArrayLiteral("application/json"), body);
    if (!result.ok) {
        error = result.error;
        m_transportFailed = true;
        return false;
    }
    if (auto parsed = JsonValue::parse(result.body))
        m_answer = std::make_unique<JsonValue>(std::move(*parsed));
    return true;
}

QString TFaceService::GetFaceServiceToken() {
    const DeploymentSettings &deployment = DeploymentSettings::instance();
    return RequestFaceToken(deployment.value(QStringLiteral("FaceApiKey")),
                            deployment.value(QStringLiteral("FaceSecretKey")));
}

QString TFaceService::RequestFaceToken(const QString &clientId, const QString &clientSecret) {
    // One bounded try: a comparison waits on it, and the next comparison asks again.
    const JsonValue *answer = PostTokenRequest(clientId, clientSecret);
    if (!answer && m_transportFailed)
        m_engine.LastErrorCode = InterfaceErrorCodes::Transport;
    m_engine.FaceToken = TInterfaceFunc::GetJsonText(answer, QStringLiteral("access_token"));
    return m_engine.FaceToken;
}

const JsonValue *TFaceService::PostTokenRequest(const QString &clientId,
                                                const QString &clientSecret) {
    const QString url = baseUrl(QStringLiteral("/oauth/2.0")) +
                        QStringLiteral("/token?grant_type=client_credentials&client_id=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(clientId)) +
                        QStringLiteral("&client_secret=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(clientSecret));
    const int usualTimeout = m_http.timeoutMs();
    m_http.setTimeoutMs(TokenTimeoutMs);
    QString error;
    const bool answered = execute(url, false, {}, error);
    m_http.setTimeoutMs(usualTimeout);
    if (!answered) {
        m_engine.LastErrorText = error;
        return nullptr;
    }
    return m_answer.get();
}

const JsonValue *TFaceService::PostFaceRequest(const QString &function, const JsonValue &body,
                                               bool showProgress) {
    if (showProgress && m_engine.WorkStartCallback)
        m_engine.WorkStartCallback();
    const QString url = baseUrl(QStringLiteral("/rest/2.0/face/v3")) + QLatin1Char('/') + function +
                        QStringLiteral("?access_token=") + m_engine.FaceToken;
    QString error;
    const bool answered = execute(url, true, body.toJson(), error);
    if (showProgress && m_engine.WorkEndCallback)
        m_engine.WorkEndCallback();
    if (!answered) {
        m_engine.SetLastError(InterfaceErrorCodes::Transport,
                              error + QStringLiteral("【") + function + QStringLiteral("】"));
        return nullptr;
    }
    QString errorText = m_engine.LastErrorText;
    const int code = CheckFaceAnswer(m_answer.get(), errorText);
    m_engine.SetLastError(code, errorText);
    return code == 0 ? GetFaceResult(m_answer.get()) : nullptr;
}

const JsonValue *TFaceService::PostFaceRequestAlt(const QString &function, const JsonValue &body,
                                                  bool showProgress) {
    return PostFaceRequest(function, body, showProgress);
}

int TFaceService::CheckFaceAnswer(const JsonValue *answer, QString &errorText) {
    if (!answer || answer->isNull())
        return -1;
    errorText.clear();
    const std::optional<int> code = wholeNumberMember(answer, QStringLiteral("error_code"));
    if (!code) {
        errorText = QString::fromUtf8(InterfaceErrorTexts::NoResult);
        return -2;
    }
    if (*code != 0) {
        if (const JsonValue *message = answer->value(QStringLiteral("error_msg")))
            errorText = message->text();
    }
    return *code;
}

const JsonValue *TFaceService::GetFaceResult(const JsonValue *answer) {
    if (!answer || !answer->isObject())
        return nullptr;
    return answer->value(QStringLiteral("result"));
}
