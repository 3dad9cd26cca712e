#pragma once
// Files the report library ships beside itself. A host program may live in another folder and
// load the library by its path, so the library's own folder comes before the program's.

#include <QString>

// The folder that holds this library's file (the program's, when it is linked in statically).
QString reportLibraryFolder();

// The "template" folder with the Excel page templates: beside the library when it is there,
// else beside the program.
QString reportTemplateFolder();
