// The supplementary declaration sports of the athlete year on show: the sports that may be
// opened, the opened ones with their deadlines, opening and removing one.

#include "Uform_para_regyears.h"

#include "Datamodule.h"
#include "DateBoxes.h"
#include "NullableDateEdit.h"
#include "RegistrationCalls.h"
#include "TwoLineList.h"
#include "Uform_para.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

// Empties the deadline and refills the choices before listing the opened sports. If the choices
// can't be read, the box stays empty but the list is still loaded.
void TEnrollYearPage::loadSportChoices() {
    edtSportEndDate->SetText(QString());
    cmbEnrollSports->clear();
    if (RegRequests::Send(m_dm, RegRequests::SportChoices(session())))
        for (int i = 0; i < m_dm.GetResultCount(nullptr); ++i)
            cmbEnrollSports->addItem(m_dm.GetResultText(nullptr, i, QStringLiteral("sportname")));
    // Qt selects the first entry added to an empty combo box. Without this reset a sport would
    // look chosen before the user picked one.
    cmbEnrollSports->setCurrentIndex(-1);
    LoadSportsAddon(year());
}

bool TEnrollYearPage::LoadSportsAddon(const QString &year) {
    const bool listed = RegRequests::Send(m_dm, RegRequests::SportsAddon(session(), year));
    // Cleared even when the request failed, so rows of another year never stay on show under this
    // one.
    ListSports->clear();
    if (!listed)
        return false;
    const auto field = [this](int row, const char *name) {
        return m_dm.GetResultText(nullptr, row, QString::fromLatin1(name));
    };
    for (int i = 0; i < m_dm.GetResultCount(nullptr); ++i) {
        TTwoLineListItem *item =
            ListSports->AddRow(QStringLiteral("补充申报项目：") + field(i, "sportname"),
                               QStringLiteral("申报截止日期：") + field(i, "enddate"));
        // The sport and year are kept as plain values because the row's text carries captions; the
        // delete button reads them back as its key.
        item->SetDataValue(QStringLiteral("sportname"), field(i, "sportname"));
        item->SetDataValue(QStringLiteral("enrollyear"), field(i, "enrollyear"));
        item->SetButtonText(QStringLiteral("删除"));
    }
    return true;
}

void TEnrollYearPage::cmbEnrollSportsClosePopup() {
    if (cmbEnrollSports->currentIndex() < 0)
        return;
    if (views::datesRefused({edtSportEndDate}))
        return;
    const QString endDate = edtSportEndDate->Text().trimmed();
    if (year().isEmpty()) {
        tell(noYearText());
        return;
    }
    const QList<kit::AddedRecord> added{
        {QStringLiteral("补充申报项目"), year(), cmbEnrollSports->currentText()}};
    // The kind of record, the year and the sport together identify an add. It is noted as taken
    // only after the server accepted it, so a refused one isn't recorded.
    if (!m_form.TakenAdds.MayAdd(added))
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    if (!RegRequests::Send(m_dm, RegRequests::NewSportAddon(
                                     session(), cmbEnrollSports->currentText(), endDate, year()))) {
        tellLastError();
        return;
    }
    m_form.TakenAdds.Taken(added, kit::unreadList(m_dm, LoadSportsAddon(year())));
}

void TEnrollYearPage::ListSportsButtonClick(TTwoLineListItem *item) {
    if (!item)
        return;
    const QString sport = item->DataValue(QStringLiteral("sportname"));
    // The year comes from the row, not from the page, so the request names the record that was
    // clicked. Both values are copied before the reload clears the rows.
    const QString itemYear = item->DataValue(QStringLiteral("enrollyear"));
    if (m_dm.ConfirmYesNo(QStringLiteral("继续操作将删除该延长注册项目记录！\r\r删除以后不可恢复，"
                                         "请谨慎操作！\r\r是否继续操作？")) !=
        platform::Dialogs::Yes)
        return;
    if (!RegRequests::Send(m_dm, RegRequests::DeleteSportAddon(session(), sport, itemYear))) {
        tellLastError();
        return;
    }
    LoadSportsAddon(year());
}
