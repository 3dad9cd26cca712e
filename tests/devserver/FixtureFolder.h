#pragma once
// A fixtures folder written by a test and removed afterwards, with the set loaded from it and
// requests built as the protocol core hands them over.
#include "FixtureSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace devtest {

class FixtureFolder : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fixtureset-" + std::to_string(getpid()));
    devserver::Placeholders self{"127.0.0.1", 7001};

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void write(const std::string &name, const std::string &json) {
        std::ofstream(folder / name) << json;
    }

    devserver::FixtureSet loaded() {
        devserver::FixtureSet set;
        std::string error;
        EXPECT_TRUE(set.load(folder.string(), error)) << error;
        return set;
    }

    // The load error, "" when the folder loads.
    std::string loadError() {
        devserver::FixtureSet set;
        std::string error;
        set.load(folder.string(), error);
        return error;
    }

    static fake::Received request(const std::string &function, const std::string &json,
                                  int bodyMode = 2) {
        fake::Received r;
        r.function = function;
        r.json = json;
        r.bodyMode = bodyMode;
        r.functitle = r.member("functitle");
        r.functype = r.member("functype");
        return r;
    }
};

} // namespace devtest
