// Splitting the text into mode segments and writing them into the data bit stream.
#include "Qr_encode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// Character-count widths by version group (1-9, 10-26, 27-40) and mode.
constexpr std::array<std::array<int, 4>, 3> kCountWidth = {{
    {10, 9, 8, 8},
    {12, 11, 16, 10},
    {14, 13, 16, 12},
}};

constexpr std::array<int, 4> kModeIndicator = {0b0001, 0b0010, 0b0100, 0b1000};

constexpr char kAlphanumeric[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

int CountWidth(int group, QrMode mode) {
    return kCountWidth[group][static_cast<int>(mode)];
}

int AlphanumericValue(std::uint8_t c) {
    const char *p = c ? std::strchr(kAlphanumeric, c) : nullptr;
    return p ? static_cast<int>(p - kAlphanumeric) : -1;
}

bool IsKanjiPair(std::uint8_t a, std::uint8_t b) {
    if (!((a >= 0x81 && a <= 0x9F) || (a >= 0xE0 && a <= 0xEB)) || b < 0x40)
        return false;
    if (a == 0x9F && b > 0xFC)
        return false;
    return !(a == 0xEB && b >= 0xC0);
}

int DataBits(QrMode mode, int n) {
    switch (mode) {
    case QrMode::Numeric:
        return 10 * (n / 3) + (n % 3 == 1 ? 4 : n % 3 == 2 ? 7 : 0);
    case QrMode::Alphanumeric:
        return 11 * (n / 2) + 6 * (n % 2);
    case QrMode::Byte:
        return 8 * n;
    case QrMode::Kanji:
        return 13 * (n / 2);
    }
    return 0;
}

int Cost(int group, QrMode mode, int n) {
    return 4 + CountWidth(group, mode) + DataBits(mode, n);
}
int Cost(int group, const QrRun &r) {
    return Cost(group, r.mode, r.length);
}

QrMode ClassOf(std::uint8_t c) {
    if (c >= '0' && c <= '9')
        return QrMode::Numeric;
    return AlphanumericValue(c) >= 0 ? QrMode::Alphanumeric : QrMode::Byte;
}

// Consecutive bytes of one class form one run; nullopt when more runs than the table holds.
std::optional<std::vector<QrRun>> ClassifyRuns(const std::uint8_t *text, int length, bool kanji) {
    std::vector<QrRun> runs;
    for (int i = 0; i < length;) {
        const bool pair = kanji && i + 1 < length && IsKanjiPair(text[i], text[i + 1]);
        const QrMode mode = pair ? QrMode::Kanji : ClassOf(text[i]);
        const int step = pair ? 2 : 1;
        if (!runs.empty() && runs.back().mode == mode) {
            runs.back().length += step;
        } else {
            if (static_cast<int>(runs.size()) == CQR_Encode::kMaxRuns)
                return std::nullopt;
            runs.push_back({mode, step});
        }
        i += step;
    }
    return runs;
}

bool IsByte(const std::vector<QrRun> &runs, int i) {
    return i >= 0 && i < static_cast<int>(runs.size()) && runs[i].mode == QrMode::Byte;
}

bool IsAlphanumeric(const std::vector<QrRun> &runs, int i) {
    return i >= 0 && i < static_cast<int>(runs.size()) && runs[i].mode == QrMode::Alphanumeric;
}

// Run `into` takes in run `from` (its neighbour) and `from` leaves the table.
void Absorb(std::vector<QrRun> &runs, int into, int from) {
    runs[into].length += runs[from].length;
    runs.erase(runs.begin() + from);
}

bool NumericAlphanumericPair(const QrRun &a, const QrRun &b) {
    const auto na = [](QrMode m) { return m == QrMode::Numeric || m == QrMode::Alphanumeric; };
    return na(a.mode) && na(b.mode) && a.mode != b.mode;
}

// Joins neighbouring numeric and alphanumeric runs where one alphanumeric run is shorter, or
// moves them into a neighbouring byte run where that is shorter still.
void MergeNumericAlphanumeric(std::vector<QrRun> &runs, int group) {
    int i = 0;
    while (i + 1 < static_cast<int>(runs.size())) {
        const QrRun a = runs[i], b = runs[i + 1];
        const int joined = Cost(group, QrMode::Alphanumeric, a.length + b.length);
        if (!NumericAlphanumericPair(a, b) || joined >= Cost(group, a) + Cost(group, b)) {
            ++i;
            continue;
        }
        int front = 0, behind = 0;
        if (IsByte(runs, i - 1)) {
            const int prev = runs[i - 1].length;
            front = Cost(group, QrMode::Byte, prev + a.length) + Cost(group, b);
            if (front > joined + Cost(group, QrMode::Byte, prev))
                front = 0;
        }
        if (IsByte(runs, i + 2)) {
            const int next = runs[i + 2].length;
            behind = Cost(group, a) + Cost(group, QrMode::Byte, b.length + next);
            if (behind > joined + Cost(group, QrMode::Byte, next))
                behind = 0;
        }
        if (front != 0 && (behind == 0 || front < behind)) {
            Absorb(runs, i - 1, i);
        } else if (behind != 0) {
            runs[i + 1].mode = QrMode::Byte;
            Absorb(runs, i + 1, i + 2);
        } else {
            if (IsAlphanumeric(runs, i + 2))
                Absorb(runs, i + 1, i + 2);
            runs[i].mode = QrMode::Alphanumeric;
            Absorb(runs, i, i + 1);
            if (IsAlphanumeric(runs, i - 1))
                Absorb(runs, i - 1, i);
        }
    }
}

// Joins two neighbouring runs into byte mode wherever that costs fewer bits, counting the mode
// header saved when a byte neighbour takes the result in.
void MergeTowardsByte(std::vector<QrRun> &runs, int group) {
    const int header = 4 + CountWidth(group, QrMode::Byte);
    int p = 0;
    while (p + 1 < static_cast<int>(runs.size())) {
        const int apart = Cost(group, runs[p]) + Cost(group, runs[p + 1]);
        int joined = Cost(group, QrMode::Byte, runs[p].length + runs[p + 1].length);
        joined -= header * (IsByte(runs, p - 1) + IsByte(runs, p + 2));
        if (joined >= apart) {
            ++p;
            continue;
        }
        if (IsByte(runs, p - 1)) {
            Absorb(runs, p - 1, p);
            --p;
        }
        if (IsByte(runs, p + 2))
            Absorb(runs, p + 1, p + 2);
        runs[p].mode = QrMode::Byte;
        Absorb(runs, p, p + 1);
        if (p > 0)
            --p;
    }
}

int KanjiValue(std::uint8_t hi, std::uint8_t lo) {
    int code = (hi << 8) | lo;
    code -= (code >= 0x8140 && code <= 0x9FFC) ? 0x8140 : 0xC140;
    return (code >> 8) * 0xC0 + (code & 0xFF);
}

} // namespace

