/*
 * Runs the balance parser over four probe parsers whose pages the test hands over itself, which
 * puts the order of arrival under its control. The fixture builds loader, runner and parsers in
 * one scene; ParseGameData runs there as a routine and moves on as the scene is stepped. Every
 * processed parser adds its index to one shared list, which the tests compare with the order of
 * the runner's list.
 */
#include "game/startup/balance_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/startup/cvs_loader.h"
#include "tests/game/startup/probe_parser.h"
#include "tests/support/log_capture.h"

namespace {

using Testing::ProbeParser;

// Pages are handed over by the test in any order it likes; the loader is configured with no
// address and no copies, so only the pages the test gives arrive with text.
class HeldPageParser : public ProbeParser {
public:
    // Counts the request instead of passing it to the loader, so a page comes only from
    // ReceiveRawData.
    void DownloadRawData(CVSLoader&) override { downloads++; }
    int downloads = 0;
};

class BalanceParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& root = s.CreateObject("Balance");
            loader = &root.AddComponent<CVSLoader>();
            runner = &root.AddComponent<BalanceParser>();
            runner->loader = loader;
            for (int i = 0; i < 4; ++i) {
                HeldPageParser& parser = s.CreateObject("Parser " + std::to_string(i)).AddComponent<HeldPageParser>();
                // The index is captured by value because the loop variable is gone when the parser
                // runs.
                parser.onProcess = [this, i](ProbeParser&) { processed.push_back(i); };
                parsers.push_back(&parser);
                runner->parsers.push_back(&parser);
            }
        });
    }

    Engine::Scene scene;
    CVSLoader* loader = nullptr;
    BalanceParser* runner = nullptr;
    std::vector<HeldPageParser*> parsers;
    std::vector<int> processed;
};

TEST_F(BalanceParserTest, ProgressIsTheShareOfParsersDoneInOrder) {
    EXPECT_FLOAT_EQ(runner->GetProgress(), 0.0f);
    parsers[0]->Finish();
    parsers[1]->Finish();
    EXPECT_FLOAT_EQ(runner->GetProgress(), 0.5f);
    parsers[3]->Finish();  // a later parser done out of turn does not count
    EXPECT_FLOAT_EQ(runner->GetProgress(), 0.5f);
    // This closes the gap: parser 3, done earlier, now counts as well, and the share goes from 2 /
    // 4 straight to 4 / 4.
    parsers[2]->Finish();
    EXPECT_FLOAT_EQ(runner->GetProgress(), 1.0f);

    // With no parsers the share is 1 and not 0 / 0, so a wait for full progress ends.
    runner->parsers.clear();
    EXPECT_FLOAT_EQ(runner->GetProgress(), 1.0f);
}

TEST_F(BalanceParserTest, PagesArrivingOutOfOrderAreProcessedInOrder) {
    runner->StartRoutine(runner->ParseGameData());
    for (HeldPageParser* parser : parsers) EXPECT_EQ(parser->downloads, 1);  // all requested at once

    parsers[3]->ReceiveRawData("d");
    parsers[1]->ReceiveRawData("b");
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_TRUE(processed.empty());  // parser 0 has no page yet

    parsers[0]->ReceiveRawData("a");
    // More frames than two parsers need, which shows that the routine stops at parser 2 although
    // page 3 is already there.
    for (int i = 0; i < 4; ++i) scene.Step(0.02f);
    EXPECT_EQ(processed, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(runner->GetProgress(), 0.5f);

    parsers[2]->ReceiveRawData("c");
    for (int i = 0; i < 4; ++i) scene.Step(0.02f);
    EXPECT_EQ(processed, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(runner->GetProgress(), 1.0f);
}

TEST_F(BalanceParserTest, TheNextParserWaitsUntilTheCurrentOneIsDone) {
    parsers[0]->finishAtOnce = false;
    // The pages are all in before the routine starts, so the only thing left to wait for is parser
    // 0 being done.
    for (HeldPageParser* parser : parsers) parser->ReceiveRawData("x");
    runner->StartRoutine(runner->ParseGameData());
    for (int i = 0; i < 3; ++i) scene.Step(0.02f);
    EXPECT_EQ(processed, (std::vector<int>{0}));
    parsers[0]->Finish();
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    EXPECT_EQ(processed, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BalanceParserTest, DebugModeLogsEachParserDone) {
    Testing::LogCapture log;
    runner->debugMode = true;
    for (HeldPageParser* parser : parsers) parser->ReceiveRawData("x");
    runner->StartRoutine(runner->ParseGameData());
    for (int i = 0; i < 5; ++i) scene.Step(0.02f);
    // The match stops before the time itself, which differs from run to run.
    EXPECT_TRUE(log.Contains("parser 0 is done; time: "));
    EXPECT_TRUE(log.Contains("parser 3 is done; time: "));
}

}  // namespace
