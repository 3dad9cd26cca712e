// The LED panel of the on-site page: made with its frame in the program's LED folder, fed from
// the node state through the arrangement client, shown on the heat nodes.
#include "Uform_result.h"

#include "Datamodule.h"
#include "Frame_led.h"
#include "Frame_ledpanel.h"

#include <QTabWidget>

void TFrmResult::BuildLedPanel() {
    plLED = new TLedPanel(tabResultVRS, new TfrmLED(nullptr, m_dm.BaseFolder));
    HideLedPanel();
    plLED->SetSelectionSource([this] { return LedSelection(); });
    plLED->SetQueryClient([this] { return ArrangeClient.get(); });
}

TLedSelection TFrmResult::LedSelection() const {
    TLedSelection s;
    s.OnSiteGameName = LiveGameName;
    s.SportName = LiveSportName;
    s.MatchId = NodeMatchID;
    s.MatchName = NodeMatchName;
    s.ScheduleId = NodeScheduleID;
    s.HeatNo = NodeHeatNo;
    s.RoundNo = NodeRoundNo;
    s.DocType = NodeDocType;
    s.LapNo = NodeLapNo;
    s.TrialNo = NodeTrialNo;
    s.EventTitle = NodeEventTitle;
    s.RoundName = NodeRound;
    return s;
}

void TFrmResult::HideLedPanel() {
    plLED->hide();
    plLED->setFixedHeight(204);
}

void TFrmResult::ShowLedPanel() {
    if (!plLED->isHidden())
        return;
    plLED->show();
    plLED->myLED->DrawSettingsPage();
}
