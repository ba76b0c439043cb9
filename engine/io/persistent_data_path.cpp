/*
 * Picks the persistent data directory by gathering the environment and the account's home in one
 * function and choosing the first usable candidate in another that depends on its arguments alone.
 */
#include "engine/io/persistent_data_path.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

std::string AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no size, and 16384 bytes are used then.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is not an error: the call returns 0 and leaves `found` null.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
    // Copied into a string, because pw_dir points into `buffer`, which ends with this function.
    return found->pw_dir != nullptr ? found->pw_dir : "";
}

}  // namespace

std::filesystem::path ResolvePersistentDataPath(std::string_view overridePath, const char* xdgDataHome,
                                                const char* home) {
    if (!overridePath.empty()) return std::filesystem::path(overridePath);
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / persistentFolderName;
    }
    if (IsSet(home)) return std::filesystem::path(home) / ".local" / "share" / persistentFolderName;
    return std::filesystem::path(persistentFolderName);
}

std::filesystem::path DefaultPersistentDataPath(std::string_view overridePath) {
    const char* home = ::getenv("HOME");
    // Declared outside the branch because `home` may point into it until the return.
    std::string accountHome;
    if (!IsSet(home)) {
        accountHome = AccountHome();
        home = accountHome.c_str();
    }
    return ResolvePersistentDataPath(overridePath, ::getenv("XDG_DATA_HOME"), home);
}

}  // namespace Engine
