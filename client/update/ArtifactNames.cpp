/*
 * Maps the Windows names and update kinds of the program files to their Linux names through one
 * constant table. linuxArtifactName() asks the table first and falls back to suffix rules, and
 * downloadAddress() puts such a name behind a base address. The table never changes, so pointers
 * and spans into it stay valid while the program runs.
 */
#include "ArtifactNames.h"

#include <array>

namespace arena::update {

namespace {

constexpr std::array kArtifacts{
    Artifact{KindMainProgram, "Tarveloc_ArenaDesk_V9.exe", "Tarveloc_ArenaDesk_V9",
             "version_win32_v9"},
    Artifact{KindDocsmith, "Docsmith.dll", "libDocsmith.so", "version_docsmith"},
    Artifact{KindTouchprint, "Touchprint.dll", "libTouchprint.so", "version_touchprint"},
    Artifact{KindCampusmod, "Campusmod.dll", "libCampusmod.so", "version_school"},
    Artifact{KindSignupmod, "Signupmod.dll", "libSignupmod.so", "version_enroll"},
    Artifact{KindNone, "Ridgecap.dll", "libRidgecap.so", ""},
    Artifact{KindNone, "Roadcheck.dll", "libRoadcheck.so", ""},
    Artifact{KindNone, "Paperline.dll", "libPaperline.so", ""},
    Artifact{KindNone, "Patchmover.exe", "Patchmover", ""},
};

// Empty both when the suffix is absent and when the name is nothing but the suffix, so ".exe"
// leaves linuxArtifactName() unchanged.
QString withoutSuffix(const QString &name, QLatin1StringView suffix) {
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name.chopped(suffix.size()) : QString();
}

} // namespace

std::span<const Artifact> artifacts() {
    return kArtifacts;
}

const Artifact *artifactForKind(int kind) {
    for (const Artifact &a : kArtifacts) {
        // Several rows share KindNone; without this test, asking for it would return the first of
        // them, Ridgecap.
        if (a.kind == kind && kind != KindNone)
            return &a;
    }
    return nullptr;
}

QString linuxArtifactName(const QString &windowsName) {
    for (const Artifact &a : kArtifacts) {
        if (windowsName.compare(QLatin1StringView(a.windowsName), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(a.linuxName);
    }
    if (const QString base = withoutSuffix(windowsName, QLatin1StringView(".exe")); !base.isEmpty())
        return base;
    if (const QString base = withoutSuffix(windowsName, QLatin1StringView(".dll")); !base.isEmpty())
        return QStringLiteral("lib") + base + QStringLiteral(".so");
    return windowsName;
}

QString downloadAddress(const QString &baseAddress, const QString &linuxName) {
    QString base = baseAddress;
    // Strips every trailing slash: "base//" with "Patchmover" gives "base/Patchmover".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1Char('/') + linuxName;
}

} // namespace arena::update
