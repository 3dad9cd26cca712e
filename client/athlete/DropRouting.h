#pragma once
// Where a file dropped on the athlete form goes: workbooks by the words of their path to one of
// the workbook importers, pictures to the athlete photo import.

#include <QList>
#include <QString>
#include <QStringList>

namespace athleteform {

enum class DroppedKind { Other = 0, Workbook = 1, Picture = 2 };
// By the upper-cased extension: .XLS and .XLSX are workbooks, .JPG and .PNG pictures.
DroppedKind droppedKind(const QString &path);

enum class WorkbookImporter {
    None,
    RegistrationCards,    // 制证卡号
    NationalRegistration, // 全国注册名单
    BoneAge,              // 骨龄结果
    AthleteList,          // 运动员注册名单
    CultureTests,         // 文化测试
    FitnessTests,         // 体能测试
};
// One routing rule: every group must have one of its words in the path.
struct WorkbookRoute {
    WorkbookImporter importer;
    QList<QStringList> wordGroups;
};
// The rules in the order they are tried; the first that holds wins.
const QList<WorkbookRoute> &workbookRoutes();
// The importer of a workbook by the words of its full path, folders included.
WorkbookImporter workbookImporter(const QString &path);
// The team buttons' target takes training and leaving lists only.
bool isTrainingListPath(const QString &path);

// A refused picture's new name: its path + "." + the error text as a plain name of at most 60
// characters; "" when nothing usable is left.
QString refusedPictureName(const QString &path, const QString &errorText);
// The progress text after the i-th dropped file: "i-" and the file's name without folders.
QString droppedFileProgress(int index, const QString &path);

} // namespace athleteform
