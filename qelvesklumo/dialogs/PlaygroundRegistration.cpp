// Offers the library's sample section to every playground, once the toolkit's playground has
// started.

#include <qelcore/config/InitializerRegistrar.h>
#include <qelvesklumo/dialogs/VantorPlayground_LumoLayoutSection.h>
#include <qelvesklumo/dialogs/hosts/SectionRegistry.h>

namespace qelvesklumo::uiplayground {
namespace {

using qelui::uiplayground::HierarchyModelSharedPtr;
using qelui::uiplayground::SectionRegistry;

void OfferSections() {
  SectionRegistry::Get().AddModelFactory(
      std::make_shared<SectionRegistry::ModelFactory>([](HierarchyModelSharedPtr model) {
        model->AddSection(new VantorPlayground_LumoLayoutSection);
      }));
}

const qelcore::config::InitializerRegistrar kRegistrar(
    "qelvesklumo::uiplayground::playgroundview", OfferSections, {},
    {"qelworkspace::uiplayground::vantoruiplayground"});

}  // namespace
}  // namespace qelvesklumo::uiplayground
