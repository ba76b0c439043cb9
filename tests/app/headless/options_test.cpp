#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

TEST(Options, ReadsEveryHeadlessOption) {
    const ParsedOptions parsed = ParseOptions({"--headless", "--frames", "600", "--dt", "0.02", "--seed", "7",
                                               "--data-dir", "/tmp/v", "--language", "ru"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 600);
    EXPECT_FLOAT_EQ(parsed.options.dt, 0.02f);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/v");
    EXPECT_EQ(parsed.options.language, "ru");
}

TEST(Options, DefaultsRunUntilQuitAtSixtyFramesASecond) {
    const ParsedOptions parsed = ParseOptions({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_FALSE(parsed.options.frames.has_value());
    EXPECT_FLOAT_EQ(parsed.options.dt, 1.0f / 60.0f);
    EXPECT_FALSE(parsed.options.seed.has_value());
}

struct BadLine {
    std::vector<std::string> arguments;
    std::string errorPart;
};

TEST(Options, RejectsWhatItCannotUse) {
    const std::vector<BadLine> cases = {
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-3"}, "whole number"},
        {{"--dt", "0"}, "between 0 and 1"},
        {{"--dt", "nan"}, "between 0 and 1"},
        {{"--seed", "1.5"}, "whole number"},
        {{"--fly"}, "unknown option"},
    };
    for (const BadLine& line : cases) {
        const ParsedOptions parsed = ParseOptions(line.arguments);
        EXPECT_NE(parsed.error.find(line.errorPart), std::string::npos)
            << line.arguments.front() << ": " << parsed.error;
    }
}

TEST(Options, HelpNamesEveryOption) {
    const std::string help = HelpText();
    for (const char* option : {"--headless", "--frames", "--dt", "--seed", "--data-dir", "--language", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
