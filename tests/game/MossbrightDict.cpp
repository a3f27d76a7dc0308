/*
 * Checks that the language-name lookup gives each code the game offers a name of its own and
 * answers "Missing" for codes it does not know.
 */
#include <gtest/gtest.h>

#include <set>

#include "components/Dict.h"
#include "core/Main.h"

namespace {

using Mossbright::Dict;

TEST(MossbrightDict, EveryLanguageOfTheGameHasItsOwnName) {
  std::set<std::string> names;
  for (const std::string& code : Main::Languages) {
    const std::string name = Dict::FromCode(code);
    EXPECT_NE(name, "Missing") << code;
    names.insert(name);
  }
  // The set drops duplicates, so two languages sharing a name would make it smaller than the list.
  EXPECT_EQ(names.size(), Main::Languages.size());
  EXPECT_EQ(Dict::FromCode("la"), "ESPAÑOL LATINO");
  EXPECT_EQ(Dict::FromCode("ko"), "한국어");
  // The Russian name starts with a Latin P, then Cyrillic.
  EXPECT_EQ(Dict::FromCode("ru"), "P\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");
}

TEST(MossbrightDict, UnknownCodesAreMissing) {
  // Codes must match exactly: upper case, a region suffix or a whole word is not reduced to a
  // known code.
  for (const char* code : {"", "EN", "ja", "es-ES", "english"}) EXPECT_EQ(Dict::FromCode(code), "Missing") << code;
}

}  // namespace
