// Message entry: athletes and an event picked by double clicks make a formatted entry message,
// which the server's message parser turns into entries.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryTexts.h"
#include "TwoLineList.h"

#include <QLineEdit>
#include <QPushButton>

using namespace entrypage;

void TFrmEntry::ListAthletesDblClick() {
    TTwoLineListItem *row = ListAthletes->SelectedRow();
    if (!row || (EntryMode != 1 && SportInEntryTime == 0))
        return;
    toggleMessageName(MessageAthletes, messageName(row->DataValue(QStringLiteral("name"))));
    ComposeEntryMessage();
}

void TFrmEntry::ListEntryDblClick() {
    if (GameID == 0)
        return say(QStringLiteral("赛事信息不明确！"));
    TTwoLineListItem *row = ListEntry->SelectedRow();
    if (!row || (EntryMode != 1 && SportInEntryTime == 0))
        return;
    MessageEventTitle = row->DataValue(QStringLiteral("eventtitle"));
    ComposeEntryMessage();
}

void TFrmEntry::ComposeEntryMessage() {
    edtMsg->setText(composeEntryMessage(MessageAthletes, MessageEventTitle, TestMode, SportName,
                                        SportNeedResult));
}

void TFrmEntry::btnSendMsgClick() {
    const QString message = edtMsg->text().trimmed();
    btnSendMsg->setCursor(Qt::BusyCursor);
    // An empty text is refused by the parse call itself, before anything is sent.
    const auto answer = m_dm.ParseFormattedMessage(message);
    btnSendMsg->unsetCursor();
    if (!answer) {
        if (!message.isEmpty()) {
            const QString error = m_dm.GetLastErrorText();
            say(error.isEmpty() ? QStringLiteral("消息报名失败！") : error);
        }
        return;
    }
    MessageAthletes.clear();
    edtMsg->clear();
    MessageEventTitle.clear();
    refreshAfterEntry();
}
