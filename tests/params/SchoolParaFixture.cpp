/*
 * Puts the school page on a scripted organisation server and reads back what the page sent. SetUp
 * fills the data module and the answer tables, installs the server callbacks and then builds the
 * page inside a host widget. The server threads read the tables while the test thread changes
 * them, so both sides take m_mutex. A test opens the page, picks a school, acts, and then compares
 * the recorded requests.
 */
#include "SchoolParaFixture.h"

#include "TwoLineList.h"

#include <QByteArray>
#include <QComboBox>
#include <QVBoxLayout>

namespace schooltest {

namespace {

QString textOf(const std::string &text) {
    return QString::fromStdString(text);
}

// The statement as the server reads it: a write travels in Base64.
QString sqlOf(const fake::Received &request) {
    const std::string sql = request.member("sqlstr");
    if (request.member("sqltype") == "1")
        return QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(sql)));
    return textOf(sql);
}

// Gives the suffix values from index `from` on; a suffix that ends before it gives an empty list.
// From 2, the values {address, u1, S1, 91} give {S1, 91}.
QStringList afterUser(const fake::Received &request, size_t from) {
    QStringList fields;
    for (size_t i = from; i < request.suffix.size(); ++i)
        fields << textOf(request.suffix[i]);
    return fields;
}

} // namespace

void SchoolParaFixture::SetUp() {
    DmFixture::SetUp();
    dm->OrgID = QStringLiteral("org9");
    dm->UserID = QStringLiteral("u1");
    dm->StaffID = QStringLiteral("s1");
    // This differs from the "pass" the server answers below, so a test can tell a password read
    // from the server from the one held before.
    dm->FunctionPass = QStringLiteral("old");
    dialogs = std::make_unique<platform::ScriptedDialogs>();

    // These defaults go in first. sqlAnswer searches from the newest entry, so what a test adds
    // later takes precedence over them.
    answerSql("select FunctionPass", fake::Answer::rows(R"([{"FunctionPass":"pass"}])"));
    answerSql("Info_Team_Base",
              fake::Answer::rows(R"([{"TeamName":"田径队"},{"TeamName":"游泳队"}])"));
    answerSql("Info_Grade_Base",
              fake::Answer::rows(R"([{"GradeName":"初一"},{"GradeName":"初二"}])"));
    answerSql("Info_TestType",
              fake::Answer::rows(R"([{"TypeName":"身体形态"},{"TypeName":"身体机能"},)"
                                 R"({"TypeName":"身体素质"},{"TypeName":"运动能力"},)"
                                 R"({"TypeName":"专项测试"}])"));
    org.on("APP_Open_Sql", [this](const fake::Received &r) { return sqlAnswer(r); });
    org.on("APP_School_Get_ParaList", [this](const fake::Received &r) {
        std::lock_guard lock(m_mutex);
        // The list code is the last value but one, just before the condition: a suffix ending in
        // S1, 9 and a condition asks for list 9. A shorter suffix or an unscripted code gets no
        // rows.
        const auto found = r.suffix.size() >= 2
                               ? m_lists.find(std::stoi(r.suffix[r.suffix.size() - 2]))
                               : m_lists.end();
        return found == m_lists.end() ? fake::Answer::rows("[]") : found->second;
    });
    org.on("APP_Get_Delegation_Enroll",
           fake::Answer::rows(R"([{"delegationname":"市体育局"},{"delegationname":"东区体育局"},)"
                              R"({"delegationname":"西区体育局"}])"));
    org.on(
        "APP_School_Get_SchoolList",
        fake::Answer::rows(
            R"([{"schoolid":"S1","schoolname":"一体校","schooltype":"22","unit":"市体育局","adminmode":"1"},)"
            R"({"schoolid":"S2","schoolname":"二体校","schooltype":"44","unit":"东区体育局","adminmode":"0"}])"));
    for (const char *function :
         {"APP_School_Add_School", "APP_School_Set_Para", "APP_School_Add_Sport",
          "APP_School_Add_Grade_Class", "APP_School_Add_TestItem", "APP_School_Add_OutlineItem",
          "APP_School_Add_Course"})
        org.on(function, fake::Answer::rows("[]"));
    // The page is built last, so a request it makes finds its callback in place.
    page = std::make_unique<TFrmSchoolPara>(*dm);
    host = hostPage(*page);
}

