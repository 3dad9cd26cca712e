#pragma once
// The data module's use of the cloud face-comparison service.

#include "DmBase.h"
#include "FaceService.h"

class TDMFace : public virtual TDMBase {
public:
    // Asks for the access token; empty when that failed (the engine's last error says why).
    QString RefreshFaceApiToken();
    // The transport, bound to the data module's engine.
    TFaceService &FaceService();

protected:
    // Before the engine goes: the transport holds on to it.
    void ReleaseFaceService() { m_faceService.reset(); }

private:
    std::unique_ptr<TFaceService> m_faceService;
};
