#pragma once
// What the exports of libPaperline.so share: each runs inside `run`, so nothing thrown leaves the
// library; those that build a document work on the window only when there is one; a host's
// boolean counts by its lowest byte.

#include "LibraryExports.h"
#include "PaperlineLibrary.h"

#include <QLoggingCategory>

#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcPaperline)

namespace PaperlineExports {

using LibraryExports::text;

template <typename F> void run(const char *what, F &&body) {
    try {
        // A host without widgets still keeps its settings; the window needs them.
        const bool widgets = LibraryExports::haveWidgetApplication("Paperline");
        PaperlineLibrary &library = PaperlineLibrary::instance();
        body(library, widgets);
    } catch (const std::exception &e) {
        qCWarning(lcPaperline, "%s failed: %s", what, e.what());
    } catch (...) {
        qCWarning(lcPaperline, "%s failed", what);
    }
}

// An export that works on the window, when there is one.
template <typename F> void onWindow(const char *what, F &&step) {
    run(what, [&](PaperlineLibrary &lib, bool widgets) {
        if (widgets)
            lib.withWindow(step);
    });
}

inline int lowByte(int value) {
    return value & 0xFF;
}

inline bool flagOn(int value) {
    return lowByte(value) != 0;
}

} // namespace PaperlineExports
