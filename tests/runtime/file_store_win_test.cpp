// The whole-file write under Wine: written whole, replaced in one step, and
// on every failure the old file kept and no temporary file left.
#include "runtime/file_store.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace velmarin::runtime {
namespace {

// Each test gets its own folder under the temporary path, named with Hangul and the process id,
// and TearDown empties and removes it.
class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // A folder name code page 936 cannot spell: Hangul.
    folder_ = std::wstring(temp) + L"velmarin 저장 " + std::to_wstring(GetCurrentProcessId());
    // A folder left by an earlier run with the same process id is reused rather than failing the
    // test.
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    path_ = folder_ + L"\\\\picture.jpg";  // the doubled separator the save path has
  }
  void TearDown() override {
    // Clearing the attributes lets a read-only file be deleted. An entry that DeleteFileW refuses
    // is the folder one test puts in the file's place, so it is removed as a directory.
    for (const std::wstring& name : Entries()) {
      const std::wstring entry = folder_ + L"\\" + name;
      SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (!DeleteFileW(entry.c_str())) RemoveDirectoryW(entry.c_str());
    }
    RemoveDirectoryW(folder_.c_str());
  }

  // Lists every name but "." and ".."; the tests compare it to prove no temporary file stays
  // behind.
  std::vector<std::wstring> Entries() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder_ + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

  // Returns "(none)" when the file cannot be opened. Only the low part of the size is read, which
  // is enough for the at most 3 MiB these tests write.
  std::string Content() const {
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(none)";
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    return bytes.substr(0, read);
  }

  std::wstring folder_, path_;
};

ByteArray Bytes(std::string_view text) { return ByteArray(text.data(), text.size()); }

TEST_F(FileStoreTest, WritesAndReplacesWholeLeavingOnlyTheFile) {
  // StoreFile returns 0 on success and a system error code otherwise, which SystemErrorText turns
  // into a message.
  EXPECT_EQ(StoreFile(path_, Bytes("first picture")), 0u);
  EXPECT_EQ(Content(), "first picture");
  EXPECT_EQ(StoreFile(path_, Bytes("second")), 0u);
  EXPECT_EQ(Content(), "second");
  // After two writes the folder holds only the file itself.
  EXPECT_EQ(Entries(), std::vector<std::wstring>{L"picture.jpg"});
  // 3 << 20 is 3145728 bytes, a write far larger than the short texts.
  const ByteArray large(3u << 20);
  EXPECT_EQ(StoreFile(path_, large), 0u);
  EXPECT_EQ(Content().size(), large.size());
}

TEST_F(FileStoreTest, AFailureKeepsTheOldFileAndLeavesNothingBehind) {
  struct Way {
    const char* what;
    void (*block)(const std::wstring& path, HANDLE* held);
  };
  const Way ways[] = {
      {"read-only file", [](const std::wstring& p, HANDLE*) { SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_READONLY); }},
      {"file held open without sharing",
       [](const std::wstring& p, HANDLE* held) {
         *held = CreateFileW(p.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Each way starts from a fresh "old" file.
    ASSERT_EQ(StoreFile(path_, Bytes("old")), 0u);
    HANDLE held = INVALID_HANDLE_VALUE;
    way.block(path_, &held);
    const std::uint32_t error = StoreFile(path_, Bytes("new picture"));
    // The held handle shares nothing, so it must be closed before Content can open the file.
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    EXPECT_NE(error, 0u);
    EXPECT_FALSE(SystemErrorText(error).empty());
    EXPECT_EQ(Content(), "old");
    EXPECT_EQ(Entries(), std::vector<std::wstring>{L"picture.jpg"});
    // Clearing read-only lets the next way's first write and TearDown's delete succeed.
    SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(FileStoreTest, NoFileWhereItCannotGo) {
  // A folder in the file's place.
  ASSERT_TRUE(CreateDirectoryW(path_.c_str(), nullptr));
  // A folder in the file's place makes the store fail, and the folder stays the only entry.
  EXPECT_NE(StoreFile(path_, Bytes("x")), 0u);
  EXPECT_EQ(Entries(), std::vector<std::wstring>{L"picture.jpg"});
  // With the folder gone, the final check can expect an empty folder.
  RemoveDirectoryW(path_.c_str());
  // A folder that does not exist, and no path at all.
  EXPECT_NE(StoreFile(folder_ + L"\\missing\\picture.jpg", Bytes("x")), 0u);
  EXPECT_NE(StoreFile(L"", Bytes("x")), 0u);
  // Neither failing path left anything in the test folder.
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace velmarin::runtime
