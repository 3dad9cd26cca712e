// Writes the .xlsx fixtures of the workbook reader tests into the folder given as argument.
// Run once by hand; its output is committed under tests/data/platform/ together with the .xls
// and LibreOffice-written copies (see tests/data/platform/README.md).

#include <xlsxwriter.h>
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Writes five workbooks with libxlsxwriter, each with traits a reader has to cope with: cell
// kinds, the active sheet, inline strings, the 1904 date system and a large string table. main()
// calls the writers in turn, and they share nothing but the output folder. Each one creates a
// book, fills its sheets and closes it; closing writes the file and frees the book with its sheets
// and formats, so none of them may be used afterwards. Rows and columns count from 0.
lxw_format *numberFormat(lxw_workbook *book, const char *code) {
    lxw_format *format = workbook_add_format(book);
    format_set_num_format(format, code);
    return format;
}

// A built-in format is stored by its index alone, without a code text in the file, so a reader
// must know its meaning itself.
lxw_format *builtInFormat(lxw_workbook *book, uint8_t index) {
    lxw_format *format = workbook_add_format(book);
    format_set_num_format_index(format, index);
    return format;
}

// Each row holds one group of kinds: texts, numbers, dates and times, then booleans, formulas and
// a blank cell.
void writeCells(const std::string &folder) {
    lxw_workbook *book = workbook_new((folder + "/cells.xlsx").c_str());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "数据");
    lxw_worksheet *second = workbook_add_worksheet(book, "第二页");

    worksheet_write_string(sheet, 0, 0, "姓名", nullptr);
    worksheet_write_string(sheet, 0, 1, "Plain text", nullptr);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    // The library's struct takes a char pointer that is not const, hence the cast. The list of
    // runs must end in nullptr, and a run without a format uses the cell's own. A reader has to
    // join both runs to "张三丰".
    lxw_rich_string_tuple first = {bold, const_cast<char *>("张")};
    lxw_rich_string_tuple rest = {nullptr, const_cast<char *>("三丰")};
    lxw_rich_string_tuple *runs[] = {&first, &rest, nullptr};
    worksheet_write_rich_string(sheet, 0, 2, runs, nullptr);
    worksheet_write_string(sheet, 0, 3, "第一行\n第二行", nullptr);

    worksheet_write_number(sheet, 1, 0, 42, nullptr);
    worksheet_write_number(sheet, 1, 1, -7, nullptr);
    worksheet_write_number(sheet, 1, 2, 3.14159, nullptr);
    worksheet_write_number(sheet, 1, 3, 0.1, nullptr);
    worksheet_write_number(sheet, 1, 4, 1234567.891, nullptr);
    worksheet_write_number(sheet, 1, 5, 1234567890123.0, nullptr);
    worksheet_write_number(sheet, 1, 6, 0.5, builtInFormat(book, 9)); // 50%

    lxw_datetime day = {2024, 3, 15, 0, 0, 0};
    // A time without a date is stored as the fraction of a day alone: 13:45:30 is 49530 of 86400
    // seconds, about 0.5733.
    lxw_datetime time = {0, 0, 0, 13, 45, 30};
    lxw_datetime moment = {2024, 3, 15, 8, 5, 9};
    worksheet_write_datetime(sheet, 2, 0, &day, numberFormat(book, "yyyy-mm-dd"));
    worksheet_write_datetime(sheet, 2, 1, &day, builtInFormat(book, 14));
    worksheet_write_datetime(sheet, 2, 2, &time, numberFormat(book, "hh:mm:ss"));
    worksheet_write_datetime(sheet, 2, 3, &moment, numberFormat(book, "yyyy-mm-dd hh:mm:ss"));
    worksheet_write_datetime(sheet, 2, 4, &day, numberFormat(book, "yyyy\"年\"m\"月\"d\"日\""));
    // A duration is also a fraction of a day: 65.32 seconds divided by 86400 shows as 01:05.32 in
    // this format.
    worksheet_write_number(sheet, 2, 5, 65.32 / 86400.0, numberFormat(book, "mm:ss.00"));

    worksheet_write_boolean(sheet, 3, 0, 1, nullptr);
    worksheet_write_boolean(sheet, 3, 1, 0, nullptr);
    // The library does not calculate formulas, so the result is passed in and stored next to the
    // formula. A2 holds 42, hence 84.
    worksheet_write_formula_num(sheet, 3, 2, "=A2*2", nullptr, 84);
    worksheet_write_formula_str(sheet, 3, 3, "=\"ab\"&\"cd\"", nullptr, "abcd");
    // The library skips a blank cell that has no format; the bold format makes it reach the file.
    worksheet_write_blank(sheet, 3, 4, bold);
    worksheet_write_string(sheet, 3, 5, "after blank", nullptr);

    // Index 5 is the sheet's sixth row. Nothing is written at index 4, so a reader that merely
    // counts the rows it meets would be one off.
    worksheet_write_string(sheet, 5, 1, "row 6 after an empty row", nullptr);

    worksheet_write_string(second, 0, 0, "second sheet", nullptr);
    workbook_close(book);
}

