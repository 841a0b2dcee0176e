// The maker's web site: one base address for the menu's links and the
// About box's.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kWebSiteBase = "http://www.plenwick.example";
inline constexpr std::string_view kHelpPagePath = "/plenwick/help/";
inline constexpr std::string_view kProductPagePath = "/plenwick/";
inline constexpr std::string_view kContactPagePath = "/contact.php";

inline std::string WebPage(std::string_view path) {
    return std::string(kWebSiteBase) + std::string(path);
}
