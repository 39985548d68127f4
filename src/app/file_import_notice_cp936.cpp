// The messages of the picture-file import, in the program's own words.
#include "app/file_import_notice.h"

namespace velmarin::app {
namespace {

// Prefix of every refusal message.
constexpr std::string_view kNotLoaded = "图片没有导入：";

// The reason, around the file's name in quotes.
struct Reason {
  std::string_view before;
  std::string_view after;
};

// Wording for a read that did not take in the whole file; any outcome not named in the switch,
// such as kNoName, gets the could-not-open text.
Reason ReadReason(runtime::FileRead read) {
  switch (read) {
    case runtime::FileRead::kEmpty: return {"文件“", "”是空的，里面没有图片。"};
    case runtime::FileRead::kTooLarge: return {"文件“", "”有 2 GB 或更大，无法读入。"};
    case runtime::FileRead::kNoMemory: return {"内存不足，无法读入文件“", "”。"};
    case runtime::FileRead::kReadFailed: return {"读取文件“", "”时出错。"};
    default: return {"无法打开文件“", "”：它可能已被删除或移走，没有读取权限，或正被别的程序写入。"};
  }
}

// Only kTooLarge has its own text; every other verdict is reported as a picture that cannot be
// shown or is damaged.
Reason PictureReason(kit::PictureVerdict verdict) {
  if (verdict == kit::PictureVerdict::kTooLarge)
    return {"文件“", "”中的图片尺寸太大，内存容纳不下。"};
  return {"文件“", "”不是能显示的图片（BMP、JPEG、GIF、ICO 或 PNG），或者图片已损坏。"};
}

}  // namespace

std::string FileImportRefusal(std::string_view cp936_name, runtime::FileRead read, kit::PictureVerdict verdict) {
  if (read == runtime::FileRead::kWhole && verdict == kit::PictureVerdict::kShows) return {};
  // A failed read outranks the verdict, which is looked at only for a whole read; the name goes
  // unchanged between the before and after parts.
  const Reason reason = read == runtime::FileRead::kWhole ? PictureReason(verdict) : ReadReason(read);
  std::string message(kNotLoaded);
  message.append(reason.before).append(cp936_name).append(reason.after);
  return message;
}

std::string_view FileDialogFailure() { return "图片没有导入：选择文件的对话框无法打开。"; }

}  // namespace velmarin::app
