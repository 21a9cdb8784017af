/*
 * Shows the sample layout as a playground section and makes its link open the documentation. The
 * base class builds the view from the resource named in the constructor; PopulateView then finds
 * the link's button and attaches the handler.
 */
#include <qelvesklumo/dialogs/VantorPlayground_LumoLayoutSection.h>

#include <qelcore/utility/OpenURL.h>
#include <qelcore/utility/StrictCast.h>
#include <qelui/controls/UI_HotTextButton.h>

namespace qelvesklumo::uiplayground {

VantorPlayground_LumoLayoutSection::VantorPlayground_LumoLayoutSection()
    : VantorPlayground_LumoSection("LumoLayoutSample") {
  // Replaces the identifier, which the base constructor has set as the section's name.
  SetSectionName(u"qelvesklumo Layout Sample");
}

const qelcore::UTF16String& VantorPlayground_LumoLayoutSection::GetDocumentationAddress() {
  static const qelcore::UTF16String address =
      qelcore::string::UTF8to16(QELVESKLUMO_DOCUMENTATION_URL);
  return address;
}

void VantorPlayground_LumoLayoutSection::PopulateView() {
  // The base makes new controls on each call, so the button is looked up and given its handler
  // again every time.
  VantorPlayground_LumoSection::PopulateView();
  const qelui::ui::UI_NodeSharedPtr node = GetUINodePtr("ID_Documentation_Button");
  auto& button = qelcore::utility::StrictCast<qelui::controls::UI_HotTextButton>(node.get());

  // The button may outlive the section in its view.
  button.NotifyWhenChanged([view = GetView()](const qelui::controls::UI_ControlMessage&) {
    if (view.Lock()) qelcore::utility::OpenURLInDefaultBrowser(GetDocumentationAddress());
  });
}

}  // namespace qelvesklumo::uiplayground
