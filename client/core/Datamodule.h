#pragma once
// TDM, the one data module: the session, the local settings, the request facade and the
// shared services through which every form reaches the server.
//
// Shape: TDMBase holds the state (every field of the session and the engine); each service
// group is a class deriving virtually from it, declared in its own header and implemented in
// its own sources (DmRequests: calls, getters and remote SQL; DmServices; DmSettings; DmFace;
// DmUploads; DmDrawing; DmDevices: pictures, logos, card data and sounds; DmImports: the
// spreadsheet and picture importers; DmReports: the report library; DmFinger: the fingerprint
// module; DmVerify: the identity checks' log and bone-age numbers; DmViews: fillers, list
// requests, trees and icons; DmRules: the rule tree and rule documents of the competition
// rules).
// A later subsystem adds its group the same way: header and sources here in client/core, and
// one more base in the list below. A group whose operations take widgets (fillers of combos
// and trees, drawing into an image) forward-declares the widget classes in its header; message
// boxes and dialogs go only through platform::Dialogs.

#include "DmDevices.h"
#include "DmDrawing.h"
#include "DmFace.h"
#include "DmFinger.h"
#include "DmImports.h"
#include "DmReports.h"
#include "DmRules.h"
#include "DmServices.h"
#include "DmSettings.h"
#include "DmUploads.h"
#include "DmVerify.h"
#include "DmViews.h"

#include <functional>

// TDMServices is virtual here too: the uploads and imports build on it, and TDM must hold one
// copy; so are the uploads, reports and views, on which the rules build.
class TDM final : public virtual TDMServices,
                  public TDMSettings,
                  public TDMFace,
                  public virtual TDMUploads,
                  public TDMDrawing,
                  public TDMDevices,
                  public TDMImports,
                  public virtual TDMReports,
                  public TDMFinger,
                  public TDMVerify,
                  public virtual TDMViews,
                  public TDMRules {
public:
    TDM();
    ~TDM() override;

    // The start-up and shut-down handlers; CreateDataModule and DestroyDataModule run them.
    void DataModuleCreate();
    void DataModuleDestroy();

    // Closing the report library and quitting the fingerprint module belong to their
    // bindings, which install these when they load a module.
    std::function<void()> CloseReportModuleHook;
    std::function<void()> QuitFingerModuleHook;
    void CloseReportModule();
    void QuitFingerModule();

private:
    bool m_destroyed = false;
};

extern TDM *DM;

// Keeps the program's first argument as the organisation preset: its GBK bytes, cut to at
// most 19 whole characters' bytes. The data module's constructor reads it.
void SetOrgPresetArgument(const QString &argument);

// Creates DM (set before its constructor body runs) and runs its create handler.
TDM *CreateDataModule();
// Runs the destroy handler and frees DM.
void DestroyDataModule();
