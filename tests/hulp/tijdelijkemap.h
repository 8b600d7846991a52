#pragma once
// A fresh folder under the system's temporary folder, made when constructed and removed with
// everything in it when destroyed: the scratch space of the tests that write files.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace velvik::test {

class TijdelijkeMap {
 public:
  // naam starts the folder's name; six random characters follow it.
  explicit TijdelijkeMap(const std::string& naam) {
    std::string sjabloon = (std::filesystem::temp_directory_path() / (naam + "-XXXXXX")).string();
    if (::mkdtemp(sjabloon.data()) == nullptr)
      throw std::runtime_error("no temporary folder for " + naam);
    pad_ = sjabloon;
  }
  // Rights a test took away are given back first (links are not followed), so that everything
  // can be removed.
  ~TijdelijkeMap() {
    namespace fs = std::filesystem;
    std::error_code fout, negeer;
    const auto Herstel = [&](const fs::path& p) {
      if (!fs::is_symlink(fs::symlink_status(p, negeer)))
        fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, negeer);
    };
    Herstel(pad_);
    for (auto i = fs::recursive_directory_iterator(pad_, fout); !fout && i != fs::end(i);
         i.increment(fout))
      Herstel(i->path());
    fs::remove_all(pad_, fout);
  }
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

  const std::filesystem::path& Pad() const { return pad_; }

 private:
  std::filesystem::path pad_;
};

}  // namespace velvik::test
