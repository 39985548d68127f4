// A small program image for the runtime's Wine tests: one window, two
// controls of a fake kind, the runtime's own file dialog, and handlers that
// note what they see.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "runtime/common_dialog.h"
#include "runtime/control.h"
#include "runtime/form_runtime.h"

namespace velmarin::runtime::testing {

constexpr std::uint32_t kWindowId = 0x52010001;
constexpr std::uint32_t kFirstId = 0x16010001;
constexpr std::uint32_t kSecondId = 0x16010002;
constexpr std::uint32_t kDialogId = 0x1601327D;

// What happened, in order: "create <id>", "all-created <id>", "shown <id>",
// "place <id>", "destroyed <id>", and whatever the handlers add.
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
inline void Note(const std::string& line) { Log().push_back(line); }
inline std::string Id(std::uint32_t id) { return std::to_string(id & 0xFF); }

// Raises its event 0 while it is created and given its settings: the runtime
// must call no handler for those.
class FakeControl final : public Control {
 public:
  explicit FakeControl(const ControlContext& context)
      : id_(context.def->id), window_id_(context.window_id), events_(context.events) {
    Note("create " + Id(id_));
    Raise(0);
  }
  ~FakeControl() override { Note("destroyed " + Id(id_)); }

  PropertyValue GetProperty(int number) override {
    const int slot = number - kFirstKindProperty;
    return slot >= 0 && slot < kSlots ? CopyValue(values_[slot]) : std::monostate{};
  }
  void SetProperty(int number, const PropertyValue& value) override {
    Raise(0);
    const int slot = number - kFirstKindProperty;
    if (slot >= 0 && slot < kSlots) values_[slot] = CopyValue(value);
  }
  void OnAllCreated() override { Note("all-created " + Id(id_)); }
  void OnWindowShown() override { Note("shown " + Id(id_)); }
  void OnPlaceChanged(const kit::Rect& place) override {
    Note("place " + Id(id_) + " " + std::to_string(place.w));
  }

  bool Raise(int event) {
    EventRecord record;
    record.window_id = window_id_;
    record.control_id = id_;
    record.event = event;
    return events_->RaiseEvent(record);
  }

 private:
  static constexpr int kSlots = 4;
  std::uint32_t id_;
  std::uint32_t window_id_;
  EventSink* events_;
  PropertyValue values_[kSlots];
};

inline std::vector<FakeControl*>& Fakes() {
  static std::vector<FakeControl*> fakes;
  return fakes;
}

inline std::unique_ptr<Control> CreateFake(const ControlContext& context) {
  auto control = std::make_unique<FakeControl>(context);
  Fakes().push_back(control.get());
  return control;
}

// Handlers: 0 the window's created event, 1 to 3 its moved, resized and
// focus events, 4 the first control's event 0, 5 its idle event. Each notes the event and
// whether the window was visible then.
inline void (*window_event_observer)(const char* name) = nullptr;  // set by a test
inline void NoteWindowEvent(const char* name) {
  if (window_event_observer) window_event_observer(name);
}
inline void OnCreated() { NoteWindowEvent("created"); }
inline void OnMoved() { NoteWindowEvent("moved"); }
inline void OnResized() { NoteWindowEvent("resized"); }
inline void OnFocus() { NoteWindowEvent("focus"); }
inline void OnFirstClicked() { Note("clicked"); }
inline int idle_calls = 0;
inline void OnIdle() { ++idle_calls; }

inline const Handler kHandlers[] = {OnCreated, OnMoved, OnResized, OnFocus, OnFirstClicked, OnIdle};
inline const Binding kWindowBindings[] = {{0, 0}, {3, 1}, {4, 2}, {-7, 3}, {7, 5}};
inline const Binding kFirstBindings[] = {{0, 4}};

inline const unsigned char kPictureBytes[] = {'G', 'I', 'F', '8', '9', 'a'};
inline AssetBytes TestAssets(const char* name) {
  if (std::strcmp(name, "logo.gif") == 0) return {kPictureBytes, sizeof kPictureBytes};
  return {};
}

inline const PropertyInit kFirstProperties[] = {
    {4, "tagged"}, {8, std::int32_t{42}}, {9, "text"}, {10, Picture{"logo.gif"}}, {11, Colour{0x00FF0000}}};
inline const ControlDef kControls[] = {
    {"first", ControlKind::ButtonEx, kFirstId, 10, 20, 30, 40, 0, kFirstBindings, kFirstProperties},
    // Its visible flag cannot show it: the kind keeps its window hidden.
    {"second", ControlKind::ButtonEx, kSecondId, 100, 200, 50, 60, kVisible, {}, {}},
    {"dialog", ControlKind::CommonDlg, kDialogId, 8, 8, 16, 24, 0, {}, {}},
};
inline const WindowDef kWindows[] = {
    {kWindowId, {"", ControlKind::Window, kWindowControlId, 50, 50, 828, 701, kVisible, kWindowBindings, {}},
     kControls},
};

inline const ControlKindInfo kKinds[] = {
    {ControlKind::ButtonEx, /*hidden_window=*/true, /*raises_events=*/true, CreateFake},
    CommonDialogKind(),
};

inline const ProgramImage& TestProgram() {
  static const ProgramImage image{kWindows, kHandlers, kKinds, TestAssets, nullptr, nullptr};
  return image;
}

}  // namespace velmarin::runtime::testing