std::unique_ptr<QWidget> hostPage(THostedForm &form) {
    auto host = std::make_unique<QWidget>();
    auto *area = new QVBoxLayout(host.get());
    // The host becomes the parent of the layout widget and deletes it, so LayoutForm is gone once
    // the caller drops the host.
    form.LayoutForm->setParent(host.get());
    area->addWidget(form.LayoutForm);
    return host;
}

void SchoolParaFixture::TearDown() {
    host.reset(); // the page's layout goes with its host
    // The page was built on the data module, so it goes before the base class tears that down.
    page.reset();
    dialogs.reset();
    DmFixture::TearDown();
}

void SchoolParaFixture::answerSql(const QString &contains, const fake::Answer &answer) {
    // The fixed answer is wrapped in a function holding a copy, so that both overloads fill one
    // table.
    answerSql(contains, [answer] { return answer; });
}

void SchoolParaFixture::answerSql(const QString &contains, std::function<fake::Answer()> answer) {
    std::lock_guard lock(m_mutex);
    // An earlier entry with the same words stays in the table but is no longer reached.
    m_sql.emplace_back(contains, std::move(answer));
}

void SchoolParaFixture::answerList(int code, const std::string &rowsJson) {
    std::lock_guard lock(m_mutex);
    m_lists[code] = fake::Answer::rows(rowsJson);
}

void SchoolParaFixture::failList(int code) {
    std::lock_guard lock(m_mutex);
    // The error takes the place of the rows scripted for this code, and a later answerList for the
    // code puts rows back.
    m_lists[code] = fake::Answer::error(-7, "列表读取失败");
}

fake::Answer SchoolParaFixture::sqlAnswer(const fake::Received &request) {
    const QString sql = sqlOf(request);
    std::lock_guard lock(m_mutex);
    // The match is on case-sensitive words anywhere in the statement. The answer function runs
    // with m_mutex held, so it must not call answerSql, answerList or failList, which lock the
    // same mutex.
    for (auto it = m_sql.rbegin(); it != m_sql.rend(); ++it)
        if (sql.contains(it->first))
            return it->second();
    return fake::Answer::rows("[]");
}

void SchoolParaFixture::openAsAdmin() {
    dm->UserFlag = 22;
    dm->UserPower = 9;
    page->InitSchoolPara(nullptr);
}

void SchoolParaFixture::chooseSchool(int index) {
    page->cmbSchools->setCurrentIndex(index);
    // setCurrentIndex signals nothing when the index is already current; the direct call runs the
    // page's handler in that case too.
    page->cmbSchoolsChange();
}

void SchoolParaFixture::openSchool() {
    // The teams are scripted before the page can ask for them, and the requests are forgotten
    // last, so a test's counts begin with its own action.
    answerList(9, TeamsJson);
    openAsAdmin();
    chooseSchool(0);
    forget();
}

void SchoolParaFixture::answer(std::initializer_list<int> answers) {
    for (int a : answers)
        dialogs->nextAnswer(a);
}

// A request with nothing after the user still adds an empty string, so the length of the list
// equals the number of requests.
QStringList SchoolParaFixture::paramsOf(const std::string &function) const {
    QStringList params;
    for (const fake::Received &r : fake::requestsOf(org, function))
        params << afterUser(r, 2).join(u'/');
    return params;
}

QStringList SchoolParaFixture::statements(bool writes) const {
    QStringList found;
    for (const fake::Received &r : fake::requestsOf(org, "APP_Open_Sql"))
        if ((r.member("sqltype") == "1") == writes)
            found << sqlOf(r);
    return found;
}

QStringList SchoolParaFixture::listLoads() const {
    QStringList loads;
    // The school stands at index 3 in these requests, one place later than the first parameter in
    // paramsOf.
    for (const fake::Received &r : fake::requestsOf(org, "APP_School_Get_ParaList"))
        loads << afterUser(r, 3).join(u'/');
    return loads;
}

QStringList SchoolParaFixture::rows(const TTwoLineList *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->Row(i)->text() + u'|' + list->Row(i)->Detail();
    return texts;
}

QStringList SchoolParaFixture::items(const QComboBox *combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace schooltest
