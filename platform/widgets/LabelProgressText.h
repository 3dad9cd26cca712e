#pragma once
// A form's progress label lent to an import, with the controls that wait while it runs
// (the drop targets that would start another import).
//
//   platform::LabelProgressText progress(lbTarget1_Title, {dtResultDoc2});
//   DM->ImportRegistrationCardNumbers(path, DM->OrgID, QString(), &progress);

#include "platform/ProgressText.h"

#include <QList>
#include <QPointer>

class QLabel;
class QWidget;

namespace platform {

class LabelProgressText final : public ProgressText {
public:
    LabelProgressText(QLabel *label, QList<QWidget *> controls = {});
    ~LabelProgressText() override;

    void setText(const QString &text) override;
    void setBusy(bool busy) override;

private:
    QPointer<QLabel> m_label;
    QList<QPointer<QWidget>> m_controls;
    QList<bool> m_wasEnabled;
    bool m_busy = false;
};

} // namespace platform
