// The whole-file read: one file, read sharing only, one read.
#include <windows.h>

#include <climits>

#include "base/code_page_win.h"
#include "runtime/form_runtime.h"
#include "runtime/handles_win.h"

namespace velmarin::runtime {
namespace {

ByteArray Refused(FileRead reason, FileRead* why) {
  if (why) *why = reason;
  return {};
}

}  // namespace

ByteArray LoadFileBytes(std::wstring_view path, FileRead* why) {
  if (path.empty()) return Refused(FileRead::kNoName, why);
  const std::wstring name(path);  // NUL-terminated for the system
  // Others may read the file while we do, but a file being written is not read half-done.
  const OwnedFile file = OwnFile(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return Refused(FileRead::kCannotOpen, why);

  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file.get(), &length)) return Refused(FileRead::kReadFailed, why);
  if (length.QuadPart == 0) return Refused(FileRead::kEmpty, why);
  // The count of one read is signed 32-bit in the program's own terms.
  if (length.QuadPart < 0 || length.QuadPart > INT_MAX) return Refused(FileRead::kTooLarge, why);

  const auto size = static_cast<DWORD>(length.QuadPart);
  ByteArray bytes = ByteArray::TryForFilling(size);
  if (bytes.empty()) return Refused(FileRead::kNoMemory, why);
  DWORD got = 0;
  if (!ReadFile(file.get(), bytes.data(), size, &got, nullptr)) return Refused(FileRead::kReadFailed, why);
  // A file that shrank since its length was taken: what came is what it holds now.
  if (got == 0) return Refused(FileRead::kEmpty, why);
  bytes.Shorten(got);
  if (why) *why = FileRead::kWhole;
  return bytes;
}

ByteArray LoadFileBytes(std::string_view cp936_name, FileRead* why) {
  return LoadFileBytes(std::wstring_view(WideFromCp936(cp936_name)), why);
}

}  // namespace velmarin::runtime
