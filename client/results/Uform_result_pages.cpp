// The top bar's game chooser and the shared-document tab, which keeps its placeholder.
#include "Uform_result.h"

#include "FormKit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Builds two pieces of the result form in code: a row of caption, game box and 32-pixel image
// label that goes first in the top tool bar, and a document tab whose own panel stays hidden
// behind a notice. The tool bar with its layout, and the tab control, have to exist before either
// builder runs.
QWidget *panel(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1StringView(name));
    return w;
}

// Until its page is built, a tab shows the placeholder text in place of its controls.
void showAsBuilding(QWidget *tab, QWidget *content) {
    auto *page = new QVBoxLayout(tab);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(content, 1);
    QLabel *building =
        kit::label(tab, "lbPageBuilding", QStringLiteral("该功能正在努力开发中，敬请期待！"));
    building->setAlignment(Qt::AlignCenter);
    building->setStyleSheet(QStringLiteral("color: darkgreen; font-size: 16pt;"));
    page->addWidget(building, 1);
    // The panel stays in the layout, but a hidden widget takes no space there, so the label fills
    // the whole tab.
    content->hide();
}

} // namespace

void TFrmResult::BuildTopBar() {
    plQueryGame = panel(TopToolBar, "plQueryGame");
    QLabel *caption = kit::label(plQueryGame, "lbQueryGame", QStringLiteral("选择赛事"));
    cmbEntryGame = kit::combo(plQueryGame, "cmbEntryGame");
    cmbEntryGame->setMinimumWidth(280);
    cmbEntryGame->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kit::setLabelFor(caption, cmbEntryGame);
    ImageSport = kit::label(plQueryGame, "ImageSport");
    ImageSport->setFixedSize(32, 32);
    ImageSport->setToolTip(QStringLiteral("双击打开赛事规程"));
    auto *row = new QHBoxLayout(plQueryGame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(cmbEntryGame);
    row->addWidget(ImageSport);
    // QBoxLayout is needed for insertWidget, and static_cast checks nothing, so the tool bar must
    // keep a box layout. Index 0 puts the row ahead of whatever the bar already holds.
    static_cast<QBoxLayout *>(TopToolBar->layout())->insertWidget(0, plQueryGame);
}

void TFrmResult::BuildCommonDocTab() {
    tabCommonDoc = panel(nullptr, "tabCommonDoc");
    TabControl1->addTab(tabCommonDoc, QStringLiteral("公用文档"));
    showAsBuilding(tabCommonDoc, panel(tabCommonDoc, "plCommonDocPage"));
}
