/*
 * Makes a uniquely named folder with mkdtemp and deletes it in the destructor, where errors go
 * into an ignored code because a destructor must not throw.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace Testing {

TempDir::TempDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, which
    // afterwards holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "vastholm-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("TempDir: mkdtemp failed");
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Tests may leave read-only folders behind; give write access back so removal succeeds.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    // The iterator opens a folder only when it advances, so access granted during the visit comes
    // in time for the descent.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored)) {
        if (entry.is_directory(ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Testing
