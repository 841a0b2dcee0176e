/*
 * Replaces a file by writing its new contents to a temporary file in the same folder and moving
 * that over the target, so the target is not seen half written. The temporary's name carries the
 * process ID. RemoveStaleTemporaries later reads that ID back to delete what processes no longer
 * running have left behind. Errors travel in the thread's last-error code, which Fail turns into
 * text, so calls between a failure and Fail must not disturb it.
 */
#include "platform/win32/windows_api.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <string>

#include "host/file_replace.h"
#include "host/temporary_name.h"
#include "platform/win32/os/wide_text.h"

namespace {

// Makes names differ between calls within the same clock tick; atomic because threads may save at
// once.
std::atomic<unsigned> counter{0};

// Either slash separates: "a/b.txt" gives "a", and a bare "b.txt" gives ".", the current folder.
std::wstring FolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

// A new file beside the target, opened for writing only by us.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& name) {
    const size_t slash = target.find_last_of(L"/\\");
    const std::wstring prefix =
        FolderOf(target) + L"\\" +
        WideOfUtf8(TemporaryNamePrefix(
            Utf8OfWide(slash == std::wstring::npos ? target : target.substr(slash + 1)),
            GetCurrentProcessId()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t unique[16];
        // Six hex digits at most, which fit the buffer. The number need not be unique: CREATE_NEW
        // refuses an existing name, and the loop then tries another.
        swprintf(unique, 16, L"%06x", (GetTickCount() * 31u + counter++) & 0xFFFFFFu);
        name = prefix + unique + WideOfUtf8(std::string(kTemporaryEnd));
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a taken name is worth another try; an error such as a missing folder would repeat,
        // so it is returned at once.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// Returns false in every case, so callers can report and leave in one statement.
bool Fail(std::string* error, const char* what) {
    if (error != nullptr) {
        const DWORD code = GetLastError();
        *error = code == 0 ? std::string(what)
                           : std::string(what) + " (error " + std::to_string(code) + ")";
    }
    return false;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error) {
    const std::wstring target = WideOfUtf8(path);
    // Failing to read the attributes is no error here, since the target may not exist yet.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Fail(error, "the file is a folder");
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Fail(error, "the file is read-only");
    }
    std::wstring temp;
    const HANDLE file = CreateTemporary(target, temp);
    if (file == INVALID_HANDLE_VALUE) {
        return Fail(error, "cannot create a file in its folder");
    }
    bool ok = true;
    size_t done = 0;
    // Writes at most 1 MiB at a time: 2.5 MiB takes three rounds. A write of zero bytes counts as
    // failure, or the loop might never end. Empty contents skip the loop and give an empty file.
    while (ok && done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) != 0 && written > 0;
        done += written;
    }
    // Flushed before the move, so that the target's name does not come to stand for data not yet
    // on the disk.
    ok = ok && FlushFileBuffers(file) != 0;
    // CloseHandle stands first so that it runs even after a failed write. The file was opened
    // without sharing, so neither the move nor the deletion could work while the handle is open.
    ok = CloseHandle(file) != 0 && ok;
    ok = ok && MoveFileExW(temp.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        // Saved because DeleteFileW can overwrite the code that Fail is about to report.
        const DWORD code = GetLastError();
        DeleteFileW(temp.c_str());
        SetLastError(code);
        return Fail(error, "cannot write the file");
    }
    return true;
}

void RemoveStaleTemporaries(const std::string& folder) {
    const std::wstring wide = WideOfUtf8(folder);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((wide + L"\\.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const auto pid = TemporaryOwner(Utf8OfWide(found.cFileName));
        // Leaves alone names that are not temporaries, IDs too large for a process ID, folders,
        // and this process's own files, which another thread may still be writing.
        if (!pid || *pid > 0xFFFFFFFFu || *pid == GetCurrentProcessId() ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            continue;
        }
        const HANDLE process =
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(*pid));
        if (process != nullptr) {
            CloseHandle(process);
            continue;  // its process still runs
        }
        DeleteFileW((wide + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
