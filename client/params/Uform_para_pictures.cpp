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

// A double click on a picture: an empty one is set from a chosen file and shown as the server
// now holds it; a shown one is cleared. Each step asks first; a refusal is told.
struct TFrmPara::PictureActions {
    QString setQuestion, clearQuestion;
    std::function<int(const QString &file, QString &message)> set;
    std::function<int(QString &message)> clear;
    std::function<void()> load;
};

void TFrmPara::pictureDoubleClick(QLabel *image, const PictureActions &actions) {
    QString message;
    if (!empty(image)) {
        if (ask(actions.clearQuestion) != platform::Dialogs::Yes)
            return;
        if (actions.clear(message) != 0)
            tell(message);
        else
            image->clear();
        return;
    }
    if (ask(actions.setQuestion) != platform::Dialogs::Yes)
        return;
    const QString file = pictureFile();
    if (file.isEmpty())
        return;
    if (actions.set(file, message) != 0) {
        image->clear();
        tell(message);
        return;
    }
    actions.load();
}

void TFrmPara::imgGameTitleDblClick(QLabel *sender) {
    if (CurrentGameID <= 0)
        return;
    const int type = sender->property("Tag").toInt();
    const PictureQuestion &q = questionOf(type);
    pictureDoubleClick(sender,
                       {QString::fromUtf8(q.set), QString::fromUtf8(q.clear),
                        [&](const QString &file, QString &message) {
                            return m_dm.SetGameLogo(m_dm.OrgID, gameIdText(), file, type, message);
                        },
                        [&](QString &message) {
                            return m_dm.ClearGameLogo(m_dm.OrgID, gameIdText(), type, message);
                        },
                        [&] { m_dm.LoadGameLogo(m_dm.OrgID, gameIdText(), type, sender); }});
}

void TFrmPara::imgSportLogoDblClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    pictureDoubleClick(
        imgSportLogo,
        {QStringLiteral("是否设置该赛事大项图标？"), QStringLiteral("是否删除该赛事大项图标？"),
         [&](const QString &file, QString &message) {
             return m_dm.SetSportLogo(m_dm.OrgID, gameIdText(), CurrentSportID, file, message);
         },
         [&](QString &message) {
             return m_dm.ClearSportLogo(m_dm.OrgID, gameIdText(), CurrentSportID, message);
         },
         [&] { m_dm.LoadSportLogo(m_dm.OrgID, gameIdText(), CurrentSportID, imgSportLogo); }});
}
