#pragma once
#include <QStringList>

// The change history shown on the home page, newest first.
QStringList releaseNotesLines();
