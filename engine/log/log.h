#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// Where log lines go. The application installs one sink; tests install a capturing sink.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    // Called once per line, on the thread that logged. `context` names the object the line is
    // about, or is empty.
    virtual void Write(LogLevel level, std::string_view text, std::string_view context) = 0;
};

// The one log of the process. Lines go to the installed sink, else to standard error.
class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    // Installs `sink` (not owned; nullptr restores standard error) and returns the previous one.
    static ILogSink* SetSink(ILogSink* sink);
};

// Writes every line to standard error as "[level] context: text".
class StderrLogSink : public ILogSink {
public:
    void Write(LogLevel level, std::string_view text, std::string_view context) override;
};

}  // namespace Engine
