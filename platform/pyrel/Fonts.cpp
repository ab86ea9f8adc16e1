/*
 * Gives callers static access to the font registry: each call goes straight to the FontLibrary
 * singleton, so no state is kept here that could differ from it.
 */
#include "platform/pyrel/FontLibrary.hpp"
#include "platform/pyrel/TextField.hpp"

namespace pyrel {

void Fonts::registerFamily(const std::string& family, const std::string& fontFile) {
    FontLibrary::instance().registerFamily(family, fontFile);
}

std::string Fonts::fileFor(const std::string& family, bool bold) { return FontLibrary::instance().fileFor(family, bold); }

void Fonts::setDefault(const std::string& fontFile) { FontLibrary::instance().setDefault(fontFile); }

void Fonts::reset() { FontLibrary::instance().reset(); }

}  // namespace pyrel
