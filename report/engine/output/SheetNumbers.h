#pragma once
// Which cell texts of a report go into a workbook as numbers. A workbook shows a number in its
// own way (no leading zeros, at most 15 digits, scientific notation for long ones), so a text
// becomes a number only when the number shows with exactly the same characters; everything
// else stays text: identity, registration and phone numbers, codes with leading zeros, dates
// ("2010-12"), times and results written with ":", percentages, texts with blanks.
//
//   a number    an optional "-", then "0" or up to 9 digits without a leading zero, then
//               optionally "." and digits; at most 15 digits in all; not a negative zero
//               ("12", "-3", "0.5", "10.50", "123456789")
//   text        everything else ("0012", "13800138000", "110101201012151234", "2010-12",
//               "1:02.35", "12.5%", "+3", ".5", "5.", "1,000", " 12", "1e5", "-0")
//
// Ten digits and more are taken as identifiers: no count, total or result of a report reaches
// them, while an 11-digit phone number must never turn into 1.38E+10.

#include <QStringView>

#include <optional>

namespace report::output {

struct SheetNumber {
    double value = 0;
    int decimals = 0; // digits after the point, which the cell's number format shows again
};

std::optional<SheetNumber> sheetNumber(QStringView text);

// A heading or label whose values are text: identifiers ("注册号", "参赛号", "编号",
// "身份证号码", "代码"), phones ("联系方式", "电话", "手机") and validity dates ("有效期", where
// "2030.10" is a year and month). Its column holds text in every row, also where a value happens
// to read as a number. The row number "序号" counts rows and is none, and so is a value with
// digits ("3号").
bool textHeading(QStringView heading);

} // namespace report::output
