#pragma once

#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

class UI_QELLumoRoot;

// The base of the adapters that a host's ClientWidgetAdapterFactory makes. As it stands it is a
// container that takes no room and has no node.
class UI_QELClientWidgetLumoAdapter : public UI_LumoNodeAdapterBase {
 public:
  UI_QELClientWidgetLumoAdapter(const dictionary_t& params, const WidgetNode& /*parent*/,
                                const FactoryToken& token)
      : UI_LumoNodeAdapterBase(params, token) {}

  // Called by the view's layout engine.
  virtual void measure(tamrel::extents_t& /*extents*/) {}
  virtual void place(const tamrel::place_data_t& /*place*/) {}

  // The node that is registered under the widget's identifier and gets its children's controls.
  virtual qelui::ui::UI_NodeSharedPtr GetContainer() { return nullptr; }

  // Asked for while the view has no root. The adapter goes on owning what it returns.
  virtual UI_QELLumoRoot* GetQELLumoRoot() { return nullptr; }

  // Whether the layout engine arranges the widget's children inside it.
  virtual bool GetIsContainer() const { return true; }

  // The widget's name in the layout; empty until the host's factory has returned.
  name_t GetWidgetName() const { return mWidgetName; }
  void SetWidgetName(name_t name) { mWidgetName = name; }

 private:
  name_t mWidgetName;
};

}  // namespace qelvesklumo
