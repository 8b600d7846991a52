#pragma once
// A fixture that points the settings store (XDG_CONFIG_HOME) and the kept game (XDG_DATA_HOME)
// at a fresh temporary folder for each test and removes the folder afterwards.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "tests/hulp/tijdelijkemap.h"

namespace velvik::test {

class TijdelijkeStore : public ::testing::Test {
 protected:
  void SetUp() override {
    tijdelijk_ = std::make_unique<TijdelijkeMap>("velvik-store");
    map_ = tijdelijk_->Pad();
    ASSERT_EQ(::setenv("XDG_CONFIG_HOME", map_.c_str(), 1), 0);
    ASSERT_EQ(::setenv("XDG_DATA_HOME", (map_ / "data").c_str(), 1), 0);
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    tijdelijk_.reset();
  }

  std::filesystem::path StoreMap() const { return map_ / "VORLAK"; }
  std::filesystem::path StoreBestand() const { return StoreMap() / "Velvik.reg"; }

  std::string LeesStore() const { return Inhoud(StoreBestand()); }
  // A file's bytes; "" when it cannot be read.
  static std::string Inhoud(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Makes the store read-only and runs the check as a user who cannot write it: this user, or,
  // for root (who writes anything), a child process that has dropped to the user "nobody".
  // The check returns whether it held.
  void AlsLezer(const std::function<bool()>& controle) const {
    namespace fs = std::filesystem;
    fs::permissions(StoreBestand(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(StoreMap(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    if (::geteuid() != 0) {
      ASSERT_NE(::access(StoreBestand().c_str(), W_OK), 0);
      EXPECT_TRUE(controle());
      return;
    }
    constexpr uid_t niemand = 65534;
    // A container may not know the user or may not let root become it.
    for (const fs::path& p : {map_, StoreMap(), StoreBestand()})
      if (::chown(p.c_str(), niemand, niemand) != 0)
        GTEST_SKIP() << "cannot hand the store to nobody";
    if (!KanWorden(niemand)) GTEST_SKIP() << "cannot become the user nobody";
    EXPECT_EXIT(
        {
          const bool gewoon = ::setgid(niemand) == 0 && ::setuid(niemand) == 0 &&
                              ::access(StoreBestand().c_str(), W_OK) != 0;
          std::exit(gewoon && controle() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }

  // Whether a child process can switch to that user.
  static bool KanWorden(uid_t gebruiker) {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(::setgid(gebruiker) == 0 && ::setuid(gebruiker) == 0 ? 0 : 1);
    int stand = 0;
    return kind > 0 && ::waitpid(kind, &stand, 0) == kind && WIFEXITED(stand) &&
           WEXITSTATUS(stand) == 0;
  }

  void SchrijfStore(const std::string& tekst) const {
    std::filesystem::create_directories(StoreMap());
    std::ofstream(StoreBestand(), std::ios::binary) << tekst;
  }

 private:
  std::unique_ptr<TijdelijkeMap> tijdelijk_;
  std::filesystem::path map_;
};

}  // namespace velvik::test
