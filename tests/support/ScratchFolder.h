#pragma once

// A fresh folder under the system's temporary folder, made the working folder for the life of the
// object; on destruction the previous working folder is restored and the scratch folder removed with
// everything the test (or an applet it drives) wrote there.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace korv::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tag) : previous(std::filesystem::current_path()) {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() /
                 ("korv-" + tag + "-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::current_path(previous, error);
        EXPECT_FALSE(error) << "cannot return to " << previous.string();
        std::filesystem::remove_all(folder, error);
        EXPECT_FALSE(error) << "cannot remove " << folder.string();
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

}  // namespace korv::testing
