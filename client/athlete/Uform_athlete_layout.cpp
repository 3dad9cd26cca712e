// The resize handlers of the athlete form and the width rule of its columns.
#include "Uform_athlete.h"

#include "AthleteActionRules.h"
#include "AthleteLayoutRules.h"
#include "Datamodule.h"
#include "TwoLineList.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

using namespace athleteform;

namespace {
// The far corner of a panel's visible children: what a panel must hold so that no shown row
// or button is cut off.
QPoint contentEnd(const QWidget *panel) {
    QPoint end;
    for (const QWidget *child : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(panel)) {
            end.setX(std::max(end.x(), child->geometry().right() + 1));
            end.setY(std::max(end.y(), child->geometry().bottom() + 1));
        }
    return end;
}

int contentBottom(const QWidget *panel) {
    return contentEnd(panel).y() + 8;
}

// With the margin the button slots leave.
int contentRight(const QWidget *panel) {
    return contentEnd(panel).x() + 4;
}
} // namespace

bool TFrmAthlete::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize) {
        if (watched == LayoutForm)
            LayoutFormResize();
        else if (watched == Layout_Info)
            Layout_InfoResize(watched);
        else if (watched == plInfo1->viewport())
            plInfo1Resize();
        else if (watched == plImage1->viewport())
            plImage1Resize();
        else if (watched == plImage)
            plImageResize();
    } else if (watched == btnClose &&
               (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        plInfo1Resize(); // the first line of buttons makes room for "放弃", or takes it back
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == plFunc_Athlete) {
        plFunc_AthleteDblClick(plFunc_Athlete);
    } else if (event->type() == QEvent::MouseMove) {
        const QPointF at = static_cast<QMouseEvent *>(event)->position();
        if (watched == ListAthletes->viewport())
            ListAthletesMouseMove(ListAthletes, at.x(), at.y());
        else if (watched == treeCoachs->viewport())
            treeCoachsMouseMove(treeCoachs, at.x(), at.y());
    }
    return THostedForm::eventFilter(watched, event);
}

void TFrmAthlete::LayoutFormResize() {
    const QSize size = photoPanelSize(LayoutForm->size(), plPhoto->size());
    if (size != plPhoto->size()) {
        plPhoto->resize(size);
        plPhoto->move((LayoutForm->width() - size.width()) / 2, 80);
    }
}

void TFrmAthlete::Layout_InfoResize(QObject *) {
    const InfoHeights h = infoHeights(Layout_Info->height(), plFunc_Athlete->height());
    plAthlete_Info->resize(plAthlete_Info->width(),
                           std::max(h.athleteInfo, contentBottom(plAthlete_Info)));
    plImage->resize(plImage->width(), std::max(h.image, plImage->sizeHint().height()));
    plResultQuery->setMaximumHeight(h.resultQuery); // less when the window is low

    plInfo1Resize();
    ArrangeInfoPanels();
}

namespace {
// Where the record's rules put a button, kept while the row is wrapped.
const char *const kDesignedX = "designedX";
} // namespace

void TFrmAthlete::placeActionButton(QWidget *button, int designedX) {
    button->setProperty(kDesignedX, designedX);
    button->move(designedX, button->y());
}

// The record's buttons stand in slots from the left; a box too narrow for the row takes the
// rest of the slots on further lines, and the details move down below them.
void TFrmAthlete::arrangeActionRow(int width) {
    // "放弃" stays at the right of the visible width while editing, clear of the first line's
    // four slots; a box narrower than that scrolls sideways to it as before. While it shows, the
    // first line's slots end before it, so that it covers none of the record's buttons.
    constexpr int kDesignedCloseX = 460 - 4 - 60;
    const int closeX = std::clamp(width - 4 - btnClose->width(), actionX(4), kDesignedCloseX);
    btnClose->move(closeX, btnClose->y());
    const int firstLineRight = btnClose->isVisibleTo(plFunc_Athlete) ? closeX - 4 : 0;
    // "队伍管理" offered by the coach tree beside a shown record leads the row: the record's
    // buttons move one slot on instead of lying under it.
    const int lead =
        TeamManageLeads && btnTeamManage->isVisibleTo(plFunc_Athlete) ? actionX(1) - actionX(0) : 0;
    int lines = 1;
    for (QPushButton *b : plFunc_Athlete->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
        if (b == btnClose)
            continue;
        if (!b->property(kDesignedX).isValid())
            b->setProperty(kDesignedX, b->x());
        const int designedX = b->property(kDesignedX).toInt() + (b == btnTeamManage ? 0 : lead);
        const ActionSpot spot = wrappedActionSpot(designedX, width, firstLineRight);
        b->move(spot.x, spot.y);
        if (b->isVisibleTo(plFunc_Athlete))
            lines = std::max(lines, spot.line + 1);
    }
    const int height = kActionRowHeight + kActionLineHeight * (lines - 1);
    if (height != plFunc_Athlete->height()) {
        plFunc_Athlete->resize(plFunc_Athlete->width(), height);
        plAthlete_Info->move(plAthlete_Info->x(), height + 4);
    }
}

