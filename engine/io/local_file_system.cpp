/*
 * Carries out file operations with POSIX calls and std::filesystem, reporting trouble through
 * return values and the log. Paths first go through Resolve, which puts relative ones under the
 * persistent directory. The plain writes share Write, while AtomicReplace fills a temporary file
 * and renames it over the target; both routes prepare the folder and write the bytes through the
 * same helpers. RemoveStaleTemporaries recognises leftovers by the name pattern that AtomicReplace
 * uses, so the two must agree on it.
 */
#include "engine/io/local_file_system.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/log.h"

namespace Engine {
namespace {

std::string Describe(int error) { return std::strerror(error); }

void LogFailure(std::string_view what, const std::filesystem::path& path, const std::string& reason) {
    Log::Error(std::string(what) + " " + path.string() + ": " + reason);
}

// Writes everything, resuming after signals and short writes. Returns 0 or the errno value.
int WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // After a short write both move on: with 100 bytes to go and 60 written, the next call
        // sends the last 40.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Makes the rename itself durable. Not every file system can sync a folder, and the new content
// is already in place when this runs, so a failure is only worth a warning.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // When the open failed, the short circuit keeps fsync away from the invalid descriptor.
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::Warning("Cannot sync folder " + folder.string() + ": " + Describe(errno));
    }
    if (fd >= 0) ::close(fd);
}

std::filesystem::path Absolute(std::filesystem::path dir) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(dir, error);
    // A path that cannot be made absolute is used as given.
    return error ? dir : absolute;
}

// The name pattern of AtomicReplace's temporaries of `target`, without the random part.
std::string TemporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + ".tmp-"; }

}  // namespace

// Normalising works on the text alone, without following links: "/srv/./data" becomes "/srv/data".
// PrepareFolderFor relies on this form when it compares folders.
LocalFileSystem::LocalFileSystem(std::filesystem::path dir) : persistentDir(Absolute(std::move(dir)).lexically_normal()) {
    // "data/" and "data" must name the same folder when paths are compared below.
    if (!persistentDir.has_filename() && persistentDir.has_relative_path()) persistentDir = persistentDir.parent_path();
}

std::filesystem::path LocalFileSystem::Resolve(const std::filesystem::path& path) const {
    return path.is_absolute() ? path : persistentDir / path;
}

bool LocalFileSystem::Exists(const std::filesystem::path& path) const {
    std::error_code error;
    // An error while looking counts as not existing and is not logged.
    return std::filesystem::exists(Resolve(path), error);
}

std::optional<std::vector<std::uint8_t>> LocalFileSystem::ReadBytes(const std::filesystem::path& path) const {
    const std::filesystem::path file = Resolve(path);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogFailure("Cannot open", file, Describe(errno));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    struct stat info {};
    // The size is only a hint for reserving. Reading goes on to the end of the file, so one that
    // reports size 0, as many under /proc do, is still read whole.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Logged before the close, which could overwrite errno. The bytes read so far are
            // dropped.
            LogFailure("Cannot read", file, Describe(errno));
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> LocalFileSystem::ReadText(const std::filesystem::path& path) const {
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path);
    // Only a failed read gives nothing; an empty file gives an empty string.
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool LocalFileSystem::WriteBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return Write(path, bytes.data(), bytes.size());
}

bool LocalFileSystem::WriteText(const std::filesystem::path& path, std::string_view text) {
    return Write(path, text.data(), text.size());
}

bool LocalFileSystem::Write(const std::filesystem::path& path, const void* data, std::size_t size) {
    const std::filesystem::path file = Resolve(path);
    // Has to come before the open, because O_CREAT makes the file but not its folder.
    if (!PrepareFolderFor(file)) return false;
    // The process umask narrows 0666 for a new file; an existing file keeps its permissions.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        LogFailure("Cannot open for writing", file, Describe(errno));
        return false;
    }
    int error = WriteAll(fd, data, size);
    // A close can report a write error that no write call returned, so it counts as a failure too,
    // but it does not replace an earlier error.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        LogFailure("Cannot write", file, Describe(error));
        return false;
    }
    return true;
}

