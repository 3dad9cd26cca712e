#pragma once
// The one rendering of a spreadsheet cell's value as text, shared by the .xlsx and .xls readers
// so that a workbook gives the same texts whichever format it was saved in.
//
//   text                 as stored (rich-text runs joined, phonetic guides left out)
//   whole number         digits without ".0": 12, -3, 1234567890123
//   other number         shortest text that reads back as the same double, fixed notation for
//                        magnitudes from 1e-6 up to 1e21 (0.1, 3.14159, -0.000125), scientific
//                        outside (1e-07, 1.5e+21)
//   date                 yyyy-MM-dd            (format shows only a date)
//   time                 HH:mm:ss              (format shows only a time; 24-hour clock;
//                                              elapsed-hour formats give the time of day too)
//   date and time        yyyy-MM-dd HH:mm:ss   (format shows both)
//   fractions of seconds appended as ".d", ".dd" or ".ddd" when the format shows them
//                        ("mm:ss.00" gives 00:01:05.32), so lap times keep their hundredths
//   boolean              TRUE / FALSE
//   error value          as the workbook shows it (#N/A, #DIV/0!)
//   empty cell           ""
//
// Whether a number is a date comes from its cell's number format: built-in formats 14-22 and
// 45-47, the Chinese-locale built-ins 27-36 and 50-58, and custom formats whose first section
// holds date tokens (y, d, month m) or time tokens (h, s, minute m, AM/PM, 上午/下午,
// [h] [mm] [ss]); text in quotes, escaped characters and [colour]/[$-locale] parts are ignored.
// Serial numbers count days from 1899-12-30 (1900 system, with the workbook program's phantom
// day 1900-02-29 shown as such, and serial 0 as 1900-01-00) or from 1904-01-01 (1904 system);
// times round to the shown precision. A negative serial is shown as a number.

#include <QString>

namespace platform::cell {

enum class DateKind { None, Date, Time, DateTime };

struct NumberFormat {
    DateKind kind = DateKind::None;
    int secondDecimals = 0; // 0 to 3
};

// `formatCode` is the workbook's own code for the id, empty for a built-in id it does not define.
NumberFormat classifyNumberFormat(int numFmtId, const QString &formatCode);

QString numberText(double value);
QString serialDateText(double serial, bool date1904, const NumberFormat &format);
QString booleanText(bool value);

} // namespace platform::cell
