// Writes the example athlete list of the import tests (tests/data/imports/athletes.xlsx): a
// first sheet of notes, the active second sheet with a merged heading above the titles, dates
// in a Chinese date format and identity numbers kept as text. Run once by hand; the output and
// the copies made from it are committed (see tests/data/imports/README.md).

#include <xlsxwriter.h>

#include <string>

int main(int argc, char **argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    lxw_workbook *book = workbook_new((folder + "/athletes.xlsx").c_str());
    lxw_worksheet *notes = workbook_add_worksheet(book, "说明");
    lxw_worksheet *list = workbook_add_worksheet(book, "名单");
    worksheet_write_string(notes, 0, 0, "填表说明：每行一名运动员", nullptr);

    lxw_format *heading = workbook_add_format(book);
    format_set_bold(heading);
    format_set_align(heading, LXW_ALIGN_CENTER);
    worksheet_merge_range(list, 0, 0, 0, 6, "2026年青少年运动员注册名单", heading);
    const char *titles[] = {"姓名", "单位", "性别", "出生日期", "项目", "身份证号", "备注"};
    for (int c = 0; c < 7; ++c)
        worksheet_write_string(list, 1, c, titles[c], nullptr);

    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "yyyy\"年\"m\"月\"d\"日\"");
    struct Row {
        const char *name, *unit, *gender;
        lxw_datetime birth;
        const char *sport, *idcard, *remark;
    } rows[] = {
        {"张小明", "某市体育局", "男", {2012, 3, 5, 0, 0, 0}, "游泳", "110101201203051234", ""},
        {"李小红",
         "某市体育局",
         "女",
         {2011, 11, 20, 0, 0, 0},
         "田径",
         "110101201111202345",
         "重复"},
        {"王小刚", "第一中学", "男", {2013, 7, 1, 0, 0, 0}, "体操", "", "无证件"},
    };
    for (int r = 0; r < 3; ++r) {
        Row &row = rows[r];
        worksheet_write_string(list, 2 + r, 0, row.name, nullptr);
        worksheet_write_string(list, 2 + r, 1, row.unit, nullptr);
        worksheet_write_string(list, 2 + r, 2, row.gender, nullptr);
        worksheet_write_datetime(list, 2 + r, 3, &row.birth, date);
        worksheet_write_string(list, 2 + r, 4, row.sport, nullptr);
        if (*row.idcard)
            worksheet_write_string(list, 2 + r, 5, row.idcard, nullptr);
        if (*row.remark)
            worksheet_write_string(list, 2 + r, 6, row.remark, nullptr);
    }
    worksheet_activate(list);
    return workbook_close(book) == LXW_NO_ERROR ? 0 : 1;
}
