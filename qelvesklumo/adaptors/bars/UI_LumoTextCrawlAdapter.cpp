#include <qelvesklumo/adaptors/bars/UI_LumoTextCrawlAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr Parameter<qelcore::UTF16String> kText{"text"_name, kNoDefault,
                                                "The text, as written: it is not localized."};
constexpr Parameter<float> kLineSpacing{"lineSpacing"_name, 0, "Pixels between lines."};
constexpr Parameter<float> kCrawlRate{"crawlRatePPS"_name, 0,
                                      "Pixels a second; at 0 the text stands still."};
constexpr Parameter<float> kFadeDistance{"fadeInOutDist"_name, 0,
                                         "The text fades over this many pixels at each edge."};
constexpr Parameter<float> kInitialOffset{"initialOffset"_name, 0,
                                          "How far below the top the text starts."};
constexpr Parameter<float> kPauseBeforeStart{"pauseBeforeStart"_name, 0,
                                             "Seconds before the text first moves."};
constexpr Parameter<float> kPauseBeforeRestart{"pauseBeforeRestart"_name, 0,
                                               "Seconds before it starts again."};

constexpr ParameterInfo kParameters[] = {
    kText,          kLineSpacing,      kCrawlRate,         kFadeDistance,
    kInitialOffset, kPauseBeforeStart, kPauseBeforeRestart};

}  // namespace

UI_LumoTextCrawlAdapter::UI_LumoTextCrawlAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mTextCrawl(AdoptOrCreate<UI_TextCrawl>(request)),
      mSize{static_cast<float>(mRequestedWidth), static_cast<float>(mRequestedHeight)} {
  const dictionary_t& params = request.params;
  mTextCrawl->SetCrawlText(kText(params));
  mTextCrawl->SetFontSize(
      ReadControlLook(params).mFontSize.value_or(UI_ControlView::DefaultTextSize()));
  mTextCrawl->SetLineSpacing(kLineSpacing(params));
  mTextCrawl->SetCrawlRate(kCrawlRate(params));
  mTextCrawl->SetFadeInOutDistance(kFadeDistance(params));
  mTextCrawl->SetInitialOffset(kInitialOffset(params));
  mTextCrawl->SetPauseBeforeStart(kPauseBeforeStart(params));
  mTextCrawl->SetPauseBeforeRestart(kPauseBeforeRestart(params));
  mTextCrawl->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  Install(request, *mTextCrawl);
}

// Its size is the script's alone; nothing stands in for a size of 0.
void UI_LumoTextCrawlAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mSize, mTextCrawl->GetFontSize());
}

ParameterList QEL_TextCrawlParameters() { return kParameters; }

WidgetNode QEL_TextCrawlAdapterFactory(const WidgetRequest& request) {
  return MakeUnboundWidget<UI_LumoTextCrawlAdapter>(request);
}

}  // namespace qelvesklumo
