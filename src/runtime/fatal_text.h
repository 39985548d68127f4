// The texts of a fatal runtime error, in code page 936, as the error box shows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/router.h"

namespace velmarin::runtime {

// "运行时出错!" and two line breaks; "错误代码：" with the code and two line
// breaks only for a code other than 0; "错误信息：" with the text and one line
// break only for a text that is not empty. Line breaks are CR LF.
std::string FatalBoxText(std::int32_t code, std::string_view text);

// The caption of the error box: "错误".
std::string_view FatalBoxCaption();

// The text of one of the runtime's own fatal errors.
std::string_view FatalErrorText(FatalError error);

// "分配 N 字节内存失败!" for an allocation of `bytes` bytes.
std::string AllocationFailureText(std::size_t bytes);

}  // namespace velmarin::runtime
