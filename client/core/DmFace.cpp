#include "DmFace.h"

namespace {

constexpr int NoMatch = -999;

// The service's codes for an access token that is invalid or has expired.
bool isTokenRefusal(int code) {
    return code == 110 || code == 111;
}

JsonValue pictureObject(const QString &picture, const char *faceType, const char *liveness) {
    JsonValue object = JsonValue::object();
    object.add("image", picture)
        .add("image_type", "BASE64")
        .add("face_field", "face_token")
        .add("max_face_num", "1")
        .add("face_type", faceType)
        .add("liveness_control", liveness);
    return object;
}

} // namespace

QString TDMFace::RefreshFaceApiToken() {
    FaceApiToken = FaceService().GetFaceServiceToken();
    return FaceApiToken;
}

TFaceService &TDMFace::FaceService() {
    if (!m_faceService)
        m_faceService = std::make_unique<TFaceService>(*Func);
    return *m_faceService;
}

JsonValue TDMFace::FaceMatchRequest(const QString &livePicture, const QString &storedPhoto,
                                    int referenceKind) {
    // Against the ID-card photo the service compares a live face with a card face; against a
    // registered photo it checks the live picture for liveness at normal strength.
    const bool card = referenceKind == IDCardPhoto;
    JsonValue pair = JsonValue::array();
    pair.append(pictureObject(livePicture, "LIVE", card ? "NONE" : "NORMAL"));
    pair.append(pictureObject(storedPhoto, card ? "IDCARD" : "LIVE", "NONE"));
    return pair;
}

int TDMFace::FaceMatchVerdict(const JsonValue *result) {
    if (!result || !result->isObject())
        return NoMatch;
    const JsonValue *score = result->value(QStringLiteral("score"));
    bool isNumber = false;
    const double value = score ? score->text().toDouble(&isNumber) : 0;
    return isNumber && value >= MatchThreshold ? 0 : NoMatch;
}

int TDMFace::CompareFace(const QString &livePicture, const QString &storedPhoto,
                         int referenceKind) {
    return referenceKind == IDCardPhoto ? CompareFaceWithIDCardPhoto(livePicture, storedPhoto)
                                        : CompareFaceWithRegisteredPhoto(livePicture, storedPhoto);
}

int TDMFace::CompareFaceWithIDCardPhoto(const QString &livePicture, const QString &cardPhoto) {
    return FaceMatchVerdict(PostFaceMatch(QStringLiteral("match"),
                                          FaceMatchRequest(livePicture, cardPhoto, IDCardPhoto)));
}

int TDMFace::CompareFaceWithRegisteredPhoto(const QString &livePicture, const QString &photo) {
    return FaceMatchVerdict(PostFaceMatchAlt(
        QStringLiteral("match"), FaceMatchRequest(livePicture, photo, RegisteredPhoto)));
}

const JsonValue *TDMFace::PostFaceMatch(const QString &function, const JsonValue &pictures) {
    return CallFaceService(function, pictures, false);
}

const JsonValue *TDMFace::PostFaceMatchAlt(const QString &function, const JsonValue &pictures) {
    return CallFaceServiceAlt(function, pictures, false);
}

const JsonValue *TDMFace::CallFaceService(const QString &function, const JsonValue &body,
                                          bool showProgress) {
    return callFace(function, body, showProgress, false);
}

const JsonValue *TDMFace::CallFaceServiceAlt(const QString &function, const JsonValue &body,
                                             bool showProgress) {
    return callFace(function, body, showProgress, true);
}

const JsonValue *TDMFace::callFace(const QString &function, const JsonValue &body,
                                   bool showProgress, bool alternative) {
    const auto post = [&] {
        countRequest();
        return alternative ? FaceService().PostFaceRequestAlt(function, body, showProgress)
                           : FaceService().PostFaceRequest(function, body, showProgress);
    };
    // At most one token request per comparison, and no comparison sent without a token.
    bool refreshed = false;
    if (Func->FaceToken.isEmpty()) {
        refreshed = true;
        if (RefreshFaceApiToken().isEmpty())
            return nullptr;
    }
    const JsonValue *result = post();
    if (!result && !refreshed && isTokenRefusal(GetLastErrorCode()) &&
        !RefreshFaceApiToken().isEmpty())
        result = post();
    return result;
}
