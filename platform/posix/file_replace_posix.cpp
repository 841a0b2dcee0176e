/*
 * Saves a file by writing a temporary one beside it and renaming that over it, so the name leads
 * to the old bytes or to the new, not to a mix. Links are resolved first: the link stays and its
 * target is replaced. Where the folder refuses a new file, an existing target is rewritten in
 * place instead. The temporary's name carries the process id, which the clean-up reads back to
 * delete what ended processes left behind.
 */
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/file_replace.h"
#include "host/temporary_name.h"

namespace {

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    // write may take fewer bytes than asked, so each turn goes on from where the last stopped; a
    // signal that came before any byte was taken means a retry.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            // Without this a write that takes nothing would be repeated for ever; errno is set
            // because Fail builds its text from it.
            errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path finally names: symbolic links followed, also to a target
// that does not exist yet. Gives up (keeping the last name) after 40 links.
std::string FinalTarget(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0) {
            return path;
        }
        target[n] = '\0';
        // A relative target counts from the link's own folder: /a/b/s pointing to ../c/s becomes
        // /a/b/../c/s.
        path = target[0] == '/' ? std::string(target) : FolderOf(path) + "/" + target;
    }
    return path;
}

bool Fail(std::string* error, const std::string& what) {
    if (error != nullptr) {
        *error = what + ": " + std::strerror(errno);
    }
    return false;
}

// The target rewritten where it is, for a folder that takes no new file.
bool RewriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string* error) {
    // Opening already empties the file, so unlike the rename, a write that fails here loses the
    // old contents.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return Fail(error, "cannot open the file for writing");
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        errno = savedErrno;
        return Fail(error, "cannot write the file");
    }
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& link, const std::vector<uint8_t>& bytes,
                         std::string* error) {
    const std::string path = FinalTarget(link);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        errno = EISDIR;
        return Fail(error, "the file is a folder");
    }
    // rename asks for rights on the folder, not on the file, so without this test a read-only file
    // would be replaced.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        return Fail(error, "the file is read-only");
    }
    // The process id in the name tells a later start whose file it is.
    std::string temp = FolderOf(path) + "/" +
                       TemporaryNamePrefix(NameOf(path), static_cast<uint64_t>(::getpid())) +
                       "XXXXXX" + std::string(kTemporaryEnd);
    const int fd = ::mkstemps(temp.data(), static_cast<int>(kTemporaryEnd.size()));
    if (fd < 0) {
        if (exists && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            return RewriteInPlace(path, bytes, error);
        }
        return Fail(error, "cannot create a file in its folder");
    }
    // mkstemps creates the file with mode 0600; it takes over the mode of the file it replaces.
    if (exists) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    // Synced before the rename, so that after a crash the name does not lead to a file whose bytes
    // never reached the disk.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close and unlink may change errno; Fail is to report the write's or sync's own.
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = savedErrno;
        return Fail(error, "cannot write the file");
    }
    // Make the rename itself durable.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

namespace {

void RemoveStaleIn(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const auto pid = TemporaryOwner(entry->d_name);
        // A larger number would become another, perhaps negative, pid in the cast, and kill takes
        // negative ones for groups.
        if (!pid || *pid > static_cast<uint64_t>(INT_MAX)) {
            continue;
        }
        const auto process = static_cast<pid_t>(*pid);
        // Signal 0 just tests for the process. ESRCH alone proves it gone; EPERM means that it
        // runs under another user.
        if (process == ::getpid() || ::kill(process, 0) == 0 || errno != ESRCH) {
            continue;  // its process still runs
        }
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder) {
    // A save through a link writes beside the link's final target: the
    // folders the links here lead to are cleaned too.
    std::vector<std::string> folders{folder};
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string path = folder + "/" + entry->d_name;
            struct stat info {};
            if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
                const std::string target = FolderOf(FinalTarget(path));
                // Several links may lead to one folder, which is then listed once.
                if (std::find(folders.begin(), folders.end(), target) == folders.end()) {
                    folders.push_back(target);
                }
            }
        }
        ::closedir(dir);
    }
    for (const std::string& each : folders) {
        RemoveStaleIn(each);
    }
}
