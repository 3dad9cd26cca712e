#pragma once
// A data module wired to fake servers on the loopback: one for the organisation, one for the
// platform and one for the parent organisation, each on its own port.

#include "Datamodule.h"
#include "FakeServer.h"
#include "shared/DeploymentSettings.h"

#include <gtest/gtest.h>

namespace coretest {

inline const char SignKeyText[] = "c2lnbmluZy1rZXktZm9yLXRlc3RzLW9ubHktMDEyMzQ1Njc4";
inline const char CipherKeyText[] = "VGVzdENpcGhlcjE2";

inline fake::Keys testKeys() {
    return fake::Keys{SignKeyText, CipherKeyText};
}

inline QString qs(const std::string &text) {
    return QString::fromStdString(text);
}

// A loopback port held for the whole run on which nothing listens: connections are refused at
// once, and no other test can take the number meanwhile.
int refusingPort();

class DmFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fake::FakeServer org{testKeys()};
    fake::FakeServer platform{testKeys()};
    fake::FakeServer parent{testKeys()};
    std::unique_ptr<TDM> dm;
    int workStarts = 0;
    int workEnds = 0;
};

// The deployment settings every data module of the tests starts from.
void setTestDeployment(int platformPort);

} // namespace coretest
