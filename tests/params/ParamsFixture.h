#pragma once
// The parameter form on a data module wired to fake servers: the demo organisation's
// administrator logged in, the look-ups and records of one game with two sports answered, a
// scripted dialog service, a recording desktop opener and a documents folder of its own.

#include "DmFixture.h"
#include "ReceivedRequests.h"
#include "RecordingOpener.h"
#include "Uform_para.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace paramstest {

// The game record of the fake server: game 7, "市运会".
extern const char GameRow[];
// Sport 1 of game 7.
extern const char SportRow[];

// The fixture's row as the record a read asked for: its `field` names the id of the read's
// member `key`, as a server names the record it answers.
fake::Answer answeredFor(fake::Answer record, const fake::Received &read, const char *field,
                         const char *key);

class ParamsFixture : public coretest::DmFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The form in a page mode, as the main window opens it.
    void open(int mode, int pendingGame = 0);
    // The rules page on game 7 with sport 1 opened from the tree.
    void openSport();

    // The requests of one operation ("functitle") of a function, in arrival order.
    std::vector<fake::Received> sent(const std::string &function,
                                     const std::string &functitle = {}) const;
    // A member of a request body.
    static QString member(const fake::Received &r, const char *key) {
        return QString::fromStdString(r.member(key));
    }
    // The SQL of the remote-SQL requests: queries as sent, writes decoded.
    std::vector<QString> sqlSent() const;

    std::unique_ptr<TFrmPara> form;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    QTemporaryDir documents;
    fake::Answer gameAnswer = fake::Answer::rows(GameRow);
    fake::Answer sportAnswer = fake::Answer::rows(SportRow);
    std::function<fake::Answer(const fake::Received &)> copyAnswer;
    // Remote SQL a test answers itself before the fixture's (set before the form sends any).
    std::function<std::optional<fake::Answer>(const fake::Received &)> moreSql;
    std::string gamesJson = R"([{"GameName":"市运会","GameID":"7"}])";
    std::string scoreTypesJson = "[]"; // the game's types; the list puts "不计分" first
    std::string orgSwitchesJson = R"([{"EnableCoachEnroll":"0","EnableJudgeEnroll":"1"}])";
};

} // namespace paramstest
