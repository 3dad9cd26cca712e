#pragma once
// The result form's identity-check page offscreen: one fake server for the organisation (game
// list, sports, staff group, lookups, log entries, bone-age numbers, server date, function
// password), the card simulator on simulated time, a file-fed camera with the fake face
// service, the fingerprint and report library stand-ins, recorded sounds and scripted dialogs.

#include "QtPrinting.h"

#include "Datamodule.h"
#include "DmFixture.h"
#include "FakeFaceService.h"
#include "FakeServer.h"
#include "Uform_result.h"
#include "platform/Dialogs.h"
#include "platform/IdCardSimulator.h"
#include "platform/Timers.h"
#include "platform/media/FileFrameSource.h"
#include "platform/media/SoundPlayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace verifytest {

using Body = std::map<QString, QString>;

// One "verifyinfo" row as the server answers it; the members given replace the defaults
// (athlete A1 王五 with two registered fingers, who must confirm by fingerprint).
std::string athleteRow(std::initializer_list<std::pair<const char *, std::string>> members = {});
// A small picture as Base64 text.
std::string picture64();

class VerifyFormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void answerLookup(const fake::Answer &answer);
    void answerLookupRow(const std::string &row) {
        answerLookup(fake::Answer::rows('[' + row + ']'));
    }
    // The entry check opened on the only game, with sport 田径 chosen: the reader runs.
    void openEntryOnSport();
    // A card on the reader, and the seconds of polling until the page has it (from a reader
    // that has just handled the card before).
    void putCard(const QString &name, const QString &idNumber);
    void readCard() { timers.advance(5000); }
    // What the form sent: bodies of one function, and the sounds of the outcomes.
    std::vector<Body> bodies(const std::string &function, const std::string &functitle = {}) const;
    QStringList bodyKeysOf(const std::string &function, const std::string &functitle) const;
    QStringList outcomeSounds() const;
    QStringList fingerCalls() const;
    QStringList reportCalls(const char *exportName) const;
    QRgb outcomeColour() const;

    fake::FakeServer server{coretest::testKeys()};
    fake::FakeFaceService face;
    platform::ManualTimers timers;
    QTemporaryDir base, cards;
    platform::IdCardSimulator reader{cards.path()};
    platform::IdCardReader *previousReader = nullptr;
    std::unique_ptr<platform::FileFrameSources> camera;
    platform::RecordingSoundPlayer sounds;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmResult> form;
};

} // namespace verifytest
