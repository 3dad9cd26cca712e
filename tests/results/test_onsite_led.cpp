// The LED panel on the on-site page: shown on the heat nodes, fed from the node state through
// the arrangement client, its page written into the LED settings' folder.

#include "ResultFormFixture.h"

#include "Frame_led.h"
#include "Frame_ledpanel.h"
#include "LedFeeds.h"
#include "shared/GbkCodec.h"

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace resultstest;

class OnSiteLed : public ResultFormFixture {
protected:
    void SetUp() override {
        ResultFormFixture::SetUp();
        openOnSite();
    }
};

TEST_F(OnSiteLed, AHeatNodeShowsThePanelAndTheOpeningFeedWritesThePage) {
    answer("get_matches_list", fake::Answer::rows(R"([{"matchid":"1","matchname":"第一单元"}])"));
    click(node({"第一单元", "09:00", "轮次汇总成绩", "第2组"}));
    ASSERT_FALSE(form->plLED->isHidden());

    const TLedSelection s = form->LedSelection();
    EXPECT_EQ(s.OnSiteGameName, "运动会");
    EXPECT_EQ(s.SportName, "田径");
    EXPECT_EQ(s.MatchId, 1);
    EXPECT_EQ(s.MatchName, "第一单元");
    EXPECT_EQ(s.ScheduleId, 101);
    EXPECT_EQ(s.HeatNo, 2);
    EXPECT_EQ(s.DocType, 6);
    EXPECT_EQ(s.EventTitle, "男子甲组100米");
    EXPECT_EQ(s.RoundName, "预赛");

    const QString page = base.filePath("templet/showtxt.txt");
    QFile::remove(page);
    form->plLED->btnLED_MatchInfo->click();
    const auto asked = arranged("get_matches_list");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].at("match"), "1");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    const QString text = fromGbk(file.readAll());
    EXPECT_TRUE(text.contains("第一单元")) << text.toStdString();
    EXPECT_TRUE(text.contains("运动会")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\n"));

    // The start list of the same heat, through the same client.
    form->plLED->btnLED_StartList->click();
    const auto startList = arranged("get_event_startlist");
    ASSERT_EQ(startList.size(), 1u);
    EXPECT_EQ(startList[0].at("scheduleid"), "101");
    EXPECT_EQ(startList[0].at("heatno"), "2");
}

} // namespace
