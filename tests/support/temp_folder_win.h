// A folder of a test's own under the temporary folder, for the files it
// writes; the folder and those files are removed with it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velmarin::test {

class TempFolder {
 public:
  // `prefix` and the process id name the folder.
  explicit TempFolder(const std::wstring& prefix);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's full path, ending in a backslash.
  const std::wstring& path() const { return path_; }

  // The file's full path, written (or overwritten) with `bytes`; a `length`
  // beyond them leaves the rest a hole, for files too large to write out.
  std::wstring Write(const std::wstring& name, const void* bytes, std::size_t size, long long length = -1);
  std::wstring Write(const std::wstring& name, const std::vector<std::uint8_t>& bytes) {
    return Write(name, bytes.data(), bytes.size());
  }

 private:
  std::wstring path_;
  std::vector<std::wstring> files_;
};

}  // namespace velmarin::test
