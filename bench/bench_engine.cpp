// One request with answers of 1, 1 000 and 10 000 rows through the engine, against the fake
// server on the loopback; beside it the same request bytes sent with plain libcurl, and a plain
// RapidJSON parse of the answer bytes. RetArray 1 is the plain row array, 8 the AES text.
// The decode alone (answer bytes to rows ready for the cursor: Base64, AES, parse) is set
// against a plain RapidJSON parse of the rows' plaintext; the ratio is printed at the end.
#include "BenchRatios.h"
#include "shared/Interface_function.h"

#include "FakeServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <rapidjson/document.h>

#include <map>
#include <memory>

namespace {

const QString kSignKey = QStringLiteral("YmVuY2gtc2lnbi1rZXktbm90LWEtZGVwbG95bWVudC1rZXk=");
const QString kCipherKey = QStringLiteral("Bx7Rk2Lm9Qp4Wz1S");

std::string rowsJson(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += R"({"athleteid":")" + std::to_string(100000 + i) +
               R"(","name":"张三丰","sex":"男","birthday":"2010-05-01","orgid":"ORG1",)"
               R"("unit":"市体育运动学校","sport":"田径","status":"1","score":"12.34",)"
               R"("remark":"备注~$~说明"})";
    }
    return out + "]";
}

size_t collect(char *data, size_t size, size_t count, void *out) {
    static_cast<std::string *>(out)->append(data, size * count);
    return size * count;
}

// One server and one engine per row count and encoding, kept for the whole run.
struct Setup {
    fake::FakeServer server{fake::Keys{kSignKey.toStdString(), kCipherKey.toStdString()}};
    TInterfaceFunc engine;
    JsonValue body = JsonValue::object();
    std::string url, requestBody, answer;
    CURL *curl = curl_easy_init();

    Setup(int rows, int retArray) {
        server.on("Interface_Bench", fake::Answer::rows(rowsJson(rows), retArray));
        engine.SetSignKey(kSignKey);
        engine.SetCipherKey(kCipherKey);
        body.add(QStringLiteral("orgid"), QStringLiteral("ORG1"))
            .add(QStringLiteral("functitle"), QStringLiteral("athletelist"))
            .add(QStringLiteral("functype"), QStringLiteral("1"));
        call();
        // The same request bytes for the bare round trip (the signed time stays in its window).
        url = engine.LastRequestUrl.toStdString();
        requestBody = server.last().body;
        answer = post();
    }
    ~Setup() { curl_easy_cleanup(curl); }

    int call() {
        return engine.CallInterfaceAt(QStringLiteral("127.0.0.1"), QString::number(server.port()),
                                      QStringLiteral("Interface_Bench"), QString(), &body,
                                      QString(), false);
    }
    std::string post() {
        std::string out;
        curl_slist *headers = curl_slist_append(nullptr, "Content-Type: text/plain");
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, requestBody.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(requestBody.size()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out);
        curl_easy_perform(curl);
        curl_slist_free_all(headers);
        return out;
    }
};

Setup &setupFor(int rows, int retArray) {
    static std::map<std::pair<int, int>, std::unique_ptr<Setup>> setups;
    auto &slot = setups[{rows, retArray}];
    if (!slot)
        slot = std::make_unique<Setup>(rows, retArray);
    return *slot;
}

void BM_Engine(benchmark::State &state) {
    Setup &s = setupFor(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        if (s.call() != 0 || s.engine.RecordCount() != state.range(0))
            state.SkipWithError("engine request failed");
        benchmark::DoNotOptimize(s.engine.GetRowText(0, QStringLiteral("name")));
    }
}

void BM_PlainCurl(benchmark::State &state) {
    Setup &s = setupFor(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.post());
}

void BM_PlainRapidJson(benchmark::State &state) {
    Setup &s = setupFor(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(s.answer.c_str(), s.answer.size());
        benchmark::DoNotOptimize(doc.IsObject());
    }
}

// The engine's answer check and decoding of the answer bytes that came over the wire.
void BM_Decode(benchmark::State &state) {
    Setup &s = setupFor(int(state.range(0)), int(state.range(1)));
    const QByteArray body = QByteArray::fromStdString(s.answer);
    for (auto _ : state) {
        auto parsed = JsonValue::parse(body);
        if (!parsed || !s.engine.CheckResponse(std::make_unique<JsonValue>(std::move(*parsed))) ||
            s.engine.RecordCount() != state.range(0))
            state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(s.engine.GetRowText(0, QStringLiteral("name")));
    }
}

// RapidJSON's own parse of the rows as the server wrote them, before any encoding.
void BM_PlainRapidJsonRows(benchmark::State &state) {
    const std::string plain = rowsJson(int(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(plain.c_str(), plain.size());
        benchmark::DoNotOptimize(doc.IsArray());
    }
}

void rowArgs(benchmark::internal::Benchmark *b) {
    for (int retArray : {1, 8})
        for (int rows : {1, 1000, 10000})
            b->Args({rows, retArray});
    b->ArgNames({"rows", "RetArray"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Engine)->Apply(rowArgs);
BENCHMARK(BM_PlainCurl)->Apply(rowArgs);
BENCHMARK(BM_PlainRapidJson)->Apply(rowArgs);
BENCHMARK(BM_Decode)->Apply(rowArgs);
BENCHMARK(BM_PlainRapidJsonRows)->Apply(rowArgs);

} // namespace

int main(int argc, char **argv) {
    return bench::runWithRatios(
        &argc, argv,
        {
            {"decode 10 000 rows RetArray 8 / plain parse of the rows",
             "BM_Decode/rows:10000/RetArray:8", "BM_PlainRapidJsonRows/rows:10000/RetArray:8", 3},
            {"decode 10 000 rows RetArray 1 / plain parse of the rows",
             "BM_Decode/rows:10000/RetArray:1", "BM_PlainRapidJsonRows/rows:10000/RetArray:1", 0},
            {"request 10 000 rows RetArray 8 / bare round trip", "BM_Engine/rows:10000/RetArray:8",
             "BM_PlainCurl/rows:10000/RetArray:8", 0},
        });
}
