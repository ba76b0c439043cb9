/*
 * Renders the showcase scene to a PNG in the temp directory, then loads that file back and checks
 * its size and variety of colours.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include "app/sdl/front_end.h"
#include "engine/scene/scene.h"
#include "scene/showcase_scene.h"

namespace {

TEST(SdlScreenshot, ShowcaseFrameIsDrawnAndNotUniform) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vastholm_screenshot_test.png";
    // A picture left by an earlier run would load below even if this run wrote none.
    std::filesystem::remove(path);
    Engine::Scene scene;
    LoadShowcaseScene(scene);
    App::ScreenshotOptions options;
    options.path = path.string();
    options.frames = 30;
    options.width = 640;
    options.height = 360;
    ASSERT_EQ(App::RenderScreenshot(options, scene), 0);
    EXPECT_EQ(scene.Time().frameCount, 30);

    SDL_Surface* loaded = IMG_Load(options.path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded layout can vary; RGBA32 fixes four bytes per pixel, which the Uint32 reads depend
    // on.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 360);
    std::set<Uint32> colours;
    for (int y = 0; y < image->h; y += 4) {
        // The pitch is in bytes and may include padding, so the row is located before the cast to
        // pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < image->w; x += 4) colours.insert(row[x]);
    }
    SDL_FreeSurface(image);
    // Sky, ground, sprites, figures and anti-aliased text give far more than a handful of colours.
    EXPECT_GT(colours.size(), 50u);
    std::filesystem::remove(path);
}

}  // namespace
