// The names of the packaged tables. A file's name is one of these followed by the world's id.
#pragma once

#include <string>

namespace fm {

struct MetaConfig {
  std::string business = "business";
  std::string vip_names = "vip_names";
  std::string milestone = "milestone";
  std::string special_caretaker = "special_caretaker";
  std::string fameitem_rarity = "fameitem_rarity";
  std::string special_visitor = "special_visitor";
  std::string fameitem_randomrate = "fameitem_randomrate";
  std::string buildingskin = "buildingskin";
  std::string stages = "stages";
  std::string flyingitem = "flyingitem";
  std::string vip_rarity = "vip_rarity";
  std::string boosteritem = "boosteritem";
  std::string vip_randomrate = "vip_randomrate";
};

}  // namespace fm
