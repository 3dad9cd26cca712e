#include "ExcelRows.h"

#include "platform/Workbook.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int HeaderSearchRows = 10;
constexpr int HeaderSearchColumns = 10;
constexpr int MappedColumns = 49;
constexpr int EmptyHeaderCellsThatEnd = 5;
constexpr int LastDataRow = 9999999;
constexpr int DefaultLapLength = 50;

struct Title {
    QString entry;      // as the caller wrote it, for the messages
    QStringList texts;  // the header texts that identify the column
    QString key;        // the value name, markers removed
    bool exact = false; // "=": the header equals a text, ignoring case
    bool required = false;
    int column = 0; // 0 while not found
};

QStringList splitList(const QString &text, const QString &separator) {
    QStringList pieces;
    TInterfaceFunc::SplitText(text, separator, pieces);
    return pieces;
}

bool matches(const Title &title, const QString &cell) {
    for (const QString &text : title.texts) {
        if (title.exact ? text.toLower() == cell.toLower() : cell.contains(text))
            return true;
    }
    return false;
}

std::vector<Title> buildTitles(const QStringList &entries, const QStringList &keys) {
    std::vector<Title> titles;
    for (int i = 0; i < entries.size(); ++i) {
        Title title;
        title.entry = entries[i];
        title.texts = splitList(entries[i], QStringLiteral("|"));
        title.exact = keys[i].contains(QLatin1Char('='));
        title.required = keys[i].contains(QLatin1Char('*'));
        title.key = keys[i];
        title.key.remove(QLatin1Char('=')).remove(QLatin1Char('*'));
        titles.push_back(title);
    }
    return titles;
}

// The first row among the first ten whose cells, within the first ten columns, match a title.
int findHeaderRow(const platform::Workbook &sheet, const std::vector<Title> &titles) {
    for (int row = 1; row <= HeaderSearchRows; ++row) {
        for (int column = 1; column <= HeaderSearchColumns; ++column) {
            const QString cell = sheet.cellText(row, column);
            if (cell.startsWith(QStringLiteral("~~")))
                continue;
            for (const Title &title : titles) {
                if (matches(title, cell))
                    return row;
            }
        }
    }
    return 0;
}

// Maps titles to columns of the header row; returns the first lap column (0 when none).
int mapColumns(const platform::Workbook &sheet, int headerRow, std::vector<Title> &titles) {
    int firstLapColumn = 0;
    int empty = 0;
    for (int column = 1; column <= MappedColumns; ++column) {
        const QString cell = sheet.cellText(headerRow, column);
        if (cell.trimmed().isEmpty()) {
            if (++empty == EmptyHeaderCellsThatEnd)
                break;
            continue;
        }
        for (Title &title : titles) {
            if (!matches(title, cell))
                continue;
            title.column = column;
            if (title.key.toLower() == QStringLiteral("lapresult_1"))
                firstLapColumn = column;
            break;
        }
    }
    return firstLapColumn;
}

const Title *columnFor(const std::vector<Title> &titles, const QString &key) {
    for (const Title &title : titles) {
        if (title.key.toLower() == key && title.column > 0)
            return &title;
    }
    return nullptr;
}

// True when the file's content is a format the workbook readers know: a zip package
// (.xlsx) or a compound document (.xls). An unreadable file is left to the reader.
bool hasWorkbookReader(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(8);
    return head.startsWith("PK\x03\x04") || head == QByteArray::fromHex("D0CF11E0A1B11AE1");
}

struct RowRead {
    JsonValue row = JsonValue::object();
    bool hasValues = false;
    const Title *missing = nullptr;
    int lapCount = 0;
    int lapLength = DefaultLapLength;
};

int wholeNumber(const QString &text, int fallback) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

