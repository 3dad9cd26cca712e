#include "RoadcheckModule.h"

#include "ModuleExports.h"
#include "shared/GbkCodec.h"

namespace arena::update {

using namespace modules;

namespace {

struct Call {
    bool called;
    int32_t code;
};

// Calls an export that returns a result code; `called` tells whether it was bound.
template <class Fn, class... Args>
Call callCode(const ModuleLibrary &lib, const char *name, Args... args) {
    const auto fn = reinterpret_cast<Fn>(lib.slot(name));
    return fn ? Call{true, fn(args...)} : Call{false, 0};
}

} // namespace

RoadcheckModule::RoadcheckModule(const QString &folder)
    : m_folder(folder),
      m_library(QString::fromLatin1(Roadcheck::kWindowsName), Roadcheck::kExports) {}

QString RoadcheckModule::GuardText() {
    return QStringLiteral("接口模块启动失败！");
}

RoadcheckModule::LoadResult RoadcheckModule::Load() {
    if (m_library.isLoaded())
        return AlreadyLoaded;
    return m_library.load(m_folder) ? Loaded : NotLoaded;
}

QString RoadcheckModule::ModuleText(const char *exportName) const {
    const auto fn = reinterpret_cast<Roadcheck::TextResult>(m_library.slot(exportName));
    const char *text = fn ? fn() : nullptr;
    return fromGbk(QByteArray(text ? text : ""));
}

RoadcheckModule::Answer RoadcheckModule::DataOrError(bool called, int32_t code) const {
    if (!called)
        return {};
    return {true, code, ModuleText(code == 0 ? "Interface_DataString" : "Interface_ErrorMsg")};
}

RoadcheckModule::Answer RoadcheckModule::OkOrError(bool called, int32_t code) const {
    if (!called)
        return {};
    return {true, code, code < 0 ? ModuleText("Interface_ErrorMsg") : QStringLiteral("OK")};
}

RoadcheckModule::Answer RoadcheckModule::VehicleInit(const QString &user, const QString &password,
                                                     const QString &lineId) const {
    const Call c = callCode<Roadcheck::InitInterface>(
        m_library, "Vehicle_Init_Interface", toGbk(user).constData(), toGbk(password).constData(),
        toGbk(lineId).constData());
    if (!c.called || c.code != 0)
        return DataOrError(c.called, c.code);
    const auto field =
        reinterpret_cast<Roadcheck::FieldText>(m_library.slot("Interface_FieldByName_String"));
    const char *remark = field ? field("remark") : nullptr;
    return {true, c.code, fromGbk(QByteArray(remark ? remark : ""))};
}

RoadcheckModule::Answer RoadcheckModule::VehicleInfo(const QString &plate) const {
    const Call c =
        callCode<Roadcheck::PlateCall>(m_library, "Vehicle_Info", toGbk(plate).constData());
    return DataOrError(c.called, c.code);
}

RoadcheckModule::Answer RoadcheckModule::InspectionResult(const QString &plate) const {
    const Call c =
        callCode<Roadcheck::PlateCall>(m_library, "Inspection_Result", toGbk(plate).constData());
    return DataOrError(c.called, c.code);
}

RoadcheckModule::Answer RoadcheckModule::InspectionStart(const QString &plate,
                                                         int32_t itemId) const {
    const Call c = callCode<Roadcheck::InspectionStart>(
        m_library, "Inspection_Start", toGbk(plate).constData(), itemId, int32_t(1));
    return DataOrError(c.called, c.code);
}

RoadcheckModule::Answer RoadcheckModule::InspectionEnd() const {
    const Call c = callCode<Roadcheck::NoArgs>(m_library, "Inspection_End");
    return DataOrError(c.called, c.code);
}

RoadcheckModule::Answer RoadcheckModule::VehicleStatus(const QString &plate) const {
    const Call c =
        callCode<Roadcheck::PlateCall>(m_library, "Vehicle_Status", toGbk(plate).constData());
    if (!c.called || c.code >= 0)
        return {c.called, c.code, {}};
    if (c.code == -1)
        return {true, c.code, QStringLiteral("未登记车辆资料")};
    return {true, c.code, ModuleText("Interface_ErrorMsg")};
}

RoadcheckModule::Answer RoadcheckModule::CheckResult(int32_t itemId, const QString &package) const {
    const Call c = callCode<Roadcheck::ItemPackage>(m_library, "Check_Result", itemId,
                                                    toGbk(package).constData());
    return OkOrError(c.called, c.code);
}

RoadcheckModule::Answer RoadcheckModule::CalibrationResult(int32_t itemId,
                                                           const QString &package) const {
    const Call c = callCode<Roadcheck::ItemPackage>(m_library, "Calibration_Result", itemId,
                                                    toGbk(package).constData());
    return OkOrError(c.called, c.code);
}

RoadcheckModule::Answer RoadcheckModule::InspectionPackage(const QString &package) const {
    const Call c =
        callCode<Roadcheck::Package>(m_library, "Inspection_Package", toGbk(package).constData());
    return OkOrError(c.called, c.code);
}

} // namespace arena::update