void writeSecondActive(const std::string &folder) {
    lxw_workbook *book = workbook_new((folder + "/second_active.xlsx").c_str());
    lxw_worksheet *one = workbook_add_worksheet(book, "One");
    lxw_worksheet *two = workbook_add_worksheet(book, "Two");
    lxw_worksheet *three = workbook_add_worksheet(book, "Three");
    worksheet_write_string(one, 0, 0, "sheet one", nullptr);
    worksheet_write_string(two, 0, 0, "sheet two", nullptr);
    worksheet_write_number(two, 1, 1, 2.5, nullptr);
    worksheet_write_string(three, 0, 0, "sheet three", nullptr);
    // Without this call the first sheet would be the active one. Each sheet has its own text,
    // which shows which one a reader took.
    worksheet_activate(two);
    workbook_close(book);
}

// Constant-memory mode writes inline strings instead of shared ones.
void writeInline(const std::string &folder) {
    lxw_workbook_options options = {};
    // In this mode a row is written out once the next one begins, so cells must be added row by
    // row from the top.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt((folder + "/inline.xlsx").c_str(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Inline");
    worksheet_write_string(sheet, 0, 0, "内联文本", nullptr);
    worksheet_write_number(sheet, 0, 1, 12.5, nullptr);
    worksheet_write_string(sheet, 1, 0, "second row", nullptr);
    workbook_close(book);
}

// libxlsxwriter cannot switch to the 1904 date system, so the serials are written for it and the
// workbook part is patched afterwards.
void writeDate1904(const std::string &folder) {
    const std::string path = folder + "/date1904.xlsx";
    lxw_workbook *book = workbook_new(path.c_str());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "1904");
    // 2024-03-15 is serial 45366 in the 1900 system and 1462 days less in the 1904 system.
    worksheet_write_number(sheet, 0, 0, 45366 - 1462, numberFormat(book, "yyyy-mm-dd"));
    // Adding 0.5 means noon, so the cell reads 2024-03-15 12:00:00 in the 1904 system.
    worksheet_write_number(sheet, 0, 1, 45366 - 1462 + 0.5,
                           numberFormat(book, "yyyy-mm-dd hh:mm:ss"));
    // A number without a date format, which must stay 100 whatever the date system.
    worksheet_write_number(sheet, 0, 2, 100, nullptr);
    // The file is complete on disk only after closing, so the patch has to come later.
    workbook_close(book);

    int error = 0;
    zip_t *zip = zip_open(path.c_str(), 0, &error);
    zip_stat_t st;
    // Gives the size of the part, which the buffer for reading it needs.
    zip_stat(zip, "xl/workbook.xml", 0, &st);
    std::string xml(st.size, '\0');
    zip_file_t *file = zip_fopen(zip, "xl/workbook.xml", 0);
    zip_fread(file, xml.data(), st.size);
    zip_fclose(file);
    const std::string tag = "<workbookPr";
    // Puts the attribute right behind the tag's name, giving <workbookPr date1904="1" and then the
    // attributes already there.
    xml.insert(xml.find(tag) + tag.size(), " date1904=\"1\"");
    // The last argument 0 leaves the buffer with this function. The data is read only in
    // zip_close, so xml must live and stay unchanged until then.
    zip_source_t *source = zip_source_buffer(zip, xml.data(), xml.size(), 0);
    // The flag replaces the part of that name; without it, adding a name that exists already
    // fails.
    zip_file_add(zip, "xl/workbook.xml", source, ZIP_FL_OVERWRITE);
    zip_close(zip);
}

// Enough distinct strings that the .xls copy's shared string table runs on through CONTINUE
// records, with wide (Chinese) and 8-bit (ASCII) strings and one string longer than a record.
void writeManyStrings(const std::string &folder) {
    lxw_workbook *book = workbook_new((folder + "/many_strings.xlsx").c_str());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Strings");
    for (int row = 0; row < 400; ++row) {
        // The row number makes each text different, so the two columns give 800 entries in the
        // shared string table instead of a few reused ones.
        const std::string wide = "第" + std::to_string(row + 1) + "名运动员";
        const std::string narrow = "athlete number " + std::to_string(row + 1);
        worksheet_write_string(sheet, lxw_row_t(row), 0, wide.c_str(), nullptr);
        worksheet_write_string(sheet, lxw_row_t(row), 1, narrow.c_str(), nullptr);
    }
    std::string longText;
    // Alternates two wide and seven ASCII characters: 600 times 9 gives 5400 characters. At two
    // bytes each that is 10800 bytes, more than the 8224 an .xls record can hold, yet below the
    // 32767 characters allowed in a cell.
    for (int i = 0; i < 1200; ++i)
        longText += (i % 2 ? "abcdefg" : "成绩");
    worksheet_write_string(sheet, 0, 2, longText.c_str(), nullptr);
    workbook_close(book);
}

} // namespace

int main(int argc, char **argv) {
    // Exactly one argument is accepted; otherwise nothing is written and the exit code is 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // The folder has to exist already, since none of the writers creates it. Files of the same
    // names in it are replaced.
    const std::string folder = argv[1];
    writeCells(folder);
    writeSecondActive(folder);
    writeInline(folder);
    writeDate1904(folder);
    writeManyStrings(folder);
    return 0;
}
