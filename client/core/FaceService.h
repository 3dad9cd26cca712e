#pragma once
// The road to the cloud face-comparison service: an OAuth client-credentials token and the
// comparison functions. Outcomes land in the owning engine's last error code and text, and
// the token in its FaceToken, as for every other request of that engine.

#include "shared/HttpTransport.h"
#include "shared/Interface_function.h"

#include <memory>

class TFaceService {
public:
    explicit TFaceService(TInterfaceFunc &engine);

    // Host and credentials from the deployment settings FaceApiHost, FaceApiKey and
    // FaceSecretKey. A host without a scheme is reached over https.
    QString GetFaceServiceToken();
    QString RequestFaceToken(const QString &clientId, const QString &clientSecret);
    const JsonValue *PostTokenRequest(const QString &clientId, const QString &clientSecret);
    const JsonValue *PostFaceRequest(const QString &function, const JsonValue &body,
                                     bool showProgress);
    const JsonValue *PostFaceRequestAlt(const QString &function, const JsonValue &body,
                                        bool showProgress);
    static int CheckFaceAnswer(const JsonValue *answer, QString &errorText);
    static const JsonValue *GetFaceResult(const JsonValue *answer);

    // Bound of each token try's whole exchange: the start-up must not hang without a network
    // or on a host that never answers. Tests shorten it.
    static inline int TokenTimeoutMs = 5000;

private:
    QString baseUrl(const QString &path) const;
    // Runs one exchange; the parsed answer (null when none or not JSON) stays owned here.
    bool execute(const QString &url, bool post, const QByteArray &body, QString &error);

    TInterfaceFunc &m_engine;
    HttpTransport m_http;
    std::unique_ptr<JsonValue> m_answer;
    bool m_transportFailed = false;
};
