#pragma once

#include <qelui/skins/SkinGeneration.h>

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace qelui::skins::core {

// A skin holds the choices of colour and shape that a control leaves open.
class SkinBase {
 public:
  virtual ~SkinBase() = default;

  // Unique among all skins.
  virtual std::string GetName() const = 0;
};

// What a skin of `Control` must answer. The control specialises it, deriving from SkinBase.
template <typename Control>
class SkinInterface;

// Pairs classes of controls with the names of their skins.
using SkinList = std::map<std::type_index, std::string>;

// The key of a class of controls in a SkinList. The class need not be defined where it is named.
template <typename Control>
std::type_index SkinKey() {
  return typeid(Control*);
}

class SkinSet {
 public:
  // A class that had a skin gets the new one.
  void AddSkinsToSet(const SkinList& skins);

  // Null unless the set names a registered skin for the class.
  template <typename Control>
  const SkinInterface<Control>* GetSkin() const {
    return dynamic_cast<const SkinInterface<Control>*>(FindSkin(SkinKey<Control>()));
  }

  // Whether the name of an icon, given without an extension, stands for a vector image of the
  // resource manager, drawn in the colour of text. Off unless the host switches it on.
  bool GetSupportsSVG() const { return mSupportsSVG; }
  void SetSupportsSVG(bool supports) { mSupportsSVG = supports; }

 private:
  const SkinBase* FindSkin(std::type_index control) const;

  SkinList mSkins;
  bool mSupportsSVG = false;
};

// The skins and the named skin sets of the process. UI thread only.
class SkinManager {
 public:
  SkinManager() = delete;

  static int GetSkinVersion() { return GetSkinGeneration(); }

  // `skin` is not owned, and must live for as long as controls are drawn.
  static void RegisterSkin(const SkinBase& skin);
  static const SkinBase* FindSkin(std::string_view name);

  // Makes an empty set if there is none of that name. Sets live as long as the process.
  static SkinSet& RetrieveSet(std::string_view name);

  // The set that controls draw with.
  static SkinSet& GetDefaultSet();
  static const std::string& GetDefaultSetName();
};

}  // namespace qelui::skins::core
