/*
 * Collects log lines as owned strings, so a test can search them after the code it exercises has
 * returned. Each capture puts back the sink it found, so nested captures must end in reverse
 * order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/log/log.h"

namespace Testing {

// Captures every log line while it lives; restores the previous sink on destruction.
class LogCapture : public Engine::ILogSink {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
        std::string context;
    };

    LogCapture() { previous = Engine::Log::SetSink(this); }
    ~LogCapture() override { Engine::Log::SetSink(previous); }
    // The log holds this object's address, and a copy would restore the previous sink a second
    // time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(Engine::LogLevel level, std::string_view text, std::string_view context) override {
        lines.push_back({level, std::string(text), std::string(context)});
    }

    bool Contains(std::string_view text) const {
        for (const Line& line : lines) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    int Count(std::string_view text) const {
        int count = 0;
        // Counts lines, not occurrences: a line that holds `text` twice adds 1.
        for (const Line& line : lines) count += line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<Line> lines;

private:
    Engine::ILogSink* previous = nullptr;
};

}  // namespace Testing
