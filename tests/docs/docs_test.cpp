// Holds the documentation and the example scripts to the library as it is.

#include <qelui/paint/Supplier.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/utility/StandardFunctionPack.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <sstream>

namespace {

using namespace qelvesklumo;

// SOURCE_DIR is set by the build, so the tests read the source tree whatever the working directory
// is.
const QDir kRoot(SOURCE_DIR);

// Gives an empty string for a file that cannot be opened. EveryExampleScriptLoads relies on this
// for layouts that have no model beside them.
QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList FilesBelow(const QString& folder, const QString& pattern) {
  QStringList files;
  for (QDirIterator next(kRoot.filePath(folder), {pattern}, QDir::Files,
                         QDirIterator::Subdirectories);
       next.hasNext();) {
    files << next.next();
  }
  // An empty result would let the loops over these files pass without checking a thing, so it
  // counts as a failure.
  EXPECT_FALSE(files.empty()) << qPrintable(folder);
  return files;
}

QStringList Pages() {
  QStringList pages = FilesBelow("docs", "*.md");
  // Looks only at the top folder itself, while the pages under docs are collected at every depth.
  for (const QString& name : kRoot.entryList({"*.md"}))
    pages << kRoot.filePath(name);
  return pages;
}

QRegularExpression Pattern(const char* text) {
  // With this option ^ and $ match at each line, which the patterns for headings and code fences
  // need.
  return QRegularExpression(text, QRegularExpression::MultilineOption);
}

// The lazy match stops at the nearest closing fence; a greedy one would also remove the prose
// between two blocks. Code has to go because a # or a bracket in it would pass for a heading or a
// link.
QString WithoutCode(QString page) { return page.remove(Pattern(R"(^```[\s\S]*?^```$)")); }

// The fragments by which links can name the page's headings.
QStringList Anchors(const QString& path) {
  QStringList anchors;
  for (const auto& heading : Pattern("^#+ (.*)$").globalMatch(WithoutCode(Read(path)))) {
    // "Names & Values" becomes "names--values": the ampersand is removed, and the spaces on both
    // sides of it each turn into a hyphen.
    anchors << heading.captured(1).toLower().remove(Pattern(R"([^\w -])")).replace(' ', '-');
  }
  return anchors;
}

// Opens and paints the scripts with what lumo-run gives them. Either may be empty.
void Load(const QString& model, const QString& layout, const QString& folder) {
  const auto functions = std::cref(GetStandardFunctionPack());
  const auto sheet = std::make_shared<tamrel::sheet_t>();
  // The sheet keeps this function, so it captures a plain reference. A shared_ptr to the sheet
  // would make the sheet own itself and never be freed.
  sheet->vm_m.set_variable_lookup([&cells = *sheet](name_t name) { return cells.get(name); });
  sheet->vm_m.set_array_function_lookup(functions);
  sheet->vm_m.set_dictionary_function_lookup(functions);

  UI_Lumo host(qelui::paint::GetDefaultSupplier());
  // Lets a script name its pictures relative to the folder of its own page or file.
  host.SetResourceDirectory(folder.toStdU16String());
  std::istringstream modelScript(model.toStdString());
  host.ParseVeskScript(modelScript, sheet, "model");
  // Works out the sheet's values before a layout is bound to them.
  sheet->update();
  if (layout.isEmpty()) return;

  std::istringstream layoutScript(layout.toStdString());
  UI_QELLumoRoot* root = host.ParseLumoScript(layoutScript, sheet, nullptr);
  // Declared after host, so it is destroyed before it, also when the assertion below leaves the
  // function early.
  const ScopedView view(host.GetViewHandle());
  ASSERT_TRUE(root);
  // Grabbing the widget makes it paint, so errors that show up only in drawing are caught too.
  EXPECT_FALSE(root->GetRootContainer()->UI_GetPlatformView()->grab().isNull());
}

// A layout goes with the last model before it on its page.
TEST(Docs, EveryScriptOfAPageLoads) {
  for (const QString& path : Pages()) {
    const QString page = Read(path);
    QString model;
    for (const auto& block : Pattern(R"(^```(vesk|lumo)\n([\s\S]*?)^```$)").globalMatch(page)) {
      const auto line = page.first(block.capturedStart()).count('\n') + 1;
      SCOPED_TRACE(path.toStdString() + ':' + std::to_string(line));
      const bool isModel = block.captured(1) == "vesk";
      // The model is kept for the blocks that follow and starts out empty on each page. A model
      // block is loaded once alone and again with each layout after it, up to the next model.
      if (isModel) model = block.captured(2);
      EXPECT_NO_THROW(Load(model, isModel ? "" : block.captured(2), QFileInfo(path).path()));
    }
  }
}

// A layout goes with the model of its name, if there is one.
TEST(Docs, EveryExampleScriptLoads) {
  for (const QString& path : FilesBelow("examples", "*.vsk") + FilesBelow("examples", "*.lumo")) {
    SCOPED_TRACE(path.toStdString());
    // Cuts the extension, so a.lumo looks for a.vsk. Where both exist, the pair is loaded twice:
    // the model alone, then the layout with it.
    const QString stem = path.first(path.lastIndexOf('.'));
    const QString layout = path.endsWith(".lumo") ? Read(path) : "";
    EXPECT_NO_THROW(Load(Read(stem + ".vsk"), layout, QFileInfo(path).path()));
  }
}

// The heading of a reference page lists its widgets.
TEST(Docs, EveryWidgetHasAPageWithAPictureAndAPlaceInTheIndex) {
  const QString index = Read(kRoot.filePath("docs/widgets/README.md"));
  QStringList described;
  for (const QString& path : FilesBelow("docs/widgets", "*.md")) {
    const QString file = QFileInfo(path).fileName();
    if (file == "README.md" || file == "common.md") continue;

    const QString page = Read(path);
    EXPECT_TRUE(page.contains(Pattern(R"(\bpictures/\w+\.png)")))
        << qPrintable(file) << " has no picture.";
    // Takes the first line, drops the "# " and splits the rest: "# a, b" gives a and b, and each
    // needs its own entry in the index that links to this file.
    for (const QString& widget : page.section('\n', 0, 0).mid(2).split(", ")) {
      described << widget;
      EXPECT_TRUE(index.contains("[`" + widget + "`](" + file + ")"))
          << qPrintable(widget) << " is not in the index.";
    }
  }
  for (const name_t widget : GetAvailableWidgetNames()) {
    // Removes one entry per widget. False means that the widget has no page, and what is left at
    // the end is either no widget or was described twice.
    EXPECT_TRUE(described.removeOne(widget.c_str())) << widget.c_str() << " has no page.";
  }
  EXPECT_EQ(described.join(", ").toStdString(), "") << "These are no widgets, or have two pages.";
}

TEST(Docs, RelativeLinksAndPicturesLeadSomewhere) {
  // The file part allows no colon, so links with a scheme such as https do not match and are not
  // checked. Group 1 is the path and group 2 the fragment, and either may be empty.
  const auto links = Pattern(R"re((?:\]\(|src=")([\w./-]*)(?:#([\w-]+))?[)"])re");
  for (const QString& path : Pages()) {
    for (const auto& link : links.globalMatch(WithoutCode(Read(path)))) {
      SCOPED_TRACE(path.toStdString() + ": " + link.captured().toStdString());
      const QString file = link.captured(1);
      // A link with only a fragment points into its own page; other paths are resolved from the
      // folder of the page.
      const QString target = file.isEmpty() ? path : QFileInfo(path).dir().filePath(file);
      EXPECT_TRUE(QFileInfo::exists(target));
      EXPECT_TRUE(link.captured(2).isEmpty() || Anchors(target).contains(link.captured(2)));
    }
  }
}

}  // namespace
