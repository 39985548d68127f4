// The fatal-error box text: its layout, and its bytes in code page 936.
#include "runtime/fatal_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace velmarin::runtime {
namespace {

// The texts are GBK bytes; compared as UTF-8 they stay readable here.
std::string Utf8FromGbk(std::string_view gbk) {
  // A failure to open the converter returns a marker string, so the comparison fails with a
  // readable value instead of crashing.
  iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<no iconv>";
  // Twice the input plus 4 is enough. A two-byte GBK character becomes three UTF-8 bytes, and
  // ASCII stays one. For example, "运行时出错!" is 11 GBK bytes and becomes 16 UTF-8 bytes, in a buffer
  // of 26.
  std::string in(gbk), out(gbk.size() * 2 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t src_left = in.size(), dst_left = out.size();
  // iconv advances both pointers and lowers both counts; it returns (size_t)-1 on bytes that are
  // invalid or cut short.
  const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return "<not GBK>";
  // Keeps only the bytes written: the buffer size minus what is left.
  out.resize(out.size() - dst_left);
  return out;
}

TEST(FatalText, BoxBytesAreCodePage936) {
  // "运行时出错!" CRLF CRLF "错误代码：" "7" CRLF CRLF "错误信息：" "x" CRLF
  const std::string expected =
      "\xd4\xcb\xd0\xd0\xca\xb1\xb3\xf6\xb4\xed!\r\n\r\n"
      "\xb4\xed\xce\xf3\xb4\xfa\xc2\xeb\xa3\xba" "7\r\n\r\n"
      "\xb4\xed\xce\xf3\xd0\xc5\xcf\xa2\xa3\xba" "x\r\n";
  // With a code and a text, the box holds the heading, a blank line, the code line, a blank line
  // and the message line, each ending CR LF.
  EXPECT_EQ(FatalBoxText(7, "x"), expected);
}

TEST(FatalText, CodeAndTextLinesAppearOnlyWhenGiven) {
  struct Case {
    std::int32_t code;
    std::string_view text;  // code page 936
    const char* box;
  };
  // Code 0 drops the code line and an empty text drops the message line. Any other code, -1
  // included, is printed.
  const Case cases[] = {
      {0, "", "运行时出错!\r\n\r\n"},
      {0, FatalErrorText(FatalError::StartWindowFailed),
       "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {-1, "", "运行时出错!\r\n\r\n错误代码：-1\r\n\r\n"},
      {123, "ab", "运行时出错!\r\n\r\n错误代码：123\r\n\r\n错误信息：ab\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(Utf8FromGbk(FatalBoxText(c.code, c.text)), c.box);
  }
}

TEST(FatalText, EveryErrorHasItsText) {
  struct Case {
    FatalError error;
    const char* text;
  };
  const Case cases[] = {
      {FatalError::DefinitionUnreadable, "载入窗口模板数据段出错!"},
      {FatalError::StartWindowFailed, "载入启动窗口失败"},
      {FatalError::EventWindowMissing, "未找到引发事件的窗口"},
      {FatalError::EventControlMissing, "未找到引发事件的窗口组件"},
      {FatalError::EventControlInvalid, "引发事件的窗口组件无效"},
      {FatalError::PropertyWindowNotLoaded, "未载入欲访问窗口组件所在的窗口"},
      {FatalError::ControlWindowMissing, "指定窗口尚未载入"},
      {FatalError::QueryWindowMissing, "指定窗口或窗口组件不存在或尚未载入"},
  };
  // Each error is converted from code page 936 before comparing, so a byte error shows as "<not
  // GBK>".
  for (const Case& c : cases) EXPECT_EQ(Utf8FromGbk(FatalErrorText(c.error)), c.text);
  EXPECT_EQ(Utf8FromGbk(FatalBoxCaption()), "错误");
}

TEST(FatalText, AllocationFailureNamesTheWholeSize) {
  EXPECT_EQ(Utf8FromGbk(AllocationFailureText(4096)), "分配 4096 字节内存失败!");
  // Above 2 GiB the count must not turn negative.
  EXPECT_EQ(Utf8FromGbk(AllocationFailureText(3000000000u)), "分配 3000000000 字节内存失败!");
}

}  // namespace
}  // namespace velmarin::runtime
