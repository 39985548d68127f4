// Constants of the window definition turned into the values controls receive.
#pragma once

#include "runtime/definition.h"
#include "runtime/value.h"

namespace velmarin::runtime {

// Integers, yes/no, colours and ARGB values become int32_t; a text becomes a
// Text (the empty string the empty Text); a picture the whole bytes of the
// built-in file that `assets` names (empty when it names none); a block its
// bytes; skins and fonts stay the definition's own constants.
PropertyValue ValueOf(const ConstValue& value, AssetResolver assets);

}  // namespace velmarin::runtime
