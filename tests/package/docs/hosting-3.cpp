// The tool stack of the hosting page, with the names that the text around it gives.

#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/controls/ToolStack.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/HostSettings.h>

#include <QVBoxLayout>
#include <QWidget>

using namespace qelvesklumo;

std::unique_ptr<ToolStack> MakeMarkers(const qelui::utility::ResourceManager& pictures,
                                       qelui::utility::PainterImageResourceCache& pictureCache,
                                       QVBoxLayout* layout, const ActionHandler& paint) {
#include "block.cpp"
  return markers;
}
