/*
 * Turns a scene into draw calls for one frame. Paint reads the output size, passes it to the
 * cameras, clears the window, then draws the world and the UI over it through the main camera.
 * Both passes get rectangles with y pointing up and convert them with ToWindow, which depends on
 * the height Paint has just stored. Pictures and text come from the shared texture cache and are
 * coloured just before each copy; a picture that is not available becomes a plain filled
 * rectangle.
 */
#include "app/sdl/scene_painter.h"

#include <cmath>

#include "app/sdl/figure_painter.h"
#include "app/sdl/shapes.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"

namespace App {

namespace {

// The modulation stays on the texture, which the cache may hand out again, so it has to be set
// before each draw.
void Tint(SDL_Texture* texture, Engine::Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// A chosen picture gets a thick gold frame; one within reach a thin light one.
void Outline(SDL_Renderer* renderer, const SDL_FRect& rect, Engine::Material material) {
    const bool selected = material == Engine::Material::Outlined;
    if (selected) {
        SDL_SetRenderDrawColor(renderer, 255, 224, 64, 230);
    } else {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 200);
    }
    // Draws nested rings one pixel apart, starting 3 pixels outside the picture: insets 0, 1 and 2
    // when selected, 0 and 1 otherwise. Around a picture 100 wide the selected rings are 106, 104
    // and 102 wide.
    for (float inset = 0.0f; inset < (selected ? 3.0f : 1.5f); inset += 1.0f) {
        const SDL_FRect ring{rect.x - 3.0f + inset, rect.y - 3.0f + inset, rect.w + 6.0f - 2 * inset, rect.h + 6.0f - 2 * inset};
        SDL_RenderDrawRectF(renderer, &ring);
    }
}

// What a scene without render settings draws with.
const Engine::SortingLayers& DefaultLayers() {
    // Built once and kept for the program's life, so the returned reference stays valid.
    static const Engine::SortingLayers layers;
    return layers;
}

}  // namespace

ScenePainter::ScenePainter(SDL_Renderer* renderer_, const std::string& dataFolder)
    : renderer(renderer_), textures(renderer_, dataFolder) {
    // Lets the filled rectangles and outlines honour their alpha; without it they would be drawn
    // opaque.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Flips from a lower-left origin to the window's top-left one. With an output height of 720, a
// rectangle at y 100 and 50 high gets its top at 720 - 150 = 570.
SDL_FRect ScenePainter::ToWindow(float x, float y, float width, float height) const {
    return {x, static_cast<float>(outputHeight) - (y + height), width, height};
}

void ScenePainter::Paint(Engine::Scene& scene) {
    // Read every frame because the window can be resized, and before anything that converts
    // coordinates.
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    scene.ForEachObjectOfType<Engine::Camera>(
        [this](Engine::Camera& camera) { camera.SetScreenSize(outputWidth, outputHeight); }, true);
    const auto* settings = scene.FindObjectOfType<Engine::RenderSettings>();
    const SDL_Color background = ToSdl(settings ? settings->background : Engine::Color::Black());
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
    if (const Engine::Camera* camera = Engine::Camera::Main(scene)) {
        PaintWorld(scene, *camera, settings ? settings->sortingLayers : DefaultLayers());
        PaintUi(scene, *camera);
    }
    // Reached with or without a main camera, so the cache hears of each painted frame.
    textures.EndFrame();
}

void ScenePainter::PaintWorld(Engine::Scene& scene, const Engine::Camera& camera, const Engine::SortingLayers& layers) {
    const Engine::Rect view = camera.ViewRect();
    // The list's order is the painting order: later renderers cover earlier ones.
    for (Engine::Renderer* renderer_ : drawList.Build(scene, layers)) {
        const Engine::Rect bounds = renderer_->WorldBounds();
        // Skips whatever lies wholly outside the camera's view, before any texture is looked up.
        if (!view.Overlaps(bounds)) continue;
        if (const auto* figure = renderer_->As<Engine::Figure>()) {
            PaintFigure(renderer, textures, *figure, camera, outputHeight);
            continue;
        }
        const auto* sprite = renderer_->As<Engine::SpriteRenderer>();
        if (!sprite) continue;
        const Engine::Vector2 lowerLeft = camera.WorldToScreen({bounds.x, bounds.y, 0.0f});
        // Pixels per world unit: at 0.02 units per pixel the scale is 50, so a sprite 2 units wide
        // covers 100 pixels.
        const float scale = 1.0f / camera.WorldUnitsPerPixel();
        const SDL_FRect rect = ToWindow(lowerLeft.x, lowerLeft.y, bounds.width * scale, bounds.height * scale);
        SDL_Texture* texture = textures.Picture(sprite->Picture());
        if (texture) {
            Tint(texture, sprite->Tint());
            // SDL's flip values are bit flags, so both directions can be combined; the result is
            // an int and needs the cast back.
            const int flip = (sprite->FlipX() ? SDL_FLIP_HORIZONTAL : 0) | (sprite->FlipY() ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer, texture, nullptr, &rect, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        } else {
            const SDL_Color c = ToSdl(sprite->Tint());
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer, &rect);
        }
        // Drawn after the sprite so that the sprite does not cover its own frame.
        if (sprite->GetMaterial() != Engine::Material::Plain) Outline(renderer, rect, sprite->GetMaterial());
    }
}

void ScenePainter::PaintUi(Engine::Scene& scene, const Engine::Camera& camera) {
    for (const Engine::UiDrawItem& item : Engine::BuildUiDrawList(scene, camera)) {
        if (item.alpha <= 0.0f) continue;
        const SDL_FRect rect = ToWindow(item.screenRect.x, item.screenRect.y, item.screenRect.width, item.screenRect.height);
        if (item.clipped) {
            const SDL_FRect clip = ToWindow(item.clip.x, item.clip.y, item.clip.width, item.clip.height);
            // SDL clips to whole pixels, so the fractions are cut off here.
            const SDL_Rect clipRect{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                                    static_cast<int>(clip.h)};
            SDL_RenderSetClipRect(renderer, &clipRect);
        }
        if (item.graphic->As<Engine::Image>()) PaintImage(item, rect);
        if (item.graphic->As<Engine::Text>()) PaintText(item, rect);
        // Clipping is renderer state; left on, it would also cut the items that follow.
        if (item.clipped) SDL_RenderSetClipRect(renderer, nullptr);
    }
}

void ScenePainter::PaintImage(const Engine::UiDrawItem& item, const SDL_FRect& rect) {
    // The cast is unchecked and relies on PaintUi having tested the graphic's type; PaintText does
    // the same.
    const auto& image = static_cast<const Engine::Image&>(*item.graphic);
    Engine::Color color = image.color.WithAlpha(item.alpha);
    if (const auto* button = image.GetComponent<Engine::Button>()) {
        // The two dimmings multiply: a button both pressed and not interactable is drawn at 0.75 *
        // 0.6 = 0.45 of its colour. Alpha is left alone.
        if (button->IsPressed()) color = {color.r * 0.75f, color.g * 0.75f, color.b * 0.75f, color.a};
        if (!button->IsInteractable()) color = {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a};
    }
    SDL_FRect dst = rect;
    float shareX = 1.0f;
    float shareY = 1.0f;
    // A horizontal fill keeps the left part, a vertical one the bottom part. With a height of 100
    // and a fill of 0.25, the top moves down by 75 and 25 remain.
    if (image.fillMethod == Engine::FillMethod::Horizontal) {
        shareX = image.FillAmount();
        dst.w *= shareX;
    } else if (image.fillMethod == Engine::FillMethod::Vertical) {
        shareY = image.FillAmount();
        dst.y += dst.h * (1.0f - shareY);
        dst.h *= shareY;
    }
    // An empty fill ends here, before the source size below is raised to at least one pixel.
    if (dst.w <= 0.0f || dst.h <= 0.0f) return;
    SDL_Texture* texture = image.picture.empty() ? nullptr : textures.Picture(image.picture);
    if (!texture) {
        const SDL_Color c = ToSdl(color);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &dst);
        return;
    }
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Cuts the same share from the picture, so a partial fill reveals it instead of squeezing it.
    // For a picture 64 high at 0.25, the source starts at row 48 and is 16 high.
    const SDL_Rect src{0, static_cast<int>(std::lround(h * (1.0f - shareY))), std::max(1, static_cast<int>(std::lround(w * shareX))),
                       std::max(1, static_cast<int>(std::lround(h * shareY)))};
    Tint(texture, color);
    // An image turned about z (the tutorial's pointer) turns about its rectangle's pivot:
    // counter-clockwise in the world is clockwise for the window's downward y.
    const float turn = image.GetTransform().EulerAngles().z;
    if (turn != 0.0f) {
        const auto* layout = image.GetComponent<Engine::RectTransform>();
        const Engine::Vector2 pivot = layout ? layout->pivot : Engine::Vector2{0.5f, 0.5f};
        // SDL measures the centre from the top-left corner of `dst`, while the pivot's y counts
        // from the bottom: pivot (0, 0) becomes (0, dst.h). Without a layout the image turns about
        // its middle.
        const SDL_FPoint centre{dst.w * pivot.x, dst.h * (1.0f - pivot.y)};
        SDL_RenderCopyExF(renderer, texture, &src, &dst, -static_cast<double>(turn), &centre, SDL_FLIP_NONE);
        return;
    }
    SDL_RenderCopyF(renderer, texture, &src, &dst);
}

void ScenePainter::PaintText(const Engine::UiDrawItem& item, const SDL_FRect& rect) {
    const auto& text = static_cast<const Engine::Text&>(*item.graphic);
    // The font is rendered at its final size instead of being stretched: size 24 at 1.5 pixels per
    // unit asks for 36.
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * item.pixelsPerUnit));
    const int wrapAlign = text.align == Engine::TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                          : text.align == Engine::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT;
    // The alignment passed here places wrapped lines within the texture; placing the texture
    // within the rectangle is done separately below.
    SDL_Texture* texture = textures.Text(text.font, pixelSize, text.text, static_cast<int>(rect.w), wrapAlign);
    if (!texture) return;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Keeps the texture's own size, so text is never scaled to fit and may overhang. In a
    // rectangle 200 wide, text 120 wide moves right by 40 when centred and by 80 when
    // right-aligned; 60 high in a 40 high rectangle, centred text starts 10 above it.
    SDL_FRect dst{rect.x, rect.y, static_cast<float>(w), static_cast<float>(h)};
    if (text.align == Engine::TextAlign::Center) dst.x = rect.x + (rect.w - dst.w) * 0.5f;
    if (text.align == Engine::TextAlign::Right) dst.x = rect.x + rect.w - dst.w;
    if (text.verticalAlign == Engine::TextVerticalAlign::Middle) dst.y = rect.y + (rect.h - dst.h) * 0.5f;
    if (text.verticalAlign == Engine::TextVerticalAlign::Bottom) dst.y = rect.y + rect.h - dst.h;
    // The cache call above is given no colour, so the text's colour and the item's alpha are
    // applied here.
    Tint(texture, text.color.WithAlpha(item.alpha));
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
}

}  // namespace App
