// The rows of a grid export as the benchmarks hand them to the library: a 7-column athlete
// table with texts that repeat and texts that do not, an identity number that must stay text, a
// result with its decimals and a count; with `mixed`, every fifth unit takes two lines. With
// `sections`, each row also names its sport ("sport"), the rows in that many runs of one sport.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bench::grid {

constexpr int kColumns = 7;
inline const char *const kFields = "name;sex;idno;born;unit;score;count";
inline const char *const kCaptions = "姓名;性别;身份证号;出生日期;单位;成绩;人数";
inline const char *const kSpecs = "80;40C;150L;80C;160;60C;40C";
inline const char *const kTitle = "成绩表";
inline const int kWidths[kColumns] = {80, 40, 150, 80, 160, 60, 40};

inline std::vector<std::string> rowAt(int i, bool mixed = false) {
    char idno[24], born[16], score[16];
    std::snprintf(idno, sizeof idno, "4401%014lld", 19800101000LL + i);
    std::snprintf(born, sizeof born, "20%02d-%02d-%02d", 10 + i % 10, 1 + i % 12, 1 + i % 28);
    std::snprintf(score, sizeof score, "%.2f", 10 + i % 900 / 100.0);
    return {"运动员" + std::to_string(i),
            i % 2 ? "男" : "女",
            idno,
            born,
            mixed && i % 5 == 2
                ? "市体育运动学校田径队与游泳队联合训练组第" + std::to_string(i) + "组"
                : "市体育运动学校" + std::to_string(i % 40) + "队",
            score,
            std::to_string(1 + i % 12)};
}

inline std::string rowsJson(int count, bool mixed = false, int sections = 0) {
    const char *names[kColumns] = {"name", "sex", "idno", "born", "unit", "score", "count"};
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> row = rowAt(i, mixed);
        out += i ? ",{" : "{";
        for (int c = 0; c < kColumns; ++c)
            out += std::string(c ? ",\"" : "\"") + names[c] + "\":\"" + row[c] + "\"";
        if (sections > 0)
            out += ",\"sport\":\"项目" + std::to_string(int(long(i) * sections / count)) + "\"";
        out += "}";
    }
    return out + "]";
}

} // namespace bench::grid
