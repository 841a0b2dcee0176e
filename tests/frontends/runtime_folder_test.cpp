// The lock's folder where the session names none: private to the user, the
// same at every start, and never a folder or link someone else set up.
#include "platform/linux/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

// lstat describes the entry itself, so a link shows up as a link and not as the folder it leads
// to; the S_ISDIR check relies on that. If the call fails, the test is marked failed and the
// zeroed info gives mode 0.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
}

TEST(RuntimeFolder, PrivateToTheUserAndTheSameAtEveryStart) {
    TempFolder base;
    std::string note;
    const auto first = PrivateRuntimeFolder(base.Path(), &note);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, base.Path() + "/plenwick-runtime-" + std::to_string(getuid()));
    EXPECT_TRUE(S_ISDIR(ModeOf(*first)));
    EXPECT_EQ(ModeOf(*first) & 0777, 0700u);
    // The folder left by the first call has to pass the checks made on an existing one, and
    // without a word in the note.
    EXPECT_EQ(PrivateRuntimeFolder(base.Path(), &note), first) << "a second start finds it";
    EXPECT_TRUE(note.empty());
}

TEST(RuntimeFolder, ANameTakenOtherwiseIsNeverUsed) {
    for (const char* what : {"open to others", "a link", "a file"}) {
        TempFolder base;
        const std::string name = base.Path() + "/plenwick-runtime-" + std::to_string(getuid());
        const std::string elsewhere = base.Path() + "/elsewhere";
        std::filesystem::create_directory(elsewhere);
        if (std::string(what) == "open to others") {
            std::filesystem::create_directory(name);
            // The mode create_directory gives is cut down by the umask, so the open permissions
            // are set explicitly.
            chmod(name.c_str(), 0777);
        } else if (std::string(what) == "a link") {
            std::filesystem::create_directory_symlink(elsewhere, name);
        } else {
            std::FILE* f = std::fopen(name.c_str(), "w");
            std::fclose(f);
        }
        std::string note;
        const auto folder = PrivateRuntimeFolder(base.Path(), &note);
        ASSERT_TRUE(folder.has_value()) << what;
        EXPECT_NE(*folder, name) << what;
        // rfind with position 0 can match only at the start, which makes this a prefix test: the
        // substitute is the usual name, a dash and some ending.
        EXPECT_EQ(folder->rfind(name + "-", 0), 0u) << what;
        EXPECT_EQ(ModeOf(*folder) & 0777, 0700u) << what;
        EXPECT_NE(note.find("not a private folder"), std::string::npos) << what;
    }
}

}  // namespace
