#pragma once

#include <qelvesklumo/controls/UI_Preview.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "preview": a picture that the host renders. The value of the cell of "bind_view" goes to the
// colour management with the picture's place on the screen, unread; the cell of "bind_controller"
// is set to the preview's state at each change (its size, each step of a pan, each zoom), together
// with the identifier of its drawing area and async_blit, through which the host delivers the
// pixels. The sheet never disables it.
class UI_LumoPreviewAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoPreviewAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);
  void display(const any_regular_t& value);
  void monitor(tamrel::setter_t<any_regular_t> setter) { mSetter = std::move(setter); }

  controls::UI_Preview& GetPreview() const { return *mPreview; }

 private:
  // A change that the preview reports while the cell is being set is dropped, and so is the
  // placing of a layout that setting it left for the view to do, unless that changed the size.
  void ChangeNotifier();
  void AwaitLayoutOfOwnReport();

  controls::UI_PreviewSharedPtr mPreview;
  tamrel::setter_t<any_regular_t> mSetter;
  bool mInNotification = false;
  bool mColorManaged;
  bool mPlacing = false;
  // Set while the view owes a layout to the last report: its placing reports no unchanged size.
  bool mAwaitingOwnLayout = false;
  std::pair<std::int32_t, std::int32_t> mReportedSize{-1, -1};
};

// The dictionary that "bind_controller" gets. Its "__toggle__" flips with each dictionary that any
// preview of the process sends, so that no two in a row are equal.
dictionary_t MakePreviewStateDictionary(const controls::PreviewState& state);

WidgetNode QEL_PreviewAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
