// Picture objects: a bitmap made from BMP bytes, wrapped by
// OleCreatePictureIndirect, and properties read through IDispatch.
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>
#include <utility>

#include "base/code_page_win.h"
#include "base/gdi_win.h"
#include "base/unique_handle_win.h"
#include "runtime/picture_object.h"
#include "runtime/plain_bmp.h"

namespace velmarin::runtime {
namespace {

IUnknown* Unknown(void* object) { return static_cast<IUnknown*>(object); }

// A bitmap compatible with the screen holding the pixels of a plain BMP;
// null for any other bytes, or when GDI refuses.
kit::gdi::Object<HBITMAP> BitmapFromBmp(const PictureBytes& bytes) {
  const std::optional<PlainBmp> bmp = ReadPlainBmp(bytes.data(), bytes.size());
  if (!bmp) return {};
  // The header as GDI needs it; anything past its first 40 bytes is not used.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = bmp->width;
  info.bmiHeader.biHeight = bmp->height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bmp->bits_per_pixel);
  info.bmiHeader.biCompression = BI_RGB;
  const kit::gdi::WindowDc screen(nullptr);
  if (!screen.dc()) return {};
  return kit::gdi::Object<HBITMAP>(CreateDIBitmap(screen.dc(), &info.bmiHeader, CBM_INIT,
                                                  bytes.data() + bmp->rows_offset, &info, DIB_RGB_COLORS));
}

}  // namespace

ObjectVar::~ObjectVar() { ReleaseObjectVar(*this); }

ObjectVar::ObjectVar(ObjectVar&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

ObjectVar& ObjectVar::operator=(ObjectVar&& other) noexcept {
  if (this != &other) Hold(std::exchange(other.object_, nullptr));
  return *this;
}

void ObjectVar::Hold(void* object) {
  if (object_) Unknown(object_)->Release();
  object_ = object;
}

int MakePictureObject(ObjectVar& var, const PictureBytes& bytes) {
  kit::gdi::Object<HBITMAP> bitmap = BitmapFromBmp(bytes);
  PICTDESC description{};
  description.cbSizeofstruct = sizeof description;
  description.picType = bitmap ? PICTYPE_BITMAP : PICTYPE_NONE;
  description.bmp.hbitmap = bitmap.get();
  description.bmp.hpal = nullptr;
  IPictureDisp* picture = nullptr;
  // The picture owns the bitmap: releasing its last reference deletes it.
  if (FAILED(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, reinterpret_cast<void**>(&picture))) ||
      !picture)
    return 0;
  bitmap.release();
  var.Hold(picture);
  return 1;
}

double GetObjectNumber(const ObjectVar& var, std::string_view name) {
  if (var.empty()) return 0;
  ComReference<IDispatch> dispatch;
  if (FAILED(Unknown(var.object())->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.put()))) ||
      !dispatch)
    return 0;
  std::wstring wide = WideFromCp936(name);
  LPOLESTR names[] = {wide.data()};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(dispatch.get()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return 0;
  DISPPARAMS no_arguments{};
  VARIANT value;
  VariantInit(&value);
  if (FAILED(dispatch.get()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &no_arguments, &value,
                                    nullptr, nullptr)) &&
      FAILED(dispatch.get()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &no_arguments, &value,
                                    nullptr, nullptr)))
    return 0;
  double number = 0;
  if (SUCCEEDED(VariantChangeType(&value, &value, 0, VT_R8))) number = value.dblVal;
  VariantClear(&value);
  return number;
}

void ReleaseObjectVar(ObjectVar& var) { var.Hold(nullptr); }

}  // namespace velmarin::runtime
