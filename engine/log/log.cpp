/*
 * Sends log lines to one process-wide sink. The three level shorthands funnel into Log::Write,
 * which picks the installed sink or a built-in one and turns the context object into its name. The
 * installed sink is a plain static pointer with no locking around it.
 */
#include "engine/log/log.h"

#include <cstdio>

#include "engine/core/object_name.h"

namespace Engine {
namespace {

StderrLogSink& DefaultSink() {
    static StderrLogSink sink;
    return sink;
}

ILogSink*& CurrentSink() {
    static ILogSink* sink = nullptr;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    // The fallback is chosen per call and not stored, so SetSink can return nullptr as the
    // previous sink and that value can be passed back later.
    ILogSink* sink = CurrentSink() ? CurrentSink() : &DefaultSink();
    sink->Write(level, text, context ? ObjectName(*context) : std::string_view{});
}

ILogSink* Log::SetSink(ILogSink* sink) {
    ILogSink* previous = CurrentSink();
    CurrentSink() = sink;
    return previous;
}

void StderrLogSink::Write(LogLevel level, std::string_view text, std::string_view context) {
    if (context.empty()) {
        // A view need not end in a null byte, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    } else {
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(context.size()),
                     context.data(), static_cast<int>(text.size()), text.data());
    }
}

}  // namespace Engine
