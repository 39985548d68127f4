// The whole-file read under Wine: what comes back, and why nothing does.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/form_runtime.h"

namespace velmarin::runtime {
namespace {

class Folder {
 public:
  Folder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"velmarin-read-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~Folder() {
    for (const std::wstring& f : files_) DeleteFileW(f.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // A file of `size` bytes: `text` repeated, or a sparse file past `text` when `sparse`.
  std::wstring Make(const std::wstring& name, const std::string& text, long long size = -1) {
    const std::wstring file = path_ + name;
    files_.push_back(file);
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    if (!text.empty()) WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    if (size >= 0) {
      LARGE_INTEGER end;
      end.QuadPart = size;
      SetFilePointerEx(h, end, nullptr, FILE_BEGIN);
      SetEndOfFile(h);  // the file system keeps the rest as a hole
    }
    CloseHandle(h);
    return file;
  }
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
  std::vector<std::wstring> files_;
};

std::string AsString(const ByteArray& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(LoadFileBytes, ReadsWholeFilesAndSaysWhyNot) {
  Folder folder;
  const std::wstring plain = folder.Make(L"plain.bin", std::string("ab\0cd", 5));
  const std::wstring hangul = folder.Make(L"\uC0AC\uC9C4.bin", "korean");
  const std::wstring empty = folder.Make(L"empty.bin", "");
  // Sparse: no 2 GiB are written, and none must be read.
  const std::wstring huge = folder.Make(L"huge.bin", "x", 0x80000000LL);

  struct Case {
    std::wstring path;
    FileRead why;
    std::string bytes;
  };
  const Case cases[] = {
      {plain, FileRead::kWhole, std::string("ab\0cd", 5)},
      {hangul, FileRead::kWhole, "korean"},
      {empty, FileRead::kEmpty, ""},
      {huge, FileRead::kTooLarge, ""},
      {folder.path() + L"missing.bin", FileRead::kCannotOpen, ""},
      {folder.path(), FileRead::kCannotOpen, ""},  // a folder is no file
      {L"", FileRead::kNoName, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    FileRead why = FileRead::kWhole;
    const ByteArray bytes = LoadFileBytes(std::wstring_view(c.path), &why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(AsString(bytes), c.bytes);
  }
  // The code page 936 name reaches the same file.
  folder.Make(L"\u56FE\u7247.bin", "cn");  // 图片.bin
  std::string cp936;
  for (wchar_t c : folder.path()) cp936 += static_cast<char>(c);  // the temporary folder's path is ASCII
  EXPECT_EQ(AsString(LoadFileBytes(std::string_view(cp936 + "\xCD\xBC\xC6\xAC.bin"))), "cn");
}

TEST(LoadFileBytes, SharesReadingButNotWriting) {
  Folder folder;
  const std::wstring file = folder.Make(L"shared.bin", "data");
  struct Case {
    DWORD access, share;
    FileRead why;
  };
  const Case cases[] = {
      {GENERIC_READ, FILE_SHARE_READ, FileRead::kWhole},
      {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, FileRead::kWhole},
      {GENERIC_WRITE, FILE_SHARE_READ, FileRead::kCannotOpen},  // being written
      {GENERIC_READ, 0, FileRead::kCannotOpen},                 // held without sharing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    HANDLE other = CreateFileW(file.c_str(), c.access, c.share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    FileRead why = FileRead::kNoName;
    const ByteArray bytes = LoadFileBytes(std::wstring_view(file), &why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(bytes.size(), c.why == FileRead::kWhole ? 4u : 0u);
    CloseHandle(other);
  }
}

}  // namespace
}  // namespace velmarin::runtime
