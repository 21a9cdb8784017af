#pragma once

#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/UI_LumoNodeAdapters.h>
#include <qelvesklumo/view/UI_LumoManager.h>

#include <functional>
#include <string_view>

namespace qelvesklumo {

// The host widget "probe": a box of 40 by 20 that calls a hook wherever the library calls the host.
class Probe final : public UI_QELClientWidgetLumoAdapter {
 public:
  // `moment` is "create", "measure", "place" or "destroy".
  using Hook = std::function<void(std::string_view moment)>;

  static void Install(
      UI_Lumo& host, Hook hook = [](std::string_view) {}) {
    host.SetClientWidgetAdpaterFactory([hook](name_t widget, const dictionary_t& params,
                                              const WidgetNode& parent, const FactoryToken& token) {
      return widget == "probe"_name ? new Probe(params, parent, token, hook) : nullptr;
    });
  }

  ~Probe() override { mHook("destroy"); }

  void measure(tamrel::extents_t& extents) override {
    mHook("measure");
    extents.width() = 40;
    extents.height() = 20;
  }

  void place(const tamrel::place_data_t& place) override {
    mHook("place");
    mBox->UI_SetLocalRect({place.left(), place.top(), place.width(), place.height()});
  }

  qelui::ui::UI_NodeSharedPtr GetContainer() override { return mBox; }

 private:
  Probe(const dictionary_t& params, const WidgetNode& parent, const FactoryToken& token, Hook hook)
      : UI_QELClientWidgetLumoAdapter(params, parent, token), mHook(std::move(hook)) {
    mHook("create");
    token.mViewHolder->AddToParent(parent, mBox);
    mBox->UI_Show(true);
  }

  Hook mHook;
  qelui::ui::UI_SubViewSharedPtr mBox = new qelui::ui::UI_SubView;
};

inline std::size_t ViewCount() { return UI_LumoManager::Instance()->GetViewCount(); }

}  // namespace qelvesklumo
