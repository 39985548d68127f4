// One move-only owner for every kind of Windows handle: the handle and the
// routine that releases it, nothing more.
#pragma once

#include <windows.h>

#include <utility>

namespace velmarin::runtime {

template <typename Handle, typename Release>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  // For the out-parameter of a creating call; releases what was held.
  Handle* put() {
    reset();
    return &handle_;
  }
  // Gives up ownership without releasing.
  Handle release() { return std::exchange(handle_, Handle{}); }
  void reset(Handle handle = Handle{}) {
    if (handle_) Release{}(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_{};
};

// Adapts a plain release function, such as a GDI+ or COM one, to an owner.
template <auto Free>
struct CallRelease {
  template <typename Handle>
  void operator()(Handle handle) const { Free(handle); }
};

struct FreeGlobalMemory {
  void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteDeviceContext {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct DestroyWindowHandle {
  void operator()(HWND window) const { DestroyWindow(window); }
};
struct CloseKernelHandle {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
// A COM interface pointer: one reference, given back with Release.
struct ReleaseComReference {
  template <typename Interface>
  void operator()(Interface* object) const { object->Release(); }
};
template <typename Interface>
using ComReference = UniqueHandle<Interface*, ReleaseComReference>;

struct DestroyIconHandle {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};

}  // namespace velmarin::runtime
