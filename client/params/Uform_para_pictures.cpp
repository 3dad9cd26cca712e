// The pictures of the rules page: the game's web title, emblem and mascot, and the sport's logo.
// A double click on an empty picture sets it from a file, on a picture clears it.

#include "Uform_para.h"

#include "Datamodule.h"
#include "platform/Dialogs.h"

#include <QLabel>

namespace {

const QString PictureFilter = QStringLiteral("图片文件 (*.jpg *.jpeg *.bmp *.png *.gif *.tif)");

struct PictureQuestion {
    int type;
    const char *set, *clear;
};

const PictureQuestion kGamePictureQuestions[] = {
    {4, "是否设置该赛事网站标题图片？", "是否删除该赛事网站标题图片？"},
    {5, "是否设置该赛事会徽图片？", "是否删除该赛事会徽图片？"},
    {6, "是否设置该赛事吉祥物图片？", "是否删除该赛事吉祥物图片？"},
};

const PictureQuestion &questionOf(int type) {
    static const PictureQuestion other{0, "是否设置该赛事图片？", "是否删除该赛事图片？"};
    for (const PictureQuestion &q : kGamePictureQuestions)
        if (q.type == type)
            return q;
    return other;
}

bool empty(const QLabel *image) {
    return image->pixmap().isNull();
}

QString pictureFile() {
    return platform::Dialogs::instance().openFileName(QStringLiteral("选择图片"), QString(),
                                                      PictureFilter);
}

} // namespace

void TFrmPara::reloadGamePictures() {
    for (QLabel *image : {imgGameTitle, imgEmblem, imgMascot})
        m_dm.LoadGameLogo(m_dm.OrgID, gameIdText(), image->property("Tag").toInt(), image);
}

void TFrmPara::imgGameTitleDblClick(QLabel *sender) {
    if (CurrentGameID <= 0)
        return;
    const int type = sender->property("Tag").toInt();
    const PictureQuestion &q = questionOf(type);
    QString message;
    if (empty(sender)) {
        if (ask(QString::fromUtf8(q.set)) != platform::Dialogs::Yes)
            return;
        const QString file = pictureFile();
        if (file.isEmpty())
            return;
        if (m_dm.SetGameLogo(m_dm.OrgID, gameIdText(), file, type, message) != 0) {
            sender->clear();
            tell(message);
            return;
        }
        m_dm.LoadGameLogo(m_dm.OrgID, gameIdText(), type, sender);
        return;
    }
    if (ask(QString::fromUtf8(q.clear)) != platform::Dialogs::Yes)
        return;
    if (m_dm.ClearGameLogo(m_dm.OrgID, gameIdText(), type, message) != 0)
        tell(message);
    else
        sender->clear();
}

void TFrmPara::imgSportLogoDblClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    QString message;
    if (empty(imgSportLogo)) {
        if (ask(QStringLiteral("是否设置该赛事大项图标？")) != platform::Dialogs::Yes)
            return;
        const QString file = pictureFile();
        if (file.isEmpty())
            return;
        if (m_dm.SetSportLogo(m_dm.OrgID, gameIdText(), CurrentSportID, file, message) != 0) {
            imgSportLogo->clear();
            tell(message);
            return;
        }
        m_dm.LoadSportLogo(m_dm.OrgID, gameIdText(), CurrentSportID, imgSportLogo);
        return;
    }
    if (ask(QStringLiteral("是否删除该赛事大项图标？")) != platform::Dialogs::Yes)
        return;
    if (m_dm.ClearSportLogo(m_dm.OrgID, gameIdText(), CurrentSportID, message) != 0)
        tell(message);
    else
        imgSportLogo->clear();
}
