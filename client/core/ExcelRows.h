#pragma once
// Reading a competition document kept as a spreadsheet (start lists, result lists with lap
// times, rank lists ...) into rows of named values that become the engine's current result,
// as if a server answer had delivered them.

#include "shared/Interface_function.h"

// titles: ";"-separated entries (full-width "；" too), each "|"-separated header texts.
// keys: as many entries, each a value name with the markers "=" (the header must equal a
// text, ignoring case, instead of containing it) and "*" (required).
// Returns 0 or -991 (no reader for the file's format), -992 (a required cell of a data row
// is empty), -993 (a required title has no column), -994 (no header row), -995 (the lists
// differ in length), -996 (the workbook cannot be opened); the engine's last error holds the
// same code and message, and is left alone on success.
int LoadExcelRows(TInterfaceFunc &engine, const QString &fileName, const QString &titles,
                  const QString &keys);
