// Browses the playground: the sections that modules offer, among them this library's sample, and
// one for each layout file in the given folders, with the property model beside it:
//
//   playground [--dark] [--section NAME] [--screenshot FILE.png] [FOLDER...]
//
// Choosing a section in the list shows its layout; a dialog opens as a window of its own.

#include "SampleSection.h"

#include <qelui/ui/Application.h>
#include <qelui/ui/Palettes.h>
#include <qelvesklumo/dialogs/hosts/SectionRegistry.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <iostream>
#include <string_view>

namespace {

using qelui::uiplayground::HierarchyModelSharedPtr;
using qelui::uiplayground::SectionBase;

// Lists the model's sections beside a scrolling page for the chosen one. A row number in the list
// is also the index into GetSections(), so the two must keep the same order.
class PlaygroundWindow final : public QWidget {
 public:
  explicit PlaygroundWindow(HierarchyModelSharedPtr model) : mModel(std::move(model)) {
    setWindowTitle("Playground");
    // The layouts make the list, the label and the page children of this window, which then
    // deletes them.
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(mList, 0);
    auto* page = new QVBoxLayout;
    page->addWidget(mError, 0);
    page->addWidget(mPage, 1);
    columns->addLayout(page, 1);
    // Plain text keeps Qt from reading markup into a message that holds signs such as "<".
    mError->setTextFormat(Qt::PlainText);
    mError->setWordWrap(true);
    mError->hide();
    mList->setMinimumWidth(220);
    for (const auto& section : mModel->GetSections()) {
      mList->addItem(QString::fromStdU16String(section->GetSectionName()));
    }
    QObject::connect(mList, &QListWidget::currentRowChanged, this,
                     [this](int row) { ShowSection(row); });
    resize(900, 560);
  }

  // Falls back to the first row when no section has exactly this name, as with the empty name when
  // --section is absent. The change of row then calls ShowSection.
  void Choose(const QString& name) {
    const auto found = mList->findItems(name, Qt::MatchExactly);
    mList->setCurrentItem(found.isEmpty() ? mList->item(0) : found.front());
  }

 private:
  void ShowSection(int row) {
    // setWidget() deletes the widget it replaces, so the previous section's view is taken out
    // first and survives to be shown again.
    if (QWidget* previous = mPage->takeWidget()) previous->hide();
    mError->hide();
    // Qt reports row -1 when no item is current.
    if (row < 0 || row >= static_cast<int>(mModel->GetSections().size())) return;
    SectionBase& section = *mModel->GetSections()[row];
    // A section that fails to populate puts its message above the page, and its panel is still
    // shown below.
    try {
      section.PopulateView();
    } catch (const std::exception& error) {
      mError->setText(error.what());
      mError->show();
    }
    QWidget* view = qelui::ui::GetPlatformView(section.GetPanel());
    const qelui::RectF32 frame = section.GetPanelArea();
    mPage->setWidget(view);
    // The scroll area leaves its widget's size alone by default, so the view gets the panel's size
    // here and scrolls if that exceeds the page.
    view->resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    // A widget added to a scroll area that is already visible stays hidden until shown.
    view->show();
  }

  HierarchyModelSharedPtr mModel;
  QListWidget* mList = new QListWidget;
  QLabel* mError = new QLabel;
  QScrollArea* mPage = new QScrollArea;
};

}  // namespace

int main(int argc, char** argv) {
  // Qt needs its application object before any widget, and the window, declared later, is
  // destroyed before it.
  QApplication application(argc, argv);
  qelui::ui::StartApplication();

  QString section;
  QString screenshot;
  std::vector<std::filesystem::path> folders;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument == "--dark") {
      QApplication::setPalette(qelui::ui::MakeDarkPalette());
    } else if (argument == "--section" && index + 1 < argc) {
      section = argv[++index];
    } else if (argument == "--screenshot" && index + 1 < argc) {
      screenshot = argv[++index];
    } else if (argument.starts_with("--")) {
      std::cerr << "usage: playground [--dark] [--section NAME] [--screenshot FILE.png] "
                   "[FOLDER...]\n";
      return 2;
    } else {
      folders.emplace_back(argument);
    }
  }
  if (folders.empty()) {
    // The built-in list is split at colons: "a:b" gives two folders.
    for (const QString& folder : QString(SAMPLE_FOLDERS).split(':')) {
      folders.emplace_back(folder.toStdString());
    }
  }

  // The factory has to be registered before BuildModel() for its sections to be in the window's
  // model.
  OfferSampleSections(folders);
  PlaygroundWindow window(qelui::uiplayground::SectionRegistry::Get().BuildModel());
  window.show();
  window.Choose(section);
  if (!screenshot.isEmpty()) {
    // The timer fires inside exec(), which leaves the chosen section 300 ms to be laid out and
    // painted. The captured locals outlive it, as main stays in exec() until quit().
    QTimer::singleShot(300, [&] {
      if (!window.grab().save(screenshot, "PNG")) std::cerr << "Cannot write the picture.\n";
      QApplication::quit();
    });
  }
  return QApplication::exec();
}
