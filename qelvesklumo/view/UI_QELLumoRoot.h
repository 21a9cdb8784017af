#pragma once

// The root of a view, which the view owns and destroys when it is released. A caller that keeps it
// across a call out keeps a ViewHandle instead. UI thread only.

#include <qelcore/config/Export.h>
#include <qelui/paint/Geometry.h>
#include <qelui/ui/DialogResponse.h>
#include <qelui/ui/NodeHandle.h>
#include <qelvesklumo/utility/Values.h>

#include <cstdint>
#include <string>
#include <utility>

namespace qelui::ui {
class UI_Dialog;
}

namespace tamrel {
enum evaluate_options_t : int;
}

namespace qelvesklumo {

class UI_LumoViewHolder;
class FactoryToken;

// Ties a view to the toolkit container that holds all of it. The widget that makes the container
// makes the root. It is destroyed with its view, and by nobody else: code that keeps it across a
// call that may release the view keeps a ViewHandle instead.
class QELVESKLUMO_API UI_QELLumoRoot {
 public:
  // `name` is the kind of view, such as "dialog" or "subview".
  UI_QELLumoRoot(std::string name, const FactoryToken& token);
  UI_QELLumoRoot(const UI_QELLumoRoot&) = delete;
  UI_QELLumoRoot& operator=(const UI_QELLumoRoot&) = delete;
  virtual ~UI_QELLumoRoot() = default;

  // Makes the view appear. For a dialog this returns when the dialog has closed, and the root may
  // be gone by then.
  virtual void Show() = 0;
  virtual qelui::ui::UI_NodeSharedPtr GetRootContainer() = 0;

  // Gives the focus to the view's focused node, if the view has a parent node or a host window.
  virtual void SetInitialFocus();
  virtual qelui::ui::UI_NodeSharedPtr GetNodeWithInitialFocus();

  // The layout theme of a view whose script names none; empty for an unknown kind of view.
  virtual name_t GetDefaultLayoutTheme() const;

  // Called at the moment of the view's release. The root is destroyed then or soon after.
  virtual void ViewReleased() {}

  // Null if the container is not a dialog.
  boost::intrusive_ptr<qelui::ui::UI_Dialog> GetParentDialog();

  // Closes the view's dialog with `response`, as its OK or Cancel button would; does nothing if the
  // container is not a dialog. The view may be released before this returns.
  void CloseDialog(qelui::ui::DialogResponse response);

  // Lays the view out at the given size, raised to the minimum, and returns that size rather than
  // the one the layout arrived at. With `full` the widgets are measured afresh.
  std::pair<std::int32_t, std::int32_t> LUMOAdjust(tamrel::evaluate_options_t options,
                                                   std::int32_t width, std::int32_t height,
                                                   bool full);

  // Lays the view out, without measuring again, at the size that reaches from the whole pixel of
  // `area`'s origin to the whole pixel past its origin and its size rounded up.
  void AdjustTo(const qelui::RectF32& area);

  // A minimum of 0 is none.
  std::int32_t GetMinWidth() const { return mMinWidth; }
  std::int32_t GetMinHeight() const { return mMinHeight; }
  void SetMinWidth(std::int32_t width) { mMinWidth = width; }
  void SetMinHeight(std::int32_t height) { mMinHeight = height; }

  UI_LumoViewHolder* GetLumoViewHolder() const { return mViewHolder; }
  const std::string& GetName() const { return mName; }

 protected:
  // Gives the focus to the view's focused node, wherever the view is hosted.
  void FocusInitialNode() const;

 private:
  std::string mName;
  UI_LumoViewHolder* mViewHolder;
  std::int32_t mMinWidth = 0;
  std::int32_t mMinHeight = 0;
};

}  // namespace qelvesklumo
