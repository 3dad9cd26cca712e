#pragma once
// Local settings of the data module: the module versions and one display flag in
// "VersionInfo.ini" of the current folder, and the remembered login in the program's key of
// the settings store. Failures are silent and keep the values already held.

#include "DmBase.h"

class TDMSettings : public virtual TDMBase {
public:
    // Reads [Versions] and [Flags] when the file exists; never creates it.
    void ReadModuleVersions();
    // Writes the versions that changed since they were read or written, and the flag.
    void SaveModuleVersions();
    void ReadLoginSettings();
    void SaveLoginSettings();
    // The outside PDF printer program of the original platform does not exist here.
    void DisablePdfPrinterUpdateCheck() {}
};
