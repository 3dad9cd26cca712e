// The standard's penalty score, used to pick a mask pattern when the caller leaves it open.
#include "Qr_encode.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kRunPenalty = 3;      // rule 1: five or more equal modules in a line
constexpr int kBlockPenalty = 3;    // rule 2: 2 x 2 modules of one colour
constexpr int kFinderPenalty = 40;  // rule 3: 1:1:3:1:1 finder look-alike beside 4 light modules
constexpr int kBalancePenalty = 10; // rule 4: per 5 % of dark modules away from half

using Cell = std::function<bool(int line, int pos)>; // dark; outside the symbol counts as light

int RunScore(const Cell &dark, int n, int line) {
    int score = 0, run = 1;
    for (int pos = 1; pos <= n; ++pos) {
        if (pos < n && dark(line, pos) == dark(line, pos - 1)) {
            ++run;
            continue;
        }
        if (run >= 5)
            score += kRunPenalty + run - 5;
        run = 1;
    }
    return score;
}

int FinderScore(const Cell &dark, int n, int line) {
    static constexpr std::array<bool, 7> kCore = {true, false, true, true, true, false, true};
    const auto lightSpan = [&](int from) {
        for (int i = from; i < from + 4; ++i) {
            if (dark(line, i))
                return false;
        }
        return true;
    };
    int score = 0;
    for (int s = 0; s + 7 <= n; ++s) {
        bool core = true;
        for (int i = 0; core && i < 7; ++i)
            core = dark(line, s + i) == kCore[i];
        if (core && (lightSpan(s - 4) || lightSpan(s + 7)))
            score += kFinderPenalty;
    }
    return score;
}

} // namespace

int CQR_Encode::Penalty() const {
    const int n = m_symbolSize;
    const auto at = [this, n](int x, int y) {
        return x >= 0 && y >= 0 && x < n && y < n && Modules(x, y) == 1;
    };
    const Cell rows = [&at](int line, int pos) { return at(pos, line); };
    const Cell columns = [&at](int line, int pos) { return at(line, pos); };
    int score = 0, darkCount = 0;
    for (int line = 0; line < n; ++line) {
        score += RunScore(rows, n, line) + RunScore(columns, n, line);
        score += FinderScore(rows, n, line) + FinderScore(columns, n, line);
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            darkCount += at(x, y);
            if (x + 1 < n && y + 1 < n && at(x, y) == at(x + 1, y) && at(x, y) == at(x, y + 1) &&
                at(x, y) == at(x + 1, y + 1))
                score += kBlockPenalty;
        }
    }
    const int percent = darkCount * 100 / (n * n);
    return score + std::abs(percent - 50) / 5 * kBalancePenalty;
}
