#pragma once
// The local development server: the protocol core answering from fixture files, playing both
// the platform server and the organisation server on one loopback port.
#include "FixtureSet.h"
#include "Settings.h"

namespace devserver {

class DevServer {
public:
    DevServer(const Settings &settings, FixtureSet fixtures, Placeholders self);
    fake::Answer answer(const fake::Received &request) const;
    // One log line per request: function, functitle and verdict, never payloads or keys.
    static std::string logLine(const fake::Received &request, const std::string &verdict);

private:
    bool sqlAllowed(const fake::Received &request) const;

    FixtureSet fixtures_;
    Placeholders self_;
    std::string sqlPassHash_, sqlQueryNumber_;
};

} // namespace devserver
