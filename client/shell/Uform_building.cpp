#include "Uform_building.h"

#include <QLabel>
#include <QVBoxLayout>

TFrmBuilding *FrmBuilding = nullptr;

TFrmBuilding::TFrmBuilding(TDM &dm, QWidget *parent)
    : THostedForm(dm, "FrmBuilding", QStringLiteral("该功能正在努力开发中"), parent) {
    FrmBuilding = this;
    Panel1 = new QWidget(LayoutForm);
    Panel1->setObjectName("Panel1");
    auto *layout = new QVBoxLayout(Panel1);
    lbBuildingMsg = new QLabel(QStringLiteral("该功能正在努力开发中，敬请期待！"), Panel1);
    lbBuildingMsg->setObjectName("lbBuildingMsg");
    lbBuildingMsg->setAlignment(Qt::AlignCenter);
    lbBuildingMsg->setWordWrap(true);
    lbBuildingMsg->setStyleSheet(QStringLiteral("color: darkgreen;"));
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(32);
    lbBuildingMsg->setFont(font);
    layout->addWidget(lbBuildingMsg);
    PageBody->addWidget(Panel1, 1);
    FormCreate();
}

TFrmBuilding::~TFrmBuilding() {
    if (FrmBuilding == this)
        FrmBuilding = nullptr;
}

void TFrmBuilding::FormCreate() {
    // Three lines with an empty line between: a label breaks lines at \n only.
    lbBuildingMsg->setText(
        QStringLiteral("该功能正在努力开发中...\n\n将在升级版本中提供，\n\n敬请期待！"));
}
