#pragma once
// The accreditation exports: the folders under the documents folder that the card maker's data
// lists and photos go to, the photo file names of every kind of person, and the queries of the
// persons. A file name is made here from the values the query gives, by one rule for the list's
// "照片文件名" cells and the photos written, so the two always match; and every name part is
// made safe first, so no value can lead a file out of its folder.

#include "EntryExports.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace entrypage {

enum class AccreditationKind { Athletes, Staff, Judges, Delegation, AthletesByExamSite };

// A value as a part of a folder or file name: every character that a name cannot hold or that
// separates folders becomes "_", and so do leading dots.
QString accreditationNamePart(const QString &value);

// The kind's folder: documents folder, "参赛人员制证信息", the game (when it has a name), then the
// kind's folder; the exam-site photos of a user who is no organisation manager go to his unit's.
QString accreditationFolder(const QString &documentsFolder, const QString &gameName,
                            AccreditationKind kind, const QString &sportName, int userFlag,
                            const QString &unit);
// Finds or makes each level of the folder; false when one can neither be found nor made.
bool makeAccreditationFolder(const QString &documentsFolder, const QString &folder);

// The eight characters of an identity number that end at its 14th (an 18-character number's
// birth date); `missing` when there is no number.
QString id8(const QString &idCard, const QString &missing);

// The photo file name of one person from his query row; none when a name part is missing.
// forList: the list's cell (an athlete without identity number gets none, staff an empty ID8);
// otherwise the photo's name ("00000000" for a missing number). Values count without their
// surrounding blanks.
using RowText = std::function<QString(const char *key)>;
std::optional<QString> accreditationFileName(AccreditationKind kind, const RowText &row,
                                             bool forList, bool org570 = false);

// The data lists: fields, captions and specs; title words after the game name.
struct AccreditationList {
    const char *item;
    AccreditationKind kind;
    const char16_t *titleWords;
    QString fields, captions, specs;
};
const AccreditationList &accreditationList(AccreditationKind kind, bool withBibId = false);
// The row fields the data list query gives: the list's columns but the file name, then the
// values the file name is made of.
QString accreditationListQueryFields(const AccreditationList &list);
QString accreditationListSql(AccreditationKind kind, const ExportScope &scope);

// The photo commands: the persons, each with the values of his file name.
QString accreditationPhotoFields(AccreditationKind kind);
QString accreditationPhotoSql(AccreditationKind kind, const ExportScope &scope);

// "共N人，成功M张，失败K张"
QString photoExportSummary(int persons, int saved);

} // namespace entrypage
