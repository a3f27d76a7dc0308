#include "components/Dict.h"

namespace Mossbright {

// The Russian name starts with a Latin capital P followed by Cyrillic letters, as it always has.
const std::map<std::string, std::string, std::less<>> Dict::lenguages = {
    {"en", "ENGLISH"},
    {"pt", "PORTUGUÊS"},
    {"de", "DEUTSH"},
    {"fr", "FRANÇAIS"},
    {"ru", "P\u0443\u0441\u0441\u043A\u0438\u0439"},
    {"it", "ITALIANO"},
    {"es", "ESPAÑOL"},
    {"la", "ESPAÑOL LATINO"},
    {"ko", "한국어"},
};

std::string Dict::FromCode(std::string_view code) {
  auto it = lenguages.find(code);
  return it == lenguages.end() ? std::string("Missing") : it->second;
}

}  // namespace Mossbright
