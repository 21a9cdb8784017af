/*
 * Gives each section one panel at construction and derives its area and container view from that
 * same node, so a derived section only has to fill it.
 */
#include <qelvesklumo/dialogs/hosts/SectionBase.h>

#include <qelcore/utility/StrictCast.h>
#include <qelui/ui/UI_SubView.h>
#include <qelui/utility/ResourceManager.h>

namespace qelui::uiplayground {

SectionBase::SectionBase() : mPanel(new ui::UI_SubView) {}

SectionBase::~SectionBase() = default;

const utility::ResourceManager* SectionBase::GetLocalResourceManager() const {
  return utility::GetResourceManager();
}

RectF32 SectionBase::GetPanelArea() const { return GetPanelView().UI_GetLocalRectF(false); }

ui::UI_SubView& SectionBase::GetPanelView() const {
  // The constructor makes the panel a UI_SubView and nothing here replaces it, which this cast
  // relies on.
  return qelcore::utility::StrictCast<ui::UI_SubView>(mPanel.get());
}

}  // namespace qelui::uiplayground
