#pragma once

#include "ModuleLibrary.h"

#include <cstdint>

namespace arena::update {

// The vehicle-testing module libRoadcheck.so as the interface test bench drives it. Nothing is
// called at loading. Every operation returns the module's result code and the text the bench
// shows for it; texts cross as GBK and are copied at once. An operation whose export is missing
// (or whose module is not loaded) is not called and answers `called == false`.
class RoadcheckModule {
public:
    enum LoadResult { Loaded, AlreadyLoaded, NotLoaded };
    struct Answer {
        bool called = false;
        int32_t code = 0;
        QString text;
    };

    explicit RoadcheckModule(const QString &folder = {});

    // AlreadyLoaded keeps the loaded module; the caller shows GuardText().
    LoadResult Load();
    bool IsLoaded() const { return m_library.isLoaded(); }
    const ModuleLibrary &Library() const { return m_library; }
    static QString GuardText();

    // 0: the "remark" field; otherwise the module's error text.
    Answer VehicleInit(const QString &user, const QString &password, const QString &lineId) const;
    // 0: the module's data text; otherwise its error text.
    Answer VehicleInfo(const QString &plate) const;
    Answer InspectionResult(const QString &plate) const;
    Answer InspectionStart(const QString &plate, int32_t itemId) const;
    Answer InspectionEnd() const;
    // -1: "未登记车辆资料"; other negative codes: the error text; 0 to 19: a status code that the
    // caller names from its own table (text empty).
    Answer VehicleStatus(const QString &plate) const;
    // Negative: the error text; otherwise "OK".
    Answer CheckResult(int32_t itemId, const QString &package) const;
    Answer CalibrationResult(int32_t itemId, const QString &package) const;
    Answer InspectionPackage(const QString &package) const;

private:
    QString ModuleText(const char *exportName) const;
    Answer DataOrError(bool called, int32_t code) const;
    Answer OkOrError(bool called, int32_t code) const;

    QString m_folder;
    ModuleLibrary m_library;
};

} // namespace arena::update
