// The entry page's report menus: the sport list's menus of the entry and judge pages and the
// title's game-report menu, built from their table; which items show for the user; and the
// game reports their print items hand to the report library or the server.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryReportMenus.h"

#include <QHash>
#include <QMenu>

#include <algorithm>

using namespace entrypage;

namespace {

const char *const TagProperty = "Tag";

bool isSubmenuHead(const ReportMenuItem &item) {
    const QList<ReportMenuItem> &items = reportMenuItems();
    return std::any_of(items.begin(), items.end(), [&item](const ReportMenuItem &child) {
        return child.parent && qstrcmp(child.parent, item.name) == 0;
    });
}

// A line of hyphens between groups of items.
bool isLine(const QAction *action) {
    return !action->menu() && !action->isEnabled() && action->text().startsWith(u'-');
}

// Leaves out what would show empty: a submenu none of whose items shows, and a line with no
// shown item between it and the previous item or the next one (the table hides whole groups).
void leaveOutEmptyParts(QMenu *menu, const QHash<QString, bool> &shown) {
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        if (const QMenu *sub = action->menu()) {
            const QList<QAction *> items = sub->actions();
            action->setVisible(shown.value(action->objectName(), true) &&
                               std::any_of(items.begin(), items.end(),
                                           [](const QAction *a) { return a->isVisible(); }));
        }
    bool itemBefore = false;
    QAction *line = nullptr; // the line that shows if another item follows
    for (QAction *action : actions) {
        if (isLine(action)) {
            action->setVisible(false);
            if (itemBefore && !line && shown.value(action->objectName(), true))
                line = action;
        } else if (action->isVisible()) {
            if (line)
                line->setVisible(true);
            line = nullptr;
            itemBefore = true;
        }
    }
}

} // namespace

void TFrmEntry::buildReportMenus() {
    const QHash<QString, QMenu *> menus = {
        {"pmSport", pmSport}, {"pmSport_Judge", pmSport_Judge}, {"pmReport_Game", pmReport_Game}};
    QHash<QString, QMenu *> heads;
    for (const ReportMenuItem &item : reportMenuItems()) {
        QMenu *menu = item.parent ? heads.value(QLatin1String(item.parent))
                                  : menus.value(QLatin1String(item.menu));
        const QString caption =
            item.caption ? QString::fromUtf16(item.caption) : QString(item.line, u'-');
        if (isSubmenuHead(item)) {
            QMenu *head = menu->addMenu(caption);
            head->setObjectName(QLatin1String(item.name) + QLatin1String("_menu"));
            head->menuAction()->setObjectName(QLatin1String(item.name));
            heads.insert(QLatin1String(item.name), head);
            continue;
        }
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(item.name));
        action->setProperty(TagProperty, item.tag);
        if (!item.caption)
            action->setEnabled(false); // a line of hyphens between groups
        else if (item.road != ReportRoad::None)
            connect(action, &QAction::triggered, this, [this, action] { ReportItemClick(action); });
    }
    // Nothing makes this statistics printable: where the menu shows it, it shows greyed.
    QAction *judgeTotal = reportAction("mGameTotalJudge");
    judgeTotal->setVisible(false);
    judgeTotal->setEnabled(false);
    connect(pmSport, &QMenu::aboutToShow, this, [this] { pmSportPopup(); });
    connect(pmReport_Game, &QMenu::aboutToShow, this, [this] { pmReport_GamePopup(); });
    connect(reportAction("mStaffEntryGo"), &QAction::triggered, this,
            [this] { mStaffEntryGoClick(); });
    connect(reportAction("mDelegationEntryGo"), &QAction::triggered, this,
            [this] { mDelegationEntryGoClick(); });
    wireJudgeLists();
    wireExports();
}

QAction *TFrmEntry::reportAction(const char *name) const {
    return findChild<QAction *>(QLatin1String(name));
}

void TFrmEntry::pmSportPopup() {
    const SportMenuColumn column = sportMenuColumn(m_dm.UserFlag, TestMode);
    QHash<QString, bool> shown;
    for (const auto &[name, visible] :
         sportMenuVisibility(column, GameType, m_dm.UserFlag, m_dm.UserPower)) {
        shown.insert(name, visible);
        if (QAction *item = findChild<QAction *>(name))
            item->setVisible(visible);
    }
    leaveOutEmptyParts(pmSport, shown);
}

void TFrmEntry::pmReport_GamePopup() {
    reportAction("mReport_GameTotal")->setVisible(showsServerGameTotal(m_dm.UserFlag));
}

void TFrmEntry::ReportItemClick(QAction *item) {
    const ReportMenuItem *spec = reportMenuItem(item->objectName());
    if (!spec)
        return;
    const int tag = item->property(TagProperty).toInt();
    ReportCall call = reportCall(*spec, GameID, JudgeGameID, SportID, TestMode);
    call.tag = tag;
    switch (spec->road) {
    case ReportRoad::Window:
    case ReportRoad::WindowExcel:
        m_dm.Standard_Report_Game(call.tag, m_dm.OrgID, call.gameId, call.sportId, call.testMode);
        if (spec->road == ReportRoad::WindowExcel)
            m_dm.ReportSaveToExcel();
        return;
    case ReportRoad::JudgeTotal:
        if (JudgeGameID > 0)
            m_dm.Standard_Report_Game(call.tag, m_dm.OrgID, call.gameId, call.sportId,
                                      call.testMode);
        return;
    case ReportRoad::Server:
        m_dm.Standard_PDF_Game(call.tag, m_dm.OrgID, call.gameId, call.sportId, call.testMode,
                               true);
        return;
    case ReportRoad::None:
        return;
    }
}
