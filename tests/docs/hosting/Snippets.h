#pragma once

// What hosting_test.cpp calls of the C++ of docs/hosting.md; each lies in a source of its own,
// which includes the snippet as the page has it.

#include <qelvesklumo/controls/ToolStack.h>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace qelui::utility {
class PainterImageResourceCache;
class ResourceManager;
}  // namespace qelui::utility

namespace tamrel {
class sheet_t;
}  // namespace tamrel

namespace hosting {

// A StylePanel in `parent`, and its SetSize. The panel reads its scripts from the current folder.
QWidget* MakeStylePanel(QWidget* parent);
void SetStylePanelSize(QWidget& panel, double size);

using ActionHandler = std::function<void(tamrel::name_t, const tamrel::any_regular_t&)>;

// Makes the tool stack among `layout`, and hands it to `use` while it lives.
void WithToolStack(const qelui::utility::ResourceManager& pictures,
                   qelui::utility::PainterImageResourceCache& pictureCache, QVBoxLayout* layout,
                   const ActionHandler& paint,
                   const std::function<void(qelvesklumo::ToolStack&)>& use);

}  // namespace hosting

// As the page declares it.
void AddFunctions(tamrel::sheet_t& sheet);
