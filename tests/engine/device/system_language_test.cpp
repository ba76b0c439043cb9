/*
 * Checks how the device's language is found from locale names, from environment values and from
 * text typed as a setting. LanguageFromLocale and LanguageFromEnvironment always answer with a
 * language, using Unknown for codes they do not list. ParseSystemLanguage returns no value for
 * text it cannot read, so a caller can tell a mistake from a real choice. The last test covers the
 * device object, which takes an explicit language and holds the screen size.
 */
#include "engine/device/system_language.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/system_device.h"

namespace {

using Engine::LanguageFromEnvironment;
using Engine::LanguageFromLocale;
using Engine::ParseSystemLanguage;
using Engine::SystemLanguage;

TEST(SystemLanguageTest, LocaleNames) {
    // Encoding and modifier do not affect the result, nor does the case of the code. The region
    // matters for Chinese: CN gives Simplified, TW gives Traditional, and plain "zh" stays
    // general. "C" and "POSIX" count as English.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"ru", SystemLanguage::Russian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"be_BY.UTF-8@latin", SystemLanguage::Belarusian},
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE", SystemLanguage::German},
        {"fr_CA.ISO-8859-1", SystemLanguage::French},
        {"es_ES@euro", SystemLanguage::Spanish},
        {"it_IT", SystemLanguage::Italian},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"pl_PL", SystemLanguage::Polish},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"tr_TR", SystemLanguage::Turkish},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"RU_ru", SystemLanguage::Russian},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
        {"kk_KZ", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(LanguageFromLocale(locale), expected) << '"' << locale << '"';
    }
}

TEST(SystemLanguageTest, EnvironmentPrecedence) {
    EXPECT_EQ(LanguageFromEnvironment("ru_RU.UTF-8", "de_DE", "fr_FR"), SystemLanguage::Russian);
    EXPECT_EQ(LanguageFromEnvironment("", "de_DE", "fr_FR"), SystemLanguage::German);
    // A null argument is passed over and the next one decides.
    EXPECT_EQ(LanguageFromEnvironment(nullptr, nullptr, "uk_UA.UTF-8"), SystemLanguage::Ukrainian);
    EXPECT_EQ(LanguageFromEnvironment(nullptr, "", ""), SystemLanguage::English);
    // "C" is a real setting: it ends the search with English, even though the later values name
    // Russian.
    EXPECT_EQ(LanguageFromEnvironment("C", "ru_RU", "ru_RU"), SystemLanguage::English);
}

TEST(SystemLanguageTest, ParseAcceptsNamesCodesAndLocales) {
    // Unlike the locale lookup, "C" and "xx" give no value here, while the word "Unknown" is a
    // valid name and gives Unknown. Names, short codes and full locales are all accepted.
    const std::pair<const char*, std::optional<SystemLanguage>> cases[] = {
        {"ru", SystemLanguage::Russian},
        {"en", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"RU", SystemLanguage::Russian},
        {"Russian", SystemLanguage::Russian},
        {"english", SystemLanguage::English},
        {"ChineseSimplified", SystemLanguage::ChineseSimplified},
        {"SerboCroatian", SystemLanguage::SerboCroatian},
        {"Unknown", SystemLanguage::Unknown},
        {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"", std::nullopt},
        {"C", std::nullopt},
        {"Klingon", std::nullopt},
        {"xx", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseSystemLanguage(text), expected) << '"' << text << '"';
    }
}

TEST(SystemLanguageTest, EveryNameParsesBackToItsLanguage) {
    // The loop takes Hindi as the last value and expects no gaps from 0 up to it; a language added
    // after Hindi needs this bound moved.
    for (int value = 0; value <= static_cast<int>(SystemLanguage::Hindi); ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        const std::string name(Engine::SystemLanguageName(language));
        EXPECT_EQ(ParseSystemLanguage(name), language) << name;
    }
}

TEST(SystemDeviceTest, OverrideWinsAndScreenSizeIsKeptWhenInvalid) {
    // The language passed in is used whatever the environment of the test machine says.
    Engine::SystemDevice device(SystemLanguage::Russian);
    EXPECT_EQ(device.SystemLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(device.ScreenWidth(), 1280);
    EXPECT_EQ(device.ScreenHeight(), 720);
    device.SetScreenSize(1920, 1080);
    // One bad dimension rejects the whole pair: the valid height of 600 is not taken either, and
    // 1920 by 1080 stays.
    device.SetScreenSize(0, 600);
    EXPECT_EQ(device.ScreenWidth(), 1920);
    EXPECT_EQ(device.ScreenHeight(), 1080);
}

}  // namespace
