/*
 * Checks the encoder from single codewords up to whole symbols: segmentation, version choice,
 * refusals and mask choice. Many tests pair the encoder's own account (Runs, Version, Penalty)
 * with what ReadQr decodes from the drawn symbol, so a mistake that is consistent inside the
 * encoder still shows. Encode takes level, version, whether a larger version may be used, mask,
 * text and an optional length; version 0 asks for the smallest version that fits.
 */
#include "Qr_encode.h"
#include "Qr_reedsolomon.h"
#include "ZbarReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Level numbers as Encode takes them. They are not the two-bit codes of the format information,
// where Q is 11.
constexpr int kL = 0, kM = 1, kQ = 2;

using Runs = std::vector<QrRun>;
// Run lengths count bytes, so two double-byte Kanji characters appear as {K, 4}.
constexpr QrMode N = QrMode::Numeric, A = QrMode::Alphanumeric, B = QrMode::Byte, K = QrMode::Kanji;

// Widening to int gives both sides of a comparison one type and makes a failure print numbers, not
// characters.
std::vector<int> Ints(const std::vector<std::uint8_t> &bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(QrReedSolomon, HelloWorldVersion1M) {
    CQR_Encode encoder;
    ASSERT_TRUE(encoder.Encode(kM, 1, false, 0, "HELLO WORLD"));
    // 32 and 91 are 0010 0000 0101 1011: alphanumeric mode 0010, the nine-bit count 000001011 for
    // 11 characters, then the first text bits. Text and terminator fill ten codewords; 236 and 17
    // alternate as padding up to the 16 of version 1-M.
    const std::vector<int> data = {32, 91, 11,  120, 209, 114, 220, 77,
                                   67, 64, 236, 17,  236, 17,  236, 17};
    const std::vector<int> ec = {196, 35, 39, 119, 235, 215, 231, 226, 93, 23};
    std::vector<int> expected = data;
    expected.insert(expected.end(), ec.begin(), ec.end());
    EXPECT_EQ(Ints(encoder.Codewords()), expected);

    // Feeding the data codewords in directly separates a fault in the check codewords from one in
    // the bit stream.
    const std::vector<std::uint8_t> bytes(data.begin(), data.end());
    EXPECT_EQ(Ints(QrReedSolomon::Codewords(bytes, 10)), ec);
}

TEST(QrReedSolomon, FieldMultiplication) {
    // Zero has no logarithm, so a product taken through logarithm tables has to treat it apart.
    EXPECT_EQ(QrReedSolomon::Multiply(0, 7), 0);
    EXPECT_EQ(QrReedSolomon::Multiply(1, 0x53), 0x53);
    // 0x80 times 2 is 0x100, one bit too wide; exclusive-or with 0x11D leaves 0x1D.
    EXPECT_EQ(QrReedSolomon::Multiply(0x80, 2), 0x1D); // x^8 folds back by the field polynomial
    EXPECT_EQ(QrReedSolomon::Multiply(0x53, 0xCA), QrReedSolomon::Multiply(0xCA, 0x53));
}

// Segmentation in the first version group (versions 1-9).
TEST(QrEncode, Segmentation) {
    struct Case {
        std::string text;
        Runs runs;
    };
    // Expected runs are the cheapest split in bits. "abc12def" costs 4 + 8 + 64 = 76 as one byte
    // run, but 36 + 21 + 36 = 93 in three. Beside "ab", two Kanji characters cost 60 bits as bytes
    // against 66 split; five cost 108 against 105, so they stay Kanji.
    const Case cases[] = {
        {"0123456789", {{N, 10}}},
        {"HELLO WORLD", {{A, 11}}},
        {"AB12CD", {{A, 6}}},
        // a long digit run between single capitals is cheaper left numeric
        {"A12345678901234567890B", {{A, 1}, {N, 20}, {A, 1}}},
        {"arena desk", {{B, 10}}},
        // a short digit run between byte runs costs more as its own segment
        {"abc12def", {{B, 8}}},
        {"\x88\x9f\x88\xa0", {{K, 4}}},
        // two Kanji characters beside a byte run go into it; five stay Kanji
        {"ab\x88\x9f\x88\xa0", {{B, 6}}},
        {"ab\x88\x9f\x88\xa0\x88\xa1\x88\xa2\x88\xa3"
         "0123456789012",
         {{B, 2}, {K, 10}, {N, 13}}},
    };
    for (const Case &c : cases) {
        CQR_Encode encoder;
        // The last case needs 28 + 77 + 58 = 163 bits and version 1-L holds 152, so a larger
        // version must be allowed. Count widths stay the same up to version 9, hence so do the
        // expected runs.
        ASSERT_TRUE(encoder.Encode(kL, 1, true, 0, c.text.data(), static_cast<int>(c.text.size())))
            << c.text;
        EXPECT_EQ(encoder.Runs(), c.runs) << c.text;
        EXPECT_EQ(ReadQr(SymbolPicture(encoder), true), QByteArray::fromStdString(c.text))
            << c.text;
    }
}

TEST(QrEncode, KanjiModeReadsAsShiftJisText) {
    CQR_Encode encoder;
    ASSERT_TRUE(encoder.Encode(kM, 0, true, 0, "\x88\x9f\x88\xa0"));
    EXPECT_EQ(encoder.Runs(), (Runs{{K, 4}}));
    // Without the second argument the result is compared with UTF-8 text; the calls that pass true
    // compare the raw bytes.
    EXPECT_EQ(ReadQr(SymbolPicture(encoder)), QByteArray("亜唖"));
}

// Both pairs lie in the Shift JIS Kanji ranges and would be cheaper as Kanji, 38 bits against 44,
// so only the switched-off mode keeps them in a byte run.
TEST(QrEncode, KanjiModeOffKeepsDoubleBytePairsAsBytes) {
    CQR_Encode encoder;
    encoder.SetKanjiMode(false);
    ASSERT_TRUE(encoder.Encode(kM, 0, true, 0, "\xe6\xc3\x88\x9f"));
    EXPECT_EQ(encoder.Runs(), (Runs{{B, 4}}));
    EXPECT_EQ(ReadQr(SymbolPicture(encoder), true), QByteArray("\xe6\xc3\x88\x9f"));
}

TEST(QrEncode, VersionSelection) {
    struct Case {
        int level, requested;
        bool allowLarger;
        int bytes; // lower-case letters, byte mode
        int version;
    };
    // In version 1-Q, 11 bytes take 12 + 88 = 100 of 104 bits and 12 bytes take 108. In 9-L, 231
    // bytes take 1860 bits where 1856 fit.
    const Case cases[] = {
        {kQ, 11, true, 10, 11},  // never smaller than the requested version
        {kQ, 11, true, 177, 11}, // 20 header bits + 177 bytes fill 180 codewords
        {kQ, 11, true, 178, 12},
        {kQ, 0, true, 11, 1}, // automatic: the smallest that fits
        {kQ, 0, true, 12, 2},
        {kL, 9, true, 230, 9},  // 4 + 8 + 8 x 230 bits = 232 codewords of version 9-L
        {kL, 9, true, 231, 10}, // next group: count width 16
        {kQ, 40, false, 1663, 40},
    };
    for (const Case &c : cases) {
        const std::string text(c.bytes, 'q');
        CQR_Encode encoder;
        ASSERT_TRUE(encoder.Encode(c.level, c.requested, c.allowLarger, 0, text.data(), c.bytes))
            << c.bytes;
        EXPECT_EQ(encoder.Version(), c.version) << c.bytes;
        EXPECT_EQ(encoder.SymbolSize(), 4 * c.version + 17);
        EXPECT_EQ(ReadQr(SymbolPicture(encoder, 2), true), QByteArray::fromStdString(text));
    }
}

TEST(QrEncode, RefusesTextThatDoesNotFit) {
    // 20 header bits and 1664 bytes make 13332 bits; version 40-Q holds 1666 x 8 = 13328.
    const std::string tooLong(1664, 'q'); // one byte beyond version 40-Q
    CQR_Encode encoder;
    // A successful symbol comes first so that the refusal has something to clear.
    ASSERT_TRUE(encoder.Encode(kQ, 11, true, 0, "ARENA"));
    EXPECT_FALSE(encoder.Encode(kQ, 11, true, 0, tooLong.data(), 1664));
    EXPECT_EQ(encoder.SymbolSize(), 0); // the earlier symbol is gone too
    EXPECT_EQ(encoder.Version(), 0);
    EXPECT_TRUE(encoder.Runs().empty());
    // 178 bytes would fit version 12, but a larger version is not allowed here. The temporary
    // string lives until the whole expression ends, so its data stays valid during the call.
    EXPECT_FALSE(encoder.Encode(kQ, 11, false, 0, std::string(178, 'q').data(), 178));
    EXPECT_EQ(encoder.SymbolSize(), 0);
    EXPECT_FALSE(encoder.Encode(kQ, 0, true, 0, ""));
    EXPECT_FALSE(encoder.Encode(kQ, 0, true, 0, nullptr));
    // 3993 digits are 1331 groups of ten bits, which with 4 mode and 14 count bits fill all 13328
    // bits exactly.
    const std::string digits(3994, '7'); // 3993 digits is the numeric limit of 40-Q
    EXPECT_FALSE(encoder.Encode(kQ, 0, true, 0, digits.data(), 3994));
    EXPECT_TRUE(encoder.Encode(kQ, 0, true, 0, digits.data(), 3993));
    EXPECT_EQ(encoder.Version(), 40);
    EXPECT_EQ(encoder.Runs(), (Runs{{N, 3993}}));
}

// Each call puts one argument just outside its range. The mask -2 shows that not every negative
// number is taken as automatic.
TEST(QrEncode, RefusesBadArguments) {
    CQR_Encode encoder;
    EXPECT_FALSE(encoder.Encode(4, 0, true, 0, "A"));
    EXPECT_FALSE(encoder.Encode(-1, 0, true, 0, "A"));
    EXPECT_FALSE(encoder.Encode(kQ, 41, true, 0, "A"));
    EXPECT_FALSE(encoder.Encode(kQ, 0, true, 8, "A"));
    EXPECT_FALSE(encoder.Encode(kQ, 0, true, -2, "A"));
}

// The literal holds five characters, but length 0 makes Encode measure it as a C string, leaving
// "AB".
TEST(QrEncode, LengthZeroStopsAtTheFirstZeroByte) {
    CQR_Encode encoder;
    ASSERT_TRUE(encoder.Encode(kM, 1, false, 0, "AB\0CD", 0));
    EXPECT_EQ(encoder.Runs(), (Runs{{A, 2}}));
}

TEST(QrEncode, AutomaticMaskHasTheLowestPenalty) {
    const char *text = "https://127.0.0.9/game?id=2026";
    std::vector<int> penalties;
    for (int mask = 0; mask < 8; ++mask) {
        CQR_Encode fixed;
        ASSERT_TRUE(fixed.Encode(kQ, 0, true, mask, text));
        penalties.push_back(fixed.Penalty());
    }
    CQR_Encode automatic;
    ASSERT_TRUE(automatic.Encode(kQ, 0, true, CQR_Encode::kAutoMask, text));
    // min_element returns the first of equal penalties, so on a tie the encoder has to keep the
    // lowest mask number.
    const int best =
        static_cast<int>(std::min_element(penalties.begin(), penalties.end()) - penalties.begin());
    EXPECT_EQ(automatic.MaskNumber(), best);
    EXPECT_EQ(automatic.Penalty(), penalties[best]);
    EXPECT_EQ(ReadQr(SymbolPicture(automatic)), QByteArray(text));
}
