// The whole-file read under Wine: what comes back, and why nothing does.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/form_runtime.h"
#include "support/temp_folder_win.h"

namespace velmarin::runtime {
namespace {

// The optional length goes to TempFolder::Write with the text; the huge case uses it for a
// 0x80000000-byte file holding one written byte.
std::wstring Write(test::TempFolder& folder, const std::wstring& name, std::string_view text, long long length = -1) {
  return folder.Write(name, text.data(), text.size(), length);
}

// The bytes are viewed as chars with their size, so embedded NULs take part in the comparison.
std::string AsString(const ByteArray& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(LoadFileBytes, ReadsWholeFilesAndSaysWhyNot) {
  test::TempFolder folder(L"velmarin-read-");
  // The NUL in the middle checks that the read does not stop at a zero byte.
  const std::wstring plain = Write(folder, L"plain.bin", std::string_view("ab\0cd", 5));
  // A Hangul name has no code page 936 form, so this file is reachable only through the wide path.
  const std::wstring hangul = Write(folder, L"\uC0AC\uC9C4.bin", "korean");
  const std::wstring empty = Write(folder, L"empty.bin", "");
  // Sparse: no 2 GiB are written, and none must be read.
  const std::wstring huge = Write(folder, L"huge.bin", "x", 0x80000000LL);

  struct Case {
    std::wstring path;
    FileRead why;
    std::string bytes;
  };
  // 0x80000000 bytes is 2 GiB, reported as kTooLarge with no bytes returned. A missing file and a
  // folder both give kCannotOpen, and an empty name gives kNoName.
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
    // Starting from kWhole means each case expecting another result proves the call wrote why.
    FileRead why = FileRead::kWhole;
    const ByteArray bytes = LoadFileBytes(std::wstring_view(c.path), &why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(AsString(bytes), c.bytes);
  }
  // The code page 936 name reaches the same file.
  Write(folder, L"\u56FE\u7247.bin", "cn");  // 图片.bin
  std::string cp936;
  // Narrowing each wchar_t to char is exact only because every character is ASCII.
  for (wchar_t c : folder.path()) cp936 += static_cast<char>(c);  // the temporary folder's path is ASCII
  // The narrow overload, called without a reason pointer, takes its name as code page 936 bytes;
  // "\xCD\xBC\xC6\xAC" are the bytes of the name written just above.
  EXPECT_EQ(AsString(LoadFileBytes(std::string_view(cp936 + "\xCD\xBC\xC6\xAC.bin"))), "cn");
}

TEST(LoadFileBytes, SharesReadingButNotWriting) {
  test::TempFolder folder(L"velmarin-read-");
  const std::wstring file = Write(folder, L"shared.bin", "data");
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
    // The other handle is opened first. The read succeeds only when that holder both shares
    // reading and has no write access, as the third and fourth cases show.
    HANDLE other = CreateFileW(file.c_str(), c.access, c.share, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    // kNoName is expected by no case here, so every result seen was written by the call.
    FileRead why = FileRead::kNoName;
    const ByteArray bytes = LoadFileBytes(std::wstring_view(file), &why);
    EXPECT_EQ(why, c.why);
    // "data" is 4 bytes, and any failure returns none.
    EXPECT_EQ(bytes.size(), c.why == FileRead::kWhole ? 4u : 0u);
    // Closed before the next case, so each case meets only its own holder.
    CloseHandle(other);
  }
}

}  // namespace
}  // namespace velmarin::runtime
