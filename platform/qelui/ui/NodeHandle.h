#pragma once

// A host's hold on one of the toolkit's nodes: a control, a container or the container of a view.
// The nodes' classes are the library's own. A host keeps a node with a UI_NodeSharedPtr, which the
// library hands out and which owns a reference: the node lives while any copy holds it, also past
// the release of its view, when it is bound to nothing. References may be taken and dropped on any
// thread; the rest is for the user interface's thread only. Nothing here throws.

#include <qelcore/config/Export.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

class QWidget;

namespace qelui::ui {

class UI_Node;
using UI_NodeSharedPtr = boost::intrusive_ptr<UI_Node>;

QELVESKLUMO_API void intrusive_ptr_add_ref(const UI_Node* node) noexcept;
QELVESKLUMO_API void intrusive_ptr_release(const UI_Node* node) noexcept;

// The Qt widget that shows `node`, which the node owns: put it among the host's widgets, but do not
// delete it. Null for a null node.
QELVESKLUMO_API QWidget* GetPlatformView(const UI_NodeSharedPtr& node);

}  // namespace qelui::ui
