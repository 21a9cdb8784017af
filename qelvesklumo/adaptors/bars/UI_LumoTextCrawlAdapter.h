#pragma once

#include <qelui/controls/UI_TextCrawl.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "qel_text_crawl": a fixed text that crawls through a frame of "width" by "height", as its
// parameters say. It binds no cell.
class UI_LumoTextCrawlAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoTextCrawlAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  qelui::controls::UI_TextCrawlSharedPtr mTextCrawl;
};

}  // namespace qelvesklumo
