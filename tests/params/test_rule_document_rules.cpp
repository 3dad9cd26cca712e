// Which files the two drop targets take, what a dropped file becomes and why one is refused.

#include "RuleDocumentRules.h"

#include <gtest/gtest.h>

namespace {

using namespace RuleDocumentRules;

TEST(RuleDocumentRules, DragOverOffersDocumentsByNameAndConfigurationsOnTheGameOnly) {
    // A document needs both a pdf, doc or docx suffix in either case and one of the words in its
    // file name. An xml file needs no word, but only the game takes it.
    const struct {
        const char *path;
        bool game, sport;
    } cases[] = {
        {"/tmp/2026田径规程.pdf", true, true},
        {"/tmp/2026田径规程.PDF", true, true},
        {"/tmp/竞赛通知.docx", true, true},
        {"/tmp/竞赛通知.doc", true, true},
        {"/tmp/报名操作指南.pdf", true, true},
        {"/tmp/赛程表.pdf", false, false},
        {"/tmp/规程.txt", false, false},
        {"/tmp/规程/赛程表.pdf", false, false}, // the folder's name does not count
        {"/tmp/田径.xml", true, false},
        {"/tmp/田径.XML", true, false},
        {"/tmp/规程", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Offered(Target::Game, QString::fromUtf8(c.path)), c.game) << c.path;
        EXPECT_EQ(Offered(Target::Sport, QString::fromUtf8(c.path)), c.sport) << c.path;
    }
}

TEST(RuleDocumentRules, DropsBecomeDocumentsOfAKindOrAreRefusedWithAReason) {
    using What = Drop::What;
    const QString noWord = QStringLiteral("仅支持PDF及Word文档上传！");
    const QString noName = QStringLiteral("文件名中需包含规程或通知字样！");
    // The upload type follows from the name alone, the view type also from the target: 规程及通知.pdf
    // uploads as 72 on both, but views as 99 on the game and 98 on the sport. With two words in a
    // name, 操作指南 comes before 规程 and 规程 before 通知. The suffix is checked before the name: 田径.xml
    // on the sport fails on both counts and gets the message about the file type.
    const struct {
        Target target;
        const char *path;
        What what;
        int upload, view;
        QString message;
    } cases[] = {
        {Target::Game, "/d/操作指南与规程.pdf", What::Document, 71, 95, {}},
        {Target::Game, "/d/规程及通知.pdf", What::Document, 72, 99, {}},
        {Target::Game, "/d/竞赛通知.docx", What::Document, 73, 97, {}},
        {Target::Game, "/d/田径.xml", What::RuleConfig, 0, 0, {}},
        {Target::Game, "/d/赛程.pdf", What::Refused, 0, 0, noName},
        {Target::Game, "/d/规程.txt", What::Refused, 0, 0, noWord},
        {Target::Sport, "/d/规程及通知.pdf", What::Document, 72, 98, {}},
        {Target::Sport, "/d/单项通知.doc", What::Document, 73, 96, {}},
        {Target::Sport, "/d/操作指南.pdf", What::Refused, 0, 0, noName},
        {Target::Sport, "/d/田径.xml", What::Refused, 0, 0, noWord},
    };
    for (const auto &c : cases) {
        const Drop d = Decide(c.target, QString::fromUtf8(c.path));
        // The fields are compared for each outcome, so a refusal must leave both types at 0, and
        // an accepted file must leave the message empty.
        EXPECT_EQ(d.what, c.what) << c.path;
        EXPECT_EQ(d.kind.uploadType, c.upload) << c.path;
        EXPECT_EQ(d.kind.viewType, c.view) << c.path;
        EXPECT_EQ(d.message, c.message) << c.path;
    }
}

} // namespace
