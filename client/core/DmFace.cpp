#include "DmFace.h"

QString TDMFace::RefreshFaceApiToken() {
    FaceApiToken = FaceService().GetFaceServiceToken();
    return FaceApiToken;
}

TFaceService &TDMFace::FaceService() {
    if (!m_faceService)
        m_faceService = std::make_unique<TFaceService>(*Func);
    return *m_faceService;
}
