/*
 * Judges a file by its name alone, without opening it, to tell whether it can be dropped on a game
 * or a sport and what it then counts as. Offered gives the quick answer during a drag, while
 * Decide gives the full one with a kind or a refusal message. Both rest on the same extension and
 * name tests, so a new file type or keyword has to suit both. The clearing commands are a fixed
 * table searched by command name.
 */
#include "RuleDocumentRules.h"

#include <QFileInfo>

namespace RuleDocumentRules {
namespace {

const QString Guide = QStringLiteral("操作指南");
const QString Rules = QStringLiteral("规程");
const QString Notice = QStringLiteral("通知");

QString nameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

// The last dot counts and stays in the result, upper-cased: "a.b.pdf" gives ".PDF". Comparisons
// must therefore use upper-case text with the dot. A name without a dot gives an empty string,
// which matches no accepted type.
QString extensionOf(const QString &path) {
    const QString name = nameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

bool isDocument(const QString &extension) {
    return extension == u".PDF" || extension == u".DOC" || extension == u".DOCX";
}

bool namesADocument(const QString &name) {
    return name.contains(Guide) || name.contains(Rules) || name.contains(Notice);
}

Drop refused(const char *message) {
    return {Drop::What::Refused, QString::fromUtf8(message), {0, 0}};
}

Drop document(Kind kind) {
    return {Drop::What::Document, QString(), kind};
}

// Game and sport rules share upload number 72, and both notices share 73, so a clearing is
// identified by its target together with its number.
const Clearing kClearings[] = {
    {"mRuleDeleteClick", Target::Game, GameRules.uploadType,
     "继续操作将清除已上传的竞赛规程！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的清除该竞赛规程"
     "？"},
    {"mNoticeDeleteClick", Target::Game, GameNotice.uploadType,
     "继续操作将清除已上传的竞赛通知！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的清除该竞赛通知"
     "？"},
    {"mGuideDeleteClick", Target::Game, GameGuide.uploadType,
     "继续操作将清除已上传的操作指南！\r\r删除操作具有风险，请谨慎操作！\r\r是否真的清除该操作指南"
     "？"},
    {"mSportRuleDeleteClick", Target::Sport, SportRules.uploadType,
     "继续操作将清除已上传的单项竞赛规程！\r\r删除操作具有风险，请谨慎操作！\r\r"
     "是否真的清除该单项竞赛规程？"},
    {"mSportNoticeDeleteClick", Target::Sport, SportNotice.uploadType,
     "继续操作将清除已上传的单项竞赛通知！\r\r删除操作具有风险，请谨慎操作！\r\r"
     "是否真的清除该单项竞赛通知？"},
};

} // namespace

bool Offered(Target target, const QString &path) {
    const QString extension = extensionOf(path);
    if (extension == u".XML")
        return target == Target::Game;
    return isDocument(extension) && namesADocument(nameOf(path));
}

Drop Decide(Target target, const QString &path) {
    const QString extension = extensionOf(path);
    const QString name = nameOf(path);
    // XML counts for a game alone; on a sport it falls into the refusal below like any other
    // foreign type.
    const bool xml = extension == u".XML" && target == Target::Game;
    if (!isDocument(extension) && !xml)
        return refused("仅支持PDF及Word文档上传！");
    if (xml)
        return {Drop::What::RuleConfig, QString(), {0, 0}};
    if (target == Target::Game) {
        if (!namesADocument(name))
            return refused("文件名中需包含规程或通知字样！");
        // The order settles names with several keywords: "规程操作指南.pdf" is a guide here, though the
        // same file dropped on a sport is its rules. The notice is what remains, which holds
        // because a name without a keyword has already been refused.
        return document(name.contains(Guide)   ? GameGuide
                        : name.contains(Rules) ? GameRules
                                               : GameNotice);
    }
    // A sport has no guide kind, so 操作指南 by itself does not pass here.
    if (!name.contains(Rules) && !name.contains(Notice))
        return refused("文件名中需包含规程或通知字样！");
    return document(name.contains(Rules) ? SportRules : SportNotice);
}

// The result points into the static table, so it stays valid and must not be freed; an unknown
// command gives null.
const Clearing *ClearingOf(const char *command) {
    for (const Clearing &c : kClearings)
        if (qstrcmp(c.command, command) == 0)
            return &c;
    return nullptr;
}

} // namespace RuleDocumentRules
