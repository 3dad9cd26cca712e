#pragma once
// The progress line of a form that lends it to a long piece of work (an import): the work
// writes its texts there and, while it runs, the form's controls that could start another
// such work wait. The widget-backed one is platform/widgets/LabelProgressText.h.

#include <QString>

namespace platform {

class ProgressText {
public:
    virtual ~ProgressText() = default;
    virtual void setText(const QString &text) = 0;
    // True when the work starts, false when it has ended.
    virtual void setBusy(bool busy) { (void)busy; }
};

} // namespace platform
