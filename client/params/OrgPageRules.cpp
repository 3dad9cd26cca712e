/*
 * Decides by the user's power number what the organisation page opens, lists and sends, and holds
 * its fixed texts and picture kinds. The functions keep no state apart from constant tables built
 * on first use.
 */
#include "OrgPageRules.h"

#include "shared/SqlText.h"

#include <QFileInfo>

namespace OrgRules {

// The order of the tests matters, since 188 is an exception among the lower powers. Power 199
// opens both panels and power 8 none; 100 opens the policy switches only, whichever organisation
// is shown.
Unlock UnlockPanels(int power, bool shownIsOwn, bool sameServer) {
    if (power >= 199)
        return {true, true};
    if (power == 188) {
        if (shownIsOwn)
            return {false, true};
        return sameServer ? Unlock{true, true} : Unlock{false, false};
    }
    if (power < 9)
        return {false, false};
    return {false, true};
}

QString NewOrgID(const QString &typed, const QString &prefix, int power) {
    return power == 188 ? prefix + typed : typed;
}

const QStringList &FuncTypeTexts() {
    static const QStringList texts = {
        QStringLiteral("仅体校管理功能"),
        QStringLiteral("仅赛事管理（报名+成绩处理）功能"),
        QStringLiteral("仅运动员注册管理功能"),
        QStringLiteral("运动员注册+体校管理功能"),
        QStringLiteral("运动员注册+体校+赛事报名功能"),
        QStringLiteral("运动员注册+体校+赛事报名及成绩处理功能"),
        QStringLiteral("训练基地管理模式"),
        QStringLiteral("运动员注册+赛事报名功能"),
        QStringLiteral("运动员注册+赛事报名及成绩处理功能"),
        QStringLiteral("公开赛事类别"),
    };
    return texts;
}

QString FuncTypeText(int funcType) {
    const QStringList &texts = FuncTypeTexts();
    // The last text is the fallback, hence size() - 1: with ten texts, 8 gives the ninth, while 9,
    // 42 and -1 all give the tenth.
    return funcType >= 0 && funcType < texts.size() - 1 ? texts[funcType] : texts.last();
}

QString OrgListSql(const QString &orgId, int power) {
    QString sql = QStringLiteral("select * from Info_Org where OrgType<8");
    // The parentheses are needed because "and" binds tighter than "or": without them the own
    // organisation would be listed whatever its Status. The single arg fills both places of %1.
    if (power <= 188)
        sql += QStringLiteral(" and (OrgID=%1 or ParentOrgID=%1) and Status>0").arg(sqlText(orgId));
    return sql + QStringLiteral(" order by OrgNo desc,OrgID");
}

const Picture (&Pictures())[3] {
    static const Picture pictures[3] = {
        {1, "机构标题图（WEB用）【1000*200】", "是否设置机构标题图片？", "是否更换机构标题图片？",
         "是否删除机构标题图片？", false},
        {2, "客户端动画标题【400*110】", "是否设置客户端动画标题图片？",
         "是否更换客户端动画标题图片？", "是否删除客户端动画标题图片？", true},
        {3, "客户端机构徽标【120*120】", "是否设置客户端机构徽标图片？",
         "是否更换客户端机构徽标图片？", "是否删除客户端机构徽标图片？", true},
    };
    return pictures;
}

QString PictureFilter(bool pngOnly) {
    QStringList filters = {
        QStringLiteral("所有图片 (*.jpg *.jpeg *.bmp *.png)"),
        QStringLiteral("GIF图片 (*.gif)"),
        QStringLiteral("PNG图片 (*.png)"),
        QStringLiteral("JPEG图片 (*.jpg)"),
        QStringLiteral("JPEG图片 (*.jpeg)"),
        QStringLiteral("位图 (*.bmp)"),
        QStringLiteral("TIFF图片 (*.tif *.tiff)"),
    };
    // Moves the PNG entry from index 2 to the front; the others keep their order.
    if (pngOnly)
        filters.move(2, 0);
    return filters.join(QStringLiteral(";;"));
}

bool Accepts(const Picture &picture, const QString &path) {
    // suffix() is what follows the last dot, so "logo.v2.PNG" is accepted and "logo.png.jpg" is
    // not.
    return !picture.pngOnly || QFileInfo(path).suffix().compare(u"png", Qt::CaseInsensitive) == 0;
}

} // namespace OrgRules
