#include "tools/narration/NarrationCheck.h"

#include <map>
#include <set>

namespace qv::tools {

std::vector<std::string> checkNarrationSets(const std::vector<NarrationFile>& languages) {
  std::vector<std::string> errors;
  // Where each clip is first named, in file order, so messages follow the files.
  std::vector<std::string> order;
  std::map<std::string, std::string> firstSeenIn;
  for (const auto& lang : languages) {
    errors.insert(errors.end(), lang.errors.begin(), lang.errors.end());
    for (const auto& clip : lang.clips)
      if (firstSeenIn.emplace(clip.name, lang.language).second) order.push_back(clip.name);
  }
  for (const auto& lang : languages) {
    std::set<std::string> names;
    for (const auto& clip : lang.clips) names.insert(clip.name);
    // A clip with a broken line is reported once, as broken, rather than also as missing.
    const std::set<std::string> broken(lang.brokenNames.begin(), lang.brokenNames.end());
    for (const auto& name : order)
      if (!names.count(name) && !broken.count(name))
        errors.push_back("clip '" + name + "' is missing in language '" + lang.language + "' (it is in '" +
                         firstSeenIn[name] + "')");
  }
  return errors;
}

}  // namespace qv::tools
