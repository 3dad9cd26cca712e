#pragma once
// The three ways a request to a server function fails as the client sees it: no usable HTTP
// answer, an answer whose rows cannot be decrypted, and a refusal; each with the text the client
// then reports, as a regular expression (without blanks, as a PDF's text is compared).
#include "FakeServer.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <iterator>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace fake {

struct FailedAnswer {
    const char *kind;
    Answer answer;
    const char *reported;
};

inline std::vector<FailedAnswer> failedAnswers() {
    Answer busy;
    busy.raw = "<html>busy</html>";
    busy.httpStatus = 503;
    Answer garbled; // "not aes" as Base64: no AES text
    garbled.raw = R"({"result":[{"Ret":0,"Msg":"","RetArray":8,"Data":"bm90IGFlcw=="}]})";
    return {{"transport", busy, R"(无法连接服务器：127\.0\.0\.1:\d+HTTP503)"},
            {"undecryptable", garbled, "数据解密失败"},
            {"refused", Answer::error(-1, "统计服务暂停"), "统计服务暂停"}};
}

// The ways the read of one chosen record fails: those above, and a success that brings no
// record (no "Data" at all), which the page reports as such.
inline std::vector<FailedAnswer> failedReads() {
    std::vector<FailedAnswer> reads = failedAnswers();
    Answer empty;
    empty.dataJson.clear();
    reads.push_back({"norecord", empty, "服务器没有返回所选记录的资料"});
    return reads;
}

// The same where the answer must bring the record (not a list that may be empty): also a
// success whose row array is empty.
inline std::vector<FailedAnswer> failedRecordReads() {
    std::vector<FailedAnswer> reads = failedReads();
    reads.push_back({"norows", Answer::rows("[]"), "服务器没有返回所选记录的资料"});
    return reads;
}

// The message shown for a failed read says what failedReads() names for it.
inline ::testing::AssertionResult toldFailure(const QString &message, const FailedAnswer &failure) {
    QString text = message;
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    if (text.contains(QRegularExpression(QString::fromUtf8(failure.reported))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failure.kind << ": \"" << message.toStdString()
                                         << "\" does not say " << failure.reported;
}

// A fake server's answers for the tables below: each record answers its rows until arm() names
// a failure, which the record chosen next then gets. The servers call it from their threads.
class NextReadFails {
public:
    void arm(const Answer &failure) {
        std::lock_guard lock(m_lock);
        m_armed = true;
        m_failure = failure;
    }
    Answer answerOr(bool nextRecord, const Answer &rows) const {
        std::lock_guard lock(m_lock);
        return nextRecord && m_armed ? m_failure : rows;
    }

private:
    mutable std::mutex m_lock;
    bool m_armed = false;
    Answer m_failure;
};

// A table of pages tried against each of failedReads() (or of another list of failures): the
// parameter is (page, failure), and a case is named by the page's `name` and the failure's kind.
using PageAndFailure = std::tuple<size_t, size_t>;
using Failures = std::vector<FailedAnswer> (*)();
inline auto pagesAndFailedReads(size_t pages, Failures failures = failedReads) {
    return ::testing::Combine(::testing::Range<size_t>(0, pages),
                              ::testing::Range<size_t>(0, failures().size()));
}
template <class Page> auto pageAndFailureName(const Page *pages, Failures failures = failedReads) {
    return [pages, failures](const ::testing::TestParamInfo<PageAndFailure> &info) {
        return std::string(pages[std::get<0>(info.param)].name) + "_" +
               failures().at(std::get<1>(info.param)).kind;
    };
}

// The two ways an answer for one record names another (shown, saved, or its ids taken, it
// would write one record with the other's values): the record shown before answers for the one
// chosen next ("previous"), and the chosen record's row names another id ("crossed"). A table
// of pages gives the rows; each is told with kOtherRecordText.
inline constexpr char kOtherRecordText[] = "服务器返回的不是所选记录的资料";
inline const char *const kOtherRecordKinds[] = {"previous", "crossed"};
inline FailedAnswer otherRecordAnswer(size_t kind, const std::string &previous,
                                      const std::string &crossed) {
    return {kOtherRecordKinds[kind], Answer::rows(kind == 0 ? previous : crossed),
            kOtherRecordText};
}
inline auto pagesAndOtherRecords(size_t pages) {
    return ::testing::Combine(::testing::Range<size_t>(0, pages),
                              ::testing::Range<size_t>(0, std::size(kOtherRecordKinds)));
}
template <class Page> auto pageAndOtherRecordName(const Page *pages) {
    return [pages](const ::testing::TestParamInfo<PageAndFailure> &info) {
        return std::string(pages[std::get<0>(info.param)].name) + "_" +
               kOtherRecordKinds[std::get<1>(info.param)];
    };
}

// "APP_Get_Game_Entry_Total" for the tests of missing counts. Its path is <address>/<user>/
// <org>/<game>/<sport>/.../<delegation>: the k-th of the delegations D1 to D3 or of the sports T1
// to T3 fails in the k-th way of failedAnswers(); every other row is counted.
inline Handler entryTotalsFailingByRow() {
    return [](const Received &q) {
        const std::vector<FailedAnswer> failures = failedAnswers();
        for (size_t k = 0; k < failures.size(); ++k) {
            const std::string n = std::to_string(k + 1);
            if ((!q.suffix.empty() && q.suffix.back() == "D" + n) ||
                (q.suffix.size() > 4 && q.suffix[4] == "T" + n))
                return failures[k].answer;
        }
        return Answer::rows(R"([{"项目":"总计","一区":"3","领队":"1","运动员总数":"9|5|4"}])");
    };
}

// A document's text without blanks holds the note of a table whose counts failed: each label
// with the reason its failure (in the order of failedAnswers()) reports.
inline ::testing::AssertionResult namesFailedRows(const QString &text, const QStringList &labels) {
    const std::vector<FailedAnswer> failures = failedAnswers();
    if (!text.contains(QStringLiteral("本表不完整，以下各行获取数据失败：")))
        return ::testing::AssertionFailure() << "no note of missing rows in " << text.toStdString();
    for (size_t k = 0; k < failures.size() && k < size_t(labels.size()); ++k) {
        const QRegularExpression line(
            QRegularExpression::escape(labels.at(qsizetype(k)) + QStringLiteral("：")) +
            QString::fromUtf8(failures[k].reported));
        if (!text.contains(line))
            return ::testing::AssertionFailure()
                   << failures[k].kind << ": no \"" << line.pattern().toStdString() << "\" in "
                   << text.toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace fake
