#pragma once

#include <filesystem>

#include "engine/io/file_system.h"

namespace Engine {

// The device's own file system. The persistent data directory is created on the first write
// into it, not when the object is made, so merely starting never touches the disk. A relative
// persistent directory is taken from the working directory once, when the object is made, so
// that a later change of the working directory, or a path built from PersistentDataPath(), names
// the same folder.
class LocalFileSystem : public IFileSystem {
public:
    explicit LocalFileSystem(std::filesystem::path persistentDir);

    const std::filesystem::path& PersistentDataPath() const override { return persistentDir; }

    bool Exists(const std::filesystem::path& path) const override;
    std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) const override;
    std::optional<std::string> ReadText(const std::filesystem::path& path) const override;
    bool WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    bool WriteText(const std::filesystem::path& path, std::string_view text) override;
    bool AtomicReplace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    int RemoveStaleTemporaries(const std::filesystem::path& path) override;
    bool Remove(const std::filesystem::path& path) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool CreateDirectories(const std::filesystem::path& path) override;

    std::filesystem::path Resolve(const std::filesystem::path& path) const;

private:
    // Creates the persistent data directory when `target` lies directly in it and it is missing.
    bool PrepareFolderFor(const std::filesystem::path& target);
    bool Write(const std::filesystem::path& path, const void* data, std::size_t size);

    std::filesystem::path persistentDir;
};

}  // namespace Engine
