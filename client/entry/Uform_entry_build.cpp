// The entry page's panels: the tool bar, the sport column and the athlete-entry tab with its
// athlete, event and tree columns and the message row.
#include "Uform_entry.h"

#include "EntryWidgets.h"
#include "FormKit.h"
#include "SportListDelegate.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// The font is changed in a copy and set back, because a widget's font cannot be altered in place;
// the rest of the label's font stays as kit::label made it.
QLabel *heading(QWidget *parent, const char *name, const QString &text) {
    QLabel *label = kit::label(parent, name, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The layout installs itself on the widget, which then owns it. Call this once per widget, since
// Qt does not replace a layout that is already there.
QVBoxLayout *column(QWidget *widget, int spacing = 4) {
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

void TFrmEntry::buildToolBar() {
    // The bar must already carry a horizontal layout; the cast does not check this.
    auto *bar = static_cast<QHBoxLayout *>(TopToolBar->layout());
    ImageSport = kit::label(TopToolBar, "ImageSport");
    ImageSport->setFixedWidth(40);
    ImageSport->setAlignment(Qt::AlignCenter);
    // The label shows a picture and has no text, so a screen reader needs this name.
    ImageSport->setAccessibleName(QStringLiteral("项目图标"));
    bar->insertWidget(0, ImageSport);

    plQueryGame = new QWidget(TopToolBar);
    plQueryGame->setObjectName("plQueryGame");
    auto *chooser = new QHBoxLayout(plQueryGame);
    chooser->setContentsMargins(0, 0, 8, 0);
    lbSelectGame = kit::label(plQueryGame, "lbSelectGame", QStringLiteral("选择报名赛事"));
    plEntryGame = new QWidget(plQueryGame);
    plEntryGame->setObjectName("plEntryGame");
    plEntryGame->setFixedHeight(28);
    auto *gameLayout = new QHBoxLayout(plEntryGame);
    gameLayout->setContentsMargins(0, 0, 0, 0);
    cmbEntryGame = kit::combo(plEntryGame, "cmbEntryGame");
    cmbEntryGame->setMinimumWidth(260);
    cmbEntryGame->setPlaceholderText(QStringLiteral("请选择报名赛事"));
    // The box widens to its longest game name but does not shrink below the minimum of 260 set
    // above.
    cmbEntryGame->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kit::setLabelFor(lbSelectGame, cmbEntryGame);
    gameLayout->addWidget(cmbEntryGame);
    chooser->addWidget(lbSelectGame);
    chooser->addWidget(plEntryGame);
    // The position is looked up at this point because inserting the icon at 0 has moved the close
    // button one place on. The chooser lands directly before that button.
    bar->insertWidget(bar->indexOf(RectBtClose), plQueryGame);
}

// Creates the sport list and the page stack beside it. PageBody and LayoutForm must exist before
// this runs, and it must run before buildAthleteTab, which puts its page into Tab_Entry.
void TFrmEntry::buildSportColumn() {
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    PageBody->addLayout(body, 1);

    plEntryLeft = new QWidget(LayoutForm);
    plEntryLeft->setObjectName("plEntryLeft");
    // The width is fixed, so Tab_Entry, with the only stretch in this row, takes up whatever room
    // the window gains or loses.
    plEntryLeft->setFixedWidth(280);
    QVBoxLayout *left = column(plEntryLeft);
    lbSportCounts = kit::label(plEntryLeft, "lbSportCounts");
    ListSports = entrypage::namedList(plEntryLeft, "ListSports", QStringLiteral("报名项目"));
    // A view does not take ownership of its delegate; passing the list as parent is what gets the
    // delegate deleted with it.
    ListSports->setItemDelegate(new SportListDelegate(ListSports));
    ListSports->setIconSize(QSize(36, 36));
    // With this policy the list emits customContextMenuRequested on a right click, and a slot
    // connected to that signal has to open the menu.
    ListSports->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *hint = kit::label(plEntryLeft, "lbSportHint",
                            QStringLiteral("左键选择报名项目，右键弹出操作菜单"));
    hint->setWordWrap(true);
    left->addWidget(lbSportCounts);
    left->addWidget(ListSports, 1);
    left->addWidget(hint);
    body->addWidget(plEntryLeft);

    Tab_Entry = new QStackedWidget(LayoutForm);
    Tab_Entry->setObjectName("Tab_Entry");
    body->addWidget(Tab_Entry, 1);
}

// Parents come before children here: tabAthleteEntry must be set before the athlete column and the
// message row are built, and Layout_EntryInfo before the event and detail columns, because those
// methods use the members as parents.
void TFrmEntry::buildAthleteTab() {
    tabAthleteEntry = new QWidget(Tab_Entry);
    tabAthleteEntry->setObjectName("tabAthleteEntry");
    Tab_Entry->addWidget(tabAthleteEntry);
    auto *page = new QVBoxLayout(tabAthleteEntry);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(2);
    columns->addWidget(buildAthleteColumn());

    Layout_EntryInfo = new QWidget(tabAthleteEntry);
    Layout_EntryInfo->setObjectName("Layout_EntryInfo");
    auto *info = new QHBoxLayout(Layout_EntryInfo);
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(2);
    info->addWidget(buildEventColumn());
    info->addWidget(buildDetailColumn(), 1);
    // The stretch goes to the detail column in the end. The fixed parts to its left take 280 for
    // the sports, 216 for the athletes, 270 for the events and two gaps of 2, which is 770 pixels.
    columns->addWidget(Layout_EntryInfo, 1);

    page->addLayout(columns, 1);
    // Added without stretch, so the row keeps its own height and the columns above get the rest.
    page->addWidget(buildMessageRow());
}

QWidget *TFrmEntry::buildAthleteColumn() {
    auto *box = new QWidget(tabAthleteEntry);
    box->setObjectName("plAthleteList");
    // With the fixed columns beside it, leaves the detail column its design width on a laptop
    // screen, also while the page area shows its scroll bar.
    box->setFixedWidth(216);
    // The margins of 4 on either side leave 208 of the 216 pixels for the filters and the list.
    QVBoxLayout *layout = column(box);
    layout->addWidget(heading(box, "lbSelectAthlete", QStringLiteral("选择报名运动员")));
    edtEntryDelegations = kit::edit(box, "edtEntryDelegations", QStringLiteral("输入队伍名称"));
    edtEntryDelegations->setAccessibleName(QStringLiteral("队伍名称"));
    cmbEntryGroups = kit::combo(box, "cmbEntryGroups");
    cmbEntryGroups->setAccessibleName(QStringLiteral("年龄组别"));
    cmbEntryGroups->setPlaceholderText(QStringLiteral("选择年龄组别"));
    cmbEntryDelegations = kit::combo(box, "cmbEntryDelegations");
    cmbEntryDelegations->setAccessibleName(QStringLiteral("参赛队伍"));
    // Starts hidden, with the name field in its place. A hidden widget takes no room in the
    // layout, and delegationNameFilter reads the name field and not this combo.
    cmbEntryDelegations->hide();
    lbAthleteCounts = kit::label(box, "lbAthleteCounts");
    lbAthleteCounts->setWordWrap(true);
    ListAthletes = entrypage::namedList(box, "ListAthletes", QStringLiteral("报名运动员"));
    ListAthletes->setToolTip(QStringLiteral("单击查看报名小项，双击加入智能消息"));
    // The order in the braces is the order on screen, from top to bottom. The casts give the
    // entries one common type, without which the loop could not deduce the list.
    for (QWidget *w :
         {static_cast<QWidget *>(edtEntryDelegations), static_cast<QWidget *>(cmbEntryGroups),
          static_cast<QWidget *>(cmbEntryDelegations), static_cast<QWidget *>(lbAthleteCounts)})
        layout->addWidget(w);
    layout->addWidget(ListAthletes, 1);
    return box;
}

QWidget *TFrmEntry::buildEventColumn() {
    sbEntryEvents = new QWidget(Layout_EntryInfo);
    sbEntryEvents->setObjectName("sbEntryEvents");
    // Fixed like the athlete column, so that a long event name cannot take width from the details.
    sbEntryEvents->setFixedWidth(270);
    QVBoxLayout *layout = column(sbEntryEvents);
    layout->addWidget(heading(sbEntryEvents, "lbEntryEvents", QStringLiteral("参赛小项")));
    lbEntryCounts = kit::label(sbEntryEvents, "lbEntryCounts");
    lbEntryCounts->setWordWrap(true);
    ListEntry = entrypage::namedList(sbEntryEvents, "ListEntry", QStringLiteral("参赛小项"));
    // As with the sport list, a right click arrives as a signal and the menu is opened by its
    // slot.
    ListEntry->setContextMenuPolicy(Qt::CustomContextMenu);
    ListEntry->setToolTip(QStringLiteral("单击查看报名状态，右键弹出报名菜单"));
    layout->addWidget(lbEntryCounts);
    layout->addWidget(ListEntry, 1);
    return sbEntryEvents;
}

// Under the detail panel, so that both keep the room of their texts beside the fixed columns of
// a laptop screen.
QWidget *TFrmEntry::buildEntryTree(QWidget *parent) {
    // Called from buildDetailColumn, which afterwards adjusts treeEntryAthletes; the member must
    // therefore be set by the time this returns.
    auto *treeColumn = new QWidget(parent);
    treeColumn->setObjectName("plEntryTree");
    QVBoxLayout *tree = column(treeColumn);
    treeEntryAthletes = new QTreeWidget(treeColumn);
    treeEntryAthletes->setObjectName("treeEntryAthletes");
    treeEntryAthletes->setAccessibleName(QStringLiteral("已报名名单"));
    treeEntryAthletes->setHeaderHidden(true);
    // A long node text wraps in the column rather than running past its edge.
    treeEntryAthletes->setWordWrap(true);
    // With no horizontal bar there is no way to scroll to text beyond the edge, so this relies on
    // the word wrap set above.
    treeEntryAthletes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeEntryAthletes->setToolTip(QStringLiteral("双击运动员可删除其报名"));
    tree->addWidget(heading(treeColumn, "lbEntryTree", QStringLiteral("已报名名单")));
    tree->addWidget(treeEntryAthletes, 1);
    return treeColumn;
}

QWidget *TFrmEntry::buildMessageRow() {
    auto *row = new QWidget(tabAthleteEntry);
    row->setObjectName("plMessageEntry");
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 4);
    auto *caption = kit::label(row, "lbMessageEntry", QStringLiteral("智能消息报名"));
    edtMsg = kit::edit(
        row, "edtMsg",
        QStringLiteral("鼠标双击上面的运动员（可以选多人）和小项条目（只有一项有效）构造消息"));
    // Set after the fact because the caption is created before the field it belongs to.
    caption->setBuddy(edtMsg);
    btnSendMsg = kit::button(row, "btnSendMsg", QStringLiteral("发送消息报名"));
    layout->addWidget(caption);
    // The message field takes the spare width; the caption and the button keep theirs.
    layout->addWidget(edtMsg, 1);
    layout->addWidget(btnSendMsg);
    return row;
}
