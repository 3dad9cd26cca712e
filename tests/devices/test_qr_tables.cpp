/*
 * Tests the version tables in three ways: against geometry recomputed by the helpers, against
 * fixed capacities, and by decoding symbols of all 40 versions at the four levels. The helpers
 * take nothing from QrTables, so an error in a table cannot hide in the expected value.
 */
#include "Qr_encode.h"
#include "Qr_tables.h"
#include "ZbarReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Modules left for codewords once the function patterns are placed, derived independently of
// the table of total codewords.
int DataModules(int version) {
    // Version 1 gives 144 + 64 = 208 modules, 26 codewords. Version 7 gives 1744, less 140 for
    // alignment patterns and 36 for version information: 1568 modules, 196 codewords.
    int modules = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int align = version / 7 + 2;
        modules -= (25 * align - 10) * align - 55;
        if (version >= 7)
            modules -= 36;
    }
    return modules;
}

std::vector<int> AlignmentByRule(int version) {
    if (version == 1)
        return {};
    const int count = version / 7 + 2;
    // Halving before doubling keeps the step even. Version 7 has 3 centres: 35 / 4 * 2 = 16, so
    // 38, 22 and 6. Version 32 is the exception, as the formula would give 28. Centres are set
    // from the far end, leaving any uneven gap next to 6.
    const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (2 * count - 2) * 2;
    std::vector<int> centres(count);
    centres[0] = 6;
    for (int i = count - 1, pos = version * 4 + 10; i >= 1; --i, pos -= step)
        centres[i] = pos;
    return centres;
}

} // namespace

TEST(QrTables, TotalCodewordsAndAlignmentFollowTheSymbolGeometry) {
    for (int v = 1; v <= 40; ++v) {
        // Dividing by 8 drops the remainder bits: version 2 has 359 modules, 44 codewords and 7
        // bits over.
        EXPECT_EQ(QrTables::TotalCodewords(v), DataModules(v) / 8) << "version " << v;
        const auto centres = QrTables::AlignmentCentres(v);
        EXPECT_EQ(std::vector<int>(centres.begin(), centres.end()), AlignmentByRule(v))
            << "version " << v;
    }
}

TEST(QrTables, DataCapacitiesMatchTheStandard) {
    struct Case {
        int version, level, dataCodewords;
    };
    const Case cases[] = {{1, 0, 19},    {1, 1, 16},    {1, 2, 13},   {1, 3, 9},     {5, 2, 62},
                          {10, 1, 216},  {11, 2, 180},  {7, 3, 66},   {27, 0, 1468}, {40, 0, 2956},
                          {40, 1, 2334}, {40, 2, 1666}, {40, 3, 1276}};
    for (const Case &c : cases) {
        EXPECT_EQ(QrTables::DataCodewords(c.version, c.level), c.dataCodewords)
            << "version " << c.version << " level " << c.level;
    }
}

TEST(QrTables, VersionGroups) {
    // Version 0, the automatic request, counts as the first group; the other values sit on both
    // sides of each boundary.
    EXPECT_EQ(QrTables::VersionGroup(0), 0);
    EXPECT_EQ(QrTables::VersionGroup(9), 0);
    EXPECT_EQ(QrTables::VersionGroup(10), 1);
    EXPECT_EQ(QrTables::VersionGroup(26), 1);
    EXPECT_EQ(QrTables::VersionGroup(27), 2);
    EXPECT_EQ(QrTables::VersionGroup(40), 2);
}

// Every block structure, alignment table entry, version information and mask is checked by an
// independent decoder: a wrong table entry makes the symbol unreadable.
TEST(QrTables, EveryVersionLevelAndMaskDecodes) {
    const QByteArray text = "ARENA 2026"; // fits version 1 at level H
    for (int v = 1; v <= 40; ++v) {
        for (int level = 0; level < 4; ++level) {
            CQR_Encode encoder;
            // Over 40 versions each level meets each mask five times, with 160 symbols instead of
            // 1280.
            const int mask = (v + level) % 8;
            // A larger version is not allowed, so the symbol really uses the tables of version v.
            ASSERT_TRUE(encoder.Encode(level, v, false, mask, text.constData(), text.size()))
                << "version " << v << " level " << level;
            ASSERT_EQ(encoder.SymbolSize(), 4 * v + 17);
            EXPECT_EQ(ReadQr(SymbolPicture(encoder, 1)), text)
                << "version " << v << " level " << level << " mask " << mask;
        }
    }
}
