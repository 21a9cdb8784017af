#pragma once

// What a canvas host and the library say to each other. A host that draws its own canvas loads the
// library at run time, finds `get_widget_set` by its plain name and goes on through the widget set
// that it returns. This header needs neither Qt nor the toolkit.

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace tamrel {

class sheet_t;
class virtual_machine_t;

namespace wyx_canvas::version_0 {

// The name by which values of a procedure type are known on both sides.
template <std::size_t Size>
struct type_name_t {
  // NOLINTNEXTLINE(google-explicit-constructor): written as a string literal.
  constexpr type_name_t(const char (&text)[Size]) { std::copy_n(text, Size, text_m); }

  char text_m[Size];
};

// A plain function of the host's or of the library's, in a value of a type of its own, so that a
// dictionary can carry it. Null calls nothing; calling it then is the caller's fault.
template <type_name_t Name, class Signature>
struct procedure_t;

template <type_name_t Name, class Result, class... Arguments>
struct procedure_t<Name, Result(Arguments...)> {
  using function_t = Result (*)(Arguments...);

  function_t function_m = nullptr;

  explicit operator bool() const noexcept { return function_m != nullptr; }
  Result operator()(Arguments... arguments) const { return function_m(arguments...); }

  friend bool operator==(const procedure_t&, const procedure_t&) = default;
};

// The library's monitors, which the host calls with the news.
using monitor_option_t =
    procedure_t<"monitor_option_t:version_0:wyx_canvas:tamrel", void(const any_regular_t& news)>;

// Writes the pixels of `data` for the display that `profile` describes into `output`: four bytes
// (alpha, red, green, blue) for a colour, the QImage that `output` points at for a picture.
using color_management_proc =
    procedure_t<"color_management_proc:version_0:wyx_canvas:tamrel",
                void(const dictionary_t& profile, const any_regular_t& data, void* output)>;

// The translation of a UTF-8 text, as UTF-8 bytes.
using localization_proc = procedure_t<"localization_proc:version_0:wyx_canvas:tamrel",
                                      std::vector<char>(const char* text)>;

// Told the native view of a canvas view that has just been released.
using layout_cleanup_proc =
    procedure_t<"layout_cleanup_proc:version_0:wyx_canvas:tamrel", void(void* native_view)>;

// Throws an exception of the kind that the number names, for the host's tests of the boundary.
using exception_tester =
    procedure_t<"exception_tester:version_0:wyx_canvas:tamrel", void(std::int16_t kind)>;

// Hears of the actions of a view's widgets. `data` is what the host gave with it.
using button_notifier_t = procedure_t<"button_notifier_t:version_0:wyx_canvas:tamrel",
                                      void(name_t action, const any_regular_t& value, void* data)>;

// The bytes of a named resource; none if there is no such resource.
using resource_provider_t = procedure_t<"resource_provider_t:wyx_canvas:tamrel",
                                        std::vector<std::uint8_t>(name_t name, void* data)>;

using sheet_shared_ptr_t = std::shared_ptr<sheet_t>;
using layout_sheet_ptr_t = sheet_t*;
using opaque_layout_root_t = void*;

}  // namespace wyx_canvas::version_0

namespace implementation {

template <wyx_canvas::version_0::type_name_t Name, class Signature>
inline constexpr type_instance_t type_record<wyx_canvas::version_0::procedure_t<Name, Signature>> =
    {.name_m = Name.text_m};

}  // namespace implementation

namespace wyx_canvas::version_0 {

// The native view of a canvas view, which the host puts into its own widgets.
using WYXCanvasControlRef = QWidget*;

// The library's side of a canvas host. The host owns it and deletes it; there may be several, and
// they share the one start of the toolkit. Everything runs on the host's user interface thread.
class ICanvasWidgetSet {
 public:
  // Starts the toolkit's services for the host, if that is still to do, takes the host's
  // procedures ("color_management_proc", "localization_proc", "layout_cleanup_proc"; one of
  // another type counts as absent) and fills the monitors. Returns true.
  virtual bool Initialize(const dictionary_t& procedures) = 0;

  // "brightness_monitor", "theme_monitor" and "font_monitor", each a monitor_option_t; empty
  // before Initialize. The widget set owns the dictionary.
  virtual dictionary_t* GetMonitorProcs() = 0;

  // The machine that evaluates the expressions of every layout.
  virtual virtual_machine_t& GetVirtualMachine() = 0;

  // Runs one of the named actions; an unknown name does nothing and returns the empty value.
  virtual any_regular_t ExecuteAction(const name_t& action, const any_regular_t& argument) = 0;

  // Releases every view and ends the services that the widget set started. After it the monitors
  // do nothing and no view can be made; a second call does nothing more.
  virtual void Terminate() = 0;

  virtual ~ICanvasWidgetSet() = default;

  // Builds a view from the layout script `text` (`length` bytes) on the property model `sheet`,
  // whose top widget becomes a native view for the host. See docs/canvas-host.md for `params`.
  //
  // Returns the native view, which owns the view from then on and releases it when it is disposed
  // of. Fills `layout_sheet` with the view's layout sheet, the optional `widget_name` and
  // `widget_params` with its top widget's, and `root` with its container node. Returns null, with
  // the out-parameters null and nothing registered, if the layout makes no canvas or after
  // Terminate. Throws std::runtime_error for an error of the script, and what the layout sheet
  // throws for a "layout_state" that it cannot take; nothing stays registered then either.
  virtual WYXCanvasControlRef KestorLumoCanvasCreate(
      const char* text, std::uint32_t length, sheet_shared_ptr_t sheet, const dictionary_t& params,
      layout_sheet_ptr_t& layout_sheet, name_t* widget_name, dictionary_t* widget_params,
      opaque_layout_root_t* root) = 0;
};

// The signature of `get_widget_set`, for a host that looks it up with dlsym.
using get_widget_set_t = ICanvasWidgetSet* (*)();

}  // namespace wyx_canvas::version_0
}  // namespace tamrel

// A new widget set, which the caller deletes.
extern "C" tamrel::wyx_canvas::version_0::ICanvasWidgetSet* get_widget_set();
