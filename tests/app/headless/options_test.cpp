/*
 * Checks the command line parser: the values it reads, the defaults it leaves, the errors it names
 * and the help text. ParseOptions reports a bad line through its error text, so a test of good
 * input checks that the text is empty first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

TEST(Options, ReadsEveryHeadlessOption) {
    const ParsedOptions parsed = ParseOptions({"--headless", "--frames", "600", "--dt", "0.02", "--seed", "7",
                                               "--data-dir", "/tmp/v", "--language", "ru", "--away", "28800.5",
                                               "--replay-by-frames"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 600);
    EXPECT_FLOAT_EQ(parsed.options.dt, 0.02f);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/v");
    EXPECT_EQ(parsed.options.language, "ru");
    // 28800.5 has an exact binary form, so plain equality works here, whereas 0.02 above needs the
    // float comparison.
    EXPECT_EQ(parsed.options.away, 28800.5);
    EXPECT_TRUE(parsed.options.replayByFrames);
}

TEST(Options, DefaultsRunUntilQuitAtSixtyFramesASecond) {
    const ParsedOptions parsed = ParseOptions({});
    EXPECT_EQ(parsed.error, "");
    // These options stay unset rather than zero, so "not given" can be told from a given 0.
    EXPECT_FALSE(parsed.options.frames.has_value());
    EXPECT_FLOAT_EQ(parsed.options.dt, 1.0f / 60.0f);
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_FALSE(parsed.options.away.has_value()) << "the clock measures the time away";
    EXPECT_FALSE(parsed.options.replayByFrames);
}

struct BadLine {
    std::vector<std::string> arguments;
    std::string errorPart;
};

TEST(Options, RejectsWhatItCannotUse) {
    // "nan" and "inf" are spellings the standard number readers accept. NaN compares false with
    // any bound, so a check that merely looks for values outside the range would let it through.
    const std::vector<BadLine> cases = {
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-3"}, "whole number"},
        {{"--dt", "0"}, "between 0 and 1"},
        {{"--dt", "nan"}, "between 0 and 1"},
        {{"--seed", "1.5"}, "whole number"},
        {{"--away", "-1"}, "0 or more"},
        {{"--away", "inf"}, "0 or more"},
        {{"--away", "8h"}, "0 or more"},
        {{"--fly"}, "unknown option"},
    };
    for (const BadLine& line : cases) {
        const ParsedOptions parsed = ParseOptions(line.arguments);
        // The message needs only to contain the expected part, so its wording around that part may
        // change.
        EXPECT_NE(parsed.error.find(line.errorPart), std::string::npos)
            << line.arguments.front() << ": " << parsed.error;
    }
}

TEST(Options, HelpNamesEveryOption) {
    const std::string help = HelpText();
    // The list is kept by hand; a new option is not checked until it is added.
    for (const char* option : {"--headless", "--frames", "--dt", "--seed", "--data-dir", "--language", "--away",
                               "--replay-by-frames", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
