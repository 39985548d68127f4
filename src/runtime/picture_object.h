// Picture objects of the form runtime: a variable holding one object
// reference, an OLE picture made from picture bytes, and a number property of
// an object read by name through its automation interface.
#pragma once

#include <string_view>

#include "runtime/value.h"

namespace velmarin::runtime {

// Holds at most one COM object reference, released when the variable is
// emptied or ends. Move-only. The object is opaque here (an IUnknown* in the glue).
class ObjectVar {
 public:
  ObjectVar() = default;
  ~ObjectVar();
  ObjectVar(ObjectVar&& other) noexcept;
  ObjectVar& operator=(ObjectVar&& other) noexcept;
  ObjectVar(const ObjectVar&) = delete;
  ObjectVar& operator=(const ObjectVar&) = delete;

  bool empty() const { return object_ == nullptr; }
  void* object() const { return object_; }  // borrowed; null when empty
  // Takes over one reference; the one held before is released.
  void Hold(void* object);

 private:
  void* object_ = nullptr;
};

// Makes an OLE picture (IPictureDisp) that owns a bitmap compatible with the
// screen, decoded from `bytes`, and puts it into `var` in place of what it
// held. The bitmap is made from an uncompressed 24- or 32-bit BMP; empty bytes
// or bytes of any other kind give a picture that holds no bitmap. Gives 1 when
// a picture was stored, 0 when none could be made (`var` then keeps its content).
int MakePictureObject(ObjectVar& var, const PictureBytes& bytes);

// The property `name` of the object in `var`, bound by name through its
// automation interface, read as a property (else called as a method) and
// converted to a double. An empty variable, an unknown name, a failed call or
// a value that does not convert give 0.
double GetObjectNumber(const ObjectVar& var, std::string_view name);

// Releases the reference that `var` holds and leaves it empty.
void ReleaseObjectVar(ObjectVar& var);

}  // namespace velmarin::runtime
