#pragma once

namespace arena::modules {

// The optional entry points of the older print library libPaperline.so that the athlete form's
// prints go through, bound by SetReportUsed(); each stays null when the library or its export is
// missing and is never called while null. Texts are UTF-8, a table row the UTF-8 JSON text of an
// array of cell texts (as print/Paperline.h declares them).
struct PrintLibraryRoad {
    void (*SetServer)(const char *host, int port) = nullptr;
    void (*SetPosition)(int left, int top, int width, int height) = nullptr;
    void (*ShowWindow)() = nullptr;
    void (*QueryTable)(const char *, const char *, const char *, const char *, const char *,
                       const char *, const char *, const char *, int, int, int) = nullptr;
    void (*QueryTableNext)(const char *, const char *, const char *, const char *, const char *,
                           const char *, const char *, const char *, int, int, int) = nullptr;
    void (*SetDocumentName)(const char *) = nullptr;
    void (*EndDocument)() = nullptr;
    void (*MedicalPaper)(const char *, const char *, const char *, int) = nullptr;
    void (*NewPaper)(int) = nullptr;
    void (*SetPaperTitle)(const char *) = nullptr;
    void (*AddTextLine)(const char *, int, int) = nullptr;
    void (*NewTable)(const char *, const char *, int, int, int) = nullptr;
    void (*AddRow)(const char *cellsJson, int) = nullptr;
    void (*WriteTable)(int) = nullptr;
    void (*FinishPaper)() = nullptr;
};

} // namespace arena::modules
