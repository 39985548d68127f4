// A window host with no window: it records what the kit asks of it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/widgets/services.h"

namespace velmarin::test {

class FakeWindowHost : public kit::WindowHost {
 public:
  void Present(const kit::Rect& area) override { presented.push_back(area); }
  void StartTimer(kit::TimerId id, int milliseconds) override { timers[id] = milliseconds; }
  void StopTimer(kit::TimerId id) override;
  void CaptureMouse() override { ++captures; }
  void ReleaseMouse() override { ++releases; }
  void FocusWindow() override { ++focus_requests; }
  // Posted, as the window host does: nothing closes until DeliverPostedCloses.
  void RequestClose() override { ++close_requests; }
  void RequestMinimise() override { ++minimise_requests; }
  void BeginSystemDrag(int hit_code) override { drags.push_back(hit_code); }
  std::string ClipboardText(bool* lossy) override {
    if (lossy) *lossy = clipboard_lossy;
    return clipboard;
  }
  void SetClipboardText(std::string_view cp936) override { clipboard = cp936; }
  void ShowNotice(std::string_view cp936) override { notices.emplace_back(cp936); }

  bool TimerRunning(kit::TimerId id) const { return timers.count(id) != 0; }
  // The message loop's turn: each close posted and not yet delivered runs on_close.
  void DeliverPostedCloses();

  std::vector<kit::Rect> presented;
  std::map<kit::TimerId, int> timers;  // running timers and their periods
  std::vector<kit::TimerId> stopped;
  int captures = 0, releases = 0, focus_requests = 0;
  int close_requests = 0, minimise_requests = 0;
  int closes_delivered = 0;
  std::function<void()> on_close;  // what the window's closing does
  std::vector<int> drags;
  std::string clipboard;
  bool clipboard_lossy = false;  // the text had characters code page 936 cannot hold
  std::vector<std::string> notices;
};

}  // namespace velmarin::test