bool CQR_Encode::PutBits(int value, int count) {
    if (m_bitCount + count > kMaxDataBits)
        return false;
    for (int i = count - 1; i >= 0; --i, ++m_bitCount) {
        if (m_bitCount % 8 == 0)
            m_bits.push_back(0);
        if ((value >> i) & 1)
            m_bits.back() |= static_cast<std::uint8_t>(0x80 >> (m_bitCount % 8));
    }
    return true;
}

bool CQR_Encode::WriteRun(int group, QrRun run, const std::uint8_t *data) {
    const int count = run.mode == QrMode::Kanji ? run.length / 2 : run.length;
    bool ok = PutBits(kModeIndicator[static_cast<int>(run.mode)], 4) &&
              PutBits(count, CountWidth(group, run.mode));
    const int n = run.length;
    switch (run.mode) {
    case QrMode::Numeric:
        for (int i = 0; ok && i < n; i += 3) {
            const int digits = std::min(3, n - i);
            int value = 0;
            for (int k = 0; k < digits; ++k)
                value = value * 10 + (data[i + k] - '0');
            ok = PutBits(value, digits * 3 + 1);
        }
        break;
    case QrMode::Alphanumeric:
        for (int i = 0; ok && i < n; i += 2) {
            const int first = AlphanumericValue(data[i]);
            ok = i + 1 < n ? PutBits(first * 45 + AlphanumericValue(data[i + 1]), 11)
                           : PutBits(first, 6);
        }
        break;
    case QrMode::Byte:
        for (int i = 0; ok && i < n; ++i)
            ok = PutBits(data[i], 8);
        break;
    case QrMode::Kanji:
        for (int i = 0; ok && i + 1 < n; i += 2)
            ok = PutBits(KanjiValue(data[i], data[i + 1]), 13);
        break;
    }
    return ok;
}

bool CQR_Encode::SegmentText(int group, const std::uint8_t *text, int length) {
    m_bits.clear();
    m_bitCount = 0;
    std::optional<std::vector<QrRun>> runs = ClassifyRuns(text, length, m_kanjiMode);
    if (!runs)
        return false;
    MergeNumericAlphanumeric(*runs, group);
    MergeTowardsByte(*runs, group);
    m_runs = std::move(*runs);
    int offset = 0;
    for (const QrRun &run : m_runs) {
        if (!WriteRun(group, run, text + offset))
            return false;
        offset += run.length;
    }
    return true;
}
