/*
 * Follows a translation page from its text to the labels on screen. The parser prepares each cell,
 * by upper-casing it and then replacing placeholders, and hands the finished table to the manager,
 * which picks a language from the device and notifies the subscribed texts. Each text then looks
 * up its key and takes the font of that language. The table, the selected language and the change
 * event are static, so the tests also check what happens to them when a text or the manager is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/startup/localization_manager.h"
#include "game/startup/localized_text.h"
#include "game/startup/parser_localization.h"
#include "game/startup/text_case.h"
#include "tests/support/fixed_device.h"
#include "tests/support/log_capture.h"

namespace {

TEST(TextCase, UpperCasesLatinAndCyrillicWhateverTheLocale) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The letters are chosen for their different distances to the capital: Cyrillic а to я lie 32
    // above theirs, ё lies 80 above and ґ just 1. ÿ has its capital outside its own block, and ĺ
    // belongs to a run where the capitals have odd codes. ß stays as it is and × has no case.
    const Case cases[] = {
        {"gold", "GOLD"},
        {"привет, мир", "ПРИВЕТ, МИР"},
        {"ёлка", "ЁЛКА"},
        {"їжак і єнот", "ЇЖАК І ЄНОТ"},
        {"ґанок", "ҐАНОК"},
        {"ўзор", "ЎЗОР"},
        {"žluťoučký kůň", "ŽLUŤOUČKÝ KŮŇ"},
        {"ĺľŀł ıſ", "ĹĽĿŁ IS"},
        {"çàéïøÿ", "ÇÀÉÏØŸ"},
        {"straße", "STRAßE"},
        {"җҙӂӑ", "ҖҘӁӐ"},
        {"<nr>1,5 × 2", "<NR>1,5 × 2"},
        {"\xff\xfe bad", "\xff\xfe BAD"},  // invalid bytes pass through
        {"", ""},
    };
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "tr_TR.UTF-8");  // a locale whose own rule for "i" differs, if installed
    for (const Case& c : cases) EXPECT_EQ(ToUpperText(c.in), c.out) << c.in;
    // The locale belongs to the whole process, so leaving it changed would affect the tests that
    // run afterwards.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(LocalizationText, PlaceholdersAfterUpperCasing) {
    // The placeholder is needed because a plain comma separates cells in a page. Replacing after
    // the upper-casing means one spelling of each placeholder has to be recognised.
    EXPECT_EQ(Parser_Localization::PrepareText("Gold<COMMA> wood<NR>and rock"), "GOLD, WOOD\nAND ROCK");
    EXPECT_EQ(Parser_Localization::PrepareText("a<nr>b<comma>c"), "A\nB,C");  // written in capitals once upper-cased
}

// A scene with one manager, one parser and two labels, the second inactive and using the fonts
// without outline. Build must run before Parse, since it creates the parser.
class LocalizationTest : public ::testing::Test {
protected:
    void Build(Engine::SystemLanguage language) {
        device.SetSystemLanguage(language);
        // The first service is the device, which supplies the system language. The others are not
        // needed here.
        scene.SetServices({&device, nullptr, nullptr, nullptr, nullptr});
        scene.Load([&](Engine::Scene& s) {
            Engine::Object& root = s.CreateObject("Localization");
            manager = &root.AddComponent<LocalizationManager>();
            manager->fontForRus = "rus";
            manager->fontForRusNoOutline = "rus-flat";
            manager->fontForEng = "eng";
            manager->fontForEngNoOutline = "eng-flat";
            parser = &root.AddComponent<Parser_Localization>();
            parser->localization = manager;
            Engine::Object& label = s.CreateObject("Build label");
            target = &label.AddComponent<Engine::Text>();
            text = &label.AddComponent<LocalizedText>();
            text->key = "button_build";
            Engine::Object& hidden = s.CreateObject("Hidden label");
            hiddenTarget = &hidden.AddComponent<Engine::Text>();
            hiddenText = &hidden.AddComponent<LocalizedText>();
            hiddenText->key = "button_teach";
            hiddenText->noOutline = true;
            // Switched off while the scene is still being loaded, to show that an inactive label
            // takes part in language changes too.
            hidden.SetActive(false);
        });
    }
    // Parses at once without stepping the scene, so the labels can be checked directly afterwards.
    void Parse(std::string page) {
        parser->ReceiveRawData(std::move(page));
        parser->ProcessPage();
    }

    // The device and the log are declared before the scene and so outlive it, as its components
    // may still use them while being destroyed.
    Testing::FixedDevice device;
    Testing::LogCapture log;
    Engine::Scene scene;
    LocalizationManager* manager = nullptr;
    Parser_Localization* parser = nullptr;
    Engine::Text* target = nullptr;
    LocalizedText* text = nullptr;
    Engine::Text* hiddenTarget = nullptr;
    LocalizedText* hiddenText = nullptr;
};

// The header is row 0. Rows 1 and 2 are good, row 3 lacks its English text, row 4 lacks its key
// and row 5 repeats the key of row 1. The language number is the position among the text columns:
// 0 for ru, 1 for en.
const char* const page =
    "key,ru,en\r\n"
    "button_build,Строить,Build\r\n"
    "button_teach,Учить,Teach\r\n"
    "no_english,Только,\r\n"
    ",Без ключа,No key\r\n"
    "button_build,Второй,Second\r\n";

TEST_F(LocalizationTest, ParsedPageBuildsTheTableAndRefreshesEveryText) {
    Build(Engine::SystemLanguage::English);
    EXPECT_EQ(target->text, "");  // before the page, the key is missing
    EXPECT_TRUE(log.Contains("NO LOCALIZATION WITH KEY: button_build"));

    Parse(page);
    EXPECT_TRUE(parser->IsDone());
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 1);
    EXPECT_TRUE(log.Contains("set 1 language"));
    EXPECT_EQ(target->text, "BUILD");
    EXPECT_EQ(target->font, "eng");
    EXPECT_EQ(hiddenTarget->text, "TEACH");  // subscribed while inactive too
    EXPECT_EQ(hiddenTarget->font, "eng-flat");
    // Five rows leave two keys: the incomplete ones are dropped and the repeated one adds nothing.
    EXPECT_EQ(LocalizationManager::Localization().size(), 2u);

    // A duplicate key keeps its first row, with a warning naming it.
    EXPECT_EQ(LocalizationManager::GetTranslate("button_build", 0), "СТРОИТЬ");
    EXPECT_TRUE(log.Contains("Localization key button_build appears again in row 5"));

    // A row with an empty text is not added.
    log.lines.clear();
    EXPECT_EQ(LocalizationManager::GetTranslate("no_english"), "");
    EXPECT_TRUE(log.Contains("NO LOCALIZATION WITH KEY: no_english"));

    // A change of language refreshes text and font of both labels at once, with no new page and no
    // scene step.
    manager->SetLanguage(0);
    EXPECT_EQ(target->text, "СТРОИТЬ");
    EXPECT_EQ(target->font, "rus");
    EXPECT_EQ(hiddenTarget->text, "УЧИТЬ");
    EXPECT_EQ(hiddenTarget->font, "rus-flat");

    // A new key is shown immediately in the current language.
    text->Localize("button_teach");
    EXPECT_EQ(text->key, "button_teach");
    EXPECT_EQ(target->text, "УЧИТЬ");

    // No key is not a new key: the text keeps its own.
    manager->SetLanguage(1);
    text->Localize("");
    EXPECT_EQ(text->key, "button_teach");
    EXPECT_EQ(target->text, "TEACH");
}

// On a start without a download the loading screen's copy and the start's fallback are the same
// page: it is read into a table once, and its warnings are said once, yet the second arrival still
// hands the table over (the language is chosen anew) as a changed page is read afresh.
TEST_F(LocalizationTest, TheSamePageTwiceBuildsItsTableOnce) {
    Build(Engine::SystemLanguage::English);
    Parse(page);
    // Moves away from the device's language, so that a return to 1 can come only from the second
    // arrival.
    manager->SetLanguage(0);
    // The duplicate in row 5 was already reported by the first parse, so the log is emptied to
    // catch a repeat.
    log.lines.clear();
    Parse(page);
    EXPECT_TRUE(parser->IsDone());
    EXPECT_EQ(parser->TablesBuilt(), 1);
    EXPECT_FALSE(log.Contains("appears again"));
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 1) << "chosen from the device again";
    EXPECT_EQ(target->text, "BUILD");
    EXPECT_EQ(LocalizationManager::Localization().size(), 2u);

    Parse("key,ru,en\r\nbutton_build,Строй,Make\r\n");
    EXPECT_EQ(parser->TablesBuilt(), 2);
    EXPECT_EQ(target->text, "MAKE");
    // The new table replaces the old one and is not merged into it, so button_teach is gone.
    EXPECT_EQ(LocalizationManager::Localization().size(), 1u);
}

TEST_F(LocalizationTest, ALanguageWithoutAFontKeepsTheTextElementsOwn) {
    Build(Engine::SystemLanguage::English);
    // Emptied before the parse, because the font is applied when the language is chosen.
    manager->fontForEng.clear();
    target->font = "DejaVuSans";
    Parse(page);
    EXPECT_EQ(target->text, "BUILD");
    EXPECT_EQ(target->font, "DejaVuSans") << "an empty font name would leave the text undrawable";
}

TEST_F(LocalizationTest, LanguageFollowsTheDevice) {
    struct Case {
        Engine::SystemLanguage device;
        int language;
    };
    // Russian, Ukrainian and Belarusian devices get language 0, and everything else, even an
    // unknown language, falls back to English.
    const Case cases[] = {
        {Engine::SystemLanguage::Russian, 0},   {Engine::SystemLanguage::Ukrainian, 0},
        {Engine::SystemLanguage::Belarusian, 0}, {Engine::SystemLanguage::German, 1},
        {Engine::SystemLanguage::English, 1},   {Engine::SystemLanguage::Unknown, 1},
    };
    Build(Engine::SystemLanguage::English);
    for (const Case& c : cases) {
        device.SetSystemLanguage(c.device);
        // Handing over the same page again is enough, since each arrival chooses the language
        // anew.
        Parse(page);
        EXPECT_EQ(LocalizationManager::SelectedLanguage(), c.language) << static_cast<int>(c.device);
    }
}

TEST_F(LocalizationTest, ASecondManagerRemovesItselfAndDestroyingTheFirstClearsTheTable) {
    Build(Engine::SystemLanguage::Russian);
    Parse(page);
    LocalizationManager* second = nullptr;
    // A further Load adds to the running scene, so the first manager is still alive when the
    // second one appears.
    scene.Load([&](Engine::Scene& s) { second = &s.CreateObject("Another").AddComponent<LocalizationManager>(); });
    EXPECT_EQ(LocalizationManager::instance, manager);
    EXPECT_TRUE(second->IsDestroyed());
    scene.Destroy(manager->GetObject());
    // The step lets the requested destruction take effect before the static state is checked.
    scene.Step(0.02f);
    EXPECT_EQ(LocalizationManager::instance, nullptr);
    // The table is static and would otherwise outlast the manager that filled it.
    EXPECT_TRUE(LocalizationManager::Localization().empty());
}

TEST_F(LocalizationTest, ALocalizedTextWithoutATextElementSaysSoOnceAndStaysOut) {
    Build(Engine::SystemLanguage::English);
    Parse(page);
    log.lines.clear();
    // Measured rather than assumed, because the labels from Build are already subscribed.
    const std::size_t before = LocalizationManager::OnLanguageChanged.Count();
    LocalizedText* bare = nullptr;
    scene.Load([&](Engine::Scene& s) {
        bare = &s.CreateObject("Bare label").AddComponent<LocalizedText>();
        bare->key = "button_build";
    });
    EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), before);
    manager->SetLanguage(0);
    bare->Localize("button_teach");
    EXPECT_EQ(bare->key, "button_teach");
    // The message comes once, at creation. The language change and the new key must not repeat it,
    // although the key itself is still stored.
    EXPECT_EQ(log.Count("has no text element"), 1);
    EXPECT_EQ(target->text, "СТРОИТЬ");  // the others go on as before
    scene.Destroy(bare->GetObject());
    scene.Step(0.02f);
    // A label that did not subscribe must not take away another's subscription when it is
    // destroyed.
    EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), before);
}

TEST_F(LocalizationTest, ADestroyedTextNoLongerFollowsChanges) {
    Build(Engine::SystemLanguage::English);
    Parse(page);
    const std::size_t before = LocalizationManager::OnLanguageChanged.Count();
    scene.Destroy(text->GetObject());
    scene.Step(0.02f);
    // One listener fewer shows that the destroyed label removed itself and left the hidden one
    // subscribed.
    EXPECT_EQ(LocalizationManager::OnLanguageChanged.Count(), before - 1);
    manager->SetLanguage(0);  // must not touch the destroyed text
    EXPECT_EQ(hiddenTarget->text, "УЧИТЬ");
}

}  // namespace
