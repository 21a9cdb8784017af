// A library whose get_widget_set gives no widget set, as one may when it cannot start.
namespace tamrel::wyx_canvas::version_0 {
class ICanvasWidgetSet;
}

extern "C" __attribute__((visibility("default"))) tamrel::wyx_canvas::version_0::ICanvasWidgetSet*
get_widget_set() {
  return nullptr;
}
