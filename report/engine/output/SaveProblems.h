#pragma once
// Why a save wrote no file, as its message names it: a folder in the file's place, a folder that
// does not exist, cannot be written or has no room left for the file. Nothing here keeps a file
// from being replaced while another program has it open, so no save says that a file is in use.

#include "platform/OfficeConverter.h"

#include <QString>

namespace report::output {

using platform::WriteProblem;

// The message of `problem` for the file `target`; empty for WriteProblem::None.
QString writeProblemMessage(WriteProblem problem, const QString &target);

// Why nothing can be written at `target`, asked before a save writes anything; empty when it can.
QString unwritableTargetMessage(const QString &target);

// Why a file could not be saved at `target`: `problem`'s message, or where the place shows none,
// the writer's own `error`.
QString unsavedMessage(WriteProblem problem, const QString &target, const QString &error);

// Why writing `bytes` bytes at `target` failed, asked once the partial file is gone.
QString failedWriteMessage(const QString &target, qint64 bytes, const QString &error);

// Writes `bytes` as `fileName`, replacing a file there only once all are written: empty, or why
// they could not be (failedWriteMessage()).
QString writeWholeFile(const QString &fileName, const QByteArray &bytes);

} // namespace report::output
