// The test's own temporary folder and the files it writes there.
#include "support/temp_folder_win.h"

#include <gtest/gtest.h>

namespace velmarin::test {

TempFolder::TempFolder(const std::wstring& prefix) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // The process id keeps runs apart; if the folder already exists, CreateDirectoryW fails and that
  // is ignored.
  path_ = std::wstring(temp) + prefix + std::to_wstring(GetCurrentProcessId()) + L"\\";
  CreateDirectoryW(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() {
  // Only files written through Write are deleted, so the folder stays if anything else was put in
  // it.
  for (const std::wstring& file : files_) DeleteFileW(file.c_str());
  RemoveDirectoryW(path_.c_str());
}

std::wstring TempFolder::Write(const std::wstring& name, const void* bytes, std::size_t size, long long length) {
  const std::wstring file = path_ + name;
  files_.push_back(file);
  HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(h, INVALID_HANDLE_VALUE);
  if (h == INVALID_HANDLE_VALUE) return file;
  DWORD written = 0;
  if (size) WriteFile(h, bytes, static_cast<DWORD>(size), &written, nullptr);
  // A length past the bytes written extends the file without writing the rest; a shorter one
  // truncates it.
  if (length >= 0) {
    LARGE_INTEGER end;
    end.QuadPart = length;
    SetFilePointerEx(h, end, nullptr, FILE_BEGIN);
    SetEndOfFile(h);
  }
  CloseHandle(h);
  return file;
}

}  // namespace velmarin::test
