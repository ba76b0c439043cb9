// The store's and the developer's settings files, read as the game reads them at start: any text
// gives settings (defaults for what cannot be read) and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/log.h"
#include "game/shop/store_settings.h"
#include "game/ui/developer_settings.h"

namespace {

class QuietSink : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel, std::string_view, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietSink quiet;
    static const bool sinkSet = (Engine::Log::SetSink(&quiet), true);
    (void)sinkSet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const StoreSettings store = ParseStoreSettings(text, "fuzz");
    if (store.smallGemsPack.productId.empty() || store.archerSkin.priceText.empty()) __builtin_trap();
    (void)ParseDeveloperSettings(text, "fuzz");
    return 0;
}
