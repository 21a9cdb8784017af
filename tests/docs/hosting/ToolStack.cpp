/*
 * Compiles the page's snippet as the opening of a function body, where its names resolve to the
 * parameters of WithToolStack.
 */
#include <tests/docs/hosting/Snippets.h>

#include <qelcore/string/Strings.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/controls/ToolStack.h>
#include <qelvesklumo/utility/Values.h>

#include <QVBoxLayout>
#include <QWidget>

namespace hosting {

using namespace qelvesklumo;

void WithToolStack(const qelui::utility::ResourceManager& pictures,
                   qelui::utility::PainterImageResourceCache& pictureCache, QVBoxLayout* layout,
                   const ActionHandler& paint, const std::function<void(ToolStack&)>& use) {
#include "snippet3.cpp"
  // `markers` comes from the snippet above. It is only lent, so `use` must not keep the reference.
  use(*markers);
}

}  // namespace hosting
