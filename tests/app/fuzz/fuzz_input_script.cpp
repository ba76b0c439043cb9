// Input scripts are read from files a person hands the game: any bytes must parse to commands or a
// named error, and the commands must play without touching anything out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/input_script.h"

namespace {

class NullTarget : public IInputScriptTarget {
public:
    void SetMovementButton(const std::string&, bool) override {}
    void PointerDown(float, float) override {}
    void PointerMove(float, float) override {}
    void PointerUp(float, float) override {}
    void FocusChanged(bool) override {}
    void PauseChanged(bool) override {}
    void Quit() override {}
    void Kill() override {}
    std::optional<ScriptPoint> ButtonPoint(const InputCommand&) override { return ScriptPoint{1, 1}; }
    std::optional<ScriptPoint> ObjectPoint(const InputCommand&) override { return std::nullopt; }
    int WalkDirection(const InputCommand& command, bool) override { return command.line % 3 - 1; }
    void ChooseVideoOutcome(const std::string&) override {}
    void ChoosePurchaseOutcome(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ParsedInputScript parsed = ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.error.empty() && !parsed.commands.empty()) __builtin_trap();
    InputScriptPlayer player(parsed.commands);
    NullTarget target;
    // A few frames spread over the script's first minute of play.
    for (int frame = 0; frame < 64; ++frame) player.Advance(frame * 1.0, target);
    return 0;
}
