#pragma once

#include <qelui/ui/Application.h>
#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace test_support {

namespace wyx = tamrel::wyx_canvas::version_0;

// What KestorLumoCanvasCreate gives back.
struct CanvasView {
  QWidget* mNative = nullptr;
  tamrel::sheet_t* mLayoutSheet = nullptr;
  qelvesklumo::name_t mWidget;
  qelvesklumo::dictionary_t mWidgetParams;
  void* mRoot = nullptr;
};

// A widget set in a host that has a QApplication but has not started the toolkit, as a canvas
// host is.
class CanvasHost : public testing::Test {
 protected:
  void SetUp() override {
    qelui::ui::StopApplication();
    mSet.reset(get_widget_set());
  }

  void TearDown() override { mSet->Terminate(); }

  // `layout` is a whole layout script, or what LayoutScript makes one of.
  CanvasView Create(std::string_view layout, const qelvesklumo::dictionary_t& params = {},
                    qelvesklumo::SheetSharedPtr sheet = nullptr) {
    const std::string script = LayoutScript(layout);
    CanvasView view;
    view.mNative = mSet->KestorLumoCanvasCreate(
        script.data(), static_cast<std::uint32_t>(script.size()), sheet, params, view.mLayoutSheet,
        &view.mWidget, &view.mWidgetParams, &view.mRoot);
    return view;
  }

  std::unique_ptr<wyx::ICanvasWidgetSet> mSet;
};

}  // namespace test_support
