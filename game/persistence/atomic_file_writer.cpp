/*
 * Runs write, flush, close and rename in that order, so the target is replaced only after its new
 * contents have been flushed. The errno of the first step that fails is kept for the log.
 */
#include "game/persistence/atomic_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/log/log.h"

namespace {

bool Fail(const std::string& what, const std::filesystem::path& path, int error) {
    Engine::Log::Error("Cannot save " + path.string() + ": " + what + ": " + std::strerror(error));
    return false;
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the data: if 60 of 100 bytes go through, the next call
        // starts at byte 60.
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool AtomicWriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // A rename cannot cross file systems, hence a name beside the target.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return Fail("cannot create " + temporary.string(), path, errno);

    const bool written = WriteAll(descriptor, bytes);
    // Saved at once, because fsync and close may overwrite errno.
    int error = errno;
    const bool flushed = written && ::fsync(descriptor) == 0;
    if (written && !flushed) error = errno;
    // Closed even after a failed write, so the descriptor does not leak.
    const bool closed = ::close(descriptor) == 0;
    if (flushed && !closed) error = errno;
    if (!written || !flushed || !closed) {
        ::unlink(temporary.c_str());
        return Fail(!written ? "write failed" : !flushed ? "flush failed" : "close failed", path, error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        return Fail("cannot replace the file", path, error);
    }
    return true;
}
