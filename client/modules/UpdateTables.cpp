#include "UpdateTables.h"

#include "update/ArtifactNames.h"

#include <array>

namespace arena::modules {

using namespace arena::update;

namespace {

// The fingerprint module's copy is kept under the other fingerprint module's name: the
// download folder holds one fingerprint file, whichever module it came for.
constexpr std::array kAutoUpdate{
    UpdateDownload{KindTouchprint, u"正在下载通用指纹模块", "Touchprint.dll", "Ridgecap.dll",
                   "Touchprint.DLL", false, u""},
    UpdateDownload{KindDocsmith, u"正在下载通用报表模块", "Docsmith.dll", "Docsmith.dll",
                   "Docsmith.DLL", false, u""},
    UpdateDownload{KindMainProgram, u"正在下载澜岳汇垣主程序", "Tarveloc_ArenaDesk_V9.exe",
                   "Tarveloc_ArenaDesk_V9.exe", "Tarveloc_ArenaDesk_V9.exe", true, u""},
};

constexpr std::array kModules{
    UpdateDownload{KindCampusmod, u"正在下载体校管理模块", "Campusmod.dll", "Campusmod.dll",
                   "Campusmod.DLL", false, u"澜岳汇垣/SchoolDLL"},
    UpdateDownload{KindSignupmod, u"正在下载注册管理模块", "Signupmod.dll", "Signupmod.dll",
                   "Signupmod.DLL", false, u"澜岳汇垣/EnrollDLL"},
};

QString linuxName(const char *windowsName) {
    return linuxArtifactName(QString::fromLatin1(windowsName));
}

} // namespace

std::span<const UpdateDownload> autoUpdateDownloads() {
    return kAutoUpdate;
}

const UpdateDownload *moduleDownload(int kind) {
    for (const UpdateDownload &row : kModules) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

QString remoteAddress(const UpdateDownload &row, const QString &base) {
    return downloadAddress(base, linuxName(row.remoteName));
}

QString localFileName(const UpdateDownload &row) {
    return linuxName(row.localName);
}

QString targetFileName(const UpdateDownload &row) {
    return linuxName(row.targetName);
}

} // namespace arena::modules