RowRead readRow(const platform::Workbook &sheet, int row, const std::vector<Title> &titles) {
    RowRead read;
    read.row.add(QStringLiteral("rowno"), QString::number(row));
    for (const Title &title : titles) {
        if (title.column == 0)
            continue;
        QString value = sheet.cellText(row, title.column).trimmed();
        if (title.required && value.isEmpty()) {
            read.missing = &title;
            if (read.hasValues)
                break;
        }
        const QString key = title.key.toLower();
        if (key == QStringLiteral("lapcounts"))
            read.lapCount = wholeNumber(value, 0);
        else if (key == QStringLiteral("laplen"))
            read.lapLength = wholeNumber(value, DefaultLapLength);
        else if (key.contains(QStringLiteral("name")))
            value.replace(QStringLiteral("\r\n"), QStringLiteral(";"))
                .replace(QLatin1Char('\n'), QLatin1Char(';'))
                .replace(QLatin1Char('\r'), QLatin1Char(';'));
        if (!value.isEmpty()) {
            read.row.add(title.key, value);
            read.hasValues = true;
        }
    }
    return read;
}

void addLaps(const platform::Workbook &sheet, int row, int firstLapColumn, RowRead &read) {
    for (int lap = 1; lap <= read.lapCount; ++lap) {
        const QString time = sheet.cellText(row, firstLapColumn + lap - 1).trimmed();
        if (!time.isEmpty())
            read.row.add(QStringLiteral("lapresult_") + QString::number(lap * read.lapLength),
                         time);
    }
}

int fail(TInterfaceFunc &engine, int code, const QString &message) {
    engine.SetLastError(code, message);
    return code;
}

void call(const TWorkCallback &callback) {
    if (callback)
        callback();
}

} // namespace

int LoadExcelRows(TInterfaceFunc &engine, const QString &fileName, const QString &titles,
                  const QString &keys) {
    engine.ResultKind = 9;
    engine.RowsDecoded = false;
    const QString fullStop = QStringLiteral("；");
    const QStringList titleEntries = splitList(QString(titles).replace(fullStop, ";"), ";");
    const QStringList keyEntries = splitList(QString(keys).replace(fullStop, ";"), ";");
    if (titleEntries.size() != keyEntries.size())
        return fail(engine, InterfaceErrorCodes::ImportTitleCount,
                    QStringLiteral("标题数量不匹配！"));
    if (!hasWorkbookReader(fileName))
        return fail(engine, InterfaceErrorCodes::NoSignKey,
                    QFileInfo(fileName).fileName() +
                        QStringLiteral(",不是可以读取的Excel文件，请另存为xlsx或xls格式！"));
    platform::WorkbookOpen opened = platform::openWorkbook(fileName);
    if (opened.code != 0 || !opened.workbook)
        return fail(engine, InterfaceErrorCodes::ImportOpenFailed,
                    platform::workbookOpenErrorText(fileName));
    const platform::Workbook &sheet = *opened.workbook;

    call(engine.WorkStartCallback);
    std::vector<Title> columns = buildTitles(titleEntries, keyEntries);
    const int headerRow = findHeaderRow(sheet, columns);
    if (headerRow == 0) {
        call(engine.WorkEndCallback);
        return fail(engine, InterfaceErrorCodes::ImportNoHeader, QStringLiteral("未匹配到标题行!"));
    }
    const int firstLapColumn = mapColumns(sheet, headerRow, columns);
    for (const Title &title : columns) {
        if (title.required && title.column == 0) {
            call(engine.WorkEndCallback);
            return fail(engine, InterfaceErrorCodes::ImportColumnMissing,
                        QStringLiteral("缺少必要的信息列！") + title.entry);
        }
    }
    const bool laps = columnFor(columns, QStringLiteral("lapcounts")) &&
                      columnFor(columns, QStringLiteral("laplen")) && firstLapColumn > 0;

    engine.CloseQuery(); // rows read so far die with a failure below
    JsonValue rows = JsonValue::array();
    for (int row = headerRow + 1; row <= LastDataRow; ++row) {
        RowRead read = readRow(sheet, row, columns);
        if (!read.hasValues)
            break;
        if (read.missing) {
            call(engine.WorkEndCallback);
            return fail(engine, InterfaceErrorCodes::ImportCellEmpty,
                        QStringLiteral("主要的信息列不能为空！") + read.missing->entry);
        }
        if (laps && read.lapCount > 1)
            addLaps(sheet, row, firstLapColumn, read);
        rows.append(std::move(read.row));
        if (engine.ProgressCallback)
            engine.ProgressCallback(row);
    }
    engine.SetImportedRows(std::move(rows));
    call(engine.WorkEndCallback);
    return 0;
}
