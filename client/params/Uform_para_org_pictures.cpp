// The three pictures of the shown organisation: a double click on a picture sets or changes it
// from a file, a double click on its caption clears it. Kinds 2 and 3 take PNG files only.

#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "OrgPageRules.h"
#include "ParaPanelRows.h"
#include "platform/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

bool empty(const QLabel *image) {
    return image->pixmap().isNull();
}

// Shown sizes, in proportion to the pictures' own.
const QSize kShownSizes[] = {{300, 60}, {240, 66}, {80, 80}};

} // namespace

void TFrmPara::buildOrgPictures() {
    QVBoxLayout *box = panelrows::section(plOrgPara, "plOrgPictures",
                                          QStringLiteral("机构图片（双击图片设置，双击说明删除）"));
    auto *line = new QHBoxLayout;
    QLabel **images[] = {&imgOrg_Title, &imgInterface_Title, &imgOrg_Logo};
    QLabel **labels[] = {&lbOrgTitle, &lbInterfaceTitle, &lbOrgLogo};
    const char *imageNames[] = {"imgOrg_Title", "imgInterface_Title", "imgOrg_Logo"};
    const char *labelNames[] = {"lbOrgTitle", "lbInterfaceTitle", "lbOrgLogo"};
    for (int i = 0; i < 3; ++i) {
        const OrgRules::Picture &picture = OrgRules::Pictures()[i];
        auto *column = new QWidget(box->parentWidget());
        auto *stack = new QVBoxLayout(column);
        auto *image = new QLabel(column);
        image->setObjectName(imageNames[i]);
        image->setFixedSize(kShownSizes[i]);
        image->setScaledContents(true);
        image->setFrameShape(QFrame::StyledPanel);
        image->setAccessibleName(QString::fromUtf8(picture.label));
        auto *label = new QLabel(QString::fromUtf8(picture.label), column);
        label->setObjectName(labelNames[i]);
        stack->addWidget(image, 0, Qt::AlignHCenter);
        stack->addWidget(label, 0, Qt::AlignHCenter);
        *images[i] = image;
        *labels[i] = label;
        bind::onDoubleClick(image, [this, i] { orgPictureDblClick(i); });
        bind::onDoubleClick(label, [this, i] { orgPictureLabelDblClick(i); });
        line->addWidget(column, 0, Qt::AlignBottom);
    }
    line->addStretch(1);
    box->addLayout(line);
}

QLabel *TFrmPara::orgImage(int index) const {
    return QList<QLabel *>{imgOrg_Title, imgInterface_Title, imgOrg_Logo}[index];
}

void TFrmPara::LoadOrgPictures(const QString &orgId) {
    for (int i = 0; i < 3; ++i)
        m_dm.LoadOrgLogo(orgId, OrgRules::Pictures()[i].kind, orgImage(i));
}

void TFrmPara::orgPictureDblClick(int index) {
    const OrgRules::Picture &picture = OrgRules::Pictures()[index];
    QLabel *image = orgImage(index);
    const QString shownOrg = edtOrgID->text().trimmed();
    if (ask(QString::fromUtf8(empty(image) ? picture.setQuestion : picture.changeQuestion)) !=
        platform::Dialogs::Yes)
        return;
    const QString file = platform::Dialogs::instance().openFileName(
        QStringLiteral("选择图片"), QString(), OrgRules::PictureFilter(picture.pngOnly));
    if (file.isEmpty())
        return;
    if (!OrgRules::Accepts(picture, file)) {
        tell(QStringLiteral("只支持PNG格式图片"));
        return;
    }
    QString message;
    if (m_dm.SetOrgLogo(shownOrg, m_dm.OrgID, file, picture.kind, message) != 0) {
        image->clear();
        tell(message);
    }
    m_dm.LoadOrgLogo(shownOrg, picture.kind, image);
}

void TFrmPara::orgPictureLabelDblClick(int index) {
    const OrgRules::Picture &picture = OrgRules::Pictures()[index];
    QLabel *image = orgImage(index);
    if (empty(image) || ask(QString::fromUtf8(picture.clearQuestion)) != platform::Dialogs::Yes)
        return;
    QString message;
    if (m_dm.ClearOrgLogo(edtOrgID->text().trimmed(), picture.kind, message) != 0)
        tell(message);
    else
        image->clear();
}

void TFrmPara::imgOrg_TitleDblClick() {
    orgPictureDblClick(0);
}

void TFrmPara::imgInterface_TitleDblClick() {
    orgPictureDblClick(1);
}

void TFrmPara::imgOrg_LogoDblClick() {
    orgPictureDblClick(2);
}

void TFrmPara::lbOrgTitleDblClick() {
    orgPictureLabelDblClick(0);
}

void TFrmPara::lbInterfaceTitleDblClick() {
    orgPictureLabelDblClick(1);
}

void TFrmPara::lbOrgLogoDblClick() {
    orgPictureLabelDblClick(2);
}
