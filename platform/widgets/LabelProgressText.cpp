/*
 * Shows progress on a label and disables a set of controls while work runs. Label and controls are
 * held by QPointer, so the form may delete them first.
 */
#include "platform/widgets/LabelProgressText.h"

#include <QLabel>

namespace platform {

LabelProgressText::LabelProgressText(QLabel *label, QList<QWidget *> controls) : m_label(label) {
    for (QWidget *control : controls)
        m_controls.append(control);
}

LabelProgressText::~LabelProgressText() {
    // Gives the controls back even if the work ended without setBusy(false).
    setBusy(false);
}

void LabelProgressText::setText(const QString &text) {
    if (m_label)
        m_label->setText(text);
}

// Controls come back as they were: one that the form had disabled stays disabled.
void LabelProgressText::setBusy(bool busy) {
    // A second setBusy(true) would otherwise record the controls as disabled, and they would stay
    // so.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        m_wasEnabled.clear();
        for (const QPointer<QWidget> &control : m_controls) {
            m_wasEnabled.append(control && control->isEnabled());
            if (control)
                control->setEnabled(false);
        }
        return;
    }
    for (int i = 0; i < m_controls.size() && i < m_wasEnabled.size(); ++i)
        if (m_controls[i])
            m_controls[i]->setEnabled(m_wasEnabled[i]);
}

} // namespace platform
