/*
 * Runs the balance simulation once for half an hour of play and checks the resulting timeline,
 * then the three outputs made from it. The order of the milestones is checked before the
 * formatting, so a failure in the table, CSV or plot can be told apart from one in the simulation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_dir.h"
#include "tools/balance_sim/balance_sim.h"

namespace {

SimTimeline HalfAnHourOnTheShippedPages() {
    SimOptions options;
    options.dataFolder = VASTHOLM_SOURCE_DATA_DIR;
    options.sheetsFolder = std::string(VASTHOLM_SOURCE_DATA_DIR) + "/sheets";
    options.hours = 0.5;
    return RunBalanceSimulation(options);
}

// Matches the whole text and returns the first hit, or null. The pointer leads into `timeline`,
// which must outlive it.
const SimMilestone* Find(const SimTimeline& timeline, const std::string& what) {
    for (const SimMilestone& milestone : timeline.milestones) {
        if (milestone.what == what) return &milestone;
    }
    return nullptr;
}

// The scripted player wins the first battle with the first knight, and the castle it brings is
// built after it from its reward; the table, the CSV and the plot tell the same milestones.
TEST(BalanceSim, TheFirstHalfHourWinsTheFirstBattleThenRaisesTheCastle) {
    const SimTimeline timeline = HalfAnHourOnTheShippedPages();
    // 0.5 hours are 1800 seconds; the simulation may miss that by up to one second.
    EXPECT_NEAR(timeline.secondsPlayed, 1800.0, 1.0);
    const SimMilestone* battle = Find(timeline, "battle 1");
    const SimMilestone* castle = Find(timeline, "Castle 1");
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(castle, nullptr);
    EXPECT_LT(battle->seconds, castle->seconds);
    EXPECT_GT(battle->held.gold, 0) << "the reward was collected";
    EXPECT_EQ(castle->kind, "castle");
    // Milestones at the same second are accepted, since only a strictly earlier successor breaks
    // the order.
    EXPECT_TRUE(std::is_sorted(timeline.milestones.begin(), timeline.milestones.end(),
                               [](const SimMilestone& a, const SimMilestone& b) { return a.seconds < b.seconds; }));
    // 1800 seconds at one sample per 30 give at least 60.
    EXPECT_GE(timeline.samples.size(), 60u) << "a wallet sample every half minute";

    const std::string table = FormatTable(timeline);
    EXPECT_NE(table.find("Castle 1"), std::string::npos);
    const std::string csv = FormatCsv(timeline);
    EXPECT_EQ(csv.rfind("seconds,time,kind,milestone,gold,wood,rocks,gems\n", 0), 0u);
    // One line for each milestone plus the header, each ended by a newline.
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')), timeline.milestones.size() + 1);

    Testing::TempDir folder;
    const std::string plot = (folder.Path() / "pace.png").string();
    std::string error;
    ASSERT_TRUE(WritePlot(timeline, plot, error)) << error;
    std::ifstream in(plot, std::ios::binary);
    const std::string head(std::istreambuf_iterator<char>(in), {});
    // A PNG file starts with a non-text byte followed by these three letters, hence the offset of
    // 1.
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // The parent folder does not exist, so the write has to fail and explain itself in `error`.
    EXPECT_FALSE(WritePlot(timeline, (folder.Path() / "missing" / "pace.png").string(), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
