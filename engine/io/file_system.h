#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Files on the device. A relative path names a file inside the persistent data directory; an
// absolute path is taken as it is. Failures never throw: they return false or nothing and are
// logged once as errors with the path and the reason.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // The folder where the application keeps what must survive between runs.
    virtual const std::filesystem::path& PersistentDataPath() const = 0;

    virtual bool Exists(const std::filesystem::path& path) const = 0;
    // Nothing when the file is missing or unreadable (a missing file is not logged: asking for a
    // file that may not exist yet is normal).
    virtual std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) const = 0;
    virtual std::optional<std::string> ReadText(const std::filesystem::path& path) const = 0;

    // Plain writes truncate and write in place: a crash midway can leave a partial file.
    virtual bool WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;
    virtual bool WriteText(const std::filesystem::path& path, std::string_view text) = 0;

    // Replaces the file so that a reader sees either the old content or the whole new content,
    // never a mix, even across a crash: writes a temporary file in the same folder, flushes it to
    // the disk, then renames it over the target. On failure the old file stays untouched and the
    // temporary is removed.
    virtual bool AtomicReplace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;
    // Removes the temporaries that AtomicReplace calls on `path` left behind when the process was
    // killed midway, and returns how many. Only for a start, when no write of `path` can be running.
    virtual int RemoveStaleTemporaries(const std::filesystem::path& path) = 0;

    // Removing a file that does not exist succeeds.
    virtual bool Remove(const std::filesystem::path& path) = 0;
    // Replaces `to` when it exists.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool CreateDirectories(const std::filesystem::path& path) = 0;
};

}  // namespace Engine
