#pragma once
// Display names of the languages, as the language buttons show them.
#include <map>
#include <string>
#include <string_view>

namespace Mossbright {

class Dict {
 public:
  /// Language code to display name.
  static const std::map<std::string, std::string, std::less<>> lenguages;
  /// The display name of a code, or "Missing" for a code not in the table.
  static std::string FromCode(std::string_view code);
};

}  // namespace Mossbright
