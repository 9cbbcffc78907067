// The program's texts that are data rather than code: the web page's address and the
// version texts. Templates, strings and the icon are reached through the layer by id.
#pragma once

namespace brimlox {

inline constexpr const char* kWebPageAddress = "https://www.example.com/brimlox";

struct VersionTexts {
    const char* fileVersion;
    const char* productVersion;
    const char* fileDescription;
    const char* internalName;
    const char* productName;
    const char* originalFilename;
    const char* legalCopyright;
};

inline constexpr VersionTexts kVersion = {
    "1, 0, 0, 1",
    "1, 0, 0, 1",
    "Brimlox MFC Application",
    "Brimlox",
    "Brimlox Application",
    "brimlox",
    "",
};

} // namespace brimlox
