#pragma once
// Runs LibreOffice headless for one conversion (report exports, marks in .xls workbooks): a private
// profile per call, a time bound, and every process it started ended (BoundedProcess.h). The
// result replaces the target only once it is complete.

#include <QString>

namespace platform {

// The program and its time bound come from the deployment settings ("OfficeProgram",
// "OfficeTimeoutSeconds", "OfficeTimeoutMsPerCell"); a bare program name is looked up in PATH.
struct OfficeSettings {
    QString sofficePath = deployedProgram();
    int timeoutMs = deployedTimeoutMs(); // the bound of one conversion, or the base of it
    int msPerCell = deployedMsPerCell(); // what a document's every table cell adds to the base

    // The bound of a conversion of a document of `cells` cells: the office program's time
    // follows them, so a large report gets the time it needs while a hang still ends.
    int timeoutMsFor(qint64 cells) const;

    static QString deployedProgram();
    static int deployedTimeoutMs(); // a setting that is no positive whole number gives 120 s
    static int deployedMsPerCell(); // a setting that is no whole number from 0 gives 1 ms
};

enum class OfficeResult {
    Converted,
    ProgramMissing,   // the office program cannot be started
    ConversionFailed, // it ran but produced no file (or ran out of time)
    NotSaved,         // it produced the file, which could not be put at the target
};

// Why a file cannot be written, or could not be, at a place.
enum class WriteProblem {
    None,
    TargetIsFolder,    // a folder stands where the file should go
    NoFolder,          // the folder the file should go into does not exist
    FolderNotWritable, // nothing can be written into that folder
    NoRoom,            // its file system has no room left for the file
};

class OfficeConverter {
public:
    explicit OfficeConverter(OfficeSettings settings = {});

    // Converts `inputFile` to `format` ("doc", "xls", "txt", "csv" ...) and puts the result at
    // `targetFile`. `inFilter` names LibreOffice's import filter when the input's own type would
    // choose the wrong one (an HTML page meant as a worksheet).
    OfficeResult convert(const QString &inputFile, const QString &targetFile, const QString &format,
                         const QString &inFilter = {});

    // Converts a text document between two LibreOffice filters ("OpenDocument Text Flat XML",
    // "MS Word 97" ...) without laying it out: a macro of ours loads it into a document that no
    // window shows and stores it at once. --convert-to lays every page out first, at a cost that
    // grows with the square of a long table's rows.
    OfficeResult convertWithoutLayout(const QString &inputFile, const QString &targetFile,
                                      const QString &importFilter, const QString &exportFilter);

    // The program that would run, empty when there is none.
    QString resolvedProgram() const;
    QString lastError() const { return m_lastError; }
    // Why the last result was NotSaved, as far as the target's place tells.
    WriteProblem lastWriteProblem() const { return m_writeProblem; }

private:
    class Work;
    // The program found and the work folder ready (Converted), or why not.
    OfficeResult prepare(Work &work, const QString &inputFile);
    OfficeResult run(Work &work, const QStringList &arguments, const QStringList &environment);
    OfficeResult deliver(const QString &produced, const QString &targetFile);

    OfficeSettings m_settings;
    QString m_lastError;
    QString m_output;
    WriteProblem m_writeProblem = WriteProblem::None;
};

// `path` as the office program must be handed every file and folder: a file URL in which every
// character but the unreserved ones is percent-encoded, so that none of its parsers reads a blank,
// "#", "%" or "$(...)" in the name as anything but the name.
QString officeFileUrl(const QString &path);

// Replaces `target` by the bytes of `source` through a temporary file beside the target, so an
// existing target survives every failure.
bool replaceFileFrom(const QString &source, const QString &target, QString *error = nullptr);

// What keeps a file of `bytes` bytes (0: of any size) from being written at `target`: asked
// before a save, and after one failed, when the partial file is gone again.
WriteProblem writeProblem(const QString &target, qint64 bytes = 0);

} // namespace platform
