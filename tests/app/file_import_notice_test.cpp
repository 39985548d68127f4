// When a picked picture file replaces the photo, and what the user is told when it does not.
#include "app/file_import_notice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmarin::app {
namespace {

using runtime::FileRead;
using Verdict = kit::PictureVerdict;

TEST(FileImportNotice, OnlyAWholeReadThatShowsReplacesThePhoto) {
  EXPECT_EQ(FileImportRefusal("C:\\a.png", FileRead::kWhole, Verdict::kShows), "");

  // Every other outcome names the file, and each reason has its own words.
  struct Case {
    FileRead read;
    Verdict verdict;
  };
  const Case refused[] = {
      {FileRead::kCannotOpen, Verdict::kEmpty}, {FileRead::kEmpty, Verdict::kEmpty},
      {FileRead::kTooLarge, Verdict::kEmpty},   {FileRead::kNoMemory, Verdict::kEmpty},
      {FileRead::kReadFailed, Verdict::kEmpty}, {FileRead::kWhole, Verdict::kNotAPicture},
      {FileRead::kWhole, Verdict::kTooLarge},
  };
  const std::string name = "D:\\\xCD\xBC\xC6\xAC\\x.png";  // D:\图片\x.png in code page 936
  std::set<std::string> messages;
  for (const Case& c : refused) {
    SCOPED_TRACE(static_cast<int>(c.read) * 10 + static_cast<int>(c.verdict));
    const std::string message = FileImportRefusal(name, c.read, c.verdict);
    EXPECT_NE(message.find(name), std::string::npos);
    messages.insert(message);
  }
  EXPECT_EQ(messages.size(), std::size(refused));
  // A read that failed is reported as such, whatever a check would have said.
  EXPECT_EQ(FileImportRefusal(name, FileRead::kEmpty, Verdict::kShows),
            FileImportRefusal(name, FileRead::kEmpty, Verdict::kEmpty));
  EXPECT_FALSE(FileDialogFailure().empty());
}

}  // namespace
}  // namespace velmarin::app
