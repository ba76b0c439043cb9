/*
 * The folder for saved data is chosen from an explicit path, XDG_DATA_HOME and HOME, in that
 * order. ResolvePersistentDataPath takes these as arguments and is tested with a table, while
 * DefaultPersistentDataPath reads the real environment, which ScopedEnv changes and puts back
 * around each check.
 */
#include "engine/io/persistent_data_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

using Engine::DefaultPersistentDataPath;
using Engine::ResolvePersistentDataPath;

TEST(PersistentDataPathTest, ResolutionOrder) {
    struct Case {
        const char* overridePath;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A null pointer stands for an unset variable, and an empty one gives the same result. An
    // explicit path is used as given, even a relative one and without the added folder name. With
    // nothing to go on, the bare folder name remains.
    const Case cases[] = {
        {"", "/x/data", "/home/u", "/x/data/vastholm"},
        {"", nullptr, "/home/u", "/home/u/.local/share/vastholm"},
        {"", "", "/home/u", "/home/u/.local/share/vastholm"},
        // Relative values are invalid by the XDG rules.
        {"", "relative/data", "/home/u", "/home/u/.local/share/vastholm"},
        {"/chosen/dir", "/x/data", "/home/u", "/chosen/dir"},
        {"here", nullptr, nullptr, "here"},
        {"", nullptr, nullptr, "vastholm"},
        {"", nullptr, "", "vastholm"},
    };
    for (const Case& c : cases) {
        // Null is replaced by a word because adding a null pointer to a std::string is undefined
        // behaviour.
        SCOPED_TRACE(std::string(c.overridePath) + " | " + (c.xdg ? c.xdg : "(unset)") + " | " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(ResolvePersistentDataPath(c.overridePath, c.xdg, c.home), std::filesystem::path(c.expected));
    }
}

// Sets or unsets one environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* variableName, const char* value) : name(variableName) {
        // The value is copied because the pointer from getenv may stop being valid once the
        // variable changes. When saved stays empty the variable was unset, which the destructor
        // restores as unset, not as an empty value.
        if (const char* old = getenv(name)) saved = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> saved;
};

TEST(PersistentDataPathTest, DefaultReadsTheEnvironment) {
    ScopedEnv home("HOME", "/home/player");
    {
        // The inner block restores the variable before the second ScopedEnv for it is made, so
        // their saved values don't mix.
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        EXPECT_EQ(DefaultPersistentDataPath(), std::filesystem::path("/srv/xdg/vastholm"));
        EXPECT_EQ(DefaultPersistentDataPath("/override"), std::filesystem::path("/override"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DefaultPersistentDataPath(), std::filesystem::path("/home/player/.local/share/vastholm"));
}

TEST(PersistentDataPathTest, MissingHomeFallsBackToTheAccountsHome) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    const std::filesystem::path path = DefaultPersistentDataPath();
    // An absolute result shows that a home folder was found without HOME, since the last resort
    // would be a relative path.
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_EQ(path.filename(), "vastholm");
}

}  // namespace
