#pragma once
// The data module's use of the cloud face-comparison service: the access token and the
// comparison of a live camera picture with a stored photo.

#include "DmBase.h"
#include "FaceService.h"

class TDMFace : public virtual TDMBase {
public:
    // Asks for the access token; empty when that failed (the engine's last error says why).
    QString RefreshFaceApiToken();
    // The transport, bound to the data module's engine.
    TFaceService &FaceService();

    // Reference kinds of CompareFace: the stored photo is the ID-card photo, or (any other
    // value) the photo registered with the record.
    static constexpr int IDCardPhoto = 1;
    static constexpr int RegisteredPhoto = 0;
    // A score of this or more is the same person.
    static constexpr double MatchThreshold = 80.0;

    // 0 when the faces match; -999 when they do not or the service gave no usable answer (the
    // engine's last error then says why). Pictures are Base64 texts, the live one first.
    int CompareFace(const QString &livePicture, const QString &storedPhoto, int referenceKind);
    int CompareFaceWithIDCardPhoto(const QString &livePicture, const QString &cardPhoto);
    int CompareFaceWithRegisteredPhoto(const QString &livePicture, const QString &photo);
    const JsonValue *PostFaceMatch(const QString &function, const JsonValue &pictures);
    const JsonValue *PostFaceMatchAlt(const QString &function, const JsonValue &pictures);
    // The token is fetched on first use, and renewed with one retry when the service refuses
    // it as invalid or expired.
    const JsonValue *CallFaceService(const QString &function, const JsonValue &body,
                                     bool showProgress);
    const JsonValue *CallFaceServiceAlt(const QString &function, const JsonValue &body,
                                        bool showProgress);

    // The comparison body: the live picture, then the stored photo.
    static JsonValue FaceMatchRequest(const QString &livePicture, const QString &storedPhoto,
                                      int referenceKind);
    // 0 for a result whose "score" reaches the threshold, else -999.
    static int FaceMatchVerdict(const JsonValue *result);

protected:
    // Before the engine goes: the transport holds on to it.
    void ReleaseFaceService() { m_faceService.reset(); }

private:
    const JsonValue *callFace(const QString &function, const JsonValue &body, bool showProgress,
                              bool alternative);

    std::unique_ptr<TFaceService> m_faceService;
};