bool LocalFileSystem::AtomicReplace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = Resolve(path);
    if (!PrepareFolderFor(target)) return false;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

    // Same folder, so the final rename never crosses file systems; hidden, so a half-written
    // temporary left by a crash does not look like a file of the application.
    std::string temporary = (folder / (TemporaryPrefix(target) + "XXXXXX")).string();
    // For "save.json" the pattern is ".save.json.tmp-XXXXXX". The call overwrites the six X in
    // place, so `temporary` holds the real name from here on.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        LogFailure("Cannot create a temporary file to replace", target, Describe(errno));
        return false;
    }

    // mkostemp makes the file private; keep the target's permissions, or the usual ones.
    struct stat old {};
    // Only an existing regular file passes on its mode, including the set-id and sticky bits;
    // otherwise the result is 0644. fchmod applies it exactly, without the umask.
    const mode_t mode = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    // Holds the first failure. Later steps are skipped once it is set, except the close, which
    // must happen either way.
    std::string failure;
    if (::fchmod(fd, mode) != 0) failure = "cannot set permissions: " + Describe(errno);
    if (failure.empty()) {
        if (const int error = WriteAll(fd, bytes.data(), bytes.size()); error != 0) {
            failure = "cannot write: " + Describe(error);
        }
    }
    // The content must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (failure.empty() && ::fsync(fd) != 0) failure = "cannot flush: " + Describe(errno);
    if (::close(fd) != 0 && failure.empty()) failure = "cannot close: " + Describe(errno);
    if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = "cannot rename over it: " + Describe(errno);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        LogFailure("Cannot replace", target, failure);
        return false;
    }
    SyncFolder(folder);
    return true;
}

int LocalFileSystem::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path target = Resolve(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = TemporaryPrefix(target);
    int removed = 0;
    std::error_code error;
    // An error while opening or advancing ends the scan without a log entry, and the count so far
    // is returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // mkostemp's six random characters, nothing more: never a file of another name.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        // Separate from the loop's error code, so that one file that cannot be removed does not
        // stop the scan.
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) {
            ++removed;
        } else if (removeError) {
            LogFailure("Cannot remove the stale temporary", it->path(), removeError.message());
        }
    }
    return removed;
}

bool LocalFileSystem::Remove(const std::filesystem::path& path) {
    const std::filesystem::path file = Resolve(path);
    std::error_code error;
    std::filesystem::remove(file, error);
    // The return value of remove is not used, because it is also false for a missing file, which
    // counts as success here.
    if (error) {
        LogFailure("Cannot remove", file, error.message());
        return false;
    }
    return true;
}

bool LocalFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path source = Resolve(from);
    const std::filesystem::path target = Resolve(to);
    std::error_code error;
    // This cannot move a file to another file system; such a call fails and is logged.
    std::filesystem::rename(source, target, error);
    if (error) {
        LogFailure("Cannot rename", source, "to " + target.string() + ": " + error.message());
        return false;
    }
    return true;
}

bool LocalFileSystem::CreateDirectories(const std::filesystem::path& path) {
    const std::filesystem::path folder = Resolve(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false when the folder already exists, so only the error code
    // tells a failure.
    if (error) {
        LogFailure("Cannot create folder", folder, error.message());
        return false;
    }
    return true;
}

bool LocalFileSystem::PrepareFolderFor(const std::filesystem::path& target) {
    // With "/d" as the persistent directory, "/d/a.txt" gets its folder made. For "/d/sub/a.txt"
    // nothing is created, and a missing "sub" shows up as a failure to open the file.
    if (target.parent_path() != persistentDir) return true;
    std::error_code error;
    // If the check itself fails, creation is still tried, and that logs the reason.
    if (std::filesystem::is_directory(persistentDir, error)) return true;
    return CreateDirectories(persistentDir);
}

}  // namespace Engine
