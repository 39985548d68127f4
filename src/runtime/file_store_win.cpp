// The whole-file write through a temporary file beside the target, so that a
// failure never leaves a half-written picture where the old one was.
#include <windows.h>

#include <string>

#include "base/code_page_win.h"
#include "runtime/file_store.h"
#include "runtime/handles_win.h"

namespace velmarin::runtime {
namespace {

// The failed call's error; never 0, which would read as success.
DWORD LastError() {
  const DWORD error = GetLastError();
  return error ? error : ERROR_GEN_FAILURE;
}

// The temporary file, deleted unless it has taken the target's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::wstring& target) {
    const std::size_t slash = target.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring(L".") : target.substr(0, slash + 1);
    wchar_t name[MAX_PATH] = {};
    // Made in the target's folder: a rename within one volume is one step.
    if (GetTempFileNameW(folder.c_str(), L"qvs", 0, name)) path_ = name;
    else error_ = LastError();
  }
  ~TemporaryFile() {
    if (!path_.empty()) DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::wstring& path() const { return path_; }
  DWORD error() const { return error_; }
  void Placed() { path_.clear(); }

 private:
  std::wstring path_;
  DWORD error_ = 0;
};

DWORD WriteAll(HANDLE file, const ByteArray& bytes) {
  const std::uint8_t* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(file, at, chunk, &written, nullptr)) return LastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    at += written;
    left -= written;
  }
  return FlushFileBuffers(file) ? ERROR_SUCCESS : LastError();
}

}  // namespace

std::uint32_t StoreFile(const std::wstring& path, const ByteArray& bytes) {
  if (path.empty()) return ERROR_INVALID_NAME;
  // Windows refuses to replace a read-only file; Wine, run as root, would
  // not, and the user's "keep this file" would be lost.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
  TemporaryFile temporary(path);
  if (temporary.path().empty()) return temporary.error();
  {
    const OwnedFile file = OwnFile(CreateFileW(temporary.path().c_str(), GENERIC_WRITE, 0, nullptr,
                                               TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return LastError();
    if (const DWORD error = WriteAll(file.get(), bytes)) return error;
  }
  if (!MoveFileExW(temporary.path().c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return LastError();
  temporary.Placed();
  return ERROR_SUCCESS;
}

std::string SystemErrorText(std::uint32_t code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0 || !text) return {};
  std::wstring wide(text, length);
  LocalFree(text);
  while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ')) wide.pop_back();
  return Cp936FromWide(wide);
}

}  // namespace velmarin::runtime
