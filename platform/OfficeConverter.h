#pragma once
// Runs LibreOffice headless for one conversion (report exports, marks in .xls workbooks): a private
// profile per call, a time bound, and every process it started ended (BoundedProcess.h). The
// result replaces the target only once it is complete.

#include <QString>

namespace platform {

// The program and its time bound come from the deployment settings ("OfficeProgram",
// "OfficeTimeoutSeconds"); a bare program name is looked up in PATH.
struct OfficeSettings {
    QString sofficePath = deployedProgram();
    int timeoutMs = deployedTimeoutMs();

    static QString deployedProgram();
    static int deployedTimeoutMs(); // a setting that is no positive whole number gives 120 s
};

enum class OfficeResult {
    Converted,
    ProgramMissing,   // the office program cannot be started
    ConversionFailed, // it ran but produced no file (or ran out of time)
};

class OfficeConverter {
public:
    explicit OfficeConverter(OfficeSettings settings = {});

    // Converts `inputFile` to `format` ("doc", "xls", "txt", "csv" ...) and puts the result at
    // `targetFile`. `inFilter` names LibreOffice's import filter when the input's own type would
    // choose the wrong one (an HTML page meant as a worksheet).
    OfficeResult convert(const QString &inputFile, const QString &targetFile, const QString &format,
                         const QString &inFilter = {});

    // The program that would run, empty when there is none.
    QString resolvedProgram() const;
    QString lastError() const { return m_lastError; }

private:
    OfficeSettings m_settings;
    QString m_lastError;
};

// Replaces `target` by the bytes of `source` through a temporary file beside the target, so an
// existing target survives every failure.
bool replaceFileFrom(const QString &source, const QString &target, QString *error = nullptr);

// True when a file at `target` could be replaced (folder writable, not a folder itself).
bool targetReplaceable(const QString &target);

} // namespace platform
