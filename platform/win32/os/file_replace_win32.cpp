#include "platform/win32/windows_api.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <string>

#include "host/file_replace.h"
#include "platform/win32/os/wide_text.h"

namespace {

std::atomic<unsigned> counter{0};

// A new file beside the target, opened for writing only by us.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
               std::to_wstring(GetTickCount()) + L"." + std::to_wstring(counter++);
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool Fail(std::string* error, const char* what) {
    if (error != nullptr) {
        *error = std::string(what) + " (error " + std::to_string(GetLastError()) + ")";
    }
    return false;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error) {
    const std::wstring target = WideOfUtf8(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Fail(error, "the settings file is a folder");
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Fail(error, "the settings file is read-only");
    }
    std::wstring temp;
    const HANDLE file = CreateTemporary(target, temp);
    if (file == INVALID_HANDLE_VALUE) {
        return Fail(error, "cannot create a file in the settings folder");
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) != 0 && written > 0;
        done += written;
    }
    ok = ok && FlushFileBuffers(file) != 0;
    ok = CloseHandle(file) != 0 && ok;
    ok = ok && MoveFileExW(temp.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        const DWORD code = GetLastError();
        DeleteFileW(temp.c_str());
        SetLastError(code);
        return Fail(error, "cannot write the settings file");
    }
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    const std::wstring target = WideOfUtf8(path);
    const size_t slash = target.find_last_of(L"/\\");
    const std::wstring folder = slash == std::wstring::npos ? L"." : target.substr(0, slash);
    const std::wstring prefix =
        (slash == std::wstring::npos ? target : target.substr(slash + 1)) + L".";
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        // <name>.<pid>.<tick>.<counter>, of a process that has ended. (The
        // pattern also finds the file itself, and short names.)
        const std::wstring name = found.cFileName;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::wstring rest = name.substr(prefix.size());
        wchar_t* end = nullptr;
        const unsigned long pid = std::wcstoul(rest.c_str(), &end, 10);
        if (pid == 0 || end == rest.c_str() || *end != L'.' ||
            std::count(rest.begin(), rest.end(), L'.') != 2 || pid == GetCurrentProcessId()) {
            continue;
        }
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
        if (process != nullptr) {
            CloseHandle(process);
            continue;  // its process still runs
        }
        DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
