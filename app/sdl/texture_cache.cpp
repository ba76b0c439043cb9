/*
 * Loads pictures and fonts and renders texts on first request, then answers from maps. Pictures
 * and fonts stay until the cache is destroyed, while texts carry the number of the frame that last
 * asked for them and are dropped by EndFrame, which must run once per frame for that to work. The
 * cache owns the textures it returns.
 */
#include "app/sdl/texture_cache.h"

#include <SDL_image.h>

#include <array>
#include <filesystem>

#include "engine/log/log.h"

namespace App {

namespace {

// About two seconds at 60 frames per second.
constexpr std::int64_t TextLifetimeFrames = 120;
constexpr std::array<const char*, 2> SystemFontFolders = {"/usr/share/fonts/truetype/comfortaa",
                                                          "/usr/share/fonts/truetype/dejavu"};

}  // namespace

std::string FindFontFile(const std::string& dataFolder, const std::string& name) {
    // With an error code, a failing file check counts as not found and does not throw.
    std::error_code error;
    const std::string own = dataFolder + "/fonts/" + name + ".ttf";
    if (std::filesystem::exists(own, error)) return own;
    for (const char* folder : SystemFontFolders) {
        const std::string path = std::string(folder) + "/" + name + ".ttf";
        if (std::filesystem::exists(path, error)) return path;
    }
    return {};
}

TextureCache::TextureCache(SDL_Renderer* renderer_, std::string dataFolder_)
    : renderer(renderer_), dataFolder(std::move(dataFolder_)) {}

// Must run while the renderer and SDL_ttf are still up, since the textures belong to the one and
// the fonts to the other.
TextureCache::~TextureCache() {
    texts.clear();
    pictures.clear();
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
}

SDL_Texture* TextureCache::Picture(const std::string& name) {
    if (const auto it = pictures.find(name); it != pictures.end()) return it->second.get();
    const std::string path = dataFolder + "/pictures/" + name + ".png";
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (!texture) Engine::Log::Warning("Picture not found: " + path);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Pictures are drawn scaled to the world's size on screen: filter them, never show pixels.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // A missing picture is stored as null too, so its file is tried and its warning logged only
    // once.
    pictures.emplace(name, TexturePtr(texture));
    return texture;
}

TTF_Font* TextureCache::Font(const std::string& name, int pixelSize) {
    // An open font has one size, so each size of a name gets its own entry; failures are kept as
    // null.
    const auto key = std::make_pair(name, pixelSize);
    if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string path = FindFontFile(dataFolder, name);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) Engine::Log::Warning("Font not found: " + name);
    fonts.emplace(key, font);
    return font;
}

SDL_Texture* TextureCache::Text(const std::string& font, int pixelSize, const std::string& text, int wrapWidth,
                               int wrapAlign) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // Holds everything that changes the pixels. Colour is absent because the text is rendered
    // white.
    auto key = std::make_tuple(font, pixelSize, text, wrapWidth, wrapAlign);
    if (const auto it = texts.find(key); it != texts.end()) {
        it->second.lastUsed = frame;
        return it->second.texture.get();
    }
    TTF_Font* face = Font(font, pixelSize);
    if (!face) return nullptr;
    // The alignment is a setting of the font, which texts with other alignments share, so it is
    // set before each rendering.
    TTF_SetFontWrappedAlign(face, wrapAlign);
    // SDL_ttf takes a width of 0 as breaking at newlines only. Negative widths become 0 here, as
    // the unsigned cast would make them huge.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    texts.emplace(std::move(key), CachedText{TexturePtr(texture), frame});
    return texture;
}

void TextureCache::EndFrame() {
    ++frame;
    // A text last used in frame 10 survives until the counter reaches 130 and goes at 131.
    std::erase_if(texts, [this](const auto& entry) { return frame - entry.second.lastUsed > TextLifetimeFrames; });
}

}  // namespace App
