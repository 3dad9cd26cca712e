#pragma once
// The school parameter page offscreen on a data module whose organisation server is the fake
// server, with scripted dialogs. Remote SQL is answered by the words of the statement, the
// parameter lists by their code; every other school function answers success with no rows.

#include "DmFixture.h"
#include "ReceivedRequests.h"
#include "Uform_schoolpara.h"
#include "platform/Dialogs.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>

class QComboBox;
class TTwoLineList;

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace schooltest {

class SchoolParaFixture : public coretest::DmFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The latest answer whose key the statement contains wins; queries answer no rows and writes
    // succeed unless told otherwise.
    void answerSql(const QString &contains, const fake::Answer &answer);
    // An answer made when the statement arrives (on a server thread).
    void answerSql(const QString &contains, std::function<fake::Answer()> answer);
    void answerList(int code, const std::string &rowsJson);
    void failList(int code);

    // The administrator (kind 22, power 9) opens the page; then picks a school in the selector.
    void openAsAdmin();
    void chooseSchool(int index);
    // The administrator opens the page on the first school, whose teams are TeamsJson, and the
    // requests so far are forgotten.
    void openSchool();
    // The user answers the next questions.
    void answer(std::initializer_list<int> answers);
    // Forgets what the server received so far.
    void forget() { org.clear(); }

    // The "/"-joined parameters of each request of a path function after the client address and
    // the user, in order.
    QStringList paramsOf(const std::string &function) const;
    // The statements the server was asked to run, writes or reads, in order.
    QStringList statements(bool writes) const;
    // "school/code/condition" of each parameter-list request, in order.
    QStringList listLoads() const;
    static QStringList rows(const TTwoLineList *list); // "text|detail" per row
    static QStringList items(const QComboBox *combo);
    QStringList messages() const { return dialogs->messages(); }

    std::unique_ptr<platform::ScriptedDialogs> dialogs;
    std::unique_ptr<TFrmSchoolPara> page;
    // The page area of a main window, which takes the page's layout as the real one does.
    std::unique_ptr<QWidget> host;

private:
    fake::Answer sqlAnswer(const fake::Received &request);

    mutable std::mutex m_mutex; // the server's threads read the scripts
    std::vector<std::pair<QString, std::function<fake::Answer()>>> m_sql;
    std::map<int, fake::Answer> m_lists;
};

// Takes the page's layout into a page area, as the main window does.
std::unique_ptr<QWidget> hostPage(THostedForm &form);

// Fixture rows of the parameter lists.
inline const char TeamsJson[] =
    R"([{"schoolid":"S1","paraid":"91","paraname":"田径队","paraflag":"1","processed":"0"},)"
    R"({"schoolid":"S1","paraid":"92","paraname":"武术队","paraflag":"0","processed":"1"}])";

} // namespace schooltest
