#pragma once
// The result form offscreen against one fake server that plays the platform and the
// organisation's server: the remote-SQL tables of the game chooser and the results-service
// session, the game list and the arrangement service's answers by operation, with a scripted
// dialog service, a recording desktop opener, a recording page host and an LED folder of its own.

#include "QtPrinting.h"

#include "Datamodule.h"
#include "DmFixture.h"
#include "FakeServer.h"
#include "PageHost.h"
#include "RecordingOpener.h"
#include "Uform_result.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class ScheduleTreeNode;

namespace resultstest {

// What the page asked of the window that hosts it.
class RecordingHost final : public TPageHost {
public:
    void ShowGameQRCode(const QString &text, const QString &caption,
                        const QString &fileTitle) override {
        qrCodes << QStringList{text, caption, fileTitle};
    }
    void OpenGameRules(int gameId) override { rulesOpened << gameId; }
    QList<QStringList> qrCodes;
    QList<int> rulesOpened;
};

// The node of a tree reached from its first top node by the children whose texts begin with the
// steps of `path`, in order; null when a step finds none.
QTreeWidgetItem *nodeAt(const QTreeWidget *tree, const QStringList &path);

// The LED settings and page templates that the program ships, in a start folder's LED folder.
void copyLedTemplates(const QString &start);

// The fake server's tables.
struct World {
    std::string games = R"([{"gameid":"7","gamename":"运动会","orgid":"G01",)"
                        R"("webaddress":"http://127.0.0.1/m/game7"}])";
    std::string sports = R"([{"SportID":"01","SportName":"田径"}])";
    QString gameName = QStringLiteral("运动会");
    QString sportEnroll = QStringLiteral("田径");
    bool gameFound = true;
    int staffSportCount = 0;
    QString webAddress = QStringLiteral("http://127.0.0.1/info");
};

class ResultFormFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The arrangement service's answer to one operation (default: no rows).
    void answer(const std::string &functitle, fake::Answer answer);
    // The same for the requests whose body member has that text; it goes before answer(), and
    // replaces an earlier one for the same member and text.
    void answerWhen(const std::string &functitle, const std::string &member,
                    const std::string &value, fake::Answer answer);
    // The on-site page opened on the only game and its only sport, the tree built.
    void openOnSite();
    // The tree node reached by the texts' beginnings, from the root's children down.
    ScheduleTreeNode *node(const QStringList &path) const;
    // Selects the node and clicks it, as the user does.
    void click(ScheduleTreeNode *item);
    void doubleClick(ScheduleTreeNode *item);
    // The arrangement service's requests of one operation, decoded; all of them for "".
    std::vector<std::map<QString, QString>> arranged(const std::string &functitle = {}) const;
    std::vector<std::string> sqlStatements() const;
    void clearRequests() { server.clear(); }

    // A box of the form's date table as its page tries it: the key its value goes out under, a
    // right value, and what else a box of its kind is tried with.
    struct TriedDateBox {
        const char *box, *key, *right;
        std::vector<const char *> more;
    };
    // Tries every box of `page` in the form's date table with a day and a month that do not
    // exist, no date, nothing, its `more` and its right value: `open` brings a new item to its
    // save with right values in every box, `save` sends, `sent` is the one item that went out.
    // A refused text is told under the box's caption, nothing at all is read or sent, the text
    // stays and the item is still edited (`editing`); an accepted one goes out as typed. Returns
    // the number of boxes tried.
    int tryDateBoxes(const char *page, const std::vector<TriedDateBox> &boxes,
                     const std::function<void()> &open, const std::function<void()> &save,
                     const std::function<std::vector<std::map<QString, QString>>()> &sent,
                     const std::function<bool()> &editing);

    // Statements a test answers itself, asked before the fixture's own tables.
    std::function<std::optional<fake::Answer>(const std::string &sql)> extraSql;

    fake::FakeServer server{coretest::testKeys()};
    World world;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<arena::test::RecordingOpener> opener;
    RecordingHost host;
    QTemporaryDir base;
    std::unique_ptr<TFrmResult> form;

private:
    fake::Answer arrangeAnswer(const fake::Received &r);
    fake::Answer sqlAnswer(const fake::Received &r);
    mutable std::mutex m_mutex;
    std::map<std::string, fake::Answer> m_answers;
    struct When {
        std::string functitle, member, value;
        fake::Answer answer;
    };
    std::vector<When> m_when;
};

} // namespace resultstest
