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
  ~TijdelijkeMap() {
    std::error_code fout;
    std::filesystem::remove_all(pad_, fout);
  }
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

  const std::filesystem::path& Pad() const { return pad_; }

 private:
  std::filesystem::path pad_;
};

}  // namespace velvik::test
