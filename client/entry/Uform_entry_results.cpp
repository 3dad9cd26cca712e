// The entry result fields: the character filter of formatted results and the save of one
// field of an existing entry.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryRequests.h"
#include "EntryTexts.h"
#include "TwoLineList.h"

#include <QLabel>
#include <QLineEdit>

using namespace entrypage;

// n counts the fields from 1, the arrays from 0. The text is changed in place, so rejected
// characters vanish from the field and each one is reported. Free result types skip the filter but
// are still marked as modified.
void TFrmEntry::edtResultValidating(int n, QString &text) {
    const int i = n - 1;
    if (text.isEmpty() || ResultLoading[i])
        return;
    if (!resultTypeIsFree(EventResultType)) {
        const FilteredResult filtered = filterResultText(text);
        for (const QString &rejected : filtered.rejected)
            say(QStringLiteral("无效字符") + rejected);
        text = filtered.text;
    }
    ResultModified[i] = true;
}

void TFrmEntry::edtResultValidate(int n) {
    const int i = n - 1;
    QLineEdit *field = edtResult[i];
    if (EntryID == -1 || field->text().isEmpty() || !ResultModified[i] || ResultLoading[i])
        return;
    if (!callEntry(entryResultBody(session(), *this, ResultSlots[i], field->text()))) {
        lbResultRemark->setText(m_dm.GetLastErrorText());
        return;
    }
    TTwoLineListItem *row = ListEntry->Row(EventRowIndex);
    ListEntry->setCurrentItem(row);
    if (row)
        LoadEventEntryInfo(row);
    // n is already the array index of the next field: after field 2 the focus goes to
    // edtResult[2], the third one. Visibility is checked after the reload above, which may have
    // changed the row's details.
    if (n <= 3 && !edtResult[n]->isHidden())
        edtResult[n]->setFocus();
}
