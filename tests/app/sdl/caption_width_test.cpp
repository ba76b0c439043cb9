// Every localized text of the village fits its element in both languages, measured with the font
// the game draws it in: a one-line element (a button caption, a name plate, a counter's caption)
// holds its text on one line, a taller one (a caution, a tutorial line) holds it wrapped.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/sdl/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/startup/game_loader.h"
#include "game/startup/localization_manager.h"
#include "game/startup/localized_text.h"
#include "scene/village_layout.h"
#include "scene/village_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/persistent_scene.h"

namespace {

// Room left between a text and its element's edges, in interface units.
constexpr float sidePadding = 4.0f;
// The interface is laid out for this screen shape; its width is the widest a full-screen element gets.
constexpr float referenceWidth = VillageLayout::uiReferenceHeight * 16.0f / 9.0f;

// The rectangle of `object` in its canvas's units, as the layout places it.
Engine::Rect RectOf(const Engine::Object& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    if (const auto* canvas = object.GetComponent<Engine::Canvas>()) {
        if (canvas->mode == Engine::CanvasMode::WorldSpace && rect) {
            return {-rect->sizeDelta.x / 2, -rect->sizeDelta.y / 2, rect->sizeDelta.x, rect->sizeDelta.y};
        }
        return {0.0f, 0.0f, referenceWidth, VillageLayout::uiReferenceHeight};
    }
    const Engine::Object* parent = object.Parent();
    const Engine::Rect outer = parent ? RectOf(*parent) : Engine::Rect{0.0f, 0.0f, referenceWidth, VillageLayout::uiReferenceHeight};
    return rect ? rect->RectIn(outer) : outer;
}

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct CaptionWidths : ::testing::Test, Testing::PersistentScene {
    Testing::LogCapture log;
    VillageScene village = BuildVillageScene(scene);
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontDeleter>> fonts;

    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        bool ready = false;
        village.loader->OnGameReadyToPlay.Add([&ready] { ready = true; });
        for (int i = 0; i < 2000 && !ready; ++i) scene.Step(0.02f);
        ASSERT_TRUE(ready);
    }

    TTF_Font* Font(const std::string& name, int size) {
        auto& font = fonts[{name, size}];
        if (!font) {
            const std::string path = App::FindFontFile("data", name);
            if (!path.empty()) font.reset(TTF_OpenFont(path.c_str(), size));
        }
        return font.get();
    }

    // Every text that does not fit, one line each, for the failure message.
    std::string Overflows(int language) {
        LocalizationManager::instance->SetLanguage(language);
        std::ostringstream problems;
        std::set<std::string> told;  // each element and text once, though many buildings share them
        int measured = 0;
        for (const LocalizedText* localized : scene.FindObjectsOfType<LocalizedText>(true)) {
            const auto* text = localized->GetComponent<Engine::Text>();
            if (!text || localized->key.empty()) continue;
            const std::string shown = LocalizationManager::GetTranslate(localized->key, language);
            if (shown.empty()) continue;
            const int size = static_cast<int>(std::lround(text->fontSize));
            TTF_Font* font = Font(text->font, size);
            if (!font) {
                problems << "  no font \"" << text->font << "\" for " << localized->key << "\n";
                continue;
            }
            const Engine::Rect box = RectOf(localized->GetObject());
            const float room = box.width - 2 * sidePadding;
            // Only an element with room for well over two lines is meant for wrapped text.
            const bool oneLine = box.height < 2.5f * static_cast<float>(TTF_FontLineSkip(font));
            int width = 0;
            int height = 0;
            if (oneLine) {
                TTF_SizeUTF8(font, shown.c_str(), &width, &height);
            } else if (SDL_Surface* wrapped = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), {255, 255, 255, 255},
                                                                               static_cast<Uint32>(room))) {
                width = wrapped->w;
                height = wrapped->h;
                SDL_FreeSurface(wrapped);
            }
            ++measured;
            if (static_cast<float>(width) > room || (!oneLine && static_cast<float>(height) > box.height)) {
                std::ostringstream line;
                line << "  " << localized->GetObject().Name() << " (" << localized->key << "): \"" << shown << "\" is " << width
                     << "x" << height << " in " << text->font << " " << size << ", the element " << box.width << "x"
                     << box.height << "\n";
                if (told.insert(line.str()).second) problems << line.str();
            }
        }
        EXPECT_GT(measured, 40) << "the village should show many localized texts";
        return problems.str();
    }
};

TEST_F(CaptionWidths, EveryRussianTextFitsItsElement) { EXPECT_EQ(Overflows(0), ""); }

TEST_F(CaptionWidths, EveryEnglishTextFitsItsElement) { EXPECT_EQ(Overflows(1), ""); }

}  // namespace
