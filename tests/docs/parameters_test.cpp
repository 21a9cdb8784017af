// Holds the widget reference and the fuzzing grammar to the parameters that the adapters declare.

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qelvesklumo;

const QDir kRoot(SOURCE_DIR);

QString Read(const QString& path) {
  QFile file(kRoot.filePath(path));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QRegularExpression Pattern(const char* text) {
  return QRegularExpression(text, QRegularExpression::MultilineOption);
}

// One row of a page's parameter tables, for one of its keys.
struct DocumentedKey {
  std::string type;
  std::string fallback;  // Empty where the table has no column for it.
  std::string meaning;
  bool sharesRow = false;  // With other keys.
};

using DocumentedKeys = std::map<std::string, DocumentedKey>;

std::string Unquoted(QString text) { return text.remove('`').trimmed().toStdString(); }

// The rows of the tables headed "| Key | Type | ...". A row of several keys may give a default for
// each, separated by commas.
DocumentedKeys ReadTables(const QString& page) {
  DocumentedKeys keys;
  bool inTable = false;
  bool hasDefaults = false;
  for (const QString& line : page.split('\n')) {
    if (line.startsWith("| Key | Type |")) {
      inTable = true;
      hasDefaults = line.contains("| Default |");
      continue;
    }
    if (!line.startsWith('|')) inTable = false;
    if (!inTable || line.startsWith("|---")) continue;

    const QStringList cells = line.split('|');
    QStringList names;
    for (const auto& match : Pattern(R"(`(\w+)`)").globalMatch(cells.value(1))) {
      names << match.captured(1);
    }
    const QStringList defaults = hasDefaults ? cells.value(3).split(", ") : QStringList();
    const std::string meaning = cells.value(hasDefaults ? 4 : 3).trimmed().toStdString();
    for (qsizetype i = 0; i < names.size(); ++i) {
      const QString fallback = defaults.size() == names.size() ? defaults[i]
                               : hasDefaults                   ? cells.value(3)
                                                               : "";
      keys[names[i].toStdString()] = {cells.value(2).trimmed().toStdString(), Unquoted(fallback),
                                      meaning, names.size() > 1};
    }
  }
  return keys;
}

bool TypeFits(ParameterType type, const std::string& documented) {
  const std::string name(GetParameterTypeName(type));
  switch (type) {
    case ParameterType::kText: return documented == name || documented == "name or string";
    case ParameterType::kImage: return documented.find("image") != std::string::npos;
    default: return documented.starts_with(name);
  }
}

void ExpectDocumented(const ParameterInfo& parameter, const DocumentedKey& row,
                      const std::string& where) {
  const std::string key(parameter.mName.view());
  EXPECT_TRUE(TypeFits(parameter.mType, row.type))
      << where << ": `" << key << "` is documented as " << row.type << ", declared as "
      << GetParameterTypeName(parameter.mType);
  const std::string fallback =
      Unquoted(QString::fromStdString(FormatParameterDefault(parameter.mDefault)));
  EXPECT_TRUE(row.fallback.starts_with(fallback))
      << where << ": `" << key << "` has the default '" << row.fallback << "', declared as '"
      << fallback << "'";
}

// The sentence with which a row's meaning ends where a value of another type does not count as
// absent; none where it does.
std::string OtherTypeSentence(const ParameterInfo& parameter) {
  switch (parameter.mOtherType) {
    case OtherType::kAbsent: return "";
    case OtherType::kFalse: return "Another type counts as false.";
    case OtherType::kBadCast: return "Another type fails with `bad_cast`.";
    case OtherType::kRefused:
      return "Another type fails with \"" + std::string(parameter.mRefusal) + "\".";
    case OtherType::kAsserted:
      return "Another type is reported as \"" + std::string(parameter.mCondition) + "\".";
  }
  return "";
}

// The meaning that a row gives a declared parameter: the declaration's, then what a value of
// another type does.
std::string DocumentedMeaning(const ParameterInfo& parameter) {
  const std::string sentence = OtherTypeSentence(parameter);
  const std::string meaning(parameter.mMeaning);
  return sentence.empty() ? meaning : meaning + ' ' + sentence;
}

// A declared widget's page gives each parameter a row of its own, with the declared type, default
// and meaning.
void ExpectDeclared(const ParameterInfo& parameter, const DocumentedKey& row,
                    const std::string& where) {
  const std::string key(parameter.mName.view());
  EXPECT_FALSE(row.sharesRow) << where << ": `" << key << "` shares its row.";
  EXPECT_TRUE(TypeFits(parameter.mType, row.type))
      << where << ": `" << key << "` is documented as " << row.type << ", declared as "
      << GetParameterTypeName(parameter.mType);
  EXPECT_EQ(row.fallback,
            Unquoted(QString::fromStdString(FormatParameterDefault(parameter.mDefault))))
      << where << ": the default of `" << key << "`";
  EXPECT_EQ(row.meaning, DocumentedMeaning(parameter))
      << where << ": the meaning of `" << key << "`";
}

std::map<std::string, const ParameterInfo*> ByName(ParameterList parameters) {
  std::map<std::string, const ParameterInfo*> byName;
  for (const ParameterInfo& parameter : parameters) {
    byName[std::string(parameter.mName.view())] = &parameter;
  }
  return byName;
}

// Whether the grammar's value is meant as one of `type`. `$value` and `$scalar` stand for any
// value, which the grammar gives on purpose to reach the errors; a rule that it does not know is
// not judged.
bool GrammarFits(ParameterType type, const std::string& value) {
  using enum ParameterType;
  static const std::map<std::string, std::set<ParameterType>> kRules = {
      {"$flag", {kBoolean}},
      {"$bool", {kBoolean}},
      {"true", {kBoolean}},
      {"false", {kBoolean}},
      {"$size", {kNumber, kPixels}},
      {"$number", {kNumber, kPixels}},
      {"$small", {kNumber, kPixels}},
      {"$extreme", {kNumber, kPixels}},
      {"$label", {kString, kText}},
      {"$string", {kString, kText}},
      {"$cell", {kName, kText, kCells, kArray, kDictionary}},
      {"$number_cell", {kName, kText, kCells}},
      {"$text_cell", {kName, kText, kCells}},
      {"$image", {kImage}},
      {"$items", {kArray}},
  };
  if (type == kAny || value == "$value" || value == "$scalar" || value == "empty") return true;
  if (value.starts_with('@')) {
    return type == kName || type == kText || type == kCells || type == kArray ||
           type == kDictionary;
  }
  if (!value.empty() && (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-')) {
    return type == kNumber || type == kPixels;
  }
  const auto rule = kRules.find(value);
  return rule == kRules.end() || rule->second.contains(type);
}

// Each page of the reference, by the widgets that its heading names.
std::map<std::string, QString> PagesOfWidgets() {
  std::map<std::string, QString> pages;
  for (const QString& file : QDir(kRoot.filePath("docs/widgets")).entryList({"*.md"})) {
    if (file == "README.md" || file == "common.md") continue;
    const QString page = Read("docs/widgets/" + file);
    for (const QString& widget : page.section('\n', 0, 0).mid(2).split(", ")) {
      pages[widget.toStdString()] = "docs/widgets/" + file;
    }
  }
  return pages;
}

// The keys that the fuzzing grammar gives each widget: those written where it makes the widget,
// and those of the rule that it names there, with the rules that that rule names in turn. The
// rules that every widget shares are left out.
class GrammarKeys {
 public:
  GrammarKeys() {
    QString name;
    for (const QString& line : Read("fuzz/grammar/widgets.txt").split('\n')) {
      if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
      if (!line.startsWith(' ')) {
        name = line.section(" = ", 0, 0).trimmed();
        mRules[name] = line.section(" = ", 1);
      } else {
        mRules[name] += ' ' + line.trimmed();
      }
    }
  }

  // Each key, with the values that the grammar writes for it: a rule such as `$flag`, a literal, or
  // nothing where it writes a string, an array or a dictionary.
  using Keys = std::map<std::string, std::set<std::string>>;

  Keys For(const std::string& widget) const {
    Keys keys;
    const auto call = QRegularExpression(R"((?:\$\(([\w ]+)\)|\b(\w+))\(([^()]*)\))");
    for (const auto& [name, body] : mRules) {
      for (const auto& match : call.globalMatch(body)) {
        const QStringList widgets = match.captured(1).isEmpty() ? QStringList{match.captured(2)}
                                                                : match.captured(1).split(' ');
        if (!widgets.contains(QString::fromStdString(widget))) continue;
        AddKeys(match.captured(3), keys);
      }
    }
    return keys;
  }

 private:
  void AddKeys(QString body, Keys& keys, int depth = 0) const {
    if (depth > 8) return;
    body.remove(QRegularExpression(R"(\{[^{}]*\}|\[[^\[\]]*\]|'[^']*'|"[^"]*")"));
    const auto key = QRegularExpression(R"((\w*)(?:\$\(([\w ]+)\))?(\w*): ([^,|) ]*))");
    for (const auto& match : key.globalMatch(body)) {
      const QStringList middles =
          match.captured(2).isEmpty() ? QStringList{""} : match.captured(2).split(' ');
      for (const QString& middle : middles) {
        auto& values = keys[(match.captured(1) + middle + match.captured(3)).toStdString()];
        if (!match.captured(4).isEmpty()) values.insert(match.captured(4).toStdString());
      }
    }
    for (const auto& match : QRegularExpression(R"(\$(\w+)\+?)").globalMatch(body)) {
      const QString rule = match.captured(1);
      if (rule == "common" || rule == "rare_common" || rule == "arrangement") continue;
      if (const auto found = mRules.find(rule); found != mRules.end()) {
        AddKeys(found->second, keys, depth + 1);
      }
    }
  }

  std::map<QString, QString> mRules;
};

TEST(WidgetReference, CommonKeysAreDeclaredAsTheyAreDocumented) {
  const auto common = ByName(GetCommonParameters());
  for (const auto& [key, row] : ReadTables(Read("docs/widgets/common.md"))) {
    const auto found = common.find(key);
    ASSERT_NE(found, common.end()) << "common.md documents `" << key << "`, which no one reads.";
    ExpectDocumented(*found->second, row, "common.md");
    const std::string sentence = OtherTypeSentence(*found->second);
    if (sentence.empty()) {
      EXPECT_EQ(row.meaning.find("Another type"), std::string::npos)
          << "common.md: `" << key << "` counts another type as absent, as the page says once.";
    } else {
      EXPECT_TRUE(row.meaning.ends_with(sentence))
          << "common.md: the meaning of `" << key << "` ends without \"" << sentence << '"';
    }
  }
}

// The reference says once, above its tables, what a value of another type does where a row does
// not say otherwise.
TEST(WidgetReference, SaysOnceThatAnotherTypeCountsAsAbsent) {
  const char* kRule =
      "A value of another type than a key takes counts as absent, and the default applies";
  for (const char* path : {"docs/widgets/common.md", "docs/widgets/README.md"}) {
    const QString page = Read(path);
    const qsizetype rule = page.indexOf(kRule);
    EXPECT_NE(rule, -1) << path << " does not say what a value of another type does.";
    EXPECT_EQ(page.indexOf(kRule, rule + 1), -1) << path << " says it more than once.";
    const qsizetype table = page.indexOf("| Key | Type |");
    EXPECT_TRUE(table == -1 || rule < table) << path << " says it below a table.";
  }
}

TEST(WidgetReference, EachWidgetsPageAndGrammarMatchItsDeclarations) {
  const std::map<std::string, QString> pages = PagesOfWidgets();
  const GrammarKeys grammar;
  const auto common = ByName(GetCommonParameters());
  const auto layout = ByName(GetLayoutParameters());

  for (const WidgetTableEntry& entry : GetWidgetFactoryTable()) {
    const std::string widget(entry.mWidget.view());
    SCOPED_TRACE(widget);
    const auto own = ByName(entry.mDeclaration().mParameters);
    const QString& page = pages.at(widget);
    const DocumentedKeys documented = ReadTables(Read(page));
    const GrammarKeys::Keys fuzzed = grammar.For(widget);

    for (const auto& [key, parameter] : own) {
      const auto row = documented.find(key);
      if (row == documented.end()) {
        ADD_FAILURE() << qPrintable(page) << " does not document `" << key << "`.";
      } else {
        ExpectDeclared(*parameter, row->second, page.toStdString());
      }
      EXPECT_TRUE(fuzzed.contains(key)) << "The fuzzing grammar never gives `" << key << "`.";
      if (fuzzed.contains(key)) {
        for (const std::string& value : fuzzed.at(key)) {
          EXPECT_TRUE(GrammarFits(parameter->mType, value))
              << "The fuzzing grammar gives `" << key << "` as " << value << ", declared as "
              << GetParameterTypeName(parameter->mType);
        }
      }
    }
    for (const auto& [key, values] : fuzzed) {
      EXPECT_TRUE(own.contains(key) || common.contains(key) || layout.contains(key))
          << "The fuzzing grammar gives `" << key << "`, which is not declared.";
    }
  }
}

// A page of several widgets documents only what one of them declares.
TEST(WidgetReference, EveryDocumentedKeyIsDeclared) {
  std::map<QString, std::vector<const WidgetTableEntry*>> widgetsOfPage;
  const std::map<std::string, QString> pages = PagesOfWidgets();
  for (const WidgetTableEntry& entry : GetWidgetFactoryTable()) {
    widgetsOfPage[pages.at(std::string(entry.mWidget.view()))].push_back(&entry);
  }
  const auto common = ByName(GetCommonParameters());
  for (const auto& [page, entries] : widgetsOfPage) {
    std::set<std::string> declared;
    for (const WidgetTableEntry* entry : entries) {
      for (const ParameterInfo& parameter : entry->mDeclaration().mParameters) {
        declared.insert(std::string(parameter.mName.view()));
      }
    }
    for (const auto& [key, row] : ReadTables(Read(page))) {
      EXPECT_TRUE(declared.contains(key) || common.contains(key))
          << qPrintable(page) << " documents `" << key << "`, which none of its widgets reads.";
    }
  }
}

TEST(WidgetReference, DefaultsAreWrittenAsInTheReference) {
  EXPECT_EQ(FormatParameterDefault(kNoDefault), "");
  EXPECT_EQ(FormatParameterDefault(true), "true");
  EXPECT_EQ(FormatParameterDefault(100.0), "100");
  EXPECT_EQ(FormatParameterDefault(0.25), "0.25");
  EXPECT_EQ(FormatParameterDefault("none"_name), "`@none`");
  EXPECT_EQ(FormatParameterDefault(std::string_view("OK")), "`'OK'`");
}

}  // namespace
