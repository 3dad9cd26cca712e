#pragma once

// Reading competition workbooks under a header map (`WorkbookHeaderMap`): a list of caption items
// (alternatives joined by "|") parallel to a list of JSON keys with the markers "=" (the caption
// must equal the title cell, case-insensitively) and "*" (the column is required). The active
// sheet's title row is found, its columns are matched, and every data row becomes an object of
// texts ("rowno" first), which the uploads send as Base64 of the array's JSON text.

#include "shared/Interface_function.h"
#include "shared/JsonValue.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct WorkbookHeaderMap {
    const char *captions;
    const char *keys;
};

// The header maps of the uploads, byte for byte as the competition workbooks are titled.
namespace VrsMaps {
extern const WorkbookHeaderMap FullRank;
extern const WorkbookHeaderMap ShortRank;
extern const WorkbookHeaderMap ResultList;
extern const WorkbookHeaderMap StartList;
extern const WorkbookHeaderMap Schedule;
extern const WorkbookHeaderMap SessionSchedule;
extern const WorkbookHeaderMap RecordList;
extern const WorkbookHeaderMap Points;
extern const WorkbookHeaderMap EntryList;
extern const WorkbookHeaderMap Withdrawal;
extern const WorkbookHeaderMap SchoolgradeCorrection;
extern const WorkbookHeaderMap PositionCorrection;
} // namespace VrsMaps

// The active sheet of a workbook, cells by row and column from 1; "" outside the data.
class VrsSheet {
public:
    virtual ~VrsSheet() = default;
    virtual QString cellText(int row, int column) const = 0;
};

struct VrsWorkbookOpen {
    int code = 0; // 0, or the reader's code (-991 no reader, -996 not readable)
    QString errorText;
    std::unique_ptr<VrsSheet> sheet;
};
using VrsWorkbookOpener = std::function<VrsWorkbookOpen(const QString &filePath)>;

// The opener over the platform's xlsx/xls reader, or one that reports -991 in a build without it.
VrsWorkbookOpener vrsPlatformWorkbookOpener();

namespace VrsReaderTexts {
inline constexpr char TitleCount[] = "标题数量不匹配！";
inline constexpr char NoReader[] = "运行Excel出错,请确认安装了Office或WPS！";
inline constexpr char OpenFailedSuffix[] = ",打开Excel文件出错!";
inline constexpr char NoTitleRow[] = "未匹配到标题行!";
inline constexpr char MissingColumn[] = "缺少必要的信息列！";
inline constexpr char EmptyRequired[] = "主要的信息列不能为空！";
} // namespace VrsReaderTexts

struct VrsHeaderItem {
    QString caption; // the caption entry as written, alternatives and "|" included
    QStringList alternatives;
    QString key; // markers removed
    bool exact = false;
    bool required = false;
    int column = 0; // 0: no column in the sheet

    bool matches(const QString &cell) const;
};

struct VrsRowsRead {
    int code = 0;
    QString errorText;
    JsonValue rows = JsonValue::array();
};

// Splits the two lists of a map; false (-995) when their item counts differ.
bool parseHeaderMap(const QString &captions, const QString &keys,
                    std::vector<VrsHeaderItem> &items);

// Title row, columns, data rows and lap values of the sheet under the parsed map. The progress
// callback gets the sheet row number of every row added.
VrsRowsRead readWorkbookRows(const VrsSheet &sheet, std::vector<VrsHeaderItem> items,
                             const TRowProgressCallback &progress);
