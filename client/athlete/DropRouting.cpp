/*
 * Sorts a dropped file by its extension, and a workbook further by words in its path, using text
 * tests alone: no file is opened or renamed here. Routing tries the rules from top to bottom and
 * stops at the first match, so their order is part of the result.
 */
#include "DropRouting.h"

#include "AthleteLookupRules.h"
#include "shared/FileNames.h"

#include <QFileInfo>

namespace athleteform {

namespace {

// The words within a group are alternatives, and all groups must match. A rule without groups
// would hold for any path and hide the rules after it.
bool holds(const QString &path, const WorkbookRoute &route) {
    for (const QStringList &group : route.wordGroups) {
        bool any = false;
        for (const QString &w : group)
            any = any || path.contains(w);
        if (!any)
            return false;
    }
    return true;
}

} // namespace

DroppedKind droppedKind(const QString &path) {
    // The last dot of the whole path counts. For "a.b/file" the extension becomes ".B/FILE", which
    // matches nothing and gives Other.
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : path.mid(dot).toUpper();
    if (ext == u".XLS" || ext == u".XLSX")
        return DroppedKind::Workbook;
    if (ext == u".JPG" || ext == u".PNG")
        return DroppedKind::Picture;
    return DroppedKind::Other;
}

const QList<WorkbookRoute> &workbookRoutes() {
    const QStringList lists = utf8({"名单", "清单", "表"});
    // A path with "全国运动员注册名单" satisfies both NationalRegistration and AthleteList; the national
    // rule has to stand first to win.
    static const QList<WorkbookRoute> routes = {
        {WorkbookImporter::RegistrationCards, {utf8({"制证", "注册证"}), utf8({"卡号"})}},
        {WorkbookImporter::NationalRegistration, {utf8({"全国"}), utf8({"注册"}), utf8({"名单"})}},
        {WorkbookImporter::BoneAge, {utf8({"骨龄"}), utf8({"结果", "检测"}), lists}},
        {WorkbookImporter::AthleteList, {utf8({"运动员"}), utf8({"注册"}), utf8({"名单"})}},
        {WorkbookImporter::CultureTests, {utf8({"文化"}), utf8({"测试", "考试"}), lists}},
        {WorkbookImporter::FitnessTests, {utf8({"测试"}), utf8({"体能", "素质"}), lists}},
    };
    return routes;
}

WorkbookImporter workbookImporter(const QString &path) {
    for (const WorkbookRoute &route : workbookRoutes())
        if (holds(path, route))
            return route.importer;
    return WorkbookImporter::None;
}

bool isTrainingListPath(const QString &path) {
    return path.contains(QStringLiteral("集训")) || path.contains(QStringLiteral("退训"));
}

// The reason follows the old extension: "a.jpg" with the mark "bad" becomes "a.jpg.bad", which
// droppedKind() no longer takes for a picture.
QString refusedPictureName(const QString &path, const QString &errorText) {
    // Separators would make the reason a folder path; they stand as "_" so nothing of it is lost.
    QString reason = errorText.simplified();
    for (QChar c : {u'/', u'\\', u':'})
        reason.replace(c, u'_');
    // Trimmed after the cut, because cutting at 60 characters can leave a blank at the end.
    const QString mark = plainFileName(reason).left(60).trimmed();
    return mark.isEmpty() ? QString() : path + u'.' + mark;
}

QString droppedFileProgress(int index, const QString &path) {
    return QString::number(index) + u'-' + QFileInfo(path).fileName();
}

} // namespace athleteform
