// What a host switches for the whole process: feature flags, the regulated services, its custom
// settings, the skin generation, the localizer of widget texts and the routine of `localize`.

#include "Check.h"

#include <qelappsupport/feature/Features.h>
#include <qelcore/config/Localizer.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelui/ui/CustomSettings.h>
#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/Preferences.h>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/values/localization.hpp>

#include <QAbstractButton>
#include <QApplication>

#include <memory>
#include <sstream>

using namespace qelvesklumo;
namespace feature = qelappsupport::feature;

namespace {

// Turns process-wide switches and reads their effect, mostly from the text of buttons in small
// layouts opened for the purpose. Opened parses a model and a layout, looks up a button and
// releases the view when it goes. The test functions share one process, so flags, settings,
// generation and localizer are put back before the next function runs. The routine given to
// localization_register stays in place, in the last function called.
class French final : public qelcore::config::Localizer {
 public:
  qelcore::UTF16String GetLocalizedString(std::string_view key) const override {
    // Matches the whole key, including the English text after the equals sign. Other keys go to
    // the base class, so a missing translation still gives a text.
    if (key == "$$$/album/Import=Import") return u"Importer";
    return Localizer::GetLocalizedString(key);
  }
};

// Opens `layout` in a window, with `model`, and gives the text of the button `identifier`, or "-"
// if it was not made.
struct Opened {
  // Declared before lumo, which is built with its address and is therefore destroyed before it.
  QWidget window;
  UI_Lumo lumo{nullptr, &window};
  SheetSharedPtr sheet;

  Opened(const char* model, const char* layout, bool vantor = false) {
    std::istringstream modelStream(model);
    sheet = lumo.ParseVeskScript(modelStream, nullptr, "switches.vsk");
    // The sheet is calculated before the layout is parsed against it.
    sheet->update();
    // Set before the layout is parsed, so that the policy is in force while the layout's
    // expressions are evaluated.
    lumo.SetUseVantorPolicy(vantor);
    std::istringstream layoutStream(layout);
    lumo.ParseLumoScript(layoutStream, sheet, nullptr);
  }
  // Runs before the members are destroyed, so the view is released while its window still exists.
  ~Opened() { lumo.ReleaseLumoResources(); }

  QString Text(const char* identifier) const {
    const qelui::ui::UI_NodeSharedPtr node = lumo.GetUINodePtr(identifier, false);
    if (!node) return "-";
    auto* button = qobject_cast<QAbstractButton*>(qelui::ui::GetPlatformView(node));
    // "?" tells a control that exists but is no button from "-", a control that was not made.
    return button ? button->text() : "?";
  }
};

// Both boxes name the same feature with opposite conditions, so exactly one of them is expected
// whichever way the flag stands.
const char* const kFlagged = R"(layout flags {
  view subview() {
    checkbox(name: "New", identifier: "new", betafeature: "album.faces");
    checkbox(name: "Old", identifier: "old", betafeature_off: "album.faces");
  }
})";

void Features() {
  Check(!feature::IsFeatureEnabled("album.faces"), "a feature is off until the host enables it");
  {
    // The block ends the view's life before the flag changes; the next block opens the layout anew
    // under the new value.
    const Opened off("sheet s {}", kFlagged);
    Check(off.Text("new") == "-" && off.Text("old") == "Old",
          "betafeature of a feature that is off");
  }
  feature::SetFeatureEnabled("album.faces", true);
  {
    const Opened on("sheet s {}", kFlagged);
    Check(on.Text("new") == "New" && on.Text("old") == "-", "betafeature of a feature that is on");
  }
  feature::SetFeatureEnabled("album.faces", false);

  const char* const regulated = R"(layout r {
    view subview() { checkbox(name: regulated_service ? "yes" : "no", identifier: "r"); }
  })";
  // The third argument turns on the policy for this view. The temporary lives until the end of the
  // statement, so its view is gone before the switch is turned below.
  Check(Opened("sheet s {}", regulated, true).Text("r") == "no",
        "regulated services are off at first");
  feature::SetRegulatedServicesEnabled(true);
  Check(feature::AreRegulatedServicesEnabled(), "the host switches regulated services on");
  Check(Opened("sheet s {}", regulated, true).Text("r") == "yes",
        "the layout's regulated_service follows the switch");
  feature::SetRegulatedServicesEnabled(false);
}

void CustomSettings() {
  Check(!qelui::ui::IsCustomSettingOn(APPLY_MARGIN_AND_SPACING_TO_NONCREATING_CONTROLS),
        "a setting is off without a manager");
  auto settings = std::make_shared<qelui::ui::CustomSettingsManager>();
  settings->SetValue(APPLY_MARGIN_AND_SPACING_TO_NONCREATING_CONTROLS, true);
  qelui::ui::SetCustomSettingsManager(settings);
  // Compares addresses: the manager in use is the host's own object and not a copy of it.
  Check(qelui::ui::GetCustomSettingsManager() == settings.get(), "the host's manager is installed");
  Check(qelui::ui::IsCustomSettingOn(APPLY_MARGIN_AND_SPACING_TO_NONCREATING_CONTROLS),
        "the library reads the host's setting");
  // Returns to the state without a manager, in which the setting reads as off.
  qelui::ui::SetCustomSettingsManager(nullptr);
}

void SkinGeneration() {
  Check(qelui::skins::GetSkinGeneration() == 7 && qelui::skins::IsRunningV7OrBeyond(),
        "the skin generation is 7 unless the host sets it");
  qelui::skins::SetSkinGeneration(6);
  Check(!qelui::skins::IsRunningV7OrBeyond(), "the host sets generation 6");
  // Puts back the default that the first check of this function relies on.
  qelui::skins::SetSkinGeneration(7);
}

void Translations() {
  const char* const layout = R"(layout t {
    view subview() { checkbox(name: "$$$/album/Import=Import", identifier: "import"); }
  })";
  Check(Opened("sheet s {}", layout).Text("import") == "Import",
        "the default localizer gives English");
  // Set hands back the localizer it replaces, which is kept so that it can be installed again
  // below.
  const auto earlier = qelcore::config::Localizer::Set(std::make_shared<French>());
  Check(Opened("sheet s {}", layout).Text("import") == "Importer",
        "the host's localizer translates");
  qelcore::config::Localizer::Set(earlier);

  tamrel::localization_register([](const std::string& text) {
    // The routine gets the whole key and returns a text it does not know unchanged.
    return text == "$$$/album/Done=Done" ? std::string("Fini") : text;
  });
  // The layout is a filler; the model matters here. The constructor updates the sheet, so `word`
  // is calculated by the time it is read. The French localizer is already gone, so "Fini" can come
  // from the registered routine alone.
  const Opened localized(
      "sheet s { output: word <== localize('$$$/album/Done=Done'); }",
      R"(layout t { view subview() { checkbox(name: "x", identifier: "x"); } })");
  Check(localized.sheet->get("word"_name) == any_regular_t(string_t("Fini")),
        "localize passes its text to the host's routine");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Features();
  CustomSettings();
  SkinGeneration();
  Translations();
  return Result();
}
