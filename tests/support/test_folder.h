#pragma once
// A fresh folder for the running test, named after it, inside the test run's data folder;
// removed with everything in it when the object goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"

namespace nv::test {

class TestFolder {
  public:
    TestFolder()
        : path_(UserDataFolder() +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace nv::test
