// The fatal-error texts; this file is compiled to code page 936 literals.
#include "runtime/fatal_text.h"

namespace velmarin::runtime {

std::string FatalBoxText(std::int32_t code, std::string_view text) {
  std::string box = "运行时出错!\r\n\r\n";
  if (code != 0) {
    box += "错误代码：";
    box += std::to_string(code);
    box += "\r\n\r\n";
  }
  if (!text.empty()) {
    box += "错误信息：";
    box += text;
    box += "\r\n";
  }
  return box;
}

std::string_view FatalBoxCaption() { return "错误"; }

std::string_view FatalErrorText(FatalError error) {
  switch (error) {
    case FatalError::DefinitionUnreadable: return "载入窗口模板数据段出错!";
    case FatalError::StartWindowFailed: return "载入启动窗口失败";
    case FatalError::EventWindowMissing: return "未找到引发事件的窗口";
    case FatalError::EventControlMissing: return "未找到引发事件的窗口组件";
    case FatalError::EventControlInvalid: return "引发事件的窗口组件无效";
    case FatalError::PropertyWindowNotLoaded: return "未载入欲访问窗口组件所在的窗口";
    case FatalError::ControlWindowMissing: return "指定窗口尚未载入";
    case FatalError::QueryWindowMissing: return "指定窗口或窗口组件不存在或尚未载入";
  }
  return {};
}

std::string AllocationFailureText(std::size_t bytes) {
  // The whole size, unsigned: a request above 2 GiB must not read as negative.
  return "分配 " + std::to_string(bytes) + " 字节内存失败!";
}

}  // namespace velmarin::runtime
