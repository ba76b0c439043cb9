#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace App {

// The file of font `name` (no extension): the data's fonts folder first, then Debian's Comfortaa
// (titles and buttons) and DejaVu (body text, every Cyrillic letter). Empty when none has it.
std::string FindFontFile(const std::string& dataFolder, const std::string& name);

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Pictures loaded from the pictures folder and texts rendered with SDL2_ttf, kept as textures of one
// renderer. Texts not drawn for a while are dropped, since labels like timers change every frame.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::string dataFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr (logged once per name) when the picture is missing.
    SDL_Texture* Picture(const std::string& name);
    // A white text texture (tint it when drawing) wrapped at `wrapWidth` pixels, its lines placed
    // by `wrapAlign` (a TTF_WRAPPED_ALIGN_ value); nullptr for empty text or a missing font.
    SDL_Texture* Text(const std::string& font, int pixelSize, const std::string& text, int wrapWidth, int wrapAlign);

    // Ends a frame: forgets texts that were not drawn in the last few frames.
    void EndFrame();

private:
    TTF_Font* Font(const std::string& name, int pixelSize);

    struct CachedText {
        TexturePtr texture;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer;
    std::string dataFolder;
    std::map<std::string, TexturePtr> pictures;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::tuple<std::string, int, std::string, int, int>, CachedText> texts;
    std::int64_t frame = 0;
};

}  // namespace App