void TFrmAthlete::plInfo1Resize() {
    const QSize size = infoContentSize(plInfo1->viewport()->size());
    // The buttons wrap at the box's visible width, so that none waits behind a sideways scroll
    // (a box not shown yet has no width of its own).
    arrangeActionRow(plInfo1->isVisible() ? std::min(size.width(), plInfo1->viewport()->width())
                                          : size.width());
    const int needed = plAthlete_Info->geometry().bottom() + 1;
    // A box narrower than one button widens, and scrolls sideways to it instead of cutting it.
    const int width = std::max(size.width(), contentRight(plFunc_Athlete));
    plInfo->resize(width, std::max(size.height(), needed));
    plAthlete_Info->resize(width, plAthlete_Info->height());
    plFunc_Athlete->resize(width, plFunc_Athlete->height());
}

void TFrmAthlete::plImage1Resize() {
    const QSize size = imageContentSize(plImage1->viewport()->size());
    plImage->resize(size.width(), std::max(size.height(), plImage->sizeHint().height()));
}

void TFrmAthlete::plImageResize() {
    // No wider than the column's margins leave it, where they are more than a pixel a side.
    const QMargins m = plImage->layout() ? plImage->layout()->contentsMargins() : QMargins();
    plSchoolCard->setFixedWidth(plImage->width() - std::max(2, m.left() + m.right()));
}

// The detail box's width as the columns leave it: read from the widths the page set, not from
// the box itself, whose geometry follows only when the layouts next run.
int TFrmAthlete::infoColumnWidth() const {
    auto *columns = Layout_Info->layout();
    const QMargins m = columns->contentsMargins();
    int width = Layout_Info->width() - m.left() - m.right();
    for (const QWidget *w : {plLeft_Coach, plLeft})
        if (!w->isHidden())
            width -= w->minimumWidth() + columns->spacing();
    if (!plImage1->isHidden())
        width -= plImage1->minimumWidth() + tbEntry->layout()->spacing();
    return width;
}

void TFrmAthlete::ArrangeInfoPanels() {
    ColumnInputs in;
    in.team = m_dm.OrgFuncType == 6 || SystemKind == 6;
    in.leftCoachVisible = !plLeft_Coach->isHidden();
    in.info1Visible = !plInfo1->isHidden();
    in.info1Width = infoColumnWidth();
    in.leftWidth = ListColumnWidth;
    in.image1Width = plImage1->minimumWidth();
    // A low page scrolls the photo column down, and its scroll bar takes width too. A hidden
    // column takes no room from the list.
    if (!plImage1->isHidden())
        in.image1Least = kLeastImageViewport + plImage1->verticalScrollBar()->sizeHint().width();
    in.leftCoachWidth = plLeft_Coach->minimumWidth();
    in.layoutInfoWidth = Layout_Info->width();
    const ColumnWidths w = arrangedColumns(in);
    if (w.left != in.leftWidth && w.left > 0)
        ListColumnWidth = w.left;
    if (w.image1 != in.image1Width && w.image1 > 0) {
        if (plImage1->maximumWidth() == QWIDGETSIZE_MAX) // a column that takes the room left
            plImage1->setMinimumWidth(w.image1);
        else
            plImage1->setFixedWidth(w.image1);
    }
    fitListColumn();
}

// The page area the form is shown in gives the columns their room; the list column gives up
// width when the shown tab and the coach tree would otherwise push the page past it. The room
// keeps a vertical scroll bar's width free, as a low window scrolls the page down.
void TFrmAthlete::fitListColumn() {
    int room = QWIDGETSIZE_MAX;
    for (QWidget *p = LayoutForm->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(p)) {
            room = area->maximumViewportSize().width() -
                   area->verticalScrollBar()->sizeHint().width() -
                   (LayoutForm->width() - Layout_Info->width());
            break;
        }
    auto *columns = Layout_Info->layout();
    const QMargins m = columns->contentsMargins();
    int others = m.left() + m.right() + columns->spacing() +
                 TabControl1->minimumSizeHint().expandedTo(TabControl1->minimumSize()).width();
    if (!plLeft_Coach->isHidden())
        others += plLeft_Coach->minimumWidth() + columns->spacing();
    const int width =
        plLeft->isHidden() ? ListColumnWidth : fittedListWidth(ListColumnWidth, room, others);
    if (width != plLeft->minimumWidth() || width != plLeft->maximumWidth())
        plLeft->setFixedWidth(width);
}
