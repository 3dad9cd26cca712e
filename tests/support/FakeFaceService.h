#pragma once
// A stand-in of the cloud face-comparison service on 127.0.0.1: the token endpoint hands out
// "tok-1", "tok-2", ... and the comparison endpoint answers from a queue of scripted answers
// (the last one repeats), recording the token and body of every comparison.
#include <memory>
#include <string>
#include <vector>

namespace fake {

class FakeFaceService {
public:
    FakeFaceService();
    ~FakeFaceService();
    FakeFaceService(const FakeFaceService &) = delete;
    FakeFaceService &operator=(const FakeFaceService &) = delete;

    // "http://127.0.0.1:PORT", the value of the FaceApiHost setting.
    std::string url() const;

    void answerWith(std::vector<std::string> answers);

    struct Comparison {
        std::string token;
        std::string body;
    };
    std::vector<Comparison> comparisons() const;
    int tokenRequests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fake
