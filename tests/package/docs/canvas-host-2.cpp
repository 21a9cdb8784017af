// A view of the canvas page, made in a host's function from the names that the text around it
// gives.

#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QVBoxLayout>
#include <QWidget>

#include <string>

using tamrel::dictionary_t;

QWidget* MakeView(tamrel::wyx_canvas::version_0::ICanvasWidgetSet* set, const std::string& script,
                  const std::shared_ptr<tamrel::sheet_t>& model, const dictionary_t& params,
                  QVBoxLayout* hostLayout) {
#include "block.cpp"
  return view;
}
