// Clicks that would replace a record or a new entry of a record tab holding the user's unsaved
// input ask first.
#include "Uform_staff_tabs.h"

#include "TwoLineList.h"

#include <QTabWidget>

using views::UnsavedInput;

UnsavedInput TFrmStaff::unsavedForAnotherPerson() const {
    if (Modifying && modificationBody() != ModifyStartBody)
        return UnsavedInput::Changes;
    // Another person takes the page back to his record: a new entry of the tab shown goes.
    for (const RecordTab *tab :
         {m_resumeTab.get(), m_judgeTab.get(), m_trainingTab.get(), m_publishTab.get()})
        if (TabStaffInfo->currentWidget() == tab->page)
            return unsavedTabEntry(*tab);
    return UnsavedInput::None;
}

// A line of a tab shows a saved entry read-only, in place of a new one being typed.
void TFrmStaff::connectUnsavedFormGuards() {
    for (RecordTab *tab :
         {m_resumeTab.get(), m_judgeTab.get(), m_trainingTab.get(), m_publishTab.get()})
        views::askBeforeReplacingForm(tab->list, [this, tab] { return unsavedTabEntry(*tab); });
}
