/*
 * Tries the fixed per-user name first, since that is what lets a second start find the same
 * folder, and falls back to mkdtemp, which picks a name not yet taken.
 */
#include "platform/linux/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

std::optional<std::string> PrivateRuntimeFolder(const std::string& base, std::string* note) {
    const uid_t uid = getuid();
    const std::string path = base + "/plenwick-runtime-" + std::to_string(uid);
    if (mkdir(path.c_str(), 0700) == 0) {
        return path;
    }
    struct stat info {};
    // errno is tested before lstat can overwrite it, and lstat sees a link itself, not its target.
    // Mode 0755 is refused, as 0755 & 077 leaves 055.
    if (errno == EEXIST && lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == uid && (info.st_mode & 077) == 0) {
        return path;
    }
    // Someone else's, a link or open to others: never used.
    std::vector<char> name(path.begin(), path.end());
    const std::string suffix = "-XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        return std::nullopt;
    }
    if (note != nullptr) {
        *note = "plenwick: " + path +
                " is not a private folder of this user; the lock is in a new one, where a "
                "second start will not find this overlay";
    }
    return std::string(name.data());
}
