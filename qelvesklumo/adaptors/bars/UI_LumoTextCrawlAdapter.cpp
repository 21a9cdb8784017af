#include <qelui/controls/UI_TextCrawl.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "qel_text_crawl": a fixed text that crawls through a frame of "width" by "height", as its
// parameters say. It binds no cell.
class UI_LumoTextCrawlAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoTextCrawlAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  qelui::controls::UI_TextCrawlSharedPtr mTextCrawl;
};

namespace {

using namespace qelui::controls;

constexpr Parameter<qelcore::UTF16String> kText{"text"_name, kNoDefault,
                                                "The text, which wraps at the width."};
constexpr Parameter<float> kLineSpacing{"lineSpacing"_name, 0, "Pixels between lines."};
constexpr Parameter<float> kCrawlRate{"crawlRatePPS"_name, 0,
                                      "Pixels a second; at 0 the text stands still."};
constexpr Parameter<float> kFadeDistance{
    "fadeInOutDist"_name, 0, "The text fades over this many pixels at the top and the bottom."};
constexpr Parameter<float> kInitialOffset{"initialOffset"_name, 0,
                                          "How far below the top the text starts."};
constexpr Parameter<float> kPauseBeforeStart{"pauseBeforeStart"_name, 0,
                                             "Seconds before it first moves."};
constexpr Parameter<float> kPauseBeforeRestart{"pauseBeforeRestart"_name, 0,
                                               "Seconds before it starts again."};

constexpr ParameterInfo kParameters[] = {
    kText,          kLineSpacing,      kCrawlRate,         kFadeDistance,
    kInitialOffset, kPauseBeforeStart, kPauseBeforeRestart};

// "font_size" is its own parameter, read as the crawl's size; "theme_font_size" is not read.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps,
    .mMeasure = MeasureRule::kLocalRect,
    .mBinding = WidgetBinding::kNone,
    .mControlMember = "mTextCrawl",
};

}  // namespace

UI_LumoTextCrawlAdapter::UI_LumoTextCrawlAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request), mTextCrawl(AdoptOrCreate<UI_TextCrawl>(request)) {
  const ParsedParameters& params = request.arguments;
  mTextCrawl->SetCrawlText(kText(params));
  mTextCrawl->SetFontSize(mLook.mFontSize.value_or(UI_ControlView::DefaultTextSize()));
  mTextCrawl->SetLineSpacing(kLineSpacing(params));
  mTextCrawl->SetCrawlRate(kCrawlRate(params));
  mTextCrawl->SetFadeInOutDistance(kFadeDistance(params));
  mTextCrawl->SetInitialOffset(kInitialOffset(params));
  mTextCrawl->SetPauseBeforeStart(kPauseBeforeStart(params));
  mTextCrawl->SetPauseBeforeRestart(kPauseBeforeRestart(params));
  mTextCrawl->UI_SetLocalRectF(
      {0, 0, static_cast<float>(mRequestedWidth), static_cast<float>(mRequestedHeight)});
  Install(request, *mTextCrawl);
}

// Its frame: at first the script's size, nothing standing in for 0; once placed, the size that it
// was given, so that a crawl placed larger keeps that size.
void UI_LumoTextCrawlAdapter::measure(tamrel::extents_t& extents) {
  MeasureLocalRect(extents, *mTextCrawl, mTextCrawl->GetFontSize());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoTextCrawlAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoTextCrawlAdapter>;

}  // namespace qelvesklumo
